#pragma once
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// A file in the temporary folder named for this process, removed when the test is done with it (also when an
// assertion ends the test early), so test runs leave nothing behind.
class TempFile {
public:
    explicit TempFile(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (std::to_string(getpid()) + name)) {}
    ~TempFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string String() const { return path_.string(); }

private:
    std::filesystem::path path_;
};
