/*
 * Loads translated texts from "key=value" files and answers lookups by key. Construction runs
 * LoadResources, which reads the English table and, for another language, a second table;
 * ParseTable fills both. Lookups and parsing share NormaliseKey, so a key matches however it is
 * cased or padded. The resource folder is shared by all managers, and changing it raises the
 * version that table fronts compare.
 */
#include "core/lang/BaseResourceManager.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "core/lang/CultureContext.h"
#include "core/LogHelper.h"

namespace {

// Handed out by reference so that SetResourceFolder can replace the value; it starts as the folder
// fixed at build time.
std::filesystem::path& ResourceFolderValue() {
    static std::filesystem::path folder = DEEPWARD_DEFAULT_ASSETS_DIR;
    return folder;
}

std::string_view Trim(std::string_view text) {
    // The cast matters: std::isspace has undefined behaviour for negative values, which bytes of
    // UTF-8 text can be where char is signed.
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A text resource under the resource folder; resource paths name files without their ".txt".
std::optional<std::string> ReadTextResource(const std::string& resourcePath) {
    // Binary mode leaves line endings as they are; ParseTable deals with CRLF itself. An existing
    // but empty file gives an empty text, not nullopt.
    std::ifstream file(BaseResourceManager::ResourceFolder() / (resourcePath + ".txt"), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

BaseResourceManager::BaseResourceManager(std::string fileName) : BaseFileName(std::move(fileName)) {
    LoadResources();
}

void BaseResourceManager::LoadResources() {
    try {
        BaseEntries.clear();
        LocalizedEntries.reset();
        Culture = CultureCode(CurrentCulture());
        LogHelper::LogDebug("Resource manager loading with culture: " + Culture);
        LoadResources(BaseFileName, BaseEntries);
        if (!Culture.empty() && Culture != "en") {
            // Created before loading, so a missing localised file leaves an empty table and
            // lookups go on to English. For "it" the file is "Lang/it/<name>-it.txt".
            LocalizedEntries.emplace();
            LoadResources(Culture + "/" + BaseFileName + "-" + Culture, *LocalizedEntries);
        }
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(std::string("Error initializing resources: ") + error.what());
    }
}

void BaseResourceManager::LoadResources(const std::string& fileName, Entries& entries) {
    try {
        const auto text = ReadTextResource("Lang/" + fileName);
        if (!text) {
            LogHelper::LogDebugError("Resource file not found: " + fileName);
            return;
        }
        ParseTable(*text, entries);
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(std::string("Error initializing resources: ") + error.what());
    }
}

std::optional<std::string> BaseResourceManager::FindString(const std::string& key) const {
    const std::string normalised = NormaliseKey(key);
    // Localised text comes first. An empty text counts as missing, so "title=" in the localised
    // table still shows the English title.
    for (const Entries* entries : {LocalizedEntries ? &*LocalizedEntries : nullptr, &BaseEntries}) {
        if (!entries) continue;
        const auto found = entries->find(normalised);
        if (found != entries->end() && !found->second.empty()) return found->second;
    }
    return std::nullopt;
}

std::string BaseResourceManager::GetString(const std::string& key) const {
    if (auto text = FindString(key)) return *text;
    LogHelper::LogDebugError("Cannot find resource key: '" + key + "' ");
    return key;
}

// A line with '=' after its first character starts an entry; other lines continue the current
// value. "a=1", "b", "c=2" give a = "1\nb" and c = "2". Lines before the first key are dropped.
void BaseResourceManager::ParseTable(std::string_view text, Entries& entries) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) text.remove_prefix(bom.size());
    // The file's last line feed ends its last line; it does not start an empty one.
    if (text.ends_with('\n')) text.remove_suffix(1);

    std::optional<std::string> key;
    std::string value;
    const auto store = [&] {
        // A key that is blank after trimming is not stored, and its continuation lines go with it.
        if (key && !key->empty()) entries.emplace(*key, value);  // emplace keeps the first definition
    };
    while (true) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const size_t equals = line.find('=');
        if (equals != std::string_view::npos && equals > 0) {
            store();
            key = NormaliseKey(line.substr(0, equals));
            value.assign(line.substr(equals + 1));
        } else if (key) {
            value.append("\n").append(line);
        }
        // Must come before the next step: npos + 1 wraps to 0, which would remove nothing and loop
        // forever.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    // An entry is stored when the next key appears, so the last one needs this call.
    store();
}

std::string BaseResourceManager::NormaliseKey(std::string_view key) {
    std::string normalised(Trim(key));
    std::transform(normalised.begin(), normalised.end(), normalised.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return normalised;
}

std::string BaseResourceManager::CurrentCulture() { return CultureContext::CurrentLanguage(); }

// A shorter or empty culture is fine, since substr stops at the end: "" gives "".
std::string BaseResourceManager::CultureCode(const std::string& culture) {
    return NormaliseKey(std::string_view(culture).substr(0, 2));
}

std::string BaseResourceManager::CurrentLanguageCode() {
    const std::string code = CultureCode(CurrentCulture());
    return code.empty() ? "en" : code;
}

// The folder is set before the version grows, so fronts that reload find the new path.
void BaseResourceManager::SetResourceFolder(std::filesystem::path folder) {
    ResourceFolderValue() = std::move(folder);
    ReloadAll();
}

std::filesystem::path BaseResourceManager::ResourceFolder() { return ResourceFolderValue(); }

void BaseResourceManager::LogLookupError(const std::exception& error) {
    LogHelper::LogDebug(std::string("Error getting string: ") + error.what());
}
