#pragma once
// GL textures by name, made on first use from the generated art; an unknown name draws as plain white.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <epoxy/gl.h>

#include "app/art/Image.h"

namespace golf::render {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    GLuint Get(const std::string& name);
    // The texture of a name that has art (made now if need be), else 0.
    GLuint Find(const std::string& name);
    // Registers a picture under a name (UI sprites made at run time), replacing an older one.
    GLuint Put(const std::string& name, const art::Image& image, bool repeat = true);
    size_t size() const { return textures_.size(); }
    // Counts uploads: a picture drawn under the same id may have changed when it moved on.
    uint64_t generation() const { return generation_; }

private:
    std::map<std::string, GLuint> textures_;
    std::set<std::string> reportedMissing_;
    uint64_t generation_ = 0;
};

}  // namespace golf::render
