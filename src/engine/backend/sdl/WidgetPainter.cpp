/*
 * Turns the widget tree into ImGui draw commands from back to front, so what is added later covers
 * what came before. Paint first stores the renderer and the texture cache in ui_ and textures_,
 * which the other painting methods read. It draws the floating texts, then walks the collected
 * entries twice, once to prefetch pictures and once to paint. PaintEntry clips to its entry and
 * layers image, 3D view, toggle mark and text; PaintText returns where the text ended, which
 * places the caret.
 */
#include "engine/backend/sdl/WidgetPainter.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>
#include <vector>

#include "engine/backend/sdl/GlTextureCache.h"
#include "engine/backend/sdl/GlUiRenderer.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingTextEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/View3D.h"
#include "engine/ui/WidgetTree.h"

namespace eng {
namespace {

ImVec2 Im(glm::vec2 v) { return {v.x, v.y}; }
// Clamping comes first because IM_COL32 only shifts the channels together, so a value above 255
// would spill into its neighbour. Adding 0.5 rounds to nearest: 0.5 becomes 128.
ImU32 Color32(glm::vec4 c) {
    c = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
    return IM_COL32(static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                    static_cast<int>(c.b * 255 + 0.5f), static_cast<int>(c.a * 255 + 0.5f));
}
ImTextureID TextureId(unsigned id) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id)); }

// A convex polygon filled with a texture, its UVs following the positions inside `rect`.
void TexturedPolygon(ImDrawList& list, unsigned texture, const std::vector<glm::vec2>& points, const Rect& rect,
                     glm::vec2 uvMin, glm::vec2 uvMax, ImU32 color) {
    if (points.size() < 3) return;
    list.PushTextureID(TextureId(texture));
    const int count = static_cast<int>(points.size());
    // A fan over n points has n - 2 triangles, so 5 points reserve 9 indices and 5 vertices. The
    // writes below must match these counts exactly, as they do not check for room.
    list.PrimReserve((count - 2) * 3, count);
    // Read after PrimReserve, which may restart the numbering, and before PrimWriteVtx, which
    // advances it.
    const ImDrawIdx base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    for (const glm::vec2& p : points) {
        const glm::vec2 t = (p - rect.Min) / glm::max(rect.Size(), glm::vec2(1e-6f));
        list.PrimWriteVtx(Im(p), Im(uvMin + (uvMax - uvMin) * t), color);
    }
    // Each triangle starts at the first point. RadialFill puts the centre there, so the fan also
    // covers fills of more than half a turn.
    for (int i = 1; i + 1 < count; ++i) {
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    list.PopTextureID();
}

// The part of a rectangle a radial fill shows: clockwise from the top centre, `amount` of a full turn.
std::vector<glm::vec2> RadialFill(const Rect& rect, float amount) {
    std::vector<glm::vec2> points{rect.Center()};
    // A full turn takes 48 steps and a quarter takes 12; at least two keep a thin sliver a proper
    // polygon.
    const int steps = std::max(2, static_cast<int>(std::ceil(amount * 48.0f)));
    const glm::vec2 half = rect.Size() * 0.5f;
    for (int i = 0; i <= steps; ++i) {
        // Angle 0 points up, since y grows downwards on the screen, and growing angles go
        // clockwise.
        const float angle = amount * 6.2831853f * static_cast<float>(i) / static_cast<float>(steps);
        glm::vec2 direction(std::sin(angle), -std::cos(angle));
        // Out to the rectangle's border along the direction.
        const float reach = 1.0f / std::max(std::abs(direction.x), std::abs(direction.y));
        // The reach extends the direction to the border of a unit square, and `half` stretches
        // that to the rectangle. At 45 degrees the reach is about 1.414 and the point lands on the
        // corner, whatever the proportions.
        points.push_back(rect.Center() + direction * reach * half);
    }
    return points;
}

// One laid-out line of PaintText. The pointers lead into the string being painted and do not own
// it; begin equals end for an empty line, and width is in pixels.
struct Line {
    const char* begin;
    const char* end;
    float width;
};

} // namespace

// Disabled wins over pressed: both darken the colour to 0.78 of itself, but only disabled also
// halves the alpha.
glm::vec4 WidgetPainter::StateTint(glm::vec4 color, bool interactable, bool pressed) {
    if (!interactable) return {glm::vec3(color) * 0.78f, color.a * 0.5f};
    if (pressed) return {glm::vec3(color) * 0.78f, color.a};
    return color;
}

void WidgetPainter::Paint(glm::ivec2 size, const Camera* camera, const std::vector<FloatingTextEmitter*>& floatingTexts,
                          GlUiRenderer& ui, GlTextureCache& textures, const ViewRenderer& views) {
    ui_ = &ui;
    textures_ = &textures;
    if (camera) PaintFloatingTexts(*camera, floatingTexts, size);
    const std::vector<WidgetEntry> entries = WidgetTree::Collect();
    // The pictures not loaded yet decode side by side while the ones before them are painted.
    for (const WidgetEntry& entry : entries) {
        // The same test as in PaintEntry, so no picture is fetched for a widget that will not be
        // painted.
        if (entry.Clip.IsEmpty() || entry.Alpha <= 0.0f) continue;
        const Image* image = entry.Object->GetComponent<Image>();
        if (image && image->Enabled()) textures.Prefetch(image->SpritePath);
    }
    for (const WidgetEntry& entry : entries) PaintEntry(entry, views);
}

void WidgetPainter::PaintFloatingTexts(const Camera& camera, const std::vector<FloatingTextEmitter*>& emitters,
                                       glm::ivec2 size) {
    const glm::vec2 screen(size);
    for (const FloatingTextEmitter* emitter : emitters) {
        if (!emitter->IsActiveAndEnabled()) continue;
        // Sizes are canvas units: the emitter's canvas if it is under one, else the 720-line reference.
        const Canvas* canvas = emitter->Owner()->GetComponentInParent<Canvas>();
        // On a screen 1080 pixels high the fallback scale is 1.5, so a text of size 20 is drawn 30
        // pixels high.
        const float scale = canvas ? canvas->ScaleFactor() : screen.y / 720.0f;
        for (const auto& text : emitter->Texts()) {
            const glm::vec3 at = camera.WorldToScreenPoint(emitter->WorldPositionOf(text), screen);
            if (at.z <= 0.0f || text.Alpha <= 0.0f) continue;
            const float pixels = text.Size * scale;
            const glm::vec2 extent = ui_->MeasureText(text.Value, pixels);
            // The rectangle is exactly the measured size around the projected point, so the
            // centred text sits on that point and needs no wrapping.
            const Rect rect{glm::vec2(at) - extent * 0.5f, glm::vec2(at) + extent * 0.5f};
            glm::vec4 color = text.Color;
            color.a *= text.Alpha;
            PaintText(text.Value, rect, pixels, static_cast<int>(TextAlignment::Center), false, color);
        }
    }
}

void WidgetPainter::PaintEntry(const WidgetEntry& entry, const ViewRenderer& views) {
    if (entry.Clip.IsEmpty() || entry.Alpha <= 0.0f) return;
    ImDrawList& list = *ui_->DrawList();
    // Intersects with the clip already in force. The pop at the end must be reached on every path
    // from here, or this clip would also cut the widgets painted next.
    list.PushClipRect(Im(entry.Clip.Min), Im(entry.Clip.Max), true);
    GameObject& object = *entry.Object;
    const Rect& rect = entry.Screen;
    const Selectable* selectable = object.GetComponent<Selectable>();
    // The state's tint and the entry's alpha multiply: an opaque disabled widget in an entry of
    // alpha 0.5 ends at 0.25.
    auto look = [&](glm::vec4 color) {
        if (selectable) color = StateTint(color, selectable->IsInteractableNow(), selectable->IsPressed());
        color.a *= entry.Alpha;
        return color;
    };

    if (const Image* image = object.GetComponent<Image>(); image && image->Enabled()) {
        PaintImage(*image, rect, look(image->Color));
    }
    // An empty `views` skips the 3D view, as calling an empty std::function would throw.
    if (const View3D* view = object.GetComponent<View3D>(); view && view->Enabled() && view->Source && views) {
        // The size is cut to whole pixels but kept at one or more, so a very thin widget never
        // asks for an empty picture.
        const glm::ivec2 pixels = glm::max(glm::ivec2(rect.Size()), glm::ivec2(1));
        if (unsigned texture = views(*view->Source.Get(), pixels)) {
            // Frame buffer pictures have their first row at the bottom.
            list.AddImage(TextureId(texture), Im(rect.Min), Im(rect.Max), ImVec2(0, 1), ImVec2(1, 0),
                          Color32(look(view->Color)));
        }
    }
    if (const Toggle* toggle = object.GetComponent<Toggle>(); toggle && toggle->IsOn()) {
        // The on look: a check mark in a square at the left of the toggle.
        const float side = std::min(rect.Width(), rect.Height()) * 0.6f;
        // A toggle of 200 x 40 gets a square of side 24, set 8 pixels in from the left and 8 from
        // the top. The two strokes below use fractions of that side and share their middle point.
        const glm::vec2 a = rect.Min + glm::vec2(rect.Height() * 0.2f, (rect.Height() - side) * 0.5f);
        const ImU32 mark = Color32(look(glm::vec4(1.0f)));
        const float thickness = std::max(2.0f, side * 0.15f);
        list.AddLine(Im(a + glm::vec2(0.1f, 0.55f) * side), Im(a + glm::vec2(0.4f, 0.85f) * side), mark, thickness);
        list.AddLine(Im(a + glm::vec2(0.4f, 0.85f) * side), Im(a + glm::vec2(0.95f, 0.15f) * side), mark, thickness);
    }
    if (const Text* text = object.GetComponent<Text>(); text && text->Enabled()) {
        // Only the entry's alpha applies here, so a text on the same object as a selectable keeps
        // its colour when pressed or disabled.
        glm::vec4 color = text->Color;
        color.a *= entry.Alpha;
        const glm::vec2 end = PaintText(text->Value, rect, text->ResolvedFontSize() * entry.Scale,
                                        static_cast<int>(text->Alignment), text->IsWrapping, color);
        const InputField* field = InputField::Focused();
        if (field && field->TextDisplay.Get() == text) {
            // PaintText returns the bottom right of the last line, so the caret rises one font
            // height from there. An empty text still returns its aligned start, which keeps the
            // caret visible.
            const float height = text->ResolvedFontSize() * entry.Scale;
            list.AddLine(Im(end + glm::vec2(2.0f, -height)), Im(end + glm::vec2(2.0f, 0.0f)), Color32(color),
                         std::max(1.0f, entry.Scale * 2.0f));
        }
    }
    list.PopClipRect();
}

void WidgetPainter::PaintImage(const Image& image, const Rect& area, glm::vec4 color) {
    ImDrawList& list = *ui_->DrawList();
    const ImU32 color32 = Color32(color);
    // Tested after rounding to a byte, so an alpha such as 0.001, which would draw nothing, stops
    // here before its picture is fetched.
    if ((color32 >> IM_COL32_A_SHIFT) == 0) return;
    // Plain colours use the font atlas' white pixel, so widgets and texts share draw calls.
    unsigned texture = 0;
    Rect rect = area;
    if (!image.SpritePath.empty()) {
        const auto& picture = textures_->Get(image.SpritePath);
        texture = picture.id;
        // The size check avoids dividing by zero for a picture without a size, which then fills
        // the whole area.
        if (image.IsPreservingAspect && picture.size.x > 0 && picture.size.y > 0) {
            const float aspect = static_cast<float>(picture.size.x) / static_cast<float>(picture.size.y);
            // Shrinks the side that is too long: a square picture in a 200 x 100 area becomes 100
            // x 100, centred.
            glm::vec2 fitted = area.Size();
            if (fitted.x / fitted.y > aspect) fitted.x = fitted.y * aspect;
            else fitted.y = fitted.x / aspect;
            rect = {area.Center() - fitted * 0.5f, area.Center() + fitted * 0.5f};
        }
    }
    const float amount = image.FillMethod == Image::Fill::Whole ? 1.0f : std::clamp(image.FillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    glm::vec2 uvMin(0.0f), uvMax(1.0f);
    Rect shown = rect;
    // A full radial fill skips the polygon and is drawn as a plain rectangle below.
    if (image.FillMethod == Image::Fill::Radial && amount < 1.0f) {
        const auto points = RadialFill(rect, amount);
        if (texture) {
            TexturedPolygon(list, texture, points, rect, uvMin, uvMax, color32);
        } else {
            std::vector<ImVec2> im(points.size());
            std::transform(points.begin(), points.end(), im.begin(), Im);
            list.AddConvexPolyFilled(im.data(), static_cast<int>(im.size()), color32);
        }
        return;
    }
    // The rectangle and the UVs are cut by the same share, so the picture is uncovered rather than
    // squeezed: 0.3 of a width of 100 shows the left 30 pixels with u from 0 to 0.3.
    if (image.FillMethod == Image::Fill::Horizontal) {
        shown.Max.x = rect.Min.x + rect.Width() * amount;
        uvMax.x = amount;
    } else if (image.FillMethod == Image::Fill::Vertical) {
        // Vertical fills grow from the bottom: an amount of 0.25 keeps the lowest quarter, with v
        // from 0.75 to 1.
        shown.Min.y = rect.Max.y - rect.Height() * amount;
        uvMin.y = 1.0f - amount;
    }
    if (texture) list.AddImage(TextureId(texture), Im(shown.Min), Im(shown.Max), Im(uvMin), Im(uvMax), color32);
    else list.AddRectFilled(Im(shown.Min), Im(shown.Max), color32);
}

glm::vec2 WidgetPainter::PaintText(const std::string& value, const Rect& rect, float pixelSize, int alignment,
                                   bool wrap, glm::vec4 color) {
    ImFont* font = ui_->FontFor(pixelSize);
    const float scale = pixelSize / font->FontSize;
    const float lineHeight = font->FontSize * scale;
    const float wrapWidth = wrap ? std::max(rect.Width(), 1.0f) : 0.0f;
    // Lines: the text's own breaks, and word wrapping within the rectangle's width.
    std::vector<Line> lines;
    const char* cursor = value.c_str();
    const char* textEnd = cursor + value.size();
    // The `<=` gives an empty text one line, and "a\n" a second, empty one. So `lines` is never
    // empty, and a caret after a final line break lands on the new line.
    while (cursor <= textEnd) {
        const char* lineEnd = std::find(cursor, textEnd, '\n');
        const char* end = lineEnd;
        if (wrap && cursor < lineEnd) {
            end = font->CalcWordWrapPositionA(scale, cursor, lineEnd, wrapWidth);
            if (end == cursor) end = cursor + 1;  // a word wider than the box still advances
        }
        const float width = font->CalcTextSizeA(pixelSize, FLT_MAX, 0.0f, cursor, end).x;
        lines.push_back({cursor, end, width});
        cursor = end;
        // A wrapped line drops the spaces at its break, while spaces after a written line break
        // stay as indent.
        if (cursor == lineEnd) ++cursor;  // past the line break (or the end)
        else while (cursor < lineEnd && *cursor == ' ') ++cursor;
    }
    // The value counts row by row through a 3 x 3 grid: 5 is column 2 and row 1, so right and
    // middle.
    const int column = alignment % 3;  // 0 left, 1 centre, 2 right
    const int row = alignment / 3;     // 0 top, 1 middle, 2 bottom
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Three lines of 20 pixels centred in a height of 100 start 20 down; a block taller than the
    // rectangle sticks out evenly at both ends.
    float y = rect.Min.y + (row == 0   ? 0.0f
                            : row == 1 ? (rect.Height() - blockHeight) * 0.5f
                                       : rect.Height() - blockHeight);
    const ImU32 color32 = Color32(color);
    glm::vec2 end = rect.Min;
    for (const Line& line : lines) {
        const float x = rect.Min.x + (column == 0 ? 0.0f
                                      : column == 1 ? (rect.Width() - line.width) * 0.5f
                                                    : rect.Width() - line.width);
        // Empty lines draw nothing but still move y down. Only the drawn position is rounded to
        // whole pixels, so rounding errors do not add up over the lines.
        if (line.end > line.begin) {
            ui_->DrawList()->AddText(font, pixelSize, ImVec2(std::round(x), std::round(y)), color32, line.begin,
                                     line.end);
        }
        y += lineHeight;
        end = {x + line.width, y};
    }
    return end;
}

} // namespace eng
