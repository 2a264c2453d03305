// ZelvoDllFreeMap against releases that re-enter the live table: components in
// chosen places (so in a chosen table order) whose Uninitialise frees others
// ahead or behind, makes new ones, stays busy or locked, or makes the module
// unsafe. Every case checks the same rules in the journal: each component is
// asked at most once, nothing is used once freed, the right ones are released
// exactly once in table order, and the walk ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "probe_module_fixture.h"

namespace zelvo_test {
namespace {

// What one placed component's release does besides its own clean-up.
struct Reentry {
  enum What { kReleases, kCreates, kMakesUnsafe };
  int place;
  What what;
  int other = -1;  // the place released or created in
};

struct FreeMapCase {
  const char* name;
  // One character per place: 'A' auto-release, 'k' kept, 'G' auto-release and
  // busy (a usage guard open), 'L' auto-release and locked, '-' empty.
  const char* places;
  std::vector<Reentry> reentries;
  // Names ("p<place>.<generation>") whose clean-up the free ran, in order.
  const char* released;
  // Names alive after the free, in place order.
  const char* left;
};

void PrintTo(const FreeMapCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The name an entry of the journal is about, after its verb ("ask p1.1").
bool EntryAbout(const std::string& entry, const std::string& verb, std::string* name) {
  if (entry.rfind(verb + " ", 0) != 0) return false;
  *name = entry.substr(verb.size() + 1);
  return true;
}

class FreeMapReentryTest : public ProbeModuleTest,
                           public ::testing::WithParamInterface<FreeMapCase> {
 protected:
  void SetUp() override {
    ProbeModuleTest::SetUp();
    if (HasFatalFailure()) return;
    m_resetPlaces = m_module->Export<PFN_ProbeResetPlaces>("ProbeResetPlaces");
    m_createPlaced = m_module->Export<PFN_ProbeCreatePlaced>("ProbeCreatePlaced");
    m_placed = m_module->Export<PFN_ProbePlaced>("ProbePlaced");
    ASSERT_TRUE(m_resetPlaces && m_createPlaced && m_placed);
    m_resetPlaces();
  }

  void TearDown() override {
    ReleaseWhatIsLeft();
    ProbeModuleTest::TearDown();
  }

  // Survivors may be busy, locked or left by an unsafe module; their own
  // clean-ups may free or make others, hence the passes.
  void ReleaseWhatIsLeft() {
    if (m_placed == nullptr) return;
    SetDllSafe(1);
    for (int pass = 0; pass < 4; ++pass)
      for (int place = 0; place < kProbePlaces; ++place) {
        IProbeComponent* probe = m_placed(place);
        if (probe == nullptr) continue;
        probe->CloseGuard();
        if ((probe = m_placed(place)) != nullptr) probe->Release(1);
      }
  }

  void Arrange(const FreeMapCase& c) {
    for (int place = 0; c.places[place] != '\0'; ++place) {
      const char kind = c.places[place];
      if (kind == '-') continue;
      IProbeComponent* probe = m_createPlaced(place);
      ASSERT_NE(probe, nullptr) << "place " << place;
      probe->SetAutoRelease(kind == 'k' ? 0 : 1);
      if (kind == 'G') probe->OpenGuard();
      if (kind == 'L') probe->SetLocked(1);
    }
    for (const Reentry& r : c.reentries) {
      IProbeComponent* probe = m_placed(r.place);
      ASSERT_NE(probe, nullptr) << "place " << r.place;
      switch (r.what) {
        case Reentry::kReleases:
          ASSERT_NE(m_placed(r.other), nullptr) << "place " << r.other;
          probe->ReleaseOnUninitialise(m_placed(r.other));
          break;
        case Reentry::kCreates:
          probe->CreatePlacedOnUninitialise(r.other);
          break;
        case Reentry::kMakesUnsafe:
          probe->MakeUnsafeOnUninitialise();
          break;
      }
    }
  }

  PFN_ProbeResetPlaces m_resetPlaces = nullptr;
  PFN_ProbeCreatePlaced m_createPlaced = nullptr;
  PFN_ProbePlaced m_placed = nullptr;
};

TEST_P(FreeMapReentryTest, ReleasesEachOnceAndNothingFreedAndEnds) {
  const FreeMapCase& c = GetParam();
  Arrange(c);
  if (HasFatalFailure()) return;
  const size_t before = Journal().size();
  FreeMap();
  const std::string whole = Journal();
  const std::vector<std::string> during = Split(whole.substr(before), ';');

  std::map<std::string, int> asked;
  std::map<std::string, int> uninitialised;
  std::vector<std::string> released;
  std::vector<std::string> destroyed;
  for (const std::string& entry : during) {
    std::string name;
    EXPECT_EQ(entry.find("freed place"), std::string::npos) << "the walk used a freed component";
    EXPECT_EQ(entry.find(" taken"), std::string::npos) << entry;
    for (const std::string& gone : destroyed)
      EXPECT_FALSE(EndsWith(entry, " " + gone))
          << "'" << entry << "' after " << gone << " was destroyed";
    if (EntryAbout(entry, "ask", &name)) ++asked[name];
    if (EntryAbout(entry, "uninitialise", &name)) {
      if (++uninitialised[name] == 1) released.push_back(name);
    }
    if (EntryAbout(entry, "destroy", &name)) destroyed.push_back(name);
  }
  for (const auto& [name, times] : asked)
    EXPECT_EQ(times, 1) << name << " asked again: the walk came back";
  for (const auto& [name, times] : uninitialised) EXPECT_EQ(times, 1) << name;
  EXPECT_EQ(Join(released), c.released);

  // Alive: made at any time, not destroyed at any time.
  std::vector<std::string> alive;
  for (const std::string& entry : Split(whole, ';')) {
    std::string name;
    if (EntryAbout(entry, "make", &name)) alive.push_back(name);
    if (EntryAbout(entry, "destroy", &name)) std::erase(alive, name);
  }
  std::sort(alive.begin(), alive.end());
  EXPECT_EQ(Join(alive), c.left);
  EXPECT_EQ(CanUnloadNow(), alive.empty() ? 1 : 0);
  for (const std::string& name : destroyed)
    EXPECT_EQ(uninitialised.count(name), 1u) << name << " destroyed without its clean-up";
}

using R = Reentry;
const FreeMapCase kFreeMapCases[] = {
    {"EveryOneAutoRelease", "AAAA", {}, "p0.1 p1.1 p2.1 p3.1", ""},
    {"OneInTwo", "kAkAk", {}, "p1.1 p3.1", "p0.1 p2.1 p4.1"},
    {"NoneAutoRelease", "kkk", {}, "", "p0.1 p1.1 p2.1"},
    {"FreesAnAutoReleaseOneAhead", "AkA", {{0, R::kReleases, 2}}, "p0.1 p2.1", "p1.1"},
    {"FreesAKeptOneAhead", "AkA", {{0, R::kReleases, 1}}, "p0.1 p1.1 p2.1", ""},
    {"FreesAKeptOneBehind", "kkAA", {{2, R::kReleases, 0}}, "p2.1 p0.1 p3.1", "p1.1"},
    // p2 frees p4 ahead, whose clean-up frees p0 behind.
    {"FreesOnesAheadAndBehind",
     "kAAkA",
     {{2, R::kReleases, 4}, {4, R::kReleases, 0}},
     "p1.1 p2.1 p4.1 p0.1",
     "p3.1"},
    {"FreesTheNextAndTheOneAfter",
     "AAAk",
     {{0, R::kReleases, 1}, {1, R::kReleases, 2}},
     "p0.1 p1.1 p2.1",
     "p3.1"},
    {"MakesOneAheadWhichItReleases", "AA", {{0, R::kCreates, 3}}, "p0.1 p1.1 p3.1", ""},
    {"MakesOneBehindWhichWaits", "-kA", {{2, R::kCreates, 0}}, "p2.1", "p0.1 p1.1"},
    // The freed address comes back at once, as a new component.
    {"RemakesAFreedOneAhead",
     "AkA",
     {{0, R::kReleases, 2}, {0, R::kCreates, 2}},
     "p0.1 p2.1 p2.2",
     "p1.1"},
    {"RemakesAFreedOneBehind",
     "kkA",
     {{2, R::kReleases, 0}, {2, R::kCreates, 0}},
     "p2.1 p0.1",
     "p0.2 p1.1"},
    {"ABusyOneStaysAndTheWalkGoesOn", "AGA", {}, "p0.1 p1.1 p2.1", "p1.1"},
    {"ALockedOneStaysAndTheWalkGoesOn", "ALA", {}, "p0.1 p2.1", "p1.1"},
    {"FreesABusyOneAheadWhichStays", "AkG", {{0, R::kReleases, 2}}, "p0.1 p2.1", "p1.1 p2.1"},
    {"MakesTheModuleUnsafe", "AAkA", {{0, R::kMakesUnsafe}}, "p0.1", "p1.1 p2.1 p3.1"},
};

INSTANTIATE_TEST_SUITE_P(Reentries, FreeMapReentryTest, ::testing::ValuesIn(kFreeMapCases),
                         [](const ::testing::TestParamInfo<FreeMapCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zelvo_test
