// The wheel's properties and events, in the order CWheelControl reads them,
// after the common control rows.
#include "controlbase/control_base_properties.h"
#include "controls/control_events.h"
#include "frame/component_tables.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"
#include "zelvo/wheel_control.h"

namespace {

// The defaults repeat the initial values of CWheelMotion's members, and the ranges in the texts
// repeat its limits and clamps, so a change there has to be made here as well. With the defaults a
// first start lengthens the 6 seconds at top speed to 6.75, and a second one to 7.25, one turn of
// 0.5 seconds more. A rest angle of 540 is kept as 180 and one of -90 as 270. The image name stops
// at 259 characters because the control reads it into 260 bytes with a terminator.
const PropertyRow kRows[] = {
    {ZELVO_PROPERTY_ID(PID_WHEEL_IMAGE), PropertyType::String, "none",
     "an image name as the host's image component (214) loads it; the reference host takes a "
     "PNG path whose `@N` before `.png` gives the frame count; at most 259 characters are read",
     "The wheel picture, turned about its centre: one frame is rotated by the image, several "
     "frames share the turn and the frame of the current angle is shown."},
    {ZELVO_PROPERTY_ID(PID_WHEEL_ADD_TIME), PropertyType::Float, "3.0", nullptr,
     "Seconds of speeding up from rest to the top speed, taken into 0.001 to 3600; a value "
     "that is not finite is refused."},
    {ZELVO_PROPERTY_ID(PID_WHEEL_SUB_TIME), PropertyType::Float, "3.0", nullptr,
     "Seconds of slowing down from the top speed to rest, taken into 0.001 to 3600; a value "
     "that is not finite is refused."},
    {ZELVO_PROPERTY_ID(PID_WHEEL_AV_TIME), PropertyType::Float, "6.0", nullptr,
     "Nominal seconds at the top speed, taken into 0 to 3600; a value that is not finite is "
     "refused. A start lengthens it to one whole turn more than the run holds, plus the rest "
     "angle, and keeps that, so a second start without timings runs one more turn."},
    {ZELVO_PROPERTY_ID(PID_WHEEL_MAX_SPEED), PropertyType::Float, "720.0", nullptr,
     "Top speed in degrees per second, taken into 1 to 36000; a value that is not positive or "
     "not finite is refused."},
    {ZELVO_PROPERTY_ID(PID_WHEEL_STOP_ANGLE), PropertyType::Float, "180.0", nullptr,
     "The angle in degrees at which a run comes to rest, taken modulo 360 into [0, 360); a "
     "value that is not finite is refused."},
    {ZELVO_PROPERTY_ID(PID_WHEEL_SPIN), PropertyType::Int, "none", nullptr,
     "Read last: nonzero starts a run (`IWheelControl::StartSpin`), 0 asks the run to stop "
     "(`IWheelControl::RequestStop`), with the timings of the same set."},
};

// kEvents names the common rows one by one, so a sixth would be left out unnoticed; this stops the
// build instead.
static_assert(sizeof kControlEventRows / sizeof kControlEventRows[0] == 5,
              "the wheel lists every control event");
// The wheel's own events come first here and the common ones follow. Within a run the decelerating
// event is sent before the stopped one, even when a single late tick reaches both.
const EventRow kEvents[] = {
    {EVT_WHEEL_DECELERATING, "EVT_WHEEL_DECELERATING",
     "The first tick of a run in the slowing-down phase; once more after a `RequestStop` "
     "made while slowing down."},
    {EVT_WHEEL_STOPPED, "EVT_WHEEL_STOPPED",
     "The tick at which the wheel comes to rest at the rest angle; its timer is stopped."},
    kControlEventRows[0],
    kControlEventRows[1],
    kControlEventRows[2],
    kControlEventRows[3],
    kControlEventRows[4],
};

}  // namespace

// Constant initialisation is enforced by constinit, so the table can be read while other objects
// are still being constructed. kRows and kEvents are referred to by pointer and have static
// storage; their counts come from sizeof.
constinit const ComponentTable g_wheelControlTable = {
    ID_WHEEL,
    "rotating wheel",
    "zelvo/wheel_control.h",
    "IWheelControl",
    nullptr,
    0,
    static_cast<int>(ComponentOffset<IWheelControl>()),
    "IWheelControl::ApplyProperties",
    kRows,
    static_cast<int>(sizeof kRows / sizeof kRows[0]),
    kEvents,
    static_cast<int>(sizeof kEvents / sizeof kEvents[0]),
    "The element host, tree and host window (`PID_ELEMENT_HOST`, `PID_ELEMENT_TREE`, "
    "`PID_HOST_WINDOW`), then `Create`; the picture, `PID_WHEEL_IMAGE`. The host shows the "
    "control by handing its container and tracker to the control base and calling "
    "`AttachToContainer`, which places the control's layer and the picture. A run ticks on "
    "the host window's timer service (kind 1); without one `StartSpin` answers 0 and the "
    "wheel stays where it is.",
    &ControlBasePropertyRows,
    0,
};
