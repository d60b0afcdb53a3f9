/*
 * Reads quests written as text files and turns them into the game's quest and level records.
 * Folders finds the quest folders, Read loads quest.txt and then level1.txt, level2.txt and so on,
 * and RecordFiles gives the records back as pairs of file name and JSON text without writing them.
 * Ids are computed from names, so the same sources give the same ids each time. A fault found here
 * throws SourceError with the file or folder it belongs to.
 */
#include "QuestSources.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "MapLegend.h"
#include "SourceText.h"
#include "TextMap.h"
#include "core/GVConsts.h"
#include "core/storage/ObjectHelper.h"
#include "generator/GeneratedLevelCheck.h"

namespace {

namespace fs = std::filesystem;

// Each language's own name for itself.
std::string DisplayName(const std::string& language) {
    // Any code not listed gets "English", so a language added to the game needs its own line here.
    if (language == "it") return "Italiano";
    if (language == "fr") return "Français";
    if (language == "de") return "Deutsch";
    if (language == "es") return "Español";
    return "English";
}

using Texts = std::map<std::string, std::string>;

// One translated entry per language, in the game's language order.
std::vector<EditorQuestTranslatedData> Translations(const Texts& titles, const Texts& descriptions,
                                                    const Texts& endTexts, const Texts& failTexts) {
    std::vector<EditorQuestTranslatedData> items;
    auto text = [](const Texts& texts, const std::string& language) {
        const auto found = texts.find(language);
        // A missing translation becomes an empty text, so every language still gets its entry.
        return found == texts.end() ? std::string() : found->second;
    };
    for (const auto& language : GVConsts::GameLanguages::GetLanguages()) {
        EditorQuestTranslatedData data;
        data.CultureId = language;
        data.CultureDisplayName = DisplayName(language);
        data.Title = text(titles, language);
        data.Description = text(descriptions, language);
        data.GameEndDescription = text(endTexts, language);
        data.GameOverDescription = text(failTexts, language);
        items.push_back(std::move(data));
    }
    return items;
}

// A source may hold only the fields its reader knows: a misspelt key would otherwise be lost silently.
void RefuseUnknownFields(const SourceText& source, const std::set<std::string>& known) {
    for (const auto& key : source.FieldKeys()) {
        // A key may carry a language after a blank: "title it" has the stem "title" and the
        // language "it". Both parts are checked, so "titel it" and "title xx" are refused alike.
        const auto space = key.find(' ');
        const std::string stem = space == std::string::npos ? key : key.substr(0, space);
        if (!known.contains(stem)) throw SourceError(source.FileName + ": unknown field \"" + key + "\"");
        if (space != std::string::npos) {
            const auto languages = GVConsts::GameLanguages::GetLanguages();
            if (std::find(languages.begin(), languages.end(), key.substr(space + 1)) == languages.end())
                throw SourceError(source.FileName + ": \"" + key + "\" names no language of the game");
        }
    }
}

} // namespace

// Makes a version 5 UUID: the SHA-1 of the namespace bytes followed by the name, cut to 16 bytes.
// The same name gives the same id on any machine, and a change to the namespace would change every
// id.
std::string QuestSources::NameId(const std::string& name) {
    // Our namespace for the built-in quests' ids.
    static constexpr std::array<unsigned char, 16> kNamespace{0x5e, 0x1d, 0x7a, 0x42, 0x9c, 0x3b, 0x4f, 0x06,
                                                              0xb2, 0x88, 0x6d, 0x1e, 0x0f, 0x93, 0xa4, 0x57};
    // The buffer has room for the longest digest OpenSSL knows; SHA-1 fills 20 bytes, of which the
    // first 16 are used.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestInit_ex(context, EVP_sha1(), nullptr);
    EVP_DigestUpdate(context, kNamespace.data(), kNamespace.size());
    EVP_DigestUpdate(context, name.data(), name.size());
    EVP_DigestFinal_ex(context, digest.data(), &length);
    EVP_MD_CTX_free(context);
    // The upper half of byte 6 becomes the version, 5, and the top two bits of byte 8 the variant,
    // binary 10. A byte 6 of a7 turns into 57, and a byte 8 of ff into bf.
    digest[6] = static_cast<unsigned char>((digest[6] & 0x0f) | 0x50);
    digest[8] = static_cast<unsigned char>((digest[8] & 0x3f) | 0x80);
    std::string id;
    char hex[3];
    for (int i = 0; i < 16; ++i) {
        // Dashes before these bytes give the usual groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        std::snprintf(hex, sizeof hex, "%02x", digest[i]);
        id += hex;
    }
    return id;
}

std::vector<fs::path> QuestSources::Folders(const fs::path& sources) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(sources))
        if (entry.is_directory() && fs::exists(entry.path() / "quest.txt")) folders.push_back(entry.path());
    // A directory is listed in no fixed order; sorting makes the result the same everywhere.
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::shared_ptr<EditorLevelInfo> QuestSources::ReadLevel(const fs::path& file, const std::string& questName,
                                                          int number) {
    const SourceText source = SourceText::Read(file);
    RefuseUnknownFields(source, {"turns", "title", "intro", "end"});
    auto level = std::make_shared<EditorLevelInfo>();
    level->FileName = file.stem().string();
    // The quest's name is part of the id, so the "level1" of two quests get different ones.
    // Renaming the quest or the file changes the id.
    level->LevelUniqueId = NameId(questName + "/" + level->FileName);
    level->LevelNumber = number;
    // A level without "turns" gets 0, which stands for no limit.
    level->TurnsLimit = source.IntField("turns", 0);
    // Levels have no text for failing, so that field stays empty in each language.
    level->TranslatedItems =
        Translations(source.Texts("title", true), source.Texts("intro", true), source.Texts("end", false), {});
    level->MapItems = TextMap::Build(source, MapLegend::Parse(source));
    const auto faults = GeneratedLevelCheck::Faults(level->MapItems);
    if (!faults.empty()) {
        std::string list;
        // All faults go into one message, so a level can be mended in one go.
        for (const auto& fault : faults) list += "\n  " + fault;
        throw SourceError(file.string() + ": the level cannot be played:" + list);
    }
    return level;
}

QuestSources::Quest QuestSources::Read(const fs::path& folder) {
    const SourceText source = SourceText::Read(folder / "quest.txt");
    RefuseUnknownFields(source, {"name", "team", "author", "title", "description", "end", "fail"});
    Quest quest;
    quest.Info = std::make_shared<EditorQuestInfo>();
    EditorQuestInfo& info = *quest.Info;
    info.FileName = source.Field("name");
    // The ids of the quest and its levels are made from this name, so it is checked before any of
    // them is computed.
    if (info.FileName != folder.filename().string())
        throw SourceError(source.FileName + ": the quest's name must be its folder's name");
    info.QuestId = NameId(info.FileName);
    info.GameVersion = 1;
    info.CurrentVersionNumber = 1;
    info.SuggestedTeamSize = source.IntField("team", 4);
    info.Author = source.Field("author");
    info.TranslatedItems = Translations(source.Texts("title", true), source.Texts("description", true),
                                        source.Texts("end", true), source.Texts("fail", true));
    // Levels are counted up from 1 until a file is missing: with level1, level2 and level4
    // present, reading stops after level2.
    for (int number = 1; fs::exists(folder / ("level" + std::to_string(number) + ".txt")); ++number) {
        quest.Levels.push_back(ReadLevel(folder / ("level" + std::to_string(number) + ".txt"), info.FileName, number));
        // Names are added in the order of Levels and without an extension, which RecordFiles
        // appends.
        info.LevelsFileNames.push_back(quest.Levels.back()->FileName);
    }
    if (quest.Levels.empty()) throw SourceError(folder.string() + ": no level1.txt");
    return quest;
}

// The quest's record comes first, then the levels in order. A level1 is named level1.gvl for the
// archive and level1.json otherwise; the contents are the same JSON either way.
std::vector<std::pair<std::string, std::string>> QuestSources::RecordFiles(const Quest& quest, Naming naming) {
    const bool isArchive = naming == Naming::Archive;
    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back(isArchive ? "gvquest.gvs" : "quest.json", ObjectHelper<EditorQuestInfo>::JSonSerialize(*quest.Info));
    for (const auto& level : quest.Levels)
        files.emplace_back(level->FileName + (isArchive ? ".gvl" : ".json"),
                           ObjectHelper<EditorLevelInfo>::JSonSerialize(*level));
    return files;
}
