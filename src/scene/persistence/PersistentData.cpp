/*
 * Sends writes, deletions and flushes to all data holders, and answers a read from the first
 * holder, in their order, that has the key. A read can also write, when a holder asks for
 * synchronization.
 */
#include "scene/persistence/PersistentData.h"

#include <algorithm>

#include "scene/vendors/Vendors.h"

namespace Branwick::inline Client {
namespace PersistentData {
namespace {

template <class T>
void Write(std::string_view key, const T& value) {
    for (const auto& holder : Vendors::DataHolders())
        holder->Write(key, value);
}

// The member pointer picks the holder's reader for the type, so one loop serves all three getters.
template <class T>
T Read(std::string_view key, T fallback, std::optional<T> (IPersistentDataHolder::*read)(std::string_view)) {
    const bool writeBack = SynchronizationRequired();
    for (const auto& holder : Vendors::DataHolders()) {
        if (const std::optional<T> value = (*holder.*read)(key)) {
            // Copies the value to all holders but does not flush them; that is left to Save. A
            // fallback is not written back.
            if (writeBack)
                Write(key, *value);
            return *value;
        }
    }
    return fallback;
}

}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Read(key, std::string(fallback), &IPersistentDataHolder::ReadString);
}

int GetInt(std::string_view key, int fallback) {
    return Read(key, fallback, &IPersistentDataHolder::ReadInt);
}

float GetFloat(std::string_view key, float fallback) {
    return Read(key, fallback, &IPersistentDataHolder::ReadFloat);
}

void SetString(std::string_view key, std::string_view value) {
    Write(key, value);
}

void SetInt(std::string_view key, int value) {
    Write(key, value);
}

void SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void Delete(std::string_view key) {
    // A holder left out here would bring the value back at the next read.
    for (const auto& holder : Vendors::DataHolders())
        holder->Delete(key);
}

void Save() {
    for (const auto& holder : Vendors::DataHolders())
        holder->Flush();
}

bool SynchronizationRequired() {
    return std::ranges::any_of(Vendors::DataHolders(), &IPersistentDataHolder::SynchronizationRequired);
}

}
}
