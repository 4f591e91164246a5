#pragma once

#include "platform/mex/api.h"

/// Afterwards the host may unload the plug-in, however many locks it held.
inline void rt_release_locks() {
  while (mexIsLocked()) {
    mexUnlock();
  }
}
