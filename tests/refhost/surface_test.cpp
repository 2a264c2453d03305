// The reference host's surface: COLORREF colours, source-over blending, clipping
// to the surface and to frame clips, the recorded ops, the update region and PNG
// output.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "components/host_surface.h"
#include "refhost_test_util.h"
#include "slot_of.h"

namespace zelvo_test {
namespace {

// A caller that goes by slot depends on the position of each method in the virtual table, so
// inserting or reordering methods would send its calls to the wrong one. Slots 14 to 27 are pinned
// here without a gap, so a new method belongs after the last of them.
TEST(HostSurface, ItsOwnSlotsFollowThoseOfIDrawSurface) {
  EXPECT_SLOT(IRefHostSurface, FillRect, 6);
  EXPECT_SLOT(IRefHostSurface, FrameRect, 8);
  EXPECT_SLOT(IRefHostSurface, GetUpdateRegion, 13);
  EXPECT_SLOT(IRefHostSurface, RefHostSurfaceSignature, 14);
  EXPECT_SLOT(IRefHostSurface, Destroy, 15);
  EXPECT_SLOT(IRefHostSurface, GetSurfaceWidth, 16);
  EXPECT_SLOT(IRefHostSurface, GetSurfaceHeight, 17);
  EXPECT_SLOT(IRefHostSurface, SetUpdateRects, 18);
  EXPECT_SLOT(IRefHostSurface, ResetUpdateRects, 19);
  EXPECT_SLOT(IRefHostSurface, ClearOps, 20);
  EXPECT_SLOT(IRefHostSurface, GetOpCount, 21);
  EXPECT_SLOT(IRefHostSurface, GetOp, 22);
  EXPECT_SLOT(IRefHostSurface, GetPixel, 23);
  EXPECT_SLOT(IRefHostSurface, Fill, 24);
  EXPECT_SLOT(IRefHostSurface, SavePng, 25);
  EXPECT_SLOT(IRefHostSurface, DrawImage, 26);
  EXPECT_SLOT(IRefHostSurface, GetPixelData, 27);
}

TEST(HostSurface, AcceptsOnlySidesFromOneToTheMaximum) {
  struct Case {
    int width, height;
    bool made;
  } cases[] = {{1, 1, true},
               {3, 2, true},
               {REFHOST_SURFACE_MAX_SIDE, 1, true},
               {0, 5, false},
               {5, 0, false},
               {-1, 5, false},
               {REFHOST_SURFACE_MAX_SIDE + 1, 1, false},
               {1, REFHOST_SURFACE_MAX_SIDE + 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    SurfacePtr surface(CreateHostSurface(c.width, c.height));
    // A refused size shows as a null pointer. Both limits are tried on each side: 1 and
    // REFHOST_SURFACE_MAX_SIDE are accepted, while 0 and one more than the maximum are not.
    ASSERT_EQ(surface != nullptr, c.made);
    if (!surface) continue;
    EXPECT_EQ(surface->GetSurfaceWidth(), c.width);
    EXPECT_EQ(surface->GetSurfaceHeight(), c.height);
  }
}

TEST(HostSurface, StartsTransparentBlackWithTheWholeSurfaceDirtyAndNoOps) {
  SurfacePtr surface(CreateHostSurface(3, 2));
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->RefHostSurfaceSignature(), REFHOST_SURFACE_SIGNATURE);
  EXPECT_EQ(Picture(surface.get(), {{kClear, '.'}}), "...\n...\n");
  EXPECT_EQ(surface->GetOpCount(), 0);
  RECT rects[2] = {};
  // A new surface reports one rectangle covering all of it, so a first paint that follows the
  // update region redraws everything.
  EXPECT_EQ(surface->GetUpdateRegion()->GetRects(rects, 2), 1);
  EXPECT_EQ(rects[0], (RECT{0, 0, 3, 2}));
}

// For 0x00123456 the low byte 0x56 is red, 0x34 is green and 0x12 is blue. GetPixel keeps that
// byte order but puts alpha in the top byte, so opaque red is 0x000000ff as a colour and
// 0xff0000ff as a pixel.
TEST(HostSurface, ReadsColoursAsColorrefsWithRedInTheLowByte) {
  struct Case {
    unsigned colour;
    Rgba pixel;
  } cases[] = {{0x000000ff, kRed},
               {0x0000ff00, kGreen},
               {0x00ff0000, kBlue},
               {0x00123456, Rgba{0x56, 0x34, 0x12, 255}},
               {0xff0000ff, kRed},  // the top byte is not alpha
               {RefHostColour(1, 2, 3), Rgba{1, 2, 3, 255}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "colour 0x" << std::hex << c.colour);
    SurfacePtr surface = NewSurface(1, 1, kWhite);
    RECT all{0, 0, 1, 1};
    surface->FillRect(&all, c.colour, 255);
    EXPECT_EQ(PixelAt(surface.get(), 0, 0), c.pixel);
    EXPECT_EQ(surface->GetPixel(0, 0), ToPixel(c.pixel)) << "pixels are 0xAABBGGRR";
  }
}

// Colours are stored unmultiplied by their alpha, which is why half red over a transparent pixel
// stays 255 red with alpha 128. Over half blue the new alpha is 128 + 128 * 127 / 255, about 192.
// Red then weighs 128 of that and blue about 64, giving 170 and 85.
TEST(HostSurface, FillRectBlendsSourceOverWhatIsThere) {
  struct Case {
    const char* name;
    Rgba background;
    unsigned char alpha;
    Rgba expected;
  } cases[] = {
      {"alpha 0 leaves opaque blue", kBlue, 0, kBlue},
      {"alpha 255 replaces", kBlue, 255, kRed},
      {"alpha 128 over opaque blue", kBlue, 128, Rgba{128, 0, 127, 255}},
      {"alpha 128 over transparent", kClear, 128, Rgba{255, 0, 0, 128}},
      {"alpha 128 over half blue", Rgba{0, 0, 255, 128}, 128, Rgba{170, 0, 85, 192}},
      {"alpha 0 over transparent", kClear, 0, kClear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SurfacePtr surface = NewSurface(2, 1, c.background);
    // Only the left pixel is filled; the right one keeps the background and shows that nothing
    // spills over.
    RECT first{0, 0, 1, 1};
    surface->FillRect(&first, RefHostColour(255, 0, 0), c.alpha);
    EXPECT_EQ(PixelAt(surface.get(), 0, 0), c.expected);
    EXPECT_EQ(PixelAt(surface.get(), 1, 0), c.background) << "outside the rectangle";
  }
}

// Right and bottom edges are exclusive, so on a surface 5 wide a rectangle starting at x 5 draws
// nothing, while {4, 3, 9, 9} is cut to the single pixel in the last corner.
TEST(HostSurface, FillRectIsClippedToTheSurface) {
  struct Case {
    RECT rect;
    RECT drawn;
    int result;
  } cases[] = {
      {{1, 1, 3, 2}, {1, 1, 3, 2}, 1}, {{-2, -1, 2, 2}, {0, 0, 2, 2}, 1},
      {{4, 3, 9, 9}, {4, 3, 5, 4}, 1}, {{-5, -5, 20, 20}, {0, 0, 5, 4}, 1},
      {{5, 0, 7, 4}, {0, 0, 0, 0}, 0}, {{-3, 0, 0, 4}, {0, 0, 0, 0}, 0},
      {{3, 2, 1, 1}, {0, 0, 0, 0}, 0},  // inverted
      {{2, 2, 2, 3}, {0, 0, 0, 0}, 0},  // no width
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rect " + RectText(c.rect));
    SurfacePtr surface = NewSurface(5, 4, kWhite);
    EXPECT_EQ(surface->FillRect(&c.rect, RefHostColour(0, 0, 255), 255), c.result);
    EXPECT_EQ(Picture(surface.get(), {{kWhite, '.'}, {kBlue, '#'}}), RectPicture(5, 4, c.drawn));
    // The op is recorded even when the call returns 0 for having drawn nothing. It then keeps the
    // rectangle asked for beside an all-zero drawn one.
    RefHostDrawOp op{};
    ASSERT_EQ(surface->GetOp(0, &op), 1);
    EXPECT_EQ(op.kind, REFHOST_OP_FILL);
    EXPECT_EQ(op.requested, c.rect);
    EXPECT_EQ(op.rect, c.drawn);
  }
}

// The outline belongs to the rectangle asked for and is clipped afterwards; it is not drawn anew
// around the clipped part. With {1, 1, 5, 4} cut at x 3, the right edge in column 4 is lost and no
// line closes the shape at column 2.
TEST(HostSurface, FrameRectOutlinesJustInsideTheRectangleWithinTheClip) {
  struct Case {
    const char* name;
    RECT rect;
    bool hasClip;
    RECT clip;
    const char* picture;
    RECT drawn;
  } cases[] = {
      {"no clip",
       {1, 1, 5, 4},
       false,
       {},
       "......\n.####.\n.#..#.\n.####.\n......\n",
       {1, 1, 5, 4}},
      {"clipped on the right",
       {1, 1, 5, 4},
       true,
       {0, 0, 3, 5},
       "......\n.##...\n.#....\n.##...\n......\n",
       {1, 1, 3, 4}},
      {"clip inside the outline",
       {1, 1, 5, 4},
       true,
       {2, 2, 4, 3},
       "......\n......\n......\n......\n......\n",
       {2, 2, 4, 3}},
      {"beyond the top-left corner",
       {-1, -1, 3, 3},
       false,
       {},
       "..#...\n..#...\n###...\n......\n......\n",
       {0, 0, 3, 3}},
      {"beyond the bottom-right corner",
       {4, 3, 8, 8},
       false,
       {},
       "......\n......\n......\n....##\n....#.\n",
       {4, 3, 6, 5}},
      {"one pixel wide",
       {2, 1, 3, 4},
       false,
       {},
       "......\n..#...\n..#...\n..#...\n......\n",
       {2, 1, 3, 4}},
      {"empty", {3, 3, 3, 5}, false, {}, "......\n......\n......\n......\n......\n", {}},
      {"clip elsewhere",
       {1, 1, 5, 4},
       true,
       {5, 4, 6, 5},
       "......\n......\n......\n......\n......\n",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SurfacePtr surface = NewSurface(6, 5, kWhite);
    surface->FrameRect(&c.rect, RefHostColour(0, 255, 0), c.hasClip ? &c.clip : nullptr);
    EXPECT_EQ(Picture(surface.get(), {{kWhite, '.'}, {kGreen, '#'}}), c.picture);
    RefHostDrawOp op{};
    ASSERT_EQ(surface->GetOp(0, &op), 1);
    EXPECT_EQ(op.kind, REFHOST_OP_FRAME);
    // The recorded rectangle is the overlap of rectangle, clip and surface, not the pixels
    // painted: a clip wholly inside the outline paints nothing but still records {2, 2, 4, 3}.
    EXPECT_EQ(op.rect, c.drawn);
    EXPECT_EQ(op.hasClip, c.hasClip ? 1 : 0);
    // Without a clip the op holds the bounds of the whole surface, so only hasClip tells that case
    // from a clip of the same size.
    EXPECT_EQ(op.clip, c.hasClip ? c.clip : (RECT{0, 0, 6, 5}));
  }
}

TEST(HostSurface, RecordsEveryDrawingCallInOrder) {
  SurfacePtr surface = NewSurface(4, 4, kWhite);
  // The fill reaches past the right edge on purpose, so that the requested rectangle {1, 1, 9, 2}
  // and the drawn one {1, 1, 4, 2} differ in the record.
  RECT fill{1, 1, 9, 2};
  RECT frame{0, 0, 2, 2};
  RECT clip{0, 0, 1, 4};
  surface->FillRect(&fill, 0x00abcdef, 77);
  surface->FrameRect(&frame, 0x00112233, &clip);
  surface->FillRect(nullptr, 0, 255);
  surface->FrameRect(nullptr, 0, nullptr);
  surface->Fill(ToPixel(kRed));

  std::vector<RefHostDrawOp> ops = Ops(surface.get());
  // The size must be checked with an ASSERT, since the lines below index both ops.
  ASSERT_EQ(ops.size(), 2u) << "null rectangles and Fill are not drawing calls to record";
  EXPECT_EQ(ops[0].kind, REFHOST_OP_FILL);
  EXPECT_EQ(ops[0].requested, fill);
  EXPECT_EQ(ops[0].rect, (RECT{1, 1, 4, 2}));
  EXPECT_EQ(ops[0].hasClip, 0);
  EXPECT_EQ(ops[0].clip, (RECT{0, 0, 4, 4}));
  EXPECT_EQ(ops[0].colour, 0x00abcdefu);
  EXPECT_EQ(ops[0].alpha, 77);
  EXPECT_EQ(ops[0].frame, -1);
  EXPECT_STREQ(ops[0].name, "");
  EXPECT_EQ(ops[1].kind, REFHOST_OP_FRAME);
  EXPECT_EQ(ops[1].requested, frame);
  EXPECT_EQ(ops[1].rect, (RECT{0, 0, 1, 2}));
  EXPECT_EQ(ops[1].hasClip, 1);
  EXPECT_EQ(ops[1].clip, clip);
  EXPECT_EQ(ops[1].colour, 0x00112233u);
  // FrameRect takes no alpha, so its op is recorded as fully opaque.
  EXPECT_EQ(ops[1].alpha, 255);

  surface->ClearOps();
  EXPECT_EQ(surface->GetOpCount(), 0);
  EXPECT_EQ(PixelAt(surface.get(), 0, 0), kRed) << "ClearOps leaves the pixels";
}

TEST(HostSurface, GetOpLeavesOutUntouchedWithoutSuchAnOp) {
  SurfacePtr surface = NewSurface(2, 2, kWhite);
  RECT rect{0, 0, 1, 1};
  surface->FillRect(&rect, 0, 255);
  for (int index : {-1, 1, 100}) {
    SCOPED_TRACE(index);
    RefHostDrawOp op{};
    // The 77 marks the struct, so a refused GetOp that wrote to it would show. One op exists,
    // which makes index 1 the first past the end.
    op.kind = 77;
    EXPECT_EQ(surface->GetOp(index, &op), 0);
    EXPECT_EQ(op.kind, 77);
  }
  EXPECT_EQ(surface->GetOp(0, nullptr), 0);
}

// A surface painted frame after frame keeps the latest ops only, and still
// counts them all.
TEST(HostSurface, KeepsTheLatestOpsAndCountsThemAll) {
  // This must match the number of ops the surface keeps. The test makes 3 * 1024 + 5 = 3077 fills,
  // so the last 1024 are numbers 2053 to 3076: 2052 is the newest one dropped and 2053 the oldest
  // one kept.
  constexpr int kKept = 1024;
  SurfacePtr surface = NewSurface(2, 2, kWhite);
  // Each fill told apart by its width.
  auto fill = [&](int n) {
    RECT rect{0, 0, n + 1, 1};
    surface->FillRect(&rect, 0, 255);
  };
  for (int n = 0; n < 3 * kKept + 5; ++n) fill(n);
  EXPECT_EQ(surface->GetOpCount(), 3 * kKept + 5);
  struct Case {
    int index;
    bool kept;
  };
  for (const Case& c : {Case{0, false}, Case{2 * kKept + 4, false}, Case{2 * kKept + 5, true},
                        Case{3 * kKept, true}, Case{3 * kKept + 4, true}}) {
    SCOPED_TRACE(c.index);
    RefHostDrawOp op{};
    ASSERT_EQ(surface->GetOp(c.index, &op), c.kept ? 1 : 0);
    if (c.kept) {
      // The requested rectangle is compared because the drawn one is clipped to a surface 2 wide,
      // where nearly all these fills would look the same.
      EXPECT_EQ(op.requested.right, c.index + 1);
    }
  }

  surface->ClearOps();
  // After the clear the numbering starts again at 0, so this fill, whose right edge is 8, is op 0
  // and there is no op 1.
  fill(7);
  RefHostDrawOp op{};
  EXPECT_EQ(surface->GetOpCount(), 1);
  ASSERT_EQ(surface->GetOp(0, &op), 1);
  EXPECT_EQ(op.requested.right, 8) << "numbered from the clear";
  EXPECT_EQ(surface->GetOp(1, &op), 0);
}

// A row that is all opaque is blended by a shorter way than one that is not;
// both must give the same pixels. Row 0 is opaque throughout, row 1 the same
// but for a translucent last pixel, so that the first 256 pixels of both must
// come out alike.
class OpaqueRowBlending : public ::testing::TestWithParam<int> {
 protected:
  // The last column is the odd one out, which leaves 256 columns to compare, one for each value of
  // a byte.
  static constexpr int kWidth = 257;
  static unsigned Under(int i) {
    return RefHostPixel(static_cast<unsigned>(i), static_cast<unsigned>(255 - i),
                        static_cast<unsigned>(i * 7), 255);
  }
  // Each pixel is laid down by its own one-pixel fill over transparent black. An alpha of 255
  // stores the colour opaque, and the 128 in the last pixel of row 1 leaves that pixel
  // translucent.
  SurfacePtr TwoRows() {
    SurfacePtr surface = NewSurface(kWidth, 2, Rgba{0, 0, 0, 0});
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < kWidth; ++x) {
        RECT one{x, y, x + 1, y + 1};
        const bool translucent = y == 1 && x == kWidth - 1;
        // The mask drops the alpha byte of the packed pixel. What remains is a valid colour, as
        // both forms keep red in the low byte.
        surface->FillRect(&one, Under(x) & 0xffffff,
                          static_cast<unsigned char>(translucent ? 128 : 255));
      }
    // These two checks guard the premise of the comparison: if both rows were opaque, they would
    // be blended the same way and would agree whatever the other way did.
    EXPECT_EQ(surface->GetPixel(kWidth - 1, 0) >> 24, 255u);
    EXPECT_LT(surface->GetPixel(kWidth - 1, 1) >> 24, 255u) << "row 1 must take the other way";
    return surface;
  }
  // Each differing column is counted, but only the first three are printed, so that a broken blend
  // does not flood the output. The loop stops short of the last column, where the rows differ by
  // design.
  static void ExpectRowsAlike(IRefHostSurface* surface) {
    int differing = 0;
    for (int x = 0; x + 1 < kWidth; ++x)
      if (surface->GetPixel(x, 0) != surface->GetPixel(x, 1) && ++differing <= 3)
        ADD_FAILURE() << "x " << x << ": " << std::hex << surface->GetPixel(x, 0) << " against "
                      << surface->GetPixel(x, 1);
    EXPECT_EQ(differing, 0);
  }
};

TEST_P(OpaqueRowBlending, FillRectGivesWhatEachPixelAloneWouldGet) {
  SurfacePtr surface = TwoRows();
  RECT both{0, 0, kWidth, 2};
  surface->FillRect(&both, 0x00a05f21, static_cast<unsigned char>(GetParam()));
  ExpectRowsAlike(surface.get());
}

TEST_P(OpaqueRowBlending, DrawImageGivesWhatEachPixelAloneWouldGet) {
  SurfacePtr surface = TwoRows();
  // Every source alpha, on colours that vary from pixel to pixel.
  std::vector<unsigned> picture(kWidth);
  // The alpha follows the index, so the 256 compared columns carry source alphas 0 to 255, while
  // the draw as a whole is weighted by the test parameter as well.
  for (int i = 0; i < kWidth; ++i)
    picture[static_cast<size_t>(i)] =
        RefHostPixel(static_cast<unsigned>(i * 3), static_cast<unsigned>(i * 5),
                     static_cast<unsigned>(255 - i), static_cast<unsigned>(i));
  for (int y = 0; y < 2; ++y) {
    RefHostImageDraw draw{picture.data(), kWidth, 1, kWidth, 0, y, nullptr, GetParam(), "row", 0};
    surface->DrawImage(&draw);
  }
  ExpectRowsAlike(surface.get());
}

// The values take in both ends, 0 and 255, and their neighbours 1 and 254, where a shortcut for
// nothing or for full cover must not yet apply.
INSTANTIATE_TEST_SUITE_P(Alphas, OpaqueRowBlending, ::testing::Values(0, 1, 77, 128, 200, 254, 255));

// A refused draw returns 0, records no op and leaves the pixels as they were, unlike a fill that
// is clipped away, which is still recorded.
TEST(HostSurface, DrawImageRefusesAPictureItCannotRead) {
  const unsigned pixels[4] = {ToPixel(kRed), ToPixel(kRed), ToPixel(kRed), ToPixel(kRed)};
  struct Case {
    const char* name;
    const unsigned* pixels;
    int width, height, stride;
  } cases[] = {
      {"no pixels", nullptr, 2, 2, 2},
      {"stride below the width", pixels, 2, 2, 1},
      {"negative width", pixels, -2, 2, 2},
      {"negative height", pixels, 2, -2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SurfacePtr surface = NewSurface(2, 2, kWhite);
    RefHostImageDraw draw{c.pixels, c.width, c.height, c.stride, 0, 0, nullptr, 255, "x", 0};
    EXPECT_EQ(surface->DrawImage(&draw), 0);
    EXPECT_EQ(surface->GetOpCount(), 0);
    EXPECT_EQ(Picture(surface.get(), {{kWhite, '.'}}), "..\n..\n");
  }
  SurfacePtr surface = NewSurface(2, 2, kWhite);
  EXPECT_EQ(surface->DrawImage(nullptr), 0);
}

TEST(HostSurface, DrawImageReadsRowsByTheStride) {
  // A 2 x 2 frame cut from the middle of a 4 x 2 strip: only the blue pixels.
  const unsigned strip[8] = {ToPixel(kRed), ToPixel(kBlue), ToPixel(kBlue), ToPixel(kRed),
                             ToPixel(kRed), ToPixel(kBlue), ToPixel(kBlue), ToPixel(kRed)};
  SurfacePtr surface = NewSurface(3, 3, kWhite);
  // Reading starts at strip index 1 and moves on by the stride of 4, so the two rows are indices
  // 1, 2 and 5, 6, all blue. Stepping by the width of 2 would take 3 and 4 for the second row,
  // which are red.
  RefHostImageDraw draw{strip + 1, 2, 2, 4, 1, 1, nullptr, 255, "strip", 1};
  EXPECT_EQ(surface->DrawImage(&draw), 1);
  EXPECT_EQ(Picture(surface.get(), {{kWhite, '.'}, {kBlue, 'B'}}), "...\n.BB\n.BB\n");
}

TEST(HostSurface, PixelsOutsideTheSurfaceReadAsZero) {
  SurfacePtr surface = NewSurface(2, 2, kWhite);
  // These are the nearest points outside each of the four edges. The white pixel read afterwards
  // shows that 0 is not simply the answer everywhere.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    EXPECT_EQ(surface->GetPixel(x, y), 0u);
  }
  EXPECT_EQ(surface->GetPixel(1, 1), ToPixel(kWhite));
}

TEST(HostSurface, PixelDataIsThePixelsRowByRow) {
  SurfacePtr surface = NewSurface(3, 2, kWhite);
  RECT rect{2, 1, 3, 2};
  surface->FillRect(&rect, RefHostColour(255, 0, 0), 255);
  const unsigned* data = surface->GetPixelData();
  ASSERT_NE(data, nullptr);
  // A pixel lies at y * width + x with no padding between rows: the filled pixel (2, 1) is at 1 *
  // 3 + 2 = 5, and index 4 is its left neighbour.
  EXPECT_EQ(FromPixel(data[5]), kRed);
  EXPECT_EQ(FromPixel(data[4]), kWhite);
}

TEST(HostSurface, TheUpdateRegionReportsTheRectanglesSet) {
  SurfacePtr surface = NewSurface(8, 8, kWhite);
  // The region is fetched once, before the rectangles are set, and must follow each later change
  // made through the surface.
  IUpdateRegion* region = surface->GetUpdateRegion();
  const RECT rects[3] = {{0, 0, 2, 2}, {4, 4, 6, 6}, {1, 5, 3, 7}};
  ASSERT_EQ(surface->SetUpdateRects(rects, 3), 1);

  struct Case {
    int max;
    int copied;
  } cases[] = {{0, 0}, {1, 1}, {3, 3}, {5, 3}, {-1, 0}};
  // GetRects returns the full count of 3 whatever the room given, so a caller can ask for the
  // count first. It copies no more than max rectangles, none for a negative max, and must leave
  // the rest of the buffer alone.
  for (const Case& c : cases) {
    SCOPED_TRACE("max " + std::to_string(c.max));
    RECT buffer[5];
    const RECT untouched{-9, -9, -9, -9};
    for (RECT& r : buffer) r = untouched;
    EXPECT_EQ(region->GetRects(buffer, c.max), 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(buffer[i], i < c.copied ? rects[i] : untouched) << i;
  }
  EXPECT_EQ(region->GetRects(nullptr, 0), 3);
  EXPECT_EQ(region->GetRects(nullptr, 4), 3);

  EXPECT_EQ(surface->SetUpdateRects(nullptr, 2), 0);
  EXPECT_EQ(surface->SetUpdateRects(rects, -1), 0);
  EXPECT_EQ(region->GetRects(nullptr, 0), 3) << "a refused call changes nothing";
  // A null array is accepted when the count is 0, and means that nothing is dirty. That differs
  // from ResetUpdateRects, which makes the whole surface dirty again.
  EXPECT_EQ(surface->SetUpdateRects(nullptr, 0), 1);
  EXPECT_EQ(region->GetRects(nullptr, 0), 0);
  surface->ResetUpdateRects();
  RECT whole{};
  EXPECT_EQ(region->GetRects(&whole, 1), 1);
  EXPECT_EQ(whole, (RECT{0, 0, 8, 8}));
}

TEST(HostSurface, SavesItsPixelsAsAnRgbaPng) {
  TestFolder folder;
  SurfacePtr surface = NewSurface(3, 2, Rgba{0, 0, 255, 128});
  RECT left{0, 0, 1, 2};
  surface->FillRect(&left, RefHostColour(255, 0, 0), 255);
  std::string path = folder.PathOf("saved.png");
  ASSERT_EQ(surface->SavePng(path.c_str()), 1);

  int width = 0, height = 0;
  std::vector<Rgba> pixels;
  ASSERT_TRUE(ReadPng(path, &width, &height, &pixels));
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  Rgba half{0, 0, 255, 128};
  // Pixels come back row by row, each row one red and two half-transparent blues. The blue stays
  // 255 beside its alpha of 128, so the file too holds colours unmultiplied.
  EXPECT_EQ(pixels, (std::vector<Rgba>{kRed, half, half, kRed, half, half}));
}

TEST(HostSurface, SavePngFailsWhereNoFileCanBeWritten) {
  TestFolder folder;
  SurfacePtr surface = NewSurface(1, 1, kWhite);
  // The path runs through a folder that was never made, so the file cannot be opened for writing.
  EXPECT_EQ(surface->SavePng(folder.PathOf("no such folder\\x.png").c_str()), 0);
  EXPECT_EQ(surface->SavePng(""), 0);
  EXPECT_EQ(surface->SavePng(nullptr), 0);
}

}  // namespace
}  // namespace zelvo_test
