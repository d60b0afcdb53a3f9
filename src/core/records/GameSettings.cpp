/*
 * Loads and saves the player's settings as one record file and holds the rules for the review
 * prompt, the GV4 links and the language. Load never returns null, and each setter here writes the
 * whole record at once.
 */
#include "core/records/GameSettings.h"

#include "core/GVConsts.h"
#include "core/LogHelper.h"
#include "core/storage/RecordFile.h"

std::shared_ptr<GameSettings> GameSettings::Load() {
    auto settings = RecordFile<GameSettings>::Load(PREF_FOLDER, PREF_NAME, true, &LogHelper::LogDebugError,
                                                   "Settings Load Error: ");
    return settings ? settings : std::make_shared<GameSettings>();
}

bool GameSettings::Save() const {
    return RecordFile<GameSettings>::Save(PREF_FOLDER, PREF_NAME, *this, &LogHelper::LogDebug,
                                          "Settings Save Error: ");
}

bool GameSettings::ShouldPromptReview() {
    if (ReviewAnswer != 0) return false;
    // The new count is saved before it is tested, so runs add up across restarts: a stored 9
    // becomes 10 and prompts, 11 to 19 stay quiet, 20 prompts again.
    ++ReviewRunCounter;
    Save();
    return ReviewRunCounter % 10 == 0;
}

void GameSettings::SetReviewAnswer(int reviewAnswer) {
    if (reviewAnswer == 0) return;
    ReviewAnswer = reviewAnswer;
    Save();
}

void GameSettings::SetGV4ReleaseLink(const std::string& url, const std::string& trailerLink) {
    GV4ReleaseLink = url;
    GV4TrailerLink = trailerLink;
    Save();
}

// A link of "*" counts as not released, just like an empty one.
bool GameSettings::IsGV4Released() const { return !GV4ReleaseLink.empty() && GV4ReleaseLink != "*"; }

std::string GameSettings::GetAppLanguage() const {
    for (const auto& language : GVConsts::GameLanguages::GetLanguages())
        if (AppLanguage == language) return AppLanguage;
    return {};
}
