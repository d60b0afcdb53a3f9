/*
 * Builds one hero's card for the level-complete window and fills it from that hero. Create lays
 * out the widgets under a box and keeps references to those that change; Initialize must follow to
 * give them their picture, name and numbers.
 */
#include "scenes/game/LevelEndHeroPanel.h"

#include <exception>
#include <string>

#include "characters/GameHeroStats.h"
#include "characters/Hero.h"
#include "core/storage/ObjectHelper.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {
using W = PanelWidgets;
// Side of the icon in canvas units; the name line (122 down) and the count line (162 down) are
// placed from it.
constexpr float kIcon = 112.0f;
constexpr float kStat = 34.0f;

// A number with its picture, in one half of the panel's last line.
eng::Text* Count(const std::string& name, eng::GameObject* panel, int half, const std::string& picture) {
    // `half` is 0 or 1: with a width of 170 the picture starts at 6 or at 91, and the number 38
    // units further on, 37 wide.
    const float left = LevelEndHeroPanel::WIDTH * 0.5f * static_cast<float>(half) + 6.0f;
    const float top = kIcon + 50.0f;
    W::Picture(name + "Icon", panel, {0.0f, 0.0f}, {kStat, kStat}, {left, top + 4.0f}, picture);
    return W::Label(name, panel, {0.0f, 0.0f}, {LevelEndHeroPanel::WIDTH * 0.5f - kStat - 14.0f, 42.0f},
                    {left + kStat + 4.0f, top}, 30.0f, eng::TextAlignment::Left);
}
}  // namespace

// Places are worked out from the middle of the parent: four panels make a row of 4 * 170 + 3 * 12
// = 716, so their centres run from -273 to 273 in steps of 182. `count` sets the row's width, so
// it must be the same for each panel of a row.
LevelEndHeroPanel* LevelEndHeroPanel::Create(eng::GameObject* parent, int index, int count, float top) {
    const float gap = 12.0f;
    const float row = WIDTH * static_cast<float>(count) + gap * static_cast<float>(count - 1);
    eng::GameObject* o = W::Box("Hero" + std::to_string(index + 1), parent, {0.5f, 0.0f}, {WIDTH, HEIGHT},
                                {-row * 0.5f + WIDTH * 0.5f + (WIDTH + gap) * static_cast<float>(index), top});
    W::AddImage(o, W::HOLDER_COLOUR)->IsRaycastTarget = false;
    auto* panel = o->AddComponent<LevelEndHeroPanel>();
    eng::GameObject* icon = W::Box("ImgIcon", o, {0.5f, 0.0f}, {kIcon, kIcon}, {0.0f, 8.0f});
    panel->imgIcon = W::AddImage(icon, glm::vec4(1.0f));
    panel->imgIcon->IsPreservingAspect = true;
    panel->imgDeath = W::Picture("ImgDeath", icon, {0.5f, 0.5f}, {72.0f, 72.0f}, {0.0f, 0.0f}, PanelIcons::DEAD);
    panel->txtName = W::Label("TxtName", o, {0.5f, 0.0f}, {WIDTH - 8.0f, 38.0f}, {0.0f, kIcon + 10.0f}, 26.0f);
    panel->txtKills = Count("TxtKills", o, 0, "Icons/Stats/icon-kills");
    panel->txtAssists = Count("TxtAssists", o, 1, "Icons/Stats/icon-assists");
    return panel;
}

// Works on its own clone of the statistics, or on empty ones when the hero has none, so both
// counts then read 0. Without an icon database the sprite is looked up for a null record. An
// exception is logged and goes no further.
void LevelEndHeroPanel::Initialize(const CharIconDatabase* iconsDb, const Hero& hero) {
    try {
        gameStats = hero.GameStats ? ObjectHelper<GameHeroStats>::JSonClone(*hero.GameStats)
                                   : std::make_shared<GameHeroStats>();
        if (imgIcon)
            imgIcon->SpritePath =
                PanelIcons::SpriteOf(iconsDb ? iconsDb->GetByImageName(hero.GetIconFileNoPath()) : nullptr);
        SetActive(imgDeath.Get(), hero.Status == GVConsts::CharStatuses::Dead);
        // A hero without a name of its own is shown by its character name.
        SetText(txtName.Get(), hero.Name.empty() ? hero.GetCharacterName() : hero.Name);
        SetText(txtKills.Get(), std::to_string(gameStats->KilledEnemies.size()));
        SetText(txtAssists.Get(), std::to_string(gameStats->HurtEnemies.size()));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}
