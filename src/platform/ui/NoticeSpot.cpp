/*
 * Enabling a spot appends it to a shared list and disabling removes it, so Current falls back to
 * the one enabled before.
 */
#include "platform/ui/NoticeSpot.h"

#include <algorithm>
#include <vector>

namespace Branwick {
namespace {

std::vector<const NoticeSpot*> shown;

}

const NoticeSpot* NoticeSpot::Current() {
    return shown.empty() ? nullptr : shown.back();
}

void NoticeSpot::OnEnable() {
    shown.push_back(this);
}

void NoticeSpot::OnDisable() {
    std::erase(shown, this);
}

}
