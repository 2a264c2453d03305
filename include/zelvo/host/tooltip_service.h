// The host's tooltip (text) service, reached through IElementHost::GetTooltipService.
// It registers a text per element and can show a box for the current text.
//
// The host gives these operations no slot numbers we know of; they sit in slots
// 0 to 4 in this order by our own assignment. Results the host does not define
// are declared int and ignored by callers.
#pragma once

#include "zelvo/win32_types.h"

struct ITooltipService {
  // text may carry the service's markup; style is the host's.
  virtual int RegisterText(int h, const char* text, int style) = 0;  // 0
  virtual int UnregisterText(int h) = 0;                             // 1
  virtual int SetText(const char* text) = 0;                         // 2
  // The box the current text needs; flag 0.
  virtual RECT* GetBoxRect(RECT* out, int flag) = 0;  // 3
  virtual int ShowAt(const RECT* box) = 0;            // 4
};
