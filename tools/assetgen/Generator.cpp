/*
 * Compares the registry with a list of names and turns chosen entries into files. In generate()
 * the worker threads share one ordered list and an atomic index: each takes a name, makes its
 * bytes through renderPicture() or the registered byte function, and passes them to
 * writeFileAtomically(). One mutex guards the result and the progress counts. An asset that throws
 * a standard exception becomes an error line and does not stop the others.
 */
#include "Generator.h"

#include "Canvas.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace assetgen {

namespace fs = std::filesystem;

RegistryCheck checkRegistry(const Registry& registry, const std::vector<std::string>& manifest)
{
    RegistryCheck check;
    for (const auto& name : manifest)
        if (!registry.has(name)) check.missing.push_back(name);
    // Binary search needs `manifest` sorted; in an unsorted list, names that are present could be
    // reported as unknown.
    auto known
        = [&](const std::string& name) { return std::binary_search(manifest.begin(), manifest.end(), name); };
    for (const auto& [name, entry] : registry.pictures())
        if (!known(name)) check.unknown.push_back(name);
    for (const auto& [name, make] : registry.bytes())
        if (!known(name)) check.unknown.push_back(name);
    check.duplicates = registry.duplicates();
    // Two sorted runs, pictures and then bytes, were appended, so the whole list still needs
    // sorting.
    std::sort(check.unknown.begin(), check.unknown.end());
    return check;
}

std::vector<std::uint8_t> renderPicture(const PictureEntry& entry)
{
    Canvas canvas(entry.width, entry.height);
    cairo_save(canvas.cr());
    entry.draw(canvas.cr(), entry.width, entry.height);
    cairo_restore(canvas.cr());
    return canvas.png();
}

void writeFileAtomically(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    {
        // The inner block closes this stream before the rename replaces the file.
        std::ifstream existing(path, std::ios::binary);
        if (existing) {
            const std::vector<std::uint8_t> old(
                (std::istreambuf_iterator<char>(existing)), std::istreambuf_iterator<char>());
            if (old == bytes) return;
        }
    }
    // For `a/b.png` this is `a/.b.png.partial`: in the same folder, so the rename does not have to
    // cross file systems.
    const fs::path partial = path.parent_path() / ("." + path.filename().string() + ".partial");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, path);
}

GenerateResult generate(const Registry& registry, const std::vector<std::string>& names,
    const fs::path& outDir, unsigned jobs, const std::function<void(const Progress&)>& progress)
{
    fs::create_directories(outDir);

    // Sounds take longest; starting them first keeps every thread busy until the end.
    std::vector<const std::string*> order;
    for (const auto& name : names)
        if (!registry.pictures().count(name)) order.push_back(&name);
    for (const auto& name : names)
        if (registry.pictures().count(name)) order.push_back(&name);

    GenerateResult result;
    Progress counts;
    counts.total = order.size();
    std::mutex lock;
    std::atomic<std::size_t> next { 0 };

    auto work = [&] {
        for (;;) {
            // Hands each index to exactly one thread, so no entry of `order` is made twice.
            const std::size_t index = next.fetch_add(1);
            if (index >= order.size()) return;
            const std::string& name = *order[index];
            const auto picture = registry.pictures().find(name);
            const bool isPicture = picture != registry.pictures().end();
            std::string error;
            std::size_t size = 0;
            try {
                std::vector<std::uint8_t> bytes;
                if (isPicture)
                    bytes = renderPicture(picture->second);
                else
                    bytes = registry.bytes().at(name)();
                // Counts as a failure before anything is written, so an older file of that name
                // stays.
                if (bytes.empty()) throw std::runtime_error("made no bytes");
                size = bytes.size();
                writeFileAtomically(outDir / name, bytes);
            } catch (const std::exception& e) {
                error = name + ": " + e.what();
            }
            // Taken after the slow work, so that drawing and writing run in parallel.
            const std::scoped_lock guard(lock);
            if (!error.empty()) {
                result.errors.push_back(error);
            } else {
                result.bytes += size;
                ++(isPicture ? result.pictures : result.others);
            }
            // Failures count too, so `done` can still reach `total`.
            ++counts.done;
            ++(isPicture ? counts.pictures : counts.others);
            if (progress) progress(counts);
        }
    };

    // With no names, 0 is raised to 1 and work() returns at once.
    jobs = std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(order.size())));
    std::vector<std::jthread> threads;
    for (unsigned i = 1; i < jobs; ++i)
        threads.emplace_back(work);
    work();
    // Joins the threads; only then may `result` be used without the lock.
    threads.clear();
    std::sort(result.errors.begin(), result.errors.end());
    return result;
}

} // namespace assetgen
