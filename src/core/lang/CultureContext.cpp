/*
 * Chooses the game language: a culture that was set is returned unchanged, while the device
 * language is reduced to a supported two-letter code.
 */
#include "core/lang/CultureContext.h"

#include <cctype>

#include "core/GVConsts.h"

std::string CultureContext::CurrentLanguage() {
    if (!currentCulture_.empty()) return currentCulture_;
    return DeviceGameLanguage();
}

std::string CultureContext::DeviceGameLanguage() {
    std::string code;
    for (char c : deviceLanguage_.substr(0, 2)) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Keeps longer codes from matching by prefix: "it_IT" counts as Italian, but "ita" falls
    // through to English.
    const bool separated =
        deviceLanguage_.size() <= 2 || !std::isalpha(static_cast<unsigned char>(deviceLanguage_[2]));
    for (const auto& language : {GVConsts::GameLanguages::IT, GVConsts::GameLanguages::FR,
                                 GVConsts::GameLanguages::DE, GVConsts::GameLanguages::ES})
        if (separated && code == language) return language;
    return GVConsts::GameLanguages::EN;
}
