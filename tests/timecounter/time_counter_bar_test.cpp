// The time counter's bar: the bar clipped to the time over the upper bound from
// its side, the bar back's alpha following it, the blink of the warning zone
// and the end state it shows, and ranges that would divide by zero or outgrow
// 32 bits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "time_counter_fixture.h"

namespace zelvo_test {
namespace {

// {left, top, right, bottom}, compared and printed as such.
std::string Text(const RECT& r) {
  return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
}

class TimeCounterBarTest : public TimeCounterTest {
 protected:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 20;

  ITimeCounterCtrl* BarCounter(int direction) {
    ITimeCounterCtrl* counter = PlacedCounter(kWidth / 2, kHeight);
    if (counter == nullptr) return nullptr;
    const RECT rect = {10, 10, 10 + kWidth, 10 + kHeight};
    counter->SetRect(&rect);
    counter->SetDisplayMode(TIMER_DISPLAY_BAR);
    counter->SetBarDirection(direction);
    return counter;
  }
  static RECT BarClip(ITimeCounterCtrl* counter) {
    RECT clip = {-1, -1, -1, -1};
    Object(counter).GetBar()->GetClipRect(&clip);
    return clip;
  }
  static int BackAlpha(ITimeCounterCtrl* counter) {
    return Object(counter).GetBarBack()->GetAlpha();
  }
};

TEST_F(TimeCounterBarTest, HalfOfThirtySecondsClipsHalfTheBarAndHalvesTheBackAlpha) {
  struct Case {
    int direction;
    RECT clip;
  };
  const Case cases[] = {{TIMER_BAR_FROM_LEFT, {0, 0, 100, kHeight}},
                        {TIMER_BAR_FROM_RIGHT, {100, 0, kWidth, kHeight}},
                        {TIMER_BAR_FROM_TOP, {0, 0, kWidth, 10}},
                        {TIMER_BAR_FROM_BOTTOM, {0, 10, kWidth, kHeight}},
                        {7, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    ITimeCounterCtrl* counter = BarCounter(c.direction);
    EXPECT_EQ(Object(counter).GetBar()->GetWidth(), kWidth);
    counter->SetTime(15);
    EXPECT_EQ(Text(BarClip(counter)), Text(c.clip)) << "direction " << c.direction;
    EXPECT_EQ(BackAlpha(counter), 127) << "direction " << c.direction;
  }
}

TEST_F(TimeCounterBarTest, TheModeShowsTheBarOrTheDigitsAndASecondCallChangesNothing) {
  ITimeCounterCtrl* counter = BarCounter(TIMER_BAR_FROM_LEFT);
  ASSERT_GT(world->AttachControls(counter->GetHandle()), 0);
  CTimeCounterCtrl& object = Object(counter);
  EXPECT_NE(object.GetBar()->IsVisible(), 0);
  EXPECT_NE(object.GetBarBack()->IsVisible(), 0);
  EXPECT_EQ(object.GetDigits()->IsVisible(), 0);
  // The same mode again leaves alone what the test changed.
  object.GetBar()->SetVisible(0);
  counter->SetDisplayMode(TIMER_DISPLAY_BAR);
  EXPECT_EQ(object.GetBar()->IsVisible(), 0);
  counter->SetDisplayMode(TIMER_DISPLAY_DIGITS);
  EXPECT_EQ(object.GetBar()->IsVisible(), 0);
  EXPECT_EQ(object.GetBarBack()->IsVisible(), 0);
  EXPECT_NE(object.GetDigits()->IsVisible(), 0);
  // Another mode shows neither and changes no visibility.
  counter->SetDisplayMode(5);
  EXPECT_NE(object.GetDigits()->IsVisible(), 0);
  EXPECT_EQ(object.GetDisplayMode(), 5);
}

// Counting toward the end with a 10 s warning: in the zone every sixth update
// shows the end state, and the warning comes with the first of them.
TEST_F(TimeCounterBarTest, EverySixthUpdateInTheWarningZoneShowsTheEndState) {
  for (int countUp : {1, 0}) {
    ITimeCounterCtrl* counter = BarCounter(TIMER_BAR_FROM_LEFT);
    TimeListener listener;
    Advise(counter, &listener);
    counter->SetWarningTime(10);
    counter->Start(countUp);
    Tick(19000);
    const std::string endState =
        Text(countUp ? RECT{0, 0, kWidth, kHeight} : RECT{0, 0, 0, kHeight});
    std::vector<int> endStates;
    int firstWarningAt = -1;
    for (int update = 0; update < 40; ++update) {
      Tick(100);
      const std::string clip = Text(BarClip(counter));
      const DWORD now = Object(counter).GetCurrTime();
      // The time itself shows the end state only at the end.
      if (clip == endState) endStates.push_back(update);
      if (firstWarningAt < 0 && listener.Count(1) == 1) firstWarningAt = update;
      const bool inZone = countUp ? now > 20000 : now < 10000;
      if (!inZone) {
        EXPECT_NE(clip, endState) << "update " << update;
      }
    }
    ASSERT_GE(endStates.size(), 3u) << "count up " << countUp;
    for (size_t i = 1; i < endStates.size(); ++i)
      EXPECT_EQ(endStates[i] - endStates[i - 1], 6) << "count up " << countUp;
    EXPECT_EQ(firstWarningAt, endStates.front()) << "count up " << countUp;
    EXPECT_EQ(listener.Count(1), 1);
    EventSourceOf(counter)->Unadvise(AsEventListener(&listener));
  }
}

TEST_F(TimeCounterBarTest, AnUpperBoundOfZeroShowsTheEndStateWithoutDividing) {
  for (int countUp : {1, 0}) {
    ITimeCounterCtrl* counter = BarCounter(TIMER_BAR_FROM_LEFT);
    counter->SetRange(0, 0);
    counter->Start(countUp);
    Tick(50);
    EXPECT_EQ(Text(BarClip(counter)),
              Text(countUp ? RECT{0, 0, kWidth, kHeight} : RECT{0, 0, 0, kHeight}));
    EXPECT_EQ(BackAlpha(counter), countUp ? 255 : 0);
  }
}

TEST_F(TimeCounterBarTest, ALongRangeKeepsItsFractionBeyondThirtyTwoBits) {
  ITimeCounterCtrl* counter = BarCounter(TIMER_BAR_FROM_LEFT);
  // 100000 s in ms times 200 pixels is far above 2^32.
  counter->SetRange(0, 100000);
  counter->SetTime(50000);
  EXPECT_EQ(Text(BarClip(counter)), Text(RECT{0, 0, 100, kHeight}));
  EXPECT_EQ(BackAlpha(counter), 127);
  counter->SetTime(100000);
  EXPECT_EQ(Text(BarClip(counter)), Text(RECT{0, 0, kWidth, kHeight}));
  EXPECT_EQ(BackAlpha(counter), 255);
}

TEST_F(TimeCounterBarTest, TheBarsPicturesComeThroughTheResourceLoader) {
  ITimeCounterCtrl* counter = BarCounter(TIMER_BAR_FROM_LEFT);
  const std::string bar = WriteStripPng(m_folder, "bar.png", 1, kWidth, kHeight, &SolidFramePixel);
  const std::string back =
      WriteStripPng(m_folder, "back@2.png", 2, kWidth, kHeight, &SolidFramePixel);
  IPropertySet* set = NewSet();
  set->SetString(PID_TIMER_BAR_IMAGE, bar.c_str());
  set->SetString(PID_TIMER_BAR_BACK_IMAGE, back.c_str());
  counter->ApplyProperties(set);
  counter->SetBackgroundImage(bar.c_str());
  ASSERT_GT(world->AttachControls(counter->GetHandle()), 0);
  counter->SetTime(15);

  IRefHostSurface* surface = m_client->CreateSurface(kWidth, kHeight);
  ASSERT_NE(surface, nullptr);
  surface->Fill(0);
  const RECT all = {0, 0, kWidth, kHeight};
  surface->SetUpdateRects(&all, 1);
  Object(counter).GetBar()->Draw(surface, 0, 0);
  // Clipped to its left half.
  EXPECT_EQ(surface->GetPixel(50, 5), SolidFrameColour(0));
  EXPECT_EQ(surface->GetPixel(150, 5), 0u);
  surface->Fill(0);
  Object(counter).Control().GetLayer()->DrawClipped(surface, 0, 0, &all);
  EXPECT_EQ(surface->GetPixel(150, 5), SolidFrameColour(0));
  surface->Destroy();
}

}  // namespace
}  // namespace zelvo_test
