#include <array>

#include "chart/binding.h"

namespace {

constexpr const char* name = "quellbar";

constexpr ChartIdentity c7{.model_name = name, .number = 7, .chart_position = 0};

constexpr ChartDispatcher c7_quellbar_method_dispatcher = BoundChart<c7>::dispatcher;

constexpr std::array charts{
    chart_row(c7, c7_quellbar_method_dispatcher),
};

}  // namespace

constinit const ModelIdentity model_identity{
    .name = name,
    .charts = charts,
    .default_checksum = {1372988654, 2441262634, 2936446089, 2194478908},
    .machine_checksum = {2863504593, 2656214961, 1714343479, 710196436},
    .makefile_checksum = {117619422, 1692202746, 541368259, 1263927372},
    .target_checksum = {3176360410, 1862911626, 659157607, 1884031890},
};
