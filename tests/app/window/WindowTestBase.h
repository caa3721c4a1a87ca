#pragma once
// What the window's tests share: one private Xvfb per test program, the first hole as a returning player
// starts it, and readers of the output's screen section.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "Picture.h"
#include "WindowRun.h"
#include "XvfbServer.h"

namespace golf::testing {

class WindowTestBase : public ::testing::Test {
protected:
    using json = nlohmann::json;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    const std::string& display() const { return server_->display(); }
    // SetUp for tests that open windows in their own process: the private display, software GL, no sound,
    // SDL started. False when the test is skipped or failed.
    bool SetUpInProcess();

    static bool Bright(Rgb c) { return c.r > 190 && c.g > 190 && c.b > 190; }

    // The ball's point on the picture (top-left origin) from the output's screen section.
    static bool BallOnPicture(const WindowResult& r, const Picture& p, int& x, int& y) {
        json b = r.out.value("screen", json::object()).value("ball", json());
        if (!b.is_array() || b.size() != 3) return false;
        x = int(std::lround(b[0].get<double>()));
        y = p.height() - int(std::lround(b[1].get<double>()));
        return b[2].get<double>() > 0;
    }

    // Centre of a UI element on the picture (top-left origin) from the output's screen section.
    static bool ElementCentre(const WindowResult& r, const Picture& p, const std::string& name, int& x, int& y) {
        json e = Rect(r, name);
        if (!e.is_array() || e.size() != 4) return false;
        x = int(e[0].get<double>() + e[2].get<double>() / 2);
        y = p.height() - int(e[1].get<double>() + e[3].get<double>() / 2);
        return true;
    }
    static json Rect(const WindowResult& r, const std::string& name) {
        json ui = r.out.value("screen", json::object()).value("ui", json::object());
        return ui.value(name, json());
    }

    // The first hole as a returning player starts it: tutorial already seen, the ball on the tee.
    static json PlayHole() {
        return json::array(
            {json{{"set", {{"key", "tutOver"}, {"int", 2}}}}, json{{"load", "SingleMatchMode"}}, json{{"wait", 1.0}}});
    }
    static json Script(json steps, std::initializer_list<json> more) {
        for (const json& s : more) steps.push_back(s);
        return json{{"steps", steps}};
    }

    static XvfbServer* server_;
};

}  // namespace golf::testing
