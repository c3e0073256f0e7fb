// Hands addresses to the system's browser. They may come from a server, so anything that is not a web
// address, and could start some other program, is refused.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Branwick::Links {

/// Opens an http or https address, or one of `extraScheme` (the store's own, for its links). An empty
/// address opens nothing. Tells whether the system took the address.
bool Open(const std::string& url, std::string_view extraScheme = {});

/// Connects the system's handler, or a test's. With none, nothing opens.
void Connect(std::function<bool(const std::string& url)> handler);

}  // namespace Branwick::Links
