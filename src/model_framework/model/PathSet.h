// A set of property paths that is walked in the order of first insertion.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Branwick::inline Mirrorcast {

class PathSet {
public:
    PathSet() = default;
    PathSet(const PathSet&) = delete;
    PathSet& operator=(const PathSet&) = delete;

    void Add(std::string_view path);
    void Clear();

    bool Contains(std::string_view path) const { return _index.contains(path); }
    std::size_t size() const { return _paths.size(); }
    bool empty() const { return _paths.empty(); }
    auto begin() const { return _paths.begin(); }
    auto end() const { return _paths.end(); }

private:
    std::deque<std::string> _paths;  // never moves its texts, so the index can point into them
    std::unordered_set<std::string_view> _index;
};

}  // namespace Branwick::inline Mirrorcast
