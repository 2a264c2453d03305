// A tick count that a host program decides, for modules that measure time with
// GetTickCount: a scripted scene or a test makes time pass exactly as it says.
// While a clock steers, GetTickCount answers its value in the modules it steers
// and moves only on Advance; after Stop they read the real count again.
//
// Linux: the platform layer's steered count, which every module of the process
// follows, since they all read it from libzwin32.
// Windows: each named module's import of KERNEL32 GetTickCount is pointed at the
// clock; the module's file is untouched and other modules still read the real
// count. Name modules that are loaded already and stay loaded while the clock
// steers.
//
// One clock at a time in a process.
#pragma once

#include <memory>
#include <vector>

#include "zwin/win32.h"

namespace refhost {

class ImportPatch;

enum class ClockFollow {
  kFollowing,    // the module reads the clock (or reads no tick count at all)
  kNotLoaded,    // no loaded module has that name
  kCannotSteer,  // its import could not be pointed at the clock
  kNotSteering,  // this clock does not steer
};

class SteeredClock {
 public:
  SteeredClock();
  ~SteeredClock();
  SteeredClock(const SteeredClock&) = delete;
  SteeredClock& operator=(const SteeredClock&) = delete;

  // Steers from `start`; false, steering nothing, while another clock steers.
  bool Start(DWORD start);
  // Makes one loaded module (a name as GetModuleHandleA takes it) follow the clock.
  ClockFollow Follow(const char* module);
  // Gives every module back the real count; false when an import holds another
  // function than the clock's (a later patch of the same entry).
  bool Stop();
  // Moves the clock on by `ms`; past 2^32 it wraps to 0 as the real count does.
  void Advance(DWORD ms);
  // What GetTickCount answers in the steered modules now.
  DWORD Now() const;
  bool Steering() const { return m_steering; }

 private:
  bool m_steering = false;
  std::vector<std::unique_ptr<ImportPatch>> m_patches;
};

const char* ToString(ClockFollow result);

}  // namespace refhost
