// Every component, at every callback it makes into its host, with the host
// program stepping in by each of its re-entrant actions: releasing the
// component itself, releasing another, creating and attaching new ones, and
// ZelvoDllFreeMap with the component's auto-release flag set and not. A caller
// keeps itself alive while it calls out, so a release inside the callback
// completes once the callback has returned, exactly once, and nothing of the
// host hears from the component after that. The fixture's end checks that the
// live-component table is empty, that every host component went back and
// that no component left the table twice; AddressSanitizer watches for uses
// after free on Linux.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "lifetime_fixture.h"

namespace zelvo_test {
namespace {

struct CallbackEntry {
  int id;
  Callback callback;
  const char* name;
  // The subject is inside its own call when the host steps in, and so must
  // outlive its release until that call returns; a tick of another sink
  // reaches the host between the component's calls.
  bool busy;
};

const CallbackEntry kCallbacks[] = {
    {ID_CARD_HAND, Callback::kOwnerVisible, "OwnerVisible", true},
    {ID_CARD_HAND, Callback::kOwnerRect, "OwnerRect", true},
    {ID_CARD_HAND, Callback::kDrawRegion, "DrawRegion", true},
    {ID_DIGIT_COUNTER, Callback::kOwnerVisible, "OwnerVisible", true},
    {ID_DIGIT_COUNTER, Callback::kOwnerRect, "OwnerRect", true},
    {ID_DIGIT_COUNTER, Callback::kDrawRegion, "DrawRegion", true},
    {ID_CELL_GRID, Callback::kOwnerVisible, "OwnerVisible", true},
    {ID_CELL_GRID, Callback::kOwnerRect, "OwnerRect", true},
    {ID_CELL_GRID, Callback::kDrawRegion, "DrawRegion", true},
    {ID_NUMBER_DISPLAY, Callback::kOwnerVisible, "OwnerVisible", true},
    {ID_NUMBER_DISPLAY, Callback::kOwnerRect, "OwnerRect", true},
    {ID_NUMBER_DISPLAY, Callback::kDrawRegion, "DrawRegion", true},
    {ID_WHEEL, Callback::kRectEvent, "RectEvent", true},
    {ID_WHEEL, Callback::kFadeEvent, "FadeEvent", true},
    {ID_WHEEL, Callback::kFadePump, "FadePump", false},
    {ID_WHEEL, Callback::kWheelDecelerating, "DeceleratingEvent", true},
    {ID_WHEEL, Callback::kWheelStopped, "StoppedEvent", true},
    {ID_WHEEL, Callback::kWheelPump, "SpinPump", false},
    {ID_WHEEL, Callback::kWheelRepaint, "SpinRepaint", true},
    {ID_WHEEL, Callback::kWheelMark, "MarkMessage", true},
    {ID_SLOT_GRID, Callback::kRectEvent, "RectEvent", true},
    {ID_SLOT_GRID, Callback::kFadeEvent, "FadeEvent", true},
    {ID_SLOT_GRID, Callback::kFadePump, "FadePump", false},
    {ID_SLOT_GRID, Callback::kGridHover, "HoverEvent", true},
    {ID_SLOT_GRID, Callback::kGridClick, "ClickEvent", true},
    {ID_SLOT_GRID, Callback::kGridLeave, "LeaveEvent", true},
    {ID_SLOT_GRID, Callback::kGridRepaint, "HoverRepaint", true},
    {ID_SLOT_GRID, Callback::kGridItemRepaint, "ItemRepaint", true},
    {ID_SLOT_GRID, Callback::kGridItemRemoved, "ItemRemoved", true},
    {ID_SLOT_GRID, Callback::kGridItemsCleared, "ItemsCleared", true},
    {ID_NUMBER_CONTROL, Callback::kRectEvent, "RectEvent", true},
    {ID_NUMBER_CONTROL, Callback::kFadeEvent, "FadeEvent", true},
    {ID_NUMBER_CONTROL, Callback::kFadePump, "FadePump", false},
    {ID_NUMBER_CONTROL, Callback::kNumberRepaint, "ValueRepaint", true},
    {ID_NUMBER_CONTROL, Callback::kNumberMark, "LayoutMessage", true},
    {ID_CARD_HAND_CONTROL, Callback::kRectEvent, "RectEvent", true},
    {ID_CARD_HAND_CONTROL, Callback::kFadeEvent, "FadeEvent", true},
    {ID_CARD_HAND_CONTROL, Callback::kFadePump, "FadePump", false},
    {ID_CARD_HAND_CONTROL, Callback::kHandCapture, "PressCapture", true},
    {ID_CARD_HAND_CONTROL, Callback::kHandRepaint, "DragRepaint", true},
    {ID_CARD_HAND_CONTROL, Callback::kHandCardsRepaint, "CardsRepaint", true},
    {ID_TIME_COUNTER, Callback::kRectEvent, "RectEvent", true},
    {ID_TIME_COUNTER, Callback::kFadeEvent, "FadeEvent", true},
    {ID_TIME_COUNTER, Callback::kFadePump, "FadePump", false},
    {ID_TIME_COUNTER, Callback::kCounterWarning, "WarningListener", true},
    {ID_TIME_COUNTER, Callback::kCounterTimeUp, "TimeUpListener", true},
    {ID_TIME_COUNTER, Callback::kCounterPump, "CountPump", false},
    {ID_TIME_COUNTER, Callback::kCounterRepaint, "ModeRepaint", true},
    {ID_COLOR_GRID_PANEL, Callback::kRectEvent, "RectEvent", true},
    {ID_COLOR_GRID_PANEL, Callback::kFadeEvent, "FadeEvent", true},
    {ID_COLOR_GRID_PANEL, Callback::kFadePump, "FadePump", false},
    {ID_COLOR_GRID_PANEL, Callback::kPanelClick, "ClickEvent", true},
    {ID_COLOR_GRID_PANEL, Callback::kPanelRepaint, "CellRepaint", true},
    {ID_MSGBOX, Callback::kBoxCountdownClose, "CountdownCloseListener", true},
    {ID_MSGBOX, Callback::kBoxButtonClose, "ButtonCloseListener", true},
    {ID_MSGBOX, Callback::kBoxModalTurn, "ModalLoopTurn", true},
    {ID_MSGBOX, Callback::kBoxModalClose, "ModalCloseListener", true},
    {ID_MSGBOX, Callback::kBoxSecondsText, "SecondsText", true},
    {ID_MSGBOX, Callback::kBoxHideOnClose, "DialogHidden", true},
    {ID_MSGBOX, Callback::kBoxEndModal, "ModalEnded", true},
};

struct ActionEntry {
  Reentry action;
  const char* name;
};

const ActionEntry kActions[] = {
    {Reentry::kReleaseSelf, "ReleaseSelf"},
    {Reentry::kReleaseOther, "ReleaseOther"},
    {Reentry::kCreateAndAttach, "CreateAndAttach"},
    {Reentry::kFreeMapSelfFlagged, "FreeMapSelfFlagged"},
    {Reentry::kFreeMapOtherFlagged, "FreeMapOtherFlagged"},
};

struct MatrixCase {
  CallbackEntry callback;
  ActionEntry action;

  bool ReleasesSelf() const {
    return action.action == Reentry::kReleaseSelf || action.action == Reentry::kFreeMapSelfFlagged;
  }
  bool ReleasesOther() const {
    return action.action == Reentry::kReleaseOther ||
           action.action == Reentry::kFreeMapOtherFlagged;
  }
};

// GoogleTest would otherwise print a case as its bytes, padding included.
void PrintTo(const MatrixCase& c, std::ostream* out) {
  *out << c.callback.id << " " << c.callback.name << " " << c.action.name;
}

std::vector<MatrixCase> AllCases() {
  std::vector<MatrixCase> cases;
  for (const CallbackEntry& callback : kCallbacks)
    for (const ActionEntry& action : kActions) cases.push_back({callback, action});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<MatrixCase>& info) {
  return std::to_string(info.param.callback.id) + "_" + info.param.callback.name + "_" +
         info.param.action.name;
}

class LifetimeMatrix : public LifetimeTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(LifetimeMatrix, TheHostMayReenterInsideTheCallback) {
  const MatrixCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(MakeSubject(c.callback.id, c.callback.callback));
  ASSERT_TRUE(Drive(c.callback.callback, c.action.action)) << "the callback was never made";

  const size_t before = liveBefore;
  if (c.ReleasesSelf()) {
    EXPECT_EQ(liveInside, c.callback.busy ? before : before - 1)
        << (c.callback.busy ? "freed inside its own callback" : "a release outside a call waits");
    EXPECT_EQ(LiveComponentCount(), before - 1) << "the release completes once, at the return";
  } else if (c.ReleasesOther()) {
    EXPECT_EQ(liveInside, before - 1) << "the bystander is not busy";
    EXPECT_EQ(LiveComponentCount(), before - 1);
    EXPECT_EQ(subject.component->GetComponentID(), subject.id);
  } else {
    EXPECT_EQ(liveInside, before + 1);
    EXPECT_EQ(LiveComponentCount(), before + 1);
    EXPECT_EQ(subject.component->GetComponentID(), subject.id);
  }

  const int heard = SubjectHostCalls();
  CarryOn();
  if (c.ReleasesSelf()) {
    EXPECT_EQ(SubjectHostCalls(), heard) << "the host heard from a released component";
    EXPECT_EQ(world->GetTimerSinkCount(), 0) << "a released component still ticks";
  }
}

INSTANTIATE_TEST_SUITE_P(Matrix, LifetimeMatrix, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace zelvo_test
