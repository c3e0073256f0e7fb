// Runs a reader of files from outside in a copy of this process. The libraries that read models have readers that a
// damaged file can crash or send round forever; in a copy, that ends the copy, and the game refuses the file.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace Branwick::Sandbox {

/// Returns what the work returned. Throws FileError with the work's own message when it throws one, and with the
/// reason when it throws anything else, crashes, takes longer than `time` or more than `memory` bytes beyond what
/// this process holds. The work may not log, draw or play: its copy has no other threads and ends once it returns.
std::string Run(const std::function<std::string()>& work, std::chrono::milliseconds time, std::size_t memory);

}  // namespace Branwick::Sandbox
