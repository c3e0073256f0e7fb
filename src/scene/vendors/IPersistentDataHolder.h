// A key-value back end behind PersistentData.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Branwick::inline Client {

class IPersistentDataHolder {
public:
    virtual ~IPersistentDataHolder() = default;

    /// None when this holder lacks the key.
    virtual std::optional<std::string> ReadString(std::string_view key) = 0;
    virtual std::optional<int> ReadInt(std::string_view key) = 0;
    virtual std::optional<float> ReadFloat(std::string_view key) = 0;

    virtual void Write(std::string_view key, std::string_view value) = 0;
    virtual void Write(std::string_view key, int value) = 0;
    virtual void Write(std::string_view key, float value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void Flush() = 0;

    /// Whether every value that is read should be written back to all holders.
    virtual bool SynchronizationRequired() const = 0;
};

}
