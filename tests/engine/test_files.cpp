/*
 * Checks how FileUtils resolves and reads assets, chooses its writable directory and replaces
 * files. The tests work on real temporary directories and compare what the calls return with what
 * is then on disk. Log lines and events are captured alongside, because refusals and failures are
 * expected to be logged and only completed writes to be announced.
 */
#include "ServiceTestHelpers.h"

#include "engine/storage/AtomicWrite.h"
#include "engine/storage/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using kite::FileUtils;
using kite::test::EventCapture;
using kite::test::LogCapture;
using kite::test::ScopedEnv;
using kite::test::TempDir;

TEST(FileUtils, ResolvesOnlyBareAssetNames)
{
    struct Case {
        const char* name;
        bool bare;
    };
    // A bare name has no slash or backslash and is not empty, "." or "..". Spaces, brackets and
    // dots inside a name are fine, so "x..png" passes.
    const Case cases[] = {
        {"slection button.ogg", true}, {"sunglasses_thumb_ (3).png", true}, {"i5.plist", true},
        {"", false},                   {".", false},                        {"..", false},
        {"../settings.json", false},   {"sub/a.png", false},                {"/etc/passwd", false},
        {"a\\b.png", false},           {"x..png", true},
    };
    TempDir root;
    FileUtils files;
    files.setAssetRoot(root.path());
    LogCapture logs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileUtils::isBareName(c.name), c.bare);
        const std::filesystem::path full = files.fullPathForAsset(c.name);
        if (c.bare)
            EXPECT_EQ(full, root.path() / c.name);
        else
            EXPECT_TRUE(full.empty());
    }
    // Seven of the names are not bare. Each is tested twice but logged once, so isBareName itself
    // stays silent and only fullPathForAsset reports the refusal.
    EXPECT_EQ(logs.countContaining("refusing asset name"), 7);
}

TEST(FileUtils, ReadsAssetsFromTheRootAndNeverOutsideIt)
{
    TempDir outer;
    std::filesystem::create_directory(outer / "assets");
    kite::test::writeBytes(outer / "assets" / "hair.plist", "<plist/>");
    // This file really exists next to the asset root, so the failed reads below come from refusing
    // the name and not from a missing file.
    kite::test::writeBytes(outer / "secret.txt", "not an asset");
    FileUtils files;
    files.setAssetRoot(outer / "assets");
    LogCapture logs;

    EXPECT_EQ(files.readAsset("hair.plist"), "<plist/>");
    EXPECT_TRUE(files.assetExists("hair.plist"));
    EXPECT_FALSE(files.readAsset("../secret.txt"));
    EXPECT_FALSE(files.assetExists("../secret.txt"));
    EXPECT_FALSE(files.readAsset("missing.png"));
    // The file holds 8 bytes. One over the limit is refused as a whole, not cut to its first 3
    // bytes.
    EXPECT_FALSE(files.readAsset("hair.plist", 3)) << "over the size limit";
    std::filesystem::create_directory(outer / "assets" / "folder.png");
    EXPECT_FALSE(files.readAsset("folder.png")) << "a directory is not a file";
    EXPECT_FALSE(files.assetExists("folder.png"));
}

TEST(FileUtils, WritableDirectoryFollowsXdgThenHomeThenOverrideAndIsCreated)
{
    TempDir base;
    {
        ScopedEnv xdg("XDG_DATA_HOME", (base / "xdg").c_str());
        FileUtils files;
        // The path ends in a slash so that callers can append a file name directly. Asking for it
        // also creates the directory, parents included.
        EXPECT_EQ(files.writablePath(), (base / "xdg" / "quillimo").string() + "/");
        EXPECT_TRUE(std::filesystem::is_directory(base / "xdg" / "quillimo"));
    }
    {
        // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require, and the
        // choice falls to .local/share under HOME.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", (base / "home").c_str());
        FileUtils files;
        EXPECT_EQ(files.writablePath(), (base / "home" / ".local" / "share" / "quillimo").string() + "/");
        EXPECT_TRUE(std::filesystem::is_directory(base / "home" / ".local" / "share" / "quillimo"));

        // An explicit path wins even after the same object has already settled on the one from the
        // environment.
        files.setWritablePath(base / "driver" / "writable");
        EXPECT_EQ(files.writablePath(), (base / "driver" / "writable").string() + "/");
        EXPECT_TRUE(std::filesystem::is_directory(base / "driver" / "writable"));
    }
}

TEST(FileUtils, WriteFileReplacesAtomicallyAndReportsTheFile)
{
    TempDir dir;
    FileUtils files;
    files.setWritablePath(dir.path());
    const std::string target = files.writablePath() + "Image_Save.png";
    kite::test::writeBytes(target, "old");
    EventCapture events;

    ASSERT_TRUE(files.writeFile(target, "new contents"));
    EXPECT_EQ(kite::test::readBytes(target), "new contents");
    // The contents go to a temporary beside the target, named with ".tmp", which is renamed over
    // it; after success none may be left behind.
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
    const auto reported = events.ofType("file");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].fields["path"], target);
}

TEST(FileUtils, FailedWriteLeavesTheTargetAndNoTemporary)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "occupied");
    // The file inside makes the directory non-empty, so that the rename over it must fail.
    kite::test::writeBytes(dir / "occupied" / "inside", "x");
    FileUtils files;
    EventCapture events;
    LogCapture logs;

    // Renaming a file over a non-empty directory fails after the temporary was written.
    EXPECT_FALSE(files.writeFile(dir / "occupied", "data"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "occupied"));
    EXPECT_FALSE(std::filesystem::exists(dir / "occupied.tmp"));
    // A missing directory fails before anything is written.
    EXPECT_FALSE(files.writeFile(dir / "no-such-dir" / "a.png", "data"));
    // A failed write announces no file, and each of the two failures logs exactly one line.
    EXPECT_TRUE(events.ofType("file").empty());
    EXPECT_EQ(logs.lines.size(), 2u);
}

} // namespace
