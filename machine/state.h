// The state that the charts of one loaded plug-in share. The host calls one method at a time.
#pragma once

#include <cstdint>

inline constexpr std::int32_t no_event = -1;

/// The event being processed. 0 at load, `no_event` from the first start-up on.
extern std::int32_t machine_current_event;
/// The host's time as a chart last copied it.
extern double machine_current_time;
/// The debugger's number for the machine.
extern std::uint32_t machine_debug_number;

/// 1 from the first block start of a cycle until its first block terminate, else 0.
int machine_startup_done();
