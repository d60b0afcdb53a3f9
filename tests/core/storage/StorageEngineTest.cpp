#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempDataFolder.h"
#include "core/StackList.h"
#include "core/storage/StorageEngine.h"

namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// A mount namespace of this process's own, as root or else as root of a user namespace of its own.
bool OwnMountNamespace() {
    if (::unshare(CLONE_NEWNS) == 0) return true;
    const std::string uid = std::to_string(::getuid()), gid = std::to_string(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    WriteText("/proc/self/setgroups", "deny");
    WriteText("/proc/self/uid_map", "0 " + uid + " 1");
    WriteText("/proc/self/gid_map", "0 " + gid + " 1");
    return true;
}

// Runs in a child process: mounts a 64 KiB tmpfs on the data folder's "gvsvs" (in a mount namespace of its own, so
// the mount ends with the child), saves a file, fills the device to one free page and writes over the file.
// Returns what went wrong, "" when everything held, or "skip: ..." where the machine allows no such mount.
std::string WriteOnAFullTmpfs(const fs::path& folder) {
    if (!OwnMountNamespace()) return std::string("skip: no mount namespace: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
        return std::string("skip: no tmpfs: ") + std::strerror(errno);
    const std::string old(5000, 'o');
    StorageEngine::WriteFile("gvsvs", "gvsixs", old);

    const std::array<char, 4096> page{};
    std::vector<fs::path> fillers;
    for (bool full = false; !full;) {
        fillers.push_back(folder / ("filler" + std::to_string(fillers.size())));
        const int fd = ::open(fillers.back().c_str(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0) return "cannot fill the device";
        full = ::write(fd, page.data(), page.size()) != static_cast<ssize_t>(page.size());
        ::close(fd);
    }
    if (fillers.size() < 3) return "the device did not fill";
    fs::remove(fillers.back());  // the one that did not fit
    fillers.pop_back();
    fs::remove(fillers.back());  // one page left: the write fails within, not before its first byte
    fillers.pop_back();

    try {
        StorageEngine::WriteFile("gvsvs", "gvsixs", std::string(20000, 'n'));
        return "a write larger than the space left succeeded";
    } catch (const StorageError& error) {
        if (std::string(error.what()).find("No space left on device") == std::string::npos)
            return std::string("not the device's error: ") + error.what();
    }
    if (StorageEngine::ReadFile("gvsvs", "gvsixs") != old) return "the old file changed";
    for (const auto& name : StorageEngine::ListFiles("gvsvs"))
        if (name != "gvsixs" && name.rfind("filler", 0) != 0) return "left behind: " + name;
    return "";
}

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

// The same on a real device that runs out of space: a small tmpfs, where the machine allows mounting one.
TEST_F(StorageEngineTest, AFullTmpfsKeepsTheOldFileWhole) {
    fs::create_directories(folder_.Path() / "gvsvs");
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        std::string outcome;
        try {
            outcome = WriteOnAFullTmpfs(folder_.Path() / "gvsvs");
        } catch (const std::exception& error) {
            outcome = std::string("threw: ") + error.what();
        }
        const bool sent = ::write(report[1], outcome.data(), outcome.size()) == static_cast<ssize_t>(outcome.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(report[1]);
    std::string outcome;
    char buffer[512];
    for (ssize_t count; (count = ::read(report[0], buffer, sizeof buffer)) > 0;) outcome.append(buffer, static_cast<size_t>(count));
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process failed: " << status;
    if (outcome.rfind("skip: ", 0) == 0) GTEST_SKIP() << outcome;
    EXPECT_EQ(outcome, "");
}

// Temporary files of writes a kill interrupted are removed at start once they are older than a minute (and than
// the process); anything else, and a write that may still be running, stays.
TEST_F(StorageEngineTest, StaleTemporaryFilesAreRemoved) {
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
