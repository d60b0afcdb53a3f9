#pragma once
#include <glm/vec2.hpp>

namespace eng {

class World;
class GlUiRenderer;
class GlTextureCache;

// Paints the world's widget tree with ImGui's draw lists: every active canvas, scaled to the window, its
// widgets in sibling order.
class WidgetPainter {
public:
    void Paint(World& world, glm::ivec2 size, GlUiRenderer& ui, GlTextureCache& textures);
};

} // namespace eng
