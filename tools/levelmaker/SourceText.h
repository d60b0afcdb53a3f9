#pragma once
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A fault in a quest or level source, with the file and line it was found at.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The parts of one source file of the level tool: "key: value" fields, then an optional "legend:" block of
// lines, then an optional "map:" block that runs to the end of the file. Lines starting with '#' outside the
// map are comments; blank lines are skipped there too.
class SourceText {
public:
    struct Line {
        int Number = 0;
        std::string Text;
    };

    static SourceText Read(const std::filesystem::path& file);
    static SourceText Parse(const std::string& contents, const std::string& fileName);

    // The field's value; throws SourceError when it is missing and no fallback is given.
    const std::string& Field(const std::string& key) const;
    std::string Field(const std::string& key, const std::string& fallback) const;
    int IntField(const std::string& key, int fallback) const;
    // The texts of "<key> <language>" fields by language code; every one of the game's five languages must be
    // there when any is (required: at least one must be).
    std::map<std::string, std::string> Texts(const std::string& key, bool required) const;
    // Every field key the file holds, so a reader can refuse the ones it does not know.
    std::vector<std::string> FieldKeys() const;

    // "file:line: message", for faults found while reading the parts.
    [[noreturn]] void Fail(int line, const std::string& message) const;

    std::string FileName;
    std::vector<Line> Legend;
    std::vector<std::string> MapRows;
    int MapFirstLine = 0;  // line number of the first map row

private:
    std::map<std::string, Line> fields;
};
