/*
 * Builds a spell card once and refills it for each spell shown. Create lays out the widgets,
 * connects the buttons and leaves the card hidden; SetCurrentItem then copies one spell into the
 * texts and the picture. The title and the cast button depend on detailsMode, so the mode has to
 * be set before the item. The card casts nothing itself: a press is passed on with the current
 * Item through ButtonCastClicked.
 */
#include "scenes/panels/SpellDetailsPanel.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/EnumNames.h"
#include "core/LogHelper.h"
#include "core/cards/GameCardSpell.h"
#include "core/lang/GCardsRes.h"
#include "core/lang/GRes.h"
#include "core/lang/GUIRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/DialogLook.h"
#include "scenes/UIHelper.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {

using W = PanelWidgets;
using Modes = SpellDetailsPanel::SpellDetailsModes;

constexpr glm::vec2 kTop{0.5f, 0.0f};
// Leaves 28 of the card's 430 units free, 14 on each side.
constexpr float kWide = 402.0f;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

SpellDetailsPanel* SpellDetailsPanel::Create(eng::GameObject* parent, bool isWindow, const std::string& name) {
    eng::GameObject* root = W::Box(name, parent, {0.5f, 0.5f}, SIZE);
    // A cell is placed by its top left corner, while a window keeps the pivot that Box gave it.
    if (!isWindow) W::RectOf(root)->Pivot = {0.0f, 0.0f};
    if (isWindow) W::Shade(root);
    eng::GameObject* panel = W::Frame(root);
    auto* details = root->AddComponent<SpellDetailsPanel>();
    details->IsWindow = isWindow;
    details->spellsDb = &PanelIcons::Spells();

    // The rows are placed by hand from the panel's top: title 8 to 44, name 46 to 86, picture 90
    // to 250, description 256 to 428, target 432 to 490, cast button 516 to 576. Making one taller
    // means moving those below it.
    details->txtTitle = W::Label("TxtTitle", panel, kTop, {330.0f, 36.0f}, {0.0f, 8.0f}, 28.0f);
    details->txtTitle->Color = DialogLook::TitleText;
    details->txtName = W::Label("TxtName", panel, kTop, {kWide, 40.0f}, {0.0f, 46.0f}, 32.0f);
    eng::GameObject* holder = W::Box("PictureHolder", panel, kTop, {160.0f, 160.0f}, {0.0f, 90.0f});
    W::AddImage(holder, W::HOLDER_COLOUR);
    details->imgPicture = W::AddImage(W::Fill("Picture", holder, 6.0f), glm::vec4(1.0f));
    details->imgPicture->IsPreservingAspect = true;
    details->txtDescription = W::Label("TxtDescription", panel, kTop, {kWide, 172.0f}, {0.0f, 256.0f}, 26.0f);
    details->txtTarget = W::Label("TxtTarget", panel, kTop, {kWide, 58.0f}, {0.0f, 432.0f}, 24.0f);
    details->txtTarget->Color = W::MUTED_TEXT;
    details->btnCast = W::Button("BtnCast", panel, kTop, {200.0f, 60.0f}, {0.0f, 516.0f}, GRes::GetString("gameCast"),
                                 DialogLook::ConfirmButton);
    details->btnCast->Clicked.Add(details, [details] { details->ButtonCastClick(); });
    details->btnClose = W::Button("BtnClose", panel, {1.0f, 0.0f}, {40.0f, 40.0f}, {-4.0f, 4.0f}, "X",
                                  DialogLook::CancelButton);
    details->btnClose->Clicked.Add(details, [details] { details->Hide(); });
    details->ApplyWindowKind();
    details->HideImmediate();  // a cell must not take the Back key from the real windows
    return details;
}

// The enum name is lowered to form the text key, so a target named Enemy is looked up as
// "spelltargetenemy". An area size of 0 or less adds no reach.
std::string SpellDetailsPanel::TargetLine(const GameCardSpell& spell) {
    std::string line = GUIRes::GetString("heroesmanagementspelltargetlabel") + " " +
                       GCardsRes::GetString("spelltarget" + Lower(std::string(EnumToName(spell.Target)))) + "  ";
    if (spell.AreaSize > 0)
        line += GUIRes::GetString("heroesmanagementspellareasizelabel") + " " + std::to_string(spell.AreaSize);
    return line;
}

void SpellDetailsPanel::SetCurrentItem(std::shared_ptr<GameCardSpell> item, int itemIdx) {
    try {
        Item = std::move(item);
        ItemIdx = itemIdx;
        if (!Item) {
            // Item is already empty here, so the hidden card keeps no hold on the previous spell.
            HideImmediate();
            return;
        }
        // Create hid the cell, and a cell is switched on here without Show. A window stays as it
        // is until its opener shows it.
        if (!IsWindow) Owner()->SetActive(true);
        SetText(txtTitle.Get(), GRes::GetString(detailsMode == Modes::GameEnemySpell ? "spellDetailsEnemySpellTitle"
                                                                                     : "spellDetailsTitle"));
        SetText(txtName.Get(), Item->Name);
        // With no database the lookup is skipped and SpriteOf gets a null entry.
        if (imgPicture)
            imgPicture->SpritePath =
                PanelIcons::SpriteOf(spellsDb ? spellsDb->GetByImageName(Item->GetImageFileNameNoPath()) : nullptr);
        SetText(txtDescription.Get(), Item->Description);
        SetText(txtTarget.Get(), TargetLine(*Item));
        // Of the four modes only GameHeroSpell offers casting, and a passive ability has no button
        // even there.
        SetActive(btnCast.Get(), detailsMode == Modes::GameHeroSpell && !Item->IsPassiveAbility());
    } catch (const std::exception& error) {
        // A failure part way leaves the fields after it with their earlier contents.
        LogHelper::LogException(error);
    }
}

void SpellDetailsPanel::ButtonCastClick() {
    if (IsActing()) ButtonCastClicked.Raise(Item);
}
