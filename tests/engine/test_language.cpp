/*
 * Checks how the current language is chosen: an override comes first, then `LC_ALL`, `LC_MESSAGES`
 * and `LANG` in that order. The tests change the real process environment through scoped guards,
 * so nested guards undo their changes in reverse. `Language::current()` is asked again after each
 * change, so an answer kept from an earlier call would make them fail.
 */
#include "ServiceTestHelpers.h"
#include "engine/platform/Language.h"

#include <gtest/gtest.h>

namespace {

using kite::Language;
using kite::LanguageType;

// Clears the override and every locale variable; restores them afterwards.
struct CleanLocale {
    kite::test::ScopedEnv all { "LC_ALL", nullptr };
    kite::test::ScopedEnv messages { "LC_MESSAGES", nullptr };
    kite::test::ScopedEnv lang { "LANG", nullptr };
    // Also clears the override, which is shared by the process and which the environment guards do
    // not cover.
    CleanLocale() { Language::setOverride(""); }
    ~CleanLocale() { Language::setOverride(""); }
};

TEST(Language, LocaleNamesMapToTheFiveLanguages)
{
    struct Case {
        const char* locale;
        LanguageType type;
        const char* code;
    };
    // The code is the part before "_", "-", "." or "@", in lower case: "ES" gives "es" and "ja-JP"
    // gives "ja". A language without a type of its own keeps its code and reports `Other`.
    // "esperanto" shows that the whole name is compared, since its first two letters would mean
    // Spanish.
    const Case cases[] = {
        { "en_US.UTF-8", LanguageType::English, "en" },
        { "es_MX.UTF-8", LanguageType::Spanish, "es" },
        { "ru_RU.KOI8-R", LanguageType::Russian, "ru" },
        { "ja_JP.eucJP", LanguageType::Japanese, "ja" },
        { "fr_FR@euro", LanguageType::Other, "fr" },
        { "ES", LanguageType::Spanish, "es" },
        { "ja-JP", LanguageType::Japanese, "ja" },
        { "pt_BR", LanguageType::Other, "pt" },
        { "C.UTF-8", LanguageType::English, "en" },
        { "POSIX", LanguageType::English, "en" },
        { "esperanto", LanguageType::Other, "esperanto" },
        { "", LanguageType::English, "en" },
    };
    for (const Case& c : cases) {
        CleanLocale clean;
        // Must come after `clean`, which removes `LANG`.
        kite::test::ScopedEnv lang("LANG", c.locale);
        EXPECT_EQ(Language::current(), c.type) << c.locale;
        EXPECT_EQ(Language::currentCode(), c.code) << c.locale;
    }
}

TEST(Language, LcAllBeatsLcMessagesBeatsLang)
{
    CleanLocale clean;
    kite::test::ScopedEnv lang("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(Language::current(), LanguageType::Russian);
    {
        kite::test::ScopedEnv messages("LC_MESSAGES", "ja_JP.UTF-8");
        EXPECT_EQ(Language::current(), LanguageType::Japanese);
        kite::test::ScopedEnv all("LC_ALL", "es_ES.UTF-8");
        EXPECT_EQ(Language::current(), LanguageType::Spanish);
        kite::test::ScopedEnv emptyAll("LC_ALL", ""); // empty means unset
        EXPECT_EQ(Language::current(), LanguageType::Japanese);
    }
}

TEST(Language, OverrideWinsOverTheLocaleUntilCleared)
{
    CleanLocale clean;
    kite::test::ScopedEnv all("LC_ALL", "ja_JP.UTF-8");
    Language::setOverride("fr");
    EXPECT_EQ(Language::current(), LanguageType::Other);
    Language::setOverride("es");
    EXPECT_EQ(Language::current(), LanguageType::Spanish);
    Language::setOverride("en");
    EXPECT_EQ(Language::current(), LanguageType::English);
    Language::setOverride("");
    EXPECT_EQ(Language::current(), LanguageType::Japanese);
}

} // namespace
