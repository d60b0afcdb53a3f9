#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/TempDataFolder.h"
#include "core/StackList.h"
#include "core/storage/StorageEngine.h"

namespace {

class StorageEngineTest : public ::testing::Test {
protected:
    void TearDown() override {
        StorageEngine::SetBeforeReplaceHook(nullptr);
        StorageEngine::SetSpaceLeft(std::nullopt);
    }
    TempDataFolder folder_;
};

TEST_F(StorageEngineTest, BuildPathJoinsFolderAndFile) {
    EXPECT_EQ(StorageEngine::BuildPath("gvsvs"), folder_.Path() / "gvsvs");
    EXPECT_EQ(StorageEngine::BuildPath("gvsvs", ""), folder_.Path() / "gvsvs");
    EXPECT_EQ(StorageEngine::BuildPath("gvsvs", "gvsixs"), folder_.Path() / "gvsvs" / "gvsixs");
}

TEST_F(StorageEngineTest, RefusesNamesThatLeaveTheFolder) {
    const std::string refused[] = {"..", ".", "a/b", "/etc", "a\\b", std::string("a\0b", 3), "../x"};
    for (const auto& name : refused) {
        EXPECT_THROW(StorageEngine::BuildPath(name, "f"), StorageError) << name;
        EXPECT_THROW(StorageEngine::BuildPath("gvsvs", name), StorageError) << name;
        EXPECT_THROW(StorageEngine::WriteFile("gvsvs", name, "x"), StorageError) << name;
    }
    EXPECT_NO_THROW(StorageEngine::BuildPath("gvsvs", "a..b"));
}

TEST_F(StorageEngineTest, WriteCreatesTheFolderAndReadsBack) {
    StorageEngine::WriteFile("fresh", "file", "first");
    EXPECT_TRUE(StorageEngine::FileExists("fresh", "file"));
    EXPECT_EQ(StorageEngine::ReadFile("fresh", "file"), "first");
    StorageEngine::WriteFile("fresh", "file", std::vector<uint8_t>{0xEF, 0xBB, 0xBF, 'o', 'k'});
    EXPECT_EQ(StorageEngine::ReadFile("fresh", "file"), "ok");  // the byte-order mark is dropped
    EXPECT_EQ(StorageEngine::ReadFileBytes("fresh", "file").size(), 5u);
    EXPECT_EQ(StorageEngine::ListFiles("fresh"), std::vector<std::string>{"file"});  // no temporary left
}

TEST_F(StorageEngineTest, FailedWriteKeepsTheOldFileAndReportsTheError) {
    StorageEngine::WriteFile("gvsvs", "gvsixs", "old");
    std::filesystem::path seenTemporary;
    StorageEngine::SetBeforeReplaceHook([&](const std::filesystem::path& temporary) {
        seenTemporary = temporary;
        std::ifstream written(temporary);
        std::string contents;
        written >> contents;
        EXPECT_EQ(contents, "new");  // the new text was fully written before the failure
        throw StorageError("disk full");
    });
    EXPECT_THROW(StorageEngine::WriteFile("gvsvs", "gvsixs", "new"), StorageError);
    EXPECT_EQ(StorageEngine::ReadFile("gvsvs", "gvsixs"), "old");
    EXPECT_FALSE(std::filesystem::exists(seenTemporary));
    EXPECT_EQ(StorageEngine::ListFiles("gvsvs"), std::vector<std::string>{"gvsixs"});
}

// A device that runs out of space in the middle of a write: the write fails with the system's own error, the old
// file stays whole and the temporary file is gone, whether the space ends before the first byte or within.
TEST_F(StorageEngineTest, FullDiskKeepsTheOldFileWhole) {
    const std::string old(5000, 'o');
    StorageEngine::WriteFile("gvsvs", "gvsixs", old);
    for (const size_t room : {size_t{0}, size_t{1}, size_t{4096}}) {
        StorageEngine::SetSpaceLeft(room);
        try {
            StorageEngine::WriteFile("gvsvs", "gvsixs", std::string(8000, 'n'));
            ADD_FAILURE() << "a write beyond the space left succeeded, room " << room;
        } catch (const StorageError& error) {
            EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
        }
        StorageEngine::SetSpaceLeft(std::nullopt);
        EXPECT_EQ(StorageEngine::ReadFile("gvsvs", "gvsixs"), old) << room;
        EXPECT_EQ(StorageEngine::ListFiles("gvsvs"), std::vector<std::string>{"gvsixs"}) << room;
    }
    StorageEngine::SetSpaceLeft(10);
    EXPECT_NO_THROW(StorageEngine::WriteFile("gvsvs", "small", "fits"));  // a write within the room succeeds
}

// Temporary files of writes a kill interrupted are removed at start once they are older than a minute (and than
// the process); anything else, and a write that may still be running, stays.
TEST_F(StorageEngineTest, StaleTemporaryFilesAreRemoved) {
    namespace fs = std::filesystem;
    const auto now = fs::file_time_type::clock::now();
    const struct {
        const char* folder;
        const char* name;
        std::chrono::seconds age;
        bool removed;
    } files[] = {
        {"gvsvs", ".gvsixs.tmp-a1B2c3", std::chrono::seconds(120), true},
        {"gvsvs", ".gvss_x.gvqs.tmp-Zz9999", std::chrono::seconds(600), true},
        {"", ".settings.tmp-000000", std::chrono::seconds(3600), true},
        {"gvsvs", ".gvsixs.tmp-q7w8e9", std::chrono::seconds(20), false},   // a write still in progress
        {"gvsvs", "gvss_x.gvqs", std::chrono::seconds(3600), false},         // a slot
        {"gvsvs", ".gvsixs.tmp-toolong1", std::chrono::seconds(3600), false}, // not our name
        {"gvsvs", ".hidden", std::chrono::seconds(3600), false},
    };
    for (const auto& file : files) {
        const fs::path path = folder_.Path() / file.folder / file.name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
        fs::last_write_time(path, now - file.age);
    }
    EXPECT_EQ(StorageEngine::RemoveStaleTemporaryFiles(), 3);
    for (const auto& file : files)
        EXPECT_EQ(fs::exists(folder_.Path() / file.folder / file.name), !file.removed) << file.name;
}

TEST_F(StorageEngineTest, MissingFilesAndDeletion) {
    EXPECT_FALSE(StorageEngine::FileExists("gvsvs", "none"));
    EXPECT_THROW(StorageEngine::ReadFile("gvsvs", "none"), StorageError);
    EXPECT_THROW(StorageEngine::OpenStream("gvsvs", "none"), StorageError);
    EXPECT_NO_THROW(StorageEngine::DeleteFile("gvsvs", "none"));
    EXPECT_TRUE(StorageEngine::ListFiles("nofolder").empty());

    StorageEngine::WriteFile("gvsvs", "f", "x");
    StorageEngine::KeepAsDamaged("gvsvs", "f");
    EXPECT_FALSE(StorageEngine::FileExists("gvsvs", "f"));
    EXPECT_EQ(StorageEngine::ReadFile("gvsvs", "f.damaged"), "x");
    StorageEngine::DeleteFile("gvsvs", "f.damaged");
    EXPECT_FALSE(StorageEngine::FileExists("gvsvs", "f.damaged"));
}

TEST(StackListTest, PopAndPeekOnEmptyGiveTheDefault) {
    StackList<std::shared_ptr<int>> stack;
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_EQ(stack.Peek(), nullptr);
    stack.Push(std::make_shared<int>(1));
    stack.Push(std::make_shared<int>(2));
    EXPECT_EQ(*stack.Peek(), 2);
    EXPECT_EQ(*stack.Pop(), 2);
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_EQ(*stack[0], 1);
}

} // namespace
