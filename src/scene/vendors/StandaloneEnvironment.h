// The environments without a platform behind them: pages open in the browser, and statistics go nowhere.
#pragma once

#include "platform/io/Links.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline Client {

class StandaloneEnvironment : public IEnvironment {
public:
    std::string Id() const override { return std::string(Vendors::IdStandalone); }
    void ShowWebPage(const std::string& url, bool) override { Links::Open(url); }
    std::string LocaleId() const override { return {}; }

    void StatIncreaseTo(const std::string&, int) override {}
    void StatAdd(const std::string&, int) override {}
    void Achieve(const std::string&) override {}
    void ResetAllStats() override {}
};

class HumbleEnvironment final : public StandaloneEnvironment {
public:
    std::string Id() const override { return std::string(Vendors::IdHumble); }
};

}
