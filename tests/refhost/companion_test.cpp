// The control companion (component 300): every call recorded in order with the
// answer set for its kind, watched properties, and the process-wide list by
// which host programs find a control's companion.
#include "components/host_companion.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "components/property_set.h"
#include "refhost_test_util.h"
#include "zelvo/component_ids.h"

namespace zelvo_test {
namespace {

// Drives CHostCompanion the way a control would and then reads back what it stored. Each call
// leaves a record with its kind, its arguments and the answer returned, and that answer can be set
// per kind. Applying properties also stores the values of the watched ids. Records, answers and
// watches belong to one companion, but the list behind Live, LiveCount and Find is shared by the
// process, so objects must be released in time; the two pointer types do that through
// ReleaseDeleter.
typedef std::unique_ptr<CHostCompanion, ReleaseDeleter<CHostCompanion>> CompanionPtr;
typedef std::unique_ptr<CHostPropertySet, ReleaseDeleter<CHostPropertySet>> SetPtr;

// Copies the records as they stand now; calls made on the companion afterwards do not appear in
// the result.
std::vector<RefHostCompanionRecord> Records(IRefHostCompanion* companion) {
  std::vector<RefHostCompanionRecord> out(static_cast<size_t>(companion->GetRecordCount()));
  for (size_t i = 0; i < out.size(); ++i) companion->GetRecord(static_cast<int>(i), &out[i]);
  return out;
}

TEST(HostCompanion, RecordsWhatItIsToldInOrder) {
  CompanionPtr companion(new CHostCompanion);
  EXPECT_EQ(companion->GetComponentID(), ID_CONTROL_COMPANION);
  // A made-up address that is only stored and compared; calling through it would crash.
  auto* parent = reinterpret_cast<IVisualControl*>(0x1234);
  SetPtr set(new CHostPropertySet);
  const RECT rect{1, 2, 30, 40};
  EXPECT_EQ(companion->SetHandle(7), 1);
  EXPECT_EQ(companion->SetParent(parent), 1);
  EXPECT_EQ(companion->SetRect(&rect), 1);
  // A null rectangle is recorded too, under the same kind; hasRect tells the two calls apart.
  EXPECT_EQ(companion->SetRect(nullptr), 1);
  EXPECT_EQ(companion->OnFocus(), 1);
  EXPECT_EQ(companion->OnCapture(), 1);
  EXPECT_EQ(companion->OnReleaseCapture(), 1);
  EXPECT_EQ(companion->ApplyProperties(set.get()), 1);
  EXPECT_EQ(companion->SetParent(nullptr), 1);
  std::vector<RefHostCompanionRecord> r = Records(companion.get());
  std::vector<int> kinds;
  // Comparing the kinds as one list checks their number and their order together.
  for (const auto& record : r) kinds.push_back(record.kind);
  EXPECT_EQ(kinds,
            (std::vector<int>{REFHOST_COMPANION_SET_HANDLE, REFHOST_COMPANION_SET_PARENT,
                              REFHOST_COMPANION_SET_RECT, REFHOST_COMPANION_SET_RECT,
                              REFHOST_COMPANION_FOCUS, REFHOST_COMPANION_CAPTURE,
                              REFHOST_COMPANION_RELEASE_CAPTURE, REFHOST_COMPANION_APPLY_PROPERTIES,
                              REFHOST_COMPANION_SET_PARENT}));
  // Stops the test on a wrong count, since the lines below index up to r[8].
  ASSERT_EQ(r.size(), 9u);
  EXPECT_EQ(r[0].h, 7);
  EXPECT_EQ(r[1].parent, parent);
  EXPECT_EQ(r[2].hasRect, 1);
  EXPECT_EQ(r[2].rect, rect);
  EXPECT_EQ(r[3].hasRect, 0);
  EXPECT_EQ(r[7].properties, static_cast<IPropertySet*>(set.get()));
  EXPECT_EQ(r[8].parent, nullptr);
  EXPECT_EQ(companion->GetHandle(), 7);
  // The marker -5 shows that GetRecord leaves its output alone when it refuses an index. Nine
  // records make 9 the first index past the end.
  RefHostCompanionRecord untouched{};
  untouched.kind = -5;
  EXPECT_EQ(companion->GetRecord(9, &untouched), 0);
  EXPECT_EQ(companion->GetRecord(-1, &untouched), 0);
  EXPECT_EQ(untouched.kind, -5);
  companion->ClearRecords();
  EXPECT_EQ(companion->GetRecordCount(), 0);
}

TEST(HostCompanion, AnswersWhatIsSetForEachKind) {
  CompanionPtr companion(new CHostCompanion);
  struct Case {
    int kind;
    // Lambdas without captures convert to plain function pointers, so one loop can run every kind.
    int (*call)(IRefHostCompanion*);
  } cases[] = {
      {REFHOST_COMPANION_SET_PARENT, [](IRefHostCompanion* c) { return c->SetParent(nullptr); }},
      {REFHOST_COMPANION_SET_RECT, [](IRefHostCompanion* c) { return c->SetRect(nullptr); }},
      {REFHOST_COMPANION_SET_HANDLE, [](IRefHostCompanion* c) { return c->SetHandle(3); }},
      {REFHOST_COMPANION_CAPTURE, [](IRefHostCompanion* c) { return c->OnCapture(); }},
      {REFHOST_COMPANION_FOCUS, [](IRefHostCompanion* c) { return c->OnFocus(); }},
      {REFHOST_COMPANION_RELEASE_CAPTURE,
       [](IRefHostCompanion* c) { return c->OnReleaseCapture(); }},
      {REFHOST_COMPANION_APPLY_PROPERTIES,
       [](IRefHostCompanion* c) { return c->ApplyProperties(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The first test shows 1 as the answer when none is set. Using 0 and then 5 proves that the
    // value comes from SetAnswer and that a later setting replaces an earlier one.
    EXPECT_EQ(companion->SetAnswer(c.kind, 0), 1);
    EXPECT_EQ(c.call(companion.get()), 0);
    RefHostCompanionRecord record{};
    companion->GetRecord(companion->GetRecordCount() - 1, &record);
    EXPECT_EQ(record.result, 0);
    EXPECT_EQ(record.kind, c.kind);
    companion->SetAnswer(c.kind, 5);
    EXPECT_EQ(c.call(companion.get()), 5);
  }
  // Kind 0 and the count itself are both refused, so they mark the two ends of the valid kinds.
  EXPECT_EQ(companion->SetAnswer(0, 1), 0);
  EXPECT_EQ(companion->SetAnswer(REFHOST_COMPANION_KIND_COUNT, 1), 0);
}

TEST(HostCompanion, ApplyPropertiesRecordsTheWatchedValuesByType) {
  CompanionPtr companion(new CHostCompanion);
  // Values are recorded in the order the ids were watched, so id 10 lands in values[0] and id 13
  // in values[3].
  for (int id : {10, 11, 12, 13}) EXPECT_EQ(companion->WatchProperty(id), 1);
  SetPtr set(new CHostPropertySet);
  set->SetInt(10, -4);
  // Recorded with type 2 in a signed field, where 0xfffffff0 reads as -16.
  set->SetUInt(11, 0xfffffff0u);
  // A watched id that holds a string is recorded like id 13, which is not set at all: type 0 and
  // value 0.
  set->SetString(12, "not watched as text");
  companion->ApplyProperties(set.get());
  companion->ApplyProperties(nullptr);
  std::vector<RefHostCompanionRecord> r = Records(companion.get());
  ASSERT_EQ(r.size(), 2u);
  struct Expected {
    int id, type, value;
  } expected[] = {{10, 1, -4}, {11, 2, -16}, {12, 0, 0}, {13, 0, 0}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const RefHostWatchedValue& v = r[0].values[i];
    EXPECT_EQ((std::vector<int>{v.id, v.type, v.value}),
              (std::vector<int>{expected[i].id, expected[i].type, expected[i].value}));
    EXPECT_EQ(r[1].values[i].type, 0) << "a null set holds nothing";
  }
  // Four ids are watched already, so starting at 4 brings the accepted calls to exactly
  // REFHOST_WATCH_MAX, and the next one must be refused.
  for (int i = 4; i < REFHOST_WATCH_MAX; ++i) EXPECT_EQ(companion->WatchProperty(i), 1);
  EXPECT_EQ(companion->WatchProperty(99), 0);
}

TEST(HostCompanion, LiveCompanionsAreListedOldestFirstAndFoundByTheirHandle) {
  // Companions from elsewhere in the process may still be alive, so counts and indexes are taken
  // relative to this one.
  int before = CHostCompanion::LiveCount();
  CompanionPtr first(new CHostCompanion);
  CompanionPtr second(new CHostCompanion);
  EXPECT_EQ(CHostCompanion::LiveCount(), before + 2);
  EXPECT_EQ(CHostCompanion::Live(before), first.get());
  EXPECT_EQ(CHostCompanion::Live(before + 1), second.get());
  EXPECT_EQ(CHostCompanion::Live(before + 2), nullptr);
  EXPECT_EQ(CHostCompanion::Live(-1), nullptr);
  first->SetHandle(41);
  second->SetHandle(42);
  EXPECT_EQ(CHostCompanion::Find(41), first.get());
  EXPECT_EQ(CHostCompanion::Find(42), second.get());
  // Both companions now hold 41, and no one holds 42 any more.
  second->SetHandle(41);
  EXPECT_EQ(CHostCompanion::Find(41), second.get()) << "the newest wins";
  EXPECT_EQ(CHostCompanion::Find(42), nullptr) << "only the latest handle counts";
  // Releasing the newer one takes it off the list at once, so 41 leads to the older companion
  // again.
  second.reset();
  EXPECT_EQ(CHostCompanion::Find(41), first.get());
  EXPECT_EQ(CHostCompanion::LiveCount(), before + 1);
}

}  // namespace
}  // namespace zelvo_test
