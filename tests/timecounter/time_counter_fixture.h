// Time counters (838) made through the module's CreateComponent against the
// reference host: Zelvo.ini names the reference factory, which routes the digit
// counter (839) each counter asks for to the built module; a world gives the
// element host, tree, host window and a timer that ticks at every RunTimers; a
// steered tick count lets a test choose every elapsed time. Every test ends by
// checking that the counters gave back every host component they obtained and
// that the built module holds no digit counter any more.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "debug_capture.h"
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

class TimeCounterTest : public ::testing::Test {
 protected:
  static constexpr DWORD kDefaultStart = 1000;
  static constexpr int kDigitSide = 4;

  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartAt(kDefaultStart)); }

  // The world and a clock that reads start; a test that needs another start
  // calls it again first thing.
  void StartAt(DWORD start) {
    m_clock.reset();
    if (world == nullptr) {
      ASSERT_NO_FATAL_FAILURE(m_session.Start(m_folder));
      m_client = m_session.Client();
      auto createWorld =
          GetProcAs<PFN_RefHostCreateWorld>(m_session.Module(), "RefHostCreateWorld");
      ASSERT_NE(createWorld, nullptr);
      world = createWorld(200, 100);
      ASSERT_NE(world, nullptr);
      world->SetTimerInterval(0);
      m_module = std::make_unique<LoadedModule>(kZelvoModuleFile);
      ASSERT_NE(m_module->Handle(), nullptr) << m_module->Path();
      m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry")(m_folder.PathOf("Zelvo.ini").c_str());
      ASSERT_GT(m_client->RegisterModule(m_module->Handle()), 0);
      m_digitImage =
          WriteStripPng(m_folder, "digits@10.png", 10, kDigitSide, kDigitSide, &SolidFramePixel);
    }
    m_clock =
        std::make_unique<TestClock>(start, std::initializer_list<const char*>{kRefHostModuleFile});
#if defined(_WIN32)
    // The counter is linked into this program, which reads the tick count as well.
    char program[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameA(nullptr, program, sizeof program), 0u);
    ASSERT_TRUE(m_clock->Follow(program));
#endif
  }

  void TearDown() override {
    for (IComponent* counter : m_counters)
      if (counter != nullptr) counter->Release(0);
    m_counters.clear();
    for (IPropertySet* set : m_sets) set->Release(0);
    m_sets.clear();
    m_clock.reset();
    if (m_module != nullptr && m_module->Handle() != nullptr) {
      auto canUnload = m_module->Export<PFN_ZelvoDllCanUnloadNow>("ZelvoDllCanUnloadNow");
      EXPECT_EQ(canUnload(), 1) << "a digit counter outlived its time counter";
      m_client->UnregisterModule(m_module->Handle());
      m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry")(nullptr);
    }
    m_module.reset();
    if (world != nullptr) world->Destroy();
    m_session.Finish();
  }

  ITimeCounterCtrl* NewCounter() {
    IComponent* component = CreateComponent(ID_TIME_COUNTER, 0);
    EXPECT_NE(component, nullptr);
    m_counters.push_back(component);
    return ComponentAs<ITimeCounterCtrl>(component);
  }
  // For a counter that the test or a listener releases.
  void Forget(ITimeCounterCtrl* counter) {
    for (IComponent*& held : m_counters)
      if (held == ComponentFromInterface(counter)) held = nullptr;
  }
  static CTimeCounterCtrl& Object(ITimeCounterCtrl* counter) {
    return *static_cast<CTimeCounterCtrl*>(counter);
  }

  IPropertySet* NewSet() {
    IPropertySet* set = InterfaceFromComponent<IPropertySet>(m_client->CreateComponent(282, 0));
    EXPECT_NE(set, nullptr);
    if (set != nullptr) m_sets.push_back(set);
    return set;
  }
  // A created counter at (10, 10), width x height, with the world's host
  // objects and the digit pictures at (0, 0) without spacing.
  ITimeCounterCtrl* PlacedCounter(int width = 100, int height = 20) {
    ITimeCounterCtrl* counter = NewCounter();
    if (counter == nullptr) return nullptr;
    IPropertySet* set = NewSet();
    world->PutHostObjects(set, 0);
    set->SetInt(PID_LEFT, 10);
    set->SetInt(PID_TOP, 10);
    set->SetInt(PID_WIDTH, width);
    set->SetInt(PID_HEIGHT, height);
    set->SetString(PID_TIMER_DIGIT_IMAGE, m_digitImage.c_str());
    set->SetUInt(PID_TIMER_DIGIT_SPACING, 0);
    set->SetUInt(PID_TIMER_DIGIT_X, 0);
    set->SetUInt(PID_TIMER_DIGIT_Y, 0);
    counter->ApplyProperties(set);
    EXPECT_EQ(counter->Create(0, nullptr), 1);
    return counter;
  }
  void Advise(ITimeCounterCtrl* counter, TimeListener* listener, int cookie = 1) {
    EventSourceOf(counter)->Advise(AsEventListener(listener), cookie);
  }

  // Moves the clock on and lets the world's timers run once.
  void Tick(DWORD ms) {
    m_clock->Advance(ms);
    world->RunTimers();
  }

  // The value the digit counter shows, read from its pixels: each position's
  // frame colour names its digit; -1 when a position shows no digit.
  long long ShownSeconds(ITimeCounterCtrl* counter) {
    IDigitCounter* digits = Object(counter).GetDigits();
    const int positions = Object(counter).GetDigitCount();
    if (digits == nullptr || positions <= 0) return -1;
    IRefHostSurface* surface = m_client->CreateSurface(positions * kDigitSide, kDigitSide);
    if (surface == nullptr) return -1;
    surface->Fill(0);
    const RECT all = {0, 0, positions * kDigitSide, kDigitSide};
    digits->DrawClipped(surface, 0, 0, &all);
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
    surface->Destroy();
    return value;
  }

  TestFolder m_folder;
  DebugCapture m_capture;
  RefHostSession m_session;
  CRefHostClient* m_client = nullptr;
  IRefHostWorld* world = nullptr;
  std::unique_ptr<TestClock> m_clock;

 private:
  std::unique_ptr<LoadedModule> m_module;
  std::string m_digitImage;
  std::vector<IComponent*> m_counters;
  std::vector<IPropertySet*> m_sets;
};

}  // namespace zelvo_test
