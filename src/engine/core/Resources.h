#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A picture file as loaded: its bytes and, for PNG, its size read from the header. Decoding is the window back
// end's. A missing picture is a 1 x 1 placeholder with no bytes.
struct Picture {
    std::string path;
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    int width = 1;
    int height = 1;
    bool isPlaceholder = true;
};

// Files under the assets folder, addressed by resource path: "Lang/en/gres-en", "Common/Pictures/Gold" (the
// extension may be left out). A missing resource gives a placeholder and one logged warning per path, never an
// error. Paths that would leave the assets folder (absolute, "..") count as missing.
class Resources {
public:
    // The assets folder: DEEPWARD_DEFAULT_ASSETS_DIR unless set (--assets, tests).
    static std::filesystem::path Folder();
    static void SetFolder(const std::filesystem::path& folder);

    // The file of a resource path: the path itself, else with one of the extensions tried in order.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions = {});
    static bool Exists(std::string_view path);
    // The resource paths, without extension and sorted, of the files directly in `folder` that end in one of
    // `extensions` ("Cards/Spells", {".png"} -> "Cards/Spells/card-sp-Fire1", ...); empty when there is none.
    static std::vector<std::string> List(std::string_view folder, std::initializer_list<std::string_view> extensions);

    // The text (UTF-8, a byte-order mark removed); "" when missing.
    static std::string LoadText(std::string_view path);
    // The text, or nullopt without a warning when missing.
    static std::optional<std::string> TryLoadText(std::string_view path);
    // A JSON file; null when missing or unreadable (logged).
    static nlohmann::json LoadJson(std::string_view path);
    // A picture (.png, .jpg); cached by path.
    static Picture LoadPicture(std::string_view path);
    // The raw bytes of any file (sounds: .ogg, .wav); empty when missing.
    static std::vector<uint8_t> LoadBytes(std::string_view path,
                                          std::initializer_list<std::string_view> extensions = {});

    // Logs the missing-resource warning for `path`, once per path; true the first time.
    static bool WarnMissing(std::string_view kind, std::string_view path);
    // Forgets cached pictures and reported paths (tests, a changed folder).
    static void ClearCache();
};

} // namespace eng
