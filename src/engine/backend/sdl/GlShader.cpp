/*
 * Turns a vertex and a fragment source into one linked GL program and sets its uniforms by name.
 * Build compiles each stage on its own, links them, and swaps the result in only once everything
 * has succeeded. The setters look names up in this object's program but write to whichever program
 * GL has in use, so Use must come before any Set.
 */
#include "engine/backend/sdl/GlShader.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/sdl/GlWindow.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    // GLSL wants the version line ahead of all other code, so it goes first. GLES fragment shaders
    // have no default float precision; the second part supplies one.
    const char* parts[] = {GlWindow::ShaderVersionLine(), "precision mediump float;\n", source};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("Shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

bool GlShader::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    tried_ = true;
    // Both stages are compiled before either is checked, so one Build logs the errors of both.
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it together with the program,
    // also after a failed link.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error("Shader " + name + " (link): " + log);
        glDeleteProgram(program);
        return false;
    }
    // Reached only after a good link: a failed rebuild leaves the earlier program in place.
    if (program_) glDeleteProgram(program_);
    program_ = program;
    return true;
}

void GlShader::Use() const { glUseProgram(program_); }

int GlShader::Location(const char* name) const { return glGetUniformLocation(program_, name); }

void GlShader::Set(const char* name, int value) const { glUniform1i(Location(name), value); }
void GlShader::Set(const char* name, float value) const { glUniform1f(Location(name), value); }
void GlShader::Set(const char* name, const glm::vec3& value) const {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void GlShader::Set(const char* name, const glm::vec4& value) const {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void GlShader::Set(const char* name, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlShader::SetArray(const char* name, const glm::vec4* values, int count) const {
    // With a count of zero there may be no first element, so values[0] is not touched.
    if (count > 0) glUniform4fv(Location(name), count, glm::value_ptr(values[0]));
}

} // namespace eng
