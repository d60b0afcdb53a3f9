#pragma once
#include <istream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "core/storage/JsonVisitor.h"

// Turns records into one-line JSON text and back, and makes deep copies by a round trip (so a copy lacks every
// member that is not saved). Every failure (malformed JSON, a wrong value type, an unknown enumeration or record
// type name) throws RecordError; the JSON literal null reads as a null record.
template <class T>
class ObjectHelper {
public:
    using Json = JsonVisitor::Json;

    static std::string JSonSerialize(const T& source) { return Dump(JsonVisitor::ToJson(source)); }
    // "null" for a null record; a derived record names its class in "$type".
    static std::string JSonSerialize(const std::shared_ptr<T>& source) { return Dump(JsonVisitor::ToJson(source)); }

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

private:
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
        JsonVisitor::FromJson(json, result, mode);
        return result;
    }
};
