#pragma once

#include <cstdint>
#include <string>

/// All that tells one chart from another.
struct ChartIdentity {
  const char* model_name;
  /// The chart's file number within its model.
  std::uint32_t number;
  /// The chart's place in its model, counted from 0 in the order of the numbers.
  std::uint32_t chart_position;

  /// Such as "c4_halvarek".
  [[nodiscard]] std::string name() const { return 'c' + std::to_string(number) + '_' + model_name; }
  [[nodiscard]] std::string dispatcher_name() const { return name() + "_method_dispatcher"; }
  [[nodiscard]] std::string activity_name() const { return "is_active_" + name(); }
};
