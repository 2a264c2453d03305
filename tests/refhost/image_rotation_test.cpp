// The reference host's image (component 214) turned by the rotation properties
// a wheel gives it, as the factory makes it: quarter turns move every pixel
// where it must go, other angles sample the nearest pixel and leave what nothing
// covers transparent, and a turned strip shows the frame selected.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "factory_drawables.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/image.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

// Turns pictures by properties and checks where their pixels land. The fixture writes small PNG
// files, loads them into an image made by the factory, sets rotation through Turn and reads the
// drawn surface back as a text picture. The element keeps the rotation apart from the picture, so
// it carries over from one frame, load or clear to the next until other properties replace it. The
// frame itself stays put: what turns out of it is cut off, and what nothing covers lets the white
// surface through.
constexpr Rgba kRotationGrey{100, 100, 100, 255};
const Legend kRotationLegend = {{kWhite, '.'}, {kRotationGrey, 'o'}, {kRed, 'R'}, {kGreen, 'G'}, {kBlue, 'B'}};

class ImageRotationTest : public FactoryDrawableTest {
 protected:
  // 4 x 4 grey with red at (0, 0), green at (1, 0) and blue at (0, 3).
  std::string Marked() {
    // Pixels run row by row, so (x, y) is at y * 4 + x and index 12 is (0, 3). Green beside red
    // tells a turn from a mirror image, which a single mark could not.
    std::vector<Rgba> pixels(16, kRotationGrey);
    pixels[0] = kRed;
    pixels[1] = kGreen;
    pixels[12] = kBlue;
    WritePng(m_folder, "marked.png", 4, 4, pixels);
    return m_folder.PathOf("marked.png");
  }
  IImage* Image(const std::string& path) {
    IImage* image = Make<IImage>(ID_IMAGE);
    EXPECT_NE(image, nullptr);
    if (image != nullptr) {
      EXPECT_EQ(image->Load(path.c_str()), 1) << path;
    }
    return image;
  }
  // What the wheel sets: rotation on, the centre, the angle.
  void Turn(IImage* image, int angle, int centreX, int centreY) {
    IPropertySet* set = Set();
    // All four values are signed, since the image does not read unsigned ones. Setting them all
    // each time lets a table reuse one image without anything left from the row before.
    set->SetInt(PID_ROTATE_ENABLE, 1);
    set->SetInt(PID_ROTATE_CENTER_X, centreX);
    set->SetInt(PID_ROTATE_CENTER_Y, centreY);
    set->SetInt(PID_ROTATE_ANGLE, angle);
    EXPECT_EQ(image->ApplyProperties(set), 1);
  }
  std::string Drawn(IImage* image, int width, int height, int x = 0, int y = 0) {
    // A new surface for each drawing, so transparent parts cannot show an earlier picture.
    SurfacePtr surface = Surface(width, height);
    image->DrawClipped(surface.get(), x, y, nullptr);
    return Picture(surface.get(), kRotationLegend);
  }
};

// The centre (2, 2) is the corner where the four middle pixels meet. A quarter turn takes pixel
// (x, y) to (3 - y, x): red stays on the top row at (3, 0), green goes from (1, 0) to (3, 1) and
// blue from (0, 3) to (0, 0).
TEST_F(ImageRotationTest, QuarterTurnsAboutTheMiddleMoveEveryPixelClockwise) {
  struct Case {
    int angle;
    const char* picture;
  } cases[] = {
      {0, "RGoo\noooo\noooo\nBooo\n"},   {90, "BooR\noooG\noooo\noooo\n"},
      {180, "oooB\noooo\noooo\nooGR\n"}, {270, "oooo\noooo\nGooo\nRooB\n"},
      {360, "RGoo\noooo\noooo\nBooo\n"}, {450, "BooR\noooG\noooo\noooo\n"},
      {-90, "oooo\noooo\nGooo\nRooB\n"}, {-720, "RGoo\noooo\noooo\nBooo\n"},
  };
  // The wheel's centre of a 4 x 4 picture: half of each side, rounded up.
  IImage* image = Image(Marked());
  ASSERT_NE(image, nullptr);
  // The angle is absolute, not added to the last one, and whole turns drop out: 450 draws as 90
  // and -90 as 270.
  for (const Case& c : cases) {
    SCOPED_TRACE("angle " + std::to_string(c.angle));
    Turn(image, c.angle, 2, 2);
    EXPECT_EQ(Drawn(image, 4, 4), c.picture);
    EXPECT_EQ(image->GetWidth(), 4) << "a turned frame keeps its size";
  }
}

TEST_F(ImageRotationTest, OtherAnglesCutTheCornersAndTurnClockwise) {
  // 8 x 8, transparent but for a red bar right of the middle (4, 4).
  std::vector<Rgba> pixels(64, kClear);
  // The bar covers x 5 to 7 and y 3 to 4, on both sides of the line y = 4 through the centre.
  for (int y = 3; y < 5; ++y)
    for (int x = 5; x < 8; ++x) pixels[static_cast<size_t>(y) * 8 + x] = kRed;
  WritePng(m_folder, "bar.png", 8, 8, pixels);
  WritePng(m_folder, "solid.png", 4, 4, std::vector<Rgba>(16, kRotationGrey));
  IImage* bar = Image(m_folder.PathOf("bar.png"));
  IImage* solid = Image(m_folder.PathOf("solid.png"));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(solid, nullptr);

  Turn(solid, 45, 2, 2);
  // A corner pixel's middle lies about 2.12 from the centre. Turned back by 45 degrees it falls
  // straight along an axis, beyond the 2 pixels that the picture reaches.
  EXPECT_EQ(Drawn(solid, 4, 4), ".oo.\noooo\noooo\n.oo.\n") << "the corners turn out of the frame";

  // Each row asks which source pixel ends up at (x, y). For 45 at (5, 5) the pixel's middle is
  // (1.5, 1.5) from the centre; turned back it is about (2.12, 0), which lies in the bar, so red.
  // At 315 the same holds for (5, 2), above the middle.
  struct Case {
    int angle;
    int x, y;
    Rgba pixel;
  } cases[] = {
      {0, 6, 4, kRed},    {0, 5, 5, kWhite}, {45, 5, 5, kRed},    {45, 6, 4, kWhite},
      {45, 5, 2, kWhite}, {315, 5, 2, kRed}, {315, 5, 5, kWhite}, {90, 4, 6, kRed},
      {90, 6, 4, kWhite}, {-45, 5, 2, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("angle " + std::to_string(c.angle) + " at " + std::to_string(c.x) + ", " +
                 std::to_string(c.y));
    Turn(bar, c.angle, 4, 4);
    SurfacePtr surface = Surface(8, 8);
    bar->DrawClipped(surface.get(), 0, 0, nullptr);
    EXPECT_EQ(PixelAt(surface.get(), c.x, c.y), c.pixel);
  }
}

TEST_F(ImageRotationTest, RotationIsOnlyShownWhileEnabled) {
  IImage* image = Image(Marked());
  ASSERT_NE(image, nullptr);
  Turn(image, 90, 2, 2);
  // The set carries one property, so centre and angle keep the values Turn gave them.
  IPropertySet* off = Set();
  off->SetInt(PID_ROTATE_ENABLE, 0);
  image->ApplyProperties(off);
  EXPECT_EQ(Drawn(image, 4, 4), "RGoo\noooo\noooo\nBooo\n") << "the angle alone turns nothing";
  IPropertySet* unsignedOn = Set();
  unsignedOn->SetUInt(PID_ROTATE_ENABLE, 1);
  // Had this 180 been read, the picture after enabling below would be the half turn, not the
  // quarter turn that is expected.
  unsignedOn->SetUInt(PID_ROTATE_ANGLE, 180);
  image->ApplyProperties(unsignedOn);
  EXPECT_EQ(Drawn(image, 4, 4), "RGoo\noooo\noooo\nBooo\n") << "unsigned values are not read";
  IPropertySet* on = Set();
  on->SetInt(PID_ROTATE_ENABLE, 1);
  image->ApplyProperties(on);
  EXPECT_EQ(Drawn(image, 4, 4), "BooR\noooG\noooo\noooo\n") << "centre and angle were kept";
  EXPECT_EQ(image->ApplyProperties(nullptr), 0);
}

// A half turn about (1, 2) takes pixel (x, y) to (1 - x, 3 - y). Red lands at (1, 3) and blue at
// (1, 0), while source columns 2 and 3 fall left of the frame and are lost. Centres at the ends of
// the int range must leave the frame empty, not wrap back into it.
TEST_F(ImageRotationTest, ACentreAwayFromTheMiddleTurnsThePictureOutOfItsFrame) {
  struct Case {
    const char* name;
    int angle, centreX, centreY;
    const char* picture;
  } cases[] = {
      {"about the top-left corner", 90, 0, 0, "....\n....\n....\n....\n"},
      {"about the middle of the top edge", 180, 2, 0, "....\n....\n....\n....\n"},
      {"about the middle of the left half", 180, 1, 2, "oB..\noo..\noo..\nGR..\n"},
      {"far outside", 45, INT_MAX, INT_MIN, "....\n....\n....\n....\n"},
      {"far outside, a quarter turn", 270, INT_MIN, INT_MAX, "....\n....\n....\n....\n"},
  };
  IImage* image = Image(Marked());
  ASSERT_NE(image, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Turn(image, c.angle, c.centreX, c.centreY);
    SurfacePtr surface = Surface(4, 4);
    image->DrawClipped(surface.get(), 0, 0, nullptr);
    EXPECT_EQ(Picture(surface.get(), kRotationLegend), c.picture);
    EXPECT_EQ(surface->GetOpCount(), 1) << "still one request for the frame";
  }
}

TEST_F(ImageRotationTest, ATurnedStripShowsTheSelectedFrameTurned) {
  // Three 2 x 2 frames, grey with red, green and blue at their top-left.
  std::vector<Rgba> pixels(12, kRotationGrey);
  // Indexes 0, 2 and 4 are the top-left pixels of the three frames in the first row of the strip.
  pixels[0] = kRed;
  pixels[2] = kGreen;
  pixels[4] = kBlue;
  WritePng(m_folder, "strip@3.png", 6, 2, pixels);
  IImage* image = Image(m_folder.PathOf("strip@3.png"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetFrameCount(), 3);
  // The centre is measured within a frame, not the strip: (1, 1) is the middle of 2 x 2, so the
  // mark moves from top-left to bottom-right.
  Turn(image, 180, 1, 1);
  struct Case {
    int frame;
    int result;
    const char* picture;
  } cases[] = {
      {0, 1, "oo\noR\n"}, {2, 1, "oo\noB\n"},  {1, 1, "oo\noG\n"},
      {3, 0, "oo\noG\n"}, {-1, 0, "oo\noG\n"},
  };
  // One image goes through all rows. Frame 1 comes last among the valid ones, so the refused 3 and
  // -1 must still show green.
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    EXPECT_EQ(image->SelectFrame(c.frame), c.result);
    SurfacePtr surface = Surface(2, 2);
    image->DrawClipped(surface.get(), 0, 0, nullptr);
    EXPECT_EQ(Picture(surface.get(), kRotationLegend), c.picture);
  }
  SurfacePtr surface = Surface(2, 2);
  image->DrawClipped(surface.get(), 0, 0, nullptr);
  RefHostDrawOp op{};
  ASSERT_EQ(surface->GetOp(0, &op), 1);
  EXPECT_EQ(op.frame, 1);
}

TEST_F(ImageRotationTest, ATurnedImageKeepsToItsClipAlphaAndDirtyRectangles) {
  IImage* image = Image(Marked());
  ASSERT_NE(image, nullptr);
  Turn(image, 90, 2, 2);
  const RECT clip{3, 1, 5, 3};
  SurfacePtr clipped = Surface(6, 5);
  EXPECT_EQ(image->DrawClipped(clipped.get(), 1, 1, &clip), 1);
  // The turned frame covers {1, 1, 5, 5}. The clip keeps its two right columns and two upper rows,
  // "oR" over "oG".
  EXPECT_EQ(Picture(clipped.get(), kRotationLegend), "......\n...oR.\n...oG.\n......\n......\n");

  const RECT dirty[2] = {{0, 0, 2, 5}, {4, 0, 6, 2}};
  SurfacePtr partly = Surface(6, 5);
  ASSERT_EQ(partly->SetUpdateRects(dirty, 2), 1);
  EXPECT_EQ(image->Draw(partly.get(), 1, 1), 1);
  // The first dirty rectangle meets the frame in column 1, blue and three greys; the second meets
  // it in the single pixel (4, 1), which is red.
  EXPECT_EQ(Picture(partly.get(), kRotationLegend), "......\n.B..R.\n.o....\n.o....\n.o....\n");

  image->SetAlpha(128);
  SurfacePtr faint = Surface(4, 4);
  image->DrawClipped(faint.get(), 0, 0, nullptr);
  // Turning comes before blending: blue has moved to (0, 0) and red to (3, 0), each then mixed
  // half and half with white.
  EXPECT_EQ(PixelAt(faint.get(), 0, 0), (Rgba{127, 127, 255, 255})) << "blue at alpha 128";
  EXPECT_EQ(PixelAt(faint.get(), 3, 0), (Rgba{255, 127, 127, 255})) << "red at alpha 128";
  image->SetVisible(0);
  SurfacePtr hidden = Surface(4, 4);
  EXPECT_EQ(image->DrawClipped(hidden.get(), 0, 0, nullptr), 0);
  EXPECT_EQ(hidden->GetOpCount(), 0);
}

TEST_F(ImageRotationTest, RotationOutlivesLoadingAnotherPictureAndClearing) {
  IImage* image = Image(Marked());
  ASSERT_NE(image, nullptr);
  Turn(image, 180, 2, 2);
  // Clear drops the picture but not the rotation. The picture loaded afterwards appears half
  // turned without another call to Turn.
  EXPECT_EQ(image->Clear(), 1);
  SurfacePtr surface = Surface(4, 4);
  EXPECT_EQ(image->DrawClipped(surface.get(), 0, 0, nullptr), 0) << "nothing to draw";
  EXPECT_EQ(surface->GetOpCount(), 0);
  ASSERT_EQ(image->Load(Marked().c_str()), 1);
  EXPECT_EQ(Drawn(image, 4, 4), "oooB\noooo\noooo\nooGR\n");
  EXPECT_EQ(image->Load(m_folder.PathOf("missing.png").c_str()), 0);
  // A failed load does not fall back to the picture that was there before.
  EXPECT_EQ(image->GetFrameCount(), 0);
  EXPECT_EQ(image->Load(nullptr), 0);
}

}  // namespace
}  // namespace zelvo_test
