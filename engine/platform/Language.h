#pragma once

// The language the game shows its title in: from an override (the headless driver's --lang), or
// else from the environment's locale (LC_ALL, then LC_MESSAGES, then LANG, as POSIX orders them).
// No locale, "C" and "POSIX" count as English. Game thread only.

#include <string>
#include <string_view>

namespace kite {

enum class LanguageType { English, Spanish, Russian, Japanese, Other };

class Language {
public:
    static LanguageType current();
    // The two-letter (or longer) lower-case language code behind current(): "en", "fr", "pt", ...
    static std::string currentCode();
    // A locale or language code such as "es", "ru_RU.UTF-8" or "ja-JP"; empty clears the override.
    static void setOverride(std::string code);

    // "pt_BR.UTF-8@euro" -> "pt"; "C", "POSIX" and "" -> "en".
    static std::string languageCodeOf(std::string_view locale);
    static LanguageType typeOf(std::string_view code);
};

} // namespace kite
