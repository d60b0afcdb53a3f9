#pragma once
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/lang/DateTime.h"
#include "core/EnumNames.h"
#include "core/storage/PolymorphicRecord.h"

// Writes a record's members to a JSON object or reads them back, by the record's member list:
//     template <class V> void Fields(V& v) {
//         v("ccqq", QuestStatus);                 // saved under a short key
//         v("WCols", WCols, WCols != 0);          // written only when the condition holds ("...Specified")
//         v.NotSaved("HighlightStatus", HighlightStatus);  // not saved: only the full copy writes and reads it
//         v.Property("immm", [&] { return IsMonster(); });  // a derived value: written, ignored on read
//     }
// Records that sit in base-typed places list theirs in a virtual Fields(JsonVisitor&) (see PolymorphicRecord); a
// plain struct that cannot carry a member list gets a free RecordFields(JsonVisitor&, T&).
// Reading modes:
//   ReadText          zero numbers, false booleans and the minimum date in the text are skipped, as are nulls and
//                     absent members: all of them keep the constructor's value.
//   ReadTextDefaults  every value in the text is taken; an absent member becomes zero, false or null (empty).
//                     A null in the text is skipped.
//   ReadStream        every value is taken, nulls included; absent members keep the constructor's value.
// Writing leaves out null members: empty optionals and null records. A string is never null: an empty one is
// written as "".
// Members marked not saved are skipped, unless the visitor includes them (the full copy of MultiObjectHelper);
// then every one that is a value (not a link to another object) is written and read under its name.
class JsonVisitor {
public:
    using Json = nlohmann::ordered_json;
    enum class Mode { Write, ReadText, ReadTextDefaults, ReadStream };

    JsonVisitor(Json& node, Mode mode, bool includeNotSaved = false)
        : node_(node), mode_(mode), includeNotSaved_(includeNotSaved) {}

    bool IsWriting() const { return mode_ == Mode::Write; }
    Mode GetMode() const { return mode_; }

    template <class T>
    void operator()(const char* key, T& member) {
        if (IsWriting()) Write(key, member);
        else Read(key, member);
    }

    template <class T>
    void operator()(const char* key, T& member, bool writeWhen) {
        if (!IsWriting()) Read(key, member);
        else if (writeWhen) Write(key, member);
    }

    template <class T>
    void NotSaved(const char* name, T& member);

    template <class Getter>
    void Property(const char* key, Getter&& get) {
        if (!IsWriting()) return;
        auto value = get();
        Write(key, value);
    }

    // Value conversions, also used for whole documents.
    template <class T>
    static Json ToJson(const T& value, bool includeNotSaved = false);
    template <class T>
    static void FromJson(const Json& value, T& out, Mode mode, bool includeNotSaved = false);

private:
    template <class T>
    void Write(const char* key, const T& member) {
        if (IsNull(member)) return;
        node_[key] = ToJson(member, includeNotSaved_);
    }

    template <class T>
    void Read(const char* key, T& member);

    template <class T>
    static bool IsNull(const T& value);
    template <class T>
    static bool IsZeroScalar(const Json& value);
    template <class T>
    static void SetNull(T& member);

    Json& node_;
    Mode mode_;
    bool includeNotSaved_;
};

// ---- implementation --------------------------------------------------------------------------------------------

namespace record_detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept MemberRecord = std::is_class_v<T> && requires(T& record, JsonVisitor& v) { record.Fields(v); };
// A record whose member list is a free function RecordFields(JsonVisitor&, T&) found by argument lookup, for a
// plain struct that cannot carry its own.
template <class T>
concept FreeRecord = std::is_class_v<T> && !MemberRecord<T> && requires(T& record, JsonVisitor& v) {
    RecordFields(v, record);
};
template <class T>
concept Record = MemberRecord<T> || FreeRecord<T>;

// Whether a member not saved is a value the full copy takes: numbers, flags, texts, names, dates, records held
// by value and lists of them. Links to other objects (shared records, scene handles) are not values of the
// record, so the copy leaves them, as it would otherwise duplicate what they point at.
template <class T>
constexpr bool IsCopiedValue() {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_enum_v<T> ||
                  std::is_arithmetic_v<T> || std::is_same_v<T, DateTime>)
        return true;
    else if constexpr (IsOptional<T>::value || IsVector<T>::value)
        return IsCopiedValue<typename T::value_type>();
    else if constexpr (IsSharedPtr<T>::value)
        return false;
    else
        return Record<T>;
}

template <class T>
void VisitFields(JsonVisitor& v, T& record) {
    if constexpr (MemberRecord<T>) record.Fields(v);
    else RecordFields(v, record);
}

// A float written in its shortest form ("0.6", not "0.6000000238418579").
inline double ShortestDouble(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

[[noreturn]] inline void WrongType(const char* expected, const JsonVisitor::Json& value) {
    throw RecordError(std::string("expected ") + expected + ", found " + value.type_name());
}

} // namespace record_detail

template <class T>
JsonVisitor::Json JsonVisitor::ToJson(const T& value, bool includeNotSaved) {
    using namespace record_detail;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(std::string(EnumToName(value)));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(ShortestDouble(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return Json(value.ToIsoString());
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value, includeNotSaved) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson(element, includeNotSaved));
        return array;
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        if (!value) return Json(nullptr);
        Json object = Json::object();
        if constexpr (std::is_base_of_v<PolymorphicRecord, Element>) {
            // A derived record in a base-typed place names its class first, so it reads back as itself.
            if (typeid(*value) != typeid(Element)) object["$type"] = RecordTypes::NameOf(typeid(*value));
        }
        JsonVisitor writer(object, Mode::Write, includeNotSaved);
        // Writing only reads the members; the member list is shared with reading, hence not const.
        record_detail::VisitFields(writer, const_cast<Element&>(*value));
        return object;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        JsonVisitor writer(object, Mode::Write, includeNotSaved);
        record_detail::VisitFields(writer, const_cast<T&>(value));
        return object;
    } else {
        static_assert(sizeof(T) == 0, "type cannot be saved in a record");
    }
}

template <class T>
void JsonVisitor::FromJson(const Json& value, T& out, Mode mode, bool includeNotSaved) {
    using namespace record_detail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) WrongType("a boolean", value);
        out = value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) WrongType("a string", value);
        out = value.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        if (!value.is_string()) WrongType("an enumeration name", value);
        out = EnumFromName<T>(value.get_ref<const std::string&>());
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) throw RecordError("number out of range");
            out = static_cast<T>(number);
        } else if (value.is_number_integer()) {
            const auto number = value.get<int64_t>();
            if (number < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                number > static_cast<int64_t>(std::numeric_limits<T>::max()))
                throw RecordError("number out of range");
            out = static_cast<T>(number);
        } else {
            WrongType("an integer", value);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) WrongType("a number", value);
        out = static_cast<T>(value.get<double>());
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!value.is_string()) WrongType("a date", value);
        const auto parsed = DateTime::Parse(value.get_ref<const std::string&>());
        if (!parsed) throw RecordError("malformed date \"" + value.get<std::string>() + "\"");
        out = *parsed;
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
        } else {
            typename T::value_type inner{};
            FromJson(value, inner, mode, includeNotSaved);
            out = std::move(inner);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) WrongType("a list", value);
        T list;
        list.reserve(value.size());
        for (const auto& element : value) {
            typename T::value_type item{};
            if (element.is_null()) SetNull(item);
            else FromJson(element, item, mode, includeNotSaved);
            list.push_back(std::move(item));
        }
        out = std::move(list);
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        if (value.is_null()) {
            out.reset();
            return;
        }
        if (!value.is_object()) WrongType("an object", value);
        std::shared_ptr<Element> made;
        if constexpr (std::is_base_of_v<PolymorphicRecord, Element>) {
            const auto type = value.find("$type");
            if (type != value.end()) {
                if (!type->is_string()) WrongType("a type name", *type);
                made = std::dynamic_pointer_cast<Element>(RecordTypes::Create(type->get_ref<const std::string&>()));
                if (!made) throw RecordError("record type \"" + type->get<std::string>() + "\" does not fit here");
            }
        }
        if (!made) {
            if constexpr (std::is_abstract_v<Element>) throw RecordError("record without \"$type\"");
            else made = std::make_shared<Element>();
        }
        JsonVisitor reader(const_cast<Json&>(value), mode, includeNotSaved);
        record_detail::VisitFields(reader, *made);
        out = std::move(made);
    } else if constexpr (Record<T>) {
        if (!value.is_object()) WrongType("an object", value);
        JsonVisitor reader(const_cast<Json&>(value), mode, includeNotSaved);
        record_detail::VisitFields(reader, out);
    } else {
        static_assert(sizeof(T) == 0, "type cannot be read into a record");
    }
}

template <class T>
void JsonVisitor::Read(const char* key, T& member) {
    const auto found = node_.find(key);
    if (found == node_.end()) {
        if (mode_ == Mode::ReadTextDefaults) SetNull(member);
        return;
    }
    const Json& value = *found;
    if (value.is_null()) {
        if (mode_ == Mode::ReadStream) SetNull(member);
        return;
    }
    if (mode_ == Mode::ReadText && IsZeroScalar<T>(value)) return;
    try {
        FromJson(value, member, mode_, includeNotSaved_);
    } catch (const RecordError& error) {
        throw RecordError(std::string(key) + ": " + error.what());
    }
}

template <class T>
void JsonVisitor::NotSaved(const char* name, T& member) {
    if constexpr (record_detail::IsCopiedValue<T>()) {
        if (includeNotSaved_) (*this)(name, member);
    }
}

template <class T>
bool JsonVisitor::IsNull(const T& value) {
    using namespace record_detail;
    if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) return !value;
    else return false;
}

template <class T>
bool JsonVisitor::IsZeroScalar(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean() && !value.get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value.is_number() && value.get<double>() == 0.0;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!value.is_string()) return false;
        const auto parsed = DateTime::Parse(value.get_ref<const std::string&>());
        return parsed && parsed->IsMinValue();
    } else {
        return false;
    }
}

// The zero of a member: false, 0, the first enumeration member, the minimum date, an empty string or list, a null
// record (a record held by value gets its constructor's values).
template <class T>
void JsonVisitor::SetNull(T& member) {
    using namespace record_detail;
    if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        member.reset();
    } else if constexpr (std::is_same_v<T, std::string> || IsVector<T>::value) {
        member.clear();
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, DateTime> ||
                         Record<T>) {
        member = T{};
    }
}
