#pragma once
#include <string>

// One unlocked achievement; title and description come from the language tables of the current language.
class Achievement {
public:
    std::string Code;
    std::string Title;        // not saved
    std::string Description;  // not saved

    Achievement() = default;
    explicit Achievement(std::string code);

    // Fills the title and the description from the language tables.
    void Init();

    template <class V>
    void Fields(V& v) {
        v("Code", Code);
        v.NotSaved("Title", Title);
        v.NotSaved("Description", Description);
    }

    friend bool operator==(const Achievement& a, const Achievement& b) { return a.Code == b.Code; }
};
