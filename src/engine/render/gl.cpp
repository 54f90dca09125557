/*
 * Makes and frees the GL objects behind the handle types, and builds shader programs. The Free
 * functions are the template arguments that Handle calls from Reset, while the Make functions wrap
 * a fresh id in the handle that then owns it. All of them need a current GL context.
 */
#include "engine/render/gl.h"

#include <vector>

namespace engine::gl {

void FreeBuffer(GLuint id) { glDeleteBuffers(1, &id); }
void FreeVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
void FreeTexture(GLuint id) { glDeleteTextures(1, &id); }
void FreeProgram(GLuint id) { glDeleteProgram(id); }
void FreeFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
void FreeRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }

Buffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return Buffer(id);
}
VertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return VertexArray(id);
}
Texture MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return Texture(id);
}
Framebuffer MakeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return Framebuffer(id);
}
Renderbuffer MakeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return Renderbuffer(id);
}

namespace {
// Returns 0 on failure, with the shader already deleted and the log in `error`; on success the
// caller owns the shader and `error` is left untouched.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zeroed byte keeps the text terminated, and the vector non-empty, even if the
        // driver reports a log length of 0.
        std::vector<char> log(static_cast<size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

Program MakeProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    // A broken vertex shader ends the work here, so errors in the fragment source show up only
    // once the vertex source compiles.
    if (!vs) return Program();
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return Program();
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it together with the program, so no
    // later cleanup is needed on either path.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length) + 1);
        glGetProgramInfoLog(program, length, nullptr, log.data());
        error = log.data();
        glDeleteProgram(program);
        return Program();
    }
    return Program(program);
}

}  // namespace engine::gl
