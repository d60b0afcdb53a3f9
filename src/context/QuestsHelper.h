#pragma once
#include <memory>
#include <string>
#include <vector>

class DownloadedQuest;
class EditorQuestTranslatedData;
class QuestSystemQuest;

// The quest catalogue of the quest list: the built-in quests from the game's resources, then the downloaded ones.
class QuestsHelper {
public:
    using QuestList = std::vector<std::shared_ptr<QuestSystemQuest>>;

    QuestsHelper() = delete;

    // The six built-in quests in list order; with loadQuestInfo each gets its quest record from the resources.
    // A quest whose resource is missing stays in the list without a record (logged).
    static QuestList GetEmbeddedQuests(bool loadQuestInfo);
    // One quest per downloaded quest, in the store's order.
    static QuestList GetDownloadedQuests();
    static QuestList GetAllQuestsForList();
    // The downloaded quest as the quest list offers it, holding its store entry.
    static std::shared_ptr<QuestSystemQuest> ToQuestSystem(const std::shared_ptr<DownloadedQuest>& downloaded);
    // The downloaded quest stored under that file name, with its quest record opened from the stored archive (the
    // store is loaded first when it is not yet); throws when the store has no such quest or its archive does not
    // open.
    static std::shared_ptr<QuestSystemQuest> GetQuestSystemQuest(const std::string& fileName);
    // The quest to play of that id: a built-in quest by its file name, else a downloaded quest by its quest id,
    // with its record; null (logged) when neither is here.
    static std::shared_ptr<QuestSystemQuest> GetPlayableQuest(const std::string& questId);
    // A deep copy of the quest with its record loaded from the resources (so for built-in quests).
    static std::shared_ptr<QuestSystemQuest> GetLoadedQuest(const QuestSystemQuest& quest);
    // The built-in quest with exactly that file name, with its record; null when there is none.
    static std::shared_ptr<QuestSystemQuest> GetEmbeddedQuestInfo(const std::string& fileName);
    // The leaderboard bonus of a party smaller than the quest's suggested team size: 0.1, 0.2 or 0.3 for one, two,
    // or three or more heroes fewer; else 0.
    static float GetLeaderboardBonus(int heroesCount, int questHeroesCount);
    static void PrepareQuestTexts(EditorQuestTranslatedData& transData);

    // The resource folder of a built-in quest: its file name with all blanks removed.
    static std::string GetQuestFolder(const std::string& fileName);
    static constexpr const char* QUEST_RESOURCE_NAME = "quest";

private:
    static void LoadQuestInfo(QuestSystemQuest& quest);
};
