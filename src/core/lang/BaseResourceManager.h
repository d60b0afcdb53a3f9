#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

// One language table pair: the English base table "Lang/<name>" and, for another culture, the localised table
// "Lang/<culture>/<name>-<culture>". Keys are case-insensitive and trimmed; a key missing from the localised
// table falls back to English.
class BaseResourceManager {
public:
    using Entries = std::map<std::string, std::string>;

    std::string BaseFileName;
    std::string LocalFileName;  // not used
    std::string Culture;        // two-letter code of the localised table; empty or "en" for English only
    std::optional<Entries> LocalizedEntries;  // absent for English
    Entries BaseEntries;

    // Sets the table name and loads it in the current culture.
    explicit BaseResourceManager(std::string fileName);

    void LoadResources();
    // Loads the text resource "Lang/" + fileName into entries; a missing resource is logged and adds nothing.
    void LoadResources(const std::string& fileName, Entries& entries);

    // The text of the key; the key itself (and a logged error) when neither table has a non-empty text.
    std::string GetString(const std::string& key) const;
    // The text of the key, or nothing when neither table has a non-empty text. Logs nothing: for callers that
    // have a fallback of their own.
    std::optional<std::string> FindString(const std::string& key) const;

    // Parses a table text (UTF-8, an optional byte-order mark, LF or CRLF lines) into entries; the first
    // definition of a key wins.
    static void ParseTable(std::string_view text, Entries& entries);
    // The key as stored: trimmed and lower-cased.
    static std::string NormaliseKey(std::string_view key);

    // The culture the tables are built in: the game's current language (CultureContext). Every table front
    // reloads itself when it changes.
    static std::string CurrentCulture();
    // The two-letter table code of a culture ("it-IT" gives "it").
    static std::string CultureCode(const std::string& culture);
    // The two-letter code of the current culture, "en" when none is set.
    static std::string CurrentLanguageCode();

    // The folder that holds "Lang/" (the game's assets folder unless a test sets another). Setting it makes every
    // table front load again.
    static void SetResourceFolder(std::filesystem::path folder);
    static std::filesystem::path ResourceFolder();
    // Makes every table front load its table again on its next lookup.
    static void ReloadAll() { ++tablesVersion_; }
    // Grows by one whenever the tables must be loaded again.
    static int TablesVersion() { return tablesVersion_; }

    static void LogLookupError(const std::exception& error);

private:
    static inline int tablesVersion_ = 0;
};

// The static front of one table (GRes, GUIRes, ...): the table is built on first use, and again after Reset(),
// after BaseResourceManager::ReloadAll() or once the current culture has changed.
template <class Table>
class ResourceFront {
public:
    static BaseResourceManager& ResourceManager() {
        if (!resManager || version != BaseResourceManager::TablesVersion() ||
            resManager->Culture != BaseResourceManager::CultureCode(BaseResourceManager::CurrentCulture())) {
            version = BaseResourceManager::TablesVersion();
            resManager = std::make_unique<BaseResourceManager>(Table::FILE_NAME);
        }
        return *resManager;
    }
    // The text of the key, the key itself when it is missing, empty on an unexpected error.
    static std::string GetString(const std::string& key) {
        try {
            return ResourceManager().GetString(key);
        } catch (const std::exception& error) {
            BaseResourceManager::LogLookupError(error);
            return {};
        }
    }
    // The text of the key, or nothing when it is missing (see BaseResourceManager::FindString).
    static std::optional<std::string> FindString(const std::string& key) {
        try {
            return ResourceManager().FindString(key);
        } catch (const std::exception& error) {
            BaseResourceManager::LogLookupError(error);
            return std::nullopt;
        }
    }
    // Forgets the table; the next lookup loads it again.
    static void Reset() { resManager.reset(); }

private:
    static inline std::unique_ptr<BaseResourceManager> resManager;
    static inline int version = 0;
};
