/*
 * Owns one GL program from construction to destruction and sets its uniforms by name. Call Use
 * before Set, because the values go to whichever program is current.
 */
#pragma once
// A linked GLSL 330 program with uniform lookups cached by name.
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/math/Math.h"

namespace golf::render {

class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    void Set(const char* name, int v);
    // The argument's type picks the GL call: a float uniform needs 1.0f, as a plain 1 would go
    // through the int overload.
    void Set(const char* name, float v);
    void Set(const char* name, const eng::Vector2& v);
    void Set(const char* name, const eng::Vector3& v);
    void Set(const char* name, const eng::Vector4& v);
    void Set(const char* name, const eng::Matrix4& m);

private:
    GLint Location(const char* name);
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace golf::render
