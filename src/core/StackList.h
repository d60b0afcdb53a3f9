#pragma once
#include <vector>

// A list used as a stack (the top is the last element); the scene navigation keeps one. Every list operation
// stays available.
template <class T>
class StackList : public std::vector<T> {
public:
    void Push(T item) { this->push_back(std::move(item)); }
    // Removes and returns the top; the default value, changing nothing, when empty.
    T Pop() {
        if (this->empty()) return T{};
        T top = std::move(this->back());
        this->pop_back();
        return top;
    }
    // The top without removing it; the default value when empty.
    T Peek() const { return this->empty() ? T{} : this->back(); }
    int Count() const { return static_cast<int>(this->size()); }
    void Clear() { this->clear(); }
};
