/*
 * Draws a points bar by narrowing a stretched fill against its background. Create builds the
 * background, the fill and the text; SetValue updates them.
 */
#include "scenes/panels/GameHealthBar.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/panels/PanelWidgets.h"

GameHealthBar* GameHealthBar::Create(const std::string& name, eng::GameObject* parent) {
    eng::GameObject* root = PanelWidgets::Fill(name, parent);
    auto* bar = root->AddComponent<GameHealthBar>();
    eng::GameObject* bg = PanelWidgets::Fill("BarBg", root);
    bar->barBg = PanelWidgets::AddImage(bg, {0.25f, 0.04f, 0.04f, 0.9f});
    eng::GameObject* fill = PanelWidgets::Fill("BarFill", bg);
    // Pivoting on the left edge makes the fill shrink from the right.
    PanelWidgets::RectOf(fill)->Pivot = {0.0f, 0.5f};
    bar->barFill = PanelWidgets::AddImage(fill, {0.20f, 0.70f, 0.22f, 1.0f});
    bar->txtValue = PanelWidgets::AddText(PanelWidgets::Fill("TxtValue", root), 26.0f);
    bar->txtValue->Color = {1.0f, 1.0f, 1.0f, 1.0f};
    return bar;
}

void GameHealthBar::SetValue(int value, int max, float pct) {
    try {
        // The text shows the raw numbers, and pct is not checked against them: the caller passes a
        // share from 0 to 100 that fits.
        if (txtValue) txtValue->Value = std::to_string(value) + "/" + std::to_string(max);
        if (!barBg || !barFill) return;
        // The width is measured at this call, so a bar that is resized needs another SetValue.
        const float width = barBg->Owner()->GetComponent<eng::RectTransform>()->LayoutRect().Width();
        auto* fill = barFill->Owner()->GetComponent<eng::RectTransform>();
        // The fill stretches over the background; its width offset takes away the missing share.
        fill->SizeDelta.x = std::clamp(pct, 0.0f, 100.0f) * width / 100.0f - width;
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("Error updating HP/MP bar: ") + error.what());
    }
}
