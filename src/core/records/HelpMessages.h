#pragma once
#include <memory>
#include <string>
#include <vector>

// The help pages already shown (GVConsts::GameHelpCodes), file "gvsettings"/"gvhlpmsgs".
class HelpMessages {
public:
    std::vector<std::string> DisplayedMessagesCodes;

    // A new record when the file is missing, holds null or cannot be read (that one is kept as ".damaged").
    static std::shared_ptr<HelpMessages> Load();
    // Nothing to repair: a list read from the file is never null.
    void Init() {}
    // False when the file could not be written (logged; the old file stays).
    bool Save() const;
    // Forgets every shown page and saves, so all help shows again.
    void Clear();
    static void Delete();

    template <class V>
    void Fields(V& v) {
        v("DisplayedMessagesCodes", DisplayedMessagesCodes);
    }

private:
    static constexpr const char* PREF_FOLDER = "gvsettings";
    static constexpr const char* PREF_NAME = "gvhlpmsgs";
};
