// Where a call from the host enters the module and may run out of memory: the
// call ends with its failure value and a line on the debugger output, since
// nothing may unwind into the host. What the body changed before it stopped
// stays, as every container the module uses keeps itself whole.
//
//   int AddItem(int slot, const char* name, int value) override {
//     return GuardSlot("ISlotGridControl::AddItem", 0, [&] { return PutItem(slot, name, value); });
//   }
#pragma once

#include <exception>

#include "frame/diagnostics.h"

inline void LogSlotFailure(const char* slot, const char* why) {
  LogFrameError("Zelvo[Error]: %s stopped: %s\n", slot, why);
}

template <class Result, class Body>
Result GuardSlot(const char* slot, Result failed, Body&& body) noexcept {
  try {
    return body();
  } catch (const std::exception& e) {
    LogSlotFailure(slot, e.what());
  } catch (...) {
    LogSlotFailure(slot, "unknown exception");
  }
  return failed;
}

template <class Body>
void GuardSlot(const char* slot, Body&& body) noexcept {
  try {
    body();
  } catch (const std::exception& e) {
    LogSlotFailure(slot, e.what());
  } catch (...) {
    LogSlotFailure(slot, "unknown exception");
  }
}
