/*
 * Assembles the achievements screen and wires its list and game services button. Build creates the
 * widgets and gives the panel what it needs; Start then settles which services button shows and
 * loads the rows.
 */
#include "menus/AchievementsScene.h"

#include "core/lang/GRes.h"
#include "engine/objects/GameObject.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Button.h"
#include "menus/AchievementGridItem.h"
#include "menus/AchievementListPanel.h"
#include "menus/MenuWidgets.h"
#include "scenes/ConfirmDialog.h"

void AchievementsScene::Build() {
    using W = MenuWidgets;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = W::SceneRoot("AchievementsScene", canvas);
    auto* scene = root->AddComponent<AchievementsScene>();
    W::Title(canvas, "achievementsTitle");
    W::BackButton(canvas, scene);
    const auto services = W::Calls(scene, &AchievementsScene::OpenSocialAchievementsClick);
    scene->btnGameServices =
        W::Button("ButtonGameServices", canvas, {1.0f, 0.0f}, {220.0f, 64.0f}, {-12.0f, 8.0f}, "menuGameServices",
                  services)
            ->Owner();
    // The other platform's services button; one platform here, so it stays hidden.
    scene->btnOtherGameServices = W::Button("ButtonOtherGameServices", canvas, {1.0f, 0.0f}, {220.0f, 64.0f},
                                            {-12.0f, 8.0f}, "menuGameServices", services)
                                      ->Owner();
    eng::GameObject* list = W::ScrollColumn("AchievementList", canvas, 80.0f, W::CONTENT_TOP, 80.0f, 20.0f, 10.0f);
    auto* panel = list->AddComponent<AchievementListPanel>();
    // The panel builds no rows until both its column and its row factory are set, and without the
    // icon database the rows would find no icons.
    panel->GridItems = list;
    panel->ItemGridPrefab = &AchievementGridItem::Create;
    panel->iconsDb = AchievementListPanel::AchievementIcons();
    scene->listPanel = panel;
    W::Attach(scene, canvas);
}

void AchievementsScene::Start() {
    BaseUIScene::Start();
    InitGUI();
}

void AchievementsScene::InitGUI() {
    RunHandled([this] {
        // Both buttons were built at the same position, so only one of them may be active at a
        // time.
        SetActive(btnGameServices.Get(), false);
        SetActive(btnOtherGameServices.Get(), false);
        SetActive(btnGameServices.Get(), true);
    });
    // Run as a step of its own, apart from the buttons, because the list does not depend on them.
    RunHandled([this] {
        if (listPanel) listPanel->LoadAchievements();
    });
}

void AchievementsScene::OpenSocialAchievementsClick() {
    RunHandled([this] {
        // A true result ends the click. Otherwise the player gets an alert, shown only if the
        // dialog could be created.
        if (eng::GameServices::Instance().ShowAchievements()) return;
        if (ConfirmDialog* dlg = CreateAlertDialog(GRes::GetString("stdDialogTitle"), GRes::GetString("servicesLocalView")))
            dlg->Show();
    });
}
