// What the Linux stand-in for Win32 offers beyond the Win32 calls themselves:
// where debugger output goes, how Windows-style paths map onto the Linux tree, and
// a tick count that tests steer.
// Only available on the Linux target.
#pragma once

#if defined(_WIN32)
#error "linux_ext.h belongs to the Linux platform layer"
#endif

#include <cstddef>

#include "zwin/win32.h"

extern "C" {

// Receives every OutputDebugStringA text, whole, on the calling thread.
typedef void (*ZwinDebugSink)(const char* text, void* context);

// Installs a process-wide sink (null removes it) and returns the previous one.
// Without a sink the text goes to stderr when ZELVO_DEBUGSTR is set to a non-empty
// value other than "0", and is dropped otherwise, as on Windows with no debugger.
// The variable is read once, when the first line without a sink is written.
ZWIN_API ZwinDebugSink ZwinSetDebugSink(ZwinDebugSink sink, void* context);

// The installed sink (null if none) and, through `context` when not null, its
// context: what a temporary sink needs to put the previous one back.
ZWIN_API ZwinDebugSink ZwinGetDebugSink(void** context);

// Maps drive letter A..Z onto a Linux folder (null or "" removes the mapping).
// Z: is the root unless mapped otherwise. ZELVO_DRIVE_<letter>=<folder> in the
// environment maps a drive at load. Returns FALSE for a letter out of range.
ZWIN_API BOOL ZwinMapDrive(char letter, const char* linuxFolder);

// Windows-style path (drive, backslashes) to the Linux path it names. Relative
// paths stay relative with '/' separators; "\x" is rooted on the current drive.
// Returns the length, or 0 when the result does not fit or the drive is unmapped.
ZWIN_API size_t ZwinToLinuxPath(const char* windowsPath, char* out, size_t size);

// Linux path to its Windows-style spelling through the longest mapped drive
// folder that contains it (Z: for the root). Relative paths are made absolute
// against the current directory first. Returns the length, or 0 if it does not fit.
ZWIN_API size_t ZwinToWindowsPath(const char* linuxPath, char* out, size_t size);

// Folder where GetPrivateProfileStringA looks for a bare file name, as a
// Windows-style path. Default C:\windows; ZELVO_WINDIR overrides it at load.
// Null or "" restores the folder chosen at load.
ZWIN_API void ZwinSetWindowsDirectory(const char* windowsPath);

// Process attach and detach for a module built on this layer: the module's
// DllMain, called with the module's own handle once its static objects exist
// and once more before they are destroyed.
typedef BOOL(WINAPI* ZwinDllMain)(HINSTANCE instance, DWORD reason, LPVOID reserved);

// A steered tick count, so that tests decide how much time passes. While steered,
// GetTickCount answers the steered value in every module of the process (they all
// read it from this library) and it moves only by ZwinAdvanceTickCount.
// Steers from `start`; steering again restarts from the new value.
ZWIN_API void ZwinSteerTickCount(DWORD start);
// Moves the steered value on by `ms`, wrapping at 2^32 as the real count does.
// Returns FALSE, and changes nothing, when the count is not steered.
ZWIN_API BOOL ZwinAdvanceTickCount(DWORD ms);
// GetTickCount follows the monotonic clock again. Returns FALSE when it already did.
ZWIN_API BOOL ZwinReleaseTickCount(void);

}  // extern "C"

// Handle of the module that contains the given address (what Windows passes to
// DllMain as the instance); null if the address is in no loaded module.
ZWIN_API HMODULE ZwinModuleOfAddress(const void* address);
