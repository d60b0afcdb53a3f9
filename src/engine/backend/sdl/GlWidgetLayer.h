#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/backend/sdl/GlFrameTarget.h"
#include "engine/backend/sdl/GlShader.h"

namespace eng {

class GlUiRenderer;

// The widgets' picture kept from frame to frame: a software renderer shades every widget's pixels and glyphs
// again at each frame, where laying one kept picture over the 3D scene, only where widgets are, costs a fraction
// of it. Widgets that changed are drawn as they are, straight into the window; once they draw the same for a
// second frame their picture is kept, and laid until they change.
class GlWidgetLayer {
public:
    GlWidgetLayer() = default;
    ~GlWidgetLayer();
    GlWidgetLayer(const GlWidgetLayer&) = delete;
    GlWidgetLayer& operator=(const GlWidgetLayer&) = delete;

    // Draws the ended widget frame of `ui` over the bound window frame buffer of `size` pixels. `content` is a
    // hash of everything the widgets draw (their draw lists and the pictures of their 3D views): equal hashes,
    // equal pictures.
    void Draw(GlUiRenderer& ui, uint64_t content, glm::ivec2 size);

    // Draw calls of the last Draw, and whether it laid the kept picture.
    int DrawCalls() const { return drawCalls_; }
    bool LaidKeptPicture() const { return laid_; }

private:
    // The program that lays the picture and its buffer, made at the first picture kept; false when the driver
    // refuses the program (the widgets are then always drawn straight).
    bool Ready();
    // Paints the widgets into the kept picture; false when there is no picture to keep.
    bool Keep(GlUiRenderer& ui, uint64_t content, glm::ivec2 size);
    void Lay();

    GlFrameTarget picture_;
    GlShader shader_;
    unsigned vao_ = 0, buffer_ = 0;
    std::optional<uint64_t> kept_, drawn_;  // the content of the picture; what was last drawn straight
    glm::ivec2 keptSize_{0}, drawnSize_{0};
    std::vector<glm::vec2> corners_;  // where the picture has widgets: triangles in clip space
    int drawCalls_ = 0;
    bool laid_ = false;
    bool noPicture_ = false;  // the driver gives no frame buffer for the picture
};

} // namespace eng
