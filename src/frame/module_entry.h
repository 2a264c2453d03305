#pragma once

#include "zwin/win32.h"

// Process attach keeps the instance handle; detach reports the components still
// alive, drops the factory module references and deletes the lock. Thread
// notifications are ignored.
BOOL WINAPI ModuleEntry(HINSTANCE instance, DWORD reason, LPVOID reserved);
