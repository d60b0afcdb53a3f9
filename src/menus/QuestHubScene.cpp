/*
 * Runs the stop between two dungeons: it shows where the party is in the quest and leads to the
 * heroes, the shop or the next dungeon. The texts come from the quest status of the current save
 * slot, read once in Start, so a slot with a quest has to be loaded first. Button handlers run
 * their work through RunHandled, and leaving goes through a confirm dialog whose callback does the
 * navigation. The XTest methods play the same stop without a player: they buy equipment, log the
 * party, save and press play.
 */
#include "menus/QuestHubScene.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "characters/CardsHelper.h"
#include "characters/Hero.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "core/EnumNames.h"
#include "core/LogHelper.h"
#include "core/lang/GRes.h"
#include "core/lang/GVHelper.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "core/records/EditorQuestTranslatedData.h"
#include "engine/core/Random.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"
#include "menus/QuestTexts.h"
#include "scenes/ConfirmDialog.h"

void QuestHubScene::Build() {
    using W = MenuWidgets;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = W::SceneRoot("QuestHubScene", canvas);
    auto* scene = root->AddComponent<QuestHubScene>();
    scene->txtQuestTitle = W::Title(canvas, "");
    scene->btnBack = W::BackButton(canvas, scene);

    eng::GameObject* panel = W::Fill("DungeonPanel", canvas, 60.0f, W::CONTENT_TOP + 10.0f, 420.0f, 40.0f);
    W::AddImage(panel, W::PANEL);
    scene->txtLevelTitle = W::Label("LevelTitle", panel, {0.5f, 0.0f}, {760.0f, 60.0f}, {0.0f, 20.0f}, 40.0f);
    scene->txtLevelTitle->Color = W::TITLE_TEXT;
    const auto description =
        W::ScrollText("Description", panel, 30.0f, 100.0f, 30.0f, 20.0f, "LevelDescription", 900.0f, 30.0f);
    scene->scrollRect = description.view;
    scene->txtLevelDescription = description.text;

    // One row for each button on the right. Besides name, caption key and handler it holds a
    // pointer to the member that keeps the created button, so the loop below can fill a different
    // field each time.
    struct Entry {
        const char* name;
        const char* key;
        void (QuestHubScene::*clicked)();
        eng::Ref<eng::Button> QuestHubScene::*field;
    };
    const Entry buttons[] = {
        {"ButtonHeroes", "hubHeroes", &QuestHubScene::ButtonHeroesClicked, &QuestHubScene::btnHeroes},
        {"ButtonBlacksmith", "hubBlacksmith", &QuestHubScene::ButtonBlacksmithClicked, &QuestHubScene::btnBlacksmith},
        {"ButtonPlay", "hubPlay", &QuestHubScene::ButtonPlayClicked, &QuestHubScene::btnStart},
    };
    float top = W::CONTENT_TOP + 10.0f;
    for (const Entry& e : buttons) {
        scene->*e.field = W::Button(e.name, canvas, {1.0f, 0.0f}, {330.0f, 90.0f}, {-50.0f, top}, e.key,
                                    W::Calls(scene, e.clicked));
        // The buttons are 90 high and 120 apart, which leaves a gap of 30. They start at 10, 130
        // and 250 below CONTENT_TOP.
        top += 120.0f;
    }
    W::SetSelected(scene->btnStart.Get(), true);
    W::Attach(scene, canvas);
}

void QuestHubScene::Start() {
    BaseUIScene::Start();
    InitTexts();
    ResetScroll();
    GVHelper::CleanupMemory();
}

void QuestHubScene::InitTexts() {
    RunHandled([this] {
        // The conditional makes a temporary pointer, and binding it to a const reference keeps it
        // alive to the end of the lambda. It is null without a slot as well as without a quest
        // status.
        const auto& status = GVContext::Slot ? GVContext::Slot->QuestStatus : nullptr;
        // Thrown inside RunHandled, this skips the rest of the lambda, so no text is set.
        if (!status) throw std::runtime_error("the quest hub has no game to show");
        const EditorQuestInfo* questInfo = status->Quest ? status->Quest->QuestInfo.get() : nullptr;
        const auto questTexts = QuestTexts::Translated(questInfo);
        SetText(txtQuestTitle.Get(), QuestTexts::OrUnknown(questTexts ? questTexts->Title : ""));

        const auto levelTexts = QuestTexts::Translated(status->CurrentLevelInfo.get());
        std::string levelTitle = QuestTexts::OrUnknown(levelTexts ? levelTexts->Title : "");
        // Adds the progress to the title: next dungeon number 2 in a quest with 5 level files
        // gives " (2/5)". A quest with no level files gets no counter.
        if (questInfo && !questInfo->LevelsFileNames.empty())
            levelTitle += " (" + std::to_string(status->GetNextDungeonNumber()) + "/" +
                          std::to_string(questInfo->LevelsFileNames.size()) + ")";
        QuestTexts::SetPlainText(txtLevelTitle.Get(), levelTitle);
        SetText(txtLevelDescription.Get(), QuestTexts::OrUnknown(levelTexts ? levelTexts->Description : "") + "\n");
        SetActive(btnBlacksmith.Get(), true);
    });
}

void QuestHubScene::ResetScroll() {
    try {
        if (scrollRect) scrollRect->SetContentOffset(glm::vec2(0.0f));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// --- buttons

void QuestHubScene::ButtonHeroesClicked() {
    // A click during a scene change is ignored, so it cannot start a second navigation.
    if (isInTransition) return;
    RunHandled([this] {
        GVContext::HeroesManagementMode = GVConsts::HeroesModes::Quest;
        NavigateTo("HeroesManagementScene", true);
    });
}

void QuestHubScene::ButtonBlacksmithClicked() {
    RunHandled([this] { NavigateTo("ShopEquipmentScene", true); });
}

void QuestHubScene::ButtonPlayClicked() {
    if (isInTransition) return;
    RunHandled([this] {
        // The fade is started before the navigation, while this scene is still the current one.
        MusicFadeOut();
        NavigateToGameScene(false);
    });
}

void QuestHubScene::ButtonBackClicked() {
    // While a question is open, Back returns without marking Esc as consumed, which leaves the key
    // to the dialog.
    if ((confirmExitDlg && confirmExitDlg->IsOpen()) || (confirmAbandonDlg && confirmAbandonDlg->IsOpen())) return;
    eng::InputContext::IsEscKeyConsumed = true;
    // From here on the key counts as used even if nothing opens. A dialog that exists but is no
    // longer open also blocks a second one until its closing handler has reset the reference.
    if (isInTransition || confirmExitDlg) return;
    ConfirmDialog* dlg = CreateConfirmDialog(GRes::GetString("stdConfirm"), GRes::GetString("questHubConfirmExit"), 600, 400);
    if (!dlg) return;
    confirmExitDlg = dlg;
    // The handler is added before Show, so the answer cannot come before someone listens for it.
    dlg->ConfirmDialogClosed.Add([this](ConfirmDialog* closed, bool result) { DlgExit_ConfirmDialogClosed(closed, result); });
    dlg->Show();
}

void QuestHubScene::DlgExit_ConfirmDialogClosed(ConfirmDialog* dlg, bool result) {
    if (result) RunHandled([this] { NavigateBack(); });
    // Runs for yes and no alike. Dropping the reference lets Back ask again after a no, and the
    // dialog that just closed is then destroyed.
    confirmExitDlg.Reset();
    DestroyDialog(dlg);
}

// --- automatic test runs

eng::Routine QuestHubScene::XTestAutoStart() {
    co_await eng::WaitForSeconds(1.0f);
    RunHandled([this] {
        // The order matters: the purchases come first so that both the log and the saved slot
        // contain the new equipment. An exception in any of these steps also skips the start of
        // the dungeon.
        XTestBuyEquipment();
        LogHelper::LogDebug(XTestPartyLog());
        GVContext::SaveCurrentSlot();
        ButtonPlayClicked();
    });
}

void QuestHubScene::XTestBuyEquipment() {
    auto& quest = *GVContext::Slot->QuestStatus;
    auto heroes = GVContext::GetQuestHeroes();
    // Shuffles the local list from its end, so that the same hero does not get first pick of the
    // gold in each run. With 4 heroes, i runs 4, 3, 2, and the hero at i - 1 changes places with a
    // drawn one.
    for (std::size_t i = heroes.size(); i > 1; --i)
        std::swap(heroes[i - 1], heroes[static_cast<std::size_t>(eng::Random::Looks().Range(0, static_cast<int>(i)))]);
    using Cat = GVConsts::EquipCategories;
    for (const auto& hero : heroes) {
        if (!hero) continue;
        // The offer is fetched anew for each hero, because the purchases for the hero before
        // changed the gold and the equipment it depends on.
        auto offer = CardsHelper::GetMerchantEquipments(GVContext::GetQuestHeroes(), quest.PlayerGold, quest.Equipments,
                                                        nullptr);
        // Empty entries have to go as well, since the sort below dereferences the cards without a
        // check.
        std::erase_if(offer, [](const auto& card) {
            return !card || card->EquipmentCategory == Cat::Belt || card->EquipmentCategory == Cat::Accessories;
        });
        std::stable_sort(offer.begin(), offer.end(), [](const auto& a, const auto& b) {
            const int ca = GameCardEquipment::GetEquipmentCategorySortIndex(a->EquipmentCategory);
            const int cb = GameCardEquipment::GetEquipmentCategorySortIndex(b->EquipmentCategory);
            // Sorts by category, then by price from low to high. A hero thus gets a cheap card
            // first and trades it for a dearer one of the same category while the gold lasts.
            return ca != cb ? ca < cb : a->GetGoldCost() < b->GetGoldCost();
        });
        for (const auto& card : offer) {
            // The price is compared with the gold before the worn card is sold, so the money from
            // that sale does not count towards this card.
            if (card->GetGoldCost() > quest.PlayerGold || !CardsHelper::IsEquipmentEquippable(*card, *hero)) continue;
            // The worn card of the same category is sold to make room, except for the hero's
            // default equipment, which is kept.
            if (const auto worn = hero->GetCurrentEquipmentByCategory(card->EquipmentCategory);
                worn && !worn->IsHeroDefault)
                GVContext::SellEquipment(*worn);
            if (!GVContext::BuyEquipment(card)) continue;
            // Relies on BuyEquipment adding the bought card at the end of the quest's equipment.
            hero->EquipItem(quest.Equipments.back(), false);
            LogHelper::LogDebug("XTest buy: " + std::string(EnumToName(hero->HeroType)) + " " +
                                std::string(EnumToName(card->EquipmentType)) + " for " +
                                std::to_string(card->GetGoldCost()) + ", gold left " + std::to_string(quest.PlayerGold));
        }
    }
}

std::string QuestHubScene::XTestPartyLog() {
    const auto& quest = *GVContext::Slot->QuestStatus;
    std::ostringstream log;
    log << "*** " << quest.QuestSystemFileName << "\nHERO,MAX HP,ATK,DEF,EQUIPS,\n";
    for (const auto& hero : GVContext::GetQuestHeroes()) {
        if (!hero) continue;
        std::string type(EnumToName(hero->HeroType));
        // The parameter is unsigned char because std::toupper is undefined for negative char
        // values.
        std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
        log << type << "," << hero->GetMaxHealthPoints() << ","
            << hero->GetCurrentAttackDices(GVConsts::AttackTypes::Melee) << ","
            << hero->GetCurrentDefenseDices(GVConsts::AttackTypes::Melee) << ",";
        // Equipment takes one column per card, so lines differ in length; a base version card is
        // marked with " (B)".
        for (const auto& card : hero->Equipments)
            if (card) log << EnumToName(card->EquipmentType) << (card->IsBaseVersion ? " (B)" : "") << ",";
        log << "\n";
    }
    log << "***";
    return log.str();
}
