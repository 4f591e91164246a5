#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/host/arrays.h"
#include "platform/host/functions.h"
#include "platform/host/os.h"
#include "platform/mex/host_api.h"

namespace host {

/// The model's plug-in beside the running program; empty when there is none. A name that could lead
/// out of that folder is no model's.
std::filesystem::path find_plugin(std::string_view model);

/// A plug-in, reached through `_mexFunction` alone. Its errors arrive as `std::runtime_error`.
class Plugin {
 public:
  explicit Plugin(const std::filesystem::path& file);
  /// For a plug-in that is linked into the program.
  explicit Plugin(mex::Entry linked) : entry_(linked) {}
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;
  /// Unloads the plug-in, unless it is locked.
  ~Plugin();

  /// Sends a command line. Null when the command has no answer.
  OwnedArray command(const std::vector<Word>& words) const;
  OwnedArray send(Arguments line, int nlhs) const;

  [[nodiscard]] mex::Entry entry() const { return entry_; }
  [[nodiscard]] bool is_locked() const { return mex::is_locked(entry_); }

  /// Any of them may be replaced, except while it runs.
  Functions functions = standard_functions();

 private:
  Library library_;
  mex::Entry entry_;
};

}  // namespace host
