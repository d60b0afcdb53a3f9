#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace eng {

// One linked GLSL program. Sources are written in the GLES 3.0 subset without a version line; the window's
// version line (and a default float precision) is put in front, so a phone build only changes that line.
class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // Compiles and links; false with the compiler's log written to the error log.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    // Whether Build was called, and whether a program is built. A program built on first use is tried once: one
    // the driver refused is not compiled again (nor its log written again) at every frame.
    bool Tried() const { return tried_; }
    bool Built() const { return program_ != 0; }
    void Use() const;
    unsigned Id() const { return program_; }

    // Uniform setters; an unknown name is ignored (the compiler may drop unused uniforms).
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::mat4& value) const;
    void SetArray(const char* name, const glm::vec4* values, int count) const;

private:
    int Location(const char* name) const;
    unsigned program_ = 0;
    bool tried_ = false;
};

} // namespace eng
