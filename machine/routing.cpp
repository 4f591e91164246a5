#include <cstring>

#include "machine/identity.h"
#include "platform/runtime/entries.h"

namespace {

int machine_dispatch_to_chart(HostBlock& block, std::uint32_t chart_number,
                              const char* /*specialization*/, MethodCode method, void* data) {
  const ChartRow* const chart = model_identity.find_chart(chart_number);
  if (chart == nullptr) {
    return 0;
  }
  chart->dispatcher(block, method, data);
  return 1;
}

}  // namespace

int machine_dispatch_by_name(HostBlock& block, const char* machine_name, std::uint32_t chart_number,
                             const char* specialization, MethodCode method, void* data) {
  if (std::strcmp(machine_name, model_identity.name) != 0) {
    return 0;
  }
  return machine_dispatch_to_chart(block, chart_number, specialization, method, data);
}
