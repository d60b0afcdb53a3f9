/*
 * Checks the small stores kept as files in "gvsettings": settings, quest status, global results
 * and help messages. Their Load falls back to a default record when the file is absent or
 * unreadable, and their saves report failure by returning false. Many tests delete the file and
 * then look for it again, which shows whether a call wrote anything. The fixture gives a test its
 * own data folder and removes the static write hook afterwards, since a hook left in place would
 * make later tests fail.
 */
#include <gtest/gtest.h>

#include "TempDataFolder.h"
#include "core/records/GameGlobalResults.h"
#include "core/records/GameSettings.h"
#include "core/records/GameStatus.h"
#include "core/records/HelpMessages.h"
#include "core/storage/StorageEngine.h"

namespace {

class SettingsStoresTest : public ::testing::Test {
protected:
    void TearDown() override { StorageEngine::SetBeforeReplaceHook(nullptr); }
    // The hook runs once the new contents are written but before they replace the old file, so
    // throwing there fails the save with the old file still in place.
    static void FailWrites() {
        StorageEngine::SetBeforeReplaceHook([](const auto&) { throw StorageError("disk full"); });
    }
    TempDataFolder folder_;
};

TEST_F(SettingsStoresTest, SettingsFromAnEmptyObjectAreAllZero) {
    // An empty object is a valid file whose absent members read as zero, so IsMusicOn is false
    // here. With no file at all the constructor's true stands.
    StorageEngine::WriteFile("gvsettings", "usrsets", "{}");
    const auto settings = GameSettings::Load();
    EXPECT_FALSE(settings->IsMusicOn);
    EXPECT_FALSE(settings->IsSoundOn);
    EXPECT_EQ(settings->QualityLevel, 0);
    EXPECT_TRUE(settings->AppLanguage.empty());

    const auto fresh = std::make_shared<GameSettings>();
    StorageEngine::DeleteFile("gvsettings", "usrsets");
    EXPECT_TRUE(GameSettings::Load()->IsMusicOn);  // no file: the constructor's values
    fresh->IsMusicOn = false;
    fresh->QualityLevel = 2;
    fresh->IsMoveDiceHidden = true;
    ASSERT_TRUE(fresh->Save());
    const auto back = GameSettings::Load();
    EXPECT_FALSE(back->IsMusicOn);
    EXPECT_TRUE(back->IsSoundOn);
    EXPECT_EQ(back->QualityLevel, 2);
    EXPECT_TRUE(back->IsMoveDiceHidden);
}

TEST_F(SettingsStoresTest, UnreadableFilesAreKeptAsDamaged) {
    // The four files are bad in different ways: text cut short, a list in place of an object,
    // well-formed JSON with contents the record refuses, and no JSON at all. They must all end the
    // same way, with defaults returned and the file renamed.
    StorageEngine::WriteFile("gvsettings", "usrsets", "{\"IsMusicOn\":");
    StorageEngine::WriteFile("gvsettings", "xrsussx", "[]");
    StorageEngine::WriteFile("gvsettings", "gvssyytdr", "{\"cqqs\":[{\"ewsqt\":\"Builtin\"}]}");
    StorageEngine::WriteFile("gvsettings", "gvhlpmsgs", "not json");
    EXPECT_TRUE(GameSettings::Load()->IsMusicOn);
    EXPECT_FALSE(GameGlobalResults::Load()->HasCompletedGame);
    EXPECT_TRUE(GameStatus::Load()->CompletedQuestStatuses.empty());
    EXPECT_TRUE(HelpMessages::Load()->DisplayedMessagesCodes.empty());
    for (const char* file : {"usrsets", "xrsussx", "gvssyytdr", "gvhlpmsgs"}) {
        EXPECT_FALSE(StorageEngine::FileExists("gvsettings", file)) << file;
        EXPECT_TRUE(StorageEngine::FileExists("gvsettings", std::string(file) + ".damaged")) << file;
    }
    // The damaged copy holds the original bytes, so the player's data is not lost when defaults
    // take over.
    EXPECT_EQ(StorageEngine::ReadFile("gvsettings", "usrsets.damaged"), "{\"IsMusicOn\":");
    // A file holding null parses without error but gives no record, and Load must still return a
    // usable one.
    StorageEngine::WriteFile("gvsettings", "usrsets", "null");
    EXPECT_TRUE(GameSettings::Load()->IsMusicOn);
}

TEST_F(SettingsStoresTest, ReviewPromptEveryTenthRunUntilAnswered) {
    GameSettings settings;
    std::vector<int> prompted;
    for (int run = 1; run <= 30; ++run)
        if (settings.ShouldPromptReview()) prompted.push_back(run);
    EXPECT_EQ(prompted, (std::vector<int>{10, 20, 30}));
    // The counter is saved by the prompt check itself, so the count goes on across program starts.
    EXPECT_EQ(GameSettings::Load()->ReviewRunCounter, 30);

    StorageEngine::DeleteFile("gvsettings", "usrsets");
    // An answer of 0 means unanswered and is ignored. The file was deleted just before, so its
    // absence proves that nothing was saved.
    settings.SetReviewAnswer(0);
    EXPECT_FALSE(StorageEngine::FileExists("gvsettings", "usrsets"));  // nothing written
    settings.SetReviewAnswer(2);
    EXPECT_EQ(GameSettings::Load()->ReviewAnswer, 2);
    for (int run = 0; run < 10; ++run) EXPECT_FALSE(settings.ShouldPromptReview());
    // Once an answer is stored, runs are no longer counted: ten more calls leave the counter at
    // 30.
    EXPECT_EQ(settings.ReviewRunCounter, 30);
}

TEST_F(SettingsStoresTest, ReleaseLinksAndLanguage) {
    GameSettings settings;
    EXPECT_FALSE(settings.IsGV4Released());
    // A link of "*" is stored as a placeholder and does not count as a release.
    settings.SetGV4ReleaseLink("*", "");
    EXPECT_FALSE(settings.IsGV4Released());
    settings.SetGV4ReleaseLink("https://store.example.com/x", "https://video.example.com/y");
    EXPECT_TRUE(settings.IsGV4Released());
    EXPECT_EQ(GameSettings::Load()->GV4TrailerLink, "https://video.example.com/y");
    // The language must match a supported code exactly, case included: "EN" is refused like the
    // unsupported "pt", and both give an empty text.
    for (const auto& [chosen, effective] : std::vector<std::pair<std::string, std::string>>{
             {"de", "de"}, {"pt", ""}, {"EN", ""}, {"", ""}}) {
        settings.AppLanguage = chosen;
        EXPECT_EQ(settings.GetAppLanguage(), effective) << chosen;
    }
}

TEST_F(SettingsStoresTest, FirstCompletionOfAQuestIsKept) {
    CompletedQuestStatus first;
    first.QuestSystemFileName = "TheArena";
    first.QuestInfoId = "first";
    CompletedQuestStatus second = first;
    // Both statuses share QuestSystemFileName, which is what makes the second a repeat. The
    // differing QuestInfoId only shows which one was kept.
    second.QuestInfoId = "second";

    GameStatus status;
    ASSERT_TRUE(status.StoreQuestCompletedStatus(first));
    StorageEngine::DeleteFile("gvsettings", "gvssyytdr");
    // A repeat still returns true, because the quest is stored already and nothing failed.
    ASSERT_TRUE(status.StoreQuestCompletedStatus(second));
    EXPECT_FALSE(StorageEngine::FileExists("gvsettings", "gvssyytdr"));  // a repeat writes nothing
    ASSERT_EQ(status.CompletedQuestStatuses.size(), 1u);
    EXPECT_EQ(status.CompletedQuestStatuses[0].QuestInfoId, "first");

    GameGlobalResults results;
    ASSERT_TRUE(results.StoreQuestCompletedStatus(first));
    ASSERT_TRUE(results.StoreQuestCompletedStatus(second));
    ASSERT_TRUE(results.SetGameCompleted());
    const auto loaded = GameGlobalResults::Load();
    EXPECT_TRUE(loaded->HasCompletedGame);
    ASSERT_EQ(loaded->CompletedQuestBestStatuses.size(), 1u);
    EXPECT_EQ(loaded->CompletedQuestBestStatuses[0].QuestInfoId, "first");
}

TEST_F(SettingsStoresTest, FailedSavesReportAndKeepTheOldFile) {
    HelpMessages messages;
    messages.DisplayedMessagesCodes = {"gamestart", "gamedice"};
    ASSERT_TRUE(messages.Save());
    FailWrites();
    // Memory and file part ways here: the list is emptied at once, while the file keeps its two
    // codes because no write can finish.
    messages.Clear();
    EXPECT_TRUE(messages.DisplayedMessagesCodes.empty());
    // The StorageError thrown by the hook must not leave Save; callers see only false.
    EXPECT_FALSE(GameSettings().Save());
    EXPECT_FALSE(GameStatus().Save());
    StorageEngine::SetBeforeReplaceHook(nullptr);
    EXPECT_EQ(HelpMessages::Load()->DisplayedMessagesCodes.size(), 2u);
    HelpMessages::Delete();
    EXPECT_FALSE(StorageEngine::FileExists("gvsettings", "gvhlpmsgs"));
}

} // namespace
