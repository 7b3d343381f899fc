/*
 * Reads an XML property list into a flat dictionary of numbers, booleans and strings. parse()
 * walks the children of the top dict, pairing each key with the element after it, and typed
 * lookups then go through find(). Trouble with a single entry is noted in malformedKeys and the
 * walk goes on; a document that is too large, not XML or without a dict fails as a whole.
 */
#include "engine/particles/PlistReader.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>

namespace kite {

const PlistDictionary::Value* PlistDictionary::find(std::string_view key) const
{
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

std::optional<double> PlistDictionary::number(std::string_view key) const
{
    const Value* value = find(key);
    if (!value)
        return std::nullopt;
    // A boolean also counts as a number, 1 or 0, but a string is not converted even if it holds
    // digits.
    if (const double* d = std::get_if<double>(value))
        return *d;
    if (const bool* b = std::get_if<bool>(value))
        return *b ? 1.0 : 0.0;
    return std::nullopt;
}

// The pointer leads into the dictionary and is null for a missing key or a value of another type.
const std::string* PlistDictionary::text(std::string_view key) const
{
    const Value* value = find(key);
    return value ? std::get_if<std::string>(value) : nullptr;
}

std::optional<double> PlistReader::parseNumber(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return std::nullopt;
    // Trimmed at both ends because from_chars skips no leading space and the whole text must be
    // used up: " 1.5 " gives 1.5, "1.5px" gives nothing.
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    // from_chars takes no '+' sign; editors do not write one, but it is harmless.
    if (text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would pass as -5 once the plus sign is gone.
        if (text.empty() || text.front() == '-')
            return std::nullopt;
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out-of-range numbers, "inf" and "nan" are refused: the caller's defaults are better.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<PlistDictionary> PlistReader::parse(std::string_view xml, std::string* error)
{
    auto fail = [&](std::string reason) -> std::optional<PlistDictionary> {
        if (error)
            *error = std::move(reason);
        return std::nullopt;
    };
    // Checked before pugixml sees the text, so an oversized document costs no parsing.
    if (xml.size() > kMaxDocumentBytes)
        return fail("document of " + std::to_string(xml.size()) + " bytes is too large");

    pugi::xml_document document;
    // No DOCTYPE expansion exists in pugixml, so entity tricks cannot blow up here.
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        return fail(std::string("not XML: ") + result.description() + " at byte " + std::to_string(result.offset));

    pugi::xml_node dict = document.child("plist").child("dict");
    // A bare dict as the root element is accepted too.
    if (!dict)
        dict = document.child("dict");
    if (!dict)
        return fail("no <plist><dict> at the top");

    PlistDictionary out;
    std::string key;
    // True between a key and its value. With two keys in a row, a then b, followed by a real of 2,
    // a is reported as malformed and b becomes 2.
    bool haveKey = false;
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        const char* name = node.name();
        if (std::strcmp(name, "key") == 0) {
            if (haveKey)
                out.malformedKeys.push_back(key); // a key with no value
            key = node.text().get();
            haveKey = true;
            continue;
        }
        if (!haveKey) {
            out.malformedKeys.emplace_back(std::string("<") + name + "> without a key");
            continue;
        }
        haveKey = false;
        if (std::strcmp(name, "real") == 0 || std::strcmp(name, "integer") == 0) {
            // insert_or_assign lets the last of several equal keys win; a later one with a bad
            // number leaves the earlier value in place.
            if (const std::optional<double> number = parseNumber(node.text().get()))
                out.values.insert_or_assign(key, *number);
            else
                out.malformedKeys.push_back(key);
        } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            out.values.insert_or_assign(key, name[0] == 't');
        } else if (std::strcmp(name, "string") == 0 || std::strcmp(name, "data") == 0) {
            // Data stays as the text found in the file; decoding is left to the user of the value.
            out.values.insert_or_assign(key, std::string(node.text().get()));
        } else if (std::strcmp(name, "dict") == 0 || std::strcmp(name, "array") == 0) {
            // Nested containers are counted and not entered, so their inner keys cannot mix with
            // the top level.
            ++out.skippedEntries;
        } else {
            out.malformedKeys.push_back(key);
        }
    }
    // A key at the very end has no following element to reveal the gap, so it is caught here.
    if (haveKey)
        out.malformedKeys.push_back(key);
    return out;
}

} // namespace kite
