/*
 * Checks how ZipEngineDefault finds and reads quest and level entries, using archives built on the
 * spot with libzip. The loading tests write a zip into the fixture's temporary folder, take its
 * bytes as a string and hand them to the engine through an in-memory stream, so a test can patch
 * or cut the bytes in between. A missing entry is expected as a null pointer, while a broken
 * archive, an oversized entry or incomplete JSON is expected as an exception.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <sstream>

#include "TempDataFolder.h"
#include "core/storage/ObjectHelper.h"
#include "core/storage/PlatformContext.h"
#include "core/storage/ZipEngineDefault.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Builds an archive with libzip and returns its bytes.
std::string MakeArchive(const std::filesystem::path& folder, const Entries& entries) {
    // The same file name serves each call, so a test that builds several archives relies on
    // ZIP_TRUNCATE to drop the entries of the one before.
    const auto path = folder / "fixture.zip";
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(zip, nullptr);
    for (const auto& [name, text] : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
        EXPECT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    EXPECT_EQ(zip_close(zip), 0);
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string LevelJson(int number) {
    EditorLevelInfo level;
    level.LevelNumber = number;
    return ObjectHelper<EditorLevelInfo>::JSonSerialize(level);
}

std::string QuestJson(const std::string& author) {
    EditorQuestInfo quest;
    quest.Author = author;
    return ObjectHelper<EditorQuestInfo>::JSonSerialize(quest);
}

class ZipEngineTest : public ::testing::Test {
protected:
    std::shared_ptr<EditorQuestInfo> Quest(const std::string& bytes) {
        std::istringstream stream(bytes);
        return engine_.LoadCompressedQuest(stream);
    }
    std::shared_ptr<EditorLevelInfo> Level(const std::string& bytes, int number) {
        std::istringstream stream(bytes);
        return engine_.LoadCompressedLevel(stream, number);
    }
    TempDataFolder folder_;
    ZipEngineDefault engine_;
};

TEST_F(ZipEngineTest, FindsEntriesByExactName) {
    // The wrong-case quest comes first and level03 carries number 103, so a looser name match
    // would return visibly wrong data.
    const auto bytes = MakeArchive(folder_.Path(), {{"GVQuest.gvs", QuestJson("wrong case")},
                                                    {"level03.gvl", LevelJson(103)},
                                                    {"level3.gvl", LevelJson(3)},
                                                    {"gvquest.gvs", QuestJson("me")}});
    EXPECT_EQ(Quest(bytes)->Author, "me");
    EXPECT_EQ(Level(bytes, 3)->LevelNumber, 3);  // the leading-zero entry is not level 3
    EXPECT_EQ(Level(bytes, 4), nullptr);
    EXPECT_EQ(Quest(MakeArchive(folder_.Path(), {{"GVQUEST.GVS", QuestJson("x")}})), nullptr);
}

TEST_F(ZipEngineTest, FirstOfTwoEntriesWithTheSameNameWins) {
    // libzip refuses to add a duplicate name, so the second name is patched to match (same length).
    auto bytes = MakeArchive(folder_.Path(), {{"level1.gvl", LevelJson(1)}, {"level1.gvX", LevelJson(2)}});
    // A zip stores each name twice, in the entry's local header and in the central directory, so
    // the loop patches every occurrence.
    for (size_t at = bytes.find("level1.gvX"); at != std::string::npos; at = bytes.find("level1.gvX", at))
        bytes.replace(at, 10, "level1.gvl");
    EXPECT_EQ(Level(bytes, 1)->LevelNumber, 1);
}

TEST_F(ZipEngineTest, DamagedOrOversizedArchivesFail) {
    const auto good = MakeArchive(folder_.Path(), {{"gvquest.gvs", QuestJson("me")}});
    EXPECT_THROW(Quest("not a zip archive at all"), ZipError);
    // The central directory sits at the end of a zip, so cutting off the second half removes it.
    EXPECT_THROW(Quest(good.substr(0, good.size() / 2)), ZipError);
    // This archive is sound and only its JSON stops short, hence RecordError and not ZipError.
    EXPECT_THROW(Quest(MakeArchive(folder_.Path(), {{"gvquest.gvs", "{\"Author\":"}})), RecordError);

    const std::string huge(ZipEngineDefault::MaxEntryBytes + 1, ' ');
    EXPECT_THROW(Quest(MakeArchive(folder_.Path(), {{"gvquest.gvs", huge}})), ZipError);
}

TEST_F(ZipEngineTest, LooksAtNoMoreThanTheEntryCap) {
    Entries entries;
    for (int i = 0; i < ZipEngineDefault::MaxEntries; ++i) entries.emplace_back("filler" + std::to_string(i), "x");
    entries.emplace_back("gvquest.gvs", QuestJson("late"));
    EXPECT_EQ(Quest(MakeArchive(folder_.Path(), entries)), nullptr);
    // With all fillers present the quest is entry MaxEntries + 1 and goes unseen. Dropping one
    // filler makes it the last entry within the cap.
    entries.erase(entries.begin());
    EXPECT_EQ(Quest(MakeArchive(folder_.Path(), entries))->Author, "late");
}

TEST_F(ZipEngineTest, PlatformContextHandsOutTheDefaultEngine) {
    EXPECT_NE(dynamic_cast<ZipEngineDefault*>(&PlatformContext::ZipEngine()), nullptr);
}

} // namespace
