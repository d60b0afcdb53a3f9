#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A file could not be found, read or written, or its name was refused.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Files of the persistent data folder, addressed by a folder name and a file name. Names holding a path
// separator, "." or "..", a NUL byte, or an absolute path are refused, so no name from outside reaches another
// place. Every write is atomic: a temporary file in the same folder is written and synced, then renamed over the
// old one, so a crash or a full disk never leaves a half-written file. Every failure throws StorageError.
class StorageEngine {
public:
    StorageEngine() = delete;

    // The data folder joined with folderName and, when it is not empty, with fileName.
    static std::filesystem::path BuildPath(std::string_view folderName, std::string_view fileName = {});
    static bool FileExists(std::string_view folderName, std::string_view fileName);
    // The whole file as UTF-8 text; a byte-order mark is dropped.
    static std::string ReadFile(std::string_view folderName, std::string_view fileName);
    static std::vector<uint8_t> ReadFileBytes(std::string_view folderName, std::string_view fileName);
    // Creates the folder when needed, then replaces the file atomically.
    static void WriteFile(std::string_view folderName, std::string_view fileName, std::string_view contents);
    static void WriteFile(std::string_view folderName, std::string_view fileName,
                          const std::vector<uint8_t>& contents);
    static void EnsureFolderExists(std::string_view folderName);
    // Deleting a file that does not exist is no error.
    static void DeleteFile(std::string_view folderName, std::string_view fileName);
    // The existing file opened for reading.
    static std::unique_ptr<std::istream> OpenStream(std::string_view folderName, std::string_view fileName);
    // Names of the regular files in the folder, sorted; empty when the folder does not exist.
    static std::vector<std::string> ListFiles(std::string_view folderName);
    // Keeps the file as fileName + ".damaged" (replacing an older one) so a fresh file can take its place.
    static void KeepAsDamaged(std::string_view folderName, std::string_view fileName);
    // A regular file, or something else (a folder) holds that name.
    static bool NameIsTaken(std::string_view folderName, std::string_view fileName);
    // Removes the temporary files of writes that a kill or a crash interrupted (".NAME.tmp-XXXXXX" in the data
    // folder and its folders) that are older than a minute and older than this process, so no write still in
    // progress loses its file. Returns how many were removed; errors are logged, never raised.
    static int RemoveStaleTemporaryFiles();

    // Tests: called after the temporary file is written and synced, before it replaces the old file; a hook that
    // throws makes the write fail there. Pass nullptr to remove it.
    static void SetBeforeReplaceHook(std::function<void(const std::filesystem::path& temporaryFile)> hook);
    // Tests: the device has room for `bytes` more bytes of written data; a write that needs more fails as on a
    // full disk (ENOSPC) after filling the room. nullopt gives back the real device.
    static void SetSpaceLeft(std::optional<size_t> bytes);

private:
    static void WriteBytes(std::string_view folderName, std::string_view fileName, const void* data, size_t size);
};
