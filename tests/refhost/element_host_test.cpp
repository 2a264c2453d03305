// The element host through its slots: the control objects behind elements,
// focus and capture, the record of events and commands, container and absolute
// rectangles, and the tooltip service.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "components/property_set.h"
#include "world_fixture.h"

namespace zelvo_test {
namespace {

class ElementHostTest : public WorldTest {
 protected:
  // Stand-ins for the module's objects: the host only keeps their addresses.
  IVisualControl* VisualAt(int n) { return reinterpret_cast<IVisualControl*>(&m_objects[n]); }
  // The second half of the array serves the control bases, so with n from 0 to 3 the two kinds of
  // address never coincide.
  IControlBase* BaseAt(int n) { return reinterpret_cast<IControlBase*>(&m_objects[n + 4]); }

  // Plain ints give distinct addresses and nothing more; following one of these pointers as an
  // object would be an error.
  int m_objects[8] = {};
};

TEST_F(ElementHostTest, EachElementAnswersWithTheControlObjectsItWasCreatedFor) {
  int a = host->CreateElement(0, 0, VisualAt(0), BaseAt(0));
  // The second argument is the parent, and a missing control object is stored as null without
  // making the creation fail.
  int b = host->CreateElement(0, a, VisualAt(1), nullptr);
  int c = host->CreateElement(0, 0, nullptr, BaseAt(2));
  EXPECT_EQ(host->GetVisualControl(a), VisualAt(0));
  EXPECT_EQ(host->GetControlBase(a), BaseAt(0));
  EXPECT_EQ(host->GetVisualControl(b), VisualAt(1));
  EXPECT_EQ(host->GetControlBase(b), nullptr);
  EXPECT_EQ(host->GetVisualControl(c), nullptr);
  EXPECT_EQ(host->GetControlBase(c), BaseAt(2));
  world->DestroyElement(a);
  // A destroyed handle is treated like one that never existed: both lookups answer null.
  for (int h : {a, 0, -1, 999}) {
    EXPECT_EQ(host->GetVisualControl(h), nullptr) << h;
    EXPECT_EQ(host->GetControlBase(h), nullptr) << h;
  }
}

// A parent of 0 is accepted elsewhere in these tests and creates an element without a parent.
// Other handles must name a living element, and a refusal leaves the element count as it was.
TEST_F(ElementHostTest, CreatingUnderAParentThatIsNoElementFails) {
  int count = world->ElementCount();
  EXPECT_EQ(host->CreateElement(0, 999, VisualAt(0), BaseAt(0)), 0);
  EXPECT_EQ(host->CreateElement(0, -1, VisualAt(0), BaseAt(0)), 0);
  EXPECT_EQ(world->ElementCount(), count);
}

TEST_F(ElementHostTest, ExcludedAnswersForMarkedElementsAndForHandlesOfNoElement) {
  int a = Child(root), b = Child(root);
  EXPECT_EQ(host->IsExcluded(a), 0);
  EXPECT_EQ(world->SetExcluded(a, 1), 1);
  EXPECT_EQ(host->IsExcluded(a), 1);
  EXPECT_EQ(host->IsExcluded(b), 0);
  EXPECT_EQ(world->SetExcluded(a, 0), 1);
  EXPECT_EQ(host->IsExcluded(a), 0);
  EXPECT_EQ(world->SetExcluded(999, 1), 0);
  // Unknown handles count as excluded, so a caller that skips excluded elements skips these too.
  for (int h : {0, -1, 999}) EXPECT_EQ(host->IsExcluded(h), 1) << h;
}

// Focus and capture are kept apart: they can lie on different elements, and releasing one leaves
// the other. A handle of no element is refused and the present holder stays.
TEST_F(ElementHostTest, FocusAndCaptureHoldOneElementEachAndZeroReleases) {
  int a = Child(root), b = Child(root);
  EXPECT_EQ(host->GetFocus(), 0);
  EXPECT_EQ(host->GetCapture(), 0);
  EXPECT_EQ(host->SetFocus(a), 1);
  EXPECT_EQ(host->SetCapture(b), 1);
  EXPECT_EQ(host->GetFocus(), a);
  EXPECT_EQ(host->GetCapture(), b);
  EXPECT_EQ(host->SetFocus(b), 1);
  EXPECT_EQ(host->GetFocus(), b);
  EXPECT_EQ(host->SetFocus(999), 0);
  EXPECT_EQ(host->SetCapture(-1), 0);
  EXPECT_EQ(host->GetFocus(), b);
  EXPECT_EQ(host->GetCapture(), b);
  EXPECT_EQ(host->SetCapture(0), 1);
  EXPECT_EQ(host->GetCapture(), 0);
  EXPECT_EQ(host->GetFocus(), b);
  EXPECT_EQ(host->SetFocus(0), 1);
  EXPECT_EQ(host->GetFocus(), 0);
}

TEST_F(ElementHostTest, DestroyingAnElementDropsFocusAndCaptureInItsSubtree) {
  int p = Child(root), a = Child(p), other = Child(root);
  host->SetFocus(a);
  host->SetCapture(other);
  // The focus lies on a, a child of p, and goes with it. The capture is on an element outside that
  // subtree and survives.
  world->DestroyElement(p);
  EXPECT_EQ(host->GetFocus(), 0);
  EXPECT_EQ(host->GetCapture(), other);
  host->SetCapture(other);
  world->DestroyElement(other);
  EXPECT_EQ(host->GetCapture(), 0);
}

TEST_F(ElementHostTest, EventsCommandsFocusAndCaptureAreRecordedInOrder) {
  int a = Child(root);
  // The order of these calls fixes the places in each record: the first watched property is
  // values[0], the second values[1].
  ASSERT_EQ(world->WatchEventProperty(0x4300001), 1);
  ASSERT_EQ(world->WatchEventProperty(7), 1);
  CHostPropertySet set;
  // Property 4 carries the event id, which the record keeps in a field of its own.
  set.SetInt(4, 0x300011);
  set.SetInt(0x4300001, -5);
  set.SetUInt(7, 0xfffffffe);
  // SendCommand returns this number, and the record stores it as the result.
  world->SetCommandResult(3);
  EXPECT_EQ(host->SetCapture(a), 1);
  EXPECT_EQ(host->SendEvent(a, &set), 1);
  // The sender reuses its set: the record keeps what was sent.
  set.Clear();
  set.SetInt(4, 0x300013);
  // An event to an unknown element fails but is still recorded. The null set in the next call
  // fails too and leaves no record, which is why five records are expected and not six.
  EXPECT_EQ(host->SendEvent(999, &set), 0);
  EXPECT_EQ(host->SendEvent(a, nullptr), 0);
  EXPECT_EQ(host->SendCommand(10, 1, 0, 1234, a), 3);
  EXPECT_EQ(host->SetFocus(0), 1);

  std::vector<RefHostRecord> r = Records();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].kind, REFHOST_RECORD_CAPTURE);
  EXPECT_EQ(r[0].h, a);
  EXPECT_EQ(r[1].kind, REFHOST_RECORD_EVENT);
  EXPECT_EQ(r[1].h, a);
  EXPECT_EQ(r[1].result, 1);
  EXPECT_EQ(r[1].hasEventId, 1);
  EXPECT_EQ(r[1].eventId, 0x300011);
  EXPECT_EQ(r[1].values[0].id, 0x4300001);
  // Type 1 stands for an int, 2 for an unsigned and 0 for a property that the set did not have, as
  // after the Clear above.
  EXPECT_EQ(r[1].values[0].type, 1);
  EXPECT_EQ(r[1].values[0].value, -5);
  EXPECT_EQ(r[1].values[1].id, 7);
  EXPECT_EQ(r[1].values[1].type, 2);
  // The value is held as a signed number, so 0xfffffffe has to be cast back before it is compared.
  EXPECT_EQ(static_cast<unsigned>(r[1].values[1].value), 0xfffffffeu);
  EXPECT_EQ(r[2].kind, REFHOST_RECORD_EVENT);
  EXPECT_EQ(r[2].h, 999);
  EXPECT_EQ(r[2].result, 0);
  EXPECT_EQ(r[2].eventId, 0x300013);
  EXPECT_EQ(r[2].values[0].type, 0);
  EXPECT_EQ(r[3].kind, REFHOST_RECORD_COMMAND);
  EXPECT_EQ(r[3].h, a);
  EXPECT_EQ(r[3].result, 3);
  EXPECT_EQ((std::vector<int>{r[3].a, r[3].b, r[3].c, r[3].d}), (std::vector<int>{10, 1, 0, 1234}));
  EXPECT_EQ(r[4].kind, REFHOST_RECORD_FOCUS);
  EXPECT_EQ(r[4].h, 0);

  RefHostRecord untouched{};
  untouched.kind = -3;
  // Index 5 is one past the last of the five records. A failed read leaves the caller's record as
  // it was, which the -3 shows.
  EXPECT_EQ(world->GetRecord(5, &untouched), 0);
  EXPECT_EQ(world->GetRecord(-1, &untouched), 0);
  EXPECT_EQ(untouched.kind, -3);
  world->ClearRecords();
  EXPECT_EQ(world->GetRecordCount(), 0);
}

TEST_F(ElementHostTest, AnEventWithoutAnIntEventIdIsRecordedAsSuch) {
  int a = Child(root);
  CHostPropertySet set;
  // The id is present but stored as unsigned, so it does not count as an event id, and the field
  // stays 0 instead of 9.
  set.SetUInt(4, 9);
  host->SendEvent(a, &set);
  std::vector<RefHostRecord> r = Records();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].hasEventId, 0);
  EXPECT_EQ(r[0].eventId, 0);
}

TEST_F(ElementHostTest, AtMostEightPropertiesAreWatched) {
  // Ids 100 to 107 fill the places; the next one is refused.
  for (int i = 0; i < REFHOST_WATCH_MAX; ++i) EXPECT_EQ(world->WatchEventProperty(100 + i), 1);
  EXPECT_EQ(world->WatchEventProperty(200), 0);
}

TEST_F(ElementHostTest, AbsoluteAndContainerRectanglesAddTheParentsOrigins) {
  int p = Child(root, RECT{10, 20, 110, 80});
  int a = Child(p, RECT{5, 6, 50, 60});
  RECT out{};
  EXPECT_EQ(host->GetAbsoluteRect(&out, a), &out);
  // The parent's origin (10, 20) is added to {5, 6, 50, 60}, giving {15, 26, 60, 80}.
  EXPECT_EQ(out, (RECT{15, 26, 60, 80}));
  host->GetAbsoluteRect(&out, p);
  EXPECT_EQ(out, (RECT{10, 20, 110, 80}));
  // The element's own rectangle comes back as its place in the container.
  RECT own = RectOf(a);
  EXPECT_EQ(host->ToContainerRect(&out, a, &own), &out);
  EXPECT_EQ(out, (RECT{15, 26, 60, 80}));
  // The container's origin is subtracted after the parents' origins are added: 15 - 4 = 11 and 26
  // - 3 = 23 for the top left corner, 56 and 77 for the other.
  world->SetContainerOrigin(4, 3);
  host->ToContainerRect(&out, a, &own);
  EXPECT_EQ(out, (RECT{11, 23, 56, 77}));
  RECT inWindow{4, 3, 5, 4};
  // Handle 0 stands for the window itself, so only the container's origin is taken off.
  host->ToContainerRect(&out, 0, &inWindow);
  EXPECT_EQ(out, (RECT{0, 0, 1, 1}));
  // The absolute rectangle does not depend on the container.
  host->GetAbsoluteRect(&out, a);
  EXPECT_EQ(out, (RECT{15, 26, 60, 80}));
}

TEST_F(ElementHostTest, RectangleQueriesLeaveTheBufferForHandlesOfNoElement) {
  const RECT marker{7, 7, 7, 7};
  RECT in{1, 2, 3, 4};
  // The return value is the caller's buffer even on failure, so only the unchanged marker tells
  // that nothing was written.
  for (int h : {-1, 999}) {
    RECT out = marker;
    EXPECT_EQ(host->ToContainerRect(&out, h, &in), &out) << h;
    EXPECT_EQ(out, marker) << h;
    EXPECT_EQ(host->GetAbsoluteRect(&out, h), &out) << h;
    EXPECT_EQ(out, marker) << h;
  }
  RECT out = marker;
  // Handle 0 has no absolute rectangle, although ToContainerRect accepts it as the window.
  host->GetAbsoluteRect(&out, 0);
  EXPECT_EQ(out, marker);
  EXPECT_EQ(host->ToContainerRect(&out, root, nullptr), &out);
  EXPECT_EQ(out, marker);
  EXPECT_EQ(host->ToContainerRect(nullptr, root, &in), nullptr);
  EXPECT_EQ(host->GetAbsoluteRect(nullptr, root), nullptr);
}

// Adding 10 or 20 to INT_MAX - 5 would overflow. Both edges stop at INT_MAX instead, so the
// rectangle ends up without width and does not wrap to negative coordinates.
TEST_F(ElementHostTest, ContainerRectanglesSaturate) {
  int distant = Child(root, RECT{INT_MAX - 5, 0, INT_MAX, 5});
  int a = Child(distant, RECT{10, 0, 20, 5});
  RECT own = RectOf(a), out{};
  host->ToContainerRect(&out, a, &own);
  EXPECT_EQ(out, (RECT{INT_MAX, 0, INT_MAX, 5}));
}

TEST_F(ElementHostTest, HostFlagIsKeptPerElement) {
  int a = Child(root);
  EXPECT_EQ(host->SetHostFlag(a, 9), 1);
  EXPECT_EQ(host->SetHostFlag(999, 9), 0);
  int value = 0;
  // The host flag is read back under index 4. The value starts at 0, so the 9 must come from the
  // call.
  world->GetElementValue(a, 4, &value);
  EXPECT_EQ(value, 9);
}

std::string TooltipOf(IRefHostWorld* world, int h) {
  char buffer[64] = "unset";
  // A negative length means that no text is registered. The buffer starts as "unset", so a length
  // returned without a copied text would show up in the comparison.
  int length = world->GetTooltipText(h, buffer, sizeof buffer);
  return length < 0 ? "<none>" : std::string(buffer);
}

TEST_F(ElementHostTest, TooltipTextsAreRegisteredPerElement) {
  int a = Child(root), b = Child(root);
  ITooltipService* tips = host->GetTooltipService();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->RegisterText(a, "first", 2), 1);
  EXPECT_EQ(tips->RegisterText(b, "second", 0), 1);
  // A second registration replaces both the text and the style of the first.
  EXPECT_EQ(tips->RegisterText(a, "again", 3), 1);
  EXPECT_EQ(tips->RegisterText(999, "none", 0), 0);
  EXPECT_EQ(tips->RegisterText(b, nullptr, 0), 0);
  EXPECT_EQ(TooltipOf(world, a), "again");
  EXPECT_EQ(world->GetTooltipStyle(a), 3);
  EXPECT_EQ(TooltipOf(world, b), "second");
  EXPECT_EQ(tips->UnregisterText(b), 1);
  EXPECT_EQ(tips->UnregisterText(b), 0);
  EXPECT_EQ(TooltipOf(world, b), "<none>");
  EXPECT_EQ(world->GetTooltipStyle(b), -1);
  char small[4];
  // The answer is the full length of "again", 5, while the copy stops at three characters to leave
  // room for the terminator.
  EXPECT_EQ(world->GetTooltipText(a, small, sizeof small), 5);
  EXPECT_EQ(std::string(small), "aga");
  // The text goes with its element, without a removal record of its own.
  world->DestroyElement(a);
  EXPECT_EQ(TooltipOf(world, a), "<none>");

  std::vector<RefHostRecord> r = Records();
  // Three registrations succeed, two fail and two removals follow. Failed calls are recorded as
  // well, with the result 0.
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[2].kind, REFHOST_RECORD_TOOLTIP_REGISTER);
  EXPECT_EQ(r[2].h, a);
  EXPECT_EQ(r[2].a, 3);
  EXPECT_EQ(std::string(r[2].text), "again");
  EXPECT_EQ(r[3].result, 0);
  EXPECT_EQ(r[5].kind, REFHOST_RECORD_TOOLTIP_REMOVE);
  EXPECT_EQ(r[5].result, 1);
  EXPECT_EQ(r[6].result, 0);
}

struct BoxCase {
  const char* text;
  RECT box;
};

TEST_F(ElementHostTest, TheBoxFitsTheCurrentTextWithoutItsMarkup) {
  const BoxCase cases[] = {
      {"", {0, 0, 0, 0}},
      {"abc", {0, 0, 8 + 21, 20}},
      {"<font>a&lt;b&blank;c</font>", {0, 0, 8 + 35, 20}},
      {"ab\nabcd\nx", {0, 0, 8 + 28, 6 + 42}},
      {"<font></font>", {0, 0, 0, 0}},
  };
  ITooltipService* tips = host->GetTooltipService();
  for (const BoxCase& c : cases) {
    EXPECT_EQ(tips->SetText(c.text), 1);
    RECT box{9, 9, 9, 9};
    EXPECT_EQ(tips->GetBoxRect(&box, 0), &box);
    EXPECT_EQ(box, c.box) << c.text;
  }
  // A null text is accepted here and clears the current one, whereas RegisterText refuses null.
  EXPECT_EQ(tips->SetText(nullptr), 1);
  RECT box{9, 9, 9, 9};
  tips->GetBoxRect(&box, 0);
  EXPECT_EQ(box, (RECT{0, 0, 0, 0}));
  EXPECT_EQ(tips->GetBoxRect(nullptr, 0), nullptr);
}

TEST_F(ElementHostTest, ShowingTheBoxRecordsItWithTheCurrentText) {
  ITooltipService* tips = host->GetTooltipService();
  tips->SetText("Hi");
  // The box has the size that "Hi" needs, 2 * 7 + 8 = 22 by 20. Its negative top must reach the
  // record unchanged.
  RECT box{3, -20, 25, 0};
  EXPECT_EQ(tips->ShowAt(&box), 1);
  // Showing without a rectangle fails, but leaves the third record, with the result 0.
  EXPECT_EQ(tips->ShowAt(nullptr), 0);
  std::vector<RefHostRecord> r = Records();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].kind, REFHOST_RECORD_TOOLTIP_TEXT);
  EXPECT_EQ(std::string(r[0].text), "Hi");
  EXPECT_EQ(r[1].kind, REFHOST_RECORD_TOOLTIP_SHOW);
  EXPECT_EQ(r[1].rect, box);
  EXPECT_EQ(std::string(r[1].text), "Hi");
  EXPECT_EQ(r[2].result, 0);
}

TEST_F(ElementHostTest, ATextLongerThanTheRecordIsTruncatedThere) {
  int a = Child(root);
  std::string text(600, 'x');
  host->GetTooltipService()->RegisterText(a, text.c_str(), 0);
  std::vector<RefHostRecord> r = Records();
  ASSERT_EQ(r.size(), 1u);
  // The record holds a fixed number of characters, and the last place belongs to the terminator.
  EXPECT_EQ(std::string(r[0].text), std::string(REFHOST_RECORD_TEXT - 1, 'x'));
  // Only the record is cut. The service keeps all 600 characters, and a call without a buffer asks
  // for the length alone.
  EXPECT_EQ(world->GetTooltipText(a, nullptr, 0), 600);
}

TEST_F(ElementHostTest, AHostWithoutTooltipsAnswersNull) {
  // Callers must be ready for a null service. The switch works both ways, so the service is
  // available again once it is turned back on.
  world->SetTooltipServiceEnabled(0);
  EXPECT_EQ(host->GetTooltipService(), nullptr);
  world->SetTooltipServiceEnabled(1);
  EXPECT_NE(host->GetTooltipService(), nullptr);
}

}  // namespace
}  // namespace zelvo_test
