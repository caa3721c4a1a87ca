/*
 * Serves glyphs, metrics and kerning for two font faces out of one shared single-channel atlas.
 * Each lookup goes through Ensure, which on the first request for a face and size packs the ranges
 * of that size into a buffer in main memory and marks it dirty. Nothing reaches the GPU until
 * Bind, so a frame's text must be looked up before the Bind it is drawn with. Construction,
 * destruction and Bind issue GL calls and need a current context.
 */
#include "app/ui_render/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "app/render/TextureSampling.h"

namespace golf::ui_render {

namespace {
// Latin text, typographic punctuation, the euro sign of the store's prices, arrows and the star the result views use.
struct Range {
    uint32_t first;
    int count;
};
// Each entry is a first code point and a count, so {0x2013, 20} runs from U+2013 to U+2026, the
// ellipsis. Code points outside these ranges are not packed, and Get answers them with '?'.
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x2013, 20}, {0x20AC, 1}, {0x2190, 4}, {0x2605, 2}, {0xFFFD, 1}};

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read font " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

struct FontAtlas::Face {
    // The font info points into these bytes rather than copying them, so they must stay unchanged
    // as long as the face is used.
    std::vector<uint8_t> data;
    stbtt_fontinfo info{};
};

struct FontAtlas::SizeSet {
    std::map<uint32_t, Glyph> glyphs;
    FontMetrics metrics{};
    float scale = 1;
};

struct FontAtlas::PackState {
    stbtt_pack_context context{};
};

FontAtlas::FontAtlas(const std::string& dir) : pixels_(size_t(kSize) * kSize, 0), pack_(std::make_unique<PackState>()) {
    const char* files[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (int i = 0; i < 2; ++i) {
        faces_[i] = std::make_unique<Face>();
        faces_[i]->data = ReadFile(dir + "/" + files[i]);
        if (!stbtt_InitFont(&faces_[i]->info, faces_[i]->data.data(), 0))
            throw std::runtime_error(std::string("not a font: ") + files[i]);
    }
    // The context keeps the pointer to pixels_, which therefore must not be resized until
    // stbtt_PackEnd. A stride of 0 means tightly packed rows, and the padding of 1 keeps linear
    // filtering from picking up a neighbouring glyph.
    if (!stbtt_PackBegin(&pack_->context, pixels_.data(), kSize, kSize, 0, 1, nullptr))
        throw std::runtime_error("font atlas packing failed to start");
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Only reserves storage; dirty_ starts out true, so the first Bind fills it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    render::SetClampedSampling(GL_LINEAR);
}

FontAtlas::~FontAtlas() {
    stbtt_PackEnd(&pack_->context);
    glDeleteTextures(1, &texture_);
}

// Clamps to 6..160, then above 48 rounds to the nearest multiple of 4: 49 becomes 48, 50 becomes
// 52 and 53 becomes 52. Small sizes keep every whole pixel, where a step of 4 would show most.
int FontAtlas::QuantizeSize(float px) {
    int s = std::clamp(int(std::lround(px)), 6, 160);
    if (s > 48) s = (s + 2) / 4 * 4;
    return s;
}

// Uses px exactly as given, so each distinct value packs its own set; rounding through
// QuantizeSize is up to the caller. The returned reference survives later insertions, because the
// map holds the sets by pointer.
FontAtlas::SizeSet& FontAtlas::Ensure(FontFace face, int px) {
    auto key = std::make_pair(int(face), px);
    if (auto it = sizes_.find(key); it != sizes_.end()) return *it->second;
    auto set = std::make_unique<SizeSet>();
    Face& f = *faces_[int(face)];
    set->scale = stbtt_ScaleForPixelHeight(&f.info, float(px));
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&f.info, &asc, &desc, &gap);
    set->metrics = {asc * set->scale, desc * set->scale, gap * set->scale};
    for (const Range& r : kRanges) {
        // Zero-filled, so that entries the packer never wrote can be told apart below.
        std::vector<stbtt_packedchar> chars(size_t(r.count));
        stbtt_pack_range range{};
        range.font_size = float(px);
        range.first_unicode_codepoint_in_range = int(r.first);
        range.num_chars = r.count;
        range.chardata_for_range = chars.data();
        // A full atlas leaves the rest of this size as '?', which still reads better than nothing.
        stbtt_PackFontRanges(&pack_->context, f.data.data(), 0, &range, 1);
        for (int i = 0; i < r.count; ++i) {
            const auto& c = chars[size_t(i)];
            // All zero means the glyph was not packed. A space has no ink either, but its advance
            // is nonzero and so it is kept.
            if (c.x1 == 0 && c.y1 == 0 && c.xadvance == 0) continue;
            set->glyphs[r.first + uint32_t(i)] = {c.xoff,
                                                  c.yoff,
                                                  c.xoff2,
                                                  c.yoff2,
                                                  c.x0 / float(kSize),
                                                  c.y0 / float(kSize),
                                                  c.x1 / float(kSize),
                                                  c.y1 / float(kSize),
                                                  c.xadvance};
        }
    }
    dirty_ = true;
    // Moves on together with dirty_, but Bind does not reset it, so a caller can compare it
    // between frames.
    ++generation_;
    return *(sizes_[key] = std::move(set));
}

const Glyph& FontAtlas::Get(FontFace face, int px, uint32_t cp) {
    SizeSet& set = Ensure(face, px);
    if (auto it = set.glyphs.find(cp); it != set.glyphs.end()) return it->second;
    if (auto it = set.glyphs.find('?'); it != set.glyphs.end()) return it->second;
    // Reached when not even '?' was packed at this size: an empty quad with no advance.
    static const Glyph none{};
    return none;
}

FontMetrics FontAtlas::Metrics(FontFace face, int px) { return Ensure(face, px).metrics; }

float FontAtlas::Kerning(FontFace face, int px, uint32_t a, uint32_t b) {
    SizeSet& set = Ensure(face, px);
    // The font reports kerning in its own units; the scale of the size set turns it into pixels.
    return stbtt_GetCodepointKernAdvance(&faces_[int(face)]->info, int(a), int(b)) * set.scale;
}

void FontAtlas::Bind() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (!dirty_) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sends the whole 2048 x 2048 buffer, about 4 MB, however few glyphs are new; dirty_ limits
    // that to the first Bind after sizes were packed.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    dirty_ = false;
}

uint32_t NextCodepoint(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return k < s.size() ? uint8_t(s[k]) : uint8_t(0); };
    uint8_t c = byte(i);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // invalid lead.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + size_t(len) > s.size()) {
        // Errors advance by a single byte, so a loop over the string always moves on and decoding
        // resumes at the next possible lead byte. An index at the end also lands here, since
        // byte() reads as 0 there.
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits, then each continuation byte adds six. For E2 82 AC the
    // mask is 0x0F: 2, then 0x82, then 0x20AC, the euro sign.
    uint32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) {
        uint8_t cc = byte(i + size_t(k));
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += size_t(len);
    return cp;
}

}  // namespace golf::ui_render
