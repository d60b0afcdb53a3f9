#pragma once
#include <istream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "core/storage/JsonVisitor.h"

// Turns records into one-line JSON text and back, and makes deep copies by a round trip. Every failure (malformed
// JSON, a wrong value type, an unknown enumeration or record type name) throws RecordError; the JSON literal null
// reads as a null record. `IncludeNotSaved` chooses the members: the saved ones only, or those and every member
// marked not saved (members of the engine's classes are never listed, so never written).
template <class T, bool IncludeNotSaved>
class RecordJson {
public:
    using Json = JsonVisitor::Json;

    static std::string JSonSerialize(const T& source) { return Dump(JsonVisitor::ToJson(source, IncludeNotSaved)); }
    // "null" for a null record; a derived record names its class in "$type".
    static std::string JSonSerialize(const std::shared_ptr<T>& source) {
        return Dump(JsonVisitor::ToJson(source, IncludeNotSaved));
    }

    // setDefaults false: zero values in the text are skipped and absent members keep the constructor's values;
    // true: every value is taken and absent members become zero, false or null.
    static std::shared_ptr<T> JSonDeserialize(std::string_view contents, bool setDefaults = false) {
        return FromText(contents, setDefaults ? JsonVisitor::Mode::ReadTextDefaults : JsonVisitor::Mode::ReadText);
    }
    // Every value of the stream is taken, nulls included; absent members keep the constructor's values.
    static std::shared_ptr<T> JSonDeserialize(std::istream& stream) {
        const std::string contents{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        if (stream.bad()) throw RecordError("cannot read the record stream");
        return FromText(contents, JsonVisitor::Mode::ReadStream);
    }

    static std::shared_ptr<T> JSonClone(const std::shared_ptr<T>& source) {
        if (!source) return nullptr;
        return JSonDeserialize(JSonSerialize(source));
    }
    static std::shared_ptr<T> JSonClone(const T& source) { return JSonDeserialize(JSonSerialize(source)); }
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) { return JSonClone(source); }
    static std::shared_ptr<T> Clone(const T& source) { return JSonClone(source); }

protected:
    static std::string Dump(const Json& json) {
        // Text that is not valid UTF-8 is mended rather than failing a whole save.
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    static std::shared_ptr<T> FromText(std::string_view contents, JsonVisitor::Mode mode) {
        Json json;
        try {
            json = Json::parse(contents.begin(), contents.end());
        } catch (const Json::exception& error) {
            throw RecordError(std::string("malformed JSON: ") + error.what());
        }
        std::shared_ptr<T> result;
        JsonVisitor::FromJson(json, result, mode, IncludeNotSaved);
        return result;
    }
};

// The records' own saved members: what every store writes and reads.
template <class T>
class ObjectHelper : public RecordJson<T, false> {
public:
    using Json = JsonVisitor::Json;

    // Sets the member of that name (a saved key or the name of a member not saved) from `value`, read as a stream
    // reads it; a record without such a member, a derived value or a null record is left as it was. A value of the
    // wrong type throws RecordError.
    static void SetObjectProperty(T* entity, const std::string& propertyName, const Json& value) {
        if (!entity) return;
        Json single = Json::object();
        single[propertyName] = value;
        JsonVisitor::FromJson(single, *entity, JsonVisitor::Mode::ReadStream, true);
    }
    // The value of the member of that name as JSON (derived values included); null for a null record, a member the
    // record lacks, or a null member.
    static Json GetObjectProperty(const T* entity, const std::string& propertyName) {
        if (!entity) return nullptr;
        const Json all = JsonVisitor::ToJson(*entity, true);
        const auto found = all.find(propertyName);
        return found == all.end() ? Json(nullptr) : *found;
    }
};

// A full copy: every member of the record, those not saved and those at their defaults included. Reading takes
// them back by the rules of ObjectHelper's text reading. No store uses it.
template <class T>
class MultiObjectHelper : public RecordJson<T, true> {};
