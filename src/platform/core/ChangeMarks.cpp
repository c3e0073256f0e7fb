/*
 * Threads each source's watchers into a doubly linked list through the marks themselves, so that
 * following and leaving need neither a search nor an allocation.
 */
#include "platform/core/ChangeMarks.h"

namespace Branwick {

void ChangeMark::Watch(const ChangeMarks* source) {
    if (source == _source)
        return;
    if (_source) {
        (_previous ? _previous->_next : _source->_first) = _next;
        if (_next)
            _next->_previous = _previous;
    }
    _source = source;
    _previous = nullptr;
    _next = source ? source->_first : nullptr;
    if (_next)
        _next->_previous = this;
    if (source)
        source->_first = this;
}

ChangeMarks::~ChangeMarks() {
    // Watch(nullptr) moves _first on, which ends the loop.
    while (_first)
        _first->Watch(nullptr);
}

}  // namespace Branwick
