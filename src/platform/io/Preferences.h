// The device's store of small typed values, kept in "preferences.json" in the data folder. It is read on first use;
// what changes in a frame is written at its end, in one write, and at shutdown. A file that cannot be read at all is
// set aside, never overwritten, and play starts afresh; in one of which only some entries or sections are of the
// wrong kind or nest too deeply, the others are read, and a copy of the file is set aside, as it is for bytes that
// are no UTF-8, which read as U+FFFD. An empty file counts as none. Sections that this version does not know
// are written back as they came. Setting aside that fails, as in a full or read-only folder, is tried again at every
// save, and nothing is written before it has succeeded. A copy of the game that finds another one using the data
// folder writes nothing.
#pragma once

#include "platform/core/Event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Branwick::Preferences {

bool Has(std::string_view key);

/// The fallback comes back when the key is absent or holds a value of another kind.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);

/// Writes the file now when anything has changed. A failure is logged and answered with false; the values stay in
/// memory and the next call tries again.
bool Save();
/// Saves now, for what the player must not lose unawares, such as a level just won: a failure raises SavesFailed even
/// when the saves before it failed too, and so does a copy of the game that may not write.
bool SaveOrTell();

/// Whether the last save failed, so that what is in memory is not yet on the disk.
bool IsFailing();

/// Raised by a save that fails when the one before it did not: whoever tells the player hears of it once, not at
/// every attempt. A later success ends the failure.
inline Event<> SavesFailed;

/// Once, after a file that could not be read at all was set aside: the name it was given. The player starts afresh
/// and should hear of it.
std::optional<std::filesystem::path> TakeStartedAfresh();

/// Saves, then forgets everything: the next use reads the file as a new process would.
void Close();

}  // namespace Branwick::Preferences
