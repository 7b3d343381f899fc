// The real generator binary, run twice on the whole manifest: every name is made, the bytes do not
// depend on the run or the number of threads, pictures have their registered sizes, and the review
// sheet lists what was made.

#include "AssetTestHelpers.h"
#include "ContactSheet.h"
#include "Manifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace assetgen;
using namespace assetgen::testing;

namespace {

std::set<std::string> filesIn(const fs::path& dir)
{
    std::set<std::string> names;
    if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            names.insert(entry.path().filename().string());
    return names;
}

// Width and height from a PNG's header chunk.
std::pair<int, int> pngSize(const std::vector<std::uint8_t>& bytes)
{
    static const std::uint8_t signature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    if (bytes.size() < 24 || !std::equal(signature, signature + 8, bytes.begin())
        || std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR")
        return { -1, -1 };
    auto be32 = [&](std::size_t at) {
        return int(bytes[at]) << 24 | int(bytes[at + 1]) << 16 | int(bytes[at + 2]) << 8 | int(bytes[at + 3]);
    };
    return { be32(16), be32(20) };
}

} // namespace

// One test, so that the two whole runs are made once.
TEST(Generation, WholeFolderIsCompleteDeterministicSizedAndListed)
{
    const fs::path root = fs::temp_directory_path() / ("assetgen-test-" + std::to_string(getpid()));
    fs::remove_all(root);
    std::string output[2];
    const int first = run(std::string(ASSETGEN_EXE) + " --jobs 2 --out " + quoted(root / "a")
            + " --contact-sheet " + quoted(root / "sheet.png") + " --previews " + quoted(root / "previews"),
        &output[0]);
    ASSERT_EQ(first, 0) << output[0];
    ASSERT_EQ(run(std::string(ASSETGEN_EXE) + " --jobs 5 --out " + quoted(root / "b"), &output[1]), 0)
        << output[1];

    // Every name of the manifest, nothing else (no left-over partial files).
    const auto made = filesIn(root / "a");
    const std::set<std::string> expected(manifest().begin(), manifest().end());
    for (const auto& name : expected)
        EXPECT_TRUE(made.count(name)) << "missing \"" << name << "\"";
    for (const auto& name : made)
        EXPECT_TRUE(expected.count(name)) << "unexpected \"" << name << "\"";
    EXPECT_NE(
        output[0].find("assetgen: wrote " + std::to_string(expected.size()) + " files"), std::string::npos)
        << output[0];

    // The same bytes whatever the run or the number of threads.
    ASSERT_EQ(made, filesIn(root / "b"));
    for (const auto& name : made)
        EXPECT_TRUE(readFile(root / "a" / name) == readFile(root / "b" / name))
            << "\"" << name << "\" differs";

    // Pictures have their registered sizes.
    for (const auto& [name, entry] : fullRegistry().pictures())
        EXPECT_EQ(pngSize(readFile(root / "a" / name)), std::make_pair(entry.width, entry.height)) << name;

    // The review sheet decodes and its listing gives every file with its size or duration.
    EXPECT_TRUE(decodePng(readFile(root / "sheet.png")));
    std::ifstream listing(root / "sheet.txt");
    std::map<std::string, std::string> detail;
    for (std::string line; std::getline(listing, line);) {
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        detail[line.substr(0, tab)] = line.substr(tab + 1);
    }
    EXPECT_EQ(detail.size(), manifest().size());
    for (const auto& [name, entry] : fullRegistry().pictures())
        EXPECT_EQ(detail[name], std::to_string(entry.width) + "x" + std::to_string(entry.height)) << name;
    for (const auto& [name, make] : fullRegistry().bytes()) {
        if (name.ends_with(".ogg")) {
            const double seconds = oggDuration(root / "a" / name);
            EXPECT_GT(seconds, 0) << name;
            char text[32];
            std::snprintf(text, sizeof text, "%.2f s", seconds);
            EXPECT_EQ(detail[name], text) << name;
        } else {
            EXPECT_TRUE(detail[name].ends_with(" kB")) << name;
        }
    }
    for (const char* scene : { "splash", "title", "selection", "spa", "salon", "makeup", "dressup" })
        EXPECT_TRUE(decodePng(readFile(root / "previews" / (std::string("preview-") + scene + ".png"))))
            << scene;
    fs::remove_all(root);
}

TEST(GeneratorCommandLine, SelectsByPatternAndRejectsBadArguments)
{
    const fs::path out = fs::temp_directory_path() / ("assetgen-cli-" + std::to_string(getpid()));
    fs::remove_all(out);
    std::string text;
    ASSERT_EQ(run(std::string(ASSETGEN_EXE) + " --only 'mainScreen*' --out " + quoted(out), &text), 0)
        << text;
    std::set<std::string> expected;
    for (const auto& name : manifest())
        if (name.starts_with("mainScreen")) expected.insert(name);
    EXPECT_EQ(filesIn(out), expected);

    EXPECT_NE(run(std::string(ASSETGEN_EXE) + " --jobs 0 --out " + quoted(out), &text), 0) << text;
    EXPECT_NE(run(std::string(ASSETGEN_EXE) + " --only 'x*'", &text), 0) << text;
    fs::remove_all(out);
}
