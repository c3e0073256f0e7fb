#include "platform/io/Preferences.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"

#include <algorithm>
#include <charconv>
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
/// Sections that this version does not know, as a later one may write them: their JSON text, written back unchanged.
using Sections = std::vector<std::pair<std::string, std::string>>;

/// What has to become of the file on the disk before it may be replaced, so that nothing of it is lost.
enum class Aside {
    Nothing,
    Move,  ///< none of it could be read
    Copy,  ///< some entries could not be read; the others are in memory
};

struct Store {
    fs::path File;
    Values Entries;
    Sections Unknown;
    bool Changed = false;
    Aside Pending = Aside::Nothing;
    /// The file's text, while a copy of it is yet to be made.
    std::string Original;
    /// False in a copy of the game that found another one using the data folder, at the start or later.
    bool MayWrite = true;
};

std::optional<Store> openStore;
bool failing = false;
std::optional<fs::path> startedAfresh;
const ResetOnShutdown reset{[] {
    Close();
    failing = false;
    startedAfresh.reset();
}};

/// What was changed in a frame goes to the disk in one write at its end: values that belong together, such as the
/// three of a best result, are then never found apart, and a burst of changes costs one write. While saves fail,
/// the one who tells the player tries again now and then, rather than every frame.
const FrameHook saveAtFrameEnd{FramePhase::FrameEnd, [] {
                                   if (!failing)
                                       Save();
                               }};

constexpr std::string_view FileName = "preferences.json";
constexpr std::string_view SetAsideMark = ".damaged-";
/// Copies of damaged files that are kept, the newest ones; a file that keeps getting damaged must not fill the disk.
constexpr std::size_t KeptCopies = 3;

/// An entry of the wrong kind, or out of its kind's range, is left out and its error kept in `unread`, and so is a
/// section that is not an object.
template <class T>
void ReadSection(const Json& section, Values& values, std::vector<std::string>& unread) {
    try {
        for (const auto& [key, value] : section.Members()) {
            try {
                values[key] = value.template As<T>();
            } catch (const JsonError& error) {
                unread.emplace_back(error.what());
            }
        }
    } catch (const JsonError& error) {
        unread.emplace_back(error.what());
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

void Read(const Json& file, Store& store, std::vector<std::string>& unread) {
    for (const auto& [name, section] : file.Members()) {
        if (name == "ints")
            ReadSection<int>(section, store.Entries, unread);
        else if (name == "floats")
            ReadSection<float>(section, store.Entries, unread);
        else if (name == "strings")
            ReadSection<std::string>(section, store.Entries, unread);
        else if (section.IsWhole())
            store.Unknown.emplace_back(name, section.Text());
        else
            unread.push_back(fmt::format("{}: {}: nested too deeply", file.Source(), name));
    }
}

/// A byte that is no UTF-8 makes the JSON reader refuse the whole text, and so the player's progress with it. Each
/// becomes U+FFFD, as the game's writer would have written it: only the bad bytes are lost, and the damage is noted.
std::string Repaired(std::string_view text, const fs::path& file, std::vector<std::string>& unread) {
    std::string repaired = ReplaceBadUtf8(text);
    if (repaired != text)
        unread.push_back(fmt::format("{}: bytes that are no UTF-8, read as U+FFFD", file.string()));
    return repaired;
}

std::string ToText(const Store& store) {
    JsonWriter file;
    file.BeginObject();
    WriteSection<int>(file, "ints", store.Entries);
    WriteSection<float>(file, "floats", store.Entries);
    WriteSection<std::string>(file, "strings", store.Entries);
    for (const auto& [name, text] : store.Unknown)
        file.Key(name).Raw(text);
    return file.EndObject().Text();
}

/// The copies set aside beside the file, oldest first: each gets the next number.
std::vector<std::pair<int, fs::path>> SetAsideCopies(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(SetAsideMark);
    std::vector<std::pair<int, fs::path>> copies;
    for (const fs::path& path : Files::List(file.parent_path())) {
        const std::string name = path.filename().string();
        int number = 0;
        const char* end = name.data() + name.size();
        if (name.starts_with(prefix) && std::from_chars(name.data() + prefix.size(), end, number).ptr == end)
            copies.emplace_back(number, path);
    }
    std::ranges::sort(copies);
    return copies;
}

fs::path SetAsideName(const fs::path& file) {
    const auto copies = SetAsideCopies(file);
    return fmt::format("{}{}{}", file.string(), SetAsideMark, copies.empty() ? 1 : copies.back().first + 1);
}

void PruneSetAsideCopies(const fs::path& file) {
    auto copies = SetAsideCopies(file);
    std::error_code ignored;
    for (std::size_t index = 0; index + KeptCopies < copies.size(); ++index)
        fs::remove(copies[index].second, ignored);
}

/// Throws FileError when the file cannot be put out of the way; it is then tried again at the next save.
void SetAside(Store& store) {
    if (store.Pending == Aside::Nothing)
        return;
    const fs::path kept = SetAsideName(store.File);
    if (store.Pending == Aside::Copy) {
        // Written as any file is, so that a copy that does not fit leaves nothing behind.
        Files::Write(kept, store.Original);
        Log::Warning("The preferences as they were are kept in {}", kept.string());
    } else {
        std::error_code error;
        fs::rename(store.File, kept, error);
        if (error && error != std::errc::no_such_file_or_directory)
            throw FileError(fmt::format("Cannot set {} aside: {}", store.File.string(), error.message()));
        if (!error) {
            Log::Warning("The unreadable preferences are kept in {}", kept.string());
            startedAfresh = kept;
        }
    }
    store.Pending = Aside::Nothing;
    store.Original = {};
    PruneSetAsideCopies(store.File);
}

void TrySettingAside(Store& store) {
    if (!store.MayWrite)
        return;
    try {
        SetAside(store);
    } catch (const FileError& error) {
        Log::Error("The preferences cannot be set aside yet: {}", error.what());
    }
}

Store Open() {
    Store store{.File = Folders::Data() / FileName, .MayWrite = DataFolderLock::Held()};
    std::vector<std::string> unread;
    try {
        if (fs::exists(store.File))
            store.Original = Files::ReadText(store.File, FileLimit);
        // An empty file lost nothing, whatever made it: it is taken as none, and the player is not alarmed.
        if (!Trim(store.Original).empty()) {
            const Json file =
                Json::Parse(Repaired(store.Original, store.File, unread), store.File.string(), Json::TooDeep::LeaveOut);
            Read(file, store, unread);
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("The preferences are unreadable and are set aside: {}", error.what());
        store = {.File = store.File, .Changed = true, .Pending = Aside::Move, .MayWrite = store.MayWrite};
        TrySettingAside(store);
        return store;
    }
    // One wrong entry would otherwise cost the player all the others, progress among them.
    if (!unread.empty()) {
        Log::Warning(
            "{} of the preferences cannot be read and are left out, such as {}; the file is kept aside as it was",
            unread.size(), unread.front());
        store.Pending = Aside::Copy;
        store.Changed = true;
        TrySettingAside(store);
    }
    if (store.Pending == Aside::Nothing) {
        store.Original = {};
        if (store.MayWrite)
            PruneSetAsideCopies(store.File);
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
    if (!openStore->MayWrite)
        return false;
    if (!DataFolderLock::Held()) {
        // Another copy took the folder after this one had started: the player has to hear that saving ended.
        openStore->MayWrite = false;
        SavesFailed.Raise();
        return false;
    }
    try {
        SetAside(*openStore);
        Files::Write(openStore->File, ToText(*openStore));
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

bool SaveOrTell() {
    const bool toldBefore = failing;
    const bool saved = Save();
    if (!saved && (toldBefore || !failing))
        SavesFailed.Raise();
    return saved;
}

bool IsFailing() {
    return failing;
}

std::optional<fs::path> TakeStartedAfresh() {
    return std::exchange(startedAfresh, std::nullopt);
}

void Close() {
    Save();
    openStore.reset();
}

}  // namespace Branwick::Preferences
