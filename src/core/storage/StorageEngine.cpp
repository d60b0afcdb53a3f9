/*
 * Reads, writes and tidies the files of the data folder. Public calls that take names build their
 * path through BuildPath, which refuses bad names before the disk is touched. Both WriteFile
 * overloads end in WriteBytes, which fills a hidden temporary file, syncs it, renames it over the
 * target and then syncs the folder. RemoveStaleTemporaryFiles recognises leftovers by the name
 * pattern WriteBytes gives them, so the two must change together. The replace hook and the space
 * limit are process-wide state that WriteBytes consults on its way.
 */
#include "core/storage/StorageEngine.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

std::function<void(const fs::path&)>& BeforeReplaceHook() {
    static std::function<void(const fs::path&)> hook;
    return hook;
}

// An empty optional means no limit, which differs from 0, a full device.
std::optional<size_t>& SpaceLeft() {
    static std::optional<size_t> bytes;
    return bytes;
}

// When this process started, as near as the storage layer can tell: before any of its own writes.
const fs::file_time_type kProcessStart = fs::file_time_type::clock::now();

constexpr std::string_view kTemporaryMark = ".tmp-";
// Must equal the number of X characters WriteBytes puts in its template, or leftovers are no
// longer recognised.
constexpr size_t kTemporarySuffixLength = 6;  // the XXXXXX of mkstemp

// ".NAME.tmp-XXXXXX", as WriteBytes names its temporary files.
bool IsTemporaryName(const std::string& name) {
    // The last mark counts, as a file's own name may contain ".tmp-" too. For ".a.tmp-Xy12Zk" the
    // mark is at 2 and the length is 2 + 5 + 6 = 13, so it matches; "mark > 1" demands at least
    // one character of the original name after the dot.
    const size_t mark = name.rfind(kTemporaryMark);
    return name.size() > 1 && name[0] == '.' && mark != std::string::npos && mark > 1 &&
           name.size() == mark + kTemporaryMark.size() + kTemporarySuffixLength;
}

// write(2), limited by the space a test left on the device.
ssize_t WriteSome(int fd, const char* bytes, size_t size) {
    auto& left = SpaceLeft();
    if (!left) return ::write(fd, bytes, size);
    if (*left == 0) {
        errno = ENOSPC;
        return -1;
    }
    // With 10 bytes left and 16 asked for, 10 are written and the room drops to 0; the loop in
    // WriteBytes then asks for the other 6 and gets ENOSPC, just as a real disk fills up midway.
    const ssize_t count = ::write(fd, bytes, std::min(size, *left));
    if (count > 0) *left -= static_cast<size_t>(count);
    return count;
}

// An empty name passes, since BuildPath reads it as "leave this part out"; callers that need a
// file go through ExistingFilePath. Only the exact names "." and ".." are refused, so "..a" is
// allowed.
void CheckName(std::string_view name, const char* what) {
    const bool refused = name == "." || name == ".." || name.find('/') != std::string_view::npos ||
                         name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos;
    if (!refused) return;
    std::string shown(name);
    // A NUL would cut the message short for whoever reads it through what().
    std::replace(shown.begin(), shown.end(), '\0', '?');
    throw StorageError(std::string("refused ") + what + " name \"" + shown + "\"");
}

// Reads errno, so call it directly after the failing system call, before anything else can change
// it.
[[noreturn]] void ThrowErrno(const std::string& action, const fs::path& path) {
    throw StorageError(action + " " + path.string() + ": " + std::strerror(errno));
}

// Closes a descriptor when it leaves scope.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Gives up ownership, so the destructor will not close the same number again, which by then
    // could belong to another open file.
    int Release() {
        const int released = fd;
        fd = -1;
        return released;
    }
};

// A rename changes the folder, not the file, so the folder needs its own fsync for the new entry
// to outlast a power loss.
void SyncFolder(const fs::path& folder) {
    FileDescriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) ThrowErrno("cannot open folder", folder);
    if (::fsync(dir.fd) != 0) ThrowErrno("cannot sync folder", folder);
}

// Demands only a non-empty name and never looks at the disk, so writes use it for files yet to be
// created. Without the check an empty name would yield the folder's own path.
fs::path ExistingFilePath(std::string_view folderName, std::string_view fileName) {
    if (fileName.empty()) throw StorageError("missing file name");
    return StorageEngine::BuildPath(folderName, fileName);
}

} // namespace

fs::path StorageEngine::BuildPath(std::string_view folderName, std::string_view fileName) {
    CheckName(folderName, "folder");
    CheckName(fileName, "file");
    fs::path path = eng::DataFolder::Root();
    if (!folderName.empty()) path /= fs::path(std::string(folderName));
    if (!fileName.empty()) path /= fs::path(std::string(fileName));
    return path;
}

bool StorageEngine::FileExists(std::string_view folderName, std::string_view fileName) {
    std::error_code error;
    // The error_code overload turns a failed lookup into false; a refused or empty name still
    // throws. A folder of that name also gives false.
    return fs::is_regular_file(ExistingFilePath(folderName, fileName), error);
}

std::string StorageEngine::ReadFile(std::string_view folderName, std::string_view fileName) {
    const auto bytes = ReadFileBytes(folderName, fileName);
    size_t start = 0;
    // The bytes are unsigned here; as plain char, where that is signed, 0xEF would be negative and
    // never match. The size check keeps files shorter than three bytes from being read past their
    // end.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
}

std::vector<uint8_t> StorageEngine::ReadFileBytes(std::string_view folderName, std::string_view fileName) {
    const auto path = ExistingFilePath(folderName, fileName);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw StorageError("cannot open " + path.string());
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) throw StorageError("cannot read " + path.string());
    return bytes;
}

void StorageEngine::WriteFile(std::string_view folderName, std::string_view fileName, std::string_view contents) {
    WriteBytes(folderName, fileName, contents.data(), contents.size());
}

void StorageEngine::WriteFile(std::string_view folderName, std::string_view fileName,
                              const std::vector<uint8_t>& contents) {
    WriteBytes(folderName, fileName, contents.data(), contents.size());
}

void StorageEngine::WriteBytes(std::string_view folderName, std::string_view fileName, const void* data,
                               size_t size) {
    // Comes before the folder is created, so a refused file name leaves no new folder behind.
    const auto target = ExistingFilePath(folderName, fileName);
    EnsureFolderExists(folderName);
    const fs::path folder = target.parent_path();

    // Appended piece by piece: "." + name would insert before the name, which GCC 12's optimiser takes for an
    // overlapping copy (a false -Wrestrict warning).
    std::string hiddenName = ".";
    // For "save.json" this gives ".save.json.tmp-XXXXXX". It sits beside the target because rename
    // replaces atomically only within one file system.
    hiddenName.append(fileName).append(".tmp-XXXXXX");
    std::string temporaryName = (folder / hiddenName).string();
    // mkstemp overwrites the X characters in place, so temporaryName holds the real name only
    // after this call. It creates the file exclusively, so two writes of one target never share a
    // temporary file.
    FileDescriptor file{::mkstemp(temporaryName.data())};
    if (file.fd < 0) ThrowErrno("cannot create a temporary file for", target);
    const fs::path temporary = temporaryName;
    try {
        const auto* bytes = static_cast<const char*>(data);
        size_t written = 0;
        while (written < size) {
            // write may accept fewer bytes than asked, hence the loop. An interrupted call (EINTR)
            // is simply repeated; other errors abandon the write.
            const ssize_t count = WriteSome(file.fd, bytes + written, size - written);
            if (count < 0) {
                if (errno == EINTR) continue;
                ThrowErrno("cannot write", temporary);
            }
            written += static_cast<size_t>(count);
        }
        // Must precede the rename: otherwise a crash could leave the target's name on contents
        // that never reached the disk.
        if (::fsync(file.fd) != 0) ThrowErrno("cannot sync", temporary);
        // Closed by hand because the destructor ignores the result, and close can still report a
        // write error.
        if (::close(file.Release()) != 0) ThrowErrno("cannot close", temporary);
        if (BeforeReplaceHook()) BeforeReplaceHook()(temporary);
        if (::rename(temporary.c_str(), target.c_str()) != 0) ThrowErrno("cannot replace", target);
    } catch (...) {
        // The target has not been replaced yet, so dropping the temporary file is enough. A
        // failure to remove it is ignored so that the original exception is the one the caller
        // sees.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // Outside the try, as the temporary name no longer exists once the rename has succeeded.
    SyncFolder(folder);
}

void StorageEngine::EnsureFolderExists(std::string_view folderName) {
    const auto folder = BuildPath(folderName);
    std::error_code error;
    // An empty folder name means the data folder itself, which is created below when absent,
    // parents included.
    if (fs::is_directory(folder, error)) return;
    fs::create_directories(folder, error);
    if (error) throw StorageError("cannot create folder " + folder.string() + ": " + error.message());
}

void StorageEngine::DeleteFile(std::string_view folderName, std::string_view fileName) {
    const auto path = ExistingFilePath(folderName, fileName);
    std::error_code error;
    fs::remove(path, error);
    if (error) throw StorageError("cannot delete " + path.string() + ": " + error.message());
}

std::unique_ptr<std::istream> StorageEngine::OpenStream(std::string_view folderName, std::string_view fileName) {
    const auto path = ExistingFilePath(folderName, fileName);
    // The caller owns the stream, and destroying it closes the file.
    auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*stream) throw StorageError("cannot open " + path.string());
    return stream;
}

std::vector<std::string> StorageEngine::ListFiles(std::string_view folderName) {
    const auto folder = BuildPath(folderName);
    std::vector<std::string> names;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return names;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    if (error) throw StorageError("cannot list folder " + folder.string() + ": " + error.message());
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void StorageEngine::KeepAsDamaged(std::string_view folderName, std::string_view fileName) {
    const auto path = ExistingFilePath(folderName, fileName);
    // "save.json" becomes "save.json.damaged" in the same folder; the longer name passes through
    // the name check again.
    const auto kept = BuildPath(folderName, std::string(fileName) + ".damaged");
    if (::rename(path.c_str(), kept.c_str()) != 0) ThrowErrno("cannot keep", path);
}

bool StorageEngine::NameIsTaken(std::string_view folderName, std::string_view fileName) {
    std::error_code error;
    // Looks at the entry itself without following links, so a link to a missing file counts as
    // taken although FileExists says false.
    return fs::symlink_status(ExistingFilePath(folderName, fileName), error).type() != fs::file_type::not_found &&
           !error;
}

int StorageEngine::RemoveStaleTemporaryFiles() {
    // The earlier of the two times wins. With a start at 10:00:00, a call at 10:00:30 uses
    // 09:59:30, and a call at 10:05:00 uses 10:00:00.
    const auto cutoff = std::min(fs::file_time_type::clock::now() - std::chrono::minutes(1), kProcessStart);
    int removed = 0;
    try {
        const fs::path root = eng::DataFolder::Root();
        if (!fs::is_directory(root)) return 0;
        // The root and its direct subfolders suffice, since BuildPath never goes deeper. Linked
        // folders are skipped, so nothing is deleted through a link to another place.
        std::vector<fs::path> folders{root};
        for (const auto& entry : fs::directory_iterator(root))
            if (entry.is_directory() && !entry.is_symlink()) folders.push_back(entry.path());
        for (const auto& folder : folders) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (!entry.is_regular_file() || !IsTemporaryName(entry.path().filename().string())) continue;
                if (entry.last_write_time() >= cutoff) continue;
                // With an error code, one file that cannot be removed is logged and the scan goes
                // on; an exception elsewhere ends the scan, and the count so far is still
                // returned.
                std::error_code error;
                if (fs::remove(entry.path(), error)) ++removed;
                else eng::Log::Error("Cannot remove the stale temporary file " + entry.path().string());
            }
        }
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("Cannot look for stale temporary files: ") + error.what());
    }
    if (removed > 0) eng::Log::Info("Removed " + std::to_string(removed) + " temporary files of interrupted writes");
    return removed;
}

void StorageEngine::SetBeforeReplaceHook(std::function<void(const fs::path&)> hook) {
    BeforeReplaceHook() = std::move(hook);
}

void StorageEngine::SetSpaceLeft(std::optional<size_t> bytes) { SpaceLeft() = bytes; }
