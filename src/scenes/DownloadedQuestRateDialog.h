#pragma once
#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class Text;
}

// The rating of a downloaded quest: a star button passes its value; closed without a choice it reports 0.
class DownloadedQuestRateDialog : public BaseUIWindow {
public:
    eng::Event<DownloadedQuestRateDialog*, int> DownloadedQuestRateDialogClosed;
    eng::Ref<eng::Text> txtTitle, txtBody;
    int rating = 0;

    void ButtonRatingClicked(int value);

protected:
    void WindowTransitionCompleted(eng::UIWindow* win, VisualState state) override;
};
