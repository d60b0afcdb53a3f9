/*
 * Presents one hero as a card with picture, health, dice and abilities, plus a select or deselect
 * button while a team is being picked. Create builds the widgets once; SetCurrentCharacter stores
 * the hero and mode and has LoadCharStats fill them in. Dice are not created per hero: each row
 * has a fixed set of pictures, of which ShowFirst reveals as many as needed. During team selection
 * Update also resizes the card by its distance from the middle of the screen, so a card grows as
 * it nears the centre.
 */
#include "scenes/panels/HeroDetailsPanel.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "characters/Hero.h"
#include "characters/HeroStatsHelper.h"
#include "core/LogHelper.h"
#include "core/lang/GRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/DialogLook.h"
#include "scenes/UIHelper.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {

using W = PanelWidgets;

// A row of die pictures after the row's icon.
std::vector<eng::Ref<eng::Image>> DiceRow(const std::string& name, eng::GameObject* panel, float top,
                                          const std::string& icon, const std::string& die) {
    eng::GameObject* row = W::Box(name, panel, {0.0f, 0.0f}, {290.0f, 40.0f}, {258.0f, top});
    W::Picture("Icon", row, {0.0f, 0.5f}, {36.0f, 36.0f}, {0.0f, 0.0f}, icon);
    std::vector<eng::Ref<eng::Image>> dice;
    // Dice are 32 wide and start every 36 units from 42, after the icon. The seventh would span
    // 258 to 290 and end exactly at the row's edge, so a longer row of dice needs a wider box.
    for (int i = 0; i < HeroDetailsPanel::DICE_PICTURES; ++i)
        dice.emplace_back(W::Picture("Die" + std::to_string(i), row, {0.0f, 0.5f}, {32.0f, 32.0f},
                                     {42.0f + 36.0f * static_cast<float>(i), 0.0f}, die));
    return dice;
}

// A count of 0 or less hides them all, and a count above the number of pictures shows them all
// without reading past the end.
void ShowFirst(const std::vector<eng::Ref<eng::Image>>& pictures, int count) {
    for (size_t i = 0; i < pictures.size(); ++i) BaseUI::SetActive(pictures[i].Get(), static_cast<int>(i) < count);
}

} // namespace

HeroDetailsPanel* HeroDetailsPanel::Create(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* root = W::Box(name, parent, {0.5f, 0.5f}, SIZE);
    eng::GameObject* panel = W::Frame(root);
    auto* details = root->AddComponent<HeroDetailsPanel>();
    details->txtCharName = W::Label("TxtCharName", panel, {0.5f, 0.0f}, {530.0f, 40.0f}, {0.0f, 6.0f}, 34.0f);
    details->txtCharName->Color = DialogLook::TitleText;
    details->txtCharClass = W::Label("TxtCharClass", panel, {0.5f, 0.0f}, {530.0f, 32.0f}, {0.0f, 46.0f}, 26.0f);
    details->txtCharClass->Color = W::MUTED_TEXT;
    eng::GameObject* holder = W::Box("HeroPicture", panel, {0.0f, 0.0f}, {240.0f, 160.0f}, {8.0f, 84.0f});
    W::AddImage(holder, W::HOLDER_COLOUR);
    details->heroImage = W::AddImage(W::Fill("Picture", holder, 4.0f), glm::vec4(1.0f));
    details->heroImage->IsPreservingAspect = true;
    eng::GameObject* health = W::Box("HealthRow", panel, {0.0f, 0.0f}, {240.0f, 40.0f}, {8.0f, 250.0f});
    W::Picture("Icon", health, {0.0f, 0.5f}, {36.0f, 36.0f}, {0.0f, 0.0f}, PanelIcons::HEALTH);
    details->txtCharHp = W::Label("TxtCharHp", health, {0.0f, 0.0f}, {190.0f, 40.0f}, {44.0f, 0.0f}, 30.0f,
                                  eng::TextAlignment::Left);
    details->attackDiceImages = DiceRow("AttackDice", panel, 90.0f, PanelIcons::ATTACK, PanelIcons::ATTACK_DIE);
    details->defenseDiceImages = DiceRow("DefenseDice", panel, 140.0f, PanelIcons::DEFENSE, PanelIcons::DEFENSE_DIE);
    details->movementDiceImages = DiceRow("MovementDice", panel, 190.0f, PanelIcons::MOVEMENT, PanelIcons::MOVEMENT_DIE);
    details->txtAbilitiesDesc = W::Label("TxtAbilitiesDesc", panel, {0.5f, 0.0f}, {536.0f, 116.0f}, {0.0f, 298.0f}, 26.0f);
    // Both buttons are given the same place and size, which works because EnableSelectButton shows
    // at most one of them.
    details->btnSelectHero = W::Button("BtnSelectHero", panel, {0.5f, 0.0f}, {220.0f, 56.0f}, {0.0f, 418.0f},
                                       GRes::GetString("heroSelect"), DialogLook::ConfirmButton);
    details->btnDeSelectHero = W::Button("BtnDeSelectHero", panel, {0.5f, 0.0f}, {220.0f, 56.0f}, {0.0f, 418.0f},
                                         GRes::GetString("heroDeselect"), DialogLook::CancelButton);
    details->btnSelectHero->Clicked.Add(details, [details] { details->ButtonSelectClicked(); });
    details->btnDeSelectHero->Clicked.Add(details, [details] { details->ButtonDeselectClicked(); });
    // No hero is set yet, so this hides both buttons.
    details->EnableSelectButton();
    return details;
}

void HeroDetailsPanel::Start() {
    // The buttons are worked out again from the current hero and mode, so a hero set before Start
    // keeps the right one.
    EnableSelectButton();
    UIHelper::InitComponentSfx(this);
}

float HeroDetailsPanel::CentredScale(float distance, int screenWidth) {
    const int quarter = screenWidth / 4;
    if (quarter <= 0) return 1.0f;  // no screen to measure against
    // The distance counts the same to either side and stops mattering past a quarter of the
    // screen. At a width of 1920 the quarter is 480: a card in the centre gets the full
    // CENTRED_SCALE, one 240 pixels away loses 240 / 1920 = 0.125, and from 480 on the loss stays
    // at 0.25.
    const float d = std::min(std::abs(distance), static_cast<float>(quarter));
    return CENTRED_SCALE - d / (4.0f * static_cast<float>(quarter));
}

void HeroDetailsPanel::Update() {
    // In other modes, or without a hero, the scale is left as it is.
    if (heroesMode != GVConsts::HeroesModes::TeamSelection || !hero) return;
    const auto* rect = Owner()->GetComponent<eng::RectTransform>();
    if (!rect) return;
    const int width = static_cast<int>(eng::Canvas::ScreenSize().x);
    // The panel's own place on screen, before its scale: what the scale is taken from.
    const eng::Canvas* canvas = rect->GetCanvas();
    // The layout is in canvas units while the screen size is in pixels, so the position is
    // converted before the two are compared. Without a canvas, one unit counts as one pixel.
    const float pixels = canvas ? canvas->ScaleFactor() : 1.0f;
    // Measuring the scaled card instead would let each frame's scale affect the next one.
    const float x = rect->LayoutRect().PointAt(rect->Pivot).x * pixels;
    const float scale = CentredScale(x - static_cast<float>(width / 2), width);
    Owner()->localScale = glm::vec3(scale, scale, scale);
}

void HeroDetailsPanel::SetCurrentCharacter(std::shared_ptr<Hero> target, GVConsts::HeroesModes mode) {
    // Both fields are set before loading, because LoadCharStats ends in EnableSelectButton, which
    // reads the two together.
    hero = std::move(target);
    heroesMode = mode;
    LoadCharStats();
}

void HeroDetailsPanel::LoadCharStats() {
    try {
        if (!hero) return;
        SetText(txtCharName.Get(), hero->Name);
        SetText(txtCharClass.Get(), HeroStatsHelper::GetHeroRaceName(hero->HeroType));
        SetText(txtAbilitiesDesc.Get(), hero->GetAbilitiesDescription());
        // This is the hero's maximum health, not what is left of it.
        SetText(txtCharHp.Get(), std::to_string(hero->GetMaxHealthPoints()));
        if (heroImage) heroImage->SpritePath = hero->GetImageFile();
        ShowFirst(attackDiceImages, hero->GetCurrentAttackDices());
        // The defence row shows the dice against melee attacks only.
        ShowFirst(defenseDiceImages, hero->GetCurrentDefenseDices(GVConsts::AttackTypes::Melee));
        // One picture stands for one movement point, so the row shows the hero's maximum movement.
        ShowFirst(movementDiceImages, hero->GetMaxMovementPoints());
        EnableSelectButton();
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

void HeroDetailsPanel::EnableSelectButton() {
    // The hero is part of this flag, so the && below keeps IsSelected from being called on a null
    // hero. Outside team selection both buttons are hidden.
    const bool isTeamSelection = heroesMode == GVConsts::HeroesModes::TeamSelection && hero;
    SetActive(btnSelectHero.Get(), isTeamSelection && !hero->IsSelected());
    SetActive(btnDeSelectHero.Get(), isTeamSelection && hero->IsSelected());
}
