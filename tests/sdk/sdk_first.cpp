// A host translation unit that includes the SDK before the system's Win32 header.
#include "zelvo/zelvo.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include "zwin/win32.h"
#endif

int SdkRectWidthBeforeSystemHeader() {
  RECT rect;
  SetRect(&rect, 2, 3, 12, 23);
  POINT inside = {5, 5};
  return PtInRect(&rect, inside) ? static_cast<int>(rect.right - rect.left) : -1;
}
