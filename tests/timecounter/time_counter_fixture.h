// Time counters (838) made through the module's CreateComponent against the
// reference host: Zelvo.ini names the reference factory, which routes the digit
// counter (839) each counter asks for to the built module; a world gives the
// element host, tree, host window and a timer that ticks at every RunTimers; a
// steered tick count lets a test choose every elapsed time. Every test ends by
// checking that the counters gave back every host component they obtained and
// that the built module holds no digit counter any more.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "png_strip.h"
#include "steered_world_test.h"
#include "timecounter/time_counter.h"

namespace zelvo_test {

// A listener of the test's own: records (slot, handle) and runs what the test
// gives it inside the call.
class TimeListener final : public ITimeCounterListener {
 public:
  void ReservedTimeCounterListener0() override {}
  int OnTimeWarning(int h) override { return Record(1, h); }
  int OnTimeUp(int h) override { return Record(2, h); }

  int Count(int slot) const {
    int n = 0;
    for (const auto& call : calls)
      if (call.first == slot) ++n;
    return n;
  }

  std::vector<std::pair<int, int>> calls;
  // Run inside every call, after it is recorded.
  std::function<void(int slot)> action;

 private:
  int Record(int slot, int h) {
    calls.emplace_back(slot, h);
    if (action) action(slot);
    return 0;
  }
};

class TimeCounterTest : public SteeredWorldTest {
 protected:
  static constexpr DWORD kDefaultStart = 1000;
  static constexpr int kDigitSide = 4;

  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartAt(kDefaultStart)); }

  // The world, its module and digit pictures the first time, and a clock that
  // reads start; a test that needs another start calls it again first thing.
  void StartAt(DWORD start) {
    const bool first = world == nullptr;
    ASSERT_NO_FATAL_FAILURE(StartSteered(200, 100, start));
    if (!first) return;
    ASSERT_NO_FATAL_FAILURE(RouteToModule("a digit counter"));
    m_digitImage =
        WriteStripPng(m_folder, "digits@10.png", 10, kDigitSide, kDigitSide, &SolidFramePixel);
  }

  ITimeCounterCtrl* NewCounter() { return NewHeld<ITimeCounterCtrl>(ID_TIME_COUNTER); }
  static CTimeCounterCtrl& Object(ITimeCounterCtrl* counter) {
    return *static_cast<CTimeCounterCtrl*>(counter);
  }

  // A created counter at (10, 10), width x height, with the world's host
  // objects and the digit pictures at (0, 0) without spacing.
  ITimeCounterCtrl* PlacedCounter(int width = 100, int height = 20) {
    IPropertySet* set = PlacedSet(10, 10, width, height);
    set->SetString(PID_TIMER_DIGIT_IMAGE, m_digitImage.c_str());
    set->SetUInt(PID_TIMER_DIGIT_SPACING, 0);
    set->SetUInt(PID_TIMER_DIGIT_X, 0);
    set->SetUInt(PID_TIMER_DIGIT_Y, 0);
    return Created(NewCounter(), set);
  }
  void Advise(ITimeCounterCtrl* counter, TimeListener* listener, int cookie = 1) {
    EventSourceOf(counter)->Advise(AsEventListener(listener), cookie);
  }


  // The value the digit counter shows, read from its pixels: each position's
  // frame colour names its digit; -1 when a position shows no digit.
  long long ShownSeconds(ITimeCounterCtrl* counter) {
    IDigitCounter* digits = Object(counter).GetDigits();
    const int positions = Object(counter).GetDigitCount();
    if (digits == nullptr || positions <= 0) return -1;
    SurfacePtr surface = NewSurface(positions * kDigitSide, kDigitSide);
    if (surface == nullptr) return -1;
    surface->Fill(0);
    const RECT all = {0, 0, positions * kDigitSide, kDigitSide};
    digits->DrawClipped(surface.get(), 0, 0, &all);
    long long value = 0;
    for (int i = 0; i < positions; ++i) {
      const unsigned pixel = surface->GetPixel(i * kDigitSide + 1, 1);
      int digit = -1;
      for (int d = 0; d < 10; ++d)
        if (pixel == SolidFrameColour(d)) digit = d;
      if (digit < 0) {
        value = -1;
        break;
      }
      value = value * 10 + digit;
    }
    return value;
  }

 private:
  std::string m_digitImage;
};

}  // namespace zelvo_test
