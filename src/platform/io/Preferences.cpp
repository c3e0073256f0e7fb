#include "platform/io/Preferences.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace Branwick::Preferences {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    fs::path File;
    Values Entries;
    bool Changed = false;
    /// False when an unreadable file could not be moved out of the way.
    bool MayWrite = true;
};

std::optional<Store> openStore;
bool failing = false;
const ResetOnShutdown reset{[] {
    Close();
    failing = false;
}};

/// An entry of the wrong kind, or out of its kind's range, is left out and its error kept in `unread`.
template <class T>
void ReadSection(const Json& file, std::string_view section, Values& values, std::vector<std::string>& unread) {
    for (const auto& [key, value] : file.Members(section)) {
        try {
            values[key] = value.template As<T>();
        } catch (const JsonError& error) {
            unread.emplace_back(error.what());
        }
    }
}

template <class T>
void WriteSection(JsonWriter& file, std::string_view section, const Values& values) {
    file.Key(section).BeginObject();
    for (const auto& [key, value] : values) {
        if (const T* typed = std::get_if<T>(&value))
            file.Member(key, *typed);
    }
    file.EndObject();
}

/// The file is the game's own, and grows with the player's progress: refusing it would lose that progress.
constexpr std::size_t FileLimit = 32U << 20;

Values Read(const fs::path& path, std::vector<std::string>& unread) {
    const Json file = Json::Load(path, FileLimit);
    file.AllowOnly({"ints", "floats", "strings"});
    Values values;
    ReadSection<int>(file, "ints", values, unread);
    ReadSection<float>(file, "floats", values, unread);
    ReadSection<std::string>(file, "strings", values, unread);
    return values;
}

std::string ToText(const Values& values) {
    JsonWriter file;
    file.BeginObject();
    WriteSection<int>(file, "ints", values);
    WriteSection<float>(file, "floats", values);
    WriteSection<std::string>(file, "strings", values);
    return file.EndObject().Text();
}

fs::path SetAsideName(const fs::path& file) {
    std::error_code error;
    fs::path kept;
    for (int number = 1; kept.empty() || fs::exists(kept, error); ++number)
        kept = fmt::format("{}.damaged-{}", file.string(), number);
    return kept;
}

bool SetAside(const fs::path& file) {
    std::error_code error;
    fs::rename(file, SetAsideName(file), error);
    return !error;
}

/// The file stays as it was beside the one that will be written, so that nothing of it is lost.
bool KeepCopy(const fs::path& file) {
    std::error_code error;
    fs::copy_file(file, SetAsideName(file), error);
    return !error;
}

Store Open() {
    Store store{.File = Folders::Data() / "preferences.json"};
    std::vector<std::string> unread;
    try {
        if (fs::exists(store.File))
            store.Entries = Read(store.File, unread);
    } catch (const std::runtime_error& error) {
        Log::Warning("The preferences are unreadable and are set aside: {}", error.what());
        store.MayWrite = SetAside(store.File);
        return store;
    }
    // One wrong entry would otherwise cost the player all the others, progress among them.
    if (!unread.empty()) {
        Log::Warning(
            "{} of the preferences cannot be read and are left out, such as {}; the file is kept aside as it was",
            unread.size(), unread.front());
        store.MayWrite = KeepCopy(store.File);
        store.Changed = true;
    }
    return store;
}

Store& Current() {
    if (!openStore)
        openStore = Open();
    return *openStore;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const Values& values = Current().Entries;
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    Store& store = Current();
    const auto [entry, added] = store.Entries.try_emplace(std::string(key));
    store.Changed |= added || entry->second != value;
    entry->second = std::move(value);
}

}  // namespace

bool Has(std::string_view key) {
    return Current().Entries.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // JSON has no way to write these, and one of them must not make the whole file unreadable.
    if (std::isfinite(value))
        Set(key, value);
    else
        Delete(key);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Delete(std::string_view key) {
    Store& store = Current();
    store.Changed |= store.Entries.erase(std::string(key)) > 0;
}

bool Save() {
    if (!openStore || !openStore->Changed)
        return true;
    try {
        if (!openStore->MayWrite)
            throw FileError(openStore->File.string() + " is unreadable and cannot be set aside");
        Files::Write(openStore->File, ToText(openStore->Entries));
        openStore->Changed = false;
        failing = false;
        return true;
    } catch (const FileError& error) {
        Log::Error("The preferences were not saved: {}", error.what());
        if (!std::exchange(failing, true))
            SavesFailed.Raise();
        return false;
    }
}

bool IsFailing() {
    return failing;
}

void Close() {
    Save();
    openStore.reset();
}

}  // namespace Branwick::Preferences
