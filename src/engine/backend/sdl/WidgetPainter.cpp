#include "engine/backend/sdl/WidgetPainter.h"

namespace eng {

void WidgetPainter::Paint(World&, glm::ivec2, GlUiRenderer&, GlTextureCache&) {}

} // namespace eng
