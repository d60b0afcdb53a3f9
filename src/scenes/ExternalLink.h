#pragma once
#include <string>

// Opens pages of the maker in the system browser. Only https addresses are opened: links come from remote
// configuration and settings, which the game does not control.
class ExternalLink {
public:
    ExternalLink() = delete;

    // False (logged) when the address is not https or the browser could not open it.
    static bool Open(const std::string& url);
};
