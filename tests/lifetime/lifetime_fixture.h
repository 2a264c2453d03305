// One component of the module, the subject, made as a host makes it on host
// objects of the test's own (host_hooks.h), beside a bystander of the same kind
// made on the reference host's objects, in one world on a steered clock. The
// host program steps in at one of the subject's callbacks with one of its
// re-entrant actions, and the fixture reads back what the module did.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/live_component_table.h"
#include "hooked_msgbox_window.h"
#include "host_hooks.h"
#include "msgbox_fixture.h"
#include "png_strip.h"
#include "steered_world_test.h"
#include "zelvo/card_hand.h"
#include "zelvo/card_hand_control.h"
#include "zelvo/cell_grid.h"
#include "zelvo/color_grid_panel.h"
#include "zelvo/digit_counter.h"
#include "zelvo/msgbox.h"
#include "zelvo/number_control.h"
#include "zelvo/number_display.h"
#include "zelvo/slot_grid.h"
#include "zelvo/time_counter.h"
#include "zelvo/wheel_control.h"

namespace zelvo_test {

// What the host program does inside the callback.
enum class Reentry {
  kReleaseSelf,
  kReleaseOther,
  kCreateAndAttach,
  kFreeMapSelfFlagged,   // ZelvoDllFreeMap with the subject's auto-release set
  kFreeMapOtherFlagged,  // the same with only the bystander's set
};

// The callbacks a component makes into the host, each with how a host makes
// the component reach it.
enum class Callback {
  // Elements: their owner's notices and the surface they draw on.
  kOwnerVisible,
  kOwnerRect,
  kDrawRegion,
  // Every control on an element host.
  kRectEvent,
  kFadeEvent,
  kFadePump,  // a host sink ticked in the same pump as the control's fade
  kWheelDecelerating,
  kWheelStopped,
  kWheelPump,
  kWheelRepaint,
  kWheelMark,  // the message after which a control marks its element
  kGridHover,
  kGridClick,
  kGridLeave,
  kGridRepaint,
  kGridItemRepaint,
  kGridItemRemoved,
  kGridItemsCleared,
  kNumberRepaint,
  kNumberMark,
  kHandCapture,
  kHandRepaint,
  kHandCardsRepaint,
  kCounterWarning,
  kCounterTimeUp,
  kCounterPump,
  kCounterRepaint,
  kPanelClick,
  kPanelRepaint,
  // The message box on its own window.
  kBoxCountdownClose,
  kBoxButtonClose,
  kBoxModalTurn,
  kBoxModalClose,
  // The same on a window of the host's own, whose dialog and time text are
  // the host's objects too.
  kBoxSecondsText,
  kBoxHideOnClose,
  kBoxEndModal,
};

// One component the test made, and what the host keeps of it.
struct Made {
  int id = 0;
  IComponent* component = nullptr;
  int h = 0;  // a control's element
  IRefHostMsgBoxWindow* window = nullptr;
  bool released = false;
};

class LifetimeTest : public SteeredWorldTest {
 protected:
  static constexpr int kWorldWidth = 300;
  static constexpr int kWorldHeight = 200;

  void SetUp() override;
  void TearDown() override;

  static bool IsElement(int id) {
    return id == ID_CARD_HAND || id == ID_DIGIT_COUNTER || id == ID_CELL_GRID ||
           id == ID_NUMBER_DISPLAY;
  }
  static IVisualElement* ElementOf(const Made& made);
  static IVisualControl* ControlOf(const Made& made) {
    return InterfaceFromComponent<IVisualControl>(made.component);
  }

  // The subject, on the hooked host objects, at the top left; a bystander
  // on the world's own, at the top right; what the host makes inside a
  // callback goes below them.
  void MakeSubject(int id, Callback callback);
  void MakeBystander();
  Made Make(int id, bool hooked, int left, int top);

  // Arms the callback's hook point with the re-entrant action, then makes the
  // subject reach it; false when it never did.
  bool Drive(Callback callback, Reentry action);
  // What a host keeps doing afterwards: ticks, the mouse over every control,
  // the message boxes' timers.
  void CarryOn();

  void Act(Reentry action);
  void Release(Made& made);
  void FreeMap();
  // Every call that reached the subject's host objects so far.
  int SubjectHostCalls() const;

  CHookedElementHost* hooked = nullptr;
  std::unique_ptr<CHookedTracker> tracker;
  std::unique_ptr<CHookedElementTree> hookedTree;
  std::unique_ptr<CHookedContainer> container;
  CHookedOwner owner;
  CHookedListener listener;
  CHookedSink sink;
  std::unique_ptr<CHookedSurface> surface;
  Made subject;
  Made bystander;
  std::vector<Made> created;
  std::unique_ptr<ClockDriver> driver;
  // The host's own message-box window, for the box that takes it.
  IRefHostMsgBoxWindow* hostWindow = nullptr;
  std::unique_ptr<CHookedMsgBoxWindow> hookedWindow;
  size_t liveBefore = 0;
  size_t liveInside = 0;
  int actions = 0;

 private:
  HookPoint* PointOf(Callback callback);
  void StartSink();
  void Ticks(int ms, int count, const HookPoint& until);
  IRefHostMsgBoxWindow* NewestWindow();

  std::unique_ptr<CHookedElementHost> m_hooked;
  SurfacePtr m_surface;
  HookPoint m_turn;
  bool m_bSinkStarted = false;
  size_t m_nLiveAtStart = 0;
  std::string m_wheelPicture, m_faces, m_digits;
  PFN_RefHostSetDialogLayoutFile m_setLayout = nullptr;
  PFN_RefHostMsgBoxWindowCount m_windowCount = nullptr;
  PFN_RefHostGetMsgBoxWindow m_getWindow = nullptr;
  std::unique_ptr<LoadedModule> m_module;
};

}  // namespace zelvo_test
