// The element state that the host's drawables share: layout, defaults,
// visibility and visible rectangle with their owner notifications, tag and clip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/host_decoration.h"
#include "components/host_fill.h"
#include "components/host_grid_lines.h"
#include "components/host_image.h"
#include "components/host_item.h"
#include "components/property_set.h"
#include "zelvo/property_ids.h"
#include "zelvo/component_cast.h"
#include "refhost_test_util.h"

namespace zelvo_test {
namespace {

// Each drawable made 4 x 3 in its own way.
template <class T>
struct Sizing;

template <>
struct Sizing<CHostFill> {
  // The main interface differs for each drawable. Element() and the layout test reach the object
  // through this type, so it must be the interface that the drawable really derives from.
  typedef IFillElement Interface;
  static void Size(CHostFill* fill, const TestFolder&) { fill->SetSize(4, 3); }
};

template <>
struct Sizing<CHostImage> {
  typedef IImage Interface;
  static void Size(CHostImage* image, const TestFolder& folder) {
    // The picture is 8 pixels wide and 3 high, hence 24 pixels, yet the tests expect an element of
    // 4 x 3: the width is divided by the 2 after the @ and the height is kept.
    WritePng(folder, "two@2.png", 8, 3, std::vector<Rgba>(24, kRed));
    // A failed ASSERT leaves only this helper, so the calling test runs on with an unsized image
    // and fails again there.
    ASSERT_EQ(image->Load(folder.PathOf("two@2.png").c_str()), 1);
  }
};

template <>
struct Sizing<CHostItem> {
  typedef IItemElement Interface;
  static void Size(CHostItem* item, const TestFolder&) { item->SetSize(4, 3); }
};

template <>
struct Sizing<CHostGridLines> {
  typedef IGridLinesElement Interface;
  // The first argument is the height and the second the width, the reverse of SetSize(4, 3) above.
  static void Size(CHostGridLines* lines, const TestFolder&) { lines->SetExtent(3, 4); }
};

template <>
struct Sizing<CHostDecoration> {
  typedef IDecorationElement Interface;
  static void Size(CHostDecoration* decoration, const TestFolder&) {
    CHostPropertySet* set = new CHostPropertySet;
    set->SetInt(PID_WIDTH, 4);
    set->SetInt(PID_HEIGHT, 3);
    decoration->ApplyProperties(set);
    // The set was made with new, and the test gives it up through Release rather than delete.
    set->Release(0);
  }
};

template <class T>
class HostDrawableTest : public ::testing::Test {
 protected:
  typedef typename Sizing<T>::Interface Interface;

  void SetUp() override { m_drawable.reset(new T); }
  void Size() { Sizing<T>::Size(m_drawable.get(), m_folder); }
  // The cast goes through the main interface because the drawable also carries an IComponent part.
  // The result is the address that the owner is expected to hear about.
  IVisualElement* Element() { return static_cast<Interface*>(m_drawable.get()); }

  // The drawable ends through its own Release, so the unique_ptr must not call delete.
  struct Deleter {
    void operator()(T* drawable) const { drawable->Release(0); }
  };
  TestFolder m_folder;
  std::unique_ptr<T, Deleter> m_drawable;
  RecordingOwner m_owner;
};

typedef ::testing::Types<CHostImage, CHostFill, CHostItem, CHostGridLines, CHostDecoration>
    Drawables;
TYPED_TEST_SUITE(HostDrawableTest, Drawables);

TYPED_TEST(HostDrawableTest, IComponentLiesOnePointerAfterTheMainInterface) {
  typedef typename TestFixture::Interface Interface;
  Interface* main = this->m_drawable.get();
  IComponent* component = this->m_drawable->AsComponent();
  // The distance is counted in bytes through char pointers. It has to equal one pointer, 8 bytes
  // in a 64-bit build, and the two cast helpers must agree with it in both directions.
  EXPECT_EQ(reinterpret_cast<char*>(component) - reinterpret_cast<char*>(main),
            static_cast<std::ptrdiff_t>(sizeof(void*)));
  EXPECT_EQ(InterfaceFromComponent<Interface>(component), main);
  EXPECT_EQ(ComponentFromInterface(main), component);
}

TYPED_TEST(HostDrawableTest, StartsVisibleOpaqueUntaggedAndUnclipped) {
  TypeParam& d = *this->m_drawable;
  EXPECT_EQ(d.IsVisible(), 1);
  EXPECT_EQ(d.GetAlpha(), 255);
  EXPECT_EQ(d.GetTag(), 0);
  // The buffer starts with ones, so the zeros read below prove that the call wrote them.
  RECT clip{1, 1, 1, 1};
  EXPECT_EQ(d.GetClipRect(&clip), &clip);
  EXPECT_EQ(clip, (RECT{0, 0, 0, 0}));
  EXPECT_EQ(d.GetClipRect(nullptr), nullptr);
  EXPECT_EQ(d.ReservedQuery1(1, 2), 0);
  EXPECT_EQ(d.ReservedQuery2(1, 2), 0);
  EXPECT_EQ(d.GetWidth(), 0);
  EXPECT_EQ(d.GetHeight(), 0);
}

TYPED_TEST(HostDrawableTest, StoresTagHostValueAlphaAndRelayTarget) {
  TypeParam& d = *this->m_drawable;
  int relay = 0;
  d.SetTag(-42);
  d.SetHostValue(77);
  d.SetAlpha(9);
  // Owner and relay target are stored apart: a null owner does not keep the relay address from
  // being set.
  d.SetOwner(nullptr, &relay);
  EXPECT_EQ(d.GetTag(), -42);
  EXPECT_EQ(d.GetHostValue(), 77);
  EXPECT_EQ(d.GetAlpha(), 9);
  EXPECT_EQ(d.GetRelayTarget(), &relay);
}

// The steps run on one drawable, so each builds on the state before it. IsVisible is 1 only while
// both the own and the parent flag are nonzero. The owner hears the combined answer whenever a
// stored flag changes, even if that answer stays the same: the third step clears the parent flag
// of an already hidden drawable and "visible 0" is heard again. Going from 1 to 5 is a change too,
// but still reads as 1.
TYPED_TEST(HostDrawableTest, TellsItsOwnerWhenVisibilityChanges) {
  struct Step {
    bool parent;  // SetParentVisible, else SetVisible
    int value;
    const char* heard;  // nullptr: nothing
    int visible;
  } steps[] = {
      {false, 0, "visible 0", 0}, {false, 0, nullptr, 0},    {true, 0, "visible 0", 0},
      {false, 1, "visible 0", 0}, {true, 1, "visible 1", 1}, {true, 1, nullptr, 1},
      {false, 5, "visible 1", 1}, {false, 5, nullptr, 1},
  };
  TypeParam& d = *this->m_drawable;
  d.SetOwner(&this->m_owner, nullptr);
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.parent ? "SetParentVisible " : "SetVisible ") +
                 std::to_string(s.value));
    this->m_owner.calls.clear();
    if (s.parent)
      d.SetParentVisible(s.value);
    else
      d.SetVisible(s.value);
    EXPECT_EQ(this->m_owner.calls,
              s.heard ? std::vector<std::string>{s.heard} : std::vector<std::string>{});
    EXPECT_EQ(d.IsVisible(), s.visible);
  }
  // Only the call texts are cleared between steps, so the front entry dates from the first
  // notification.
  EXPECT_EQ(this->m_owner.elements.front(), this->Element());
}

// For the overlapping clip {2, -1, 9, 9} and the size {0, 0, 4, 3}, the larger left and top and
// the smaller right and bottom give {2, 0, 4, 3}. A meeting without area comes out as all zeros,
// not as a degenerate rectangle.
TYPED_TEST(HostDrawableTest, TheVisibleRectangleIsTheSizeWithinTheClip) {
  struct Case {
    const char* name;
    bool set;
    RECT clip;
    RECT visible;
  } cases[] = {
      {"no clip", false, {}, {0, 0, 4, 3}},
      {"inside", true, {1, 1, 3, 2}, {1, 1, 3, 2}},
      {"overlapping", true, {2, -1, 9, 9}, {2, 0, 4, 3}},
      {"outside", true, {5, 5, 6, 6}, {0, 0, 0, 0}},
      {"empty", true, {1, 1, 1, 2}, {0, 0, 0, 0}},
  };
  this->Size();
  TypeParam& d = *this->m_drawable;
  d.SetOwner(&this->m_owner, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    this->m_owner.calls.clear();
    d.SetClipRect(c.set ? &c.clip : nullptr);
    EXPECT_EQ(d.GetVisibleRect(), c.visible);
    // Each SetClipRect call announces exactly one rectangle, even the first, which sets no clip
    // where none was.
    EXPECT_EQ(this->m_owner.calls, std::vector<std::string>{"rect " + RectText(c.visible)});
    RECT clip{};
    d.GetClipRect(&clip);
    // The clip reads back as it was given, not cut to the size; a removed clip reads as zeros.
    EXPECT_EQ(clip, c.set ? c.clip : RECT{});
  }
}

TYPED_TEST(HostDrawableTest, ASizeChangeIsAnnouncedAndAReleasedOwnerHearsNothing) {
  TypeParam& d = *this->m_drawable;
  d.SetOwner(&this->m_owner, nullptr);
  this->Size();
  // One announcement is expected whichever way the size was set. The decoration gets width and
  // height as two properties, but must report them together.
  EXPECT_EQ(this->m_owner.calls, std::vector<std::string>{"rect {0, 0, 4, 3}"});
  this->m_owner.calls.clear();
  // From here the drawable has no owner, and both setters have to work without one.
  d.SetOwner(nullptr, nullptr);
  d.SetVisible(0);
  d.SetClipRect(nullptr);
  EXPECT_EQ(this->m_owner.calls, std::vector<std::string>{});
}

}  // namespace
}  // namespace zelvo_test
