/*
 * Checks that stored settings survive reloads, damaged files, a change of directory and the death
 * of the writing process. The tests within one process open stores on temporary directories and
 * compare what a second store reads back. For the others the binary starts itself again with
 * environment variables that name a mode and a directory; such a child is caught during static
 * initialisation, does its work in runChild and exits before any test runs. The parent waits for
 * its exit code, or kills it and then inspects the file it left behind.
 */
#include "ServiceTestHelpers.h"

#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsCodec.h"
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using kite::SettingsCodec;
using kite::SettingsStore;
using kite::test::EventCapture;
using kite::test::LogCapture;
using kite::test::TempDir;

// ---- child processes: this test binary re-executed with QUILLIMO_SETTINGS_CHILD set ----------

constexpr const char* kChildMode = "QUILLIMO_SETTINGS_CHILD";
// Required in every child; without it the child exits with code 2.
constexpr const char* kChildDir = "QUILLIMO_SETTINGS_CHILD_DIR";
// Carries the number of the pipe's write end, which stays open across fork and exec. When it is
// absent the writer reports nothing.
constexpr const char* kChildFlushedFd = "QUILLIMO_SETTINGS_CHILD_FLUSHED_FD";

// Large enough that writing it takes a while, so that kills land inside writes.
std::string payloadFor(int generation)
{
    // The text depends on the generation alone, so the parent can rebuild it and compare.
    // Generation 7 gives "7,7,7," and so on until 256 KiB are reached.
    std::string payload;
    const std::string unit = std::to_string(generation) + ",";
    while (payload.size() < 256 * 1024)
        payload += unit;
    return payload;
}

// Has to stay above kIsChild: a child uses this string during static initialisation, which follows
// the order of definition within the source. A non-ASCII letter, quotes and a line break put the
// escaping to the test.
const std::string kRestartText = "z\xc3\xb6rbu \"quoted\"\n";

// The return value becomes the exit code: 0 for success, 1 for a failed flush, 2 for an unknown
// mode and 3 for values that differ. The writer mode loops until it is killed.
int runChild(std::string_view mode, const std::filesystem::path& dir)
{
    SettingsStore store(dir / std::string(SettingsStore::kFileName));
    if (mode == "writer") {
        // Continues from the number in the file, so generations keep growing from one killed
        // writer to the next and the parent can notice a step back.
        int generation = store.getInt("generation");
        // One byte per finished flush; never blocks, so a full pipe cannot stall the writer.
        const char* fdText = std::getenv(kChildFlushedFd);
        const int flushedFd = fdText ? std::atoi(fdText) : -1;
        if (flushedFd >= 0)
            ::fcntl(flushedFd, F_SETFL, O_NONBLOCK);
        for (;;) {
            ++generation;
            store.setInt("generation", generation);
            // Number and payload go out in the same flush. The parent relies on that to recognise
            // a file put together from two generations.
            store.setString("payload", payloadFor(generation));
            store.flush();
            const char flushed = 'f';
            if (flushedFd >= 0)
                (void)!::write(flushedFd, &flushed, 1);
        }
    }
    if (mode == "restart-write") {
        store.setBool("isAdColonyAdAvailable", true);
        store.setInt("count", -42);
        store.setFloat("ratio", 0.1f);
        store.setString("text", kRestartText);
        return store.flush() ? 0 : 1;
    }
    if (mode == "restart-read") {
        // The float is compared exactly, so the text in the file has to carry enough digits to
        // restore 0.1f bit for bit.
        const bool same = store.getBool("isAdColonyAdAvailable") && store.getInt("count") == -42 &&
                          store.getFloat("ratio") == 0.1f && store.getString("text") == kRestartText;
        return same ? 0 : 3;
    }
    return 2;
}

// Runs before main: a child never reaches the test runner.
[[maybe_unused]] const bool kIsChild = [] {
    // The variable exists only for this initialiser's side effect; in a normal test run the mode
    // is not set and the tests start as usual.
    if (const char* mode = std::getenv(kChildMode)) {
        const char* dir = std::getenv(kChildDir);
        // _Exit ends the process without running static destructors, many of which would belong to
        // objects that have not been built yet. The store inside runChild is local and already
        // destroyed at this point.
        std::_Exit(dir ? runChild(mode, dir) : 2);
    }
    return false;
}();

// Starts this binary as a child in `mode`. The environment is built before fork: only
// async-signal-safe calls between fork and exec.
pid_t spawnChild(const std::string& mode, const std::filesystem::path& dir, int flushedFd = -1)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.push_back(std::string(kChildMode) + "=" + mode);
    env.push_back(std::string(kChildDir) + "=" + dir.string());
    if (flushedFd >= 0)
        env.push_back(std::string(kChildFlushedFd) + "=" + std::to_string(flushedFd));
    // Filled only after env is complete: adding another string could move the ones before it and
    // leave these pointers dangling.
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    // The running binary under its Linux name, whatever path it was started by. It is a writable
    // array because argv takes char* and not const char*.
    char exe[] = "/proc/self/exe";
    char* argv[] = {exe, nullptr};

    // A failed fork returns -1 to the caller, and a failed exec shows up as exit code 127.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execve(exe, argv, envp.data());
        ::_exit(127);
    }
    return pid;
}

// Kills the child when asked or, at the latest, when the test leaves the scope.
class KilledChild {
public:
    explicit KilledChild(pid_t pid) : m_pid(pid) {}
    ~KilledChild() { kill(); }
    // A copy would signal and wait for the same process id a second time, when it may already
    // belong to another process.
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    // True when the child was still running and died of the signal.
    bool kill()
    {
        // Covers a second call and a failed fork. The check matters because a kill on -1 would go
        // to every process the user may signal, and on 0 to the test's own group.
        if (m_pid <= 0)
            return false;
        ::kill(m_pid, SIGKILL);
        // Waiting collects the child and also guarantees that it has stopped writing before the
        // caller looks at the file.
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        // A child that had already ended keeps its own exit status, the signal no longer changes
        // it, and the result is false.
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t m_pid;
};

// Blocks until the child ends. A death by signal gives -1, which differs from every real exit
// code.
int waitForExitCode(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path settingsFile(const TempDir& dir) { return dir / std::string(SettingsStore::kFileName); }

// ---- in-process behaviour ---------------------------------------------------------------------

TEST(SettingsStore, ValuesOfEveryTypeSurviveAReload)
{
    TempDir dir;
    {
        SettingsStore store(settingsFile(dir));
        store.setBool("isAdColonyAdAvailable", true);
        // The smallest int, written as a subtraction because 2147483648 itself does not fit an int
        // literal.
        store.setInt("int", -2147483647 - 1);
        store.setFloat("float", 1.0f);
        store.setFloat("tiny", 1e-30f);
        store.setString("text", "hello\twörld");
        store.setString("empty", "");
        ASSERT_TRUE(store.flush());
    }
    SettingsStore reloaded(settingsFile(dir));
    EXPECT_TRUE(reloaded.getBool("isAdColonyAdAvailable"));
    EXPECT_EQ(reloaded.getInt("int"), -2147483647 - 1);
    EXPECT_EQ(reloaded.getFloat("float"), 1.0f);
    EXPECT_EQ(reloaded.getFloat("tiny"), 1e-30f);
    EXPECT_EQ(reloaded.getString("text"), "hello\twörld");
    EXPECT_TRUE(reloaded.contains("empty"));
    EXPECT_EQ(reloaded.values().size(), 6u);
    // A float stored as 1.0 stays a float, not an int.
    EXPECT_TRUE(std::holds_alternative<float>(reloaded.values().find("float")->second));
}

TEST(SettingsStore, MissingKeysAndOtherTypesGiveTheDefault)
{
    TempDir dir;
    SettingsStore store(settingsFile(dir));
    store.setString("name", "zorbu");
    store.setInt("seven", 7);
    store.setFloat("half", 2.5f);
    EXPECT_TRUE(store.getBool("absent", true));
    // Text is not converted to a bool, so the implicit default, false, comes back.
    EXPECT_FALSE(store.getBool("name"));
    EXPECT_EQ(store.getInt("name", 5), 5);
    EXPECT_EQ(store.getString("seven", "d"), "d");
    // Numbers do convert into each other: 7 reads as 7.0, and below 2.5 reads as 2.
    EXPECT_EQ(store.getFloat("seven"), 7.f);
    EXPECT_EQ(store.getInt("half"), 2);
}

TEST(SettingsStore, SetReportsEventsAndFlushWritesOnlyWhenChanged)
{
    TempDir dir;
    EventCapture events;
    SettingsStore store(settingsFile(dir));
    // With no changes there is nothing to do, and that counts as success.
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(std::filesystem::exists(settingsFile(dir))) << "nothing to write yet";

    store.setBool("isAdColonyAdAvailable", true);
    store.setFloat("v", 0.5f);
    const auto reported = events.ofType("setting");
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].fields, (nlohmann::json{{"key", "isAdColonyAdAvailable"}, {"value", true}}));
    EXPECT_EQ(reported[1].fields, (nlohmann::json{{"key", "v"}, {"value", 0.5}}));

    ASSERT_TRUE(store.flush());
    EXPECT_EQ(SettingsStore(settingsFile(dir)).getFloat("v"), 0.5f);
    // With the file out of the way, its return is the sign that a flush really wrote.
    std::filesystem::remove(settingsFile(dir));
    store.setBool("isAdColonyAdAvailable", true); // same value: nothing to write
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(std::filesystem::exists(settingsFile(dir)));
    store.setBool("isAdColonyAdAvailable", false);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(std::filesystem::exists(settingsFile(dir)));
    // The temporary file may not be left behind after a write.
    EXPECT_FALSE(std::filesystem::exists(settingsFile(dir).string() + ".tmp"));
}

TEST(SettingsStore, SharedStoreFollowsTheWritableDirectory)
{
    TempDir first;
    TempDir second;
    kite::FileUtils::shared().setWritablePath(first.path());
    // Not flushed on purpose: the value is still pending when the directory changes below.
    SettingsStore::shared().setInt("visits", 3);
    EXPECT_EQ(SettingsStore::shared().file(), settingsFile(first));

    kite::test::writeBytes(settingsFile(second), R"({"visits": 9})");
    kite::FileUtils::shared().setWritablePath(second.path());
    EXPECT_EQ(SettingsStore::shared().getInt("visits"), 9) << "the new directory's file is loaded";
    EXPECT_EQ(SettingsStore(settingsFile(first)).getInt("visits"), 3) << "pending changes went to the old file";
}

TEST(SettingsStore, CorruptFilesAreKeptAsideAndTheStoreStartsEmpty)
{
    // Broken in different ways: empty, cut off, valid JSON whose top level is not an object, a
    // missing value, a trailing comma, and bytes that are not UTF-8 outside and inside a string.
    const std::string corruptions[] = {
        "", "{", "[1, 2]", "null", "\"text\"", "{\"a\": }", "{\"a\": 1,}", std::string("\xff\xfe{}", 4),
        "{\"bad\": \"\xc3\x28\"}",
    };
    for (const std::string& bytes : corruptions) {
        // Some inputs are not valid UTF-8, on which a plain dump would throw; the replace handler
        // keeps the trace printable.
        SCOPED_TRACE(nlohmann::json(bytes).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace));
        TempDir dir;
        // The first name is already taken, so the store has to move on to corrupt-2 and leave the
        // earlier file as it is.
        kite::test::writeBytes(dir / "settings.json.corrupt-1", "earlier");
        kite::test::writeBytes(settingsFile(dir), bytes);
        // Set up before the store because the constructor is what loads the file and logs.
        LogCapture logs;
        SettingsStore store(settingsFile(dir));
        EXPECT_TRUE(store.values().empty());
        EXPECT_EQ(logs.lines.size(), 1u);
        EXPECT_EQ(logs.countContaining("corrupt"), 1);
        EXPECT_FALSE(std::filesystem::exists(settingsFile(dir)));
        EXPECT_EQ(kite::test::readBytes(dir / "settings.json.corrupt-1"), "earlier");
        // Set aside byte for byte, so the user's data can still be examined.
        EXPECT_EQ(kite::test::readBytes(dir / "settings.json.corrupt-2"), bytes);

        store.setInt("fresh", 1);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(SettingsStore(settingsFile(dir)).getInt("fresh"), 1);
    }
}

TEST(SettingsStore, EntriesOfUnsupportedTypeAreDroppedNotTheFile)
{
    TempDir dir;
    kite::test::writeBytes(settingsFile(dir),
                           R"({"keep": 3, "list": [1], "object": {}, "none": null, "huge": 3000000000,
                               "negHuge": -3000000000, "f": 1e39, "s": "ok"})");
    LogCapture logs;
    SettingsStore store(settingsFile(dir));
    EXPECT_EQ(store.getInt("keep"), 3);
    EXPECT_EQ(store.getString("s"), "ok");
    EXPECT_EQ(store.values().size(), 2u);
    EXPECT_EQ(logs.lines.size(), 1u);
    // The six are list, object, none, huge, negHuge and f: 3000000000 exceeds the int limit of
    // 2147483647, and 1e39 exceeds the largest float, about 3.4e38. They share a single log line.
    EXPECT_EQ(logs.countContaining("ignored 6 entries"), 1);
    EXPECT_TRUE(std::filesystem::exists(settingsFile(dir)));
}

TEST(SettingsCodec, SerializedTextParsesBackToTheSameValues)
{
    kite::SettingsMap values{{"b", false}, {"i", 123}, {"f", -0.25f}, {"s", std::string("x\"y\\z")}};
    const auto parsed = SettingsCodec::parse(SettingsCodec::serialize(values));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->values, values);
    EXPECT_EQ(parsed->ignoredEntries, 0);
}

// ---- across processes -------------------------------------------------------------------------

TEST(SettingsStore, ValuesWrittenByOneProcessAreReadByTheNext)
{
    TempDir dir;
    // An ASSERT, because the reading child would have nothing to check if the writing one had
    // failed.
    ASSERT_EQ(waitForExitCode(spawnChild("restart-write", dir.path())), 0);
    EXPECT_EQ(waitForExitCode(spawnChild("restart-read", dir.path())), 0);
    SettingsStore store(settingsFile(dir));
    EXPECT_TRUE(store.getBool("isAdColonyAdAvailable"));
    EXPECT_EQ(store.getString("text"), kRestartText);
}

TEST(SettingsStore, AWriterKilledAtRandomMomentsLeavesOldOrNewContents)
{
    TempDir dir;
    // The fixed seed repeats the same pauses in each test run, though where a kill lands still
    // depends on the machine.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> pauseMicros(0, 20000);
    int lastGeneration = 0;
    int runsThatAdvanced = 0;
    constexpr int kRuns = 100;

    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        int flushed[2];
        ASSERT_EQ(::pipe(flushed), 0);
        // The parent closes its copy of the write end right after this, so that read returns 0
        // when the writer dies instead of waiting forever. The child inherits the read end as
        // well. That keeps SIGPIPE away from it once the parent has closed its own, so do not mark
        // that end close-on-exec.
        KilledChild child(spawnChild("writer", dir.path(), flushed[1]));
        ::close(flushed[1]);
        // Every fourth run is killed as soon as it exists; the others once they have finished a
        // write, so that these runs surely advance, and then at a random moment of later writes.
        const bool waited = run % 4 != 0;
        if (waited) {
            char byte = 0;
            // Blocks until the first flush has been reported.
            const ssize_t got = ::read(flushed[0], &byte, 1);
            ::close(flushed[0]);
            ASSERT_EQ(got, 1) << "the writer died before its first flush";
        } else {
            ::close(flushed[0]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(random)));
        // An ASSERT that fails earlier in the loop leaves the test at once; the destructor of
        // child then does the killing.
        ASSERT_TRUE(child.kill()) << "the writer ended by itself";

        if (!std::filesystem::exists(settingsFile(dir))) {
            // A missing file is acceptable only while no run has written one yet, as when the very
            // first writer is killed at birth.
            ASSERT_EQ(lastGeneration, 0) << "the file vanished after it had been written";
            continue;
        }
        // Parsed directly and not through a SettingsStore, which would move a broken file aside
        // and start empty, hiding what this test looks for.
        const auto parsed = SettingsCodec::parse(kite::test::readBytes(settingsFile(dir)));
        ASSERT_TRUE(parsed) << "broken settings file";
        const auto generation = parsed->values.find("generation");
        const auto payload = parsed->values.find("payload");
        ASSERT_NE(generation, parsed->values.end());
        ASSERT_NE(payload, parsed->values.end());
        const int found = std::get<int>(generation->second);
        EXPECT_EQ(std::get<std::string>(payload->second), payloadFor(found)) << "mixed generations";
        // Equal is allowed: a writer killed before its first write leaves the previous generation
        // in place.
        EXPECT_GE(found, lastGeneration);
        if (waited) {
            EXPECT_GT(found, lastGeneration) << "a finished flush was lost";
        }
        runsThatAdvanced += found > lastGeneration;
        lastGeneration = found;
    }
    EXPECT_GT(runsThatAdvanced, 0);
    // A writer that started on a broken file would have set it aside and begun anew, so a leftover
    // of that name reveals damage that a later run covered up.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
    RecordProperty("generations_written", lastGeneration);
}

} // namespace
