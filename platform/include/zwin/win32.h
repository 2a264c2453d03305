// The few Win32 types and functions the module and the reference host use.
//
// On Windows this is the system's own <windows.h>. On Linux these declarations
// bind to libzwin32, our stand-in that follows the same rules; nothing here
// includes a system Win32 header there.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#include <windows.h>
#else

#define WINAPI
#define ZWIN_API __attribute__((visibility("default")))

extern "C" {

typedef int BOOL;
typedef unsigned long DWORD;
typedef long LONG;
typedef unsigned int UINT;
typedef uintptr_t ULONG_PTR;
typedef void* LPVOID;
typedef const char* LPCSTR;
typedef char* LPSTR;

#define TRUE 1
#define FALSE 0
#define MAX_PATH 260

typedef struct HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef int(WINAPI* FARPROC)();

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
typedef RECT* LPRECT;

struct POINT {
  LONG x;
  LONG y;
};

struct SIZE {
  LONG cx;
  LONG cy;
};

// Opaque: its fields are the system's. 24 bytes on 32-bit Windows, and large
// enough for a recursive pthread mutex on Linux.
struct CRITICAL_SECTION {
  void* opaque[6];
};
typedef CRITICAL_SECTION* LPCRITICAL_SECTION;

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_ENVVAR_NOT_FOUND 203L

// kernel32
ZWIN_API DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue,
                                               LPSTR buffer, DWORD size, LPCSTR fileName);
ZWIN_API HMODULE WINAPI LoadLibraryA(LPCSTR fileName);
ZWIN_API BOOL WINAPI FreeLibrary(HMODULE module);
ZWIN_API FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name);
ZWIN_API HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName);
ZWIN_API DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);
ZWIN_API void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION section);
ZWIN_API void WINAPI EnterCriticalSection(LPCRITICAL_SECTION section);
ZWIN_API BOOL WINAPI TryEnterCriticalSection(LPCRITICAL_SECTION section);
ZWIN_API void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION section);
ZWIN_API void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION section);
ZWIN_API void WINAPI OutputDebugStringA(LPCSTR text);
ZWIN_API DWORD WINAPI GetTickCount(void);
ZWIN_API DWORD WINAPI GetLastError(void);
ZWIN_API void WINAPI SetLastError(DWORD error);
ZWIN_API DWORD WINAPI GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size);
ZWIN_API BOOL WINAPI SetEnvironmentVariableA(LPCSTR name, LPCSTR value);

// user32
ZWIN_API BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy);
ZWIN_API BOOL WINAPI SetRectEmpty(LPRECT rect);
ZWIN_API BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom);
ZWIN_API BOOL WINAPI IsRectEmpty(const RECT* rect);
ZWIN_API BOOL WINAPI UnionRect(LPRECT dst, const RECT* src1, const RECT* src2);
ZWIN_API BOOL WINAPI PtInRect(const RECT* rect, POINT pt);
ZWIN_API BOOL WINAPI IntersectRect(LPRECT dst, const RECT* src1, const RECT* src2);
ZWIN_API BOOL WINAPI EqualRect(const RECT* rect1, const RECT* rect2);
ZWIN_API BOOL WINAPI CopyRect(LPRECT dst, const RECT* src);
ZWIN_API BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy);

}  // extern "C"

#endif  // _WIN32

// GetProcAddress hands back a generic function pointer; callers know the real type.
template <class Fn>
inline Fn GetProcAs(HMODULE module, LPCSTR name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}
