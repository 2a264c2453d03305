// Wheels (1127) made through the module's CreateComponent against the
// reference host, on a world whose timer ticks at every pump and a steered tick
// count: a test moves the clock and pumps, so the wheel sees exactly the
// elapsed times the test chooses. Every test ends by checking that the wheels
// gave back every host component they obtained.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/wheel_control.h"
#include "png_strip.h"
#include "steered_world_test.h"

namespace zelvo_test {

class WheelControlTest : public SteeredWorldTest {
 protected:
  static constexpr DWORD kDefaultStart = 1000;

  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartAt(kDefaultStart)); }

  void StartAt(DWORD start) { ASSERT_NO_FATAL_FAILURE(StartSteered(200, 200, start)); }

  IWheelControl* NewWheel() { return NewHeld<IWheelControl>(ID_WHEEL); }
  void ReleaseWheel(IWheelControl* wheel) { ReleaseControl(wheel); }
  static CWheelControl& Object(IWheelControl* wheel) { return *static_cast<CWheelControl*>(wheel); }

  // A picture of `frames` frames of width x height.
  std::string Picture(int frames, int width, int height) {
    const std::string name = "wheel" + std::to_string(width) + "x" + std::to_string(height) +
                             (frames > 1 ? "@" + std::to_string(frames) : "") + ".png";
    return WriteStripPng(m_folder, name, frames, width, height, &SolidFramePixel);
  }
  // A created wheel at (10, 10) with a picture of `frames` frames (none for 0),
  // with the default timings.
  IWheelControl* PlacedWheel(int frames, int width = 40, int height = 30) {
    IPropertySet* set = PlacedSet(10, 10, width, height);
    if (frames > 0) set->SetString(PID_WHEEL_IMAGE, Picture(frames, width, height).c_str());
    return Created(NewWheel(), set);
  }

  // The wheel's events so far, in order.
  std::vector<int> WheelEvents(IWheelControl* wheel) { return WheelEventsOf(wheel->GetHandle()); }
  // The same for the wheel of element h, which may be gone.
  std::vector<int> WheelEventsOf(int h) {
    std::vector<int> out;
    for (const RefHostRecord& record : WorldRecords(world))
      if (record.kind == REFHOST_RECORD_EVENT &&
          (record.eventId == EVT_WHEEL_DECELERATING || record.eventId == EVT_WHEEL_STOPPED)) {
        EXPECT_EQ(record.h, h);
        out.push_back(record.eventId);
      }
    return out;
  }
};

}  // namespace zelvo_test
