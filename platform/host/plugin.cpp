/*
 * Finds a model's plug-in, loads it and sends it command lines. The entry looked up at
 * construction identifies the plug-in from then on, also in `kept_loaded`, which holds on to
 * libraries that are still locked when their `Plugin` goes.
 */
#include "platform/host/plugin.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace host {
namespace {

/// The plug-ins that were let go while they were locked.
std::map<mex::Entry, Library> kept_loaded;

bool is_name_character(unsigned char character) {
  return std::isalnum(character) != 0 || character == '_';
}

}  // namespace

std::filesystem::path find_plugin(std::string_view model) {
  if (!std::ranges::all_of(model, is_name_character)) {
    return {};
  }
  const auto file = program_directory() / (std::string{model} + "_sfun" + SFUN_PLUGIN_SUFFIX);
  // With an error code, a name that the file system refuses counts as no plug-in instead of
  // throwing.
  std::error_code unusable_name;
  return std::filesystem::is_regular_file(file, unusable_name) ? file : std::filesystem::path{};
}

Plugin::Plugin(const std::filesystem::path& file)
    : library_(load_library(file)),
      entry_(reinterpret_cast<mex::Entry>(find_symbol(library_, "_mexFunction"))) {
  if (entry_ == nullptr) {
    throw std::runtime_error(file.string() + ": does not export _mexFunction");
  }
}

Plugin::~Plugin() {
  if (is_locked()) {
    kept_loaded[entry_] = std::move(library_);
  } else {
    // Drops a handle left by an earlier `Plugin` with this entry. The member `library_` gives up
    // its own after this body.
    kept_loaded.erase(entry_);
  }
}

OwnedArray Plugin::command(const std::vector<Word>& words) const {
  return send(CommandLine{words}.arguments, 1);
}

OwnedArray Plugin::send(Arguments line, int nlhs) const {
  const auto interpreter = [this](const char* name, Arguments arguments, Results results) {
    // No block is running here, so handlers get null for it.
    call_function(functions, name, {nullptr, arguments, results});
  };
  mxArray* answer = nullptr;
  return mex::call({entry_, interpreter}, nlhs, &answer, line);
}

}  // namespace host
