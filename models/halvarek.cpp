#include <array>

#include "chart/binding.h"

namespace {

constexpr const char* name = "halvarek";

constexpr ChartIdentity c4{.model_name = name, .number = 4, .chart_position = 0};
constexpr ChartIdentity c7{.model_name = name, .number = 7, .chart_position = 1};

constexpr ChartDispatcher c4_halvarek_method_dispatcher = BoundChart<c4>::dispatcher;
constexpr ChartDispatcher c7_halvarek_method_dispatcher = BoundChart<c7>::dispatcher;

constexpr std::array charts{
    chart_row(c4, c4_halvarek_method_dispatcher),
    chart_row(c7, c7_halvarek_method_dispatcher),
};

}  // namespace

constinit const ModelIdentity model_identity{
    .name = name,
    .charts = charts,
    .default_checksum = {2467248818, 573017066, 28440252, 3062551679},
    .machine_checksum = {724874501, 760494419, 4019764834, 81764333},
    .makefile_checksum = {1860422380, 2309367823, 3940570940, 1065663172},
    .target_checksum = {3176360410, 1862911626, 659157607, 1884031890},
};
