// The manifest against the names the game's code asks for, and the registry against the manifest.

#include "AssetTestHelpers.h"
#include "Generator.h"
#include "Manifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

bool endsWithAssetExtension(const std::string& name)
{
    // The comparison is case-sensitive and looks only at the end of the name.
    return name.ends_with(".png") || name.ends_with(".ogg") || name.ends_with(".plist");
}

// Every string literal in the game's sources that names an asset file.
std::set<std::string> namesInGameCode()
{
    std::set<std::string> names;
    const fs::path classes = fs::path(QUILLIMO_SOURCE_DIR) / "Classes";
    // Without the folder the result is empty, which the test using it turns into a skip, not a
    // failure.
    if (!fs::is_directory(classes)) return names;
    // The extension must stand right before the closing quote. Escaped characters are taken in
    // pairs, so \" does not end the literal, and a match cannot cross a line. Group 1 is the name
    // without quotes, with any %d left as written.
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*\.(?:png|ogg|plist))")re");
    for (const auto& entry : fs::recursive_directory_iterator(classes)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The text needs a named string because the regex iterators point into it for the whole
        // loop.
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it)
            names.insert((*it)[1].str());
    }
    return names;
}

} // namespace

TEST(Manifest, NamesAreSortedUniqueExpandedAssetFiles)
{
    const auto& names = manifest();
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Comparing neighbours finds every duplicate only because the names are sorted, which the line
    // above checks.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (const auto& name : names) {
        EXPECT_TRUE(endsWithAssetExtension(name)) << name;
        // A leftover % would mean that a numbered pattern was listed without being expanded.
        EXPECT_EQ(name.find('%'), std::string::npos) << name;
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        EXPECT_TRUE(inManifest(name)) << name;
    }
    EXPECT_FALSE(inManifest("hair_1.png")); // the game's name has a space before the number
    EXPECT_FALSE(inManifest("cream-5.png"));
}

TEST(Manifest, NumberedFamiliesExpandOverTheirWholeRange)
{
    for (const auto& family : numberedNames()) {
        SCOPED_TRACE(std::string(family.pattern));
        EXPECT_NE(family.pattern.find("%d"), std::string_view::npos);
        // Stops the test here if the range is reversed, as the loop below would then check
        // nothing.
        ASSERT_LE(family.first, family.last);
        for (int n = family.first; n <= family.last; ++n)
            EXPECT_TRUE(inManifest(numbered(family.pattern, n))) << n;
        // The numbers just outside the range must be absent, which pins both ends: a family from 1
        // to 5 needs 1 to 5 present and 0 and 6 missing.
        EXPECT_FALSE(inManifest(numbered(family.pattern, family.last + 1)));
        EXPECT_FALSE(inManifest(numbered(family.pattern, family.first - 1)));
    }
}

TEST(Manifest, KeepsTheGameSpellingExactly)
{
    // Double spaces, spaces before numbers, brackets, capitals and misspellings are part of the names.
    for (const char* name : { "i need a  hair style.ogg", "hey new  pair of lenses.ogg",
             "slection button.ogg", "hair_ 10.png", "thumb_hair_thimb_ 3.png", "sunglasses_ (7).png",
             "sunglesse_ (1).png", "water animation_shedow.png", "Spa_body_clean_bttle_shadow.png",
             "Water_Drop30_animation.png", "Hair_Color_Curly6.png", "button_9.png" })
        EXPECT_TRUE(inManifest(name)) << name;
}

TEST(Manifest, HoldsEveryNameTheGameCodeAsksFor)
{
    const auto names = namesInGameCode();
    if (names.empty()) GTEST_SKIP() << "no game sources under Classes/ name an asset yet";
    for (const auto& name : names) {
        // A name without % is a finished file name and is looked up directly; the rest are
        // compared with the family patterns, character for character.
        if (name.find('%') == std::string::npos) {
            EXPECT_TRUE(inManifest(name)) << "the game asks for \"" << name << "\"";
            continue;
        }
        // A printf pattern: it must be one of the numbered families.
        const bool known = std::any_of(numberedNames().begin(), numberedNames().end(),
            [&](const NumberedNames& f) { return f.pattern == name; });
        EXPECT_TRUE(known) << "the game numbers \"" << name << "\"";
    }
}

// Builds a registry with one fault of each kind and expects each list to hold exactly that one
// name, so a fault reported under the wrong heading fails too.
TEST(RegistryCheck, ReportsMissingUnknownAndDuplicateNames)
{
    Registry registry;
    const auto draw = [](cairo_t*, int, int) {};
    const auto& names = manifest();
    // Starting at 1 leaves names[0] unregistered, which makes it the one missing name.
    for (std::size_t i = 1; i < names.size(); ++i)
        registry.addPicture(names[i], 4, 4, draw);
    registry.addPicture("not a game file.png", 4, 4, draw);
    // names[1] is already registered as a picture, so this shows that a clash between a picture
    // and a byte entry counts as a duplicate.
    registry.addBytes(names[1], [] { return std::vector<std::uint8_t> { 1 }; });

    const RegistryCheck check = checkRegistry(registry, names);
    EXPECT_EQ(check.missing, std::vector<std::string> { names[0] });
    EXPECT_EQ(check.unknown, std::vector<std::string> { "not a game file.png" });
    EXPECT_EQ(check.duplicates, std::vector<std::string> { names[1] });
}

TEST(RegistryCheck, ModulesRegisterOnlyManifestNamesOnce)
{
    // Missing names are not checked here; this test covers only unknown and repeated ones.
    const RegistryCheck check = checkRegistry(assetgen::testing::fullRegistry(), manifest());
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(check.unknown.empty()) << check.unknown.front();
    EXPECT_TRUE(check.duplicates.empty()) << check.duplicates.front();
}
