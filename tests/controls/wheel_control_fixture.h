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
#include "debug_capture.h"
#include "frame/exports.h"
#include "png_strip.h"
#include "refhost/element_world.h"
#include "refhost/refhost_client.h"
#include "refhost_session.h"
#include "test_clock.h"
#include "test_folder.h"
#include "world_queries.h"
#include "zelvo/component_cast.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {

class WheelControlTest : public ::testing::Test {
 protected:
  static constexpr DWORD kDefaultStart = 1000;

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
      world = createWorld(200, 200);
      ASSERT_NE(world, nullptr);
      world->SetTimerInterval(0);
    }
    m_clock =
        std::make_unique<TestClock>(start, std::initializer_list<const char*>{kRefHostModuleFile});
#if defined(_WIN32)
    // The wheel is linked into this program, which reads the tick count as well.
    char program[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameA(nullptr, program, sizeof program), 0u);
    ASSERT_TRUE(m_clock->Follow(program));
#endif
  }

  void TearDown() override {
    for (IComponent* wheel : m_wheels)
      if (wheel != nullptr) wheel->Release(0);
    m_wheels.clear();
    for (IPropertySet* set : m_sets) set->Release(0);
    m_sets.clear();
    m_clock.reset();
    if (world != nullptr) world->Destroy();
    m_session.Finish();
  }

  IWheelControl* NewWheel() {
    IComponent* component = CreateComponent(ID_WHEEL, 0);
    EXPECT_NE(component, nullptr);
    m_wheels.push_back(component);
    return ComponentAs<IWheelControl>(component);
  }
  void ReleaseWheel(IWheelControl* wheel) {
    for (IComponent*& held : m_wheels)
      if (held == ComponentFromInterface(wheel)) held = nullptr;
    wheel->Release(0);
  }
  // For a wheel that something else releases.
  void Forget(IWheelControl* wheel) {
    for (IComponent*& held : m_wheels)
      if (held == ComponentFromInterface(wheel)) held = nullptr;
  }
  static CWheelControl& Object(IWheelControl* wheel) { return *static_cast<CWheelControl*>(wheel); }

  IPropertySet* NewSet() {
    IPropertySet* set = InterfaceFromComponent<IPropertySet>(m_client->CreateComponent(282, 0));
    EXPECT_NE(set, nullptr);
    if (set != nullptr) m_sets.push_back(set);
    return set;
  }
  // A picture of `frames` frames of width x height.
  std::string Picture(int frames, int width, int height) {
    const std::string name = "wheel" + std::to_string(width) + "x" + std::to_string(height) +
                             (frames > 1 ? "@" + std::to_string(frames) : "") + ".png";
    return WriteStripPng(m_folder, name, frames, width, height, &SolidFramePixel);
  }
  // A created wheel at (10, 10) with a picture of `frames` frames (none for 0),
  // with the default timings.
  IWheelControl* PlacedWheel(int frames, int width = 40, int height = 30) {
    IWheelControl* wheel = NewWheel();
    if (wheel == nullptr) return nullptr;
    IPropertySet* set = NewSet();
    world->PutHostObjects(set, 0);
    set->SetInt(PID_LEFT, 10);
    set->SetInt(PID_TOP, 10);
    set->SetInt(PID_WIDTH, width);
    set->SetInt(PID_HEIGHT, height);
    if (frames > 0) set->SetString(PID_WHEEL_IMAGE, Picture(frames, width, height).c_str());
    wheel->ApplyProperties(set);
    EXPECT_EQ(wheel->Create(0, nullptr), 1);
    return wheel;
  }
  void Show(IWheelControl* wheel) { ASSERT_GT(world->AttachControls(wheel->GetHandle()), 0); }

  // Moves the clock on and lets the world's timers run once.
  void Tick(DWORD ms) {
    m_clock->Advance(ms);
    world->RunTimers();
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

  TestFolder m_folder;
  DebugCapture m_capture;
  RefHostSession m_session;
  CRefHostClient* m_client = nullptr;
  IRefHostWorld* world = nullptr;
  std::unique_ptr<TestClock> m_clock;

 private:
  std::vector<IComponent*> m_wheels;
  std::vector<IPropertySet*> m_sets;
};

}  // namespace zelvo_test
