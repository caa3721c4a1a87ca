/*
 * Turns the argument list into an AppOptions, stopping at the first problem with a message in
 * error. A loop reads the arguments one by one and checks each value by itself; the checks on
 * combinations follow it, so the order of the flags doesn't matter. After a failure options may
 * already hold the values read before it.
 */
#include "app/runner/AppOptions.h"

#include <charconv>

namespace golf {
namespace {

// The whole text is a number of that type.
template <class T>
bool ReadNumber(const std::string& text, T& into) {
    // from_chars stops at the first character that doesn't fit, so "12x" parses but ends early and
    // is refused. Empty text and numbers too large for the type come back as errors, and an
    // unsigned type refuses "-1".
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), into);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* AppUsage() {
    return "usage: golf [--fullscreen] [--size WxH] [--render-scale S] [--backend URL]\n"
           "       golf --headless --run SCRIPT.json [--store PATH] [--seed N] [--out OUT.json] [--backend URL]\n"
           "       golf --run SCRIPT.json --screenshot OUT.png [--screenshot-step LABEL] [--realtime] [--store PATH] "
           "[--seed N] [--render-scale S] [--draw-every N] [--backend URL]\n"
           "The game-backend service's address: --backend, else GOLF_BACKEND_URL; neither plays offline.\n";
}

bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& options, std::string& error) {
    auto value = [&](size_t& i, std::string& into) {
        if (i + 1 >= args.size()) {
            error = args[i] + " needs a value";
            return false;
        }
        // Moves the caller's index onto the value, so the loop's own increment then steps past it.
        into = args[++i];
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        if (a == "--headless") {
            options.headless = true;
        } else if (a == "--fullscreen") {
            options.fullscreen = true;
        } else if (a == "--realtime") {
            options.realtime = true;
        } else if (a == "--run") {
            if (!value(i, options.script)) return false;
        } else if (a == "--store") {
            if (!value(i, options.store)) return false;
        } else if (a == "--out") {
            if (!value(i, options.out)) return false;
        } else if (a == "--backend") {
            if (!value(i, options.backendUrl)) return false;
            // Matches only at position 0, so an address with another scheme, or none, is refused.
            if (options.backendUrl.rfind("http://", 0) != 0) {
                error =
                    "--backend expects an address such as http://127.0.0.1:8787, got \"" + options.backendUrl + "\"";
                return false;
            }
        } else if (a == "--screenshot") {
            if (!value(i, options.screenshot)) return false;
        } else if (a == "--screenshot-step") {
            if (!value(i, options.screenshotStep)) return false;
        } else if (a == "--seed") {
            if (!value(i, v)) return false;
            uint64_t seed = 0;
            if (!ReadNumber(v, seed)) {
                error = "--seed expects a whole number, got \"" + v + "\"";
                return false;
            }
            options.seed = seed;
        } else if (a == "--render-scale") {
            if (!value(i, v)) return false;
            float scale = 0;
            // Written as a negated range because every comparison with NaN is false: "nan" parses
            // as a float and is refused here. The message repeats kLowestRenderScale as text, so
            // the two change together.
            if (!ReadNumber(v, scale) || !(scale >= kLowestRenderScale && scale <= 1.0f)) {
                error = "--render-scale expects a number from 0.35 to 1, got \"" + v + "\"";
                return false;
            }
            options.renderScale = scale;
        } else if (a == "--draw-every") {
            if (!value(i, v)) return false;
            int every = 0;
            if (!ReadNumber(v, every) || every < 1) {
                error = "--draw-every expects a whole number from 1, got \"" + v + "\"";
                return false;
            }
            options.drawEvery = every;
        } else if (a == "--size") {
            if (!value(i, v)) return false;
            int w = 0, h = 0;
            // Both numbers must convert: "1280x720" gives 2, "1280" gives 1 and is refused.
            if (std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w < 320 || h < 180) {
                error = "--size expects WIDTHxHEIGHT, at least 320x180";
                return false;
            }
            options.width = w;
            options.height = h;
        } else {
            error = "unknown argument \"" + a + "\"";
            return false;
        }
    }
    // Without a window there is nobody to play, so a script is required.
    if (options.headless && options.script.empty()) {
        error = "--headless needs --run SCRIPT.json";
        return false;
    }
    if (options.renderScale && options.headless) {
        error = "--render-scale needs the window; drop --headless";
        return false;
    }
    // Tests the value, not the flag's presence: "--draw-every 1" equals the default and passes
    // even with --headless.
    if (options.drawEvery != 1 && (options.headless || options.script.empty())) {
        error = "--draw-every needs a script in the window";
        return false;
    }
    if (!options.screenshot.empty() && options.headless) {
        error = "--screenshot needs the window; drop --headless";
        return false;
    }
    return true;
}

}  // namespace golf
