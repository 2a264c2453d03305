// What a wheel's ticks and its painting allocate: nothing, through a whole run
// with its rotations and both events. It captures no debugger output, since the
// capture itself would allocate for every tick's line. Only the program's own
// code is counted, not the reference host's.
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "controls/wheel_control.h"
#include "frame/exports.h"
#include "png_strip.h"
#include "refhost/element_world.h"
#include "refhost/refhost_client.h"
#include "refhost/render_surface.h"
#include "refhost_session.h"
#include "test_clock.h"
#include "test_folder.h"
#include "zelvo/component_cast.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

template <class Fn>
int Count(Fn fn) {
  return CountAllocations(fn, AllocationOrigin::kThisProgram);
}

TEST(WheelAllocation, AWholeRunsTicksAndPaintsAllocateNothing) {
  // The counter itself must see this program's allocations.
  EXPECT_EQ(Count([] {
              int* volatile p = new int(1);
              delete p;
            }),
            1);
  TestFolder folder;
  RefHostSession session;
  ASSERT_NO_FATAL_FAILURE(session.Start(folder));
  CRefHostClient* client = session.Client();
  auto createWorld = GetProcAs<PFN_RefHostCreateWorld>(session.Module(), "RefHostCreateWorld");
  ASSERT_NE(createWorld, nullptr);
  IRefHostWorld* world = createWorld(100, 100);
  ASSERT_NE(world, nullptr);
  world->SetTimerInterval(0);
  {
    TestClock clock(1000, {kRefHostModuleFile});
    ASSERT_TRUE(clock.FollowProgram());
    IComponent* component = CreateComponent(ID_WHEEL, 0);
    IWheelControl* wheel = ComponentAs<IWheelControl>(component);
    IPropertySet* set = InterfaceFromComponent<IPropertySet>(client->CreateComponent(282, 0));
    IRefHostSurface* surface = client->CreateSurface(100, 100);
    ASSERT_TRUE(wheel != nullptr && set != nullptr && surface != nullptr);
    world->PutHostObjects(set, 0);
    set->SetInt(PID_WIDTH, 40);
    set->SetInt(PID_HEIGHT, 30);
    set->SetString(PID_WHEEL_IMAGE,
                   WriteStripPng(folder, "wheel.png", 1, 40, 30, &SolidFramePixel).c_str());
    wheel->ApplyProperties(set);
    ASSERT_EQ(wheel->Create(0, nullptr), 1);
    ASSERT_GT(world->AttachControls(wheel->GetHandle()), 0);
    wheel->StartSpin();

    int ticks = 0;
    EXPECT_EQ(Count([&] {
                while (world->GetTimerSinkCount() > 0 && ticks < 1000) {
                  clock.Advance(17);
                  world->RunTimers();
                  wheel->Draw(surface, 0, 0);
                  ++ticks;
                }
              }),
              0);
    EXPECT_EQ(static_cast<CWheelControl*>(wheel)->GetLastAngle(), 180) << "a whole run";
    EXPECT_LT(ticks, 1000);
    surface->Destroy();
    set->Release(0);
    component->Release(0);
  }
  world->Destroy();
  session.Finish();
}

}  // namespace
}  // namespace zelvo_test
