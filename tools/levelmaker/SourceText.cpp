/*
 * Splits a source's text into fields, legend lines and map rows in a single pass, and turns what
 * is wrong with it into a SourceError. Read loads the file and hands its text to Parse, which
 * fills the object line by line. The part being read only moves forward, so a field cannot follow
 * the legend or the map. The lookups work on the finished object; those that know a field's line
 * number report through Fail, while a missing field has only the file name to give.
 */
#include "SourceText.h"

#include <fstream>
#include <sstream>

#include "core/GVConsts.h"

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

SourceText SourceText::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError(file.string() + ": cannot be read");
    std::stringstream contents;
    contents << stream.rdbuf();
    return Parse(contents.str(), file.string());
}

SourceText SourceText::Parse(const std::string& contents, const std::string& fileName) {
    SourceText source;
    // Set before the first line is read, because Fail builds its message from it.
    source.FileName = fileName;
    enum class Part { Fields, Legend, Map } part = Part::Fields;
    std::istringstream lines(contents);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        // The file is read in binary mode, so a Windows line end leaves its '\r' here; in a map
        // row it would count as one more cell.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (part == Part::Map) {
            // Rows are kept untrimmed because a character's column is its place on the map, and
            // '#' is a wall here, not a comment.
            source.MapRows.push_back(raw);
            continue;
        }
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        if (line == "legend:") {
            part = Part::Legend;
        } else if (line == "map:") {
            part = Part::Map;
            source.MapFirstLine = number + 1;
        } else if (part == Part::Legend) {
            source.Legend.push_back({number, line});
        } else {
            // Only the first colon splits the line: "title en: Part 1: Dawn" gives the key "title
            // en" and the text "Part 1: Dawn". The text may be empty, the key may not.
            const auto colon = line.find(':');
            if (colon == std::string::npos || colon == 0) source.Fail(number, "expected \"key: value\"");
            const std::string key = Trim(line.substr(0, colon));
            if (source.fields.contains(key)) source.Fail(number, "\"" + key + "\" is given twice");
            source.fields[key] = {number, Trim(line.substr(colon + 1))};
        }
    }
    // Blank lines after the drawing are not part of it.
    while (!source.MapRows.empty() && Trim(source.MapRows.back()).empty()) source.MapRows.pop_back();
    return source;
}

const std::string& SourceText::Field(const std::string& key) const {
    const auto found = fields.find(key);
    if (found == fields.end()) throw SourceError(FileName + ": the field \"" + key + "\" is missing");
    return found->second.Text;
}

std::string SourceText::Field(const std::string& key, const std::string& fallback) const {
    const auto found = fields.find(key);
    return found == fields.end() ? fallback : found->second.Text;
}

int SourceText::IntField(const std::string& key, int fallback) const {
    const auto found = fields.find(key);
    if (found == fields.end()) return fallback;
    try {
        std::size_t used = 0;
        const int value = std::stoi(found->second.Text, &used);
        // stoi stops at the first character it cannot use, so "12x" gives 12 with one character
        // left over and falls through to Fail, as do an empty and an overflowing value.
        if (used == found->second.Text.size()) return value;
    } catch (const std::exception&) {
    }
    Fail(found->second.Number, "\"" + key + "\" must be a whole number");
}

std::map<std::string, std::string> SourceText::Texts(const std::string& key, bool required) const {
    std::map<std::string, std::string> texts;
    std::vector<std::string> missing;
    for (const auto& language : GVConsts::GameLanguages::GetLanguages()) {
        const auto found = fields.find(key + " " + language);
        // An empty text counts as missing, so "title en:" does not satisfy the language.
        if (found == fields.end() || found->second.Text.empty()) missing.push_back(language);
        else texts[language] = found->second.Text;
    }
    // Only a field absent in every language may be left out; once one text is there, the others
    // are demanded even when the field is optional.
    if (texts.empty() && !required) return texts;
    if (!missing.empty()) {
        std::string list;
        for (const auto& language : missing) list += " " + language;
        throw SourceError(FileName + ": \"" + key + "\" has no text in" + list);
    }
    return texts;
}

std::vector<std::string> SourceText::FieldKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, line] : fields) keys.push_back(key);
    return keys;
}

void SourceText::Fail(int line, const std::string& message) const {
    throw SourceError(FileName + ":" + std::to_string(line) + ": " + message);
}
