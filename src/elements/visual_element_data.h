// What every element keeps beside its interfaces. It sits after the component
// state, so the interfaces stay packed at the front of the object where hosts
// expect them.
#pragma once

#include <vector>

#include "host/component_info.h"
#include "zwin/win32.h"

struct IElementOwner;

class CVisualElementData {
 protected:
  template <class, class>
  friend class TVisualElement;

  explicit CVisualElementData(int componentId) : m_info(componentId) {}

  CComponentInfo m_info;
  int m_bParentVisible = 1;
  int m_bVisible = 1;
  // 1 while both flags are set, else 0: what IsVisible answers, kept up by
  // each change of either flag so that the host's frequent question and every
  // draw read one word.
  int m_bShown = 1;
  unsigned char m_byAlpha = 255;
  int m_nTag = 0;
  RECT m_rcClip = {};     // element coordinates, given by the holder
  RECT m_rcVisible = {};  // {0, 0, width, height} within m_rcClip
  IElementOwner* m_pOwner = nullptr;
  void* m_pRelayTarget = nullptr;
  int m_nHostValue = 0;
  // Nothing to report when drawn: the visible rectangle is not empty, or its
  // emptiness was reported once since it last changed. Kept beside the rectangle
  // so that a draw tests one flag instead of the rectangle.
  int m_bDrawQuiet = 0;
  // Dirty rectangles beyond what a draw keeps on its stack; reused from frame to frame.
  std::vector<RECT> m_dirtyBuffer;
  int m_bDirtyBufferBusy = 0;
};
