// All that the host needs from the operating system.
#pragma once

#include <filesystem>
#include <memory>

namespace host {

/// A loaded library, which is unloaded with its last handle.
using Library = std::shared_ptr<void>;

/// Throws `std::runtime_error` when the file cannot be loaded.
Library load_library(const std::filesystem::path& file);

using Symbol = void (*)();

/// Null when the library does not export it.
Symbol find_symbol(const Library& library, const char* name);

std::filesystem::path program_directory();

/// Makes a write to a closed pipe fail like any other, instead of ending the process.
void survive_closed_pipes();

}  // namespace host
