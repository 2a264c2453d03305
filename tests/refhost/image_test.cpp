// The reference host's image: frames from the file name, loading, frame selection,
// and drawing the selected frame with its alpha, clipped, through the update region.
#include "components/host_image.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "components/live_host_components.h"
#include "zelvo/component_ids.h"
#include "refhost/reserved_surface_slots.h"
#include "refhost_test_util.h"

namespace zelvo_test {
namespace {

// Builds CHostImage objects directly and draws them on an 8 x 5 white reference surface. SetUp
// writes a strip whose name gives its frame count, LoadedStrip loads it into a new image, and
// tests then select a frame, set alpha or a clip, and draw. DrawClipped sends one request with the
// frame, position and clip, and the surface cuts it; Draw works through the surface's update
// rectangles and the image's own clip rectangle. Results are read as a text picture and as the
// surface's operation list. The last test uses a surface that the image must not draw on.
constexpr Rgba kHalfGreen{127, 255, 127, 255};
const Legend kImageLegend = {{kWhite, '.'},   {kRed, 'R'},       {kGreen, 'G'},   {kBlue, 'B'},
                        {kHalfRed, 'r'}, {kHalfGreen, 'g'}, {kHalfBlue, 'b'}};

// An image is given up through Release, not delete, so that it ends by the component's own rules.
struct ImageDeleter {
  void operator()(CHostImage* image) const { image->Release(0); }
};
typedef std::unique_ptr<CHostImage, ImageDeleter> ImagePtr;

// Three 4 x 3 frames, red, green and blue, each with a transparent pixel at (1, 1)
// and a half-transparent one at (2, 1), in "strip@3.png".
class HostImageTest : public ::testing::Test {
 protected:
  // Width and height differ, so that code which swaps them fails.
  static constexpr int kFrameWidth = 4;
  static constexpr int kFrameHeight = 3;

  void SetUp() override {
    std::vector<Rgba> pixels;
    const Rgba colours[3] = {kRed, kGreen, kBlue};
    // A PNG is stored row by row, so the frame loop sits inside the row loop: frame f's pixel (x,
    // y) is at y * 12 + f * 4 + x.
    for (int y = 0; y < kFrameHeight; ++y)
      for (int frame = 0; frame < 3; ++frame)
        for (int x = 0; x < kFrameWidth; ++x) {
          Rgba p = colours[frame];
          if (y == 1 && x == 1) p = kClear;
          // The colour stays full and the alpha alone is halved. Over white it comes out as 255 -
          // 128 = 127 in the other two channels, which the legend shows as a small letter.
          if (y == 1 && x == 2) p.a = 128;
          pixels.push_back(p);
        }
    WritePng(m_folder, "strip@3.png", 3 * kFrameWidth, kFrameHeight, pixels);
    m_strip = m_folder.PathOf("strip@3.png");
    m_surface = NewSurface(8, 5, kWhite);
  }

  ImagePtr LoadedStrip() {
    ImagePtr image(new CHostImage);
    // EXPECT and not ASSERT, because gtest allows ASSERT only in functions that return void.
    EXPECT_EQ(image->Load(m_strip.c_str()), 1) << m_strip;
    return image;
  }
  std::string Shown() { return Picture(m_surface.get(), kImageLegend); }

  TestFolder m_folder;
  std::string m_strip;
  SurfacePtr m_surface;
};

TEST(HostImageName, TheFrameCountComesFromTheFileName) {
  struct Case {
    const char* name;
    int frames;
  } cases[] = {
      {"cards@55.png", 55},
      {"Z:\\pictures\\strip@3.png", 3},
      {"C:/pictures/strip@3.png", 3},
      {"digits@10.PNG", 10},
      {"wheel@12", 12},
      {"lead@007.png", 7},
      {"a@b@4.png", 4},
      {"max@9999.png", 9999},
      {"plain.png", 1},
      {"@2.png", 2},
      {"zero@0.png", 1},
      {"none@.png", 1},
      {"letters@3x.png", 1},
      {"signed@-3.png", 1},
      {"huge@10000.png", 1},
      {"overflow@99999999999.png", 1},
      {"C:\\in@5\\folder.png", 1},
      {"C:\\dots.in\\name@2", 2},
      {"", 1},
      {nullptr, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CHostImage::FrameCountFromName(c.name), c.frames) << (c.name ? c.name : "null");
  }
}

TEST_F(HostImageTest, IsComponent214AndCountsItselfLive) {
  int before = LiveHostComponents(ID_IMAGE);
  // The live count has to rise in the constructor, before anything is loaded.
  ImagePtr image(new CHostImage);
  EXPECT_EQ(image->GetComponentID(), ID_IMAGE);
  EXPECT_EQ(LiveHostComponents(ID_IMAGE), before + 1);
  image.reset();
  EXPECT_EQ(LiveHostComponents(ID_IMAGE), before);
}

TEST_F(HostImageTest, LoadTakesItsFramesFromTheNameAndFailsOtherwiseToAnEmptyImage) {
  std::vector<Rgba> grey(5 * 2, Rgba{100, 100, 100, 255});
  WritePng(m_folder, "plain.png", 5, 2, grey);
  WritePng(m_folder, "grey@5.png", 5, 2, grey, 1);
  WritePng(m_folder, "cards@55.png", 110, 2, std::vector<Rgba>(220, kRed));
  // 12 columns do not divide into 5 equal frames, so the load fails rather than rounding the
  // width.
  WritePng(m_folder, "odd@5.png", 12, 3, std::vector<Rgba>(36, kRed));
  // More frames than columns would leave each less than a pixel wide.
  WritePng(m_folder, "many@13.png", 12, 3, std::vector<Rgba>(36, kRed));
  m_folder.WriteFile("broken.png", "not a picture");
  // The first bytes are a correct PNG signature with nothing after it, so looking at the signature
  // alone would not find the failure.
  m_folder.WriteFile("truncated@3.png", "\x89PNG\r\n\x1a\n");

  struct Case {
    std::string name;
    int loaded, frames, width, height;
  } cases[] = {
      {m_strip, 1, 3, 4, 3},
      {m_folder.PathOf("plain.png"), 1, 1, 5, 2},
      {m_folder.PathOf("grey@5.png"), 1, 5, 1, 2},
      {m_folder.PathOf("cards@55.png"), 1, 55, 2, 2},
      {m_folder.PathOf("odd@5.png"), 0, 0, 0, 0},
      {m_folder.PathOf("many@13.png"), 0, 0, 0, 0},
      {m_folder.PathOf("broken.png"), 0, 0, 0, 0},
      {m_folder.PathOf("truncated@3.png"), 0, 0, 0, 0},
      {m_folder.PathOf("missing.png"), 0, 0, 0, 0},
      {"", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded over a picture, so that a failure must also drop what was there.
    ImagePtr image = LoadedStrip();
    // A frame other than 0 is selected first, to show that a load resets the selection whether it
    // succeeds or fails.
    image->SelectFrame(2);
    EXPECT_EQ(image->Load(c.name.c_str()), c.loaded);
    EXPECT_EQ(image->GetFrameCount(), c.frames);
    EXPECT_EQ(image->GetWidth(), c.width);
    EXPECT_EQ(image->GetHeight(), c.height);
    // Starting at -1 shows that GetFrameSize writes 0 x 0 for an empty image rather than leaving
    // the caller's values alone.
    SIZE size{-1, -1};
    EXPECT_EQ(image->GetFrameSize(&size), c.loaded);
    EXPECT_EQ(size.cx, c.width);
    EXPECT_EQ(size.cy, c.height);
    EXPECT_EQ(image->GetSelectedFrame(), 0);
  }
  ImagePtr image = LoadedStrip();
  EXPECT_EQ(image->Load(nullptr), 0);
  EXPECT_EQ(image->GetFrameCount(), 0);
  EXPECT_EQ(image->GetFrameSize(nullptr), 0);
}

TEST_F(HostImageTest, AGreyPictureComesOutOpaqueGrey) {
  // With one channel the file keeps just the first value of each pixel. The zero alpha given here
  // is not stored, so the picture has to load as opaque.
  WritePng(m_folder, "grey.png", 2, 1, {Rgba{100, 0, 0, 0}, Rgba{200, 0, 0, 0}}, 1);
  ImagePtr image(new CHostImage);
  ASSERT_EQ(image->Load(m_folder.PathOf("grey.png").c_str()), 1);
  image->DrawClipped(m_surface.get(), 0, 0, nullptr);
  EXPECT_EQ(PixelAt(m_surface.get(), 0, 0), (Rgba{100, 100, 100, 255}));
  EXPECT_EQ(PixelAt(m_surface.get(), 1, 0), (Rgba{200, 200, 200, 255}));
}

TEST_F(HostImageTest, SelectFrameKeepsTheSelectionForAnIndexOutsideTheFrames) {
  struct Case {
    int index;
    int result;
    int selected;
  } cases[] = {{0, 1, 0}, {2, 1, 2}, {3, 0, 1}, {-1, 0, 1}, {100, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index));
    ImagePtr image = LoadedStrip();
    // Frame 1 is neither the default nor a valid row's target, so a refused index that reset the
    // selection to 0 would be noticed.
    image->SelectFrame(1);
    EXPECT_EQ(image->SelectFrame(c.index), c.result);
    EXPECT_EQ(image->GetSelectedFrame(), c.selected);
  }
  ImagePtr empty(new CHostImage);
  // Without a picture there is no valid index, not even 0.
  EXPECT_EQ(empty->SelectFrame(0), 0);
}

TEST_F(HostImageTest, DrawsTheSelectedFrameWithItsPixelAlpha) {
  struct Case {
    int frame;
    const char* picture;
  } cases[] = {
      {0, "........\n..RRRR..\n..R.rR..\n..RRRR..\n........\n"},
      {1, "........\n..GGGG..\n..G.gG..\n..GGGG..\n........\n"},
      {2, "........\n..BBBB..\n..B.bB..\n..BBBB..\n........\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    // The rows share the surface from SetUp. Without a fresh background the transparent pixel
    // would show the last frame, and without clearing the list there would be more than one
    // operation.
    m_surface->Fill(ToPixel(kWhite));
    m_surface->ClearOps();
    ImagePtr image = LoadedStrip();
    ASSERT_EQ(image->SelectFrame(c.frame), 1);
    EXPECT_EQ(image->DrawClipped(m_surface.get(), 2, 1, nullptr), 1);
    EXPECT_EQ(Shown(), c.picture);

    std::vector<RefHostDrawOp> ops = Ops(m_surface.get());
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, REFHOST_OP_IMAGE);
    EXPECT_EQ(ops[0].frame, c.frame);
    EXPECT_EQ(ops[0].x, 2);
    EXPECT_EQ(ops[0].y, 1);
    // The requested rectangle is the whole frame at its position; the other is what was painted.
    // They are equal here because neither a clip nor the surface's edge cuts anything.
    EXPECT_EQ(ops[0].requested, (RECT{2, 1, 6, 4}));
    EXPECT_EQ(ops[0].rect, (RECT{2, 1, 6, 4}));
    EXPECT_EQ(ops[0].hasClip, 0);
    EXPECT_EQ(ops[0].alpha, 255);
    EXPECT_STREQ(ops[0].name, m_strip.c_str());
  }
}

// The result is 1 if something of the frame lies within both clip and surface, otherwise 0. At
// (-2, -1) the surface's first pixel shows frame pixel (2, 1), the half-transparent one. At (5, 2)
// the clip {6, 3, 12, 12} and the 8 x 5 surface leave {6, 3, 8, 5}. In the last row, x + 4 does
// not fit an int and must not wrap back into view.
TEST_F(HostImageTest, DrawClippedKeepsToTheClipAndTheSurface) {
  struct Case {
    const char* name;
    int x, y;
    bool hasClip;
    RECT clip;
    int result;
    const char* picture;
  } cases[] = {
      {"clip inside the frame",
       2,
       1,
       true,
       {3, 1, 5, 3},
       1,
       "........\n...RR...\n....r...\n........\n........\n"},
      {"clip larger than the frame",
       2,
       1,
       true,
       {-10, -10, 20, 20},
       1,
       "........\n..RRRR..\n..R.rR..\n..RRRR..\n........\n"},
      {"negative position",
       -2,
       -1,
       false,
       {},
       1,
       "rR......\nRR......\n........\n........\n........\n"},
      {"over the bottom-right edge",
       6,
       3,
       false,
       {},
       1,
       "........\n........\n........\n......RR\n......R.\n"},
      {"clip beside the frame",
       2,
       1,
       true,
       {6, 0, 8, 5},
       0,
       "........\n........\n........\n........\n........\n"},
      {"off the surface", 8, 0, false, {}, 0, "........\n........\n........\n........\n........\n"},
      {"clip partly off the surface",
       5,
       2,
       true,
       {6, 3, 12, 12},
       1,
       "........\n........\n........\n.......r\n......RR\n"},
      {"at the ends of the int range",
       INT_MAX - 1,
       INT_MIN,
       false,
       {},
       0,
       "........\n........\n........\n........\n........\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_surface->Fill(ToPixel(kWhite));
    ImagePtr image = LoadedStrip();
    EXPECT_EQ(image->DrawClipped(m_surface.get(), c.x, c.y, c.hasClip ? &c.clip : nullptr),
              c.result);
    EXPECT_EQ(Shown(), c.picture);
  }
}

TEST_F(HostImageTest, AClipThatMissesTheFrameIsStillAskedOfTheSurface) {
  ImagePtr image = LoadedStrip();
  // The second clip is empty. It must mean that nothing is drawn, unlike a null pointer, which
  // means no clip.
  const RECT clips[] = {{6, 0, 8, 5}, {0, 0, 0, 0}};
  for (const RECT& clip : clips) {
    SCOPED_TRACE("clip " + RectText(clip));
    m_surface->ClearOps();
    EXPECT_EQ(image->DrawClipped(m_surface.get(), 2, 1, &clip), 0);
    RefHostDrawOp op{};
    ASSERT_EQ(m_surface->GetOp(0, &op), 1);
    // The clip arrives as it was given and the frame is not cut beforehand, so the surface does
    // the clipping and records an empty painted rectangle.
    EXPECT_EQ(op.clip, clip);
    EXPECT_EQ(op.requested, (RECT{2, 1, 6, 4}));
    EXPECT_EQ(op.rect, (RECT{0, 0, 0, 0}));
  }
  EXPECT_EQ(Shown(), "........\n........\n........\n........\n........\n");
}

TEST_F(HostImageTest, TheImageAlphaMultipliesThePixelAlpha) {
  ImagePtr image = LoadedStrip();
  image->SetAlpha(128);
  EXPECT_EQ(image->GetAlpha(), 128);
  image->DrawClipped(m_surface.get(), 0, 0, nullptr);
  EXPECT_EQ(PixelAt(m_surface.get(), 0, 0), kHalfRed) << "opaque pixel at alpha 128";
  // The two alphas multiply: 128 * 128 / 255 is about 64, which leaves 255 - 64 = 191 of green and
  // blue from the white below.
  EXPECT_EQ(PixelAt(m_surface.get(), 2, 1), (Rgba{255, 191, 191, 255})) << "alpha 128 at 128";
  EXPECT_EQ(PixelAt(m_surface.get(), 1, 1), kWhite) << "transparent pixel";
  ASSERT_EQ(m_surface->GetOpCount(), 1);
  RefHostDrawOp op{};
  m_surface->GetOp(0, &op);
  EXPECT_EQ(op.alpha, 128);

  m_surface->Fill(ToPixel(kWhite));
  image->SetAlpha(0);
  image->DrawClipped(m_surface.get(), 0, 0, nullptr);
  EXPECT_EQ(Shown(), "........\n........\n........\n........\n........\n");
}

TEST_F(HostImageTest, AnInvisibleOrEmptyImageDrawsNothing) {
  struct Case {
    const char* name;
    void (*prepare)(CHostImage*);
  } cases[] = {
      {"hidden", [](CHostImage* image) { image->SetVisible(0); }},
      {"hidden by its holder", [](CHostImage* image) { image->SetParentVisible(0); }},
      {"cleared", [](CHostImage* image) { image->Clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImagePtr image = LoadedStrip();
    c.prepare(image.get());
    EXPECT_EQ(image->DrawClipped(m_surface.get(), 0, 0, nullptr), 0);
    // Draw returns 1 although nothing is painted, where DrawClipped returns 0, so its result does
    // not tell whether pixels changed.
    EXPECT_EQ(image->Draw(m_surface.get(), 0, 0), 1);
    EXPECT_EQ(m_surface->GetOpCount(), 0);
  }
  ImagePtr image = LoadedStrip();
  EXPECT_EQ(image->DrawClipped(nullptr, 0, 0, nullptr), 0);
  // For a null surface Draw does return 0.
  EXPECT_EQ(image->Draw(nullptr, 0, 0), 0);
}

TEST_F(HostImageTest, ClearDropsThePicture) {
  ImagePtr image = LoadedStrip();
  image->SelectFrame(2);
  EXPECT_EQ(image->Clear(), 1);
  EXPECT_EQ(image->GetFrameCount(), 0);
  EXPECT_EQ(image->GetWidth(), 0);
  EXPECT_EQ(image->GetHeight(), 0);
  EXPECT_EQ(image->GetSelectedFrame(), 0);
  // The name goes too, so a cleared image no longer reports the file it came from.
  EXPECT_EQ(image->GetName(), "");
}

TEST_F(HostImageTest, DrawPaintsEachDirtyRectangleThatMeetsTheFrame) {
  // The frame covers {2, 1, 6, 4}. The first two rectangles meet it in columns 2 and 5; the third
  // starts at y 4, just below its last row.
  const RECT dirty[3] = {{0, 0, 3, 5}, {5, 0, 8, 4}, {3, 4, 5, 5}};
  ASSERT_EQ(m_surface->SetUpdateRects(dirty, 3), 1);
  ImagePtr image = LoadedStrip();
  EXPECT_EQ(image->Draw(m_surface.get(), 2, 1), 1);
  EXPECT_EQ(Shown(), "........\n..R..R..\n..R..R..\n..R..R..\n........\n");

  std::vector<RefHostDrawOp> ops = Ops(m_surface.get());
  ASSERT_EQ(ops.size(), 2u) << "the third rectangle misses the frame";
  // Draw cuts each dirty rectangle to the frame before asking, so the clip is {2, 1, 3, 4} and not
  // {0, 0, 3, 5}.
  EXPECT_EQ(ops[0].clip, (RECT{2, 1, 3, 4}));
  EXPECT_EQ(ops[0].rect, (RECT{2, 1, 3, 4}));
  EXPECT_EQ(ops[1].clip, (RECT{5, 1, 6, 4}));
  EXPECT_EQ(ops[1].rect, (RECT{5, 1, 6, 4}));
  for (const RefHostDrawOp& op : ops) {
    EXPECT_EQ(op.hasClip, 1);
    // The position stays that of the whole frame even when one column is painted; the surface
    // needs it to pick the matching source pixels.
    EXPECT_EQ(op.x, 2);
    EXPECT_EQ(op.y, 1);
  }
}

TEST_F(HostImageTest, DrawKeepsToTheClipRectangleOnceOneIsSet) {
  struct Case {
    const char* name;
    bool set;
    RECT clip;  // element coordinates
    const char* picture;
  } cases[] = {
      {"never set: unclipped", false, {}, "........\n..RRRR..\n..R.rR..\n..RRRR..\n........\n"},
      {"top-left quarter",
       true,
       {0, 0, 2, 2},
       "........\n..RR....\n..R.....\n........\n........\n"},
      {"reaching beyond the frame",
       true,
       {3, -5, 9, 9},
       "........\n.....R..\n.....R..\n.....R..\n........\n"},
      {"empty", true, {1, 1, 1, 1}, "........\n........\n........\n........\n........\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_surface->Fill(ToPixel(kWhite));
    ImagePtr image = LoadedStrip();
    // The rectangle moves with the image: {0, 0, 2, 2} drawn at (2, 1) becomes {2, 1, 4, 3} on the
    // surface. The first row never sets one, which differs from setting an empty one.
    if (c.set) image->SetClipRect(&c.clip);
    EXPECT_EQ(image->Draw(m_surface.get(), 2, 1), 1);
    EXPECT_EQ(Shown(), c.picture);
  }
}

TEST_F(HostImageTest, DrawAtTheEndsOfTheIntRangeStaysOffTheSurface) {
  ImagePtr image = LoadedStrip();
  // The right edge would be INT_MAX + 3. If the sum wrapped, the frame could seem to meet the
  // update region; no request may be made.
  EXPECT_EQ(image->Draw(m_surface.get(), INT_MAX - 1, INT_MAX - 2), 1);
  EXPECT_EQ(image->Draw(m_surface.get(), INT_MIN, INT_MIN + 1), 1);
  EXPECT_EQ(m_surface->GetOpCount(), 0);
}

TEST_F(HostImageTest, DrawWithoutDirtyRectanglesDrawsNothing) {
  // An empty list means that nothing needs painting, not that everything does. A surface on which
  // no list was set is drawn in full, as other tests show.
  ASSERT_EQ(m_surface->SetUpdateRects(nullptr, 0), 1);
  ImagePtr image = LoadedStrip();
  EXPECT_EQ(image->Draw(m_surface.get(), 0, 0), 1);
  EXPECT_EQ(m_surface->GetOpCount(), 0);
}

TEST_F(HostImageTest, TheOpNameIsTheLoadedNameTruncated) {
  // The long file name makes a path that may not fit the operation's fixed name field.
  std::string file(150, 'n');
  file += "@3.png";
  m_folder.CopyFileIn(m_strip, file);
  std::string path = m_folder.PathOf(file);
  ImagePtr image(new CHostImage);
  ASSERT_EQ(image->Load(path.c_str()), 1) << path;
  image->DrawClipped(m_surface.get(), 0, 0, nullptr);
  RefHostDrawOp op{};
  ASSERT_EQ(m_surface->GetOp(0, &op), 1);
  // One byte of the field is kept for the terminator. If the path did fit, substr would return it
  // whole and the comparison would still hold.
  EXPECT_EQ(std::string(op.name), path.substr(0, sizeof(op.name) - 1));
}

// A surface that looks like a reference-host one but signs differently.
class ForeignSurface : public TReservedSurfaceSlots<IRefHostSurface> {
 public:
  // The drawing methods count their calls and return a nonzero value, so a mistaken draw shows
  // both in the counter and in the result.
  int FillRect(const RECT*, unsigned, unsigned char) override { return ++m_nCalls; }
  int FrameRect(const RECT*, unsigned, const RECT*) override { return ++m_nCalls; }
  IUpdateRegion* GetUpdateRegion() override { return nullptr; }
  // The image has to check this value before it draws; implementing the interface is not enough.
  unsigned RefHostSurfaceSignature() override { return 0x12345678; }
  // Nothing to free: the test keeps this surface on the stack.
  void Destroy() override {}
  int GetSurfaceWidth() override { return 8; }
  int GetSurfaceHeight() override { return 8; }
  int SetUpdateRects(const RECT*, int) override { return 0; }
  void ResetUpdateRects() override {}
  void ClearOps() override {}
  int GetOpCount() override { return 0; }
  int GetOp(int, RefHostDrawOp*) override { return 0; }
  unsigned GetPixel(int, int) override { return 0; }
  void Fill(unsigned) override {}
  int SavePng(const char*) override { return 0; }
  int DrawImage(const RefHostImageDraw*) override { return ++m_nCalls; }
  const unsigned* GetPixelData() override { return nullptr; }

  int m_nCalls = 0;
};

TEST_F(HostImageTest, ASurfaceWithoutTheSignatureIsNotDrawnOn) {
  ForeignSurface foreign;
  ImagePtr image = LoadedStrip();
  EXPECT_EQ(image->DrawClipped(&foreign, 0, 0, nullptr), 0);
  // The counter shows that the image left the surface alone, not merely that it returned 0 after
  // trying.
  EXPECT_EQ(foreign.m_nCalls, 0);
}

}  // namespace
}  // namespace zelvo_test
