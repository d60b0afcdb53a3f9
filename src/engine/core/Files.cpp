/*
 * Reads whole files into strings and replaces files through a temporary sibling, with a JSON layer
 * on top. A write runs in a fixed order: content, sync of the file, close, rename, sync of the
 * folder. The rename comes after the sync so that the final name points at complete content.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {
namespace {

bool WriteAll(int fd, std::string_view content) {
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            // A signal came before any byte was written, so the same write is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked: if 4 of 10 go out, the next turn starts at byte 4
        // with 6 left.
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename changes the folder, not the file, so the folder needs its own sync for the new name
// to last. A failure here is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Files::WriteAtomic(const std::filesystem::path& file, std::string_view content, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::error_code ec;
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path temp = file;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + temp.string() + ": " + std::strerror(errno));
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    // Kept before close and remove, which can change errno.
    const int writeErrno = errno;
    if (::close(fd) != 0 || !written) {
        std::filesystem::remove(temp, ec);
        return fail("cannot write " + temp.string() + ": " + std::strerror(writeErrno));
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int renameErrno = errno;
        std::filesystem::remove(temp, ec);
        return fail("cannot replace " + file.string() + ": " + std::strerror(renameErrno));
    }
    SyncFolder(folder);
    return true;
}

nlohmann::json Files::ReadJsonObject(const std::filesystem::path& file) {
    const auto text = Read(file);
    if (!text) return nlohmann::json::object();
    try {
        auto value = nlohmann::json::parse(*text);
        // Valid JSON that is no object, such as [1, 2], falls through to the same handling as a
        // parse error.
        if (value.is_object()) return value;
    } catch (const std::exception&) {
    }
    Log::Error("Unreadable state file " + file.string() + ", kept as .damaged");
    std::error_code ec;
    std::filesystem::path damaged = file;
    damaged += ".damaged";
    std::filesystem::rename(file, damaged, ec);
    return nlohmann::json::object();
}

bool Files::WriteJson(const std::filesystem::path& file, const nlohmann::json& value) {
    std::string error;
    if (WriteAtomic(file, value.dump(2), &error)) return true;
    Log::Error("Cannot save " + file.string() + ": " + error);
    return false;
}

} // namespace eng
