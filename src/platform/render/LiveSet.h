#pragma once

#include <cstddef>
#include <vector>

namespace Branwick {

/// Lets the live components of one kind be walked without a search of the scenes. `T` derives from this, and joins and
/// leaves as it is enabled and disabled; both take constant time, at the price of a stable order.
template <class T>
class LiveSet {
public:
    static const std::vector<T*>& AllLive() { return Members; }

protected:
    void JoinLiveSet() {
        _slot = Members.size();
        Members.push_back(static_cast<T*>(this));
    }

    void LeaveLiveSet() {
        static_cast<LiveSet*>(Members.back())->_slot = _slot;
        Members[_slot] = Members.back();
        Members.pop_back();
    }

private:
    static inline std::vector<T*> Members;
    std::size_t _slot = 0;
};

}  // namespace Branwick
