#pragma once
#include <cstdint>
#include <string>

// The message the service sent with the last login; kept on disk until a newer one arrives.
class InfoMessage {
public:
    int32_t MessageNum = 0;
    std::string MessageText;
    bool IsRead = false;

    template <class V>
    void Fields(V& v) {
        v("MessageNum", MessageNum);
        v("MessageText", MessageText);
        v("IsRead", IsRead);
    }
};
