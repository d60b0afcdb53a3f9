#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/Object.h"

namespace eng {

// A list of handlers raised together (the game's delegates, such as MovementCompleted). Raising walks a copy of
// the list, so a handler may add or remove handlers, itself included; a handler removed during a raise is not
// called afterwards in that raise. Main thread only.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    // Adds a handler; the token removes it again.
    Token Add(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{++lastToken_, std::move(handler), true, false, {}});
        entries_.push_back(entry);
        return entry->token;
    }
    // Adds a handler that lives only as long as `owner`: once the owner is destroyed it is never called again
    // and leaves the list at the next raise, so a gone scene object is never called back.
    Token Add(const Object* owner, Handler handler) {
        if (!owner) return Add(std::move(handler));
        const Token token = Add(std::move(handler));
        entries_.back()->owned = true;
        entries_.back()->owner = owner->LifeToken();
        return token;
    }
    // Removes the handler of the token; false when it was not there.
    bool Remove(Token token) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->token == token; });
        if (it == entries_.end()) return false;
        (*it)->live = false;
        entries_.erase(it);
        return true;
    }
    void Clear() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    void Raise(Args... args) const {
        std::erase_if(entries_, [](const auto& e) { return e->owned && e->owner.expired(); });
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->live && !(e->owned && e->owner.expired())) e->handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        Token token;
        Handler handler;
        bool live;
        bool owned = false;
        std::weak_ptr<const void> owner;
    };
    mutable std::vector<std::shared_ptr<Entry>> entries_;  // a raise drops handlers of gone owners
    Token lastToken_ = 0;
};

} // namespace eng
