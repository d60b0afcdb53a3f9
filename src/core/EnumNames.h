#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// One name table per enumeration. Saved files hold enumerations by member name, so a table is part of the file
// format. Specialise EnumNames<E> with either
//   static constexpr std::array<std::string_view, N> Names   (members numbered 0..N-1, in order), or
//   static constexpr std::array<std::pair<E, std::string_view>, N> Pairs   (any numbering).
template <class E>
struct EnumNames;

// A record could not be written or read: malformed JSON, a wrong value type, an unknown enumeration name.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && (requires { EnumNames<E>::Names; } || requires { EnumNames<E>::Pairs; });

// The member name of a value; throws RecordError for a value outside the table.
template <NamedEnum E>
std::string_view EnumToName(E value) {
    if constexpr (requires { EnumNames<E>::Pairs; }) {
        for (const auto& [member, name] : EnumNames<E>::Pairs)
            if (member == value) return name;
    } else {
        const auto index = static_cast<std::size_t>(value);
        if (index < EnumNames<E>::Names.size()) return EnumNames<E>::Names[index];
    }
    throw RecordError("enumeration value " + std::to_string(static_cast<long long>(value)) + " has no name");
}

// The value of an exact (case-sensitive) member name; an unknown name throws RecordError, never a default.
template <NamedEnum E>
E EnumFromName(std::string_view name) {
    if constexpr (requires { EnumNames<E>::Pairs; }) {
        for (const auto& [member, memberName] : EnumNames<E>::Pairs)
            if (memberName == name) return member;
    } else {
        const auto& names = EnumNames<E>::Names;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<E>(i);
    }
    throw RecordError("unknown enumeration member \"" + std::string(name) + "\"");
}

// Every member of an enumeration, in table order (tests and lists).
template <NamedEnum E>
auto EnumMembers() {
    if constexpr (requires { EnumNames<E>::Pairs; }) {
        std::array<E, EnumNames<E>::Pairs.size()> members{};
        for (std::size_t i = 0; i < members.size(); ++i) members[i] = EnumNames<E>::Pairs[i].first;
        return members;
    } else {
        std::array<E, EnumNames<E>::Names.size()> members{};
        for (std::size_t i = 0; i < members.size(); ++i) members[i] = static_cast<E>(i);
        return members;
    }
}
