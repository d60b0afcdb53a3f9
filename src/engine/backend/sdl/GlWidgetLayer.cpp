#include "engine/backend/sdl/GlWidgetLayer.h"

#include <epoxy/gl.h>

#include "engine/backend/sdl/GlUiRenderer.h"

namespace eng {
namespace {

// A software renderer's tile: cells wholly without widgets cost nothing to leave out.
constexpr int kCell = 64;

const char* kLayVertex = R"(
layout(location = 0) in vec2 aCorner;
void main() { gl_Position = vec4(aCorner, 0.0, 1.0); }
)";

// The picture is premultiplied (widgets were blended into a transparent picture), and pixel for pixel the window.
const char* kLayFragment = R"(
uniform sampler2D uPicture;
out vec4 fragColor;
void main() { fragColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0); }
)";

} // namespace

GlWidgetLayer::~GlWidgetLayer() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

bool GlWidgetLayer::Ready() {
    if (noPicture_) return false;
    if (shader_.Tried()) return shader_.Built();
    if (!shader_.Build("widget layer", kLayVertex, kLayFragment)) return false;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
    return true;
}

void GlWidgetLayer::Draw(GlUiRenderer& ui, uint64_t content, glm::ivec2 size) {
    laid_ = false;
    if ((kept_ == content && keptSize_ == size) ||
        (drawn_ == content && drawnSize_ == size && Keep(ui, content, size))) {
        Lay();
        return;
    }
    kept_.reset();
    drawn_ = content;
    drawnSize_ = size;
    ui.Render();
    drawCalls_ = ui.DrawCalls();
}

bool GlWidgetLayer::Keep(GlUiRenderer& ui, uint64_t content, glm::ivec2 size) {
    if (!Ready()) return false;
    if (!picture_.Ensure(size, 0)) {
        noPicture_ = true;  // a driver without such frame buffers gets no kept picture, and is not asked again
        return false;
    }
    picture_.Bind();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The widget renderer blends colour by alpha and alpha by one minus alpha: over a transparent picture that
    // leaves colours premultiplied, and the picture laid over the scene gives what blending each widget would.
    ui.Render();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);

    corners_.clear();
    const glm::vec2 scale = 2.0f / glm::vec2(size);
    for (const glm::ivec4& cells : ui.CoveredCells(kCell)) {
        // Window pixels from the top left to clip space.
        const glm::vec2 a = glm::vec2(cells.x, cells.y) * scale - 1.0f, b = glm::vec2(cells.z, cells.w) * scale - 1.0f;
        const glm::vec2 low(a.x, -b.y), high(b.x, -a.y);
        corners_.insert(corners_.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(glm::vec2)), corners_.data(),
                 GL_STATIC_DRAW);
    kept_ = content;
    keptSize_ = size;
    return true;
}

void GlWidgetLayer::Lay() {
    laid_ = true;
    drawCalls_ = 0;
    if (corners_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    shader_.Set("uPicture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, picture_.Texture());
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    drawCalls_ = 1;
}

} // namespace eng
