/*
 * Builds a leaderboard row and writes a player's name and score into it. The score is formatted
 * for the current culture.
 */
#include "menus/LeaderboardListItem.h"

#include "context/GVContext.h"
#include "core/lang/CultureFormat.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"
#include "menus/QuestTexts.h"

LeaderboardListItem* LeaderboardListItem::Create(eng::GameObject* parent, const std::string& name) {
    using W = MenuWidgets;
    eng::GameObject* row = W::ListRow(name, parent, 50.0f);
    auto* item = row->AddComponent<LeaderboardListItem>();
    // The right margin of 220 keeps long names clear of the score, which takes 200 + 16 = 216 from
    // that edge.
    item->txtPlayerName = W::AddText(W::Fill("PlayerName", row, 16.0f, 4.0f, 220.0f, 4.0f), 28.0f, eng::TextAlignment::Left);
    item->txtScore = W::AddText(W::Box("Score", row, {1.0f, 0.5f}, {200.0f, 42.0f}, {-16.0f, 0.0f}), 28.0f,
                                eng::TextAlignment::Right);
    item->txtScore->Color = W::TITLE_TEXT;
    return item;
}

void LeaderboardListItem::SetPlayerScore(int64_t score, const std::string& user) {
    // Names come from the services: shown as they are.
    QuestTexts::SetPlainText(txtPlayerName.Get(), user);
    SetPlayerScore(score);
}

// Changes the score alone and leaves the name as it was; the other overload ends here, so both
// format alike.
void LeaderboardListItem::SetPlayerScore(int64_t value) {
    SetText(txtScore.Get(), CultureFormat::FormatNumber(value, GVContext::CurrentCulture()));
}
