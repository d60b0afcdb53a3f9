#pragma once
#include <string>

namespace eng {

// The system browser. Opens a page through the running back end (the window opens it with SDL); without one,
// or when the back end cannot, it only logs the address.
class Browser {
public:
    // False when the page could not be opened.
    static bool Open(const std::string& url);
};

} // namespace eng
