// quillimo: plays the game in a window, or with --headless runs a script without one.

#include "platform/desktop/HeadlessRunner.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/WindowPlayer.h"

#include <CLI/CLI.hpp>

#include <iostream>

// Turns the command line into Options, refuses combinations that cannot work and hands over to the
// headless or the window runner, whose result becomes the exit status.
int main(int argc, char** argv)
{
    using quillimo::driver::Options;
    Options options;
    std::string surface;
    std::string endpoint;

    CLI::App cli{"Quillimo, a makeover game for young children"};
    cli.add_flag("--headless", options.headless, "run without a window or audio device, on the simulated clock");
    cli.add_option("--script", options.script, "script of inputs and checks to run (headless)")->check(CLI::ExistingFile);
    cli.add_option("--events", options.events, "write the event log here (JSON Lines)");
    cli.add_option("--assets", options.assets, "folder of the game's pictures, particle files and sounds")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--writable", options.writable, "the application's writable folder");
    cli.add_option("--lang", options.language, "language the game sees (en, es, ru, ja or any other code)");
    cli.add_option("--size", surface, "surface size in pixels, WxH (default 320x480 headless, 480x720 in a window)");
    cli.add_option("--seed", options.seed, "seed of the game's random source");
    auto* endpointOption = cli.add_option("--analytics-endpoint", endpoint, "analytics collection URL (empty: send nothing)");
    cli.add_flag("-v,--verbose", options.verbose, "print log lines and the Java calls the game makes");
    // On a parse error, a failed path check or --help, this macro prints the message and returns
    // from main, so the code below sees only accepted arguments.
    CLI11_PARSE(cli, argc, argv);

    // The size is read as text first because two fields depend on it: surfaceGiven tells runWindow
    // to use the given size in place of its own 480x720.
    if (!surface.empty()) {
        const auto size = quillimo::driver::parseSurfaceSize(surface);
        if (!size) {
            std::cerr << "quillimo: --size wants WxH in pixels, e.g. 320x480 (got '" << surface << "')\n";
            return 1;
        }
        options.surface = *size;
        options.surfaceGiven = true;
    }
    // Counting the uses tells an absent option from an explicitly empty one: absent leaves the
    // default of Options alone, while an empty value overwrites it.
    if (endpointOption->count() > 0)
        options.analyticsEndpoint = endpoint;
    // Checked after parsing, so the order of the two options on the command line does not matter.
    if (!options.script.empty() && !options.headless) {
        std::cerr << "quillimo: --script needs --headless\n";
        return 1;
    }
    return options.headless ? quillimo::driver::runHeadless(options) : quillimo::driver::runWindow(options);
}
