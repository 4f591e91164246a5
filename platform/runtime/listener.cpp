/*
 * Turns an operation's arguments into arrays, in the order in which they are added, and sends them
 * as one call of "sfdebug".
 */
#include "platform/runtime/listener.h"

#include <string>

#include "platform/runtime/host_calls.h"

bool dbg_listener_attached = false;

void DebugReport::add(double number) { arguments_.emplace_back(mxCreateDoubleScalar(number)); }

void DebugReport::add(const char* text) { arguments_.emplace_back(mxCreateString(text)); }

// As text the address stays exact, where a double holds every integer only up to 2^53. Address 255
// gives "@255".
void DebugReport::add(const void* address) {
  add(('@' + std::to_string(reinterpret_cast<std::uintptr_t>(address))).c_str());
}

void DebugReport::add(MarshalOut routine) { add(reinterpret_cast<const void*>(routine)); }

void DebugReport::add(std::span<const std::int32_t> words) {
  for (const std::int32_t word : words) {
    add(word);
  }
}

void DebugReport::add(std::span<const char* const> texts) {
  for (const char* text : texts) {
    add(text);
  }
}

// Leaves the collected arguments null, so one report serves one call.
void DebugReport::send() { call_matlab_fn("sfdebug", {}, arguments_); }
