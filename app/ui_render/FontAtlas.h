#pragma once
// Glyphs of the DejaVu fonts rasterised with stb_truetype into one GL atlas, per face and whole pixel size,
// on first use, so text is drawn at the size it appears on screen and stays crisp at every window size.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

namespace golf::ui_render {

enum class FontFace { Regular, Bold };

struct Glyph {
    float x0, y0, x1, y1;  // quad relative to the pen on the baseline, pixels, y down
    float u0, v0, u1, v1;
    float advance;
};

struct FontMetrics {
    float ascent, descent, lineGap;  // pixels; descent is negative
    float lineHeight() const { return ascent - descent + lineGap; }
};

class FontAtlas {
public:
    static constexpr int kSize = 2048;

    // Throws when the font files cannot be read.
    explicit FontAtlas(const std::string& fontDir);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Glyph of a code point at a pixel size; a missing glyph gives '?'.
    const Glyph& Get(FontFace face, int pixelSize, uint32_t codepoint);
    FontMetrics Metrics(FontFace face, int pixelSize);
    float Kerning(FontFace face, int pixelSize, uint32_t a, uint32_t b);
    // Sizes are rounded and capped so the atlas does not fill with near-identical sizes.
    static int QuantizeSize(float pixels);

    // Uploads glyphs packed since the last call; binds the atlas texture to the active unit.
    void Bind();
    GLuint texture() const { return texture_; }
    int sizesPacked() const { return int(sizes_.size()); }
    // Counts the sizes packed: the atlas drawn from may have changed when it moved on.
    uint64_t generation() const { return generation_; }

private:
    struct Face;
    struct SizeSet;
    SizeSet& Ensure(FontFace face, int pixelSize);

    std::unique_ptr<Face> faces_[2];
    std::map<std::pair<int, int>, std::unique_ptr<SizeSet>> sizes_;
    std::vector<uint8_t> pixels_;
    struct PackState;
    std::unique_ptr<PackState> pack_;
    GLuint texture_ = 0;
    bool dirty_ = true;
    uint64_t generation_ = 0;
};

// Decodes one UTF-8 code point at i and advances i; invalid bytes give U+FFFD.
uint32_t NextCodepoint(const std::string& s, size_t& i);

}  // namespace golf::ui_render
