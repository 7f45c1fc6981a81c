/*
 * Builds an offscreen framebuffer from a colour buffer and one packed depth and stencil buffer,
 * leaves it bound for the drawing that follows, and records whether the driver accepts it.
 */
#include "platform/stage/render/RenderTarget.hpp"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace stage {
namespace {

// The storage's contents are undefined until something clears or draws them.
GpuHandle makeStorage(GLenum format, Extent extent) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorage(GL_RENDERBUFFER, format, extent.width, extent.height);
    return {name, [](GLuint dead) { glDeleteRenderbuffers(1, &dead); }};
}

} // namespace

RenderTarget::RenderTarget(Extent extent)
    : colors_(makeStorage(GL_RGBA8_OES, extent)),
      depthAndStencil_(makeStorage(GL_DEPTH24_STENCIL8_OES, extent)) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    framebuffer_ = {name, [](GLuint dead) { glDeleteFramebuffers(1, &dead); }};
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors_.name());
    // OpenGL ES 2.0 has no joint attachment point, so the packed buffer is attached once in each
    // role.
    for (const GLenum role : {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT}) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, depthAndStencil_.name());
    }
    usable_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

} // namespace stage
