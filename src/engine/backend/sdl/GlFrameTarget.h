#pragma once
#include <glm/vec2.hpp>

namespace eng {

// An off-screen frame buffer with a depth buffer: either multisampled (the 3D view with anti-aliasing, resolved
// into the window) or backed by a texture (a 3D view shown inside a panel).
class GlFrameTarget {
public:
    GlFrameTarget() = default;
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // (Re)creates the buffers when the size or sample count changed. samples 0 gives a texture target; other
    // counts are clamped to what the driver allows. False when the driver refuses the frame buffer.
    bool Ensure(glm::ivec2 size, int samples);
    void Bind() const;
    // Copies (and resolves) the picture into the window's frame buffer.
    void BlitToWindow(glm::ivec2 windowSize) const;

    unsigned Texture() const { return colorTexture_; }
    glm::ivec2 Size() const { return size_; }
    int Samples() const { return samples_; }

private:
    void Release();
    unsigned fbo_ = 0, colorBuffer_ = 0, colorTexture_ = 0, depthBuffer_ = 0;
    glm::ivec2 size_{0, 0};
    int samples_ = -1;
};

} // namespace eng
