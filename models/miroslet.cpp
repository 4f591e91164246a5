#include <array>

#include "chart/binding.h"

namespace {

constexpr const char* name = "miroslet";

constexpr ChartIdentity c4{.model_name = name, .number = 4, .chart_position = 0};
constexpr ChartIdentity c7{.model_name = name, .number = 7, .chart_position = 1};

constexpr ChartDispatcher c4_miroslet_method_dispatcher = BoundChart<c4>::dispatcher;
constexpr ChartDispatcher c7_miroslet_method_dispatcher = BoundChart<c7>::dispatcher;

constexpr std::array charts{
    chart_row(c4, c4_miroslet_method_dispatcher),
    chart_row(c7, c7_miroslet_method_dispatcher),
};

}  // namespace

constinit const ModelIdentity model_identity{
    .name = name,
    .charts = charts,
    .default_checksum = {1901475148, 1002635640, 1385065714, 1635930476},
    .machine_checksum = {3572063076, 3248498730, 2095288808, 2859842180},
    .makefile_checksum = {1860422380, 2309367823, 3940570940, 1065663172},
    .target_checksum = {3176360410, 1862911626, 659157607, 1884031890},
};
