#pragma once

// Reads the XML property lists that 2D particle editors write: a <plist> holding one <dict> of
// <key> / value pairs. Only the flat top level is kept (numbers, booleans, strings and data);
// nested dictionaries and arrays are counted and skipped, since particle files have none that
// matter. Depends on pugixml. Input is untrusted (asset files, the fuzzer): every failure is a
// message, never a crash.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kite {

struct PlistDictionary {
    // <real> and <integer> become double, <true/> / <false/> bool, <string> and <data> text.
    using Value = std::variant<bool, double, std::string>;

    std::map<std::string, Value, std::less<>> values;
    // Keys whose value could not be read (a malformed number, a key without value, ...).
    std::vector<std::string> malformedKeys;
    int skippedEntries = 0; // nested dictionaries and arrays

    const Value* find(std::string_view key) const;
    // A number, or a boolean as 0 / 1; nothing for a missing key or another type.
    std::optional<double> number(std::string_view key) const;
    const std::string* text(std::string_view key) const;
};

class PlistReader {
public:
    // Larger documents are refused before parsing.
    static constexpr std::size_t kMaxDocumentBytes = 16u << 20;

    // Nothing (and a one-line reason in `error`) when the text is not a property list whose
    // top level is a dictionary.
    static std::optional<PlistDictionary> parse(std::string_view xml, std::string* error);

    // Strict decimal reading of <real> / <integer> text: surrounding white space allowed,
    // anything else after the number is an error.
    static std::optional<double> parseNumber(std::string_view text);
};

} // namespace kite
