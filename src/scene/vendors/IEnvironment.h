// The platform the game was bought on: its statistics, achievements and browser.
#pragma once

#include <string>

namespace Branwick::inline Client {

class IEnvironment {
public:
    virtual ~IEnvironment() = default;

    /// One of the identifiers in Vendors.
    virtual std::string Id() const = 0;
    virtual void ShowWebPage(const std::string& url, bool forceExternal) = 0;
    /// The platform's language; empty when it gives none.
    virtual std::string LocaleId() const = 0;

    virtual void StatIncreaseTo(const std::string& name, int value) = 0;
    virtual void StatAdd(const std::string& name, int delta) = 0;
    virtual void Achieve(const std::string& name) = 0;
    virtual void ResetAllStats() = 0;
};

}
