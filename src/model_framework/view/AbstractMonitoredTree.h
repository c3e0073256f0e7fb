// A node of client-only state. Nothing watches its fields: whoever changes them calls NotifyChanged, which raises
// Changed here and then on each ancestor.
#pragma once

#include "platform/core/Event.h"

namespace Branwick::inline Mirrorcast {

class IMonitoredTree {
public:
    virtual ~IMonitoredTree() = default;
    virtual void NotifyChanged() = 0;

    Event<> Changed;
};

class AbstractMonitoredTree : public IMonitoredTree {
public:
    void NotifyChanged() override {
        Changed.Raise();
        if (_parentRuntime)
            _parentRuntime->NotifyChanged();
    }

protected:
    explicit AbstractMonitoredTree(IMonitoredTree* parentRuntime = nullptr) : _parentRuntime(parentRuntime) {}

private:
    IMonitoredTree* _parentRuntime;
};

}  // namespace Branwick::inline Mirrorcast
