/*
 * Passes an address to the one handler that Connect stored, once its scheme and characters have
 * been checked.
 */
#include "platform/io/Links.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace Branwick::Links {
namespace {

std::function<bool(const std::string&)> systemHandler;
const ResetOnShutdown reset{[] { systemHandler = {}; }};

bool IsAllowed(std::string_view url, std::string_view extraScheme) {
    const std::size_t schemeEnd = url.find("://");
    // As a signed char, bytes from 0x80 up would be negative and count as control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    // Refusing an empty scheme here keeps the default empty `extraScheme` from matching below.
    if (schemeEnd == 0 || schemeEnd == std::string_view::npos || std::any_of(url.begin(), url.end(), isBlankOrControl))
        return false;

    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    return scheme == "http" || scheme == "https" || scheme == ToLower(extraScheme);
}

}  // namespace

bool Open(const std::string& url, std::string_view extraScheme) {
    if (url.empty())
        return false;
    if (!IsAllowed(url, extraScheme)) {
        // `{:?}` escapes control characters, which a refused address may hold.
        Log::Warning("Not a web address, so not opened: {:?}", url);
        return false;
    }
    return systemHandler && systemHandler(url);
}

void Connect(std::function<bool(const std::string&)> handler) {
    systemHandler = std::move(handler);
}

}  // namespace Branwick::Links
