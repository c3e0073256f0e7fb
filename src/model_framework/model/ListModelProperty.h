// An ordered list in the model tree. Every change marks it changed. Records in it are nodes of their own, named after
// their index; they go in as shared pointers and come out as references.
// A bad index throws std::out_of_range, and a walk that overlaps a change throws std::logic_error.
#pragma once

#include "model_framework/model/Elements.h"
#include "model_framework/model/IUntypedList.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Branwick::inline Mirrorcast {

[[noreturn]] void RefuseListIndex(int index, int count);
std::optional<int> ParseListIndex(std::string_view segment, int count);
// Counts up over all lists of all models; any thread may change a list of its own.
std::uint64_t NextListVersion();

template <class T>
class ListModelProperty final : public IModelPropertyContainer {
    using Element = Elements<T>;

public:
    using Stored = typename Element::Stored;
    using value_type = T;

    template <class Reference>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = Reference;
        using pointer = void;

        Iterator() = default;
        Iterator(const ListModelProperty* list, int index) : _list(list), _index(index), _version(list->_version) {}

        Reference operator*() const { return Element::Get(_list->_value[_list->Checked(_index)]); }
        Iterator& operator++() {
            if (_version != _list->_version)
                RefuseChangedWalk();
            ++_index;
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        const ListModelProperty* _list = nullptr;
        int _index = 0;
        std::uint64_t _version = 0;
    };
    using iterator = Iterator<typename Element::Reference>;
    using const_iterator = Iterator<typename Element::ConstReference>;

    static std::string TypeName() { return TypeNames::Generic(TypeNames::List, {Element::TypeName()}); }

    ListModelProperty() = default;
    explicit ListModelProperty(std::vector<Stored> items) { SetValue(std::move(items)); }

    ~ListModelProperty() override {
        if constexpr (Element::AreRecords)
            for (const Stored& item : _value)
                if (item.use_count() > 1)
                    AbandonElement(*item);
    }

    int Count() const { return int(_value.size()); }
    /// Changes with every change of the list or of a value in it, and no two lists ever share one: what is derived
    /// from a list of values stays good for as long as its version holds.
    std::uint64_t Version() const { return _version; }
    bool IsEmpty() const { return _value.empty(); }
    const std::vector<Stored>& Value() const { return _value; }

    // For values that nothing observes: a write through this is neither marked nor reported.
    std::vector<Stored>& Untracked() requires(!Element::AreRecords) {
        MarkUnwritten();
        return _value;
    }

    typename Element::Reference operator[](int index) { return Element::Get(_value[Checked(index)]); }
    typename Element::ConstReference operator[](int index) const { return Element::Get(_value[Checked(index)]); }

    // The record itself, for another list to adopt.
    Stored Share(int index) const { return _value[Checked(index)]; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, Count()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Count()}; }

    // Records are equal only to themselves. -1 when the item is not in the list.
    int IndexOf(const T& item) const {
        for (int index = 0; index < Count(); ++index) {
            if constexpr (Element::AreRecords) {
                if (&(*this)[index] == &item)
                    return index;
            } else if ((*this)[index] == item) {
                return index;
            }
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void SetAt(int index, Stored item) {
        Element::Require(item);
        Unbind(Checked(index));
        _value[std::size_t(index)] = std::move(item);
        Changed(index, index + 1);
    }

    void Add(Stored item) { Insert(Count(), std::move(item)); }

    void AddRange(std::vector<Stored> items) {
        RequireAll(items);
        const int first = Count();
        _value.insert(_value.end(), items.begin(), items.end());
        Changed(first, Count());
    }

    void Insert(int index, Stored item) {
        Element::Require(item);
        const std::size_t position = index == Count() ? _value.size() : Checked(index);
        _value.insert(_value.begin() + std::ptrdiff_t(position), std::move(item));
        Changed(index, Count());
    }

    void RemoveAt(int index) {
        Unbind(Checked(index));
        _value.erase(_value.begin() + index);
        Changed(index, Count());
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void Clear() {
        if constexpr (Element::AreRecords)
            UnbindElements();
        _value.clear();
        Changed(0, 0);
    }

    /// The list without its element type. It refers to this list, so it must not outlive it.
    class UntypedView final : public IUntypedList {
    public:
        explicit UntypedView(ListModelProperty& list) : _list(&list) {}

        int Count() const override { return _list->Count(); }
        // A list of flags keeps them packed, so each is taken out as a value of its own.
        std::any Get(int index) const override { return Stored(_list->_value[_list->Checked(index)]); }
        void Set(int index, const std::any& item) override { _list->SetAt(index, Convert(item)); }
        int Add(const std::any& item) override {
            Stored element = Convert(item);
            const int position = _list->Count();
            _list->Add(std::move(element));
            return position;
        }
        bool Contains(const std::any& item) const override { return IndexOf(item) >= 0; }
        int IndexOf(const std::any& item) const override {
            const Stored element = Convert(item);
            if constexpr (Element::AreRecords)
                return element ? _list->IndexOf(*element) : -1;
            else
                return _list->IndexOf(element);
        }
        void Insert(int index, const std::any& item) override { _list->Insert(index, Convert(item)); }
        void Remove(const std::any& item) override {
            if (const int index = IndexOf(item); index >= 0)
                _list->RemoveAt(index);
        }
        void RemoveAt(int index) override { _list->RemoveAt(index); }
        void Clear() override { _list->Clear(); }
        std::vector<std::any> Items() const override {
            std::vector<std::any> items;
            for (int index = 0; index < Count(); ++index)
                items.push_back(Get(index));
            return items;
        }

    private:
        static Stored Convert(const std::any& item) {
            if (!item.has_value()) {
                if constexpr (Element::AreRecords)
                    return nullptr;
                else
                    throw std::invalid_argument("A list of values cannot hold a missing one.");
            }
            return std::any_cast<Stored>(item);
        }

        ListModelProperty* _list;
    };
    UntypedView Untyped() { return UntypedView(*this); }

    void SetValue(std::vector<Stored> items) {
        RequireAll(items);
        if constexpr (Element::AreRecords)
            UnbindElements();
        _value = std::move(items);
        Changed(0, Count());
    }

    IModelProperty* GetProperty([[maybe_unused]] std::string_view name) override {
        if constexpr (Element::AreRecords)
            if (const auto index = ParseListIndex(name, Count()))
                return &(*this)[*index];
        return nullptr;
    }

    void Serialize(BinaryWriter& writer) const override {
        BaseModelProperty::Serialize(writer);
        writer.WriteCount(_value.size());
        for (const auto& item : _value) {
            if constexpr (Element::AreRecords)
                writer.IsUnkeepable() |= item->Container() != this;
            Element::Write(writer, item);
        }
    }

    void Deserialize(BinaryReader& reader) override {
        BaseModelProperty::Deserialize(reader);
        _version = NextListVersion();
        _value.clear();
        for (int left = reader.ReadCount(); left > 0; --left)
            _value.push_back(Element::Read(reader));
    }

private:
    std::size_t Checked(int index) const {
        if (std::size_t(index) >= _value.size())
            RefuseListIndex(index, Count());
        return std::size_t(index);
    }

    static void RequireAll(const std::vector<Stored>& items) {
        for (const auto& item : items)
            Element::Require(item);
    }

    void Unbind([[maybe_unused]] std::size_t index) {
        if constexpr (Element::AreRecords)
            UnbindElement(*_value[index]);
    }

    // The elements from first up to last are new or have moved.
    void Changed([[maybe_unused]] int first, [[maybe_unused]] int last) {
        _version = NextListVersion();
        if constexpr (Element::AreRecords)
            for (int index = first; index < last; ++index)
                BindElement(std::to_string(index), (*this)[index]);
        MarkChanged();
    }

    void ForEachChild([[maybe_unused]] const ChildVisitor& visit) override {
        if constexpr (Element::AreRecords)
            for (int index = 0; index < Count(); ++index)
                visit(std::to_string(index), (*this)[index]);
    }

    std::vector<Stored> _value;
    std::uint64_t _version = NextListVersion();
};

}  // namespace Branwick::inline Mirrorcast
