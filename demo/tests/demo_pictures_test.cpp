// What the demo's pictures must show: every frame, and every tile of the
// overview, carries its caption as text in the band under the table; and no card
// of either hand covers the corner index (rank and suit) of a card it overlaps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "card_faces.h"
#include "demo_run.h"
#include "font.h"
#include "host_session.h"
#include "overview.h"
#include "scene.h"
#include "stb_image.h"

namespace {

// Relative to the test's working folder, the build's bin.
const char kOutput[] = "../demo-tests";

std::string Describe(const PixelBox& box) {
  return "(" + std::to_string(box.left) + "," + std::to_string(box.top) + ")-(" +
         std::to_string(box.right) + "," + std::to_string(box.bottom) + ")";
}

PixelBox Grown(const PixelBox& box, int by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// The same box on a picture at half size.
PixelBox Halved(const PixelBox& box) {
  return {box.left / 2, box.top / 2, (box.right + 1) / 2, (box.bottom + 1) / 2};
}

class CPicture {
 public:
  explicit CPicture(const std::string& path) {
    int channels = 0;
    m_pixels = stbi_load(path.c_str(), &m_width, &m_height, &channels, 4);
  }
  ~CPicture() { stbi_image_free(m_pixels); }
  CPicture(const CPicture&) = delete;
  CPicture& operator=(const CPicture&) = delete;

  bool Loaded() const { return m_pixels != nullptr; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }

  // Caption text is whatever differs clearly from the band's own colour.
  bool IsInk(int x, int y) const {
    const unsigned char* p = m_pixels + 4 * (static_cast<size_t>(y) * m_width + x);
    const Rgba band = CCaptionBand::kBackground;
    return std::abs(p[0] - band.r) + std::abs(p[1] - band.g) + std::abs(p[2] - band.b) > 60;
  }

  // The bounding box of the ink inside `area`.
  PixelBox InkIn(const PixelBox& area) const {
    PixelBox ink;
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, m_height); ++y)
      for (int x = std::max(area.left, 0); x < std::min(area.right, m_width); ++x)
        if (IsInk(x, y)) ink = ink.Joined({x, y, x + 1, y + 1});
    return ink;
  }

 private:
  unsigned char* m_pixels = nullptr;
  int m_width = 0;
  int m_height = 0;
};

// Antialiased glyph edges may be too faint to count as ink.
bool CloseTo(const PixelBox& actual, const PixelBox& expected, int slack) {
  return !actual.Empty() && actual.left >= expected.left && actual.top >= expected.top &&
         actual.right <= expected.right && actual.bottom <= expected.bottom &&
         actual.left - expected.left <= slack && actual.top - expected.top <= slack &&
         expected.right - actual.right <= slack && expected.bottom - actual.bottom <= slack;
}

class DemoPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_regular.Load(std::string(DefaultFontFolder()) + "/DejaVuSans.ttf"));
    ASSERT_TRUE(m_bold.Load(std::string(DefaultFontFolder()) + "/DejaVuSans-Bold.ttf"));
    ASSERT_TRUE(m_band.Load(DefaultFontFolder()));
  }

  Font m_regular;
  Font m_bold;
  CCaptionBand m_band{CDemoScene::kWidth};
};

TEST_F(DemoPicturesTest, EveryWrittenFrameAndOverviewTileCarriesItsCaption) {
  std::filesystem::remove_all(kOutput);
  DemoRun run = PlayDemo(kOutput, DefaultFontFolder());
  ASSERT_EQ(run.error, "");
  ASSERT_FALSE(run.frames.empty());
  ASSERT_EQ(run.frames.size(), run.captions.size());
  CPicture overview(run.overview);
  ASSERT_TRUE(overview.Loaded()) << run.overview;
  COverview tiles(CDemoScene::kWidth, DemoFrameHeight());

  for (size_t i = 0; i < run.frames.size(); ++i) {
    SCOPED_TRACE(run.frames[i]);
    EXPECT_EQ(run.captions[i].title.rfind(std::to_string(i + 1) + " ", 0), 0u)
        << "a title begins with its frame's number: " << run.captions[i].title;
    CPicture frame(run.frames[i]);
    ASSERT_TRUE(frame.Loaded());
    ASSERT_EQ(frame.Width(), CDemoScene::kWidth);
    ASSERT_EQ(frame.Height(), DemoFrameHeight());

    const PixelBox band = {0, CDemoScene::kHeight, CDemoScene::kWidth, DemoFrameHeight()};
    std::vector<PixelBox> lines;
    for (const CCaptionBand::Line& line : m_band.Layout(run.captions[i])) {
      SCOPED_TRACE(line.text);
      ASSERT_FALSE(line.text.empty());
      const PixelBox expected =
          line.font->InkBox(line.text, line.size, line.x, line.y).Moved(0, CDemoScene::kHeight);
      lines.push_back(Grown(expected, 2));
      EXPECT_LE(expected.right, CDemoScene::kWidth - CCaptionBand::kMargin) << "runs off the band";
      EXPECT_GE(expected.top, band.top);
      EXPECT_LE(expected.bottom, band.bottom);

      const PixelBox ink = frame.InkIn(Grown(expected, 2));
      EXPECT_TRUE(CloseTo(ink, expected, 2))
          << "ink " << Describe(ink) << ", the text covers " << Describe(expected);

      const POINT tile = tiles.TileAt(i);
      const PixelBox small = Halved(expected).Moved(tile.x, tile.y);
      const PixelBox shrunk = overview.InkIn(Grown(small, 1));
      EXPECT_GE(shrunk.right - shrunk.left, small.right - small.left - 3)
          << "overview ink " << Describe(shrunk) << ", the text covers " << Describe(small);
    }

    // Nothing else in the band: no stray or misplaced text.
    int stray = 0;
    for (int y = band.top; y < band.bottom; ++y)
      for (int x = band.left; x < band.right; ++x) {
        bool onLine = false;
        for (const PixelBox& line : lines) onLine = onLine || line.Contains(x, y);
        if (!onLine && frame.IsInk(x, y)) ++stray;
      }
    EXPECT_EQ(stray, 0) << "ink pixels outside the caption's lines";
  }
}

TEST_F(DemoPicturesTest, NoCardCoversTheCornerIndexOfACardItOverlaps) {
  std::filesystem::create_directories(kOutput);
  CHostSession session(kOutput);
  ASSERT_TRUE(session.IsReady()) << session.Error();
  CDemoScene scene(session, session.ProgramFolder() + "\\..\\assets");
  ASSERT_EQ(scene.Error(), "");
  IRefHostSurface* surface = session.NewSurface(CDemoScene::kWidth, CDemoScene::kHeight);
  ASSERT_NE(surface, nullptr);

  int coveredInColumn = 0, coveredInRow = 0;
  for (size_t step = 0; step < scene.StepCount(); ++step) {
    const Caption caption = scene.Play(step);
    SCOPED_TRACE(caption.title);
    surface->ClearOps();
    scene.Paint(surface);

    // Cards are the images of a card's size, in the order they were drawn.
    std::vector<RefHostDrawOp> cards;
    for (int k = 0; k < surface->GetOpCount(); ++k) {
      RefHostDrawOp op = {};
      ASSERT_EQ(surface->GetOp(k, &op), 1);
      if (op.kind == REFHOST_OP_IMAGE && op.requested.right - op.requested.left == kCardWidth &&
          op.requested.bottom - op.requested.top == kCardHeight)
        cards.push_back(op);
    }
    for (size_t a = 0; a < cards.size(); ++a) {
      const RECT& under = cards[a].requested;
      const PixelBox card = {under.left, under.top, under.right, under.bottom};
      const PixelBox index =
          CornerIndexBox(m_regular, m_bold, cards[a].frame).Moved(under.left, under.top);
      for (size_t b = a + 1; b < cards.size(); ++b) {
        const RECT& over = cards[b].requested;
        const PixelBox later = {over.left, over.top, over.right, over.bottom};
        if (!later.Meets(card)) continue;
        ++(over.left == under.left ? coveredInColumn : coveredInRow);
        EXPECT_FALSE(later.Meets(index))
            << "frame " << cards[b].frame << " at " << Describe(later) << " covers the index "
            << Describe(index) << " of frame " << cards[a].frame;
      }
    }
  }
  // Without covered cards there would have been nothing to check.
  EXPECT_GT(coveredInColumn, 0);
  EXPECT_GT(coveredInRow, 0);
}

// The corner index of every card as the art draws it: ink inside the box the
// checks above rely on, and a box inside the card.
TEST_F(DemoPicturesTest, CornerIndexBoxHoldsTheInkOfEveryCardsCorner) {
  const Canvas strip = DrawCardStrip(m_regular, m_bold);
  const Rgba paper = strip.At(kCardWidth / 2, kCardHeight - 3);
  for (int frame = 0; frame < kCardFrames; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const PixelBox box = CornerIndexBox(m_regular, m_bold, frame);
    if (CornerIndex(m_regular, m_bold, frame).empty()) {
      EXPECT_TRUE(box.Empty());
      continue;
    }
    ASSERT_FALSE(box.Empty());
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= kCardWidth / 2 &&
                box.bottom <= kCardHeight / 2)
        << Describe(box);
    // Ink is whatever the labels changed on the paper.
    Canvas corner(kCardWidth, kCardHeight, paper);
    for (const CardLabel& label : CornerIndex(m_regular, m_bold, frame))
      label.font->Draw(corner, label.text, label.size, label.x, label.y, {0, 0, 0, 255});
    PixelBox ink;
    for (int y = 0; y < kCardHeight; ++y)
      for (int x = 0; x < kCardWidth; ++x) {
        Rgba p = corner.At(x, y);
        if (p.r != paper.r || p.g != paper.g || p.b != paper.b)
          ink = ink.Joined({x, y, x + 1, y + 1});
      }
    EXPECT_TRUE(CloseTo(ink, box, 1)) << "ink " << Describe(ink) << ", box " << Describe(box);
    // The strip shows that ink: some pixel of the box is not paper.
    bool inked = false;
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) {
        Rgba p = strip.At(frame * kCardWidth + x, y);
        inked = inked || p.r != paper.r || p.g != paper.g || p.b != paper.b;
      }
    EXPECT_TRUE(inked);
  }
}

}  // namespace
