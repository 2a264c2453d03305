// What a wheel's ticks and its painting allocate: nothing, through a whole run
// with its rotations and both events. Only the program's own code is counted,
// not the reference host's.
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "controls/wheel_control.h"
#include "png_strip.h"
#include "quiet_world.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

TEST(WheelAllocation, AWholeRunsTicksAndPaintsAllocateNothing) {
  EXPECT_EQ(CountOneOwnAllocation(), 1);
  QuietWorld quiet;
  ASSERT_NO_FATAL_FAILURE(quiet.Start(100, 100));
  {
    TestClock clock(1000, {kRefHostModuleFile});
    ASSERT_TRUE(clock.FollowProgram());
    IComponent* component = CreateComponent(ID_WHEEL, 0);
    IWheelControl* wheel = ComponentAs<IWheelControl>(component);
    IPropertySet* set = quiet.NewSet();
    IRefHostSurface* surface = quiet.client->CreateSurface(100, 100);
    ASSERT_TRUE(wheel != nullptr && set != nullptr && surface != nullptr);
    quiet.world->PutHostObjects(set, 0);
    set->SetInt(PID_WIDTH, 40);
    set->SetInt(PID_HEIGHT, 30);
    set->SetString(PID_WHEEL_IMAGE,
                   WriteStripPng(quiet.folder, "wheel.png", 1, 40, 30, &SolidFramePixel).c_str());
    wheel->ApplyProperties(set);
    ASSERT_EQ(wheel->Create(0, nullptr), 1);
    ASSERT_GT(quiet.world->AttachControls(wheel->GetHandle()), 0);
    wheel->StartSpin();

    int ticks = 0;
    EXPECT_EQ(CountOwnAllocations([&] { ticks = quiet.RunToRest(clock, wheel, surface, 1000); }),
              0);
    EXPECT_EQ(static_cast<CWheelControl*>(wheel)->GetLastAngle(), 180) << "a whole run";
    EXPECT_LT(ticks, 1000);
    surface->Destroy();
    set->Release(0);
    component->Release(0);
  }
  quiet.Finish();
}

}  // namespace
}  // namespace zelvo_test
