/*
 * Owns one GL frame buffer with its colour and depth storage, and rebuilds all of it when the
 * wanted size or sample count changes. Ensure has to succeed before Bind or BlitToWindow is of
 * use, and the GL context must be current for each of them and for the destructor.
 */
#include "engine/backend/sdl/GlFrameTarget.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <glm/common.hpp>

#include "engine/core/Log.h"

namespace eng {

GlFrameTarget::~GlFrameTarget() { Release(); }

void GlFrameTarget::Release() {
    // Names that are 0 are skipped, so a target that was never built makes no GL call here.
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (colorTexture_) glDeleteTextures(1, &colorTexture_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
    fbo_ = colorBuffer_ = colorTexture_ = depthBuffer_ = 0;
    size_ = {0, 0};
    samples_ = -1;
}

bool GlFrameTarget::Ensure(glm::ivec2 size, int samples) {
    // A size of zero would make the frame buffer incomplete, so each side is at least 1.
    size = glm::max(size, glm::ivec2(1));
    if (samples > 0) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Clamped before the comparison below: asking for 16 where the driver allows 8 compares as
        // 8 and does not rebuild on every call.
        samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    }
    if (fbo_ && size == size_ && samples == samples_) return true;
    Release();

    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    if (samples > 0) {
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    } else {
        glGenTextures(1, &colorTexture_);
        glBindTexture(GL_TEXTURE_2D, colorTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default filter expects mipmaps; with this single level the texture would be
        // incomplete and could not be read.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    }
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    // All attachments need the same sample count; 0 samples gives plain storage, matching the
    // texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);

    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("Window: the driver refuses a frame buffer of " + std::to_string(samples) + " samples");
        // Drops the half-built target, so the next Ensure starts from nothing.
        Release();
        return false;
    }
    size_ = size;
    samples_ = samples;
    return true;
}

void GlFrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_.x, size_.y);
}

void GlFrameTarget::BlitToWindow(glm::ivec2 windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // GL resolves a multisampled source only between rectangles of equal size, so windowSize must
    // then equal Size().
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace eng
