#pragma once
#include <string>
#include <vector>

// Every language key the code can ask for, keys built at run time included, with the table it is read from.
// The language tests check each in all five languages, so a key used by new code is listed here: add a fixed
// key to the list in LanguageKeys.cpp, or a function that builds a family of keys to its sections.
class LanguageKeys {
public:
    LanguageKeys() = delete;

    struct Key {
        std::string Table;  // FILE_NAME of the table's front ("gres", "gcardsres"...)
        std::string Name;
    };

    static std::vector<Key> All();
};
