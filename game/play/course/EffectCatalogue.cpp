/*
 * Builds the two default effect lists by pairing effect kinds with palette colours. Each list is
 * made at its first request and kept for the whole run, so the returned references stay valid.
 */
#include "game/play/course/EffectCatalogue.h"

namespace golf {

namespace {
// Hole effects 0..16 can be equipped or drawn by bots; each is a kind of burst in its own colour.
std::vector<EffectData> Make(std::initializer_list<const char*> kinds, float duration) {
    static const eng::Vector4 palette[] = {{1, 0.85f, 0.2f, 1}, {0.2f, 0.8f, 1, 1}, {1, 0.3f, 0.4f, 1},
                                           {0.5f, 1, 0.4f, 1},  {0.8f, 0.4f, 1, 1}, {1, 0.6f, 0.1f, 1},
                                           {1, 1, 1, 1},        {0.3f, 0.4f, 1, 1}, {1, 0.5f, 0.8f, 1}};
    std::vector<EffectData> out;
    size_t i = 0;
    for (int round = 0; round < 2 && out.size() < 17; ++round)
        for (const char* kind : kinds) {
            // Steps of 5 through nine colours repeat none within nine kinds, and the round's shift
            // recolours the second pass: confetti takes colour 0 as effect 0, then (45 + 3) % 9 =
            // 3 as effect 9.
            const eng::Vector4& c = palette[(i * 5 + size_t(round) * 3) % std::size(palette)];
            out.push_back(EffectData{kind, c, duration});
            ++i;
        }
    return out;
}
}  // namespace

const std::vector<EffectData>& DefaultHoleEffects() {
    static const std::vector<EffectData> effects = [] {
        auto all =
            Make({"confetti", "fireworks", "stars", "sparkle", "bubbles", "hearts", "coins", "smoke", "rings"}, 2.5f);
        // Make checks its limit only between rounds, so nine kinds give 18; the last is cut to
        // leave numbers 0 to 16.
        all.resize(17);
        return all;
    }();
    return effects;
}

const std::vector<EffectData>& DefaultEliminationEffects() {
    static const std::vector<EffectData> effects =
        Make({"explosion", "lightning", "skull", "tornado", "splash", "meteor"}, 2.0f);
    return effects;
}

}  // namespace golf
