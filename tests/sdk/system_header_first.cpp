// A host translation unit that includes the system's Win32 header before the SDK.
#if defined(_WIN32)
#include <windows.h>
#else
#include "zwin/win32.h"
#endif

#include "zelvo/zelvo.h"

// The SDK's rectangles are the system's, so host code passes them to Win32 as they are.
int SdkRectWidthAfterSystemHeader() {
  RECT rect;
  SetRect(&rect, 2, 3, 12, 23);
  const RECT* clip = &rect;
  return static_cast<int>(clip->right - clip->left);
}

int SdkOffsetOfCardHandData() {
  return static_cast<int>(ComponentOffset<ICardHandView>() - ComponentOffset<ICardHand>());
}
