// The time counter's properties hook and its table, in the order it reads them,
// after the common control rows. Every effect goes through the counter's own
// interface, so that a set does exactly what the same calls would.
#include "controlbase/control_base_properties.h"
#include "controls/control_events.h"
#include "frame/component_tables.h"
#include "frame/validation.h"
#include "timecounter/time_counter.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

// Applies only the properties the set holds, in a fixed order that matters: the bounds come before
// the time that is checked against them, and the run comes last. Since Start and Stop both reset
// the time, a set with bounds 60 and 0, direction 0, time 20 and run 1 passes through 20000 ms and
// starts from 60000.
void CTimeCounterCtrl::OnApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return;
  // A listener that a setter notifies may release the counter.
  CUsageGuard guard(*this);
  ValidatePropertyTypes(kComponentId, properties);
  ITimeCounterCtrl* self = Self();
  auto uintOf = [properties](int id) { return properties->GetUInt(id, 0); };
  auto intOf = [properties](int id) { return properties->GetInt(id, 0); };
  // The forced last byte means a setter receives a terminated string of at most 259 characters.
  auto stringOf = [properties](int id, char* name) {
    properties->GetString(id, name, kNameSize, 0);
    name[kNameSize - 1] = '\0';
  };
  // SetRange needs both values, so one bound alone leaves the range as it is.
  if (properties->HasUInt(PID_TIMER_LIMIT_A) && properties->HasUInt(PID_TIMER_LIMIT_B))
    self->SetRange(uintOf(PID_TIMER_LIMIT_A), uintOf(PID_TIMER_LIMIT_B));
  // SetRange refreshes the display, which can send the warning; if its listener released the
  // counter, the remaining properties are dropped.
  if (!m_bInitialised) return;
  if (properties->HasUInt(PID_TIMER_DISPLAY_MODE))
    self->SetDisplayMode(static_cast<int>(uintOf(PID_TIMER_DISPLAY_MODE)));
  if (properties->HasUInt(PID_TIMER_BAR_DIRECTION))
    self->SetBarDirection(static_cast<int>(uintOf(PID_TIMER_BAR_DIRECTION)));
  // Zero, or a value that turns negative in the cast, switches the warning off in InWarningZone.
  if (properties->HasUInt(PID_TIMER_WARN_SECONDS))
    self->SetWarningTime(static_cast<int>(uintOf(PID_TIMER_WARN_SECONDS)));
  if (properties->HasUInt(PID_TIMER_DIGIT_SPACING))
    self->SetDigitSpacing(static_cast<int>(uintOf(PID_TIMER_DIGIT_SPACING)));
  if (properties->HasUInt(PID_TIMER_DIGIT_X) && properties->HasUInt(PID_TIMER_DIGIT_Y))
    self->SetDigitPosition(static_cast<int>(uintOf(PID_TIMER_DIGIT_X)),
                           static_cast<int>(uintOf(PID_TIMER_DIGIT_Y)));
  // The leading zeros and the direction are rows of type Int and are asked for with HasInt; the
  // type in kRows and the call here have to change together.
  if (properties->HasInt(PID_TIMER_LEADING_ZEROS))
    self->SetDigitLeadingZeros(intOf(PID_TIMER_LEADING_ZEROS));
  if (properties->HasInt(PID_TIMER_COUNT_UP)) m_bCountUp = intOf(PID_TIMER_COUNT_UP);
  // One buffer serves the three names, each read just before its setter; a callee that kept the
  // pointer would find the next name in it.
  char name[kNameSize] = {};
  if (properties->HasString(PID_TIMER_BAR_IMAGE)) {
    stringOf(PID_TIMER_BAR_IMAGE, name);
    self->SetBarImage(name);
  }
  if (properties->HasString(PID_TIMER_BAR_BACK_IMAGE)) {
    stringOf(PID_TIMER_BAR_BACK_IMAGE, name);
    self->SetBarBackImage(name);
  }
  if (properties->HasString(PID_TIMER_DIGIT_IMAGE)) {
    stringOf(PID_TIMER_DIGIT_IMAGE, name);
    self->SetDigitImage(name);
  }
  // Checked against the bounds set above: with 10 and 30 s, a time of 40 is ignored.
  if (properties->HasUInt(PID_TIMER_TIME)) self->SetTime(uintOf(PID_TIMER_TIME));
  // SetTime can also send the warning, and a counter released there must not be started again.
  if (!m_bInitialised) return;
  // An absent property leaves a run as it is, while a 0 stops it, which is why presence is tested
  // apart from the value.
  if (properties->HasInt(PID_TIMER_RUN)) {
    if (intOf(PID_TIMER_RUN) != 0)
      self->Start(m_bCountUp);
    else
      self->Stop();
  }
  if (!m_bInitialised) return;
  // The digit setters only pass their values on, so this call is what asks for the repaint.
  m_control.Invalidate(0);
}

namespace {

// The 259 is kNameSize less the terminator and has to follow that constant.
constexpr const char* kPictureFormat =
    "a picture name as the host's resource loader (336) reads it from its \"Background\" "
    "section; the reference host takes a PNG path; at most 259 characters are read";

// The default column repeats member initialisers as text, with times in seconds: "30" stands for
// the 30000 ms of m_dwMaxTime. Changing one means changing the other.
const PropertyRow kRows[] = {
    {ZELVO_PROPERTY_ID(PID_TIMER_LIMIT_A), PropertyType::UInt, "30", nullptr,
     "One bound in seconds; with `PID_TIMER_LIMIT_B` only (`SetRange`, either order). A range "
     "above 99 s widens the digits to the seconds its upper bound needs."},
    {ZELVO_PROPERTY_ID(PID_TIMER_LIMIT_B), PropertyType::UInt, "0", nullptr,
     "The other bound in seconds; read only together with `PID_TIMER_LIMIT_A`."},
    {ZELVO_PROPERTY_ID(PID_TIMER_DISPLAY_MODE), PropertyType::UInt, "0", nullptr,
     "0 the digits, 1 the bar and its back; any other value shows neither."},
    {ZELVO_PROPERTY_ID(PID_TIMER_BAR_DIRECTION), PropertyType::UInt, "1", nullptr,
     "The side the bar grows from: 0 left, 1 right, 2 top, 3 bottom; others show no bar."},
    {ZELVO_PROPERTY_ID(PID_TIMER_WARN_SECONDS), PropertyType::UInt, "0", nullptr,
     "`OnTimeWarning` once a run has less than this many seconds left; 0 never."},
    {ZELVO_PROPERTY_ID(PID_TIMER_DIGIT_SPACING), PropertyType::UInt, "0", nullptr,
     "Pixels between the digits."},
    {ZELVO_PROPERTY_ID(PID_TIMER_DIGIT_X), PropertyType::UInt, "0", nullptr,
     "The digits' left edge in the control; only with `PID_TIMER_DIGIT_Y`."},
    {ZELVO_PROPERTY_ID(PID_TIMER_DIGIT_Y), PropertyType::UInt, "0", nullptr,
     "The digits' top edge in the control; only with `PID_TIMER_DIGIT_X`."},
    {ZELVO_PROPERTY_ID(PID_TIMER_LEADING_ZEROS), PropertyType::Int, "0", nullptr,
     "Nonzero shows the digits' leading zeros."},
    {ZELVO_PROPERTY_ID(PID_TIMER_COUNT_UP), PropertyType::Int, "1", nullptr,
     "The direction of the next `PID_TIMER_RUN`: nonzero from the lower bound up, 0 from the "
     "upper bound down; a running count keeps its own."},
    {ZELVO_PROPERTY_ID(PID_TIMER_BAR_IMAGE), PropertyType::String, "none", kPictureFormat,
     "The bar, clipped to the time over the upper bound."},
    {ZELVO_PROPERTY_ID(PID_TIMER_BAR_BACK_IMAGE), PropertyType::String, "none", kPictureFormat,
     "The picture under the bar, its alpha 255 times the time over the upper bound."},
    {ZELVO_PROPERTY_ID(PID_TIMER_DIGIT_IMAGE), PropertyType::String, "none",
     "an image name as the digit counter (839) loads it, frames 0 to 9 the digits",
     "The digit pictures."},
    {ZELVO_PROPERTY_ID(PID_TIMER_TIME), PropertyType::UInt, "0", nullptr,
     "The time in seconds (`SetTime`); one outside the bounds is ignored."},
    {ZELVO_PROPERTY_ID(PID_TIMER_RUN), PropertyType::Int, "none", nullptr,
     "Read last: nonzero starts a run in the direction of `PID_TIMER_COUNT_UP`, 0 stops it."},
};

}  // namespace

// Constant-initialised, so the table is complete before any static constructor can read it. The
// row counts come from sizeof, so a new row in kRows is counted without another edit.
constinit const ComponentTable g_timeCounterTable = {
    ID_TIME_COUNTER,
    "time counter",
    "zelvo/time_counter.h",
    "ITimeCounterCtrl",
    "IEventSource",
    static_cast<int>(sizeof(void*)),
    static_cast<int>(ComponentOffset<ITimeCounterCtrl>()),
    "ITimeCounterCtrl::ApplyProperties",
    kRows,
    static_cast<int>(sizeof kRows / sizeof kRows[0]),
    kControlEventRows,
    static_cast<int>(sizeof kControlEventRows / sizeof kControlEventRows[0]),
    "The element host, tree and host window (`PID_ELEMENT_HOST`, `PID_ELEMENT_TREE`, "
    "`PID_HOST_WINDOW`), then `Create`. The host shows the control by handing its container "
    "and tracker to the control base and calling `AttachToContainer`, which places the "
    "control's layer, the digits, the bar back and the bar. A run ticks on the host window's "
    "timer service (kind 1); without one `Start` resets the time and nothing ticks. "
    "`IEventSource`, one pointer after the main interface, registers `ITimeCounterListener`s, "
    "which hear `OnTimeWarning` and `OnTimeUp` with the control's node handle; no event is "
    "sent for either.",
    &ControlBasePropertyRows,
    0,
};
