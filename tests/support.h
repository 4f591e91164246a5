// What the tests share. Every test also fails when it leaves an array alive.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/arrays.h"
#include "platform/host/model.h"
#include "platform/host/plugin.h"

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

inline constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();

struct KnownChart {
  const char* model;
  std::uint32_t number;
  int position;
};

inline constexpr std::array<KnownChart, 7> all_charts{{
    {"halvarek", 4, 0},
    {"halvarek", 7, 1},
    {"miroslet", 4, 0},
    {"miroslet", 7, 1},
    {"tovenrik", 4, 0},
    {"tovenrik", 5, 1},
    {"quellbar", 7, 0},
}};

inline const std::string domain_error =
    "Domain error. To compute complex results, make at least one input complex, e.g. "
    "'power(complex(a),b)'.";

/// A built plug-in, freshly loaded, with a model of its own.
struct Rig {
  explicit Rig(const std::string& name = "halvarek")
      : plugin(host::find_plugin(name)), model(plugin, name) {}

  /// A new block, started and initialized.
  host::Block& running_block(std::uint32_t chart = 4);
  void generate_code();
  /// The answer to a command line as a `literal`, or its `outcome` when it fails.
  [[nodiscard]] std::string ask(const std::vector<host::Word>& words) const;

  host::Plugin plugin;
  host::Model model;
};

double step(host::Block& block, double u1, double u2);

/// "ok", "status: TEXT" for an error status, or "raised: TEXT" for an error of the call.
std::string outcome(const std::function<void()>& action);
std::string outcome(host::Block& block, MethodCode method, const mxArray* state = nullptr);

/// Class, shape and content, such as `struct1x2{a=double1x1[8]; a=char1x2"ab"}`.
std::string literal(const mxArray* array);
std::string literal(const OwnedArray& array);

OwnedArray make_doubles(std::size_t rows, std::size_t columns,
                        std::initializer_list<double> values);
OwnedArray make_byte(std::uint8_t value, mxClassID class_id = mxClassID::uint8);

OwnedArray make_cell(auto... elements) {
  OwnedArray cell{mxCreateCellMatrix_700(sizeof...(elements), 1)};
  [[maybe_unused]] std::size_t index = 0;
  (mxSetCell_700(cell.get(), index++, elements.release()), ...);
  return cell;
}

/// A host function that answers with a copy of `value`, or with nothing for null.
host::Function answering(OwnedArray value);
host::Function failing_with(const std::string& text);

/// The host's debugger, attached for as long as it lives.
class Debugger {
 public:
  explicit Debugger(host::Plugin& plugin);
  Debugger(const Debugger&) = delete;
  Debugger& operator=(const Debugger&) = delete;
  ~Debugger();

  /// The reports since the last time: the operation and its arguments on a line each. An address
  /// stands as its name in `addresses`, or as "@".
  std::vector<std::string> take() { return std::exchange(reports_, {}); }
  /// Runs `action` inside the next report that begins with `start`.
  void break_at(const std::string& start, std::function<void()> action);
  void fail_at(const std::string& start);
  /// The `literal` of an instance's "data" or "scope".
  [[nodiscard]] std::string show(const char* part, double machine = 1, double chart = 0,
                                 double instance = 0) const;

  std::map<const void*, std::string> addresses{{nullptr, "none"}};

 private:
  void hear(Arguments report);
  [[nodiscard]] std::string word_for(const mxArray* argument) const;

  host::Plugin& plugin_;
  std::vector<std::string> reports_;
  std::map<std::string, std::function<void()>> breakpoints_;
};
