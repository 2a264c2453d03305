// Fading a control's elements in and out on the world's timer, with the tick
// count steered: the steps per tick, the finishing events, late ticks, timers
// that are gone or tick too fast for a step, and a control that goes away while
// it fades.
#include <gtest/gtest.h>

#include <memory>

#include "attach_fixture.h"
#include "refhost/host_properties.h"
#include "refhost/render_surface.h"
#include "test_clock.h"

namespace zelvo_test {
namespace {

// Drives FadeTo on one shown control and checks the alpha and visibility of its layer and of an
// extra element above it. Time moves only through Tick, which advances the steered clock and then
// runs the world's timers, so each test decides how many intervals a tick sees. The tests read the
// outcome from the elements, the fade's own state, the count of timer sinks and the events the
// world recorded. Events count from the end of SetUp, where the records are cleared.
class ControlFadeTest : public AttachTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp only returns from that function, so the macro is needed to
    // stop here too, before world is used.
    ASSERT_NO_FATAL_FAILURE(AttachTest::SetUp());
    m_clock =
        std::make_unique<TestClock>(1000, std::initializer_list<const char*>{kRefHostModuleFile});
    // The fade is linked into this program, which reads the tick count as well.
    ASSERT_TRUE(m_clock->FollowProgram());
    c = Made(nullptr, RECT{0, 0, 20, 10});
    top = Element(20, 10);
    // The element is listed before Show, so it is there when the world attaches the control's
    // visuals.
    c->extras = {{top, 0, 0, 1}};
    Show(c);
    world->ClearRecords();
  }
  void TearDown() override {
    // The clock goes first, the reverse of the order in SetUp.
    m_clock.reset();
    AttachTest::TearDown();
  }

  // Moves the clock on and lets the world's timers run once.
  void Tick(DWORD ms = 40) {
    m_clock->Advance(ms);
    world->RunTimers();
  }
  int LayerAlpha() { return LayerOf(c)->GetAlpha(); }
  // The fade events sent so far.
  std::vector<int> FadeEvents() {
    std::vector<int> out;
    for (const RefHostRecord& record : Records())
      if (record.kind == REFHOST_RECORD_EVENT &&
          (record.eventId == EVT_FADE_IN_DONE || record.eventId == EVT_FADE_OUT_DONE)) {
        // A fade event from another control fails the test here, though it is still added to the
        // result.
        EXPECT_EQ(record.h, c->GetHandle());
        out.push_back(record.eventId);
      }
    return out;
  }

  std::unique_ptr<TestClock> m_clock;
  CTestControl* c = nullptr;
  CTestElement* top = nullptr;
};

TEST_F(ControlFadeTest, AFadeInOf400MsAt40MsStepsBy25AndEndsOnTheTickAfterTheMaximum) {
  c->FadeTo(1, 400);
  EXPECT_EQ(c->GetFade().GetStep(), 25);
  EXPECT_EQ(LayerAlpha(), 0);
  EXPECT_EQ(top->alpha, 0);
  EXPECT_EQ(LayerOf(c)->IsVisible(), 1) << "shown while it fades in";
  EXPECT_EQ(world->GetTimerSinkCount(), 1);
  // The step is 255 * 40 / 400 = 25.5, cut to 25. Ten ticks give 250, and the eleventh would give
  // 275 but is held at 255.
  for (int tick = 1; tick <= 11; ++tick) {
    Tick();
    EXPECT_EQ(LayerAlpha(), tick < 11 ? 25 * tick : 255) << "tick " << tick;
    EXPECT_EQ(top->alpha, LayerAlpha());
  }
  EXPECT_TRUE(FadeEvents().empty()) << "the maximum is found on the next tick";
  EXPECT_TRUE(c->GetFade().IsRunning());
  Tick();
  EXPECT_EQ(FadeEvents(), (std::vector<int>{EVT_FADE_IN_DONE}));
  EXPECT_FALSE(c->GetFade().IsRunning());
  EXPECT_EQ(world->GetTimerSinkCount(), 0);
  Tick();
  EXPECT_EQ(FadeEvents().size(), 1u);
}

TEST_F(ControlFadeTest, AFadeOutEndsHiddenWithTheMaximumAlphaBack) {
  c->FadeTo(0, 400);
  EXPECT_EQ(LayerAlpha(), 255);
  Tick();
  EXPECT_EQ(LayerAlpha(), 230);
  // Alpha is 5 after tick 10, and tick 11 stops at 0 rather than going to -20. The finishing work
  // waits for one more tick, as in a fade in.
  for (int tick = 2; tick <= 11; ++tick) Tick();
  EXPECT_EQ(LayerAlpha(), 0);
  EXPECT_EQ(LayerOf(c)->IsVisible(), 1) << "still shown at alpha 0 until the fade ends";
  Tick();
  EXPECT_EQ(FadeEvents(), (std::vector<int>{EVT_FADE_OUT_DONE}));
  EXPECT_EQ(LayerOf(c)->IsVisible(), 0);
  EXPECT_EQ(top->parentVisible, 0);
  EXPECT_EQ(LayerAlpha(), 255) << "ready for the next showing";
  EXPECT_EQ(top->alpha, 255);
  EXPECT_EQ(world->GetUpdateDepth(), 0);
}

TEST_F(ControlFadeTest, AFadeTurnedAroundKeepsItsAlpha) {
  c->FadeTo(1, 400);
  Tick();
  Tick();
  ASSERT_EQ(LayerAlpha(), 50);
  // The second fade takes over from the running one at alpha 50 instead of starting at 255. Its
  // step is 255 * 40 / 200 = 51, negative for fading out, so the next tick would reach -1 and is
  // held at 0.
  c->FadeTo(0, 200);
  EXPECT_EQ(LayerAlpha(), 50);
  EXPECT_EQ(c->GetFade().GetStep(), -51);
  Tick();
  EXPECT_EQ(LayerAlpha(), 0);
  Tick();
  EXPECT_EQ(FadeEvents(), (std::vector<int>{EVT_FADE_OUT_DONE}));
}

TEST_F(ControlFadeTest, ALateTickAdvancesByTheWholeIntervalsElapsedAndCarriesTheRest) {
  c->FadeTo(1, 400);
  Tick(60);
  EXPECT_EQ(LayerAlpha(), 25) << "one interval; 20 ms carried";
  // The 20 ms carried plus these 60 make 80 ms, two steps of 25 with nothing left over.
  Tick(60);
  EXPECT_EQ(LayerAlpha(), 75) << "80 ms since the last whole step: two";
  Tick(130);
  EXPECT_EQ(LayerAlpha(), 150) << "130 ms: three, 10 ms carried";
  // With the 10 ms carried this is about 90000 intervals, so the advance must be limited to the
  // maximum and not wrap in the alpha's byte.
  Tick(3600000);
  EXPECT_EQ(LayerAlpha(), 255) << "an hour late: at the maximum, no further";
  Tick();
  EXPECT_EQ(FadeEvents(), (std::vector<int>{EVT_FADE_IN_DONE}));
}

TEST_F(ControlFadeTest, AnEarlyTickWaitsForAWholeInterval) {
  c->FadeTo(1, 400);
  Tick(40);
  ASSERT_EQ(LayerAlpha(), 25);
  // The host now ticks twice as often as the interval the fade started with.
  world->SetTimerInterval(20);
  // The interval of 40 ms and the step of 25 were fixed when FadeTo ran, so half an interval only
  // adds to the elapsed time.
  Tick(20);
  EXPECT_EQ(LayerAlpha(), 25) << "20 ms of a 40 ms step";
  Tick(20);
  EXPECT_EQ(LayerAlpha(), 50);
}

TEST_F(ControlFadeTest, ATinyStepStillEndsTheFade) {
  c->FadeTo(1, 100000);
  // A step of 0 would never reach the maximum, so the fade uses at least 1.
  EXPECT_EQ(c->GetFade().GetStep(), 1) << "255 * 40 / 100000 rounds to 0";
  Tick();
  Tick();
  EXPECT_EQ(LayerAlpha(), 2);
}

TEST_F(ControlFadeTest, WithoutAnIntervalEveryTickStepsOnce) {
  world->SetTimerInterval(0);
  c->FadeTo(0, 400);
  // With interval 0 the step formula gives 0 as well, which becomes 1 in the direction of the
  // fade. The clock stands still here, so the steps come from the pumps alone: 255 - 3 = 252.
  EXPECT_EQ(c->GetFade().GetStep(), -1);
  world->RunTimers();
  world->RunTimers();
  world->RunTimers();
  EXPECT_EQ(LayerAlpha(), 252) << "three pumps at the same tick count";
}

TEST_F(ControlFadeTest, WithoutATimerNowTheControlShowsOrHidesAtOnce) {
  c->FadeTo(1, 400);
  Tick();
  ASSERT_TRUE(c->GetFade().IsRunning());
  // The timer goes while the first fade is still registered on it, so the next FadeTo has to take
  // the fade off the old timer before acting at once.
  world->SetContainerTimerEnabled(0);
  c->FadeTo(0, 400);
  EXPECT_FALSE(c->GetFade().IsRunning()) << "no fade on a timer that is gone";
  EXPECT_EQ(world->GetTimerSinkCount(), 0) << "the old timer no longer ticks the fade";
  EXPECT_EQ(LayerOf(c)->IsVisible(), 0);
  EXPECT_EQ(LayerAlpha(), 255);
  c->FadeTo(1, 400);
  EXPECT_EQ(LayerOf(c)->IsVisible(), 1);
  EXPECT_FALSE(c->GetFade().IsRunning());
}

TEST_F(ControlFadeTest, AZeroDurationOrNoTrackerActsAtOnceOrNotAtAll) {
  c->FadeTo(1, 400);
  c->FadeTo(0, 0);
  EXPECT_FALSE(c->GetFade().IsRunning());
  EXPECT_EQ(LayerOf(c)->IsVisible(), 0);
  EXPECT_EQ(LayerAlpha(), 255);
  EXPECT_TRUE(FadeEvents().empty()) << "an immediate change is no finished fade";

  // The control is hidden at this point, so staying hidden proves that FadeTo did nothing.
  c->SetContainer(world->GetContainer(), nullptr);
  c->FadeTo(1, 0);
  EXPECT_EQ(LayerOf(c)->IsVisible(), 0) << "nothing without a tracker";
}

TEST_F(ControlFadeTest, TeardownAndDestructionLeaveTheTimer) {
  c->FadeTo(1, 400);
  Tick();
  c->Teardown();
  EXPECT_EQ(world->GetTimerSinkCount(), 0);
  EXPECT_FALSE(c->GetFade().IsRunning());

  // A second control tests destruction by itself, as c has already left the timer through
  // Teardown.
  CTestControl* other = Made(nullptr, RECT{0, 0, 5, 5});
  Show(other);
  other->FadeTo(0, 400);
  ASSERT_EQ(world->GetTimerSinkCount(), 1);
  DestroyNow(other);
  EXPECT_EQ(world->GetTimerSinkCount(), 0);
  EXPECT_EQ(world->RunTimers(), 0) << "no tick reaches the freed control";
}

// The control may be shown in another container while it fades; the fade must
// not stay on a timer that the control no longer knows and that may go first.
TEST_F(ControlFadeTest, AContainerHandedOverEndsAFadeRunningOnTheOldOnesTimer) {
  auto createWorld = GetProcAs<PFN_RefHostCreateWorld>(m_refhost, "RefHostCreateWorld");
  IRefHostWorld* other = createWorld(50, 50);
  ASSERT_NE(other, nullptr);
  c->FadeTo(0, 400);
  Tick();
  ASSERT_EQ(world->GetTimerSinkCount(), 1);
  c->SetContainer(other->GetContainer(), other->GetUpdateTracker());
  EXPECT_EQ(world->GetTimerSinkCount(), 0) << "still on the old container's timer";
  EXPECT_FALSE(c->GetFade().IsRunning());
  EXPECT_EQ(top->IsVisible(), 0) << "ended where the fade out was going";
  // The control goes back to the first world before the other one is destroyed, so it is not left
  // holding that world's container and tracker.
  c->SetContainer(world->GetContainer(), world->GetUpdateTracker());
  other->Destroy();
  EXPECT_EQ(world->RunTimers(), 0);
}

TEST_F(ControlFadeTest, TheWindowShowsTheLayerAtTheFadesAlpha) {
  IPropertySet* fill = NewSet();
  fill->SetInt(REFHOST_PID_LAYER_FILL_MODE, 1);
  fill->SetUInt(REFHOST_PID_LAYER_COLOR, RefHostColour(255, 0, 0));
  c->ApplyProperties(fill);
  // Without the extra element, the pixel shows the layer's own fill and nothing else.
  c->DetachElement(top);
  IRefHostSurface* surface = m_client->CreateSurface(200, 100);
  ASSERT_NE(surface, nullptr);
  world->Paint(surface);
  EXPECT_EQ(surface->GetPixel(5, 5), RefHostPixel(255, 0, 0, 255));

  c->FadeTo(1, 400);
  // Four steps of 25 bring the alpha to 100.
  for (int tick = 0; tick < 4; ++tick) Tick();
  ASSERT_EQ(LayerAlpha(), 100);
  world->Paint(surface);
  const unsigned pixel = surface->GetPixel(5, 5);
  // Red at 100 / 255 over the black background; the blend's rounding is the
  // surface's.
  EXPECT_NEAR(static_cast<int>(pixel & 0xff), 100, 1);
  // Red is the low byte, so this checks that green and blue stay 0.
  EXPECT_EQ(pixel & 0xffff00, 0u);
  EXPECT_EQ(surface->GetPixel(25, 5), RefHostPixel(0, 0, 0, 255)) << "outside the control";
  surface->Destroy();
}

}  // namespace
}  // namespace zelvo_test
