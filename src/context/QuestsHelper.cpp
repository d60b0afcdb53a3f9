/*
 * Builds the quest objects used by lists, saved games and play, from a fixed table of built-in
 * quests and from the store in PCContext. Built-in quests read their record from the resources;
 * downloaded ones are wrapped by ToQuestSystem, which leaves QuestInfo unset until
 * GetQuestSystemQuest opens the file. The functions that read the store call PCContext::LoadAll()
 * first.
 */
#include "context/QuestsHelper.h"

#include <algorithm>
#include <stdexcept>

#include "board/LevelHelper.h"
#include "core/records/EditorQuestInfo.h"
#include "core/GVConsts.h"
#include "core/LogHelper.h"
#include "core/storage/ObjectHelper.h"
#include "context/QuestSystemQuest.h"
#include "online/DownloadedQuest.h"
#include "online/PCContext.h"

namespace {

struct EmbeddedQuest {
    const std::string& FileName;
    bool HasLeaderboard;
};

// The order here is the order of the built-in quests in the lists.
const EmbeddedQuest kEmbeddedQuests[] = {
    {GVConsts::Quests::IntroQuest, false},  {GVConsts::Quests::Aworldindanger, true},
    {GVConsts::Quests::TheLostRune, true},  {GVConsts::Quests::Latorreoscura, true},
    {GVConsts::Quests::TheArena, true},     {GVConsts::Quests::TheLostTreasure, true},
};

} // namespace

std::string QuestsHelper::GetQuestFolder(const std::string& fileName) {
    std::string folder = fileName;
    // Only spaces go and case is kept: "My Quest" becomes "MyQuest".
    std::erase(folder, ' ');
    return folder;
}

void QuestsHelper::LoadQuestInfo(QuestSystemQuest& quest) {
    quest.QuestInfo = LevelHelper::LoadQuest(GetQuestFolder(quest.FileName), QUEST_RESOURCE_NAME);
}

QuestsHelper::QuestList QuestsHelper::GetEmbeddedQuests(bool loadQuestInfo) {
    QuestList quests;
    for (const auto& embedded : kEmbeddedQuests) {
        auto quest = std::make_shared<QuestSystemQuest>();
        quest->FileName = embedded.FileName;
        quest->QuestType = GVConsts::QuestTypes::Embedded;
        quest->HasLeaderboard = embedded.HasLeaderboard;
        if (loadQuestInfo) LoadQuestInfo(*quest);
        quests.push_back(std::move(quest));
    }
    return quests;
}

QuestsHelper::QuestList QuestsHelper::GetDownloadedQuests() {
    PCContext::LoadAll();
    QuestList quests;
    for (const auto& downloaded : PCContext::Quests)
        if (downloaded) quests.push_back(ToQuestSystem(downloaded));
    return quests;
}

std::shared_ptr<QuestSystemQuest> QuestsHelper::ToQuestSystem(const std::shared_ptr<DownloadedQuest>& downloaded) {
    auto quest = std::make_shared<QuestSystemQuest>();
    quest->FileName = downloaded->QuestFileName;
    quest->QuestType = GVConsts::QuestTypes::Downloaded;
    quest->IsDownloaded = true;
    quest->DownloadedQuest = downloaded;
    return quest;
}

std::shared_ptr<QuestSystemQuest> QuestsHelper::GetQuestSystemQuest(const std::string& fileName) {
    // A saved game of a downloaded quest can be resumed before anything opened the store.
    PCContext::LoadAll();
    const auto entry = PCContext::GetDownloadedQuestByFileName(fileName);
    // An unknown name throws instead of giving null, so callers must be ready to catch.
    if (!entry) throw std::runtime_error("no downloaded quest is stored as " + fileName);
    auto quest = ToQuestSystem(entry);
    quest->QuestInfo = PCContext::OpenQuestFile(*entry);
    return quest;
}

std::shared_ptr<QuestSystemQuest> QuestsHelper::GetPlayableQuest(const std::string& questId) {
    // Built-in quests come first and are matched by FileName, downloaded ones by QuestId. A
    // built-in quest whose record did not load falls through to the store.
    if (auto embedded = GetEmbeddedQuestInfo(questId); embedded && embedded->QuestInfo) return embedded;
    PCContext::LoadAll();
    for (const auto& downloaded : PCContext::Quests) {
        if (!downloaded || downloaded->QuestId != questId) continue;
        try {
            return GetQuestSystemQuest(downloaded->QuestFileName);
        } catch (const std::exception& error) {
            LogHelper::LogException(error, "The downloaded quest " + questId + " cannot be opened");
            // The first entry with the id decides; a later one with the same id is not tried.
            return nullptr;
        }
    }
    LogHelper::LogDebugError("No built-in or downloaded quest " + questId);
    return nullptr;
}

QuestsHelper::QuestList QuestsHelper::GetAllQuestsForList() {
    QuestList quests = GetEmbeddedQuests(true);
    for (auto& quest : GetDownloadedQuests()) quests.push_back(std::move(quest));
    return quests;
}

std::shared_ptr<QuestSystemQuest> QuestsHelper::GetLoadedQuest(const QuestSystemQuest& quest) {
    // The clone carries only saved fields, which leaves out QuestInfo, so the record is loaded
    // again from the built-in resources.
    auto copy = ObjectHelper<QuestSystemQuest>::JSonClone(quest);
    LoadQuestInfo(*copy);
    return copy;
}

std::shared_ptr<QuestSystemQuest> QuestsHelper::GetEmbeddedQuestInfo(const std::string& fileName) {
    // Asks for the list without records, so that only the matching quest's record is loaded.
    for (auto& quest : GetEmbeddedQuests(false)) {
        if (quest->FileName != fileName) continue;
        LoadQuestInfo(*quest);
        return quest;
    }
    return nullptr;
}

float QuestsHelper::GetLeaderboardBonus(int heroesCount, int questHeroesCount) {
    // Counts how many heroes fewer than the quest's number were taken: 1 of 4 gives 3 and the top
    // bonus of 0.3, 3 of 4 gives 0.1. An equal or larger party gives 0.
    const int fewer = questHeroesCount - heroesCount;
    if (fewer > 2) return 0.3f;
    if (fewer == 2) return 0.2f;
    if (fewer == 1) return 0.1f;
    return 0.0f;
}

void QuestsHelper::PrepareQuestTexts(EditorQuestTranslatedData&) {}
