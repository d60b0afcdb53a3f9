/*
 * Draws one character as a clickable icon whose visible parts depend on a mode. Create builds the
 * object tree once, and SetMode then switches its parts on or off. SetMode has to run before
 * SetCharacter, because InitGUI reads the mode and the game mode is what collects the effect slots
 * that UpdateStats fills. Later changes go through the Update methods, which read the current
 * character and the disabled and selected flags. Clicks are not handled here but passed on as
 * events.
 */
#include "scenes/panels/HeroIconPanel.h"

#include <exception>

#include "characters/Hero.h"
#include "characters/HeroStatsHelper.h"
#include "characters/LevelCharacter.h"
#include "core/LogHelper.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "context/SceneContext.h"
#include "core/records/GameSettings.h"
#include "scenes/panels/GameCharInfoEffectPanel.h"
#include "scenes/panels/GameHealthBar.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {

using W = PanelWidgets;
using Modes = CharIconPanelModes;

constexpr glm::vec4 kCover{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kBadge{0.08f, 0.06f, 0.05f, 0.85f};

// Makes a small dark box with a text in it. The text is returned and the box handed out through
// `panel`, so the caller can change the number and hide the whole badge separately.
eng::Text* Badge(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                 eng::Ref<eng::GameObject>& panel) {
    eng::GameObject* box = W::Box(name, parent, anchor, {44.0f, 34.0f}, position);
    W::AddImage(box, kBadge);
    panel = box;
    return W::AddText(W::Fill("Txt" + name, box), 26.0f);
}

} // namespace

HeroIconPanel* HeroIconPanel::Create(eng::GameObject* parent) {
    eng::GameObject* root = W::Box("HeroIcon", parent, {0.0f, 0.0f}, {ICON_SIZE, ICON_SIZE});
    // With the pivot in the middle, the selection zoom grows the icon evenly to all sides instead
    // of away from a corner.
    W::RectOf(root)->Pivot = {0.5f, 0.5f};
    W::AddImage(root, W::HOLDER_COLOUR);
    auto* panel = root->AddComponent<HeroIconPanel>();

    // The negative margin makes the highlight reach 6 pixels past the icon on each side; the back
    // added next covers its middle.
    eng::GameObject* highlight = W::Fill("IconHighlight", root, -6.0f);
    panel->iconHighlight = W::AddImage(highlight, W::HIGHLIGHT_COLOUR);
    W::AddImage(W::Fill("IconBack", root), W::HOLDER_COLOUR);  // the highlight shows as a ring around the icon
    panel->icon = W::AddImage(W::Fill("Icon", root, 4.0f), glm::vec4(1.0f));
    panel->icon->IsPreservingAspect = true;

    eng::GameObject* dead = W::Fill("IconDead", root, 4.0f);
    panel->iconDead = W::AddImage(dead, kCover);
    W::Picture("DeadMark", dead, {0.5f, 0.5f}, {64.0f, 64.0f}, {0.0f, 0.0f}, PanelIcons::DEAD);

    eng::GameObject* disabled = W::Fill("IconDisabled", root, 4.0f);
    panel->iconDisabled = W::AddImage(disabled, kCover);
    // The text is a child of the cover, so hiding the cover hides it as well.
    panel->txtDisabled = W::AddText(W::Fill("TxtDisabled", disabled, 4.0f), 28.0f);

    panel->txtStepsCount = Badge("StepsPanel", root, {0.0f, 0.0f}, {4.0f, 4.0f}, panel->stepsPanel);
    panel->ActionMoveIcon = W::Picture("ActionMoveIcon", root, {0.0f, 0.0f}, {28.0f, 28.0f}, {52.0f, 7.0f},
                                       PanelIcons::MOVEMENT)->Owner();
    panel->ActionAttackIcon = W::Picture("ActionAttackIcon", root, {0.0f, 0.0f}, {28.0f, 28.0f}, {10.0f, 44.0f},
                                         PanelIcons::ATTACK)->Owner();
    panel->txtDurationTurns = Badge("DurationPanel", root, {1.0f, 0.0f}, {-4.0f, 4.0f}, panel->durationPanel);

    eng::GameObject* bar = W::Box("HpBarHolder", root, {0.0f, 1.0f}, {ICON_SIZE - 8.0f, 30.0f}, {4.0f, -4.0f});
    panel->hpBar = GameHealthBar::Create("HpBar", bar);

    // The effects column stands beside the icon, its left edge on the icon's right one.
    eng::GameObject* effects = W::Box("CharEffectsRightPanel", root, {1.0f, 0.0f}, {EFFECTS_WIDTH, ICON_SIZE});
    W::RectOf(effects)->Pivot = {0.0f, 0.0f};
    W::RectOf(effects)->AnchoredPosition = {4.0f, 0.0f};
    panel->CharEffectsRightPanel = effects;
    // Spreads the effects so that the last one ends level with the icon: (128 - 30) / 3 is about
    // 32.7, which puts the four at 0, 32.7, 65.3 and 98, and 98 + 30 = 128. EFFECTS_COUNT must
    // stay above 1, or this divides by zero.
    const float step = (ICON_SIZE - 30.0f) / static_cast<float>(EFFECTS_COUNT - 1);
    for (int i = 0; i < EFFECTS_COUNT; ++i) {
        auto* effect = GameCharInfoEffectPanel::Create("Effect" + std::to_string(i), effects, 30.0f, 3.0f,
                                                       step * static_cast<float>(i));
        effect->Clicked.Add(panel, [panel](GameCharInfoEffectPanel& e) { panel->EffectsIconClicked(e); });
    }

    eng::GameObject* name = W::Box("NamePanel", root, {0.5f, 1.0f}, {ICON_SIZE + 40.0f, 34.0f});
    W::RectOf(name)->Pivot = {0.5f, 0.0f};
    W::RectOf(name)->AnchoredPosition = {0.0f, 4.0f};
    panel->namePanel = name;
    panel->txtCharName = W::AddText(W::Fill("TxtCharName", name), 26.0f);
    panel->txtCharRace = W::Label("TxtCharRace", root, {0.5f, 1.0f}, {ICON_SIZE + 40.0f, 34.0f}, {0.0f, 4.0f}, 26.0f);
    W::RectOf(panel->txtCharRace->Owner())->Pivot = {0.5f, 0.0f};

    auto* button = W::MakeButton(root);
    panel->ClickAudio = root->FindChild("ClickAudio");
    button->Clicked.Add(panel, [panel] { panel->ButtonClicked(); });
    // Runs after the parts exist, since it switches them. The highlight, dead mark and disabled
    // cover are not touched by SetMode, so they are turned off one by one below.
    panel->SetMode(Modes::HeroesManagement);
    SetActive(panel->iconHighlight.Get(), false);
    SetActive(panel->iconDead.Get(), false);
    SetActive(panel->iconDisabled.Get(), false);
    return panel;
}

void HeroIconPanel::SetIsDisabled(bool value) {
    // Setting the same value again does nothing, so a caller may repeat it freely.
    if (_isDisabled == value) return;
    _isDisabled = value;
    UpdateIsDisabled();
}

void HeroIconPanel::SetIsSelected(bool value) {
    // Leaving early here also keeps a repeated selection from restarting the zoom.
    if (_isSelected == value) return;
    _isSelected = value;
    UpdateIsSelected();
}

// Sets the starting visibility for a mode. It doesn't read the character, so after a change of
// mode the Update methods must run again to bring back the action icons, steps and turns.
void HeroIconPanel::SetMode(CharIconPanelModes value) {
    mode = value;
    SetActive(namePanel.Get(), false);
    switch (mode) {
    case Modes::HeroesManagement:
    case Modes::ShopFilters:
        SetActive(hpBar.Get(), false);
        SetActive(CharEffectsRightPanel.Get(), false);
        isAnimatorEnabled = true;
        break;
    case Modes::TeamSelection:
        SetActive(hpBar.Get(), false);
        SetActive(CharEffectsRightPanel.Get(), false);
        isAnimatorEnabled = false;
        break;
    case Modes::Game:
        if (iconHighlight) iconHighlight->Color = {1.0f, 1.0f, 1.0f, 0.85f};
        if (icon) icon->Color = {1.0f, 1.0f, 1.0f, 0.8f};
        SetActive(hpBar.Get(), true);
        SetActive(CharEffectsRightPanel.Get(), true);
        // The slots are collected only in the game mode. Clearing first keeps a second call from
        // listing each slot twice; in the other modes a panel that never was in the game has no
        // slots, and UpdateStats places no effects.
        effectsIcons.clear();
        if (CharEffectsRightPanel)
            for (auto* effect : CharEffectsRightPanel->GetComponentsInChildren<GameCharInfoEffectPanel>(true)) {
                effect->ClearEffect();
                effectsIcons.emplace_back(effect);
            }
        isAnimatorEnabled = false;
        break;
    }
    // These four start hidden in every mode; UpdateActionIcons and UpdateStats show those that
    // apply to the character.
    SetActive(ActionAttackIcon.Get(), false);
    SetActive(ActionMoveIcon.Get(), false);
    SetActive(stepsPanel.Get(), false);
    SetActive(durationPanel.Get(), false);
    // The sound setting is read only at this moment, so a later change reaches the icon with the
    // next SetMode. For shop filters the click sound is left as it was.
    if (mode != Modes::ShopFilters) SetActive(ClickAudio.Get(), SceneContext::Settings().IsSoundOn);
}

void HeroIconPanel::SetCharacter(const CharIconDatabase* iconsDb, std::shared_ptr<LevelCharacter> character) {
    CurrentChar = std::move(character);
    InitGUI(iconsDb);
}

// Redraws everything for the current character. With no character it returns at once and leaves
// the old picture and texts in place.
void HeroIconPanel::InitGUI(const CharIconDatabase* iconsDb) {
    try {
        if (!CurrentChar) return;
        const CharIconDbItem* item = iconsDb ? iconsDb->GetByImageName(CurrentChar->GetIconFileNoPath()) : nullptr;
        if (icon) icon->SpritePath = PanelIcons::SpriteOf(item);
        SetText(txtCharName.Get(), CurrentChar->Name);
        // The race comes from the hero's type, so a character that is not a Hero leaves this text
        // unchanged.
        if (mode == Modes::TeamSelection)
            if (const auto* hero = dynamic_cast<const Hero*>(CurrentChar.get()))
                SetText(txtCharRace.Get(), HeroStatsHelper::GetHeroRaceName(hero->HeroType));
        // The dead mark belongs to heroes management alone; in the other modes it is switched off
        // even for a character that is not playing.
        SetActive(iconDead.Get(), mode == Modes::HeroesManagement && !CurrentChar->IsPlaying());
        UpdateStats();
        UpdateActionIcons();
        UpdateIsDisabled();
        SetActive(iconHighlight.Get(), false);
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

// Refreshes the numbers that change during play. The effect slots are filled in a fixed order,
// spell effects first, then the rage, then item effects, and the slots left over are cleared so
// that no ended effect stays visible.
void HeroIconPanel::UpdateStats() {
    if (!CurrentChar) return;
    LevelCharacter& c = *CurrentChar;
    if (hpBar) hpBar->SetValue(c.CurrentHealthPoints(), c.GetMaxHealthPoints(), c.GetCurrentHealthPct());

    size_t next = 0;
    const auto place = [&](const std::string& sprite, bool isSpell, std::shared_ptr<GameCard> card, int index) {
        // Effects beyond the last slot are dropped: with four slots, three spell effects and two
        // item effects, the second item effect is not shown.
        if (next >= effectsIcons.size()) return;
        if (auto* effect = effectsIcons[next++].Get()) effect->SetEffect(sprite, isSpell, std::move(card), index);
    };
    for (size_t i = 0; i < c.SpellEffects.size(); ++i) {
        const auto& spell = c.SpellEffects[i];
        place(PanelIcons::SpriteOf(spellsDb ? spellsDb->GetByImageName(spell->GetImageFileNameNoPath()) : nullptr),
              true, spell, static_cast<int>(i));
    }
    // The rage is read from the character's own spells rather than its active effects, hence the
    // separate search.
    if (next < effectsIcons.size())
        for (const auto& spell : c.Spells)
            if (spell && spell->Effect.IncreaseAttackDiceUnder30PctHP > 0) {
                // The berserker's rage shows only while it acts: at 30 per cent of health or less.
                if (c.GetCurrentHealthPct() <= 30.0f)
                    place(PanelIcons::SpriteOf(spellsDb ? spellsDb->GetByImageName(spell->GetImageFileNameNoPath())
                                                        : nullptr),
                          true, spell, 0);
                // Stops at the first spell with this bonus, whether or not it was placed, so the
                // rage takes one slot at most.
                break;
            }
    for (size_t i = 0; i < c.ItemEffects.size(); ++i) {
        const auto& item = c.ItemEffects[i];
        place(PanelIcons::SpriteOf(itemsDb ? itemsDb->GetByImageName(item->GetImageFileNameNoPath()) : nullptr), false,
              item, static_cast<int>(i));
    }
    for (; next < effectsIcons.size(); ++next)
        if (auto* effect = effectsIcons[next].Get()) effect->ClearEffect();

    // Only one count fits the badge. A summoned creature's turns come first, so one with 3
    // evocation turns that is also transformed for 5 shows 3. A hero's evocation turns are
    // ignored, and 0 hides the badge.
    int turns = 0;
    if (!c.IsHero && c.EvocationTurns > 0)
        turns = c.EvocationTurns;
    else if (c.IsTransformed && c.TransformationTurns > 0)
        turns = c.TransformationTurns;
    if (turns > 0) SetText(txtDurationTurns.Get(), std::to_string(turns));
    SetActive(durationPanel.Get(), turns > 0);
}

void HeroIconPanel::UpdateActionIcons() {
    // For monsters the icons and steps stay hidden, as SetMode left them.
    if (mode != Modes::Game || !CurrentChar || CurrentChar->IsMonster()) return;
    SetActive(ActionAttackIcon.Get(), CurrentChar->HasAttackOrSearchActions());
    const bool canMove = CurrentChar->IsMovementAllowed();
    // The move icon and the steps badge share one condition, so they appear and vanish together.
    SetActive(ActionMoveIcon.Get(), canMove);
    SetActive(stepsPanel.Get(), canMove);
    SetText(txtStepsCount.Get(), std::to_string(CurrentChar->CurrentMovementSteps()));
}

void HeroIconPanel::UpdateIsDisabled() {
    // The flag itself is kept in these modes and only the cover is hidden; it shows again if the
    // mode changes and this method runs.
    if (mode == Modes::Game || mode == Modes::ShopFilters) {
        SetActive(iconDisabled.Get(), false);
        return;
    }
    SetActive(iconDisabled.Get(), _isDisabled);
    SetActive(txtDisabled.Get(), _isDisabled);
}

// The highlight follows the flag in every mode, while the zoom also depends on the animator flag
// that SetMode sets.
void HeroIconPanel::UpdateIsSelected() {
    SetActive(iconHighlight.Get(), _isSelected);
    if (mode != Modes::Game) PlaySelectionAnimation();
}

void HeroIconPanel::PlaySelectionAnimation() {
    try {
        if (!isAnimatorEnabled) return;
        // The running zoom is cancelled and the new one starts from the present scale, so nothing
        // jumps: an icon deselected while at 1.05 shrinks from 1.05 to 1.
        selectionTween.Cancel();
        eng::GameObject* o = Owner();
        const float from = o->localScale.x;
        const float to = _isSelected ? SELECTED_SCALE : 1.0f;  // "ZoomIn" : "ZoomOut"
        selectionTween = eng::Tween::Float(from, to, 0.15f, [o](float s) { o->localScale = glm::vec3(s, s, 1.0f); })
                             .SetUnscaled()
                             .SetOwner(this);
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("Error: ") + error.what());
    }
}

void HeroIconPanel::ButtonClicked() { CharIconClicked.Raise(this); }

void HeroIconPanel::EffectsIconClicked(GameCharInfoEffectPanel& effect) {
    // Listeners get a plain pointer to the character, which this panel keeps alive only while it
    // is the current one.
    CharIconEffectClicked.Raise(CurrentChar.get(), effect.IsSpell, effect.Card);
}
