/*
 * Reads a named record out of a zip archive held in a stream. LoadCompressedQuest and
 * LoadCompressedLevel build the entry name, LoadRecord asks ReadEntry for its text, and
 * ObjectHelper turns that text into an object. ReadEntry makes a fresh Archive on each call,
 * consuming the stream from its current position. An absent entry comes back as nullopt or a null
 * pointer, while an archive or entry that cannot be read throws ZipError.
 */
#include "core/storage/ZipEngineDefault.h"

#include <zip.h>

#include <iterator>
#include <memory>
#include <sstream>

#include "core/GVConsts.h"
#include "core/storage/ObjectHelper.h"

namespace {

// Copies the text before zip_error_fini, because the string belongs to the error object. The error
// is finished afterwards, so call this once per failure.
std::string ZipErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

// The archive over a memory copy of the stream; the stream stays open for the caller. Opened without the
// consistency check, which would refuse an archive with a repeated entry name (the first one is read).
struct Archive {
    // libzip reads straight from this buffer (the 0 passed on creation means it neither copies nor
    // frees it), so the bytes must stay unchanged until zip_discard has run.
    std::string bytes;
    zip_t* zip = nullptr;

    explicit Archive(std::istream& stream)
        : bytes(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (!source) throw ZipError("cannot read the archive: " + ZipErrorText(&error));
        zip = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!zip) {
            // Only a successful open takes over the source; after a failure it is still ours to
            // free.
            zip_source_free(source);
            throw ZipError("damaged archive: " + ZipErrorText(&error));
        }
        zip_error_fini(&error);
    }
    ~Archive() {
        if (zip) zip_discard(zip);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
};

std::string ReadIndex(zip_t* zip, zip_uint64_t index, const std::string& name) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip, index, 0, &stat) != 0) throw ZipError("damaged entry " + name);
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > ZipEngineDefault::MaxEntryBytes)
        throw ZipError("entry " + name + " is too large");
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), &zip_fclose);
    if (!file) throw ZipError("cannot open entry " + name + ": " + zip_strerror(zip));
    // Read one byte past the cap, so an entry whose header understates its size is caught as well.
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t count = zip_fread(file.get(), buffer, sizeof buffer);
        if (count < 0) throw ZipError("damaged entry " + name + ": " + zip_file_strerror(file.get()));
        if (count == 0) break;
        // With 64 KiB per read, an entry of exactly 16 MiB passes after 256 full reads, and one
        // byte more throws.
        text.append(buffer, static_cast<size_t>(count));
        if (text.size() > ZipEngineDefault::MaxEntryBytes) throw ZipError("entry " + name + " is too large");
    }
    return text;
}

template <class T>
std::shared_ptr<T> LoadRecord(std::istream& stream, const std::string& entryName) {
    const auto text = ZipEngineDefault::ReadEntry(stream, entryName);
    if (!text) return nullptr;
    std::istringstream entry(*text);
    return ObjectHelper<T>::JSonDeserialize(entry);
}

} // namespace

std::optional<std::string> ZipEngineDefault::ReadEntry(std::istream& stream, const std::string& entryName) {
    Archive archive(stream);
    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    // In an archive of 300 entries only indexes 0 to 255 are compared; a match at 256 or later
    // counts as absent.
    const zip_int64_t scanned = count < MaxEntries ? count : MaxEntries;
    for (zip_int64_t i = 0; i < scanned; ++i) {
        // Raw names are compared byte for byte, without libzip converting their encoding.
        const char* name = zip_get_name(archive.zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (name && entryName == name) return ReadIndex(archive.zip, static_cast<zip_uint64_t>(i), entryName);
    }
    return std::nullopt;
}

std::shared_ptr<EditorQuestInfo> ZipEngineDefault::LoadCompressedQuest(std::istream& stream) {
    return LoadRecord<EditorQuestInfo>(stream, GVConsts::QUEST_FILE_NAME);
}

std::shared_ptr<EditorLevelInfo> ZipEngineDefault::LoadCompressedLevel(std::istream& stream, int levelNumber) {
    return LoadRecord<EditorLevelInfo>(
        stream, GVConsts::LEVEL_FILE_NAME + std::to_string(levelNumber) + GVConsts::LEVEL_FILE_EXTENSION);
}
