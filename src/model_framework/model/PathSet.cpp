#include "model_framework/model/PathSet.h"

namespace Branwick::inline Mirrorcast {

void PathSet::Add(std::string_view path) {
    if (!_index.insert(_paths.emplace_back(path)).second)
        _paths.pop_back();
}

void PathSet::Clear() {
    if (empty())
        return;
    // A new table, because wiping the one that once held a whole level would cost every later frame.
    _index = decltype(_index)();
    _paths.clear();
}

}  // namespace Branwick::inline Mirrorcast
