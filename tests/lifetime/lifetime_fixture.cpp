#include "lifetime_fixture.h"

#include <cstdint>

#include "frame/exports.h"
#include "zelvo/control_base.h"
#include "zelvo/module_exports.h"

namespace zelvo_test {
namespace {

constexpr DWORD kClockStart = 1000;
constexpr int kTickMs = 40;
// Far more than any drive needs; a callback that never comes fails the case.
constexpr int kTickLimit = 400;
constexpr int kCardWidth = 20;
constexpr int kCardHeight = 30;
constexpr int kDigitSide = 4;
constexpr unsigned kColour = 0x00FF00u;

unsigned PointerValue(const void* p) {
  return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p));
}

}  // namespace

void LifetimeTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(StartSteered(kWorldWidth, kWorldHeight, kClockStart));
  ASSERT_NO_FATAL_FAILURE(RouteToModule("an element of a control"));
  m_module = std::make_unique<LoadedModule>(kZelvoModuleFile);
  m_wheelPicture = WriteStripPng(m_folder, "wheel.png", 1, 40, 30, &SolidFramePixel);
  m_faces = WriteStripPng(m_folder, "cards@55.png", 55, kCardWidth, kCardHeight, &SolidFramePixel);
  m_digits = WriteStripPng(m_folder, "digits@10.png", 10, kDigitSide, kDigitSide, &SolidFramePixel);
  HMODULE refhost = m_session.Module();
  m_setLayout = GetProcAs<PFN_RefHostSetDialogLayoutFile>(refhost, "RefHostSetDialogLayoutFile");
  m_windowCount = GetProcAs<PFN_RefHostMsgBoxWindowCount>(refhost, "RefHostMsgBoxWindowCount");
  m_getWindow = GetProcAs<PFN_RefHostGetMsgBoxWindow>(refhost, "RefHostGetMsgBoxWindow");
  ASSERT_TRUE(m_setLayout && m_windowCount && m_getWindow);
  m_folder.WriteFile("msgbox.layout", kMsgBoxLayout);
  ASSERT_EQ(m_setLayout(kLayoutArgument, m_folder.PathOf("msgbox.layout").c_str()), 1);
  driver = std::make_unique<ClockDriver>(m_clock.get());
  m_hooked = std::make_unique<CHookedElementHost>(host);
  hooked = m_hooked.get();
  tracker = std::make_unique<CHookedTracker>(world->GetUpdateTracker());
  hookedTree = std::make_unique<CHookedElementTree>(tree);
  container = std::make_unique<CHookedContainer>(world->GetContainer());
  m_surface = NewSurface(100, 100);
  ASSERT_NE(m_surface, nullptr);
  surface = std::make_unique<CHookedSurface>(m_surface.get());
  m_nLiveAtStart = LiveComponentCount();
}

void LifetimeTest::TearDown() {
  if (m_bSinkStarted) SinkRegistryOf(world->GetHostWindow()->GetTimerService(1))->Stop(&sink);
  for (Made& made : created) Release(made);
  Release(bystander);
  Release(subject);
  if (hostWindow != nullptr) hostWindow->Release(0);
  EXPECT_EQ(LiveComponentCount(), m_nLiveAtStart) << "components left in the live table";
  if (m_windowCount != nullptr) {
    EXPECT_EQ(m_windowCount(), 0) << "message-box windows left";
  }
  if (m_setLayout != nullptr) m_setLayout(kLayoutArgument, nullptr);
  const std::string text = m_capture.Text();
  EXPECT_EQ(text.find("not exist"), std::string::npos) << "a component left the table twice";
  m_module.reset();
  SteeredWorldTest::TearDown();
}

IVisualElement* LifetimeTest::ElementOf(const Made& made) {
  switch (made.id) {
    case ID_CARD_HAND:
      return ComponentAs<ICardHandView>(made.component);
    case ID_DIGIT_COUNTER:
      return ComponentAs<IDigitCounter>(made.component);
    case ID_CELL_GRID:
      return ComponentAs<ICellGrid>(made.component);
    case ID_NUMBER_DISPLAY:
      return ComponentAs<INumberDisplay>(made.component);
    default:
      return nullptr;
  }
}

Made LifetimeTest::Make(int id, bool hooked, int left, int top) {
  Made made;
  made.id = id;
  made.component = CreateComponent(id, 0);
  EXPECT_NE(made.component, nullptr) << id;
  if (made.component == nullptr) return made;
  if (IsElement(id)) {
    IVisualElement* element = ElementOf(made);
    const RECT clip = {0, 0, 100, 100};
    element->SetClipRect(&clip);
    if (hooked) element->SetOwner(&owner, nullptr);
    return made;
  }
  if (id == ID_MSGBOX) {
    IMsgBox* box = ComponentAs<IMsgBox>(made.component);
    EXPECT_NE(box->Create(kLayoutArgument), 0) << "the box did not bind";
    made.window = NewestWindow();
    if (made.window != nullptr) made.window->SetModalDriver(driver.get());
    if (hooked) EventSourceOf(box)->Advise(AsEventListener(&listener), 1);
    return made;
  }
  int width = 100, height = 50;
  IPropertySet* set = NewSet();
  world->PutHostObjects(set, 0);
  if (hooked) {
    set->SetUInt(PID_ELEMENT_HOST, PointerValue(static_cast<IElementHost*>(m_hooked.get())));
    set->SetUInt(PID_ELEMENT_TREE, PointerValue(static_cast<IElementTree*>(hookedTree.get())));
  }
  switch (id) {
    case ID_WHEEL:
      width = 40, height = 30;
      set->SetString(PID_WHEEL_IMAGE, m_wheelPicture.c_str());
      set->SetFloat(PID_WHEEL_ADD_TIME, 0.2f);
      set->SetFloat(PID_WHEEL_AV_TIME, 0.0f);
      set->SetFloat(PID_WHEEL_SUB_TIME, 0.2f);
      break;
    case ID_SLOT_GRID:
      width = height = 46;
      set->SetInt(PID_SLOTGRID_ROWS, 2);
      set->SetInt(PID_SLOTGRID_COLUMNS, 2);
      set->SetInt(PID_SLOTGRID_CELL_WIDTH, 20);
      set->SetInt(PID_SLOTGRID_CELL_HEIGHT, 20);
      set->SetInt(PID_SLOTGRID_BORDER, 0);
      set->SetInt(PID_SLOTGRID_LINE_WIDTH, 1);
      break;
    case ID_CARD_HAND_CONTROL:
      set->SetString(PID_CARD_IMAGE, m_faces.c_str());
      set->SetString(PID_CARD_LIST, "[1,1];[1,2];[1,3]");
      break;
    case ID_TIME_COUNTER:
      width = 100, height = 20;
      set->SetString(PID_TIMER_DIGIT_IMAGE, m_digits.c_str());
      set->SetUInt(PID_TIMER_DIGIT_SPACING, 0);
      set->SetUInt(PID_TIMER_DIGIT_X, 0);
      set->SetUInt(PID_TIMER_DIGIT_Y, 0);
      break;
    case ID_COLOR_GRID_PANEL:
      width = 36, height = 25;
      set->SetInt(PID_GRID_ROWS, 2);
      set->SetInt(PID_GRID_COLUMNS, 3);
      set->SetInt(PID_GRID_HGAP, 1);
      set->SetInt(PID_GRID_VGAP, 1);
      set->SetInt(PID_GRID_CELL_WIDTH, 10);
      set->SetInt(PID_GRID_CELL_HEIGHT, 10);
      break;
    default:
      break;
  }
  set->SetInt(PID_LEFT, left);
  set->SetInt(PID_TOP, top);
  set->SetInt(PID_WIDTH, width);
  set->SetInt(PID_HEIGHT, height);
  IVisualControl* control = ControlOf(made);
  control->ApplyProperties(set);
  EXPECT_EQ(control->Create(0, nullptr), 1) << id;
  made.h = control->GetHandle();
  if (hooked) {
    EXPECT_TRUE(AttachThrough(host, tree, container.get(), tracker.get(), made.h));
  } else {
    world->AttachControls(made.h);
  }
  if (id == ID_COLOR_GRID_PANEL)
    CellGridDataOf(ComponentAs<IColorGridPanel>(made.component))->SetCell(0, kColour);
  if (id == ID_TIME_COUNTER) {
    ITimeCounterCtrl* counter = ComponentAs<ITimeCounterCtrl>(made.component);
    counter->SetRange(0, 3);
    counter->SetWarningTime(2);
    if (hooked) EventSourceOf(counter)->Advise(AsEventListener(&listener), 1);
  }
  return made;
}

void LifetimeTest::MakeSubject(int id, Callback callback) {
  if (callback == Callback::kBoxSecondsText || callback == Callback::kBoxHideOnClose ||
      callback == Callback::kBoxEndModal) {
    IComponent* window = m_client->CreateComponent(ID_MSGBOX_WINDOW, 0);
    ASSERT_NE(window, nullptr);
    hostWindow = static_cast<IRefHostMsgBoxWindow*>(static_cast<IMsgBoxWindow*>(window));
    hostWindow->SetModalDriver(driver.get());
    hookedWindow = std::make_unique<CHookedMsgBoxWindow>(hostWindow, "QvMsgBoxStaticTime");
    subject.id = id;
    subject.component = CreateComponent(id, 0);
    ASSERT_NE(subject.component, nullptr);
    IMsgBox* box = ComponentAs<IMsgBox>(subject.component);
    ASSERT_EQ(box->CreateInWindow(hookedWindow.get(), kLayoutArgument, 0), REFHOST_DIALOG_HANDLE);
    EventSourceOf(box)->Advise(AsEventListener(&listener), 1);
  } else {
    subject = Make(id, true, 10, 10);
    ASSERT_NE(subject.component, nullptr);
  }
  MakeBystander();
}

void LifetimeTest::MakeBystander() {
  bystander = Make(subject.id, false, 160, 10);
  ASSERT_NE(bystander.component, nullptr);
}

IRefHostMsgBoxWindow* LifetimeTest::NewestWindow() {
  const int count = m_windowCount();
  return count > 0 ? m_getWindow(count - 1) : nullptr;
}

void LifetimeTest::Release(Made& made) {
  if (made.component == nullptr || made.released) return;
  made.released = true;
  made.component->Release(0);
  // The host's own part: the control's element goes with the control.
  if (made.h != 0) world->DestroyElement(made.h);
}

void LifetimeTest::FreeMap() {
  ZelvoDllFreeMap();
  if (auto freeMap = m_module->Export<void (*)()>("ZelvoDllFreeMap")) freeMap();
}

void LifetimeTest::Act(Reentry action) {
  ++actions;
  switch (action) {
    case Reentry::kReleaseSelf:
      Release(subject);
      break;
    case Reentry::kReleaseOther:
      Release(bystander);
      break;
    case Reentry::kCreateAndAttach:
      created.push_back(Make(subject.id, false, 10 + 60 * static_cast<int>(created.size()), 120));
      break;
    case Reentry::kFreeMapSelfFlagged:
      subject.component->SetAutoRelease(1);
      FreeMap();
      subject.released = true;
      if (subject.h != 0) world->DestroyElement(subject.h);
      break;
    case Reentry::kFreeMapOtherFlagged:
      bystander.component->SetAutoRelease(1);
      FreeMap();
      bystander.released = true;
      if (bystander.h != 0) world->DestroyElement(bystander.h);
      break;
  }
  liveInside = LiveComponentCount();
}

HookPoint* LifetimeTest::PointOf(Callback callback) {
  switch (callback) {
    case Callback::kOwnerVisible:
      return &owner.visible;
    case Callback::kOwnerRect:
      return &owner.rect;
    case Callback::kDrawRegion:
      return &surface->region;
    case Callback::kRectEvent:
      hooked->eventCode = EVT_RECT_CHANGED;
      return &hooked->event;
    case Callback::kFadeEvent:
      hooked->eventCode = EVT_FADE_OUT_DONE;
      return &hooked->event;
    case Callback::kWheelDecelerating:
      hooked->eventCode = EVT_WHEEL_DECELERATING;
      return &hooked->event;
    case Callback::kWheelStopped:
      hooked->eventCode = EVT_WHEEL_STOPPED;
      return &hooked->event;
    case Callback::kGridHover:
      hooked->eventCode = EVT_SLOTGRID_HOVER;
      return &hooked->event;
    case Callback::kGridClick:
      hooked->eventCode = EVT_SLOTGRID_CLICK;
      return &hooked->event;
    case Callback::kGridLeave:
      hooked->eventCode = EVT_SLOTGRID_LEAVE;
      return &hooked->event;
    case Callback::kPanelClick:
      hooked->eventCode = EVT_GRID_CELL_CLICKED;
      return &hooked->event;
    case Callback::kFadePump:
    case Callback::kWheelPump:
    case Callback::kCounterPump:
      return &sink.tick;
    case Callback::kWheelRepaint:
    case Callback::kGridRepaint:
    case Callback::kGridItemRepaint:
    case Callback::kNumberRepaint:
    case Callback::kHandRepaint:
    case Callback::kHandCardsRepaint:
    case Callback::kCounterRepaint:
    case Callback::kPanelRepaint:
      return &tracker->invalidate;
    case Callback::kHandCapture:
      return &hooked->capture;
    case Callback::kGridItemRemoved:
    case Callback::kGridItemsCleared:
      return &container->remove;
    case Callback::kWheelMark:
    case Callback::kNumberMark:
      return &hookedTree->flagA;
    case Callback::kCounterWarning:
    case Callback::kBoxCountdownClose:
    case Callback::kBoxButtonClose:
    case Callback::kBoxModalClose:
      return &listener.first;
    case Callback::kCounterTimeUp:
      return &listener.second;
    case Callback::kBoxModalTurn:
      return &m_turn;
    case Callback::kBoxSecondsText:
      return hookedWindow->time ? &hookedWindow->time->seconds : nullptr;
    case Callback::kBoxHideOnClose:
      return hookedWindow->dialog ? &hookedWindow->dialog->hide : nullptr;
    case Callback::kBoxEndModal:
      return hookedWindow->dialog ? &hookedWindow->dialog->endModal : nullptr;
  }
  return nullptr;
}

void LifetimeTest::StartSink() {
  ITimerSinkRegistry* registry = SinkRegistryOf(world->GetHostWindow()->GetTimerService(1));
  ASSERT_NE(registry, nullptr);
  registry->Start(&sink, 0);
  m_bSinkStarted = true;
}

void LifetimeTest::Ticks(int ms, int count, const HookPoint& until) {
  for (int i = 0; i < count && until.calls == 0; ++i) Tick(static_cast<DWORD>(ms));
}

bool LifetimeTest::Drive(Callback callback, Reentry action) {
  HookPoint* point = PointOf(callback);
  if (point == nullptr) return false;
  liveBefore = LiveComponentCount();
  point->calls = 0;
  point->armed = [this, action] { Act(action); };
  const Made& s = subject;
  switch (callback) {
    case Callback::kOwnerVisible:
      ElementOf(s)->SetVisible(0);
      break;
    case Callback::kOwnerRect: {
      const RECT clip = {0, 0, 50, 50};
      ElementOf(s)->SetClipRect(&clip);
      break;
    }
    case Callback::kDrawRegion:
      ElementOf(s)->Draw(surface.get(), 0, 0);
      break;
    case Callback::kRectEvent: {
      const RECT rect = {12, 12, 70, 50};
      ControlOf(s)->SetRect(&rect);
      break;
    }
    case Callback::kFadePump:
      StartSink();
      [[fallthrough]];
    case Callback::kFadeEvent:
      host->GetControlBase(s.h)->FadeTo(0, 4 * kTickMs);
      Ticks(kTickMs, kTickLimit, *point);
      break;
    case Callback::kWheelPump:
      StartSink();
      [[fallthrough]];
    case Callback::kWheelDecelerating:
    case Callback::kWheelStopped:
    case Callback::kWheelRepaint:
      ComponentAs<IWheelControl>(s.component)->StartSpin();
      Ticks(kTickMs, kTickLimit, *point);
      break;
    case Callback::kGridHover:
    case Callback::kGridRepaint:
      world->MouseMove(20, 20);
      break;
    case Callback::kGridClick:
      world->MouseDown(20, 20, REFHOST_BUTTON_LEFT);
      world->MouseUp(20, 20, REFHOST_BUTTON_LEFT);
      break;
    case Callback::kGridLeave:
      world->MouseMove(20, 20);
      world->MouseMove(kWorldWidth - 1, kWorldHeight - 1);
      break;
    case Callback::kGridItemRepaint:
      ComponentAs<ISlotGridControl>(s.component)->AddItem(0, "item.png", 5);
      break;
    case Callback::kGridItemRemoved: {
      ISlotGridControl* grid = ComponentAs<ISlotGridControl>(s.component);
      grid->AddItem(0, "item.png", 5);
      grid->RemoveItem(0);
      break;
    }
    case Callback::kGridItemsCleared: {
      ISlotGridControl* grid = ComponentAs<ISlotGridControl>(s.component);
      grid->AddItem(0, "item.png", 5);
      grid->AddItem(1, "item.png", 6);
      grid->RemoveAllItems();
      break;
    }
    case Callback::kNumberRepaint:
      ComponentAs<INumberControl>(s.component)->SetValue(42);
      break;
    case Callback::kWheelMark:
    case Callback::kNumberMark: {
      IPropertySet* message = NewSet();
      message->SetInt(PID_MESSAGE_CODE, 1);
      host->GetControlBase(s.h)->HandleMessage(message);
      break;
    }
    case Callback::kHandCardsRepaint:
      CardHandOf(ComponentAs<ICardHandControl>(s.component))->AddCard(PackCard(MakeCard(2, 5)));
      break;
    case Callback::kCounterRepaint:
      ComponentAs<ITimeCounterCtrl>(s.component)->SetDisplayMode(TIMER_DISPLAY_BAR);
      break;
    case Callback::kHandCapture:
      world->MouseDown(15, 35, REFHOST_BUTTON_LEFT);
      world->MouseUp(15, 35, REFHOST_BUTTON_LEFT);
      break;
    case Callback::kHandRepaint:
      world->MouseDown(15, 35, REFHOST_BUTTON_LEFT);
      world->MouseMove(45, 35);
      world->MouseUp(45, 35, REFHOST_BUTTON_LEFT);
      break;
    case Callback::kCounterPump:
      StartSink();
      [[fallthrough]];
    case Callback::kCounterWarning:
    case Callback::kCounterTimeUp:
      ComponentAs<ITimeCounterCtrl>(s.component)->Start(1);
      Ticks(500, kTickLimit, *point);
      break;
    case Callback::kPanelClick:
      world->MouseDown(14, 14, REFHOST_BUTTON_LEFT);
      world->MouseUp(14, 14, REFHOST_BUTTON_LEFT);
      break;
    case Callback::kPanelRepaint:
      CellGridDataOf(ComponentAs<IColorGridPanel>(s.component))->SetCell(1, kColour);
      break;
    case Callback::kBoxCountdownClose: {
      IMsgBox* box = ComponentAs<IMsgBox>(s.component);
      IRefHostMsgBoxWindow* window = s.window;
      box->SetCountdown(1);
      box->Show();
      m_clock->Advance(1000);
      window->RunTimers();
      break;
    }
    case Callback::kBoxButtonClose: {
      IMsgBox* box = ComponentAs<IMsgBox>(s.component);
      box->Show();
      s.window->Click(s.window->FindChild("QvMsgBoxBtnOK"));
      break;
    }
    case Callback::kBoxSecondsText: {
      IMsgBox* box = ComponentAs<IMsgBox>(s.component);
      box->SetCountdown(2);
      box->Show();
      m_clock->Advance(1000);
      hostWindow->RunTimers();
      break;
    }
    case Callback::kBoxHideOnClose: {
      IMsgBox* box = ComponentAs<IMsgBox>(s.component);
      box->Show();
      hostWindow->Click(hostWindow->FindChild("QvMsgBoxBtnOK"));
      break;
    }
    case Callback::kBoxEndModal: {
      IMsgBox* box = ComponentAs<IMsgBox>(s.component);
      box->SetCountdown(1);
      box->DoModal();
      break;
    }
    case Callback::kBoxModalTurn:
      driver->onTurn = [this](IRefHostMsgBoxWindow*, int elapsed) {
        if (elapsed >= 500) m_turn.Hit();
      };
      [[fallthrough]];
    case Callback::kBoxModalClose: {
      IMsgBox* box = ComponentAs<IMsgBox>(s.component);
      box->SetCountdown(2);
      box->DoModal();
      driver->onTurn = nullptr;
      break;
    }
  }
  if (m_bSinkStarted) {
    SinkRegistryOf(world->GetHostWindow()->GetTimerService(1))->Stop(&sink);
    m_bSinkStarted = false;
  }
  const bool reached = point->calls > 0 && actions > 0;
  point->armed = nullptr;
  return reached;
}

void LifetimeTest::CarryOn() {
  for (int i = 0; i < 8; ++i) Tick(500);
  for (int x = 0; x < kWorldWidth; x += 10) world->MouseMove(x, 25);
  world->MouseMove(kWorldWidth - 1, kWorldHeight - 1);
  if (hostWindow != nullptr) {
    m_clock->Advance(3000);
    hostWindow->RunTimers();
    hostWindow->Click(hostWindow->FindChild("QvMsgBoxBtnOK"));
  }
  for (Made* made : {&subject, &bystander}) {
    if (made->released || made->window == nullptr) continue;
    m_clock->Advance(3000);
    made->window->RunTimers();
  }
}

int LifetimeTest::SubjectHostCalls() const {
  int calls = hooked->calls + tracker->calls + container->calls + owner.visible.calls +
              owner.rect.calls + surface->region.calls + listener.first.calls +
              listener.second.calls;
  if (hookedWindow && hookedWindow->dialog)
    calls += hookedWindow->dialog->hide.calls + hookedWindow->dialog->endModal.calls;
  if (hookedWindow && hookedWindow->time) calls += hookedWindow->time->seconds.calls;
  return calls;
}

}  // namespace zelvo_test
