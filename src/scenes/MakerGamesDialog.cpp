/*
 * Opens the store pages of other games and logs each choice as an event. Three kinds of data drive
 * it: the fixed table maps game codes to pages, while the settings decide whether the GV4 button
 * shows and where it leads.
 */
#include "scenes/MakerGamesDialog.h"

#include <exception>
#include <map>

#include "core/records/GameSettings.h"
#include "core/LogHelper.h"
#include "engine/objects/GameObject.h"
#include "scenes/ExternalLink.h"
#include "context/SceneContext.h"

namespace {

const std::map<std::string, std::string> kStorePages{
    {"GVL", "https://play.google.com/store/apps/developer?id=Deepward+Games&game=gvl"},
    {"GV3", "https://play.google.com/store/apps/developer?id=Deepward+Games&game=gv3"},
    {"GV2", "https://play.google.com/store/apps/developer?id=Deepward+Games&game=gv2"},
    {"GVA", "https://play.google.com/store/apps/developer?id=Deepward+Games&game=gva"},
};

} // namespace

void MakerGamesDialog::Show() {
    BaseUIWindow::Show();
    UpdateButtons();
}

void MakerGamesDialog::UpdateButtons() {
    try {
        // Read again at each Show, so a changed setting takes effect the next time the dialog
        // opens.
        SetActive(btnGV4.Get(), SceneContext::Settings().IsGV4Released());
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("ERROR: ") + error.what());
    }
}

void MakerGamesDialog::ButtonGV4Clicked() {
    const std::string& link = SceneContext::Settings().GV4ReleaseLink;
    if (!link.empty()) ExternalLink::Open(link);
    LogDownload("GV4");
}

void MakerGamesDialog::OpenStorePage(const std::string& code) {
    // The code must be a key of kStorePages: at() throws std::out_of_range otherwise, before
    // anything is opened or logged.
    ExternalLink::Open(kStorePages.at(code));
    LogDownload(code);
}

void MakerGamesDialog::LogDownload(const std::string& code) { LogHelper::LogEvent("MakerGamesDownload", {{"Game", code}}); }
