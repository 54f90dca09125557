#pragma once
/// Thin owners of OpenGL ES 3.0 objects, shared by the 3D renderer and the interface. Each frees its object when
/// it goes away; none may outlive the GL context (the Display tears systems down before the context).
#include <GLES3/gl3.h>

#include <string>
#include <utility>

namespace engine::gl {

template <void (*Free)(GLuint)>
class Handle {
public:
    Handle() = default;
    explicit Handle(GLuint id) : id(id) {}
    Handle(Handle&& o) noexcept : id(std::exchange(o.id, 0)) {}
    Handle& operator=(Handle&& o) noexcept {
        if (this != &o) {
            Reset();
            id = std::exchange(o.id, 0);
        }
        return *this;
    }
    ~Handle() { Reset(); }
    GLuint Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    void Reset() {
        if (id) Free(id);
        id = 0;
    }

private:
    GLuint id = 0;
};

void FreeBuffer(GLuint id);
void FreeVertexArray(GLuint id);
void FreeTexture(GLuint id);
void FreeProgram(GLuint id);
void FreeFramebuffer(GLuint id);
void FreeRenderbuffer(GLuint id);

using Buffer = Handle<FreeBuffer>;
using VertexArray = Handle<FreeVertexArray>;
using Texture = Handle<FreeTexture>;
using Program = Handle<FreeProgram>;
using Framebuffer = Handle<FreeFramebuffer>;
using Renderbuffer = Handle<FreeRenderbuffer>;

Buffer MakeBuffer();
VertexArray MakeVertexArray();
Texture MakeTexture();
Framebuffer MakeFramebuffer();
Renderbuffer MakeRenderbuffer();
/// Compiles and links a program from GLSL ES 3.00 sources; on failure returns an empty program and puts the
/// compiler's log in `error`.
Program MakeProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& error);

}  // namespace engine::gl
