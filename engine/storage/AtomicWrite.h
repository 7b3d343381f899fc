#pragma once

// Durable whole-file replacement for everything the engine stores (settings, saved pictures).
// POSIX only: a temporary file beside the target, fsync, rename over the target, fsync of the
// directory. A crash at any moment leaves either the old or the new contents, never a mix.

#include <filesystem>
#include <string>
#include <string_view>

namespace kite {

// Returns false (and fills `error`) when any step fails; the old file is then untouched and the
// temporary file removed. The temporary is "<target>.tmp": one writer per target at a time.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

} // namespace kite
