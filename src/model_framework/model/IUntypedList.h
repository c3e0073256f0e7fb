// A list seen without its element type, for code that handles lists of any kind. What goes in is converted to the
// list's own element first: another type throws std::bad_any_cast before anything changes, and an empty value stands
// for a missing element, which a list of records refuses as its own operations do and a list of values refuses with
// std::invalid_argument. Values come out as copies, records as the shared records themselves.
#pragma once

#include <algorithm>
#include <any>
#include <stdexcept>
#include <vector>

namespace Branwick::inline Mirrorcast {

class IUntypedList {
public:
    virtual ~IUntypedList() = default;

    virtual int Count() const = 0;
    virtual bool IsReadOnly() const { return false; }
    virtual bool IsFixedSize() const { return false; }
    virtual bool IsSynchronized() const { return false; }

    virtual std::any Get(int index) const = 0;
    virtual void Set(int index, const std::any& item) = 0;
    /// Returns the position that the item took.
    virtual int Add(const std::any& item) = 0;
    virtual bool Contains(const std::any& item) const = 0;
    /// -1 when the item is not in the list.
    virtual int IndexOf(const std::any& item) const = 0;
    virtual void Insert(int index, const std::any& item) = 0;
    virtual void Remove(const std::any& item) = 0;
    virtual void RemoveAt(int index) = 0;
    virtual void Clear() = 0;

    /// Every element, in order.
    virtual std::vector<std::any> Items() const = 0;
    /// Writes the elements over `target` from `index` on, growing it as needed.
    void CopyTo(std::vector<std::any>& target, int index) const {
        const std::vector<std::any> items = Items();
        if (index < 0)
            throw std::out_of_range("A copy cannot start before the first place");
        if (target.size() < static_cast<std::size_t>(index) + items.size())
            target.resize(static_cast<std::size_t>(index) + items.size());
        std::ranges::copy(items, target.begin() + index);
    }
};

}
