// What a person sees of the demo's prize wheel: upright before the start, the
// whole picture turned as one at every step of the spin (each segment where the
// marker's turn puts it), at rest turned to the rest angle with the pointer on
// the segment that angle brings up, and, where the build has libwebp, an
// animated picture that a viewer plays from the upright wheel to the wheel at
// rest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "font.h"
#include "host_session.h"
#include "wheel_art.h"
#include "wheel_scene.h"

#if defined(ZELVO_DEMO_WEBP)
#include <webp/demux.h>
#endif

namespace {

constexpr double kPi = 3.14159265358979323846;

unsigned PixelOf(Rgba c) { return RefHostPixel(c.r, c.g, c.b, c.a); }

// A point at radius r, `degrees` clockwise from straight up, about the middle of
// a wheel whose top-left corner is at (left, top).
POINT OnWheel(int left, int top, double degrees, double r) {
  const double radians = degrees * kPi / 180.0;
  return {static_cast<LONG>(std::floor(left + kWheelSize / 2.0 + r * std::sin(radians))),
          static_cast<LONG>(std::floor(top + kWheelSize / 2.0 - r * std::cos(radians)))};
}

// Points well inside each segment: off the labels, off the segment edges.
template <class PixelAt>
int SegmentsMissing(double turn, int left, int top, PixelAt pixelAt, std::string* where) {
  int missing = 0;
  for (int segment = 0; segment < kWheelSegments; ++segment)
    for (double r : {45.0, 60.0, 122.0, 130.0})
      for (double off : {-7.0, 0.0, 7.0}) {
        const POINT p = OnWheel(left, top, segment * 30.0 + off + turn, r);
        if (pixelAt(p.x, p.y, WheelSegmentColour(segment))) continue;
        ++missing;
        *where += " segment " + std::to_string(segment) + " at (" + std::to_string(p.x) + "," +
                  std::to_string(p.y) + ")";
      }
  return missing;
}

int SegmentsMissingOn(IRefHostSurface* surface, double turn, std::string* where) {
  return SegmentsMissing(
      turn, CWheelScene::kWheelBox.left, CWheelScene::kWheelBox.top,
      [surface](int x, int y, Rgba c) { return surface->GetPixel(x, y) == PixelOf(c); }, where);
}

class WheelPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_session.IsReady()) << m_session.Error();
    m_wheel = std::make_unique<CWheelScene>(m_session, m_session.ProgramFolder() + "\\..\\assets",
                                            DefaultFontFolder());
    ASSERT_EQ(m_wheel->Error(), "");
    m_surface = m_session.NewSurface(CWheelScene::kWidth, CWheelScene::kHeight);
    ASSERT_NE(m_surface, nullptr);
  }
  void TearDown() override { EXPECT_TRUE(m_session.Finish()) << m_session.Error(); }

  Caption PlayAndPaint(size_t step) {
    Caption caption = m_wheel->Play(step);
    m_wheel->Paint(m_surface);
    return caption;
  }

  static constexpr char kConfig[] = "../wheel-pictures";
  bool m_bFolder = std::filesystem::create_directories(kConfig) || true;
  CHostSession m_session{kConfig};
  std::unique_ptr<CWheelScene> m_wheel;
  IRefHostSurface* m_surface = nullptr;
};

TEST_F(WheelPicturesTest, UprightBeforeTheStartAndTurnedToTheRestAngleAtRest) {
  PlayAndPaint(0);
  std::string where;
  EXPECT_EQ(SegmentsMissingOn(m_surface, 0, &where), 0) << where;
  Caption caption;
  for (size_t step = 1; step < m_wheel->StepCount(); ++step) caption = PlayAndPaint(step);
  where.clear();
  EXPECT_EQ(SegmentsMissingOn(m_surface, CWheelScene::kRestAngle, &where), 0) << where;
  // Turned 60 degrees, the wheel brings segment 10 (1000) under the pointer.
  EXPECT_NE(caption.title.find("turned 60\u00B0"), std::string::npos) << caption.title;
  EXPECT_NE(caption.title.find("the pointer shows 1000"), std::string::npos) << caption.title;
  EXPECT_NE(caption.note.find("(at rest)"), std::string::npos) << caption.note;
}

// Every step's picture is the wheel turned as one piece by the marker's turn,
// the turn moves on from step to step, and the captions name the phases in order.
TEST_F(WheelPicturesTest, EachStepShowsTheWholeWheelTurnedAndTheCaptionsFollowThePhases) {
  const char* const phases[] = {"before the start", "spinning up", "at top speed", "slowing down",
                                "at rest"};
  ASSERT_EQ(m_wheel->StepCount(), 5u);
  double previous = -1;
  for (size_t step = 0; step < m_wheel->StepCount(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const Caption caption = PlayAndPaint(step);
    EXPECT_NE(caption.note.find(std::string("(") + phases[step] + ")"), std::string::npos)
        << caption.note;
    double turn = 0;
    ASSERT_TRUE(CWheelScene::MeasureTurn(m_surface, &turn));
    std::string where;
    EXPECT_EQ(SegmentsMissingOn(m_surface, turn, &where), 0) << "turned " << turn << ":" << where;
    if (step >= 1) {
      EXPECT_GT(std::abs(turn - previous), 5.0) << "the wheel moved on";
    }
    previous = turn;
    // The frame the animation keeps after the last tick is what the window shows.
    double latest = 0;
    ASSERT_TRUE(CWheelScene::MeasureTurn(m_wheel->LatestFrame(), &latest));
    EXPECT_NEAR(latest, turn, 0.01);
  }
}

#if defined(ZELVO_DEMO_WEBP)

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  uint8_t buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + n);
  std::fclose(file);
  return bytes;
}

// Lossless frames keep every colour.
bool Same(const uint8_t* p, Rgba c) { return p[0] == c.r && p[1] == c.g && p[2] == c.b; }

TEST_F(WheelPicturesTest, TheAnimatedPicturePlaysTheWholeSpinFromUprightToRest) {
  for (size_t step = 0; step < m_wheel->StepCount(); ++step) m_wheel->Play(step);
  const std::string path = std::string(kConfig) + "/wheel.webp";
  std::filesystem::remove(path);
  std::string why;
  ASSERT_TRUE(m_wheel->WriteAnimation(path, &why)) << why;

  const std::vector<uint8_t> bytes = ReadFile(path);
  ASSERT_FALSE(bytes.empty());
  WebPData data = {bytes.data(), bytes.size()};
  WebPAnimDecoderOptions options;
  ASSERT_TRUE(WebPAnimDecoderOptionsInit(&options));
  options.color_mode = MODE_RGBA;
  std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> decoder(
      WebPAnimDecoderNew(&data, &options), WebPAnimDecoderDelete);
  ASSERT_TRUE(decoder);
  WebPAnimInfo info;
  ASSERT_TRUE(WebPAnimDecoderGetInfo(decoder.get(), &info));
  constexpr int width = CWheelScene::kAnimationBox.right - CWheelScene::kAnimationBox.left;
  EXPECT_EQ(static_cast<int>(info.canvas_width), width);
  EXPECT_EQ(static_cast<int>(info.canvas_height), CWheelScene::kAnimationBox.bottom -
                                                      CWheelScene::kAnimationBox.top +
                                                      CWheelScene::kAnimationStrip);
  EXPECT_EQ(info.loop_count, 0u) << "plays for ever";
  // One frame a tick over the spin of about 4.3 s; the encoder merges a frame
  // that repeats the one before it.
  EXPECT_LE(info.frame_count, m_wheel->Animation().FrameCount());
  EXPECT_GT(info.frame_count, 100u);

  // The wheel's corner inside the picture.
  const int left = CWheelScene::kWheelBox.left - CWheelScene::kAnimationBox.left;
  const int top = CWheelScene::kWheelBox.top - CWheelScene::kAnimationBox.top;
  uint8_t* pixels = nullptr;
  int timestamp = 0, frames = 0;
  std::vector<uint8_t> first;
  while (WebPAnimDecoderHasMoreFrames(decoder.get())) {
    ASSERT_TRUE(WebPAnimDecoderGetNext(decoder.get(), &pixels, &timestamp));
    if (frames++ == 0)
      first.assign(pixels, pixels + static_cast<size_t>(width) * info.canvas_height * 4);
  }
  auto at = [](const uint8_t* frame) {
    return [frame](int x, int y, Rgba c) {
      return Same(frame + 4 * (static_cast<size_t>(y) * width + x), c);
    };
  };
  std::string where;
  EXPECT_EQ(SegmentsMissing(0, left, top, at(first.data()), &where), 0) << "first:" << where;
  where.clear();
  EXPECT_EQ(SegmentsMissing(CWheelScene::kRestAngle, left, top, at(pixels), &where), 0)
      << "last:" << where;
  EXPECT_GT(timestamp, 4200) << "the last frame starts after the whole spin";
}

#endif

}  // namespace
