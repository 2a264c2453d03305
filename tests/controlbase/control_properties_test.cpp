// The property groups of ApplyProperties: their order, and what each does with
// absent, mistyped, out-of-range and oversized values.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "layout_journal.h"
#include "controlbase/control_base_properties.h"
#include "zelvo/host/element_container.h"

namespace zelvo_test {
namespace {

// A property set that writes down which IDs the control asks about, in order,
// and answers from a reference set.
class CQueryLog final : public IPropertySet {
 public:
  // Keeps a plain pointer and never releases it, so the inner set must outlive this object.
  explicit CQueryLog(IPropertySet* inner) : m_inner(inner) {}
  // The IDs in the order of the questions, with direct repeats folded into one entry by Ask.
  std::vector<int> asked;

  int GetComponentID() override { return 282; }
  int IsAlive() override { return 1; }
  // Does nothing, because the tests place this object on the stack.
  void Release(int) override {}
  int GetAutoRelease() override { return 0; }
  void SetAutoRelease(int) override {}
  int SetByte(int id, unsigned char v) override { return m_inner->SetByte(id, v); }
  int SetFloat(int id, float v) override { return m_inner->SetFloat(id, v); }
  int SetUInt(int id, unsigned v) override { return m_inner->SetUInt(id, v); }
  int SetString(int id, const char* v) override { return m_inner->SetString(id, v); }
  int SetInt(int id, int v) override { return m_inner->SetInt(id, v); }
  // Reading a value is passed on without a note; the log is built from the Has calls alone, so a
  // value read without such a question would not appear in it.
  int GetInt(int id, int d) override { return m_inner->GetInt(id, d); }
  unsigned char GetByte(int id, unsigned char d) override { return m_inner->GetByte(id, d); }
  unsigned GetUInt(int id, unsigned d) override { return m_inner->GetUInt(id, d); }
  float GetFloat(int id, float d) override { return m_inner->GetFloat(id, d); }
  int GetString(int id, char* b, int s, int f) override { return m_inner->GetString(id, b, s, f); }
  int GetStringLength(int id) override { return m_inner->GetStringLength(id); }
  // The comma operator notes the ID first and then returns the inner set's answer.
  int HasInt(int id) override { return Ask(id), m_inner->HasInt(id); }
  int HasString(int id) override { return Ask(id), m_inner->HasString(id); }
  int HasUInt(int id) override { return Ask(id), m_inner->HasUInt(id); }
  int HasByte(int id) override { return Ask(id), m_inner->HasByte(id); }
  int HasFloat(int id) override { return Ask(id), m_inner->HasFloat(id); }
  int Clear() override { return m_inner->Clear(); }
  int Remove(int id) override { return m_inner->Remove(id); }
  void ReservedPropertySet23() override {}
  void ReservedPropertySet24() override {}
  void ReservedPropertySet25() override {}
  void ReservedPropertySet26() override {}
  void ReservedPropertySet27() override {}
  int CopyIntTo(IPropertySet* d, int id) override { return m_inner->CopyIntTo(d, id); }
  int CopyUIntTo(IPropertySet* d, int id) override { return m_inner->CopyUIntTo(d, id); }
  int CopyByteTo(IPropertySet* d, int id) override { return m_inner->CopyByteTo(d, id); }
  int CopyFloatTo(IPropertySet* d, int id) override { return m_inner->CopyFloatTo(d, id); }
  int CopyStringTo(IPropertySet* d, int id) override { return m_inner->CopyStringTo(d, id); }

 private:
  // An ID asked about under several types in a row counts once: A, A, B, A is kept as A, B, A.
  // Coming back to an ID later is therefore still visible.
  void Ask(int id) {
    if (asked.empty() || asked.back() != id) asked.push_back(id);
  }
  IPropertySet* m_inner;
};

// What the control base asked; the layer, offered the set last, may ask more.
std::vector<int> Prefix(const std::vector<int>& asked, size_t n) {
  // Bounded by the length of the log, so that a control that asks too little gives a shorter
  // vector and a failed comparison, not a read past the end.
  return std::vector<int>(asked.begin(),
                          asked.begin() + static_cast<long>(std::min(n, asked.size())));
}

typedef ControlTest ControlPropertiesTest;

TEST_F(ControlPropertiesTest, GroupsAreReadInTheirOrder) {
  IPropertySet* hosts = HostSet();
  control->ApplyProperties(hosts);
  ASSERT_EQ(control->Create(0, nullptr), 1);
  // The inner set is empty, so the Has questions are answered with no and the log shows the order
  // of the questions without any value being applied.
  CQueryLog log(NewSet());
  control->ApplyProperties(&log);

  std::vector<int> expected = {
      PID_ELEMENT_HOST,   PID_ELEMENT_TREE,  PID_HOST_WINDOW, PID_LAYOUT_MANAGER, PID_HOST_VALUE,
      PID_HOST_FLAG,      PID_LEFT,          PID_TOP,         PID_WIDTH,          PID_HEIGHT,
      PID_VISIBLE,        PID_DISABLED,      PID_TREE_FLAG_A, PID_TREE_FLAG_B,    PID_TOOLTIP,
      PID_TOOLTIP_MARKUP, PID_TOOLTIP_STYLE, PID_TAG_VALUE};
  // The string slots have consecutive IDs and are asked about one by one, between the tag value
  // and the layout values.
  for (int i = 0; i < STRING_SLOT_COUNT; ++i) expected.push_back(PID_STRING_SLOT_0 + i);
  // No layout manager: the layout values are asked about to be deferred.
  const int tail[] = {PID_LAYOUT_B,      PID_LAYOUT_A,      PID_LAYOUT_C,      PID_LAYOUT_D,
                      PID_LAYOUT_QUAD_A, PID_LAYOUT_QUAD_B, PID_SHOW_FADE_MS,  PID_HIDE_FADE_MS,
                      PID_INHERITED,     PID_AUX_VALUE,     PID_PROPERTY_FILE, PID_PERCENT,
                      PID_FADE_MAX_ALPHA};
  expected.insert(expected.end(), std::begin(tail), std::end(tail));
  EXPECT_EQ(Prefix(log.asked, expected.size()), expected);
}

// The shared table lists the common properties in the order the control base
// reads them once it has its element and a layout manager.
TEST_F(ControlPropertiesTest, ThePropertyTableFollowsTheReadingOrder) {
  IPropertySet* hosts = HostSet();
  // With a layout manager present the layout values take their regular path, not the deferred one,
  // and that is the order the table is compared with.
  hosts->SetUInt(PID_LAYOUT_MANAGER, PointerValue(world->GetLayoutManager()));
  control->ApplyProperties(hosts);
  ASSERT_EQ(control->Create(0, nullptr), 1);
  CQueryLog log(NewSet());
  control->ApplyProperties(&log);

  int count = 0;
  const PropertyRow* rows = ControlBasePropertyRows(&count);
  std::vector<int> listed;
  for (int i = 0; i < count; ++i) listed.push_back(rows[i].id);
  std::vector<int> read;
  // Keeps the first string slot and drops the others, so that the whole run of slots counts as one
  // entry under its first ID.
  for (int id : log.asked)
    if (id <= PID_STRING_SLOT_0 || id >= PID_STRING_SLOT_0 + STRING_SLOT_COUNT) read.push_back(id);
  EXPECT_EQ(Prefix(read, listed.size()), listed);
}

// The return value tells whether a set was given, but the hook runs in both cases. The depth it
// saw, 1, against the 0 read afterwards shows that the batch was opened before it and closed after
// it.
TEST_F(ControlPropertiesTest, TheHookComesLastInsideOneBatchAlsoForANullSet) {
  control->SetContainer(world->GetContainer(), world->GetUpdateTracker());
  EXPECT_EQ(control->GetContainer(), world->GetContainer());
  EXPECT_EQ(control->GetTracker(), world->GetUpdateTracker());
  EXPECT_EQ(control->ApplyProperties(nullptr), 0);
  EXPECT_EQ(control->hookSet, nullptr);
  EXPECT_EQ(control->hookTrackerDepth, 1) << "the hook runs inside the batch";
  EXPECT_EQ(world->GetUpdateDepth(), 0) << "the batch is closed";

  // A real set reaches the hook as the same pointer, and the batch is closed again after this
  // second call.
  IPropertySet* set = NewSet();
  EXPECT_EQ(control->ApplyProperties(set), 1);
  EXPECT_EQ(control->hookSet, set);
  EXPECT_EQ(world->GetUpdateDepth(), 0);
}

TEST_F(ControlPropertiesTest, StringSlotsHold63CharactersForIDs0x400000To0x400017) {
  IPropertySet* set = NewSet();
  // Longer than a slot: of the 100 characters 63 are kept, which together with the terminator fill
  // 64 bytes.
  const std::string longText(100, 'x');
  set->SetString(PID_STRING_SLOT_0, "first");
  set->SetString(PID_STRING_SLOT_0 + 1, longText.c_str());
  set->SetInt(PID_STRING_SLOT_0 + 2, 5);  // mistyped: not a string
  set->SetString(PID_STRING_SLOT_0 + 23, "last");
  // One past the last slot, whose index is 23; the value must not be readable through any slot.
  set->SetString(PID_STRING_SLOT_0 + 24, "beyond");
  control->ApplyProperties(set);

  struct Case {
    int index;
    unsigned size;
    bool expected;
    const char* text;  // what the buffer holds afterwards
  };
  // Must live as long as the table below, which points into its text.
  const std::string kept(63, 'x');
  // The size has to cover the text and its terminator: "first" needs 6 bytes, so 5 is refused, and
  // the shortened text needs 64, so 63 is refused. A refusal covers bad indexes and unfilled slots
  // too, and writes nothing, not even a shortened copy.
  const Case cases[] = {
      {0, 64, true, "first"},      {0, 6, true, "first"},        {0, 5, false, "unchanged"},
      {1, 64, true, kept.c_str()}, {1, 63, false, "unchanged"},  {2, 64, false, "unchanged"},
      {23, 64, true, "last"},      {24, 64, false, "unchanged"}, {-1, 64, false, "unchanged"},
      {3, 64, false, "unchanged"}, {0, 0, false, "unchanged"},
  };
  for (const Case& c : cases) {
    // Larger than the biggest size passed in, and filled beforehand so that a refused call can be
    // seen to leave it alone.
    char buffer[80] = "unchanged";
    EXPECT_EQ(control->GetStringSlot(c.index, buffer, c.size), c.expected)
        << "index " << c.index << ", size " << c.size;
    EXPECT_STREQ(buffer, c.text) << "index " << c.index << ", size " << c.size;
  }
  EXPECT_FALSE(control->GetStringSlot(0, nullptr, 64));
}

TEST_F(ControlPropertiesTest, PercentOutside1To100ReadsAsMinusOne) {
  struct Case {
    int value;
    int expected;
  };
  // The order matters: 101 follows an accepted 100 and still reads as -1, so a value out of range
  // replaces the earlier one and is not simply skipped.
  const Case cases[] = {{0, -1}, {1, 1}, {50, 50}, {100, 100}, {101, -1}, {-5, -1}, {INT_MIN, -1}};
  EXPECT_EQ(control->GetPercent(), -1) << "before any";
  for (const Case& c : cases) {
    IPropertySet* set = NewSet();
    set->SetInt(PID_PERCENT, c.value);
    control->ApplyProperties(set);
    EXPECT_EQ(control->GetPercent(), c.expected) << "value " << c.value;
  }
  IPropertySet* mistyped = NewSet();
  // A proper int is stored first. The unsigned 70 that follows under the same ID must leave it at
  // 40, unlike an int out of range, which would reset it.
  mistyped->SetInt(PID_PERCENT, 40);
  control->ApplyProperties(mistyped);
  IPropertySet* other = NewSet();
  other->SetUInt(PID_PERCENT, 70);
  control->ApplyProperties(other);
  EXPECT_EQ(control->GetPercent(), 40) << "an unsigned percent is not read";
}

TEST_F(ControlPropertiesTest, StoredValuesTakeOnlyTheirOwnType) {
  IPropertySet* set = NewSet();
  set->SetInt(PID_TAG_VALUE, 21);
  set->SetInt(PID_SHOW_FADE_MS, 300);
  set->SetInt(PID_HIDE_FADE_MS, 400);
  set->SetInt(PID_AUX_VALUE, 9);
  set->SetUInt(PID_HOST_VALUE, 0xABCDu);
  set->SetByte(PID_FADE_MAX_ALPHA, 128);
  set->SetInt(PID_TOOLTIP_STYLE, 2);
  control->ApplyProperties(set);
  EXPECT_EQ(control->GetTagValue(), 21);
  EXPECT_EQ(control->GetShowFadeMs(), 300);
  EXPECT_EQ(control->GetHideFadeMs(), 400);
  EXPECT_EQ(control->GetAuxStored(), 9);
  // The value from the set is kept apart from what this getter answers, so storing 9 does not show
  // here.
  EXPECT_EQ(control->GetAuxValue(), 0) << "slot 29 answers the derived controls' value";
  EXPECT_EQ(control->GetHostValue(), 0xABCDu);
  EXPECT_EQ(control->GetFade().GetMaxAlpha(), 128);
  EXPECT_EQ(control->GetTooltipStyle(), 2);

  // The same IDs come again under another type and with other values, so a read that ignored the
  // type would change what was stored above.
  IPropertySet* wrong = NewSet();
  wrong->SetUInt(PID_TAG_VALUE, 1);
  wrong->SetUInt(PID_SHOW_FADE_MS, 1);
  wrong->SetInt(PID_HOST_VALUE, 1);
  wrong->SetInt(PID_FADE_MAX_ALPHA, 1);
  // Host pointers travel as unsigned values, so an int must not be turned into a pointer and
  // called through.
  wrong->SetInt(PID_ELEMENT_HOST, 1234);
  control->ApplyProperties(wrong);
  EXPECT_EQ(control->GetTagValue(), 21);
  EXPECT_EQ(control->GetShowFadeMs(), 300);
  EXPECT_EQ(control->GetHostValue(), 0xABCDu);
  EXPECT_EQ(control->GetFade().GetMaxAlpha(), 128);
  EXPECT_EQ(control->GetElementHost(), nullptr) << "a host pointer given as int is not read";
}

// The rectangle is read back from the host first, so a move the host made
// itself is not undone; nothing reaches the control when nothing changes.
TEST_F(ControlPropertiesTest, GeometryAfterCreateStartsFromTheHostsRectangle) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> values;
    bool moves;
    RECT expected;
  };
  // Each row starts from {5, 5, 25, 15}, which is 20 by 10. A new left keeps the width, so 30
  // gives a right edge of 50. Sums beyond int stop at its limits: INT_MAX - 5 + 20 becomes
  // INT_MAX, and INT_MIN + INT_MIN stays INT_MIN. A negative width is taken as it is: 5 - 10 = -5.
  const Case cases[] = {
      {"left", {{PID_LEFT, 30}}, true, {30, 5, 50, 15}},
      {"top and height", {{PID_TOP, 0}, {PID_HEIGHT, 3}}, true, {5, 0, 25, 3}},
      {"the same width", {{PID_WIDTH, 20}}, false, {5, 5, 25, 15}},
      {"a left near the int limit", {{PID_LEFT, INT_MAX - 5}}, true, {INT_MAX - 5, 5, INT_MAX, 15}},
      {"a huge width", {{PID_LEFT, -10}, {PID_WIDTH, INT_MAX}}, true, {-10, 5, INT_MAX - 10, 15}},
      {"a negative width", {{PID_WIDTH, -10}}, true, {5, 5, -5, 15}},
      {"a top at the int floor",
       {{PID_TOP, INT_MIN}, {PID_HEIGHT, INT_MIN}},
       true,
       {5, INT_MIN, 25, INT_MIN}},
  };
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  const int h = control->GetHandle();
  for (const Case& c : cases) {
    const RECT hostRect = {5, 5, 25, 15};
    // Puts the element back behind the control's back, so that a rectangle remembered from the row
    // before would give wrong edges.
    tree->SetElementRect(h, &hostRect, 0);
    // Comes after the host's own move, so that what is counted below was sent by ApplyProperties.
    owner.rects.clear();
    IPropertySet* set = NewSet();
    for (const auto& [id, value] : c.values) set->SetInt(id, value);
    control->ApplyProperties(set);
    EXPECT_EQ(control->GetBounds(), c.expected) << c.what;
    // Asserted, not just expected, because the next check reads the first entry.
    ASSERT_EQ(owner.rects.size(), c.moves ? 1u : 0u) << c.what;
    if (c.moves) {
      EXPECT_EQ(owner.rects[0], c.expected) << c.what;
    }
  }
}

TEST_F(ControlPropertiesTest, AStaleElementKeepsTheRequestedRectangle) {
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  // The control keeps its handle, but the host no longer has an element for it.
  ASSERT_EQ(world->DestroyElement(control->GetHandle()), 1);
  IPropertySet* set = NewSet();
  set->SetInt(PID_LEFT, 8);
  set->SetInt(PID_WIDTH, 2);
  // Visibility and tooltip go along so that the groups which address the element also meet the
  // dead handle.
  set->SetInt(PID_VISIBLE, 0);
  set->SetString(PID_TOOLTIP, "gone");
  control->ApplyProperties(set);
  // No rectangle can be read from the host, so the requested values are used: 8 + 2 = 10 for the
  // right edge, and 0 for the missing top and height.
  EXPECT_EQ(control->GetBounds(), (RECT{8, 0, 10, 0}));
  EXPECT_EQ(owner.rects.size(), 0u) << "a stale element has no control to move";
}

// Absent and empty are different inputs: an empty plain text gives way to the markup or clears the
// tooltip, while an absent one leaves its group without a say.
struct TooltipCase {
  const char* what;
  const char* plain;   // null: absent
  const char* markup;  // null: absent
  const char* expected;
};

TEST_F(ControlPropertiesTest, TooltipTextIsPlainOrEscapedMarkup) {
  // In markup the space, <, > and = become entities, while & is left alone, so text that already
  // holds &amp; is not escaped twice. Plain text is used without escaping or wrapping.
  const TooltipCase cases[] = {
      {"markup escaped and wrapped", nullptr, "a<b c", "<font>a&lt;b&blank;c</font>"},
      {"plain wins over markup", "Hi", "x", "Hi"},
      {"markup loses line breaks and tabs, keeps &", nullptr,
       "a\r\n\tb&amp;=", "<font>ab&amp;&equal;</font>"},
      {"empty plain with no markup unregisters", "", nullptr, "(none)"},
      {"empty plain falls back to markup", "", ">", "<font>&gt;</font>"},
  };
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  const int h = control->GetHandle();
  for (const TooltipCase& c : cases) {
    IPropertySet* before = NewSet();
    // Every row begins with a registered text, so that "(none)" proves a removal and not just an
    // empty start.
    before->SetString(PID_TOOLTIP, "previous");
    control->ApplyProperties(before);
    IPropertySet* set = NewSet();
    if (c.plain != nullptr) set->SetString(PID_TOOLTIP, c.plain);
    if (c.markup != nullptr) set->SetString(PID_TOOLTIP_MARKUP, c.markup);
    control->ApplyProperties(set);
    EXPECT_EQ(TooltipOf(h), c.expected) << c.what;
    // The control's own copy has to agree with what the host registered, including after a
    // removal, when it is null.
    const char* text = control->GetTooltipText();
    const std::string stored = text != nullptr ? text : "(none)";
    EXPECT_EQ(stored, c.expected) << c.what;
  }
}

// The style is stored apart from the text. Applied alone it registers the existing text with the
// new style, or, once the text has been cleared, asks the host to remove the tooltip.
TEST_F(ControlPropertiesTest, AStyleAloneRegistersTheCurrentTextAgain) {
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  const int h = control->GetHandle();
  IPropertySet* text = NewSet();
  text->SetString(PID_TOOLTIP, "Hi");
  control->ApplyProperties(text);
  IPropertySet* style = NewSet();
  style->SetInt(PID_TOOLTIP_STYLE, 3);
  control->ApplyProperties(style);
  EXPECT_EQ(TooltipOf(h), "Hi");
  EXPECT_EQ(world->GetTooltipStyle(h), 3);

  IPropertySet* clear = NewSet();
  clear->SetString(PID_TOOLTIP, "");
  control->ApplyProperties(clear);
  world->ClearRecords();
  // The same set is applied a second time; the difference in outcome comes from the text that was
  // cleared in between.
  control->ApplyProperties(style);
  const std::vector<RefHostRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, REFHOST_RECORD_TOOLTIP_REMOVE) << "no text: the style unregisters";
  EXPECT_EQ(records[0].h, h);
}

// Text and style wait until Create supplies a handle, and the waiting markup is escaped and
// wrapped then just as it would be later.
TEST_F(ControlPropertiesTest, ATooltipGivenBeforeCreateIsRegisteredAtCreate) {
  IPropertySet* set = HostSet();
  set->SetString(PID_TOOLTIP_MARKUP, "x y");
  set->SetInt(PID_TOOLTIP_STYLE, 4);
  control->ApplyProperties(set);
  EXPECT_EQ(control->GetTooltipText(), nullptr) << "the text waits for the element";
  EXPECT_EQ(world->GetRecordCount(), 0) << "nothing is registered for handle 0";
  ASSERT_EQ(control->Create(0, nullptr), 1);
  EXPECT_EQ(TooltipOf(control->GetHandle()), "<font>x&blank;y</font>");
  EXPECT_EQ(world->GetTooltipStyle(control->GetHandle()), 4);
}

TEST_F(ControlPropertiesTest, ALongTooltipIsKeptWholeAndWithoutServiceStillStored) {
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  world->SetTooltipServiceEnabled(0);
  world->ClearRecords();
  // Far beyond the 63 characters of a string slot, to show that no such limit applies to tooltips.
  const std::string longText(5000, 'w');
  IPropertySet* set = NewSet();
  set->SetString(PID_TOOLTIP, longText.c_str());
  control->ApplyProperties(set);
  ASSERT_NE(control->GetTooltipText(), nullptr);
  EXPECT_EQ(std::string(control->GetTooltipText()).size(), longText.size());
  EXPECT_EQ(world->GetRecordCount(), 0) << "without a service nothing is registered";
}

// The children exist before the value is set, so it has to be pushed down to them, and the third
// control shows that this does not stop at the direct children.
TEST_F(ControlPropertiesTest, TheInheritedValueFlowsDownTheSubtree) {
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  COwner childOwner, grandOwner;
  CTestControl* child = NewControl(childOwner);
  CTestControl* grand = NewControl(grandOwner);
  child->ApplyProperties(HostSet());
  grand->ApplyProperties(HostSet());
  // The second argument of Create is the parent's owner, which builds the chain of three elements.
  ASSERT_EQ(child->Create(0, &owner), 1);
  ASSERT_EQ(grand->Create(0, &childOwner), 1);
  IPropertySet* set = NewSet();
  set->SetInt(PID_INHERITED, 9);
  control->ApplyProperties(set);
  EXPECT_EQ(control->GetInherited(), 9);
  EXPECT_EQ(child->GetInherited(), 9);
  EXPECT_EQ(grand->GetInherited(), 9);
}

TEST_F(ControlPropertiesTest, LayoutValuesReachTheLayoutManager) {
  IPropertySet* hosts = HostSet();
  hosts->SetUInt(PID_LAYOUT_MANAGER, PointerValue(world->GetLayoutManager()));
  control->ApplyProperties(hosts);
  ASSERT_EQ(control->Create(0, nullptr), 1);
  const int h = control->GetHandle();
  const std::string hs = std::to_string(h);
  world->ClearRecords();
  IPropertySet* set = NewSet();
  set->SetInt(PID_LAYOUT_A, 2);
  set->SetInt(PID_LAYOUT_B, 0);  // as it was: no relayout on its own account
  set->SetString(PID_LAYOUT_QUAD_B, "3,4");
  set->SetString(PID_LAYOUT_QUAD_A, "1,2,3,4");
  control->ApplyProperties(set);
  // One relayout follows the first two values together and is due to the changed A. The quads
  // cause none here, and parts missing from the text "3,4" are sent as 0.
  EXPECT_EQ(LayoutCalls(world),
            (std::vector<std::string>{"A(" + hs + ",2)", "B(" + hs + ",0)", "Relayout(-1)",
                                      "QuadB(" + hs + ",3,4,0,0)", "QuadA(" + hs + ",1,2,3,4)"}));
  // The parts of a quad are held under consecutive indexes, so the third part of the shorter quad
  // must read 0 and the fourth of the full one 4.
  const int kept[][2] = {{REFHOST_LAYOUT_A, 2},          {REFHOST_LAYOUT_B, 0},
                         {REFHOST_LAYOUT_QUAD_B, 3},     {REFHOST_LAYOUT_QUAD_B + 1, 4},
                         {REFHOST_LAYOUT_QUAD_B + 2, 0}, {REFHOST_LAYOUT_QUAD_A + 3, 4}};
  for (const auto& k : kept) {
    int value = -1;
    EXPECT_EQ(world->GetLayoutValue(h, k[0], &value), 1);
    EXPECT_EQ(value, k[1]) << "layout value " << k[0];
  }

  world->ClearRecords();
  IPropertySet* same = NewSet();
  // The value is sent to the manager even though it is unchanged; what an equal value saves is the
  // relayout.
  same->SetInt(PID_LAYOUT_A, 2);
  control->ApplyProperties(same);
  EXPECT_EQ(LayoutCalls(world), (std::vector<std::string>{"A(" + hs + ",2)"}))
      << "unchanged: no relayout";
}

// The values wait in the pending set while there is no layout manager, survive
// Create, and reach the manager once one is given.
TEST_F(ControlPropertiesTest, LayoutValuesWaitForTheLayoutManagerBeyondCreate) {
  IPropertySet* set = HostSet();
  set->SetInt(PID_LAYOUT_C, 7);
  set->SetString(PID_LAYOUT_QUAD_B, "5,6");
  control->ApplyProperties(set);
  ASSERT_EQ(control->Create(0, nullptr), 1);
  // The pointer is read again after the next ApplyProperties, to show that the delivered values
  // were taken out of this very set.
  IPropertySet* pending = control->GetPendingProperties();
  EXPECT_EQ(pending->GetInt(PID_LAYOUT_C, -1), 7) << "kept at Create";
  EXPECT_EQ(pending->HasString(PID_LAYOUT_QUAD_B), 1) << "kept at Create";
  EXPECT_EQ(pending->HasInt(PID_VISIBLE), 0) << "what was applied is gone";

  world->ClearRecords();
  IPropertySet* hosts = NewSet();
  hosts->SetUInt(PID_LAYOUT_MANAGER, PointerValue(world->GetLayoutManager()));
  hosts->SetInt(PID_LAYOUT_D, 1);
  control->ApplyProperties(hosts);
  const std::string hs = std::to_string(control->GetHandle());
  // The waiting values go first and the new set's value follows. Each of the two passes ends its
  // own changes with a relayout, which is why that entry appears twice.
  EXPECT_EQ(LayoutCalls(world), (std::vector<std::string>{"C(" + hs + ",7)", "Relayout(-1)",
                                                    "QuadB(" + hs + ",5,6,0,0)", "D(" + hs + ",1)",
                                                    "Relayout(-1)"}));
  EXPECT_EQ(pending->HasInt(PID_LAYOUT_C), 0);
  EXPECT_EQ(pending->HasString(PID_LAYOUT_QUAD_B), 0);
}

// The file's properties go through the owner, as if the host had given them; a
// file that names a file (here itself) has that name ignored, so it cannot
// recurse or clear the set being applied.
TEST_F(ControlPropertiesTest, APropertyFileIsAppliedThroughTheOwnerOnceOver) {
  const std::string path = m_folder.PathOf("panel.props");
  // A line holds an ID, a type and a value. The last one gives the file's own path under the ID
  // that names a property file, which would loop if it were followed.
  m_folder.WriteFile("panel.props",
                     "0x100001 int 10\n0x100003 int 50\n0x10000a int 77\n"
                     "0x10001f string " +
                         path + "\n");
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  // Cleared after Create, so that the entries below come from the file alone; the outer set goes
  // to the control directly and leaves no owner entry.
  owner.calls.clear();
  m_capture.Clear();
  IPropertySet* set = NewSet();
  set->SetString(PID_PROPERTY_FILE, path.c_str());
  EXPECT_EQ(control->ApplyProperties(set), 1);
  // A single ApplyProperties shows that the file was applied once. The owner then gets the
  // rectangle, whose right edge is 10 + 50 = 60.
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"ApplyProperties", "SetRect"}));
  EXPECT_EQ(control->GetTagValue(), 77);
  EXPECT_EQ(RectOf(control->GetHandle()), (RECT{10, 0, 60, 0}));
  EXPECT_NE(m_capture.Text().find("a property file names another"), std::string::npos)
      << m_capture.Text();
}

TEST_F(ControlPropertiesTest, APropertyFileWithoutALoaderChangesNothing) {
  // The failure is set up before the control gets its hosts, so that it is in force when the file
  // name arrives.
  m_client->FailComponent(341, 1);
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  owner.calls.clear();
  IPropertySet* set = NewSet();
  // An overlong name goes along with the missing loader, and neither may disturb the control.
  const std::string longName(400, 'n');
  set->SetString(PID_PROPERTY_FILE, longName.c_str());
  // A file that cannot be loaded does not make the call fail: it still returns 1, as for other
  // sets that are not null.
  EXPECT_EQ(control->ApplyProperties(set), 1);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{})) << "nothing loaded, nothing applied";
  m_client->FailComponent(341, 0);
}

}  // namespace
}  // namespace zelvo_test
