#include <gtest/gtest.h>

#include <fstream>

#include "core/TempDataFolder.h"
#include "core/StackList.h"
#include "core/storage/StorageEngine.h"

namespace {

class StorageEngineTest : public ::testing::Test {
protected:
    void TearDown() override { StorageEngine::SetBeforeReplaceHook(nullptr); }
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
