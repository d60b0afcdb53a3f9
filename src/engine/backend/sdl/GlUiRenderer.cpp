/*
 * Bakes the fonts on another thread, then runs Dear ImGui frame by frame and reports on what each
 * frame draws. The constructor starts the bake and Init waits for it, so Init must come before any
 * frame or text measurement. A frame goes through BeginFrame, painting into DrawList, and
 * EndFrame; Signature, CoveredCells and Render then all read the same finished draw data, which
 * lasts until the next BeginFrame.
 */
#include "engine/backend/sdl/GlUiRenderer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/backend/sdl/DrawList.h"
#include "engine/backend/sdl/FontFinder.h"
#include "engine/backend/sdl/GlWindow.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// BakeFonts casts the glyph ranges to ImWchar. If ImGui were built with 32-bit characters, two
// code points would be read as one.
static_assert(sizeof(ImWchar) == sizeof(unsigned short), "glyph ranges are 16-bit code points");

// Texts are baked twice: small for body texts, large for titles, so neither is blurred by much scaling.
constexpr float kSmallSize = 22.0f;
constexpr float kLargeSize = 56.0f;

} // namespace

GlUiRenderer::GlUiRenderer() : baking_(std::async(std::launch::async, &GlUiRenderer::BakeFonts)) {}

GlUiRenderer::~GlUiRenderer() {
    // The future is still valid only when Init never took its result.
    if (baking_.valid()) baking_.wait();
    if (!context_) return;
    ImGui::SetCurrentContext(context_);
    // The shutdown needs the context that the renderer was started in, so it comes before
    // DestroyContext. The atlas is shared with the context, not owned by it, and goes afterwards
    // with the members.
    if (rendererReady_) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
}

GlUiRenderer::Fonts GlUiRenderer::BakeFonts() {
    Fonts fonts;
    fonts.atlas = std::make_unique<ImFontAtlas>();
    if (const auto font = FontFinder::Find()) {
        ImFontConfig config;
        config.OversampleH = 2;
        const auto* ranges = reinterpret_cast<const ImWchar*>(FontFinder::GlyphRanges());
        fonts.small = fonts.atlas->AddFontFromFileTTF(font->c_str(), kSmallSize, &config, ranges);
        fonts.large = fonts.atlas->AddFontFromFileTTF(font->c_str(), kLargeSize, &config, ranges);
    }
    fonts.own = fonts.small && fonts.large;
    // If either size failed, both are dropped: the atlas is emptied and small and large become the
    // same built-in font, so neither pointer is null for FontFor.
    if (!fonts.own) {
        fonts.atlas->Clear();
        fonts.small = fonts.large = fonts.atlas->AddFontDefault();
    }
    // The pixels as the GL renderer takes them, so that its first frame only uploads them.
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    fonts.atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    return fonts;
}

bool GlUiRenderer::Init() {
    // Blocks until the bake is done and leaves the future empty, so Init can run only once per
    // object.
    Fonts fonts = baking_.get();
    atlas_ = std::move(fonts.atlas);
    small_ = fonts.small;
    large_ = fonts.large;
    ownFont_ = fonts.own;
    if (!ownFont_) {
        Log::Error("Window: the font DejaVu Sans was not found (install fonts-dejavu-core, or set DEEPWARD_FONT to "
                   "a TTF file); texts use a plain built-in font without accents");
    }
    context_ = ImGui::CreateContext(atlas_.get());
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Null file names keep ImGui from writing its settings and log files into the working
    // directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    rendererReady_ = ImGui_ImplOpenGL3_Init(GlWindow::ShaderVersionLine());
    if (!rendererReady_) Log::Error("Window: the widget renderer could not start");
    return rendererReady_;
}

void GlUiRenderer::BeginFrame(glm::ivec2 sizePixels, float deltaSeconds) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(sizePixels.x), static_cast<float>(sizePixels.y));
    // The display size is already in pixels, so one ImGui unit is one frame buffer pixel;
    // CoveredCells relies on this.
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // ImGui expects time to move forward, so a zero or negative step counts as a sixtieth of a
    // second.
    io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

ImDrawList* GlUiRenderer::DrawList() const { return ImGui::GetBackgroundDrawList(); }

void GlUiRenderer::EndFrame() { ImGui::Render(); }

uint64_t GlUiRenderer::Signature() const {
    const ImDrawData* data = ImGui::GetDrawData();
    uint64_t hash = 0;
    // There is no draw data before EndFrame; the hash is then 0.
    if (!data) return hash;
    for (int i = 0; i < data->CmdListsCount; ++i) {
        const ImDrawList* list = data->CmdLists[i];
        hash = HashBytes(hash, list->VtxBuffer.Data, list->VtxBuffer.size_in_bytes());
        hash = HashBytes(hash, list->IdxBuffer.Data, list->IdxBuffer.size_in_bytes());
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // The same triangles under another clip rectangle or texture give another picture, so
            // these are hashed along with the geometry.
            hash = HashBytes(hash, &cmd.ClipRect, sizeof cmd.ClipRect);
            hash = HashBytes(hash, &cmd.TextureId, sizeof cmd.TextureId);
            hash = HashBytes(hash, &cmd.ElemCount, sizeof cmd.ElemCount);
        }
    }
    return hash;
}

void GlUiRenderer::Render() {
    ImDrawData* data = ImGui::GetDrawData();
    drawCalls_ = 0;
    // Counts the recorded commands, including those the backend may skip because nothing of them
    // is visible. Needs an ended frame.
    for (int i = 0; i < data->CmdListsCount; ++i) drawCalls_ += data->CmdLists[i]->CmdBuffer.Size;
    ImGui_ImplOpenGL3_RenderDrawData(data);
}

std::vector<glm::ivec4> GlUiRenderer::CoveredCells(int cell) const {
    const ImDrawData* data = ImGui::GetDrawData();
    std::vector<glm::ivec4> rects;
    if (!data || cell <= 0) return rects;
    const int width = static_cast<int>(data->DisplaySize.x), height = static_cast<int>(data->DisplaySize.y);
    // Rounded up, so a partial cell at the edge counts: width 100 with cell 32 gives 131 / 32 = 4
    // columns, the last one 4 pixels wide.
    const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    std::vector<char> covered(static_cast<size_t>(columns) * static_cast<size_t>(std::max(rows, 0)), 0);
    auto cover = [&](ImVec2 low, ImVec2 high) {
        // Every pixel the box touches, even in part.
        const int x0 = std::max(0, static_cast<int>(std::floor(low.x)) / cell);
        const int y0 = std::max(0, static_cast<int>(std::floor(low.y)) / cell);
        // A box that ends exactly on a cell edge marks the next cell as well: high.x 64 with cell
        // 32 gives x1 = 2. The result may hold a cell too many at such an edge.
        const int x1 = std::min(columns - 1, static_cast<int>(std::ceil(high.x)) / cell);
        const int y1 = std::min(rows - 1, static_cast<int>(std::ceil(high.y)) / cell);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) covered[static_cast<size_t>(y * columns + x)] = 1;
    };
    for (int i = 0; i < data->CmdListsCount; ++i) {
        const ImDrawList* list = data->CmdLists[i];
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                cover({0.0f, 0.0f}, data->DisplaySize);  // draws who knows what
                continue;
            }
            // Goes triangle by triangle, as a clip rectangle can be far larger than what is drawn
            // inside it. Each triangle counts with its bounding box.
            for (unsigned t = 0; t + 2 < cmd.ElemCount; t += 3) {
                ImVec2 low(FLT_MAX, FLT_MAX), high(-FLT_MAX, -FLT_MAX);
                for (unsigned k = 0; k < 3; ++k) {
                    // Indices are relative to the command's own vertex offset, which has to be
                    // added to reach the right vertex in the shared buffer.
                    const ImVec2 p = list->VtxBuffer[list->IdxBuffer[cmd.IdxOffset + t + k] + cmd.VtxOffset].pos;
                    low = ImVec2(std::min(low.x, p.x), std::min(low.y, p.y));
                    high = ImVec2(std::max(high.x, p.x), std::max(high.y, p.y));
                }
                // Only what the clip rectangle lets through is drawn.
                low = ImVec2(std::max(low.x, cmd.ClipRect.x), std::max(low.y, cmd.ClipRect.y));
                high = ImVec2(std::min(high.x, cmd.ClipRect.z), std::min(high.y, cmd.ClipRect.w));
                // A box that lies outside the clip rectangle comes out with low at or beyond high
                // and marks nothing.
                if (low.x < high.x && low.y < high.y) cover(low, high);
            }
        }
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns;) {
            if (!covered[static_cast<size_t>(y * columns + x)]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < columns && covered[static_cast<size_t>(y * columns + x)]) ++x;
            // Trims the last cell to the display. With width 100 and cell 32, covered cells 1 to 3
            // of row 0 have start 1 and x 4, giving left 32 and right min(128, 100) = 100.
            rects.push_back({start * cell, y * cell, std::min(x * cell, width), std::min((y + 1) * cell, height)});
        }
    }
    return rects;
}

// The switch lies at 22 x 1.25 = 27.5 pixels: 27 enlarges the small font a little, 28 halves the
// large one.
ImFont* GlUiRenderer::FontFor(float pixelSize) const { return pixelSize > kSmallSize * 1.25f ? large_ : small_; }

glm::vec2 GlUiRenderer::MeasureText(const std::string& text, float pixelSize, float wrapWidth) const {
    // Measures with the font that FontFor picks, so the result fits only text painted with that
    // same font and size. A wrap width of 0 means no wrapping.
    const ImVec2 size = FontFor(pixelSize)->CalcTextSizeA(pixelSize, FLT_MAX, wrapWidth, text.c_str(),
                                                         text.c_str() + text.size());
    return {size.x, size.y};
}

} // namespace eng
