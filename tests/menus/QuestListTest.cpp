/*
 * Tests the quest list and what is reached from it: details, rating, deletion, leaderboard and the
 * way to the download scene. Quests come from a local server through the real client calls:
 * Download logs in, lists the levels, fetches each wanted one and stores it, and the list scene is
 * opened afterwards to show the result. Replies arrive in real time while scenes advance in
 * stepped frames, so the tests have one wait for requests and another for scenes. The login data
 * and the stored quests live in the static PCContext, which is emptied around each test.
 */
#include <chrono>
#include <optional>
#include <thread>

#include "context/QuestSystemQuest.h"
#include "context/LeaderboardsHelper.h"
#include "context/QuestsHelper.h"
#include "core/lang/GRes.h"
#include "core/records/LeaderboardsLocal.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Button.h"
#include "menus/LeaderboardListItem.h"
#include "menus/MenuFixture.h"
#include "menus/QuestDetailsWin.h"
#include "menus/QuestLeaderboardWin.h"
#include "menus/QuestListItem.h"
#include "menus/QuestListPanel.h"
#include "menus/QuestListScene.h"
#include "menus/QuestLoadGameScene.h"
#include "menus/QuestSavedGameListItem.h"
#include "menus/QuestSavedGameListPanel.h"
#include "online/DownloadedQuest.h"
#include "online/GetLevelResult.h"
#include "online/ListLevelsResult.h"
#include "online/LoginResult.h"
#include "online/LocalQuestService.h"
#include "online/PCContext.h"
#include "online/PCService.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/DownloadedQuestRateDialog.h"

using namespace std::chrono_literals;

namespace {

// The quest list against the local quest server: quests downloaded from it are stored as the download scene
// stores them, then listed, rated and deleted here.
struct QuestList : MenuFixture {
    LocalQuestService service;
    // A reference into `service`, which therefore has to be declared first: members are
    // initialised in the order of their declaration.
    QuestServer& server = service.server;

    void SetUp() override {
        MenuFixture::SetUp();
        // These fields are static and outlast the fixture, so quests or a login from an earlier
        // test would otherwise show up in this one. TearDown empties the store again for the tests
        // that follow.
        PCContext::Quests.clear();
        PCContext::IsLoaded = false;
        PCContext::PlayerId.clear();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its server.
        ASSERT_TRUE(service.Start("quest-list-device", 2s));
        GVContext::Initialize();
    }
    void TearDown() override {
        PCContext::Quests.clear();
        PCContext::IsLoaded = false;
        MenuFixture::TearDown();
    }

    template <class R, class Send>
    static R Await(Send send) {
        // Turns a call that answers through a callback into one that returns its reply. `send`
        // gets the callback and must return the handle of the running operation, which is waited
        // on for up to 5 seconds. `result` stays empty until the callback runs; without a reply
        // the check fails and a default R is returned, so callers look at IsOk. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        std::optional<R> result;
        auto operation = send([&](R r) { result = std::move(r); });
        EXPECT_TRUE(eng::HttpClient::Instance().WaitFor(*operation, 5s));
        return result.value_or(R{});
    }
    // Logs in and downloads the quests of those ids from the server into the store, the last one newest.
    void Download(const std::vector<std::string>& ids) {
        const auto login = Await<LoginResult>([](auto done) { return PCService::Login(0, done); });
        ASSERT_TRUE(login.IsOk);
        // The player id and pass code are put into PCContext before the next requests, as the
        // client keeps its login there. An ASSERT in this method ends the method, not the test
        // that called it.
        PCContext::PlayerId = login.PlayerId;
        PCContext::PassCode = login.PassCode;
        const auto list = Await<ListLevelsResult>([](auto done) { return PCService::ListLevels(done); });
        ASSERT_TRUE(list.IsOk);
        // The outer loop runs over the ids, so the caller's order and not the server's decides
        // which quest is stored last. An id that the server does not list stores nothing.
        for (const std::string& id : ids)
            for (const auto& entry : list.Results) {
                if (entry.QuestId != id) continue;
                const auto level = Await<GetLevelResult>([&](auto done) { return PCService::GetLevel(id, done); });
                ASSERT_TRUE(level.IsOk);
                PCService::StoreDownloadedQuest(entry, level);
            }
    }
    QuestListScene* OpenList() {
        // Gives Back a scene to return to. Each call pushes another entry, so a test that checks
        // the size of the stack should open the list once.
        GVContext::ScenesStack.Push(MenuScenes::START_SCENE);
        auto* scene = Open<QuestListScene>("QuestListScene");
        driver.Wait(0.7f);
        DismissHelp();  // the help page of the first visit
        return scene;
    }
    static std::vector<std::string> ListedFiles(const QuestListScene& scene) {
        std::vector<std::string> files;
        // An entry of listItems can be empty, so it is tested before its quest is read, and the
        // result counts just the rows that exist.
        for (const auto& row : scene.listPanel->listItems)
            if (row) files.push_back(row->quest->FileName);
        return files;
    }
    // Steps until `done` holds (at most about 5 s).
    template <class F>
    void WaitFor(F done) {
        // The short sleep gives the HTTP exchange real time to move on, since stepped frames alone
        // may pass faster than a reply can arrive. Running out of rounds is no failure here; the
        // caller checks the outcome.
        for (int i = 0; i < 300 && !done(); ++i) {
            driver.Step();
            std::this_thread::sleep_for(1ms);
        }
    }
};

// The order matters, because tests address rows by position: Tutorial is row 0, TheArena row 4,
// and with six built-in quests the first download is row 6.
const std::vector<std::string> kBuiltIn = {"Tutorial", "Aworldindanger", "TheLostRune",
                                           "Latorreoscura", "TheArena", "TheLostTreasure"};

TEST_F(QuestList, BuiltInQuestsComeFirstThenTheDownloadsNewestFirst) {
    auto* scene = OpenList();
    EXPECT_EQ(ListedFiles(*scene), kBuiltIn);

    // EmeraldCrypt is stored last and so counts as the newest, which puts it before SunkenVault in
    // the expected list.
    Download({"SunkenVault-01", "EmeraldCrypt-02"});
    scene = OpenList();
    auto expected = kBuiltIn;
    expected.push_back("DL_EmeraldCrypt-02.gvs");
    expected.push_back("DL_SunkenVault-01.gvs");
    EXPECT_EQ(ListedFiles(*scene), expected);

    // A built-in row shows neither author, date, test label nor rating; a downloaded one shows them.
    const QuestListItem& tutorial = *scene->listPanel->listItems[0];
    EXPECT_FALSE(tutorial.btnRate->Owner()->ActiveSelf());
    EXPECT_FALSE(tutorial.btnLeaderboard->Owner()->ActiveSelf());
    EXPECT_FALSE(tutorial.txtAuthor->Owner()->ActiveSelf());
    EXPECT_FALSE(tutorial.txtQuestDate->Owner()->ActiveSelf());
    EXPECT_FALSE(tutorial.txtTestVersion->Owner()->ActiveSelf());
    EXPECT_TRUE(scene->listPanel->listItems[1]->btnLeaderboard->Owner()->ActiveSelf());
    // Row 6 is the first one after the six built-in quests, here the newest download.
    const QuestListItem& crypt = *scene->listPanel->listItems[6];
    EXPECT_TRUE(crypt.btnRate->Owner()->ActiveSelf());
    EXPECT_TRUE(crypt.txtTestVersion->Owner()->ActiveSelf());
    EXPECT_TRUE(crypt.txtDungeonsAutoGen->Owner()->ActiveSelf());
    EXPECT_EQ(crypt.txtTitle->Value, "Crypte d'Émeraude");
    EXPECT_NE(crypt.txtQuestDate->Value.find(GRes::GetString("onlineQuestDownloadTime")), std::string::npos);
}

TEST_F(QuestList, PlayShowsTheDetailsWhichKeepBackAndLeadToTheModeSelection) {
    Download({"SunkenVault-01"});
    auto* scene = OpenList();
    ASSERT_TRUE(TapInList("QuestRow6/ButtonPlay"));
    ASSERT_TRUE(IsOpen(scene->detailsWin.Get()));
    EXPECT_EQ(TextOf("QuestDetailsWin/Frame/Panel/QuestTitle"), "The Sunken Vault");
    EXPECT_TRUE(IsShown("QuestDetailsWin/Frame/Panel/ButtonDelete"));
    Back();  // closes the details; the list stays
    EXPECT_FALSE(IsOpen(scene->detailsWin.Get()));
    EXPECT_EQ(SceneName(), "QuestListScene");

    ASSERT_TRUE(TapInList("QuestRow0/ButtonPlay"));
    EXPECT_FALSE(IsShown("QuestDetailsWin/Frame/Panel/ButtonDelete"));  // a built-in quest cannot be deleted
    ASSERT_TRUE(Tap("QuestDetailsWin/Frame/Panel/ButtonStart"));
    EXPECT_EQ(SceneName(), "ModeSelectionScene");
    // TmpQuest carries the choice to the mode selection. The downloaded quest was looked at first
    // and closed with Back, so the name also shows that the later choice counts.
    ASSERT_TRUE(GVContext::TmpQuest);
    EXPECT_EQ(GVContext::TmpQuest->FileName, "Tutorial");
    EXPECT_EQ(GVContext::ScenesStack.size(), 1u);  // the list is not kept
}

TEST_F(QuestList, ARatingIsSentOnlyWhenAStarIsChosen) {
    Download({"SunkenVault-01"});
    auto* scene = OpenList();
    // The ratings the server already holds are copied first, so the checks compare against them
    // and need no fixed numbers.
    const auto ratings = server.Ratings("SunkenVault-01");
    ASSERT_TRUE(TapInList("QuestRow6/ButtonRate"));
    ASSERT_TRUE(IsOpen(scene->rateDialog.Get()));
    ASSERT_TRUE(Tap("RateDialog/Frame/Panel/ButtonClose"));
    // The condition is never true, so all 300 rounds run. That gives a rating sent by mistake time
    // to reach the server before the list is compared.
    WaitFor([] { return false; });
    EXPECT_EQ(server.Ratings("SunkenVault-01"), ratings);
    EXPECT_FALSE(scene->alertDlg);

    ASSERT_TRUE(TapInList("QuestRow6/ButtonRate"));
    ASSERT_TRUE(Tap("RateDialog/Frame/Panel/ButtonRate4"));
    WaitFor([scene] { return static_cast<bool>(scene->alertDlg); });
    ASSERT_TRUE(scene->alertDlg);
    EXPECT_EQ(scene->alertDlg->txtBody->Value, GRes::GetString("onlineMainRateComplete"));
    // The fourth star must add exactly one value, 4, behind the ratings that were there before.
    auto expected = ratings;
    expected.push_back(4);
    EXPECT_EQ(server.Ratings("SunkenVault-01"), expected);

    // A refused rating says so.
    Back();
    // The success message has to be closed before this point, or the wait below would end at once
    // on the old alert. The prepared reply then stands for a refusal by the service.
    server.SetReply("ratelevel.php", "999");
    ASSERT_TRUE(TapInList("QuestRow6/ButtonRate"));
    ASSERT_TRUE(Tap("RateDialog/Frame/Panel/ButtonRate2"));
    WaitFor([scene] { return static_cast<bool>(scene->alertDlg); });
    ASSERT_TRUE(scene->alertDlg);
    EXPECT_EQ(scene->alertDlg->txtBody->Value, GRes::GetString("onlineMainRateError"));
}

TEST_F(QuestList, DeletingAsksFirstNamesTheSavedGamesThatPlayItWhichStayListedAsDamaged) {
    Download({"SunkenVault-01"});
    auto quest = QuestsHelper::GetQuestSystemQuest("DL_SunkenVault-01.gvs");
    GVContext::CreateNewGameSlot(GVConsts::GameModes::ModeNormal, *quest, GVContext::GetAllHeroes());
    ASSERT_TRUE(GVContext::SaveCurrentSlot());
    // With no game loaded, the question can name the saved game only from the stored slots, not
    // from a current one.
    GVContext::Slot = nullptr;

    auto* scene = OpenList();
    // The first round answers no and must leave the row in place, because the second round opens
    // the same row again and confirms.
    for (const bool confirm : {false, true}) {
        ASSERT_TRUE(TapInList("QuestRow6/ButtonPlay"));
        ASSERT_TRUE(Tap("QuestDetailsWin/Frame/Panel/ButtonDelete"));
        ASSERT_TRUE(scene->deleteConfirmDlg);
        // The text is copied, since the dialog that holds it closes with the answer.
        const std::string question = scene->deleteConfirmDlg->txtBody->Value;
        EXPECT_NE(question.find(GRes::GetString("onlineDeleteQuestUsedBy")), std::string::npos) << question;
        // No level of the new game is completed, so it stands at number 0 + 1 = 1 of 2.
        EXPECT_NE(question.find("The Sunken Vault (1/2)"), std::string::npos) << question;
        ASSERT_TRUE(Tap(confirm ? "WindowConfirm/Panel/ButtonConfirm" : "WindowConfirm/Panel/ButtonCancel"));
        EXPECT_EQ(GVContext::TmpQuest, nullptr);
        // Seven rows remain after a no, the six built-in quests and the download; after a yes
        // there are six.
        EXPECT_EQ(ListedFiles(*scene).size(), confirm ? kBuiltIn.size() : kBuiltIn.size() + 1);
    }
    EXPECT_EQ(PCContext::GetDownloadedQuestByFileName("DL_SunkenVault-01.gvs"), nullptr);

    // The saved game of the deleted quest is listed as damaged: it can be deleted, not continued.
    auto* saved = Open<QuestLoadGameScene>("QuestLoadGameScene");
    ASSERT_EQ(saved->slotsPanel->listItems.size(), 1u);
    const QuestSavedGameListItem& row = *saved->slotsPanel->listItems[0];
    EXPECT_FALSE(row.btnPlay->Owner()->ActiveSelf());
    EXPECT_TRUE(row.btnDelete->Owner()->ActiveSelf());
}

TEST_F(QuestList, TheLeaderboardShowsTheLocalBestThenTheServicesScores) {
    const std::string arena = *LeaderboardsHelper::GetLeaderboardId(*QuestsHelper::GetEmbeddedQuestInfo("TheArena"));
    // Reported before the window opens, so the player's row has a local best to show while the
    // services have none.
    GVContext::LeaderboardsLocalScores->ReportScore(arena, 1234);
    auto* scene = OpenList();
    ASSERT_TRUE(TapInList("QuestRow4/ButtonLeaderboard"));
    QuestLeaderboardWin& win = *scene->leaderboardWin;
    ASSERT_TRUE(IsOpen(&win));
    EXPECT_TRUE(win.txtNoData->Owner()->ActiveSelf());  // the services have no score yet
    EXPECT_EQ(win.playerScorePanel->txtScore->Value, "1,234");
    Back();

    eng::GameServices::Instance().SubmitScore(arena, 5678);
    ASSERT_TRUE(TapInList("QuestRow4/ButtonLeaderboard"));
    driver.Step(3);
    ASSERT_EQ(win.listItems.size(), 1u);
    EXPECT_EQ(win.listItems[0]->txtScore->Value, "5,678");
    // The rank is part of the name label: the only score listed gets "1. " in front of the
    // player's name.
    EXPECT_EQ(win.listItems[0]->txtPlayerName->Value, std::string("1. ") + eng::LocalGameServices::kPlayerName);
    // The services' own score of the player replaced the local best in the player's row.
    EXPECT_EQ(win.playerScorePanel->txtScore->Value, "5,678");
    EXPECT_FALSE(win.txtLoading->Owner()->ActiveSelf());
    ASSERT_TRUE(Tap("QuestLeaderboardWin/Frame/Panel/ButtonGameServices"));
    EXPECT_TRUE(win.txtServices->Owner()->ActiveSelf());
    Back();
    EXPECT_FALSE(IsOpen(&win));
    // A quest without a leaderboard says there is nothing to show.
    win.Show();
    // Tutorial's row has no leaderboard button, so the window is opened directly to reach this
    // case.
    win.SetQuest(*QuestsHelper::GetEmbeddedQuestInfo("Tutorial"));
    EXPECT_TRUE(win.txtNoData->Owner()->ActiveSelf());
    EXPECT_FALSE(win.txtLoading->Owner()->ActiveSelf());
}

TEST_F(QuestList, DownloadOpensTheDownloadSceneAndComingBackListsTheNewQuests) {
    OpenList();
    ASSERT_TRUE(Tap("ButtonDownload"));
    EXPECT_EQ(SceneName(), "OnlineDownloadQuestsScene");
    Download({"SunkenVault-01"});  // as the download scene stores a quest
    Back();
    WaitFor([] { return SceneName() == "QuestListScene"; });
    Settle();
    ASSERT_EQ(SceneName(), "QuestListScene");
    // The scene is fetched anew because the way through the download scene replaced the list that
    // OpenList had opened. With one download stored, it must be the last row.
    EXPECT_EQ(ListedFiles(*Current<QuestListScene>()).back(), "DL_SunkenVault-01.gvs");
}

} // namespace
