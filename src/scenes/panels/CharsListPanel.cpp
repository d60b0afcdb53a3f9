/*
 * Builds a row of character icons from Chars and keeps track of which are selected. SetChars
 * stores the characters and calls InitGUI, which refreshes the icons in place or builds new ones
 * and subscribes to their clicks. The selection lives in each icon's own flag, with selectedChar
 * beside it for the single-selection modes. Clicks and the SelectFirstChar, SelectCharById and
 * SelectHeroesByType calls go through CharIconClicked, while SetSelectedChar bypasses it. Set the
 * mode before the characters, because icons receive it when they are built.
 */
#include "scenes/panels/CharsListPanel.h"

#include <algorithm>
#include <exception>

#include "board/IGameSceneCallbacks.h"
#include "characters/Hero.h"
#include "characters/LevelCharacter.h"
#include "core/LogHelper.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/ObjectTemplates.h"
#include "engine/ui/LayoutGroup.h"
#include "scenes/panels/HeroIconPanel.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelTemplates.h"
#include "scenes/panels/PanelWidgets.h"

CharsListPanel* CharsListPanel::Create(eng::GameObject* parent, const std::string& name) {
    PanelTemplates::Register();
    eng::GameObject* root = PanelWidgets::Fill(name, parent);
    auto* layout = root->AddComponent<eng::LayoutGroup>();
    layout->Direction = eng::LayoutGroup::Kind::Horizontal;
    // The padding keeps a selected icon's growth and highlight inside the list's rectangle.
    layout->Padding = {12.0f, 12.0f, 12.0f, 12.0f};
    layout->Spacing = {SPACING, 0.0f};
    auto* panel = root->AddComponent<CharsListPanel>();
    panel->iconsDb = &PanelIcons::Characters();
    panel->spellsDb = &PanelIcons::Spells();
    panel->itemsDb = &PanelIcons::Items();
    return panel;
}

// Changes only the mode and the gap; icons already built keep the mode they were given.
void CharsListPanel::SetMode(CharsListPanelUIModes mode) {
    UIMode = mode;
    if (auto* layout = Owner()->GetComponent<eng::LayoutGroup>())
        layout->Spacing.x = mode == CharsListPanelUIModes::Game ? GAME_SPACING : SPACING;
}

void CharsListPanel::SetChars(const std::vector<std::shared_ptr<Hero>>& chars) {
    // Copied element by element, since a vector of Hero handles does not convert to one of
    // LevelCharacter handles.
    Chars.assign(chars.begin(), chars.end());
    InitGUI();
}

void CharsListPanel::SetChars(const CharList& chars) {
    Chars = chars;
    InitGUI();
}

// Compares handles, not character values, and the order counts: icons for A, B do not match a list
// of B, A. An icon that is gone also fails the test and so forces a rebuild.
bool CharsListPanel::ShowsIconsOf(const CharList& shown) const {
    if (icons.size() != shown.size()) return false;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const HeroIconPanel* icon = icons[i].Get();
        if (!icon || icon->CurrentChar != shown[i]) return false;
    }
    return true;
}

void CharsListPanel::InitGUI() {
    try {
        const bool isGame = UIMode == CharsListPanelUIModes::Game;
        // The game sets its list again whenever a character falls, a monster included: when the same characters
        // keep their icons, the icons are set up again in place instead of being built anew.
        if (isGame) {
            CharList shown;
            // The same filter as in the build loop below; without it one fallen character in Chars
            // would make the comparison fail on each call.
            for (const auto& character : Chars)
                if (character && character->IsPlaying()) shown.push_back(character);
            if (ShowsIconsOf(shown)) {
                for (const auto& ref : icons) {
                    // Needs no null check, as ShowsIconsOf has just found each icon present.
                    HeroIconPanel* icon = ref.Get();
                    // Drops the highlight as a rebuild would. selectedChar keeps its value on both
                    // paths.
                    icon->SetIsSelected(false);
                    icon->InitGUI(iconsDb);
                    if (icon->IsDisabled()) icon->SetIsDisabled(false);
                }
                PanelWidgets::LayOutRows(Owner());
                return;
            }
        }
        // Gone at once, so the new icons are the only ones laid out and found.
        PanelWidgets::ClearRows(Owner());
        icons.clear();
        for (const auto& character : Chars) {
            if (!character || (isGame && !character->IsPlaying())) continue;
            eng::GameObject* o = eng::Instantiate(CharIconPrefab, Owner());
            auto* icon = o ? o->GetComponent<HeroIconPanel>() : nullptr;
            // Skipped characters and failed icons leave no gap, so an index into icons need not
            // match one into Chars; use the icon's CurrentChar.
            if (!icon) continue;
            o->localScale = glm::vec3(1.0f);
            switch (UIMode) {
            case CharsListPanelUIModes::HeroesManagement: icon->SetMode(CharIconPanelModes::HeroesManagement); break;
            case CharsListPanelUIModes::Game: icon->SetMode(CharIconPanelModes::Game); break;
            case CharsListPanelUIModes::ShopFilters: icon->SetMode(CharIconPanelModes::ShopFilters); break;
            }
            // The databases and the character are set before InitGUI, so that it finds them on a
            // new icon.
            icon->spellsDb = spellsDb;
            icon->itemsDb = itemsDb;
            icon->CurrentChar = character;
            icon->InitGUI(iconsDb);
            if (icon->IsDisabled()) icon->SetIsDisabled(false);
            icon->CharIconClicked.Add(this, [this](HeroIconPanel* sender) { CharIconClicked(sender); });
            if (isGame) icon->CharIconEffectClicked.Add(this, &CharsListPanel::CharIconEffectClicked);
            icons.emplace_back(icon);
        }
        PanelWidgets::LayOutRows(Owner());
    } catch (const std::exception& error) {
        // An exception part way leaves the icons added so far in the list and skips the layout.
        LogHelper::LogException(error);
    }
}

void CharsListPanel::CharIconClicked(HeroIconPanel* sender) {
    if (!sender || !sender->CurrentChar) return;
    // Asked before anything changes, so a refused click leaves the earlier selection as it was.
    if (IsCharsListCharClickable && !IsCharsListCharClickable(*sender->CurrentChar)) return;
    // In the filters a click only flips the icon's flag: selectedChar stays as it was and no event
    // is raised.
    if (UIMode == CharsListPanelUIModes::ShopFilters) {
        sender->SetIsSelected(!sender->IsSelected());
        return;
    }
    for (const auto& icon : icons)
        if (icon && icon->IsSelected()) icon->SetIsSelected(false);
    sender->SetIsSelected(true);
    selectedChar = sender->CurrentChar;
    // Raised last, so handlers already see the new flags and selectedChar. Clicking the selected
    // icon again raises it again.
    CharsListCharClicked.Raise(selectedChar.get());
}

void CharsListPanel::CharIconEffectClicked(LevelCharacter*, bool isSpell, const std::shared_ptr<GameCard>& card) {
    try {
        if (!card) return;
        // The cast must agree with isSpell; a card of another kind opens nothing.
        if (isSpell) {
            if (auto spell = std::dynamic_pointer_cast<GameCardSpell>(card))
                IGameSceneCallbacks::Current().OpenEnemySpellDialog(spell, false, false);
        } else if (auto item = std::dynamic_pointer_cast<GameCardItem>(card)) {
            IGameSceneCallbacks::Current().OpenItemDialog(item);
        }
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Error: ") + error.what());
    }
}

void CharsListPanel::SelectFirstChar() {
    // Goes through the click path, so the event is raised and IsCharsListCharClickable can still
    // refuse. An empty list does nothing.
    if (!icons.empty() && icons.front()) CharIconClicked(icons.front().Get());
}

void CharsListPanel::SelectCharById(const std::string& charId) {
    if (!charId.empty())
        for (const auto& icon : icons)
            if (icon && icon->CurrentChar && icon->CurrentChar->CharId == charId) {
                // Returns even if the click was refused; the first icon is the fallback only when
                // the id was not found.
                CharIconClicked(icon.Get());
                return;
            }
    SelectFirstChar();
}

void CharsListPanel::SelectHeroesByType(const std::vector<GVConsts::HeroesTypes>& filterHeroTypes) {
    // Loops over a copy because a click can raise the event, and a handler that sets the list
    // again would change icons during the loop. Outside the filters, each accepted match replaces
    // the one before, so the last stays selected.
    for (const auto& icon : std::vector(icons)) {
        const auto* hero = icon ? dynamic_cast<const Hero*>(icon->CurrentChar.get()) : nullptr;
        if (hero && std::find(filterHeroTypes.begin(), filterHeroTypes.end(), hero->HeroType) != filterHeroTypes.end())
            CharIconClicked(icon.Get());
    }
}

void CharsListPanel::SetSelectedChar(const LevelCharacter* levelCharacter) {
    try {
        // Cleared before the checks, so a null, fallen or unlisted character ends with nothing
        // selected.
        for (const auto& icon : icons)
            if (icon) icon->SetIsSelected(false);
        selectedChar.reset();
        if (!levelCharacter || !levelCharacter->IsPlaying()) return;
        // Compares the characters by their own equality rather than by handle, so another object
        // that is equal also finds its icon.
        for (const auto& icon : icons)
            if (icon && icon->CurrentChar && *icon->CurrentChar == *levelCharacter) {
                icon->SetIsSelected(true);
                selectedChar = icon->CurrentChar;
                return;
            }
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("Error selecting char in list: ") + error.what());
    }
}

// Reads the icons' flags because selectedChar holds one character at most and is not updated by
// clicks in the filters.
CharsListPanel::CharList CharsListPanel::GetSelectedChars() const {
    CharList selected;
    for (const auto& icon : icons)
        if (icon && icon->IsSelected()) selected.push_back(icon->CurrentChar);
    return selected;
}

void CharsListPanel::UpdateCharsStats() {
    for (const auto& icon : icons)
        if (icon) {
            icon->UpdateStats();
            icon->UpdateActionIcons();
        }
}

// The lighter refresh: the action icons alone, without the stats that UpdateCharsStats also
// renews.
void CharsListPanel::UpdateCharsActions() {
    for (const auto& icon : icons)
        if (icon) icon->UpdateActionIcons();
}
