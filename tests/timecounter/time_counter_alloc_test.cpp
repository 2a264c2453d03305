// What a time counter's ticks, notifications and painting allocate: nothing,
// through whole runs in digits and in bar mode with both notifications to a
// listener. It captures no debugger output, since the capture itself would
// allocate. Only the program's own code is counted, not the reference host's or
// the built module's digit counter.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "frame/exports.h"
#include "loaded_module.h"
#include "png_strip.h"
#include "refhost/element_world.h"
#include "refhost/refhost_client.h"
#include "refhost/render_surface.h"
#include "refhost_session.h"
#include "test_clock.h"
#include "test_folder.h"
#include "timecounter/time_counter.h"
#include "zelvo/component_cast.h"
#include "zelvo/module_exports.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

template <class Fn>
int Count(Fn fn) {
  return CountAllocations(fn, AllocationOrigin::kThisProgram);
}

class QuietListener final : public ITimeCounterListener {
 public:
  void ReservedTimeCounterListener0() override {}
  int OnTimeWarning(int) override { return ++warnings; }
  int OnTimeUp(int) override { return ++timeUps; }
  int warnings = 0;
  int timeUps = 0;
};

TEST(TimeCounterAllocation, WholeRunsTicksNotificationsAndPaintsAllocateNothing) {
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
  auto module = std::make_unique<LoadedModule>(kZelvoModuleFile);
  ASSERT_NE(module->Handle(), nullptr) << module->Path();
  module->Export<PFN_SetDLLRegistry>("SetDLLRegistry")(folder.PathOf("Zelvo.ini").c_str());
  ASSERT_GT(client->RegisterModule(module->Handle()), 0);
  {
    TestClock clock(1000, {kRefHostModuleFile});
#if defined(_WIN32)
    char program[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameA(nullptr, program, sizeof program), 0u);
    ASSERT_TRUE(clock.Follow(program));
#endif
    IComponent* component = CreateComponent(ID_TIME_COUNTER, 0);
    ITimeCounterCtrl* counter = ComponentAs<ITimeCounterCtrl>(component);
    IPropertySet* set = InterfaceFromComponent<IPropertySet>(client->CreateComponent(282, 0));
    IRefHostSurface* surface = client->CreateSurface(100, 100);
    ASSERT_TRUE(counter != nullptr && set != nullptr && surface != nullptr);
    world->PutHostObjects(set, 0);
    set->SetInt(PID_WIDTH, 80);
    set->SetInt(PID_HEIGHT, 20);
    const std::string digits = WriteStripPng(folder, "digits@10.png", 10, 4, 4, &SolidFramePixel);
    const std::string bar = WriteStripPng(folder, "bar.png", 1, 80, 20, &SolidFramePixel);
    set->SetString(PID_TIMER_DIGIT_IMAGE, digits.c_str());
    set->SetString(PID_TIMER_BAR_IMAGE, bar.c_str());
    set->SetString(PID_TIMER_BAR_BACK_IMAGE, bar.c_str());
    set->SetUInt(PID_TIMER_WARN_SECONDS, 3);
    counter->ApplyProperties(set);
    ASSERT_EQ(counter->Create(0, nullptr), 1);
    ASSERT_GT(world->AttachControls(counter->GetHandle()), 0);
    QuietListener listener;
    EventSourceOf(counter)->Advise(AsEventListener(&listener), 1);
    counter->SetRange(0, 10);

    int ticks = 0;
    for (int mode : {TIMER_DISPLAY_DIGITS, TIMER_DISPLAY_BAR}) {
      counter->SetDisplayMode(mode);
      counter->Start(mode == TIMER_DISPLAY_DIGITS ? 1 : 0);
      EXPECT_EQ(Count([&] {
                  while (world->GetTimerSinkCount() > 0 && ticks < 5000) {
                    clock.Advance(17);
                    world->RunTimers();
                    counter->Draw(surface, 0, 0);
                    ++ticks;
                  }
                }),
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
  client->UnregisterModule(module->Handle());
  module->Export<PFN_SetDLLRegistry>("SetDLLRegistry")(nullptr);
  module.reset();
  world->Destroy();
  session.Finish();
}

}  // namespace
}  // namespace zelvo_test
