/*
 * Looks textures up by name in one map and uploads missing ones through Put. Get falls back to
 * "white" for a name without art, while Find answers 0 and logs nothing.
 */
#include "app/render/TextureCache.h"

#include "app/art/TextureArt.h"
#include "engine/core/Log.h"

namespace golf::render {

TextureCache::~TextureCache() {
    // Deleting textures needs the GL context still current, so the cache must go before it does.
    for (auto& [name, id] : textures_) glDeleteTextures(1, &id);
}

GLuint TextureCache::Put(const std::string& name, const art::Image& image, bool repeat) {
    GLuint id = 0;
    // Replacing a picture keeps its id, so ids handed out earlier show the new picture;
    // generation_ is what reveals the change.
    if (auto it = textures_.find(name); it != textures_.end())
        id = it->second;
    else
        glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    textures_[name] = id;
    ++generation_;
    return id;
}

GLuint TextureCache::Find(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    auto image = art::TextureArt(name);
    return image ? Put(name, *image, name != "blob" && name != "particle") : 0;
}

GLuint TextureCache::Get(const std::string& name) {
    const std::string& key = name.empty() ? std::string("white") : name;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    auto image = art::TextureArt(key);
    if (!image) {
        // The insert succeeds once per name, so a missing picture asked for each frame is logged a
        // single time.
        if (reportedMissing_.insert(key).second) eng::Log::Warning("renderer: no art named '" + key + "'");
        return Get("white");
    }
    // These two names clamp at their edges; other art repeats.
    return Put(key, *image, key != "blob" && key != "particle");
}

}  // namespace golf::render
