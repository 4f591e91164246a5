/*
 * Loads libraries, looks up their symbols and finds the program's folder, once for Windows and
 * once for systems with `dlopen`. A `Library` carries the system's unload function as its deleter,
 * so a symbol may be used only while some copy of the handle lives.
 */
#include "platform/host/os.h"

#include <stdexcept>
#include <string>

#ifdef _WIN32

#include <windows.h>

namespace host {

Library load_library(const std::filesystem::path& file) {
  // With a full path, this flag finds the DLLs that the plug-in needs beside it.
  const HMODULE module = LoadLibraryExW(std::filesystem::absolute(file).c_str(), nullptr,
                                        LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr) {
    const DWORD error = GetLastError();
    throw std::runtime_error(file.string() + ": cannot be loaded, error " + std::to_string(error));
  }
  return {module, FreeLibrary};
}

Symbol find_symbol(const Library& library, const char* name) {
  return reinterpret_cast<Symbol>(GetProcAddress(static_cast<HMODULE>(library.get()), name));
}

std::filesystem::path program_directory() {
  constexpr DWORD longest_path = 32768;
  std::wstring file(longest_path, L'\0');
  // The call returns the length without the NUL, which trims the buffer, or 0 on failure, which
  // leaves an empty path.
  file.resize(GetModuleFileNameW(nullptr, file.data(), longest_path));
  return std::filesystem::path{file}.parent_path();
}

// Windows has no signal for it.
void survive_closed_pipes() {}

}  // namespace host

#else

#include <dlfcn.h>

#include <csignal>

namespace host {

Library load_library(const std::filesystem::path& file) {
  // `RTLD_NOW` makes an unresolved symbol fail here rather than in a later call. The absolute path
  // contains a slash, so `dlopen` opens that file and does not search the library path.
  void* const handle = dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    throw std::runtime_error(dlerror());
  }
  return {handle, dlclose};
}

Symbol find_symbol(const Library& library, const char* name) {
  return reinterpret_cast<Symbol>(dlsym(library.get(), name));
}

std::filesystem::path program_directory() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void survive_closed_pipes() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace host

#endif
