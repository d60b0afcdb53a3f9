#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace eng {

class Camera;
class FloatingTextEmitter;
class GlTextureCache;
class GlUiRenderer;
class Image;
class Text;
struct Rect;
struct WidgetEntry;

// Paints the world's widgets with ImGui's draw lists, in the widget tree's order (canvases by sort order,
// parents before children): images with their fill, texts with alignment and wrapping, buttons and toggles with
// their pressed, disabled and on looks, the caret of the focused input field, 3D views, and the floating texts
// over the scene beneath them all.
class WidgetPainter {
public:
    // The picture of a camera for a 3D view of `size` pixels, as a GL texture (0 when it cannot be drawn).
    using ViewRenderer = std::function<unsigned(const Camera& camera, glm::ivec2 size)>;

    // `camera` is the main camera (the floating texts' view of the world), nullptr for none.
    void Paint(glm::ivec2 size, const Camera* camera, const std::vector<FloatingTextEmitter*>& floatingTexts,
               GlUiRenderer& ui, GlTextureCache& textures, const ViewRenderer& views);

    // How a selectable widget's colour looks in its state.
    static glm::vec4 StateTint(glm::vec4 color, bool interactable, bool pressed);

private:
    void PaintFloatingTexts(const Camera& camera, const std::vector<FloatingTextEmitter*>& emitters, glm::ivec2 size);
    void PaintEntry(const WidgetEntry& entry, const ViewRenderer& views);
    void PaintImage(const Image& image, const Rect& rect, glm::vec4 color);
    // Draws the text and returns where its last line ends (for a caret).
    glm::vec2 PaintText(const std::string& value, const Rect& rect, float pixelSize, int alignment, bool wrap,
                        glm::vec4 color);

    GlUiRenderer* ui_ = nullptr;
    GlTextureCache* textures_ = nullptr;
};

} // namespace eng
