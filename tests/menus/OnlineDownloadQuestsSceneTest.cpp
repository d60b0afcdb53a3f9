#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "core/lang/GRes.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/DownloadedQuestListItem.h"
#include "menus/DownloadedQuestListPanel.h"
#include "menus/MenuFixture.h"
#include "menus/OnlineDownloadQuestsScene.h"
#include "menus/OnlineInfoScene.h"
#include "menus/QuestListScene.h"
#include "online/InfoMessage.h"
#include "online/LocalQuestService.h"
#include "online/OnlineTestSupport.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/EditCharNameDialog.h"

using namespace std::chrono_literals;
using Fault = QuestServer::Fault;

namespace {

std::string T(const char* key) {
    return GRes::GetString(key);
}

// The download scene against the local quest server on loopback, in the menus as the game runs them: opened by
// the quest list's Download button and driven by taps.
class OnlineDownloadQuestsSceneTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        server.SetInfoMessage(5, "Servers move on Friday");
        ASSERT_TRUE(service.Start("device-under-test", 800ms));
    }

    static bool Active(const std::string& name) { return eng::UITestDriver::FindActive(name) != nullptr; }
    static OnlineDownloadQuestsScene* Scene() { return Current<OnlineDownloadQuestsScene>(); }
    // The quest list as the main menu's Adventure leaves it, its first-time help read.
    void OpenQuestList() {
        GVContext::ScenesStack.Push(MenuScenes::START_SCENE);
        MenuFixture::Open<QuestListScene>("QuestListScene");
        driver.Wait(0.7f);
        DismissHelp();
    }
    // The download scene by itself, as --scene opens it.
    void OpenScene() {
        MenuFixture::Open<OnlineDownloadQuestsScene>("OnlineDownloadQuestsScene");
        ASSERT_TRUE(AwaitIdle());
    }

    // Runs frames until no request runs any more; false when that takes longer than the client's limit allows.
    bool AwaitIdle() {
        const auto start = std::chrono::steady_clock::now();
        driver.Step();
        while (Active("LoadingPanel")) {
            if (std::chrono::steady_clock::now() - start > 3s) return false;
            std::this_thread::sleep_for(2ms);
            driver.Step();
        }
        driver.Step(20);  // the alert's show transition
        return true;
    }
    // Opens the scene by the quest list's Download button.
    OnlineDownloadQuestsScene* Open() {
        OpenQuestList();
        EXPECT_TRUE(Tap("ButtonDownload"));
        EXPECT_TRUE(AwaitIdle());
        return Scene();
    }
    std::string AlertText() {
        auto* scene = Scene();
        return scene && scene->alertDlg && scene->alertDlg->txtBody ? scene->alertDlg->txtBody->Value : "";
    }
    void CloseAlert() {
        EXPECT_TRUE(driver.ClickButton("ButtonConfirm"));
        driver.Wait(0.5f);
    }
    // Taps the download button of a row of the list.
    bool TapDownload(std::size_t row) {
        auto* scene = Scene();
        if (!scene || row >= scene->listPanel->listItems.size()) return false;
        bool clicked = false;
        eng::Button* button = scene->listPanel->listItems[row]->btnDownload.Get();
        const auto token = button->Clicked.Add([&] { clicked = true; });
        driver.Tap(eng::UITestDriver::ScreenCentre(button->Owner()));
        if (eng::Ref<eng::Button>(button)) button->Clicked.Remove(token);
        return clicked;
    }
    // Renames the player through the name dialog; false when a step found no widget.
    bool Rename(const std::string& name) {
        if (!driver.ClickButton("ButtonEditName")) return false;
        driver.Wait(0.4f);
        Scene()->dlgEditName->txtEditName->SetValue("");
        if (!driver.TypeInto("EditName", name) || !driver.ClickButton("ButtonEditNameConfirm")) return false;
        driver.Wait(0.4f);
        return true;
    }
    // The files of the downloaded-quest store with their sizes.
    std::string Downloads() const {
        std::map<std::string, std::uintmax_t> sizes;
        const auto folder = data.Path() / PCContext::DLS_FOLDER;
        if (std::filesystem::exists(folder))
            for (const auto& file : std::filesystem::directory_iterator(folder))
                sizes[file.path().filename().string()] = file.file_size();
        std::string files;
        for (const auto& [name, size] : sizes) files += name + ":" + std::to_string(size) + ";";
        return files;
    }
    std::string StoredFile(const std::string& name) const {
        std::ifstream in(data.Path() / PCContext::DLS_FOLDER / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    LocalQuestService service;
    QuestServer& server = service.server;
};

} // namespace

TEST_F(OnlineDownloadQuestsSceneTest, FirstOpeningLogsInListsDownloadsRenamesAndReadsTheMessage) {
    auto* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(PCContext::IsLoginRequested);
    EXPECT_EQ(scene->txtPlayerName->Value, "Player1");
    EXPECT_EQ(scene->txtPassCode->Value, T("onlineMainPassCode") + ": PC7013");
    EXPECT_EQ(scene->txtMessagesButton->Value, T("onlineMessages") + " (!)");

    // Newest first: the crypt was published after the vault.
    ASSERT_TRUE(Active("QuestItem1"));
    ASSERT_TRUE(Active("QuestItem0"));
    ASSERT_EQ(scene->listPanel->listItems.size(), 2u);
    EXPECT_EQ(scene->listPanel->listItems[0]->txtTitle->Value, "Crypte d'Émeraude");
    EXPECT_TRUE(driver.ClickButton("ButtonFeatured"));
    EXPECT_TRUE(Active("QuestItem0"));
    EXPECT_FALSE(Active("QuestItem1"));
    EXPECT_TRUE(driver.ClickButton("ButtonNewest"));

    // The download: the stored archive is the server's, and the quest leaves the list of new quests.
    EXPECT_TRUE(TapDownload(1));
    ASSERT_TRUE(AwaitIdle());
    EXPECT_EQ(AlertText(), T("onlineDownloadComplete"));
    CloseAlert();
    EXPECT_EQ(StoredFile("DL_SunkenVault-01.gvs"), OnlineStoreFixture::FixtureArchive("SunkenVault-01"));
    ASSERT_EQ(PCContext::Quests.size(), 1u);
    EXPECT_TRUE(PCContext::Quests[0]->IsDownloaded);
    EXPECT_TRUE(Active("QuestItem0"));
    EXPECT_FALSE(Active("QuestItem1"));
    // The same version is no update.
    EXPECT_TRUE(driver.ClickButton("ButtonUpdates"));
    EXPECT_FALSE(Active("QuestItem0"));

    // A new name of 24 characters is sent as its first 20.
    EXPECT_TRUE(Rename("Émilie d'Arc de Montfort"));
    ASSERT_TRUE(AwaitIdle());
    EXPECT_EQ(server.PlayerName(PCContext::PlayerId), "Émilie d'Arc de Mont");
    EXPECT_EQ(scene->txtPlayerName->Value, "Émilie d'Arc de Mont");

    // The service's message: shown, then stored as read.
    EXPECT_TRUE(driver.ClickButton("ButtonMessages"));
    driver.Step(20);
    EXPECT_EQ(AlertText(), T("onlineServerMessageTitle") + ":\nServers move on Friday");
    CloseAlert();
    EXPECT_TRUE(InfoMessagesStorage::GetLastMessage()->IsRead);

    // The information page shows the pass code; back again, the scene lists at once, without a login.
    EXPECT_TRUE(Tap("ButtonInformation"));
    auto* info = Current<OnlineInfoScene>();
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->txtInfo->Value.find("PC7013"), std::string::npos);
    server.SetFault("gamelogin.php", Fault::Status, 500);
    EXPECT_TRUE(Tap("ButtonBack"));
    ASSERT_TRUE(AwaitIdle());
    ASSERT_NE(Scene(), nullptr);
    EXPECT_FALSE(Active("ErrorPanel"));
    EXPECT_TRUE(Active("QuestItem0"));
    EXPECT_EQ(Scene()->txtMessagesButton->Value, T("onlineMessages"));
}

TEST_F(OnlineDownloadQuestsSceneTest, RowsShowTheServicesTextsPlainlyAndCutLongOnesWithAnEllipsis) {
    QuestServer::Quest quest;
    quest.Id = "LongRoad-01";
    quest.Title = "The Long Road Beneath the Drowned Mountains of {0} and the Sunless Sea";
    quest.Author = "Bob|#Builder";
    server.AddQuest(quest);  // stamped now, so the newest
    auto* scene = Open();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->listPanel->listItems.empty());
    const DownloadedQuestListItem& row = *scene->listPanel->listItems[0];
    ASSERT_EQ(row.quest->QuestId, "LongRoad-01");

    // The title keeps its braces, loses its end to an ellipsis and then fits its label.
    const std::string ellipsis = "\xE2\x80\xA6";
    const std::string& title = row.txtTitle->Value;
    ASSERT_TRUE(title.ends_with(ellipsis)) << title;
    EXPECT_TRUE(std::string(quest.Title).starts_with(title.substr(0, title.size() - ellipsis.size()))) << title;
    EXPECT_NE(title.find("{0}"), std::string::npos) << title;
    const glm::vec2 box = row.txtTitle->Owner()->GetComponent<eng::RectTransform>()->LayoutRect().Size();
    EXPECT_LE(eng::Text::Measure(title, row.txtTitle->ResolvedFontSize(), 0.0f).x, box.x);
    // A short text stays whole; the author's reserved characters came as "*", so the record did not split.
    EXPECT_EQ(row.txtAuthor->Value, T("onlineQuestAuthor") + ": Bob**Builder");
    EXPECT_EQ(scene->listPanel->listItems[1]->txtTitle->Value, "Crypte d'\xC3\x89meraude");
}

TEST_F(OnlineDownloadQuestsSceneTest, EveryFaultGivesItsMessageStoresNothingAndNeverHangs) {
    const std::string connection = T("onlineConnectionError") + "\n(ERRER01)";
    const std::string oversized = T("onlineConnectionError") + "\n(ERREX01)";
    struct Case {
        std::string page;
        Fault fault;
        std::optional<std::string> reply;
        std::string text;  // the error panel's text for a login or a list, else the alert's; empty: neither shows
    };
    std::vector<Case> cases;
    // Whatever the transport does wrong reads as no reply on every page, and an oversized reply as its own fault.
    for (const char* page : {"gamelogin.php", "listlevels.php", "getlevel.php", "updateplayer.php"}) {
        for (const Fault fault : {Fault::Status, Fault::Hang, Fault::Truncated, Fault::Empty})
            cases.push_back({page, fault, {}, connection});
        cases.push_back({page, Fault::Oversized, {}, oversized});
    }
    const Case replies[] = {
        {"gamelogin.php", Fault::Malformed, {}, T("onlineDataError") + "\n" + T("onlineErrorRetry")},
        {"gamelogin.php", Fault::None, "7", T("onlineMaintenanceError")},
        {"listlevels.php", Fault::None, "998", "(998) " + T("onlineServerError") + "(998)"},
        {"listlevels.php", Fault::None, "999", "(999) " + T("onlineParamsError")},
        {"listlevels.php", Fault::Malformed, {}, ""},  // its bad records are left out
        {"getlevel.php", Fault::Malformed, {}, T("stdErrorMessage")},
        {"getlevel.php", Fault::ZipWithoutQuest, {}, T("stdErrorMessage")},
        {"getlevel.php", Fault::None, "4", T("onlineQuestNotFoundError")},
        {"updateplayer.php", Fault::Malformed, {}, T("onlineServerError") + "(!777!)"},
        {"updateplayer.php", Fault::None, "9", T("onlinePlayerNotFoundError")},
    };
    cases.insert(cases.end(), std::begin(replies), std::end(replies));

    const std::string before = Downloads();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page + " " + c.reply.value_or("fault " + std::to_string(int(c.fault))));
        server.ClearFaults();
        server.SetReply(c.page, c.reply);
        server.SetFault(c.page, c.fault);
        // Only a hanging reply waits for the time-out: a megabyte-long reply may take longer than that to arrive
        // in the sanitizer check's build.
        PCService::SetTimeouts(300ms, c.fault == Fault::Hang ? 800ms : 10s);
        PCContext::IsLoginRequested = true;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_NO_FATAL_FAILURE(OpenScene());
        const std::string name = Scene()->txtPlayerName->Value;
        if (c.page == "getlevel.php") {
            ASSERT_TRUE(TapDownload(0));
            ASSERT_TRUE(AwaitIdle());
        } else if (c.page == "updateplayer.php") {
            ASSERT_TRUE(Rename("Hedda"));
            ASSERT_TRUE(AwaitIdle());
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
        const bool onPanel = c.page == "gamelogin.php" || c.page == "listlevels.php";
        EXPECT_EQ(Active("ErrorPanel"), onPanel && !c.text.empty());
        if (onPanel && !c.text.empty()) {
            EXPECT_EQ(Scene()->txtErrorMessage->Value, c.text);
        }
        EXPECT_EQ(AlertText(), onPanel ? "" : c.text);
        EXPECT_EQ(Downloads(), before);
        if (c.page == "listlevels.php" && c.fault == Fault::Malformed) {
            EXPECT_FALSE(Active("QuestItem0"));
        }
        if (c.page == "updateplayer.php") {
            EXPECT_EQ(Scene()->txtPlayerName->Value, name);
        }
    }
}

TEST_F(OnlineDownloadQuestsSceneTest, RetryCancelAndRefusedNames) {
    // A failed login is tried again from the error panel.
    server.SetFault("gamelogin.php", Fault::Status, 503);
    auto* scene = Open();
    ASSERT_TRUE(Active("ErrorPanel"));
    server.ClearFaults();
    EXPECT_TRUE(driver.ClickButton("ButtonErrorRetry"));
    ASSERT_TRUE(AwaitIdle());
    EXPECT_FALSE(Active("ErrorPanel"));
    EXPECT_TRUE(Active("QuestItem0"));

    // A taken name (in another case) is refused with its alert; the name stays.
    server.SetReply("updateplayer.php", "8");
    EXPECT_TRUE(Rename("x"));
    ASSERT_TRUE(AwaitIdle());
    EXPECT_EQ(AlertText(), T("onlineErrorAlreadyExist"));
    CloseAlert();
    EXPECT_EQ(scene->txtPlayerName->Value, "Player1");

    // A name of spaces sends nothing.
    server.ClearFaults();
    EXPECT_TRUE(Rename("   "));
    EXPECT_FALSE(Active("LoadingPanel"));
    EXPECT_EQ(server.PlayerName(PCContext::PlayerId), "Player1");

    // Cancelling a download stays on the list and stores nothing.
    server.SetFault("getlevel.php", Fault::Hang);
    EXPECT_TRUE(TapDownload(0));
    driver.Step(3);
    EXPECT_TRUE(Active("LoadingPanel"));
    EXPECT_TRUE(driver.ClickButton("ButtonCancelLoading"));
    EXPECT_FALSE(Active("LoadingPanel"));
    EXPECT_TRUE(Active("QuestItem0"));
    EXPECT_TRUE(PCContext::Quests.empty());

    // Cancelling a login leaves the scene for the quest list it came from.
    Back();
    ASSERT_EQ(SceneName(), "QuestListScene");
    PCService::SetTimeouts(300ms, 5s);
    server.SetFault("gamelogin.php", Fault::Hang);
    PCContext::IsLoginRequested = true;
    ASSERT_TRUE(Tap("ButtonDownload"));
    EXPECT_TRUE(Active("LoadingPanel"));
    EXPECT_TRUE(Tap("ButtonCancelLoading"));
    EXPECT_EQ(SceneName(), "QuestListScene");
}

TEST(OnlineDownloadQuestsSceneRules, FiltersAndNameCuts) {
    const auto quest = [](const char* id, const char* date, double rating, bool featured, int version) {
        auto q = std::make_shared<DownloadedQuest>();
        q->QuestId = id;
        q->QuestVersionDate = date;
        q->RatingsAvgValue = rating;
        q->IsMakerFeatured = featured;
        q->QuestVersion = version;
        return q;
    };
    const std::vector<std::shared_ptr<DownloadedQuest>> all = {
        quest("A", "2026-01-01 10:00:00", 3.0, false, 1), quest("B", "2026-03-01 10:00:00", 4.5, true, 2),
        quest("C", "2026-02-01 10:00:00", 4.5, true, 3), quest("D", "2026-02-01 10:00:00", 1.0, false, 5)};
    const std::vector<std::shared_ptr<DownloadedQuest>> stored = {quest("C", "", 0, false, 3),
                                                                  quest("D", "", 0, false, 4)};
    const auto ids = [](const std::vector<std::shared_ptr<DownloadedQuest>>& quests) {
        std::string text;
        for (const auto& q : quests) text += q->QuestId;
        return text;
    };
    using F = OnlineDownloadQuestsScene::DownloadQuestsFilter;
    EXPECT_EQ(ids(OnlineDownloadQuestsScene::FilterQuests(all, F::Newest, stored)), "BA");
    EXPECT_EQ(ids(OnlineDownloadQuestsScene::FilterQuests(all, F::BestRated, stored)), "BA");
    EXPECT_EQ(ids(OnlineDownloadQuestsScene::FilterQuests(all, F::Featured, stored)), "B");
    EXPECT_EQ(ids(OnlineDownloadQuestsScene::FilterQuests(all, F::Updates, stored)), "D");  // C is as new as stored
    EXPECT_EQ(ids(OnlineDownloadQuestsScene::FilterQuests(all, F::Updates, {})), "");
    EXPECT_EQ(ids(OnlineDownloadQuestsScene::FilterQuests(all, F::Newest, {})), "BCDA");  // equal dates keep order

    EXPECT_EQ(OnlineDownloadQuestsScene::CutPlayerName("abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopqrst");
    EXPECT_EQ(OnlineDownloadQuestsScene::CutPlayerName("ééééééééééééééééééééé"), "éééééééééééééééééééé");
    EXPECT_EQ(OnlineDownloadQuestsScene::CutPlayerName("  short  "), "  short  ");
}
