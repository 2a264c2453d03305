// The message box's reference entry: it reads no properties and sends no
// events; its look is the host's layout and its news goes to listeners.
#include "frame/component_tables.h"
#include "zelvo/component_ids.h"
#include "zelvo/msgbox.h"

constinit const ComponentTable g_msgBoxTable = {
    ID_MSGBOX,
    "message box",
    "zelvo/msgbox.h",
    "IMsgBox",
    "IEventSource",
    static_cast<int>(sizeof(void*)),
    static_cast<int>(ComponentOffset<IMsgBox>()),
    nullptr,
    nullptr,
    0,
    nullptr,
    0,
    "Nothing is drawn by the box: `Create` (argument) has a window of its own (host component "
    "186) load the host's dialog layout, or `CreateInWindow` (window, a, b) has the host's "
    "window load it. The layout's dialog and its children `QvMsgBoxRichEdit`, "
    "`QvMsgBoxStaticTime`, `QvMsgBoxBtnOK`, `QvMsgBoxBtnClose` and `QvMsgBoxBtnCancel` are "
    "found by name; the window draws them. `DoModal` or `Show` runs the box; `SetCountdown` "
    "(seconds) closes it with `ID_MSGBOX_OK` when they have passed on the window's timer "
    "(kind 1). `IEventSource`, one pointer after the main interface, registers "
    "`IMsgBoxListener`s, which hear `OnClose` with `ID_MSGBOX_OK` (1), `ID_MSGBOX_CANCEL` (2) "
    "or `ID_MSGBOX_CLOSE` (4) each time the box closes.",
};
