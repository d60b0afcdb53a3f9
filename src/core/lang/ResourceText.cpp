/*
 * Looks up ResourceCode in one of two language tables, chosen by its prefix, and writes the result
 * into the owner's text widget. When the result is empty or a std::exception is caught, the
 * problem is logged and the widget keeps its text.
 */
#include "core/lang/ResourceText.h"

#include "core/lang/GHelpRes.h"
#include "core/lang/GUIRes.h"
#include "core/LogHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"

void ResourceText::LoadLanguageResource() {
    if (ResourceCode.empty()) return;
    try {
        const std::string text =
            ResourceCode.starts_with("help") ? GHelpRes::GetString(ResourceCode) : GUIRes::GetString(ResourceCode);
        if (text.empty()) {
            LogHelper::LogDebug("RESOURCE STRING IS EMPTY: " + ResourceCode);
            return;
        }
        if (auto* widget = Owner() ? Owner()->GetComponent<eng::Text>() : nullptr) widget->Value = text;
        else LogHelper::LogDebug("RESOURCE TEXT IS NOT ATTACHED TO TEXT OBJECT: " + ResourceCode);
    } catch (const std::exception&) {
        LogHelper::LogDebug("Error loading resource: " + ResourceCode);
    }
}
