/*
 * Holds settings in a map in memory and moves them to and from one file. load reads through
 * FileUtils and SettingsCodec, and a file that does not parse is renamed out of the way. The
 * setters all go through set, which marks the store dirty only on a real change; flush writes the
 * whole map when that mark is set and then clears it. shared compares the current writable path
 * with the open file on each call and reopens on a difference.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/storage/AtomicWrite.h"
#include "engine/storage/FileUtils.h"

#include <system_error>

namespace kite {

SettingsStore& SettingsStore::shared()
{
    // The log and the event sink must outlive the store: its destructor may flush and report.
    (void)Log::enabled();
    (void)Events::hasSink();
    static SettingsStore instance(FileUtils::shared().writablePath() + std::string(kFileName));
    // The driver may point the writable directory elsewhere after the first use.
    std::filesystem::path current = FileUtils::shared().writablePath() + std::string(kFileName);
    // reopen changes the same object, so references handed out earlier stay valid and see the new
    // file's values.
    if (current != instance.file())
        instance.reopen(std::move(current));
    return instance;
}

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) { load(); }

SettingsStore::~SettingsStore()
{
    if (m_dirty)
        flush();
}

void SettingsStore::reopen(std::filesystem::path file)
{
    flush();
    m_file = std::move(file);
    // load leaves m_values alone when the file is missing or corrupt, so entries of the previous
    // file must go first.
    m_values.clear();
    m_dirty = false;
    load();
}

void SettingsStore::load()
{
    std::error_code ec;
    if (!std::filesystem::exists(m_file, ec))
        return;
    const std::optional<std::string> text = FileUtils::readFile(m_file, SettingsCodec::kMaxFileBytes);
    std::optional<SettingsCodec::Parsed> parsed;
    if (text)
        parsed = SettingsCodec::parse(*text);
    // An unreadable file, one over the size limit and one that is not a JSON object all arrive
    // here with parsed empty.
    if (!parsed) {
        keepCorruptFileAside();
        return;
    }
    // m_dirty stays false, so loading alone does not cause a write.
    m_values = std::move(parsed->values);
    if (parsed->ignoredEntries > 0)
        log("settings: ignored {} entries of unsupported type in {}", parsed->ignoredEntries, m_file.string());
}

void SettingsStore::keepCorruptFileAside()
{
    std::error_code ec;
    // Takes the first free number: if "settings.json.corrupt-1" exists, the file becomes
    // "settings.json.corrupt-2", and earlier copies are kept. A failed rename ends the search.
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = m_file;
        aside += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec))
            continue;
        std::filesystem::rename(m_file, aside, ec);
        if (ec)
            break;
        log("settings: {} is corrupt; kept aside as {}, starting empty", m_file.string(), aside.filename().string());
        return;
    }
    log("settings: {} is corrupt and could not be kept aside; starting empty", m_file.string());
}

bool SettingsStore::getBool(std::string_view key, bool defaultValue) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return defaultValue;
    // get_if gives null for another stored type, so an int 1 does not read as true.
    const bool* value = std::get_if<bool>(&it->second);
    return value ? *value : defaultValue;
}

int SettingsStore::getInt(std::string_view key, int defaultValue) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return defaultValue;
    if (const int* value = std::get_if<int>(&it->second))
        return *value;
    // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2. The upper bound is exclusive
    // because 2147483648 is one past the largest int. NaN fails both comparisons and gives the
    // default.
    if (const float* value = std::get_if<float>(&it->second)) {
        // Out-of-range floats would be undefined as int.
        if (*value >= -2147483648.f && *value < 2147483648.f)
            return static_cast<int>(*value);
    }
    return defaultValue;
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return defaultValue;
    if (const float* value = std::get_if<float>(&it->second))
        return *value;
    // Large ints may round, since a float holds 24 significant bits: 16777217 comes back as
    // 16777216.
    if (const int* value = std::get_if<int>(&it->second))
        return static_cast<float>(*value);
    return defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string defaultValue) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::move(defaultValue);
}

bool SettingsStore::contains(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void SettingsStore::set(std::string_view key, SettingValue value)
{
    // Copied before value is moved into the map, because the event at the end still needs it.
    nlohmann::json reported;
    std::visit([&](const auto& v) { reported = v; }, value);
    const auto it = m_values.find(key);
    if (it == m_values.end()) {
        m_values.emplace(std::string(key), std::move(value));
        m_dirty = true;
    } else if (it->second != value) {
        // The comparison covers the type too, so int 1 over float 1 counts as a change. Setting an
        // equal value leaves m_dirty as it was, yet the event still goes out.
        it->second = std::move(value);
        m_dirty = true;
    }
    Events::emit("setting", {{"key", key}, {"value", reported}});
}

void SettingsStore::setBool(std::string_view key, bool value) { set(key, value); }
void SettingsStore::setInt(std::string_view key, int value) { set(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string value) { set(key, std::move(value)); }

bool SettingsStore::flush()
{
    if (!m_dirty)
        return true;
    std::string error;
    if (!writeFileAtomically(m_file, SettingsCodec::serialize(m_values), &error)) {
        log("settings: {}", error);
        return false;
    }
    // Cleared only after a successful write, so a failed flush leaves the changes pending for the
    // next flush or the destructor.
    m_dirty = false;
    return true;
}

} // namespace kite
