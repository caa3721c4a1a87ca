/*
 * Turns a label's string into glyph and sprite quads in two stages: the text is first split into
 * styled tokens, then the tokens are measured, wrapped and placed. Lines are index ranges into the
 * token list, so wrapping copies no text. Measuring and placing share one advance function, which
 * keeps the alignment in step with the widths used for wrapping. Results are in pixels from the
 * rectangle's lower-left corner with y up, so lines are stacked by lowering the pen.
 */
#include "app/ui_render/TextLayout.h"

#include <algorithm>
#include <cstdlib>

namespace golf::ui_render {

namespace {

// The size is stored already quantized for the atlas. Sprites carry code point 0, so the layout
// never takes one for a line break or a space.
struct Token {
    uint32_t codepoint = 0;  // 0 for an inline sprite
    int sprite = -1;
    FontFace face = FontFace::Regular;
    int px = 24;
    eng::Vector4 color;
};

// Accepts a lower-case name from the table, #RRGGBB or #RRGGBBAA, with or without quotes round it.
// On false, out is left untouched and the caller keeps the tag as visible text.
bool ParseColor(std::string v, eng::Vector4& out) {
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
    static const std::pair<const char*, eng::Vector4> named[] = {
        {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},    {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"lime", {0, 1, 0, 1}},     {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    for (auto& [name, c] : named)
        if (v == name) return out = c, true;
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    unsigned long n = std::strtoul(v.c_str() + 1, nullptr, 16);
    // Six digits get an opaque alpha byte so that both forms unpack alike: #ffd54a becomes
    // ffd54aff, giving about 1, 0.835, 0.29 and 1.
    if (v.size() == 7) n = (n << 8) | 0xff;
    out = {float((n >> 24) & 255) / 255, float((n >> 16) & 255) / 255, float((n >> 8) & 255) / 255,
           float(n & 255) / 255};
    return true;
}

// Splits rich text into styled code points; unknown tags are kept as text, as the engine's labels do.
std::vector<Token> Tokenize(const std::string& s, const TextStyle& style) {
    std::vector<Token> out;
    // Each stack starts with the label's own style, and closing tags never pop that entry, so
    // back() stays valid even with surplus closing tags.
    std::vector<FontFace> faces{style.face};
    std::vector<eng::Vector4> colors{style.color};
    std::vector<int> sizes{FontAtlas::QuantizeSize(style.pixelSize)};
    for (size_t i = 0; i < s.size();) {
        if (style.richText && s[i] == '<') {
            size_t end = s.find('>', i);
            if (end != std::string::npos) {
                std::string tag = s.substr(i + 1, end - i - 1);
                bool handled = true;
                if (tag == "b")
                    faces.push_back(FontFace::Bold);
                else if (tag == "/b") {
                    if (faces.size() > 1) faces.pop_back();
                } else if (tag == "i" || tag == "/i") {
                } else if (tag.rfind("color=", 0) == 0) {
                    eng::Vector4 c;
                    // The label's alpha multiplies the tag's own, so a coloured run fades together
                    // with the rest of the label.
                    if (ParseColor(tag.substr(6), c))
                        colors.push_back({c.r, c.g, c.b, c.a * style.color.a});
                    else
                        handled = false;
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag.rfind("size=", 0) == 0) {
                    // Sizes in rich text are in the label's own units: they scale with the canvas.
                    float v = std::strtof(tag.c_str() + 5, nullptr);
                    // With a unitScale of 1.5, a size tag of 40 asks for 60 pixels before
                    // quantizing.
                    sizes.push_back(FontAtlas::QuantizeSize(v * style.unitScale));
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag.rfind("sprite", 0) == 0) {
                    size_t eq = tag.find('=');
                    int index = eq == std::string::npos ? 0 : std::atoi(tag.c_str() + eq + 1);
                    out.push_back({0, index, faces.back(), sizes.back(), colors.back()});
                } else
                    handled = false;
                if (handled) {
                    // A tag that was understood is skipped whole; otherwise only its '<' is read
                    // as text and scanning goes on from the next character.
                    i = end + 1;
                    continue;
                }
            }
        }
        uint32_t cp = NextCodepoint(s, i);
        out.push_back({cp, -1, faces.back(), sizes.back(), colors.back()});
    }
    return out;
}

struct Line {
    size_t begin, end;  // tokens
    float width = 0;
    float ascent = 0, descent = 0, gap = 0;
};

// Kerning is counted into the second glyph's advance, and only when both neighbours are glyphs of
// the same face and size.
float Advance(FontAtlas& atlas, const Token& t, const Token* prev) {
    if (t.sprite >= 0) return float(t.px);
    float a = atlas.Get(t.face, t.px, t.codepoint).advance;
    if (prev && prev->sprite < 0 && prev->face == t.face && prev->px == t.px)
        a += atlas.Kerning(t.face, t.px, prev->codepoint, t.codepoint);
    return a;
}

}  // namespace

TextBlock LayOutText(FontAtlas& atlas, const std::string& text, eng::Vector2 rect, const TextStyle& style) {
    TextBlock block;
    std::vector<Token> tokens = Tokenize(text, style);
    // Break into lines: at '\n', and before a word that would cross the right edge.
    std::vector<Line> lines;
    Line cur{0, 0};
    size_t lastBreak = std::string::npos;
    float widthAtBreak = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.codepoint == '\n') {
            cur.end = i;
            lines.push_back(cur);
            cur = {i + 1, i + 1};
            lastBreak = std::string::npos;
            continue;
        }
        float adv = Advance(atlas, t, i > cur.begin ? &tokens[i - 1] : nullptr);
        if (t.codepoint == ' ') {
            lastBreak = i;
            // The width is kept without this space, so a line broken here is aligned by the text
            // before it.
            widthAtBreak = cur.width;
        }
        // Half a pixel of slack keeps text that barely overshoots on its line. With no earlier
        // space to break at, a long word is not split and runs past the edge.
        if (cur.width + adv > rect.x + 0.5f && lastBreak != std::string::npos && lastBreak > cur.begin) {
            Line done = cur;
            done.end = lastBreak;
            done.width = widthAtBreak;
            lines.push_back(done);
            cur = {lastBreak + 1, lastBreak + 1};
            cur.width = 0;
            // The carried-over word is measured afresh, since its first glyph no longer has a left
            // neighbour to kern with. If the overflowing token is the space itself, the range is
            // empty and the new line starts at width 0.
            for (size_t k = cur.begin; k <= i; ++k)
                cur.width += Advance(atlas, tokens[k], k > cur.begin ? &tokens[k - 1] : nullptr);
            lastBreak = std::string::npos;
            continue;
        }
        cur.width += adv;
    }
    cur.end = tokens.size();
    lines.push_back(cur);

    float total = 0;
    for (Line& l : lines) {
        // Starting from the label's own font gives an empty line a height too. Descents lie below
        // the baseline as negative numbers, hence the minimum.
        FontMetrics base = atlas.Metrics(style.face, FontAtlas::QuantizeSize(style.pixelSize));
        l.ascent = base.ascent;
        l.descent = base.descent;
        l.gap = base.lineGap;
        for (size_t k = l.begin; k < l.end; ++k) {
            FontMetrics m = atlas.Metrics(tokens[k].face, tokens[k].px);
            l.ascent = std::max(l.ascent, m.ascent);
            l.descent = std::min(l.descent, m.descent);
        }
        total += l.ascent - l.descent + l.gap;
        block.size.x = std::max(block.size.x, l.width);
    }
    if (!lines.empty()) total -= lines.back().gap;
    block.size.y = total;
    block.lines = int(lines.size());

    // With y up, a 40 pixel block in a 100 pixel rectangle starts at 100, 70 or 40 for top, centre
    // or bottom.
    float top = style.vertical == Align::Start    ? rect.y
                : style.vertical == Align::Center ? (rect.y + total) * 0.5f
                                                  : total;
    float y = top;  // pen's top of line, y up
    for (const Line& l : lines) {
        float baseline = y - l.ascent;
        float x = style.horizontal == Align::Start    ? 0
                  : style.horizontal == Align::Center ? (rect.x - l.width) * 0.5f
                                                      : rect.x - l.width;
        for (size_t k = l.begin; k < l.end; ++k) {
            const Token& t = tokens[k];
            float adv = Advance(atlas, t, k > l.begin ? &tokens[k - 1] : nullptr);
            if (t.sprite >= 0) {
                float s = float(t.px) * 0.9f;
                block.sprites.push_back({{x + (adv - s) * 0.5f, baseline + l.descent * 0.3f},
                                         {x + (adv + s) * 0.5f, baseline + l.descent * 0.3f + s},
                                         t.sprite,
                                         t.color});
            } else if (t.codepoint != ' ') {
                const Glyph& g = atlas.Get(t.face, t.px, t.codepoint);
                // The advance already holds the kerning, so taking off the glyph's own advance
                // leaves the shift to apply before drawing. Only the drawn position is rounded; x
                // keeps its fraction, so errors do not add up along the line.
                float kern = adv - g.advance;
                // Whole pixels keep small text sharp.
                float gx = std::round(x + kern), gy = std::round(baseline);
                block.glyphs.push_back(
                    {{gx + g.x0, gy - g.y1}, {gx + g.x1, gy - g.y0}, {g.u0, g.v0}, {g.u1, g.v1}, t.color});
            }
            x += adv;
        }
        // Overwritten by each line, so the last one decides. Empty text still makes one line and
        // therefore gets a caret position.
        block.caret = {x, baseline + l.descent * 0.5f};
        y -= l.ascent - l.descent + l.gap;
    }
    return block;
}

}  // namespace golf::ui_render
