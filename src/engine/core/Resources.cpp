/*
 * Turns resource paths into files under the assets folder and loads them as text, JSON, pictures
 * or raw bytes. The loaders go through Resolve, which refuses paths that would leave the folder
 * and then tries the extensions. A failed lookup goes to WarnMissing, except in TryLoadText, and
 * gives an empty or placeholder result. The folder, the set of reported paths and the picture
 * cache share one mutex, held for short accesses and not while files are read.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace eng {
namespace {

// The mutex guards the other three members. It is not recursive, so a function holding it must not
// call another one here that takes it.
struct State {
    std::mutex mutex;
    std::filesystem::path folder = DEEPWARD_DEFAULT_ASSETS_DIR;
    std::set<std::string, std::less<>> reported;
    std::map<std::string, Picture, std::less<>> pictures;
};

State& Shared() {
    static State state;
    return state;
}

// A resource path may only name a file inside the assets folder.
bool IsSafe(std::string_view path) {
    // A zero character would end the name early once it is handed to the system as a C string.
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find('\0') != std::string_view::npos)
        return false;
    const std::filesystem::path p{std::string(path)};
    if (p.has_root_name() || p.has_root_directory()) return false;
    // Compared part by part, so "a/../b" is refused while a name such as "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty vector, which callers can tell from nullopt for one that cannot
    // be opened.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The caller must make sure that four bytes exist from `at` on. The bytes 00 00 01 00 give 256.
uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}

} // namespace

std::filesystem::path Resources::Folder() {
    std::lock_guard lock(Shared().mutex);
    return Shared().folder;
}

void Resources::SetFolder(const std::filesystem::path& folder) {
    {
        std::lock_guard lock(Shared().mutex);
        Shared().folder = folder;
    }
    // Cached pictures and reported paths are keyed by resource path, so they would be stale in the
    // new folder. The call stands outside the block above because it takes the same mutex.
    ClearCache();
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions) {
    if (!IsSafe(path)) return std::nullopt;
    const std::filesystem::path base = Folder() / std::string(path);
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (std::string_view ext : extensions) {
        std::filesystem::path candidate = base;
        // Appends rather than replaces, so "Map.v2" is tried as "Map.v2.png". The order of the
        // list decides when several files exist.
        candidate += std::string(ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    return Resolve(path, {".txt", ".json", ".png", ".jpg", ".ogg", ".wav"}).has_value();
}

std::vector<std::string> Resources::List(std::string_view folder,
                                         std::initializer_list<std::string_view> extensions) {
    std::vector<std::string> paths;
    if (!IsSafe(folder)) return paths;
    std::error_code ec;
    // With an error code given, a folder that cannot be opened yields no entries instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(Folder() / std::string(folder), ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string ext = entry.path().extension().string();
        // The match is exact, with the dot and in the same case. Two files that differ only in a
        // wanted extension give the same path twice.
        for (std::string_view wanted : extensions)
            if (ext == wanted) paths.push_back(std::string(folder) + "/" + entry.path().stem().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool Resources::WarnMissing(std::string_view kind, std::string_view path) {
    {
        std::lock_guard lock(Shared().mutex);
        // The path alone is the key, so a path reported as a missing text is not reported again as
        // a missing picture.
        if (!Shared().reported.emplace(path).second) return false;
    }
    Log::Warning("Missing " + std::string(kind) + " \"" + std::string(path) + "\": using a placeholder");
    return true;
}

std::optional<std::string> Resources::TryLoadText(std::string_view path) {
    const auto file = Resolve(path, {".txt", ".json"});
    if (!file) return std::nullopt;
    auto bytes = ReadFile(*file);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // Tests for the mark at the start only; the JSON loader gets its text from here and so without
    // the mark too.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

std::string Resources::LoadText(std::string_view path) {
    if (auto text = TryLoadText(path)) return *text;
    WarnMissing("text", path);
    return {};
}

nlohmann::json Resources::LoadJson(std::string_view path) {
    const auto text = TryLoadText(path);
    if (!text) {
        WarnMissing("config", path);
        return nullptr;
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        // Unlike a missing file, a parse error is logged on every call.
        Log::Error("Unreadable JSON in \"" + std::string(path) + "\": " + e.what());
        return nullptr;
    }
}

// Looks in the cache, loads without the lock, then locks again to store. Two threads may therefore
// load the same picture at once; emplace keeps the first entry, and each caller gets a usable one.
Picture Resources::LoadPicture(std::string_view path) {
    {
        std::lock_guard lock(Shared().mutex);
        if (auto it = Shared().pictures.find(path); it != Shared().pictures.end()) return it->second;
    }
    Picture picture;
    picture.path = std::string(path);
    const auto file = Resolve(path, {".png", ".jpg", ".jpeg"});
    auto bytes = file ? ReadFile(*file) : std::nullopt;
    if (bytes && !bytes->empty()) {
        static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        // The size can be read without decoding: 8 bytes of signature, 8 of chunk length and type,
        // then width at 16 and height at 20, which makes 24 bytes the least needed.
        if (bytes->size() >= 24 && std::equal(kPngSignature, kPngSignature + 8, bytes->begin())) {
            picture.width = static_cast<int>(BigEndian32(*bytes, 16));
            picture.height = static_cast<int>(BigEndian32(*bytes, 20));
        } else {
            picture.width = picture.height = 0;  // known once decoded
        }
        picture.bytes = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
        picture.isPlaceholder = false;
    } else {
        // An empty vector rather than a null pointer, so the bytes can be read without a check. An
        // empty file ends up here as well.
        picture.bytes = std::make_shared<const std::vector<uint8_t>>();
        WarnMissing("picture", path);
    }
    std::lock_guard lock(Shared().mutex);
    // Placeholders are cached too, so a file added later is not seen until ClearCache.
    Shared().pictures.emplace(picture.path, picture);
    return picture;
}

std::vector<uint8_t> Resources::LoadBytes(std::string_view path, std::initializer_list<std::string_view> extensions) {
    const auto file = Resolve(path, extensions);
    // An empty file counts as found and gives no warning.
    if (auto bytes = file ? ReadFile(*file) : std::nullopt) return std::move(*bytes);
    WarnMissing("file", path);
    return {};
}

void Resources::ClearCache() {
    std::lock_guard lock(Shared().mutex);
    Shared().reported.clear();
    // Pictures already handed out keep their bytes, since each copy shares ownership of them.
    Shared().pictures.clear();
}

} // namespace eng
