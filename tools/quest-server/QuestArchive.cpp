/*
 * Packs named contents into a zip held in memory, collects such contents from a folder, and
 * encodes bytes as Base64 text. Build writes through a libzip buffer source and reads the finished
 * bytes back from it. ReadFolder's sorted order and Build's fixed entry date together make the
 * same folder give the same entries each time.
 */
#include "QuestArchive.h"

#include <openssl/evp.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

std::string QuestArchive::Build(const std::vector<Entry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) throw std::runtime_error("zip buffer: " + std::string(zip_error_strerror(&error)));
    // zip_close drops the archive's reference to the source; this second one keeps the buffer
    // alive so the bytes can be read afterwards.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        throw std::runtime_error("zip open: " + std::string(zip_error_strerror(&error)));
    }
    // Every entry carries one fixed date (1 January 2026, in the archive's DOS form), so a quest always packs to
    // the same bytes: a stored download can be compared with the server's archive made a second later.
    constexpr zip_uint16_t kDosTime = 0, kDosDate = (2026 - 1980) << 9 | 1 << 5 | 1;
    for (const auto& [name, contents] : entries) {
        // The last argument, 0, leaves the memory with the caller. libzip reads it only in
        // zip_close, so the entries must live until then.
        zip_source_t* data = zip_source_buffer(archive, contents.data(), contents.size(), 0);
        const zip_int64_t index = data ? zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 || zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), kDosTime, kDosDate, 0) < 0) {
            // Once added, the data source belongs to the archive and zip_discard frees it; only a
            // source that was not added is freed here.
            if (index < 0) zip_source_free(data);
            zip_discard(archive);
            zip_source_free(buffer);
            throw std::runtime_error("zip add " + name);
        }
    }
    if (zip_close(archive) < 0) {
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        zip_source_free(buffer);
        throw std::runtime_error("zip close");
    }
    std::string bytes;
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        bytes.resize(stat.size);
        const zip_int64_t read = zip_source_read(buffer, bytes.data(), stat.size);
        // Cuts the text to what was really read; a read error gives an empty text, which is
        // reported below.
        bytes.resize(read < 0 ? 0 : static_cast<std::size_t>(read));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (bytes.empty()) throw std::runtime_error("zip read back");
    return bytes;
}

std::vector<QuestArchive::Entry> QuestArchive::ReadFolder(const std::filesystem::path& folder) {
    std::vector<Entry> entries;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (!file.is_regular_file() || file.path().filename() == "meta.json") continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream contents;
        contents << in.rdbuf();
        entries.emplace_back(file.path().filename().string(), contents.str());
    }
    // Directory iteration has no set order, so without sorting the archive's bytes could differ
    // between machines.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::string QuestArchive::EncodeBase64(const std::string& bytes) {
    // Three bytes make four characters, rounded up, and EVP_EncodeBlock adds a closing zero: 5
    // bytes need 8 + 1 = 9. The returned length, 8, leaves that zero out.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}
