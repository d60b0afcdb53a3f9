/*
 * Opens another game's release or trailer link and logs an event for the press. One pair of
 * handlers serves both games: the Game record holds pointers to GameSettings members, so the link
 * is read from the current settings at the press, not when the dialog is built.
 */
#include "scenes/ReleaseDialog.h"

#include <exception>

#include "core/records/GameSettings.h"
#include "core/LogHelper.h"
#include "scenes/ExternalLink.h"
#include "context/SceneContext.h"

const ReleaseDialog::Game GV4ReleaseDialog::GAME{&GameSettings::GV4ReleaseLink, &GameSettings::GV4TrailerLink,
                                                 "https://www.youtube.com/@deepward-games", "gv4_dialog_play",
                                                 "gv4_dialog_trailer"};
const ReleaseDialog::Game GVLReleaseDialog::GAME{&GameSettings::GVLReleaseLink, &GameSettings::GVLTrailerLink,
                                                 "https://www.youtube.com/@deepward-games/videos", "gvl_dialog_play",
                                                 "gvl_dialog_trailer"};

void ReleaseDialog::ButtonPlayClicked() {
    try {
        const std::string& link = SceneContext::Settings().*game_.ReleaseLink;
        // With no release link nothing opens, yet the press is still logged; the trailer button
        // opens its fallback page instead.
        if (!link.empty()) ExternalLink::Open(link);
        LogHelper::LogEvent(game_.PlayEvent);
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("ERROR: ") + error.what());
    }
}

void ReleaseDialog::ButtonTrailerClicked() {
    try {
        const std::string& link = SceneContext::Settings().*game_.TrailerLink;
        ExternalLink::Open(link.empty() ? game_.FallbackTrailer : link);
        LogHelper::LogEvent(game_.TrailerEvent);
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("ERROR: ") + error.what());
    }
}
