// The validation mode as a host developer meets it: each mistake gives one line
// on the debugger output while ZELVO_VALIDATE is set, and the same calls give the
// same results, and no such line, while it is not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "element_fixture.h"
#include "frame/validation.h"
#include "zelvo/card_hand.h"
#include "zelvo/component_ids.h"
#include "zelvo/digit_counter.h"
#include "zelvo/host/property_set.h"
#include "zelvo/number_display.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

// Runs each scenario twice, with the environment switch off and then on, and compares the two.
// RunWith sets the switch, empties the captured debugger output, calls the scenario and sorts the
// lines by prefix; RunBothWays then requires equal results, equal lines without the prefix, and no
// validation line from the run with the switch off. The tests look mainly at the second run's
// validation lines. A scenario has to create its components itself, so that neither run inherits
// state from the other.
constexpr char kSwitch[] = "ZELVO_VALIDATE";
constexpr char kPrefix[] = "Zelvo[Validate] ";

// Searching backwards from position 0 can only match at the very start, which makes this a test
// for the prefix.
bool IsValidationLine(const std::string& line) { return line.rfind(kPrefix, 0) == 0; }

// What a scenario gave back, and what it printed, for one setting of the switch.
struct Outcome {
  // Whatever the scenario chooses to return, in its own order; the tests read it by index.
  std::vector<int> results;
  std::vector<std::string> validation;
  std::vector<std::string> other;
};

class ValidationTest : public ElementTest {
 protected:
  void TearDown() override {
    // The switch belongs to the whole process, so a test that sets it directly must not leave it
    // on for the next one.
    SetEnvironmentVariableA(kSwitch, nullptr);
    ElementTest::TearDown();
  }

  // Runs the scenario once with the switch off and once with it on. Each run
  // starts from fresh components, so the two see the same host.
  std::pair<Outcome, Outcome> RunBothWays(const std::function<std::vector<int>()>& scenario) {
    // A null value removes the variable rather than setting it to empty text.
    Outcome off = RunWith(nullptr, scenario);
    Outcome on = RunWith("1", scenario);
    EXPECT_EQ(off.results, on.results) << "the switch changed a result";
    EXPECT_EQ(off.other, on.other) << "the switch changed a documented line";
    EXPECT_TRUE(off.validation.empty()) << "with the switch off: " << Join(off.validation);
    return {off, on};
  }

  Outcome RunWith(const char* value, const std::function<std::vector<int>()>& scenario) {
    SetEnvironmentVariableA(kSwitch, value);
    // Drops lines from the fixture's setup or the previous run, so that only the scenario's own
    // output is counted.
    m_capture.Clear();
    Outcome outcome;
    outcome.results = scenario();
    for (const std::string& line : m_capture.Messages())
      (IsValidationLine(line) ? outcome.validation : outcome.other).push_back(line);
    SetEnvironmentVariableA(kSwitch, nullptr);
    return outcome;
  }

  IPropertySet* NewSet() { return CreateHost<IPropertySet>(ID_PROPERTY_SET); }

  static std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
  }

  std::string Digits() { return Strip("digits", 10, 12, 20); }
};

// Every piece of a line that a host developer needs to find the mistake.
void ExpectOneLineWith(const std::vector<std::string>& lines,
                       const std::vector<std::string>& pieces) {
  // Stops here on any other count, since the checks below index the first line. The message is
  // built only on failure and shows every line that was found.
  ASSERT_EQ(lines.size(), 1u) << [&] {
    std::string all;
    for (const std::string& line : lines) all += line;
    return all;
  }();
  for (const std::string& piece : pieces)
    EXPECT_NE(lines[0].find(piece), std::string::npos) << "\"" << piece << "\" in " << lines[0];
  EXPECT_EQ(lines[0].back(), '\n');
}

struct SwitchCase {
  const char* value;  // null: not set
  bool enabled;
};

TEST_F(ValidationTest, TheSwitchIsOnForAnyValueButEmptyAndZero) {
  // "00" is on: only the exact text "0" switches validation off, not any text that means zero.
  const SwitchCase cases[] = {{nullptr, false},  {"0", false},       {"1", true},
                              {"yes", true},     {"00", true},       {"a much longer value", true}};
  for (const SwitchCase& c : cases) {
    SetEnvironmentVariableA(kSwitch, c.value);
    EXPECT_EQ(ValidationEnabled(), c.enabled) << (c.value ? c.value : "(not set)");
  }
}

TEST_F(ValidationTest, AskingForTheSwitchKeepsTheLastError) {
  // Both paths are covered, because looking up a missing variable sets the last error itself. The
  // cast gives the list one element type, which a bare nullptr beside a string would not.
  for (const char* value : {static_cast<const char*>(nullptr), "1"}) {
    SetEnvironmentVariableA(kSwitch, value);
    // Set after the environment call, which could otherwise overwrite it.
    SetLastError(ERROR_MOD_NOT_FOUND);
    ValidationEnabled();
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND)) << (value ? value : "(not set)");
  }
}

TEST_F(ValidationTest, APropertyOfAnotherTypeIsNamedWithBothTypes) {
  auto [off, on] = RunBothWays([&] {
    ICardHandView* view = Create<ICardHandView>(ID_CARD_HAND);
    IPropertySet* set = NewSet();
    InterfaceCast<ICardHand>(view)->SetImages(Strip("faces", 55, 20, 30).c_str(), nullptr);
    int before = view->GetHeight();
    set->SetInt(PID_CARD_RAISE, 12);  // read as unsigned: ignored
    set->SetInt(PID_CARD_HORIZONTAL, 1);  // read as int: fine
    view->ApplyProperties(set);
    return std::vector<int>{before, view->GetHeight()};
  });
  EXPECT_EQ(on.results[0], on.results[1]) << "the mistyped raise was applied";
  // The correctly typed PID_CARD_HORIZONTAL must add nothing, so exactly one line is left.
  ExpectOneLineWith(on.validation, {"card hand 926", "PID_CARD_RAISE", "0x4100306", "as int", "reads uint"});
}

TEST_F(ValidationTest, PropertiesOfTheRightTypeOrAbsentSayNothing) {
  auto [off, on] = RunBothWays([&] {
    // Digits and leading zeros are deliberately not set: an absent property takes no part in the
    // type check.
    INumberDisplay* display = Create<INumberDisplay>(ID_NUMBER_DISPLAY);
    IPropertySet* set = NewSet();
    set->SetString(PID_NUMBER_IMAGE, Digits().c_str());
    set->SetInt(PID_NUMBER_VALUE, 42);
    set->SetUInt(PID_NUMBER_SPACING, 3);
    display->ApplyProperties(set);
    return std::vector<int>{display->GetWidth(), display->GetHeight()};
  });
  EXPECT_TRUE(on.validation.empty()) << Join(on.validation);
}

TEST_F(ValidationTest, EveryMistypedPropertyOfOneSetGetsItsOwnLine) {
  auto [off, on] = RunBothWays([&] {
    INumberDisplay* display = Create<INumberDisplay>(ID_NUMBER_DISPLAY);
    IPropertySet* set = NewSet();
    set->SetUInt(PID_NUMBER_VALUE, 42);     // read as int
    set->SetInt(PID_NUMBER_DIGITS, 3);      // read as uint
    set->SetFloat(PID_NUMBER_SPACING, 2);   // read as uint
    display->ApplyProperties(set);
    return std::vector<int>{display->GetWidth()};
  });
  // The lines follow the order value, digits, spacing, and the checks below depend on it.
  ASSERT_EQ(on.validation.size(), 3u) << Join(on.validation);
  EXPECT_NE(on.validation[0].find("PID_NUMBER_VALUE"), std::string::npos) << on.validation[0];
  EXPECT_NE(on.validation[1].find("PID_NUMBER_DIGITS"), std::string::npos) << on.validation[1];
  EXPECT_NE(on.validation[2].find("as float"), std::string::npos) << on.validation[2];
}

TEST_F(ValidationTest, AnImageThatFailsToLoadIsNamed) {
  // Three different components are given the same missing path, so only the owner's name tells
  // their lines apart.
  const std::string missing = m_folder.PathOf("no-such-picture@10.png");
  auto [off, on] = RunBothWays([&] {
    IDigitCounter* counter = Create<IDigitCounter>(ID_DIGIT_COUNTER);
    int loaded = counter->SetImage(missing.c_str());
    ICardHandView* view = Create<ICardHandView>(ID_CARD_HAND);
    InterfaceCast<ICardHand>(view)->SetImages(missing.c_str(), nullptr);
    INumberDisplay* display = Create<INumberDisplay>(ID_NUMBER_DISPLAY);
    IPropertySet* set = NewSet();
    set->SetString(PID_NUMBER_IMAGE, missing.c_str());
    display->ApplyProperties(set);
    return std::vector<int>{loaded, view->GetWidth(), display->GetWidth()};
  });
  ASSERT_EQ(on.validation.size(), 3u) << Join(on.validation);
  // In the order in which the scenario loads the images.
  const char* owners[] = {"digit counter 839", "card hand 926", "number display 1120"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NE(on.validation[i].find(owners[i]), std::string::npos) << on.validation[i];
    EXPECT_NE(on.validation[i].find("\"" + missing + "\""), std::string::npos) << on.validation[i];
  }
}

TEST_F(ValidationTest, AnImageThatLoadsSaysNothing) {
  auto [off, on] = RunBothWays([&] {
    IDigitCounter* counter = Create<IDigitCounter>(ID_DIGIT_COUNTER);
    return std::vector<int>{counter->SetImage(Digits().c_str())};
  });
  EXPECT_EQ(on.results, std::vector<int>{1});
  EXPECT_TRUE(on.validation.empty()) << Join(on.validation);
}

TEST_F(ValidationTest, DrawingWithAnEmptyVisibleRectangleIsReportedOnceUntilItChanges) {
  const RECT clip = {0, 0, 100, 60};
  auto [off, on] = RunBothWays([&] {
    SurfacePtr surface = NewSurface(100, 60);
    // The empty list then fails the size check after the runs, instead of the scenario using a
    // null surface.
    if (!surface) return std::vector<int>{};
    IDigitCounter* counter = Create<IDigitCounter>(ID_DIGIT_COUNTER);
    counter->SetImage(Digits().c_str());
    counter->SetSize(60, 30);
    std::vector<int> results;
    // No clip yet: nothing is visible, however often the host draws.
    results.push_back(counter->Draw(surface.get(), 0, 0));
    results.push_back(counter->Draw(surface.get(), 0, 0));
    results.push_back(surface->GetOpCount());
    counter->SetClipRect(&clip);
    results.push_back(counter->Draw(surface.get(), 0, 0));
    results.push_back(surface->GetOpCount());
    return results;
  });
  ExpectOneLineWith(on.validation, {"digit counter 839", "visible rectangle is empty", "size 60x30",
                                    "SetClipRect"});
  ASSERT_EQ(on.results.size(), 5u);
  EXPECT_EQ(on.results[2], 0) << "nothing may be painted without a clip";
  EXPECT_GT(on.results[4], 0) << "the clip should let the digits through";
}

// Each recomputation that leaves the visible rectangle empty makes the next
// draw a mistake of its own; one that makes it visible silences it.
TEST_F(ValidationTest, EachRecomputationToAnEmptyVisibleRectangleIsReportedAgain) {
  // The counter is 60 by 30, so a clip starting at 200 shares no pixel with it.
  const RECT outside = {200, 200, 300, 300};
  const RECT inside = {0, 0, 100, 60};
  auto [off, on] = RunBothWays([&] {
    SurfacePtr surface = NewSurface(100, 60);
    if (!surface) return std::vector<int>{};
    IDigitCounter* counter = Create<IDigitCounter>(ID_DIGIT_COUNTER);
    counter->SetImage(Digits().c_str());
    counter->SetSize(60, 30);
    // Each clip is followed by two draws. The three outside clips give one line each, even where
    // the same clip is set twice running, and the inside one gives none: three lines from eight
    // draws.
    for (const RECT* clip : {&outside, &outside, &inside, &outside}) {
      counter->SetClipRect(clip);
      counter->Draw(surface.get(), 0, 0);
      counter->Draw(surface.get(), 0, 0);
    }
    return std::vector<int>{surface->GetOpCount()};
  });
  EXPECT_EQ(on.validation.size(), 3u) << Join(on.validation);
  ASSERT_EQ(on.results.size(), 1u);
  EXPECT_GT(on.results[0], 0) << "the clip inside should let the digits through";
}

TEST_F(ValidationTest, AHiddenElementIsNotAMistake) {
  auto [off, on] = RunBothWays([&] {
    SurfacePtr surface = NewSurface(50, 50);
    if (!surface) return std::vector<int>{};
    IDigitCounter* counter = Create<IDigitCounter>(ID_DIGIT_COUNTER);
    // No clip is set either, so the visible rectangle would be empty as well; being hidden comes
    // first and keeps the draw silent.
    counter->SetVisible(0);
    return std::vector<int>{counter->Draw(surface.get(), 0, 0)};
  });
  EXPECT_TRUE(on.validation.empty()) << Join(on.validation);
}

struct FactoryCase {
  const char* name;
  const char* iniName;  // null: no file is written
  std::string content;
  // All of these must appear in the first validation line of the run.
  std::vector<std::string> pieces;
};

TEST_F(ValidationTest, AFactoryModuleThatCannotBeFoundNamesTheFileAndThePathTried) {
  const std::string missingDll = m_folder.PathOf("nowhere\\ZelFact.dll");
  // The three ways to miss the module: an entry leading to a file that is not there, an ini
  // without the section, and no ini at all. Each must name the ini that was read.
  const FactoryCase cases[] = {
      {"wrong DLL entry", "wrong.ini", "[361]\nDLL=" + missingDll + "\n",
       {m_folder.PathOf("wrong.ini"), "[361] DLL = \"" + missingDll + "\"",
        "path tried \"" + missingDll + "\""}},
      {"no DLL entry", "empty.ini", "[Other]\nKey=1\n",
       {m_folder.PathOf("empty.ini"), "has no [361] DLL entry", "SetFactoryHandle"}},
      {"no file", nullptr, "", {m_folder.PathOf("absent.ini") + "\" (missing)"}},
  };
  for (const FactoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string ini = m_folder.PathOf(c.iniName != nullptr ? c.iniName : "absent.ini");
    if (c.iniName != nullptr) m_folder.WriteFile(c.iniName, c.content);
    auto [off, on] = RunBothWays([&] {
      // Done inside the scenario, so that both runs start by pointing the registry at the broken
      // ini.
      SetDLLRegistry(ini.c_str());
      // The counter is still made; it only lacks its image.
      IComponent* counter = CreateComponent(ID_DIGIT_COUNTER, 0);
      int made = counter != nullptr ? 1 : 0;
      // Made directly and not through the fixture's Create, so the scenario gives it back itself.
      if (counter != nullptr) counter->Release(0);
      // Goes back to the Zelvo.ini in the test folder, so that later creations do not keep using
      // the broken one.
      SetDLLRegistry(m_folder.PathOf("Zelvo.ini").c_str());
      return std::vector<int>{made};
    });
    EXPECT_EQ(on.results, std::vector<int>{1});
    // More lines may follow the first, so only that one is held to the expected pieces.
    ASSERT_FALSE(on.validation.empty());
    std::vector<std::string> first = {on.validation[0]};
    ExpectOneLineWith(first, c.pieces);
    EXPECT_NE(on.validation[0].find("factory module not found"), std::string::npos);
    // This line has no validation prefix, so it lands in the other list, and RunBothWays has
    // already checked that it is the same with the switch off.
    EXPECT_NE(Join(on.other).find("[Zelvo_Error] Load ZelFact.dll Fail."), std::string::npos)
        << "the documented line stays";
  }
}

}  // namespace
}  // namespace zelvo_test
