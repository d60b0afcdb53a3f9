#pragma once
#include <cstdint>
#include <future>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

struct ImDrawList;
struct ImFont;
struct ImFontAtlas;
struct ImGuiContext;

namespace eng {

// Dear ImGui used as a drawing library: its context, the DejaVu Sans font atlas and its OpenGL renderer. The
// widget adapter paints into DrawList() between BeginFrame and Render; ImGui's own widgets are not used, our
// widget tree keeps the state and the input.
class GlUiRenderer {
public:
    GlUiRenderer();
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // Creates the context with the font atlas (waiting for it) and the GL renderer; without the font file,
    // logs an error and uses ImGui's built-in font (ASCII only), so the game still shows its texts.
    bool Init();
    void BeginFrame(glm::ivec2 sizePixels, float deltaSeconds);
    ImDrawList* DrawList() const;
    // Ends the painting; the frame can then be compared (Signature) and drawn (Render).
    void EndFrame();
    // A hash of what the ended frame draws: equal hashes, equal pictures.
    uint64_t Signature() const;
    // Draws the ended frame into the bound frame buffer.
    void Render();
    // The cells of `cell` x `cell` pixels that the ended frame draws into, as rectangles (left, top, right,
    // bottom, in pixels from the top left) each joining neighbouring cells of a row.
    std::vector<glm::ivec4> CoveredCells(int cell) const;
    int DrawCalls() const { return drawCalls_; }

    // The baked font that draws text of this pixel size best.
    ImFont* FontFor(float pixelSize) const;
    glm::vec2 MeasureText(const std::string& text, float pixelSize, float wrapWidth = 0.0f) const;
    bool HasOwnFont() const { return ownFont_; }

private:
    struct Fonts {
        std::unique_ptr<ImFontAtlas> atlas;
        ImFont* small = nullptr;
        ImFont* large = nullptr;
        bool own = false;  // DejaVu Sans, not the built-in font
    };
    // Rasterises the fonts into an atlas; runs on a worker while the window and its context open.
    static Fonts BakeFonts();

    std::future<Fonts> baking_;  // started on construction, taken by Init
    std::unique_ptr<ImFontAtlas> atlas_;
    ImGuiContext* context_ = nullptr;
    ImFont* small_ = nullptr;
    ImFont* large_ = nullptr;
    bool ownFont_ = false;
    bool rendererReady_ = false;
    int drawCalls_ = 0;
};

} // namespace eng
