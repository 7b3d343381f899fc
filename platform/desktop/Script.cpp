/*
 * Turns script text into a list of typed commands, or into the first error with its line number.
 * parseScript strips comments, splits each line into words and passes both to parseLine, which
 * picks a command by its first word and checks the arguments. Limits are checked here, so the
 * runner can execute the commands without checking them again. The raw line travels along with the
 * words because the text of a java command keeps its blanks.
 */
#include "platform/desktop/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace quillimo::driver {
namespace {

// Largest duration or frame count a script may ask for: an hour of game time. Anything larger
// is a typo that would keep a test run busy for ever.
constexpr float kMaxSeconds = 3600.f;
// An hour at 60 frames per second, 216000 frames.
constexpr int kMaxFrames = 60 * 3600;

std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// Accepts a word only if all of it is a finite number: "1.5s" leaves an "s" unread, and "inf" or
// "nan" parse but are refused. The reading doesn't depend on the locale.
std::optional<float> parseNumber(const std::string& word)
{
    float value = 0.f;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Returns an error message, or an empty string when the numbers were all read.
std::string readNumbers(const std::vector<std::string>& words, std::size_t count, std::vector<float>& out)
{
    // The words include the command itself, hence the extra one: "tap 10" has two words where
    // three are needed, and is reported as got 1.
    if (words.size() != count + 1)
        return fmt::format("'{}' takes {} number{}, got {}", words[0], count, count == 1 ? "" : "s",
                           words.size() - 1);
    for (std::size_t i = 1; i <= count; ++i) {
        const auto value = parseNumber(words[i]);
        if (!value)
            return fmt::format("'{}' is not a number", words[i]);
        out.push_back(*value);
    }
    return {};
}

// The text after the method name, less the one blank that separates them: further blanks are
// part of the text, so that a script can pass " 42abc" as the Java side might.
std::string restOfLine(const std::string& line, const std::string& method)
{
    std::string rest = line.substr(line.find(method) + method.size());
    if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.erase(0, 1);
    // Reading by lines leaves the '\r' of a Windows line ending in place. Splitting into words
    // drops it as a blank, but this text comes from the raw line.
    if (!rest.empty() && rest.back() == '\r')
        rest.pop_back();
    return rest;
}

// Returns a command or an error message. The words must not be empty, which parseScript ensures by
// skipping blank lines.
std::variant<Command, std::string> parseLine(const std::string& line, const std::vector<std::string>& words,
                                            const std::filesystem::path& base)
{
    const std::string& verb = words[0];
    std::vector<float> n;
    // Fills n, so point() and the n[...] reads below are valid only after this has returned no
    // error.
    auto numbers = [&](std::size_t count) { return readNumbers(words, count, n); };
    auto point = [&](std::size_t i) { return kite::Vec2{n[i], n[i + 1]}; };
    auto noArguments = [&]() -> std::string {
        return words.size() == 1 ? std::string() : fmt::format("'{}' takes no arguments", verb);
    };

    if (verb == "wait") {
        if (auto error = numbers(1); !error.empty())
            return error;
        if (n[0] < 0.f || n[0] > kMaxSeconds)
            return fmt::format("wait must be between 0 and {} seconds", kMaxSeconds);
        return WaitSeconds{n[0]};
    }
    if (verb == "frames") {
        if (auto error = numbers(1); !error.empty())
            return error;
        // Numbers are read as floats, so the fraction test is what refuses "2.5"; whole values up
        // to the limit are exact in a float and survive the cast.
        if (n[0] < 0.f || n[0] > static_cast<float>(kMaxFrames) || n[0] != std::floor(n[0]))
            return fmt::format("frames takes a whole number from 0 to {}", kMaxFrames);
        return RunFrames{static_cast<int>(n[0])};
    }
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
        if (auto error = numbers(2); !error.empty())
            return error;
        if (verb == "down")
            return FingerDown{point(0)};
        if (verb == "move")
            return FingerMove{point(0)};
        if (verb == "up")
            return FingerUp{point(0)};
        return Tap{point(0)};
    }
    if (verb == "drag") {
        if (auto error = numbers(5); !error.empty())
            return error;
        if (n[4] < 0.f || n[4] > kMaxSeconds)
            return fmt::format("drag duration must be between 0 and {} seconds", kMaxSeconds);
        // The five numbers are start, end and duration: "drag 10 20 30 40 0.5" goes from (10, 20)
        // to (30, 40) in half a second.
        return Drag{point(0), point(2), n[4]};
    }
    if (verb == "key") {
        if (words.size() != 2 || words[1] != "back")
            return std::string("the only key is 'key back'");
        return BackKey{};
    }
    if (verb == "background") {
        if (auto error = noArguments(); !error.empty())
            return error;
        return EnterBackground{};
    }
    if (verb == "foreground") {
        if (auto error = noArguments(); !error.empty())
            return error;
        return EnterForeground{};
    }
    if (verb == "java") {
        if (words.size() < 2)
            return std::string("'java' needs a method: ScaleMyView TEXT, isAdColonyAdAvailable or AdColonyVideoShown");
        const std::string& method = words[1];
        if (method == "ScaleMyView")
            return JavaCall{method, restOfLine(line, "ScaleMyView")};
        if (method == "isAdColonyAdAvailable" || method == "AdColonyVideoShown") {
            if (words.size() != 2)
                return fmt::format("'java {}' takes no arguments", method);
            return JavaCall{method, {}};
        }
        return fmt::format("unknown Java method '{}'", method);
    }
    if (verb == "shot" || verb == "dump") {
        if (words.size() != 2)
            return fmt::format("'{}' takes one file name", verb);
        // Names come from the split words, so a path with a blank in it counts as two and is
        // refused above.
        std::filesystem::path file = words[1];
        if (file.is_relative())
            file = base / file;
        if (verb == "shot")
            return Shot{file};
        return Dump{file};
    }
    return fmt::format("unknown command '{}'", verb);
}

} // namespace

std::variant<std::vector<ScriptLine>, ScriptError> parseScript(const std::string& text,
                                                              const std::filesystem::path& baseDirectory)
{
    std::vector<ScriptLine> script;
    std::istringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++number;
        // Cuts at the first '#' wherever it stands, so neither a file name nor the text of a java
        // command can contain one.
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        const auto words = splitWords(line);
        if (words.empty())
            continue;
        auto parsed = parseLine(line, words, baseDirectory);
        // Stops at the first wrong line and drops the commands parsed so far.
        if (auto* error = std::get_if<std::string>(&parsed))
            return ScriptError{number, *error};
        script.push_back({number, std::get<Command>(std::move(parsed))});
    }
    return script;
}

} // namespace quillimo::driver
