// What a person sees in the demo's window: each number control's digits where
// its alignment puts them, the fading control blended with the window at the
// alpha its layer reports, frame by frame, and the tooltip's box on the
// control's top edge with the markup escaped on its way to the host.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "digit_strips.h"
#include "font.h"
#include "host_session.h"
#include "window_scene.h"

namespace {

unsigned Opaque(unsigned colorref) { return 0xFF000000u | colorref; }

int Channel(unsigned pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFFu); }

// Source-over of an opaque colour at `alpha` onto an opaque background.
bool IsBlend(unsigned pixel, unsigned colorref, unsigned background, int alpha) {
  for (int shift : {0, 8, 16}) {
    const int expected =
        (Channel(colorref, shift) * alpha + Channel(background, shift) * (255 - alpha) + 127) /
        255;
    if (std::abs(Channel(pixel, shift) - expected) > 2) return false;
  }
  return true;
}

struct Ink {
  int left = 1 << 30, right = -1;
  bool Empty() const { return right < left; }
};

// Columns inside box (window coordinates) holding a pixel other than `fill`.
Ink InkIn(IRefHostSurface* surface, const RECT& box, unsigned fill) {
  Ink ink;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x)
      if (surface->GetPixel(x, y) != Opaque(fill)) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x + 1);
      }
  return ink;
}

// Width of a number display of `digits` digits with the window's spacing of 2.
int DisplayWidth(int digits) { return digits * kDigitWidth + (digits - 1) * 2; }

class WindowPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_session.IsReady()) << m_session.Error();
    m_window = std::make_unique<CWindowScene>(m_session, m_session.ProgramFolder() + "\\..\\assets",
                                              DefaultFontFolder());
    ASSERT_EQ(m_window->Error(), "");
    m_surface = m_session.NewSurface(CWindowScene::kWidth, CWindowScene::kHeight);
    ASSERT_NE(m_surface, nullptr);
  }
  void TearDown() override {
    if (m_window) m_window->Close();
    EXPECT_TRUE(m_session.Finish()) << m_session.Error();
  }

  void PlayAndPaint(size_t step) {
    m_window->Play(step);
    m_window->Paint(m_surface);
  }

  static constexpr char kConfig[] = "../window-pictures";
  // The session writes its Zelvo.ini there as it is made.
  bool m_bFolder = std::filesystem::create_directories(kConfig) || true;
  CHostSession m_session{kConfig};
  std::unique_ptr<CWindowScene> m_window;
  IRefHostSurface* m_surface = nullptr;
};

TEST_F(WindowPicturesTest, DigitsStandWhereEachControlsAlignmentPutsThem) {
  for (size_t step : {0u, 1u}) {
    PlayAndPaint(step);
    const int digits = step == 0 ? 4 : 5;
    for (int align = 0; align < 3; ++align) {
      SCOPED_TRACE("step " + std::to_string(step) + ", alignment " + std::to_string(align));
      const RECT& box = CWindowScene::kNumberBoxes[align];
      const int width = box.right - box.left;
      const int w = DisplayWidth(digits);
      const int offset = align == 0 ? 0 : align == 1 ? (width - w) / 2 : width - w;
      const Ink ink = InkIn(m_surface, box, CWindowScene::kNumberFill);
      ASSERT_FALSE(ink.Empty()) << "no digits in the control";
      // Glyphs keep a little room inside their frames.
      EXPECT_GE(ink.left, box.left + offset);
      EXPECT_LE(ink.left, box.left + offset + 6);
      EXPECT_LE(ink.right, box.left + offset + w);
      EXPECT_GE(ink.right, box.left + offset + w - 6);
    }
  }
}

TEST_F(WindowPicturesTest, FadingControlBlendsWithTheWindowAtItsLayersAlpha) {
  // A point of the fading control's fill, clear of its digits.
  const int x = CWindowScene::kFadeBox.left + 10;
  const int y = CWindowScene::kFadeBox.bottom - 10;
  PlayAndPaint(0);
  PlayAndPaint(1);
  EXPECT_EQ(m_surface->GetPixel(x, y), Opaque(CWindowScene::kFadeFill));

  int previous = 255;
  for (size_t step = 2; step <= 4; ++step) {
    SCOPED_TRACE("fading out, step " + std::to_string(step));
    PlayAndPaint(step);
    const int alpha = m_window->FadeAlpha();
    if (step < 4) {
      ASSERT_GT(alpha, 0);
      EXPECT_LT(alpha, previous) << "the fade goes down frame by frame";
      EXPECT_TRUE(IsBlend(m_surface->GetPixel(x, y), CWindowScene::kFadeFill,
                          CWindowScene::kBackground, alpha))
          << std::hex << m_surface->GetPixel(x, y) << std::dec << " at alpha " << alpha;
      previous = alpha;
    } else {
      EXPECT_EQ(alpha, -1) << "hidden once the fade has ended";
      EXPECT_EQ(m_surface->GetPixel(x, y), Opaque(CWindowScene::kBackground));
    }
  }
  previous = 0;
  for (size_t step = 5; step <= 7; ++step) {
    SCOPED_TRACE("fading in, step " + std::to_string(step));
    PlayAndPaint(step);
    const int alpha = m_window->FadeAlpha();
    ASSERT_GT(alpha, previous) << "the fade goes up frame by frame";
    EXPECT_TRUE(IsBlend(m_surface->GetPixel(x, y), CWindowScene::kFadeFill,
                        CWindowScene::kBackground, alpha))
        << std::hex << m_surface->GetPixel(x, y) << std::dec << " at alpha " << alpha;
    previous = alpha;
  }
  EXPECT_EQ(previous, 255);
  EXPECT_EQ(m_surface->GetPixel(x, y), Opaque(CWindowScene::kFadeFill));
}

TEST_F(WindowPicturesTest, TooltipBoxSitsOnTheControlsTopWithItsMarkupEscaped) {
  for (size_t step = 0; step < m_window->StepCount(); ++step) PlayAndPaint(step);
  RECT box;
  std::string text;
  ASSERT_TRUE(m_window->TooltipShown(&box, &text));
  EXPECT_EQ(text, CWindowScene::kTooltipEscaped);
  const RECT& control = CWindowScene::kNumberBoxes[CWindowScene::kTooltipControl];
  // The service's box for one line of 19 characters, on the control's top-left.
  EXPECT_EQ(box.left, control.left);
  EXPECT_EQ(box.bottom, control.top);
  EXPECT_EQ(box.right - box.left, 8 + 7 * 19);
  EXPECT_EQ(box.bottom - box.top, 6 + 14);
  // Drawn there: its border, and the control's own fill right under it.
  EXPECT_EQ(m_surface->GetPixel(box.left, box.top), RefHostPixel(30, 30, 30, 255));
  EXPECT_EQ(m_surface->GetPixel(box.right - 1, box.bottom - 1), RefHostPixel(30, 30, 30, 255));
  EXPECT_EQ(m_surface->GetPixel(box.left + 2, box.bottom), Opaque(CWindowScene::kNumberFill));
  EXPECT_EQ(m_surface->GetPixel(box.left + 2, box.top - 1), Opaque(CWindowScene::kBackground));
}

}  // namespace
