// What a time counter's ticks, notifications and painting allocate: nothing,
// through whole runs in digits and in bar mode with both notifications to a
// listener. Only the program's own code is counted, not the reference host's or
// the built module's digit counter.
#include <gtest/gtest.h>

#include <string>

#include "alloc_counter.h"
#include "png_strip.h"
#include "quiet_world.h"
#include "timecounter/time_counter.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

// Counts in plain integers, so its own calls add no allocation to the measured ones.
class QuietListener final : public ITimeCounterListener {
 public:
  void ReservedTimeCounterListener0() override {}
  int OnTimeWarning(int) override { return ++warnings; }
  int OnTimeUp(int) override { return ++timeUps; }
  int warnings = 0;
  int timeUps = 0;
};

TEST(TimeCounterAllocation, WholeRunsTicksNotificationsAndPaintsAllocateNothing) {
  // Proves that the counter sees an allocation; otherwise the zeros below would mean nothing.
  EXPECT_EQ(CountOneOwnAllocation(), 1);
  QuietWorld quiet;
  ASSERT_NO_FATAL_FAILURE(quiet.Start(100, 100));
  ASSERT_NO_FATAL_FAILURE(quiet.RouteToModule());
  {
    TestClock clock(1000, {kRefHostModuleFile});
    ASSERT_TRUE(clock.FollowProgram());
    IComponent* component = CreateComponent(ID_TIME_COUNTER, 0);
    ITimeCounterCtrl* counter = ComponentAs<ITimeCounterCtrl>(component);
    IPropertySet* set = quiet.NewSet();
    IRefHostSurface* surface = quiet.client->CreateSurface(100, 100);
    ASSERT_TRUE(counter != nullptr && set != nullptr && surface != nullptr);
    quiet.world->PutHostObjects(set, 0);
    set->SetInt(PID_WIDTH, 80);
    set->SetInt(PID_HEIGHT, 20);
    const std::string digits =
        WriteStripPng(quiet.folder, "digits@10.png", 10, 4, 4, &SolidFramePixel);
    const std::string bar = WriteStripPng(quiet.folder, "bar.png", 1, 80, 20, &SolidFramePixel);
    set->SetString(PID_TIMER_DIGIT_IMAGE, digits.c_str());
    set->SetString(PID_TIMER_BAR_IMAGE, bar.c_str());
    set->SetString(PID_TIMER_BAR_BACK_IMAGE, bar.c_str());
    // With the range 0 to 10 set below, each run enters the warning zone once and ends once.
    set->SetUInt(PID_TIMER_WARN_SECONDS, 3);
    counter->ApplyProperties(set);
    ASSERT_EQ(counter->Create(0, nullptr), 1);
    ASSERT_GT(quiet.world->AttachControls(counter->GetHandle()), 0);
    // Outlives the component, which is released at the end of this block before the listener goes
    // out of scope, so it needs no Unadvise.
    QuietListener listener;
    EventSourceOf(counter)->Advise(AsEventListener(&listener), 1);
    counter->SetRange(0, 10);

    int ticks = 0;
    // Mode and start are set outside the counted call, so only the run itself is measured. The
    // digits run gets Start(1) and the bar run Start(0), which covers counting both up and down.
    for (int mode : {TIMER_DISPLAY_DIGITS, TIMER_DISPLAY_BAR}) {
      counter->SetDisplayMode(mode);
      counter->Start(mode == TIMER_DISPLAY_DIGITS ? 1 : 0);
      // Both runs share a budget of 5000 ticks: if the first took 1200, the second is passed 3800.
      // The check after the loop shows that the budget was not used up.
      EXPECT_EQ(CountOwnAllocations(
                    [&] { ticks += quiet.RunToRest(clock, counter, surface, 5000 - ticks); }),
                0)
          << "mode " << mode;
    }
    EXPECT_EQ(listener.timeUps, 2) << "two whole runs";
    EXPECT_EQ(listener.warnings, 2);
    EXPECT_LT(ticks, 5000);
    surface->Destroy();
    set->Release(0);
    component->Release(0);
  }
  quiet.Finish();
}

}  // namespace
}  // namespace zelvo_test
