/*
 * Turns a shop picture name into an image computed from shapes. ShopArt matches the name, reads
 * the number after a prefix where there is one, and calls the matching drawing function. Each of
 * those hands Paint a function that gives the colour at a point, or nothing to leave the pixel as
 * it was. Inside such a function the tests run from front to back and the first one to return
 * wins, so their order decides what covers what.
 */
#include "app/art/ShopArt.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace golf::art {
namespace {

using eng::Vector4;

constexpr int kSize = 96;

// substr shortens its count to what s holds, so a name shorter than the prefix compares unequal
// instead of failing.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Empty text, text that does not start with a number, and values too large for int give nothing,
// as do negatives. Parsing stops at the first character that is not a digit, so "12x" gives 12.
// The drawing functions rely on n not being negative, since they use n % k to index arrays.
std::optional<int> Number(std::string_view digits) {
    int n = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), n).ec != std::errc{} || n < 0)
        return std::nullopt;
    return n;
}

// A colour round the wheel; the golden-ratio step keeps neighbouring numbers apart.
Vector4 Hue(float turn, float saturation = 0.65f, float value = 0.9f) {
    // Hue, saturation and value to RGB: h picks one of six sectors and f is the position within
    // it. With the defaults, turn 0.5 gives h = 3 and f = 0, so case 3 returns (0.315, 0.9, 0.9),
    // a cyan. Turn must not be negative, or the sector would be too.
    float h = std::fmod(turn, 1.0f) * 6, f = h - std::floor(h);
    float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    switch (int(h) % 6) {
        case 0:
            return {value, t, p, 1};
        case 1:
            return {q, value, p, 1};
        case 2:
            return {p, value, t, 1};
        case 3:
            return {p, q, value, 1};
        case 4:
            return {t, p, value, 1};
        default:
            return {value, p, q, 1};
    }
}

// Pixel centres in -1..1, y up.
template <class F>
void Paint(Image& img, F&& colourAt) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Image rows run downwards, so v is flipped to point up. An empty result skips Set,
            // and since a new Image is zero-filled that pixel stays transparent.
            float u = (x + 0.5f) / img.width * 2 - 1, v = 1 - (y + 0.5f) / img.height * 2;
            if (auto c = colourAt(u, v)) img.Set(x, y, *c);
        }
}

bool InEllipse(float u, float v, float cx, float cy, float rx, float ry) {
    float dx = (u - cx) / rx, dy = (v - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

// The same n gives the same face. For n = 5, hair style and hat style are both 1, skin and hair
// colour are both entry 1, there are no glasses, and the remainder 5 of n % 7 adds a beard.
Image Avatar(int n) {
    static const Vector4 skins[] = {
        {0.99f, 0.86f, 0.74f, 1}, {0.80f, 0.58f, 0.40f, 1}, {0.55f, 0.36f, 0.22f, 1}, {0.35f, 0.22f, 0.14f, 1}};
    static const Vector4 hairs[] = {{0.12f, 0.09f, 0.07f, 1}, {0.95f, 0.80f, 0.30f, 1}, {0.75f, 0.22f, 0.08f, 1},
                                    {0.55f, 0.55f, 0.60f, 1}, {0.20f, 0.40f, 0.95f, 1}, {0.85f, 0.30f, 0.75f, 1}};
    // Every number its own mix: hair style and hat from the low digits, skin and hair colour from others, and a
    // background hue stepped round the wheel so that neighbours sit far apart.
    int hairStyle = n % 4, hatStyle = (n / 4) % 3;
    Vector4 skin = skins[(n + n / 12) % 4], hair = hairs[(n * 5 + n / 6) % 6];
    // A step of 10 in 23 moves neighbours 0.43 of a turn apart: n = 1, 2, 3 give 10/23, 20/23 and
    // 7/23. As 10 and 23 share no factor, 23 numbers in a row get 23 different hues. The hat takes
    // the opposite hue, half a turn on, so it stands out from the background.
    Vector4 background = Hue(float(n * 10 % 23) / 23.0f, 0.55f, 0.95f);
    Vector4 hat = Hue(float(n * 10 % 23) / 23.0f + 0.5f, 0.85f, 0.8f),
            shirt = Hue(float(n * 7 % 23) / 23.0f, 0.7f, 0.7f);
    bool glasses = n % 3 == 1, beard = n % 5 == 3 || n % 7 == 5, bigSmile = n % 2 == 0;
    Vector4 dark{0.1f, 0.08f, 0.08f, 1}, white{1, 1, 1, 1};
    Image img(kSize, kSize);
    Paint(img, [&](float u, float v) -> std::optional<Vector4> {
        if (InEllipse(u, v, 0, -1.15f, 0.85f, 0.55f)) return shirt;  // shoulders
        bool head = InEllipse(u, v, 0, 0, 0.5f, 0.58f);
        // Hat above the hair, hair behind and above the face.
        if (hatStyle == 1 &&
            ((v > 0.38f && v < 0.75f && std::fabs(u) < 0.48f) || (v > 0.3f && v < 0.42f && u > -0.5f && u < 0.78f)))
            return hat;  // a cap with its peak to the right
        if (hatStyle == 2 &&
            ((v > 0.42f && v < 0.95f && std::fabs(u) < 0.36f) || (v > 0.36f && v < 0.46f && std::fabs(u) < 0.62f)))
            return hat;  // a top hat
        bool hairTop = InEllipse(u, v, 0, 0.22f, 0.56f, 0.5f) && v > 0.2f;
        if (hairStyle == 1 && hairTop) return hair;
        if (hairStyle == 2 &&
            (hairTop || (v > 0.45f && v < 0.75f && std::fmod(std::fabs(u) * 5, 1.0f) < 0.5f && std::fabs(u) < 0.5f)))
            return hair;                                                                                    // spikes
        // This ellipse is larger than the head, so the !head test is what keeps the face from
        // being covered.
        if (hairStyle == 3 && !head && InEllipse(u, v, 0, 0.05f, 0.64f, 0.72f) && v > -0.45f) return hair;  // long
        if (hairStyle == 3 && hairTop) return hair;
        // From here on the point is inside the head, so the features below need no outline test
        // and skin is what remains.
        if (!head) return background;
        for (float side : {-1.0f, 1.0f}) {
            if (InEllipse(u, v, side * 0.19f, 0.05f, 0.07f, 0.09f)) return dark;
            // A rim is the outer ellipse minus the inner one. The inner edges of the two rims lie
            // at 0.04 from the middle, so the bridge below, 0.06 to each side, reaches them.
            if (glasses && InEllipse(u, v, side * 0.19f, 0.05f, 0.15f, 0.14f) &&
                !InEllipse(u, v, side * 0.19f, 0.05f, 0.12f, 0.11f))
                return dark;
        }
        if (glasses && v > 0.03f && v < 0.07f && std::fabs(u) < 0.06f) return dark;
        if (beard && v < -0.18f && InEllipse(u, v, 0, -0.2f, 0.5f, 0.4f)) return hair;
        float mouthHeight = bigSmile ? 0.1f : 0.05f;
        // The upper limit cuts the ellipse: a big smile keeps just its lower half, with a flat top
        // edge.
        if (InEllipse(u, v, 0, -0.28f, 0.2f, mouthHeight) && v < -0.28f + (bigSmile ? 0.0f : 0.02f))
            return bigSmile ? white * 0.95f + dark * 0.05f : dark;
        if (InEllipse(u, v, 0, -0.08f, 0.06f, 0.08f)) return skin * 0.85f;  // nose
        return skin;
    });
    return img;
}

// A burst of petals (hole effects) or shards (elimination effects) in two colours of the effect's own.
Image Burst(int n, bool shards) {
    Vector4 a = Hue(n * 0.618034f + (shards ? 0.1f : 0.6f), 0.85f, 1), b = Hue(n * 0.618034f + 0.35f, 0.6f, 1);
    int rays = 5 + n % 6;
    Image img(kSize, kSize);
    Paint(img, [&](float u, float v) -> std::optional<Vector4> {
        // atan2 jumps by a full turn at the left edge; rays is a whole number, so the cosine has
        // the same value on both sides and no seam shows.
        float r = std::sqrt(u * u + v * v), angle = std::atan2(v, u) + n * 0.4f;
        float wave = std::cos(angle * rays);
        // Petals swing between 0.2 and 0.9, one per ray. For shards, fabs also raises the negative
        // half of the wave, giving two spikes per ray, and the sixth power narrows them: a wave of
        // 0.8 reaches 0.51 as a shard but 0.83 as a petal.
        float edge = shards ? 0.35f + 0.6f * std::pow(std::fabs(wave), 6.0f) : 0.55f + 0.35f * wave;
        // Tested before the edge, so the core stays a full disc even where a petal's edge dips to
        // 0.2.
        if (r < 0.22f) return Vector4{1, 1, 0.9f, 1};
        if (r < edge) return r < edge * 0.6f ? b : a;
        return Vector4{0, 0, 0, 0};
    });
    return img;
}

Image Cash() {
    Image img(kSize, kSize / 2);
    Vector4 green{0.2f, 0.65f, 0.3f, 1}, light{0.55f, 0.85f, 0.55f, 1};
    Paint(img, [&](float u, float v) -> std::optional<Vector4> {
        // The picture is half as high as wide, so unequal radii make a nearly round disc: 0.28 *
        // 48 = 13.4 pixels across and 0.55 * 24 = 13.2 up.
        if (InEllipse(u, v, 0, 0, 0.28f, 0.55f)) return light;
        if (std::fabs(u) > 0.9f || std::fabs(v) > 0.82f) return light;
        return green;
    });
    return img;
}

Image Gold() {
    Image img(kSize, kSize / 2);
    Vector4 gold{0.98f, 0.78f, 0.18f, 1}, shine{1, 0.93f, 0.55f, 1}, shade{0.8f, 0.58f, 0.08f, 1};
    Paint(img, [&](float u, float v) -> std::optional<Vector4> {
        // The inset grows from 0 at the bottom to 0.36 at the top, so the half width shrinks from
        // 1 to 0.64.
        float inset = (v + 1) * 0.18f;  // a trapezoid, narrower at the top
        if (std::fabs(u) > 1 - inset) return std::nullopt;
        if (v > 0.45f) return shine;
        return v < -0.6f ? shade : gold;
    });
    return img;
}

Image QuestionMark() {
    Image img(kSize, kSize);
    Vector4 ink{0.95f, 0.95f, 1, 1};
    Paint(img, [&](float u, float v) -> std::optional<Vector4> {
        float r = std::sqrt(u * u + (v - 0.3f) * (v - 0.3f));
        // A ring around (0, 0.3) without its lower left quarter; the stem starts at v = 0, where
        // the ring's lower end is.
        bool hook = r > 0.28f && r < 0.46f && (v > 0.2f || u > 0);
        bool stem = std::fabs(u) < 0.09f && v > -0.45f && v < 0.0f;
        bool dot = InEllipse(u, v, 0, -0.68f, 0.1f, 0.1f);
        if (hook || stem || dot) return ink;
        return std::nullopt;
    });
    return img;
}

}  // namespace

std::optional<Image> ShopArt(std::string_view name) {
    if (StartsWith(name, "avatar/")) {
        auto n = Number(name.substr(7));
        return n ? std::optional<Image>(Avatar(*n)) : std::nullopt;
    }
    if (StartsWith(name, "holefx/") || StartsWith(name, "elimfx/")) {
        // The prefixes are each seven characters long, so one offset serves both here; a prefix of
        // another length needs its own.
        auto n = Number(name.substr(7));
        return n ? std::optional<Image>(Burst(*n, name[0] == 'e')) : std::nullopt;
    }
    if (name == "cash") return Cash();
    if (name == "gold") return Gold();
    if (name == "questionmark") return QuestionMark();
    return std::nullopt;
}

}  // namespace golf::art
