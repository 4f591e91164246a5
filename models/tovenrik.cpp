#include <array>

#include "chart/binding.h"

namespace {

constexpr const char* name = "tovenrik";

constexpr ChartIdentity c4{.model_name = name, .number = 4, .chart_position = 0};
constexpr ChartIdentity c5{.model_name = name, .number = 5, .chart_position = 1};

constexpr ChartDispatcher c4_tovenrik_method_dispatcher = BoundChart<c4>::dispatcher;
constexpr ChartDispatcher c5_tovenrik_method_dispatcher = BoundChart<c5>::dispatcher;

constexpr std::array charts{
    chart_row(c4, c4_tovenrik_method_dispatcher),
    chart_row(c5, c5_tovenrik_method_dispatcher),
};

}  // namespace

constinit const ModelIdentity model_identity{
    .name = name,
    .charts = charts,
    .default_checksum = {1644373792, 271896146, 3625378959, 3244265091},
    .machine_checksum = {2639574159, 3004141536, 909759802, 2207082070},
    .makefile_checksum = {3561560343, 3382185987, 41974937, 4262224435},
    .target_checksum = {3176360410, 1862911626, 659157607, 1884031890},
};
