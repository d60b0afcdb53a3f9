#include "scenes/game/LevelEndHeroPanel.h"

#include <exception>
#include <string>

#include "characters/Hero.h"
#include "core/lang/CultureFormat.h"
#include "core/lang/GRes.h"
#include "characters/GameHeroStats.h"
#include "core/storage/ObjectHelper.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameWidgets.h"

namespace {
constexpr float kRowHeight = 36.0f;
}

LevelEndHeroPanel* LevelEndHeroPanel::Create(eng::GameObject* panel, int row, float firstTop) {
    eng::Text* text = GameWidgets::TextRow(panel, "Hero" + std::to_string(row + 1),
                                           firstTop + kRowHeight * static_cast<float>(row), kRowHeight - 4.0f, 24.0f);
    auto* heroPanel = text->Owner()->AddComponent<LevelEndHeroPanel>();
    heroPanel->txtStats = text;
    return heroPanel;
}

void LevelEndHeroPanel::Initialize(const Hero& hero) {
    try {
        gameStats = hero.GameStats ? ObjectHelper<GameHeroStats>::JSonClone(*hero.GameStats)
                                   : std::make_shared<GameHeroStats>();
        const std::string name = hero.Name.empty() ? hero.GetCharacterName() : hero.Name;
        std::string line = CultureFormat::FormatString(
            GRes::GetString("gameLevelEndHeroStats"),
            {name, std::to_string(gameStats->KilledEnemies.size()), std::to_string(gameStats->HurtEnemies.size())});
        if (hero.Status == GVConsts::CharStatuses::Dead) line += " " + GRes::GetString("gameLevelEndHeroFallen");
        SetText(txtStats.Get(), line);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}
