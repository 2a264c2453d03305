// The cell grid (1051) as a host sees it: its geometry, what it asks the surface
// to fill and frame, which cell a point hits, its cell data and the cell list.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cell_list_reference.h"
#include "zelvo/number_display.h"
#include "element_fixture.h"
#include "host_hooks.h"
#include "elements/cell_grid.h"
#include "elements/cell_list.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"
#include "zelvo/host/property_set.h"
#include "zelvo/host/relay_target.h"
#include "recording_owner.h"
#include "slot_of.h"

namespace zelvo_test {
namespace {

// GetCell returns this value for an index that holds no coloured cell. A list colour of "ffffffff"
// or "-1" reads as the same value, so Cells() cannot tell such a cell from a missing one.
constexpr unsigned kNoColor = 0xFFFFFFFF;
// Blue sits in the highest of the three colour bytes: the drawing test expects a framed pixel to
// come out as red 0, green 0, blue 255 with this colour.
constexpr unsigned kDefaultFrameColor = 0xff0000;
constexpr unsigned kRed = RefHostColour(255, 0, 0);
constexpr unsigned kGreen = RefHostColour(0, 255, 0);
constexpr unsigned kBlue = RefHostColour(0, 0, 255);

// The expected sizes put a gap before the first cell and after the last one as well as between
// cells, so a width is columns * cellWidth + (columns + 1) * hgap. For kSmall that is 3 * 10 + 4 *
// 1 = 34, and the height is 2 * 10 + 3 * 1 = 23.
struct Geometry {
  int rows;
  int columns;
  int hgap;
  int vgap;
  int cellWidth;
  int cellHeight;
};

// 2 x 3 cells of 10 x 10 with 1-pixel gaps: 34 x 23.
constexpr Geometry kSmall = {2, 3, 1, 1, 10, 10};

// What the grid asked the surface for.
struct Painted {
  int kind;
  RECT rect;
  unsigned colour;
  int alpha;
  // A fill is expected with the whole surface here, because its rectangle has already been cut to
  // the clip. A frame carries the clip it was drawn under, so the two differ whenever a test
  // narrows the clip.
  RECT clip;
};
// Comparing whole vectors of Painted with EXPECT_EQ needs this operator. A member added to Painted
// has to be added here too, or a difference in it goes unnoticed.
bool operator==(const Painted& a, const Painted& b) {
  return a.kind == b.kind && a.rect == b.rect && a.colour == b.colour && a.alpha == b.alpha &&
         a.clip == b.clip;
}
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Painted. The stream goes back to decimal after the colour, otherwise the alpha and the clip
// would print in hexadecimal.
void PrintTo(const Painted& p, std::ostream* os) {
  *os << (p.kind == REFHOST_OP_FILL ? "fill " : "frame ") << p.rect << " colour 0x" << std::hex
      << p.colour << std::dec << " alpha " << p.alpha << " clip " << p.clip;
}

// Each test starts with a grid that has no geometry, so a test that needs cells has to call Apply
// before SetCell. m_grid and m_data are two interfaces of one object: what is set through one
// shows through the other.
class CellGridTest : public ElementTest {
 protected:
  // The fatal assertions stop a test body from running when the grid or the surface could not be
  // made, so the tests use both without checking them again.
  void SetUp() override {
    ElementTest::SetUp();
    m_grid = Create<ICellGrid>(ID_CELL_GRID);
    ASSERT_NE(m_grid, nullptr);
    m_data = InterfaceCast<ICellGridData>(m_grid);
    m_surface = NewSurface(200, 100);
    ASSERT_TRUE(m_surface);
  }

  // The holder gives the property set back at the end of its scope. Apply, ApplyInt and ApplyCells
  // therefore use one set for a single ApplyProperties call and keep nothing of it afterwards.
  typedef std::unique_ptr<IComponent, ComponentReleaser> SetHolder;
  SetHolder NewSet() { return SetHolder(m_client->CreateComponent(ID_PROPERTY_SET, 0)); }
  static IPropertySet* Props(const SetHolder& set) {
    return InterfaceFromComponent<IPropertySet>(set.get());
  }

  int Apply(const Geometry& g) { return ApplyTo(m_grid, g); }
  // All six values go in one set, so the grid sees a complete geometry at once and announces a
  // size change once instead of once per property.
  int ApplyTo(ICellGrid* grid, const Geometry& g) {
    SetHolder set = NewSet();
    IPropertySet* p = Props(set);
    p->SetInt(PID_GRID_ROWS, g.rows);
    p->SetInt(PID_GRID_COLUMNS, g.columns);
    p->SetInt(PID_GRID_HGAP, g.hgap);
    p->SetInt(PID_GRID_VGAP, g.vgap);
    p->SetInt(PID_GRID_CELL_WIDTH, g.cellWidth);
    p->SetInt(PID_GRID_CELL_HEIGHT, g.cellHeight);
    return grid->ApplyProperties(p);
  }
  // Suits only the properties the grid reads as signed integers. The frame colour is read as
  // unsigned, and given through here it would be ignored; tests that change it fill a set of their
  // own with SetUInt.
  int ApplyInt(int id, int value) {
    SetHolder set = NewSet();
    Props(set)->SetInt(id, value);
    return m_grid->ApplyProperties(Props(set));
  }
  // The result is dropped because a set that holds only a cell list makes ApplyProperties return 0
  // even when the list is taken.
  void ApplyCells(const std::string& text) {
    SetHolder set = NewSet();
    Props(set)->SetString(PID_GRID_CELLS, text.c_str());
    m_grid->ApplyProperties(Props(set));
  }

  // The coloured cells among the first `count` indexes.
  std::map<int, unsigned> Cells(int count) {
    std::map<int, unsigned> cells;
    for (int i = 0; i < count; ++i)
      if (m_data->GetCell(i) != kNoColor) cells[i] = m_data->GetCell(i);
    return cells;
  }

  // Returns the operations recorded since the last ClearOps in the order they were asked for, so
  // comparing the vectors also checks that a cell's fill comes before its frame.
  std::vector<Painted> PaintedOps() {
    std::vector<Painted> painted;
    for (const RefHostDrawOp& op : Ops(m_surface.get()))
      painted.push_back({op.kind, op.requested, op.colour, op.alpha, op.clip});
    return painted;
  }

  ICellGrid* m_grid = nullptr;
  ICellGridData* m_data = nullptr;
  SurfacePtr m_surface;
  const RECT m_whole = {0, 0, 200, 100};
};

// Goes from the interface to its component and from there down to the implementing class. The
// static casts check nothing at run time, so the argument must belong to a CCellGrid.
CCellGrid* ObjectOf(ICellGrid* grid) {
  return static_cast<CCellGrid*>(static_cast<TComponentBase<CCellGrid>*>(ComponentFromInterface(grid)));
}

// ---- Layout the host relies on ---------------------------------------------

TEST_F(CellGridTest, MainInterfaceDataInterfaceAndIComponentFollowOnePointerApart) {
  CCellGrid* object = ObjectOf(m_grid);
  const char* base = reinterpret_cast<const char*>(object);
  EXPECT_EQ(reinterpret_cast<const char*>(static_cast<ICellGrid*>(object)) - base, 0);
  // A host compiled against this layout reaches the second interface by adding one pointer size to
  // the first. Reordering the base classes or adding data ahead of them would change these
  // offsets.
  EXPECT_EQ(reinterpret_cast<const char*>(static_cast<ICellGridData*>(object)) - base,
            static_cast<std::ptrdiff_t>(sizeof(void*)));
  EXPECT_EQ(reinterpret_cast<const char*>(static_cast<IComponent*>(object)) - base,
            static_cast<std::ptrdiff_t>(2 * sizeof(void*)));
  EXPECT_EQ(static_cast<ICellGrid*>(object), m_grid);
  EXPECT_EQ(m_data, static_cast<ICellGridData*>(object));
  IComponent* component = ComponentFromInterface(m_grid);
  EXPECT_EQ(InterfaceFromComponent<ICellGrid>(component), m_grid);
  EXPECT_EQ(component->GetComponentID(), ID_CELL_GRID);
  // A null interface must convert to null. An adjustment by the pointer offset alone would turn it
  // into a small non-null address.
  EXPECT_EQ(InterfaceCast<ICellGridData>(static_cast<ICellGrid*>(nullptr)), nullptr);
  EXPECT_EQ(ComponentAs<ICellGridData>(component), m_data);
  // Asking for an interface that belongs to another component gives null, not a pointer of the
  // wrong type.
  EXPECT_EQ(ComponentAs<INumberDisplay>(component), nullptr);
}

// The numbers are positions in the virtual function table. Inserting, removing or reordering a
// virtual method shifts the later ones, and a caller built for the old order would then call the
// wrong method. The size check keeps data members out of the interface.
TEST(CellGridSlots, ICellGrid) {
  EXPECT_EQ(sizeof(ICellGrid), sizeof(void*));
  EXPECT_SLOT(ICellGrid, DrawClipped, 0);
  EXPECT_SLOT(ICellGrid, GetWidth, 2);
  EXPECT_SLOT(ICellGrid, SetAlpha, 6);
  EXPECT_SLOT(ICellGrid, SetHostValue, 16);
  EXPECT_SLOT(ICellGrid, ApplyProperties, 17);
  EXPECT_SLOT(ICellGrid, HitTest, 18);
  EXPECT_SLOT(ICellGrid, Uninitialise, 19);
  EXPECT_SLOT(ICellGrid, GetConfigPath, 20);
  EXPECT_SLOT(ICellGrid, OnOwnerChanged, 21);
  EXPECT_SLOT(ICellGrid, OnVisibilityChanged, 22);
}

TEST(CellGridSlots, ICellGridData) {
  EXPECT_EQ(sizeof(ICellGridData), sizeof(void*));
  EXPECT_SLOT(ICellGridData, SetCell, 0);
  EXPECT_SLOT(ICellGridData, RemoveCell, 1);
  EXPECT_SLOT(ICellGridData, GetCell, 2);
  EXPECT_SLOT(ICellGridData, ClearCells, 3);
}

// ---- Geometry ---------------------------------------------------------------

struct GeometryCase {
  const char* name;
  Geometry geometry;
  int width;
  int height;
  int cell;  // a cell index and its top-left corner
  POINT corner;
};
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class CellGridGeometryTest : public CellGridTest,
                             public ::testing::WithParamInterface<GeometryCase> {};

// The corner is checked in both directions: drawing the cell must put its fill there, and a hit at
// that point must give the index back. In UnequalGaps, cell 5 of two columns is row 2, column 1,
// so x is 4 + 1 * (6 + 4) = 14 and y is 2 + 2 * (9 + 2) = 24.
TEST_P(CellGridGeometryTest, SizeAndCellCornersFollowTheGaps) {
  const GeometryCase& c = GetParam();
  EXPECT_EQ(Apply(c.geometry), 1);
  EXPECT_EQ(m_grid->GetWidth(), c.width);
  EXPECT_EQ(m_grid->GetHeight(), c.height);
  ASSERT_EQ(m_data->SetCell(c.cell, kRed), 1);
  EXPECT_EQ(m_grid->DrawClipped(m_surface.get(), 0, 0, &m_whole), 1);
  std::vector<RefHostDrawOp> ops = Ops(m_surface.get());
  ASSERT_FALSE(ops.empty());
  // Only one cell is coloured and its fill comes before its frame, so the first operation is that
  // fill. Drawing at offset 0, 0 makes surface coordinates equal to grid coordinates.
  EXPECT_EQ(ops[0].requested, (RECT{c.corner.x, c.corner.y, c.corner.x + c.geometry.cellWidth,
                                    c.corner.y + c.geometry.cellHeight}));
  EXPECT_EQ(m_grid->HitTest(c.corner.x, c.corner.y), c.cell);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellGridGeometryTest,
    ::testing::Values(GeometryCase{"TwoByThree", kSmall, 34, 23, 4, {12, 12}},
                      GeometryCase{"FirstCellSitsAfterTheGaps", kSmall, 34, 23, 0, {1, 1}},
                      GeometryCase{"NoGaps", {3, 4, 0, 0, 8, 5}, 32, 15, 11, {24, 10}},
                      GeometryCase{"UnequalGaps", {3, 2, 4, 2, 6, 9}, 24, 35, 5, {14, 24}},
                      GeometryCase{"OneCell", {1, 1, 3, 3, 7, 7}, 13, 13, 0, {3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// The result is 1 only when a numeric property is present with the type the grid reads it as. It
// does not tell whether a value changed, and a cell list does not count.
TEST_F(CellGridTest, ApplyPropertiesTellsWhetherANumericPropertyWasPresent) {
  EXPECT_EQ(m_grid->ApplyProperties(nullptr), 0);
  struct Case {
    const char* name;
    void (*fill)(IPropertySet*);
    int result;
  };
  const Case cases[] = {
      {"empty", [](IPropertySet*) {}, 0},
      {"cells only", [](IPropertySet* p) { p->SetString(PID_GRID_CELLS, "0,ff;"); }, 0},
      {"frame colour", [](IPropertySet* p) { p->SetUInt(PID_GRID_FRAME_COLOR, 7); }, 1},
      {"frame colour of the wrong type",
       [](IPropertySet* p) { p->SetInt(PID_GRID_FRAME_COLOR, 7); }, 0},
      {"rows as unsigned", [](IPropertySet* p) { p->SetUInt(PID_GRID_ROWS, 2); }, 0},
      {"frame flag", [](IPropertySet* p) { p->SetInt(PID_GRID_FRAME, 0); }, 1},
      {"vertical gap", [](IPropertySet* p) { p->SetInt(PID_GRID_VGAP, 2); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetHolder set = NewSet();
    c.fill(Props(set));
    EXPECT_EQ(m_grid->ApplyProperties(Props(set)), c.result);
  }
}

// The steps build on each other, so their order matters. A notification comes only when the
// computed size differs from the last one: repeated rows and frame settings leave the count at 1,
// and wider cells raise it to 2.
TEST_F(CellGridTest, OnlyASizeChangeIsAnnounced) {
  RecordingOwner owner;
  m_grid->SetOwner(&owner, nullptr);
  const RECT clip = {0, 0, 1000, 1000};
  m_grid->SetClipRect(&clip);
  // Drops whatever SetOwner and SetClipRect may have reported, so the counts below start at the
  // first Apply.
  owner.rects.clear();

  struct Step {
    const char* name;
    int id;
    int value;
    size_t announced;  // owner notifications so far
    RECT visible;      // the latest one
  };
  Apply(kSmall);
  ASSERT_EQ(owner.rects.size(), 1u);
  EXPECT_EQ(owner.rects[0].element, static_cast<IVisualElement*>(m_grid));
  EXPECT_EQ(owner.rects[0].visible, (RECT{0, 0, 34, 23}));
  // Twelve-pixel cells give a width of 3 * 12 + 4 * 1 = 40. Zero rows is no usable geometry, so
  // the old 40 x 23 stays and nothing is announced. Three rows then give a height of 3 * 10 + 4 *
  // 1 = 34.
  const Step steps[] = {
      {"same rows", PID_GRID_ROWS, 2, 1, {0, 0, 34, 23}},
      {"frame colour", PID_GRID_FRAME_COLOR, 0, 1, {0, 0, 34, 23}},
      {"frame flag", PID_GRID_FRAME, 0, 1, {0, 0, 34, 23}},
      {"wider cells", PID_GRID_CELL_WIDTH, 12, 2, {0, 0, 40, 23}},
      {"no rows keeps the size", PID_GRID_ROWS, 0, 2, {0, 0, 40, 23}},
      {"rows back", PID_GRID_ROWS, 3, 3, {0, 0, 40, 34}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // The colour has to be stored as unsigned to be read at all. The value in the step's own row
    // is not used.
    if (s.id == PID_GRID_FRAME_COLOR) {
      SetHolder set = NewSet();
      Props(set)->SetUInt(s.id, 0x123456);
      m_grid->ApplyProperties(Props(set));
    } else {
      ApplyInt(s.id, s.value);
    }
    ASSERT_EQ(owner.rects.size(), s.announced);
    EXPECT_EQ(owner.rects.back().visible, s.visible);
  }
  EXPECT_EQ(m_grid->GetWidth(), 40);
  EXPECT_EQ(m_grid->GetHeight(), 34);
}

// Without a geometry DrawClipped returns 0, which differs from a sized grid that merely finds
// nothing to draw and returns 1.
TEST_F(CellGridTest, ANewGridHasNoSizeAndTakesNoCell) {
  EXPECT_EQ(m_grid->GetWidth(), 0);
  EXPECT_EQ(m_grid->GetHeight(), 0);
  EXPECT_EQ(m_data->SetCell(0, kRed), 0);
  EXPECT_EQ(m_grid->DrawClipped(m_surface.get(), 0, 0, &m_whole), 0);
  EXPECT_EQ(m_grid->HitTest(0, 0), -1);
  EXPECT_EQ(m_grid->GetAlpha(), 255);
  EXPECT_EQ(m_surface->GetOpCount(), 0);
}

// ---- Cell data --------------------------------------------------------------

TEST_F(CellGridTest, CellDataKeepsOnlyIndexesInsideTheGrid) {
  Apply(kSmall);
  struct Case {
    int index;
    int accepted;
  };
  // Two rows of three columns allow indexes 0 to 5, so 6 is the first one refused. For a refused
  // index GetCell must give kNoColor as well, and not read outside its storage.
  const Case cases[] = {{6, 0}, {5, 1}, {0, 1}, {-1, 0}, {INT_MIN, 0}, {INT_MAX, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(m_data->SetCell(c.index, kGreen), c.accepted);
    EXPECT_EQ(m_data->GetCell(c.index), c.accepted ? kGreen : kNoColor);
  }
  EXPECT_EQ(m_data->SetCell(5, kBlue), 1) << "replacing";
  EXPECT_EQ(m_data->GetCell(5), kBlue);
  EXPECT_EQ(m_data->GetCell(3), kNoColor);
  EXPECT_EQ(m_data->RemoveCell(5), 1);
  // Removing reports whether there was a cell to remove, so the second call gives 0. ClearCells
  // differs: it returns 1 on an empty grid too.
  EXPECT_EQ(m_data->RemoveCell(5), 0);
  EXPECT_EQ(m_data->RemoveCell(-1), 0);
  EXPECT_EQ(m_data->GetCell(5), kNoColor);
  EXPECT_EQ(m_data->ClearCells(), 1);
  EXPECT_EQ(Cells(6), (std::map<int, unsigned>{}));
  EXPECT_EQ(m_data->ClearCells(), 1);
}

// Shrinking to 1 x 2 leaves room for indexes 0 and 1, but cell 5 stays stored and can still be
// read, while setting it again is refused. With no place in the new grid it sits at 0, 0, without
// the usual gap, and so it is drawn at the bare offset 30, 40 and hit at 0, 0.
TEST_F(CellGridTest, ShrinkingKeepsCellsBeyondTheGridAtTheOrigin) {
  Apply(kSmall);
  ASSERT_EQ(m_data->SetCell(5, kRed), 1);
  Apply({1, 2, 1, 1, 10, 10});
  EXPECT_EQ(m_data->GetCell(5), kRed);
  EXPECT_EQ(m_data->SetCell(5, kBlue), 0);
  EXPECT_EQ(m_grid->HitTest(0, 0), 5);
  EXPECT_EQ(m_grid->DrawClipped(m_surface.get(), 30, 40, &m_whole), 1);
  std::vector<RefHostDrawOp> ops = Ops(m_surface.get());
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].requested, (RECT{30, 40, 40, 50}));
}

// ---- Cell list --------------------------------------------------------------

struct CellListCase {
  const char* name;
  std::string text;
  std::map<int, unsigned> cells;
};
void PrintTo(const CellListCase& c, std::ostream* os) { *os << c.name; }

class CellGridListTest : public CellGridTest, public ::testing::WithParamInterface<CellListCase> {};

// Cell 15 is coloured beforehand and appears in none of the expected maps, so it must be gone
// after every list, the empty one included.
TEST_P(CellGridListTest, TheListReplacesEveryCell) {
  Apply({4, 4, 1, 1, 5, 5});
  ASSERT_EQ(m_data->SetCell(15, kBlue), 1);
  ApplyCells(GetParam().text);
  EXPECT_EQ(Cells(16), GetParam().cells);
}

// The two strings stand on either side of the token length limit. With 126 zeros and a 9 the token
// has 127 characters and reads as 9; one more zero makes 128 characters, and the token then reads
// as 0 instead of being cut short.
const std::string kLongZeros127 = std::string(126, '0') + "9";
const std::string kLongZeros128 = std::string(127, '0') + "9";

// An index ends at a comma and a colour at a semicolon, and delimiters ahead of a token are
// skipped. ",,2,;;7;" thus gives index 2 and colour 7. In the last case 4 characters, 1016 commas
// and "2,e" make up 1023, so the colour reads as 0xe, and the pair for cell 3 is not reached.
INSTANTIATE_TEST_SUITE_P(
    Texts, CellGridListTest,
    ::testing::Values(CellListCase{"TwoPairs", "0,ff0000;5,00ff00", {{0, 0xff0000}, {5, 0x00ff00}}},
                      CellListCase{"Empty", "", {}},
                      CellListCase{"SpacesAroundTheIndex", "  3  ,ff;", {{3, 0xff}}},
                      CellListCase{"BlankIndexIsZero", "   ,ab;", {{0, 0xab}}},
                      CellListCase{"OtherWhitespaceIsLeftToAtoi", "\t4,1;", {{4, 1}}},
                      CellListCase{"RepeatedDelimitersAreSkipped", ",,2,;;7;", {{2, 7}}},
                      CellListCase{"LastPairWithoutSemicolon", "1,c;6,d", {{1, 0xc}, {6, 0xd}}},
                      CellListCase{"EndsAfterAnIndex", "1,c;6", {{1, 0xc}}},
                      CellListCase{"UnreadableColourIsZero", "7,zz;", {{7, 0}}},
                      CellListCase{"HexPrefixAndTrailingText", "4xy,0x1A;", {{4, 0x1a}}},
                      CellListCase{"LaterPairWins", "2,1;2,2;", {{2, 2}}},
                      CellListCase{"OutOfRangeAndNegativeAreIgnored", "16,1;-1,2;3,3;", {{3, 3}}},
                      CellListCase{"HugeIndexIsIgnored", "99999999999,1;", {}},
                      CellListCase{"IndexOf127Characters", kLongZeros127 + ",1;", {{9, 1}}},
                      CellListCase{"IndexOf128CharactersIsZero", kLongZeros128 + ",1;", {{0, 1}}},
                      // The colour's "f" is the 1024th character.
                      CellListCase{"OnlyTheFirst1023CharactersAreRead",
                                   "1,e;" + std::string(1016, ',') + "2,ef;3,1;",
                                   {{1, 0xe}, {2, 0xe}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The splitting rules, by the C library's own strtok, atoi and sscanf, kept
// to the cells a grid of `count` takes.
std::map<int, unsigned> ReferenceCells(const std::string& text, int count) {
  std::map<int, unsigned> cells;
  for (const CCellListEntry& entry : ReadCellListWithTheCLibrary(text))
    if (entry.nIndex >= 0 && entry.nIndex < count) cells[entry.nIndex] = entry.dwColor;
  return cells;
}

// The expected cells are computed, not written out, so a new text can be added without working out
// its result by hand. The count of 16 passed to both sides must match the 4 x 4 grid.
TEST_F(CellGridTest, TheListIsSplitLikeStrtok) {
  Apply({4, 4, 1, 1, 5, 5});
  const char* texts[] = {
      "0,1;1,2;2,3",      ";;,,0,1;;;,,2,3", "1;2,3;4,5", "5,,6;7,8",           " 1 2 ,3;",
      "a,1;b,2;3,c",      "2,3,4;5;6,7",     ",;,;,;",    "1,\t 2f;  9 ,  +a;", "12,ABCDEF;13,aB",
      "3,0x;4,0xq;5,0X5", "1,;;2;,,,3,4;",   ";;,,7,,8"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    ApplyCells(text);
    EXPECT_EQ(Cells(16), ReferenceCells(text, 16));
  }
}

// Calls the token readers directly, which shows results the grid would hide: it ignores a negative
// or huge index, whereas here the exact value can be checked.
TEST(CellGridListParser, TokensReadLikeAtoiAndScanf) {
  struct IndexCase {
    const char* token;
    int index;
  };
  // Values beyond the int range stop at its ends: 2147483648 reads as INT_MAX and the long
  // negative number as INT_MIN. Leading whitespace is skipped, and a token that has no digits
  // after it reads as 0.
  const IndexCase indexes[] = {{"", 0},
                               {"   ", 0},
                               {" 42 ", 42},
                               {"\n\v\f\r 9", 9},
                               {"\t\n", 0},
                               {"+7", 7},
                               {"-13x", -13},
                               {"x5", 0},
                               {"2147483647", INT_MAX},
                               {"2147483648", INT_MAX},
                               {"-2147483648", INT_MIN},
                               {"-99999999999999999999", INT_MIN}};
  for (const IndexCase& c : indexes) EXPECT_EQ(ReadCellIndex(c.token), c.index) << c.token;

  struct ColourCase {
    const char* token;
    unsigned colour;
  };
  // A minus sign wraps in 32 bits, so -2 gives 0xFFFFFFFE and -0x10 gives 0xFFFFFFF0. A number
  // with too many digits, such as 100000000, stops at 0xFFFFFFFF and does not lose its top digit.
  const ColourCase colours[] = {{"", 0},
                                {"g", 0},
                                {"0x", 0},
                                {"0xg", 0},
                                {" \tff", 0xff},
                                {"\n\v\f\r-2", 0xFFFFFFFE},
                                {" \t", 0},
                                {"0XaB", 0xab},
                                {"+1f", 0x1f},
                                {"-1", 0xFFFFFFFF},
                                {"-0x10", 0xFFFFFFF0},
                                {"ffffffff", kNoColor},
                                {"100000000", 0xFFFFFFFF},
                                {"12 34", 0x12}};
  for (const ColourCase& c : colours) EXPECT_EQ(ReadCellColor(c.token), c.colour) << c.token;
}

TEST(CellGridListParser, StopsAtTheFirstNul) {
  // An octal escape takes at most three digits, so \000 is the NUL and the 2 after it is ordinary
  // text. The view below is given its length explicitly; built from the bare pointer, it would end
  // at the NUL and the test would prove nothing.
  const char text[] = "1,a;\0002,b;";
  std::vector<CCellListEntry> entries = ParseCellList(std::string_view(text, sizeof text - 1));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].nIndex, 1);
  EXPECT_EQ(entries[0].dwColor, 0xau);
}

// ---- Drawing ----------------------------------------------------------------

TEST_F(CellGridTest, DrawsEachColouredCellFilledAndFramedWithinTheClip) {
  Apply(kSmall);
  m_data->SetCell(4, kBlue);
  m_data->SetCell(0, kGreen);
  struct Case {
    const char* name;
    RECT clip;
    std::vector<Painted> painted;
  };
  const RECT left = {0, 0, 15, 100};
  // With the right edge of the clip at 15, both rectangles of the first cell end there instead of
  // at 21. The last clip covers only column 21, which is the gap: cell 0 ends before 21 and the
  // next cell starts at 22. The draw still returns 1.
  const Case cases[] = {
      {"whole surface",
       m_whole,
       {{REFHOST_OP_FILL, {11, 21, 21, 31}, kGreen, 255, m_whole},
        {REFHOST_OP_FRAME, {11, 21, 21, 31}, kDefaultFrameColor, 255, m_whole},
        {REFHOST_OP_FILL, {22, 32, 32, 42}, kBlue, 255, m_whole},
        {REFHOST_OP_FRAME, {22, 32, 32, 42}, kDefaultFrameColor, 255, m_whole}}},
      {"the clip cuts the first cell and misses the second",
       left,
       {{REFHOST_OP_FILL, {11, 21, 15, 31}, kGreen, 255, m_whole},
        {REFHOST_OP_FRAME, {11, 21, 15, 31}, kDefaultFrameColor, 255, left}}},
      {"the clip lies in a gap", {21, 0, 22, 100}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The surface keeps adding to its list of operations, so without this each case would also see
    // those of the cases before it.
    m_surface->ClearOps();
    EXPECT_EQ(m_grid->DrawClipped(m_surface.get(), 10, 20, &c.clip), 1);
    EXPECT_EQ(PaintedOps(), c.painted);
  }
  // The last case draws nothing, so these pixels come from the earlier ones. ClearOps empties the
  // list of operations and leaves the picture alone.
  EXPECT_EQ(m_surface->GetPixel(15, 25), RefHostPixel(0, 255, 0, 255)) << "inside the fill";
  EXPECT_EQ(m_surface->GetPixel(11, 25), RefHostPixel(0, 0, 255, 255)) << "on the frame";
}

// Alpha applies to the fill only; the frame stays at 255. The second set holds just the two frame
// properties, and the unchanged rectangle shows that properties left out of a set keep their
// values.
TEST_F(CellGridTest, FrameFlagFrameColourAndAlphaShapeTheDrawing) {
  Apply(kSmall);
  m_data->SetCell(1, kRed);
  {
    SetHolder set = NewSet();
    Props(set)->SetInt(PID_GRID_FRAME, 0);
    m_grid->ApplyProperties(Props(set));
  }
  m_grid->SetAlpha(128);
  EXPECT_EQ(m_grid->GetAlpha(), 128);
  m_grid->DrawClipped(m_surface.get(), 0, 0, &m_whole);
  EXPECT_EQ(PaintedOps(),
            (std::vector<Painted>{{REFHOST_OP_FILL, {12, 1, 22, 11}, kRed, 128, m_whole}}));

  {
    SetHolder set = NewSet();
    Props(set)->SetInt(PID_GRID_FRAME, 1);
    Props(set)->SetUInt(PID_GRID_FRAME_COLOR, kGreen);
    m_grid->ApplyProperties(Props(set));
  }
  m_surface->ClearOps();
  m_grid->DrawClipped(m_surface.get(), 0, 0, &m_whole);
  EXPECT_EQ(PaintedOps(),
            (std::vector<Painted>{{REFHOST_OP_FILL, {12, 1, 22, 11}, kRed, 128, m_whole},
                                  {REFHOST_OP_FRAME, {12, 1, 22, 11}, kGreen, 255, m_whole}}));
}

// A missing surface makes DrawClipped return 0, while a missing clip counts as nothing to draw and
// returns 1.
TEST_F(CellGridTest, NothingIsDrawnWithoutSurfaceOrClip) {
  Apply(kSmall);
  m_data->SetCell(0, kRed);
  EXPECT_EQ(m_grid->DrawClipped(nullptr, 0, 0, &m_whole), 0);
  EXPECT_EQ(m_grid->DrawClipped(m_surface.get(), 0, 0, nullptr), 1);
  EXPECT_EQ(m_surface->GetOpCount(), 0);
}

TEST_F(CellGridTest, DrawClippedIgnoresVisibilityWhichOnlyDrawHonours) {
  Apply(kSmall);
  m_data->SetCell(0, kRed);
  struct Case {
    int own;
    int parent;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
    SCOPED_TRACE(::testing::Message() << "own " << c.own << " parent " << c.parent);
    m_grid->SetVisible(c.own);
    m_grid->SetParentVisible(c.parent);
    m_surface->ClearOps();
    EXPECT_EQ(m_grid->DrawClipped(m_surface.get(), 0, 0, &m_whole), 1);
    EXPECT_EQ(PaintedOps(),
              (std::vector<Painted>{
                  {REFHOST_OP_FILL, {1, 1, 11, 11}, kRed, 255, m_whole},
                  {REFHOST_OP_FRAME, {1, 1, 11, 11}, kDefaultFrameColor, 255, m_whole}}));
  }
}

// At offset 100, 50 cell 0 covers 101, 51 to 111, 61 and is cut by the first dirty rectangle to
// 101, 51, 105, 55. Cell 5 covers 123, 62 to 133, 72 and contains the whole second rectangle, so
// its fill is exactly that rectangle. Each frame carries its own dirty rectangle as the clip.
TEST_F(CellGridTest, DrawPaintsTheCellsThatMeetADirtyRectangle) {
  Apply(kSmall);
  m_data->SetCell(0, kRed);
  m_data->SetCell(5, kGreen);
  const RECT visible = {0, 0, 34, 23};
  // The rectangle is in the grid's own coordinates and covers all of it, so only the dirty
  // rectangles do any cutting here.
  m_grid->SetClipRect(&visible);
  const RECT dirty[] = {{100, 50, 105, 55}, {125, 62, 130, 70}};
  ASSERT_EQ(m_surface->SetUpdateRects(dirty, 2), 1);
  EXPECT_EQ(m_grid->Draw(m_surface.get(), 100, 50), 1);
  EXPECT_EQ(PaintedOps(),
            (std::vector<Painted>{
                {REFHOST_OP_FILL, {101, 51, 105, 55}, kRed, 255, m_whole},
                {REFHOST_OP_FRAME, {101, 51, 105, 55}, kDefaultFrameColor, 255, dirty[0]},
                {REFHOST_OP_FILL, {125, 62, 130, 70}, kGreen, 255, m_whole},
                {REFHOST_OP_FRAME, {125, 62, 130, 70}, kDefaultFrameColor, 255, dirty[1]}}));

  m_surface->ClearOps();
  m_grid->SetVisible(0);
  EXPECT_EQ(m_grid->Draw(m_surface.get(), 100, 50), 1);
  EXPECT_EQ(m_surface->GetOpCount(), 0) << "a hidden grid is not drawn";
}

// A grid drawn, then given new geometry and a new cell, draws what a grid
// given all of it from the start draws: where each cell goes follows every
// change of the geometry, whichever property made it.
TEST_F(CellGridTest, ACellGoesWhereTheLatestGeometryPutsIt) {
  struct Case {
    const char* name;
    std::vector<Geometry> changes;
    int id;  // one property given alone after them, 0 for none
    int value;
  };
  // Changing the columns moves cells between rows and columns: with four columns, index 4 goes
  // from row 1, column 1 to row 1, column 0. Shrinking to 1 x 2 puts cells 4 and 5 outside for a
  // while, and they must return to their old places when the grid grows back.
  const Case cases[] = {
      {"gaps and cell size", {{2, 3, 3, 2, 12, 8}}, 0, 0},
      {"another column", {{2, 4, 1, 1, 10, 10}}, 0, 0},
      {"shrunk and grown back", {{1, 2, 1, 1, 10, 10}, kSmall}, 0, 0},
      {"cell width alone", {}, PID_GRID_CELL_WIDTH, 14},
      {"vertical gap alone", {}, PID_GRID_VGAP, 6},
      {"columns alone", {}, PID_GRID_COLUMNS, 4},
  };
  auto giveOne = [&](ICellGrid* grid, int id, int value) {
    if (id == 0) return;
    SetHolder set = NewSet();
    Props(set)->SetInt(id, value);
    grid->ApplyProperties(Props(set));
  };
  auto drawn = [&](ICellGrid* grid) {
    m_surface->ClearOps();
    EXPECT_EQ(grid->DrawClipped(m_surface.get(), 7, 3, &m_whole), 1);
    return PaintedOps();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ICellGrid* grid = Create<ICellGrid>(ID_CELL_GRID);
    ASSERT_NE(grid, nullptr);
    ICellGridData* data = InterfaceCast<ICellGridData>(grid);
    ApplyTo(grid, kSmall);
    // Each index gets a colour of its own, so two cells that swapped places would show up in the
    // comparison.
    for (int index : {0, 4, 5}) data->SetCell(index, kRed + static_cast<unsigned>(index));
    // Drawing before the change matters: it gives the grid the chance to work out cell positions
    // that the new geometry must then replace.
    const std::vector<Painted> before = drawn(grid);
    // Three coloured cells with one fill and one frame each make six operations.
    ASSERT_EQ(before.size(), 6u);
    Geometry last = kSmall;
    for (const Geometry& g : c.changes) {
      ApplyTo(grid, g);
      last = g;
    }
    giveOne(grid, c.id, c.value);
    // A cell added after the change must be placed by the new geometry together with the older
    // ones. It also makes the final drawing differ from the first when the geometry ends up the
    // same.
    data->SetCell(1, kBlue);

    ICellGrid* fresh = Create<ICellGrid>(ID_CELL_GRID);
    ASSERT_NE(fresh, nullptr);
    ICellGridData* freshData = InterfaceCast<ICellGridData>(fresh);
    ApplyTo(fresh, last);
    giveOne(fresh, c.id, c.value);
    for (int index : {0, 4, 5}) freshData->SetCell(index, kRed + static_cast<unsigned>(index));
    freshData->SetCell(1, kBlue);

    const std::vector<Painted> after = drawn(grid);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, drawn(fresh));
  }
}

// A region that claims more rectangles than any buffer may hold is drawn as
// nothing; it never unwinds into the host.
TEST_F(CellGridTest, ARegionTooLargeToCopyDrawsNothing) {
  Apply(kSmall);
  m_data->SetCell(0, kRed);
  // Wraps the fixture's surface, so drawing through it is recorded on m_surface, while its count
  // can claim a number of region rectangles that does not exist.
  CHookedSurface surface(m_surface.get());
  const RECT visible = {0, 0, 34, 23};
  m_grid->SetClipRect(&visible);
  ASSERT_EQ(m_grid->Draw(&surface, 0, 0), 1);
  ASSERT_GT(m_surface->GetOpCount(), 0) << "one rectangle over the whole surface";
  // A RECT takes 16 bytes, so 0x10000000 of them need exactly 2 to the power of 32 bytes, a size
  // that wraps to 0 in 32-bit arithmetic. The other count is the largest int.
  for (int count : {0x7fffffff, 0x10000000}) {
    SCOPED_TRACE(count);
    m_surface->ClearOps();
    surface.count = count;
    EXPECT_EQ(m_grid->Draw(&surface, 0, 0), 1);
    EXPECT_EQ(m_surface->GetOpCount(), 0);
  }
  m_surface->ClearOps();
  // A refused region must leave no lasting state behind: the same grid has to draw again as soon
  // as the count is reasonable.
  surface.count = 1;
  EXPECT_EQ(m_grid->Draw(&surface, 0, 0), 1);
  EXPECT_GT(m_surface->GetOpCount(), 0) << "a region of one rectangle again";
}

// ---- Hit test ---------------------------------------------------------------

TEST_F(CellGridTest, OnlyColouredCellsAreHit) {
  Apply(kSmall);
  m_data->SetCell(0, kRed);
  m_data->SetCell(4, 0);
  struct Case {
    POINT point;
    int cell;
  };
  const Case cases[] = {{{1, 1}, 0},   {{10, 10}, 0},  {{11, 10}, -1},          {{10, 11}, -1},
                        {{0, 0}, -1},  {{12, 12}, 4},  {{21, 21}, 4},           {{22, 12}, -1},
                        {{13, 1}, -1}, {{-5, -5}, -1}, {{INT_MAX, INT_MIN}, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(m_grid->HitTest(c.point.x, c.point.y), c.cell)
        << "at (" << c.point.x << ", " << c.point.y << ")";
}

// ---- Bad geometry -----------------------------------------------------------

struct BadGeometryCase {
  const char* name;
  Geometry geometry;
  int lastCell;  // the last index SetCell takes; -1 for none
};
void PrintTo(const BadGeometryCase& c, std::ostream* os) { *os << c.name; }

class CellGridBadGeometryTest : public CellGridTest,
                                public ::testing::WithParamInterface<BadGeometryCase> {};

TEST_P(CellGridBadGeometryTest, StaysBoundedAndCrashFree) {
  const BadGeometryCase& c = GetParam();
  Apply(c.geometry);
  // Colours the last and the first cell, so the draws and the hit test below run the position
  // arithmetic at both ends of the index range.
  if (c.lastCell >= 0) {
    EXPECT_EQ(m_data->SetCell(c.lastCell, kRed), 1);
    EXPECT_EQ(m_data->SetCell(0, kGreen), 1);
  }
  // For a geometry without cells lastCell is -1, so this asks for index 0. Otherwise it is the
  // first index past the end.
  EXPECT_EQ(m_data->SetCell(c.lastCell + 1, kBlue), 0);
  EXPECT_EQ(m_data->SetCell(-1, kBlue), 0);
  m_grid->DrawClipped(m_surface.get(), INT_MAX, INT_MIN, &m_whole);
  m_grid->DrawClipped(m_surface.get(), 0, 0, &m_whole);
  m_grid->HitTest(INT_MIN, INT_MAX);
  // Whatever the arithmetic did, the grid asks for nothing outside the clip.
  for (const RefHostDrawOp& op : Ops(m_surface.get())) {
    // IntersectRect leaves an empty rectangle when the two do not overlap, so a request partly or
    // wholly outside the surface differs from the result and fails.
    RECT inside = {};
    IntersectRect(&inside, &op.requested, &m_whole);
    EXPECT_EQ(inside, op.requested);
  }
}

// 65536 * 65536 is 2 to the power of 32, which wraps to 0 in an int. 46341 squared is 2147488281,
// just above INT_MAX, while 46340 squared is 2147395600 and fits, so its last index is 2147395599.
// Two negative counts multiply to a positive number and must still give no cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellGridBadGeometryTest,
    ::testing::Values(
        BadGeometryCase{"NoRows", {0, 3, 1, 1, 10, 10}, -1},
        BadGeometryCase{"NegativeRowsAndColumns", {-2, -3, 1, 1, 10, 10}, -1},
        BadGeometryCase{"MinusOneColumnOfManyRows", {-5, -1, 1, 1, 10, 10}, -1},
        BadGeometryCase{"ProductBeyondInt", {65536, 65536, 1, 1, 10, 10}, -1},
        BadGeometryCase{"ProductJustBeyondInt", {46341, 46341, 0, 0, 1, 1}, -1},
        BadGeometryCase{"ProductJustInsideInt", {46340, 46340, 0, 0, 1, 1}, 2147395599},
        BadGeometryCase{"HugeCellsAndGaps", {3, 3, INT_MAX, INT_MIN, INT_MAX, INT_MAX}, 8},
        BadGeometryCase{"NegativeCells", {2, 2, 5, 5, -10, -10}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// SetCell checks the index against rows and columns only, so the cell is taken. Its rectangle runs
// from 5, 5 back to -5, -5 and is empty, which leaves nothing to fill, frame or hit, even at its
// own corner.
TEST_F(CellGridTest, NegativeCellsDrawNothingAndHitNothing) {
  Apply({2, 2, 5, 5, -10, -10});
  m_data->SetCell(0, kRed);
  EXPECT_EQ(m_grid->DrawClipped(m_surface.get(), 0, 0, &m_whole), 1);
  EXPECT_EQ(m_surface->GetOpCount(), 0);
  EXPECT_EQ(m_grid->HitTest(5, 5), -1);
}

// ---- Relay, tail and host components ----------------------------------------

class RecordingTarget : public IRelayTarget {
 public:
  int RelayQuery0() override { return 10; }
  int RelayQuery1(int a) override { return a + 1; }
  int RelayQuery2(IVisualElement* element) override {
    asked = element;
    return 12;
  }
  int RelayQuery3() override { return 13; }
  void RelayNotify4() override { notified.push_back(4); }
  void RelayNotify5() override { notified.push_back(5); }
  void RelayNotify6() override { notified.push_back(6); }

  IVisualElement* asked = nullptr;
  std::vector<int> notified;
};

// Before a target is given, the queries checked here answer 0 and the notification must simply
// return. Relay2 does not pass its argument on: the target receives the grid itself as the
// element.
TEST_F(CellGridTest, TheRelayForwardsToTheTargetGivenWithTheOwner) {
  IOwnerRelay* relay = static_cast<IOwnerRelay*>(ObjectOf(m_grid));
  EXPECT_EQ(relay->Relay0(), 0);
  EXPECT_EQ(relay->Relay2(5), 0);
  relay->Relay4();
  RecordingTarget target;
  m_grid->SetOwner(nullptr, &target);
  EXPECT_EQ(relay->Relay0(), 10);
  EXPECT_EQ(relay->Relay1(41), 42);
  EXPECT_EQ(relay->Relay2(5), 12);
  EXPECT_EQ(target.asked, static_cast<IVisualElement*>(m_grid));
  EXPECT_EQ(relay->Relay3(), 13);
  relay->Relay4();
  relay->Relay5();
  relay->Relay6();
  EXPECT_EQ(target.notified, (std::vector<int>{4, 5, 6}));
}

// "abcdef" needs 7 bytes with its terminator. A buffer size of 4 leaves the buffer as it was, with
// no shortened copy, and a size of 8 takes the whole text.
TEST_F(CellGridTest, TheTailCopiesTheConfigPathOnlyWhenItFits) {
  char buffer[8] = "unset";
  m_grid->GetConfigPath("abcdef", buffer, 4);
  EXPECT_STREQ(buffer, "unset");
  m_grid->GetConfigPath("abcdef", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "abcdef");
}

TEST_F(CellGridTest, AGridAsksTheHostForNothingAndGivesEverythingBack) {
  const int created = m_client->CreationCount();
  const int live = m_client->LiveCount(-1);
  ICellGrid* grid = Create<ICellGrid>(ID_CELL_GRID);
  ASSERT_NE(grid, nullptr);
  // Checked before Apply, because Apply itself asks the client for a property set and would raise
  // the count.
  EXPECT_EQ(m_client->CreationCount(), created);
  Apply(kSmall);
  Release(grid);
  EXPECT_EQ(m_client->LiveCount(-1), live);
}

}  // namespace
}  // namespace zelvo_test
