/*
 * Reduces a locale string to a lower-case language code and matches that code to an enumerator;
 * the source is looked up again on each query, so a new override shows at once.
 */
#include "engine/platform/Language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace kite {
namespace {

std::string& overrideCode()
{
    static std::string code;
    return code;
}

std::string_view environmentLocale()
{
    // A variable set to an empty string counts as unset: with LC_ALL empty, LC_MESSAGES unset and
    // LANG=es_ES the result is es_ES.
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

} // namespace

std::string Language::languageCodeOf(std::string_view locale)
{
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    std::string lower(code);
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Compared after lower-casing, so "C" and "c" both match; an empty locale also ends here.
    if (lower.empty() || lower == "c" || lower == "posix") return "en";
    return lower;
}

LanguageType Language::typeOf(std::string_view code)
{
    if (code == "en") return LanguageType::English;
    if (code == "es") return LanguageType::Spanish;
    if (code == "ru") return LanguageType::Russian;
    if (code == "ja") return LanguageType::Japanese;
    return LanguageType::Other;
}

std::string Language::currentCode()
{
    return languageCodeOf(overrideCode().empty() ? environmentLocale() : std::string_view(overrideCode()));
}

LanguageType Language::current() { return typeOf(currentCode()); }

void Language::setOverride(std::string code) { overrideCode() = std::move(code); }

} // namespace kite
