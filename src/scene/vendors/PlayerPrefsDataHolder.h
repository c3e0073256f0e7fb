// Keeps persistent data in the device's preferences, which write what a frame changed at its end.
#pragma once

#include "scene/vendors/IPersistentDataHolder.h"

namespace Branwick::inline Client {

class PlayerPrefsDataHolder final : public IPersistentDataHolder {
public:
    std::optional<std::string> ReadString(std::string_view key) override;
    std::optional<int> ReadInt(std::string_view key) override;
    std::optional<float> ReadFloat(std::string_view key) override;

    void Write(std::string_view key, std::string_view value) override;
    void Write(std::string_view key, int value) override;
    void Write(std::string_view key, float value) override;
    void Delete(std::string_view key) override;
    void Flush() override;

    bool SynchronizationRequired() const override { return false; }
};

}
