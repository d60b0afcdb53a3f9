#pragma once
#include <string>

#include "engine/objects/Component.h"

// Fills the text widget of its object with a language text when it is created: help pages ("help...") from
// GHelpRes, everything else from GUIRes.
class ResourceText : public eng::Component {
public:
    std::string ResourceCode;
    std::string OriginalText;  // the text as laid out in the scene

    explicit ResourceText(std::string resourceCode = {}, std::string originalText = {})
        : ResourceCode(std::move(resourceCode)), OriginalText(std::move(originalText)) {}

    void LoadLanguageResource();

protected:
    void Awake() override { LoadLanguageResource(); }
};
