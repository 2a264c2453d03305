// The reference host's item (component 337) as the factory makes it: the
// picture its name gives, in the middle of its cell and cut at it, and what it
// shows for a name that gives none.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "factory_drawables.h"
#include "slot_of.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/item_element.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

// Builds items through the factory fixture, gives them a PNG by name and a cell size, and compares
// what they draw with a text picture of one letter per pixel. Item makes, names and sizes an
// element; Name alone renames one that has a picture already. The surface also keeps a list of its
// draw operations, so a test can check the pixels, the request behind them, or that there was no
// request.
const Legend kItemLegend = {{kWhite, '.'}, {kRed, 'R'}, {kGreen, 'G'}, {kBlue, 'B'}};

class ItemTest : public FactoryDrawableTest {
 protected:
  // A 2 x 3 picture:  RG
  //                   BR
  //                   GB
  std::string Picture2x3() {
    WritePng(m_folder, "item.png", 2, 3, {kRed, kGreen, kBlue, kRed, kGreen, kBlue});
    return m_folder.PathOf("item.png");
  }
  // Answers null if the factory gives no element, so callers assert on the result. EXPECT is used
  // here because the fatal ASSERT macros need a function that returns void.
  IItemElement* Item(const std::string& name, int cx, int cy) {
    IItemElement* item = Make<IItemElement>(ID_ITEM_ELEMENT);
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return nullptr;
    Name(item, name);
    EXPECT_EQ(item->SetSize(cx, cy), 1);
    return item;
  }
  // ApplyProperties has to answer 1 even for a name that gives no picture, so passing here does
  // not mean that a picture was loaded.
  void Name(IItemElement* item, const std::string& name) {
    IPropertySet* set = Set();
    set->SetString(PID_ITEM_NAME, name.c_str());
    EXPECT_EQ(item->ApplyProperties(set), 1);
  }
};

TEST_F(ItemTest, SlotsFollowIVisualElement) {
  EXPECT_SLOT(IItemElement, SetHostValue, 16);
  EXPECT_SLOT(IItemElement, ReservedItemElement17, 17);
  EXPECT_SLOT(IItemElement, ApplyProperties, 18);
  EXPECT_SLOT(IItemElement, SetSize, 19);
}

TEST_F(ItemTest, ThePictureSitsInTheMiddleOfTheCellCutAtItsEdges) {
  struct Case {
    const char* name;
    int cx, cy;  // the cell, drawn at (1, 1)
    const char* picture;
  } cases[] = {
      {"the picture's own size", 2, 3, "......\n.RG...\n.BR...\n.GB...\n......\n"},
      {"wider and as high", 4, 3, "......\n..RG..\n..BR..\n..GB..\n......\n"},
      {"one wider, one higher: the odd pixels go right and below", 3, 4,
       "......\n.RG...\n.BR...\n.GB...\n......\n"},
      {"two higher", 2, 5, "......\n......\n.RG...\n.BR...\n.GB...\n"},
      {"one row: the middle one", 2, 1, "......\n.BR...\n......\n......\n......\n"},
      {"one pixel", 1, 1, "......\n.B....\n......\n......\n......\n"},
      {"no cell", 0, 0, "......\n......\n......\n......\n......\n"},
      {"negative sides count as none", -4, -3, "......\n......\n......\n......\n......\n"},
  };
  std::string path = Picture2x3();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IItemElement* item = Item(path, c.cx, c.cy);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetWidth(), c.cx < 0 ? 0 : c.cx);
    EXPECT_EQ(item->GetHeight(), c.cy < 0 ? 0 : c.cy);
    SurfacePtr surface = Surface(6, 5);
    item->DrawClipped(surface.get(), 1, 1, nullptr);
    // The picture is moved in by half the spare room, rounded toward zero: a cell 3 wide gives (3
    // - 2) / 2 = 0, and a cell 1 high gives (1 - 3) / 2 = -1, which puts the middle row on the
    // cell's one row.
    EXPECT_EQ(Picture(surface.get(), kItemLegend), c.picture);
    Drop(item);
  }
}

TEST_F(ItemTest, ThePictureIsOneImageRequestNamedAfterItsFile) {
  std::string path = Picture2x3();
  IItemElement* item = Item(path, 4, 5);
  ASSERT_NE(item, nullptr);
  SurfacePtr surface = Surface(8, 8);
  // The cell covers {1, 2, 5, 7}. Its spare room of 2 by 2 moves the picture in by one, to {2, 3,
  // 4, 6}, and the clip cuts the cell at x = 4, just where the picture ends.
  const RECT clip{0, 0, 4, 8};
  EXPECT_EQ(item->DrawClipped(surface.get(), 1, 2, &clip), 1);
  std::vector<RefHostDrawOp> ops = Ops(surface.get());
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, REFHOST_OP_IMAGE);
  EXPECT_EQ(ops[0].requested, (RECT{2, 3, 4, 6}));
  EXPECT_EQ(ops[0].rect, (RECT{2, 3, 4, 6}));
  EXPECT_EQ(ops[0].clip, (RECT{2, 3, 4, 6})) << "the cell within the clip, and the picture";
  EXPECT_EQ(ops[0].frame, 0);
  EXPECT_STREQ(ops[0].name, path.c_str());
}

TEST_F(ItemTest, OfSeveralFramesTheFirstIsShown) {
  WritePng(m_folder, "pair@2.png", 2, 1, {kGreen, kBlue});
  IItemElement* item = Item(m_folder.PathOf("pair@2.png"), 3, 1);
  ASSERT_NE(item, nullptr);
  // The strip's two frames are 1 x 1 each, so the frame shown starts at (3 - 1) / 2 = 1.
  SurfacePtr surface = Surface(3, 1);
  item->DrawClipped(surface.get(), 0, 0, nullptr);
  EXPECT_EQ(Picture(surface.get(), kItemLegend), ".G.\n");
}

TEST_F(ItemTest, ANameThatGivesNoPictureShowsNothing) {
  m_folder.WriteFile("broken.png", "not a picture");
  // Three pixels across do not split into two equal frames.
  WritePng(m_folder, "odd@2.png", 3, 1, {kRed, kRed, kRed});
  const std::string missing = m_folder.PathOf("missing.png");
  const std::string tooLong = m_folder.PathOf(std::string(1100, 'n') + ".png");
  const std::string names[] = {missing,
                               "",
                               m_folder.PathOf("broken.png"),
                               m_folder.PathOf("odd@2.png"),
                               tooLong,
                               m_folder.PathOf(""),
                               "Q:\\no\\such\\drive.png"};
  const std::string good = Picture2x3();
  for (const std::string& name : names) {
    SCOPED_TRACE(name.substr(0, 80));
    // Named over a picture, so that a bad name must also drop what was there.
    IItemElement* item = Item(good, 2, 3);
    ASSERT_NE(item, nullptr);
    Name(item, name);
    SurfacePtr surface = Surface(4, 4);
    EXPECT_EQ(item->DrawClipped(surface.get(), 0, 0, nullptr), 0);
    // Draw answers 1 even with nothing to show, unlike DrawClipped, so the operation count has to
    // prove that it painted nothing.
    EXPECT_EQ(item->Draw(surface.get(), 0, 0), 1);
    EXPECT_EQ(surface->GetOpCount(), 0);
    EXPECT_EQ(item->GetWidth(), 2) << "the cell stays";
    Drop(item);
  }
}

TEST_F(ItemTest, PropertiesWithoutANameLeaveThePicture) {
  IItemElement* item = Item(Picture2x3(), 2, 3);
  ASSERT_NE(item, nullptr);
  // A null set answers 0, while a set without a usable name answers 1 and changes nothing.
  EXPECT_EQ(item->ApplyProperties(nullptr), 0);
  IPropertySet* set = Set();
  set->SetInt(PID_ITEM_NAME, 5);  // not a string
  set->SetString(PID_ITEM_NAME + 1, "other");
  EXPECT_EQ(item->ApplyProperties(set), 1);
  SurfacePtr surface = Surface(2, 3);
  EXPECT_EQ(item->DrawClipped(surface.get(), 0, 0, nullptr), 1);
  EXPECT_EQ(Picture(surface.get(), kItemLegend), "RG\nBR\nGB\n");
}

TEST_F(ItemTest, AHugeCellPutsThePictureFarAwayWithoutOverflowing) {
  IItemElement* item = Item(Picture2x3(), INT_MAX, INT_MAX);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetWidth(), INT_MAX);
  SurfacePtr surface = Surface(4, 4);
  struct Case {
    int x, y;
  } cases[] = {{0, 0}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}};
  // The picture lies (INT_MAX - 2) / 2 = 1073741822 pixels into the cell. Added to an origin of
  // INT_MAX that passes the range of int, where signed overflow is undefined.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    item->DrawClipped(surface.get(), c.x, c.y, nullptr);
    item->Draw(surface.get(), c.x, c.y);
  }
  EXPECT_EQ(Picture(surface.get(), kItemLegend), "....\n....\n....\n....\n");
  // Drawn about half its size up and to the left, its middle lands on the surface.
  item->DrawClipped(surface.get(), 1 - (INT_MAX - 2) / 2, 1 - (INT_MAX - 3) / 2, nullptr);
  // The origin takes off the same 1073741822 that centring adds, which leaves the picture at (1,
  // 1).
  EXPECT_EQ(Picture(surface.get(), kItemLegend), "....\n.RG.\n.BR.\n.GB.\n");
}

}  // namespace
}  // namespace zelvo_test
