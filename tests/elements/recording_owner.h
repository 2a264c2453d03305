// An element owner that remembers what it was told.
#pragma once

#include <vector>

#include "element_owner_base.h"
#include "zelvo/host/element_owner.h"

namespace zelvo_test {

// Appends each visibility or rectangle notification to a list in the order it arrives, so a test
// can inspect them afterwards.
class RecordingOwner : public ElementOwnerBase {
 public:
  struct Visibility {
    IVisualElement* element;
    int visible;
  };
  struct Rect {
    IVisualElement* element;
    RECT visible;
  };

  std::vector<Visibility> visibility;
  std::vector<Rect> rects;

  int OnVisibleChanged(IVisualElement* element, int visible) override {
    visibility.push_back({element, visible});
    return 0;
  }
  int OnRectChanged(IVisualElement* element, const RECT* visibleRect) override {
    // Copies the rectangle, so the entry outlives the caller's RECT; the pointer must not be null.
    rects.push_back({element, *visibleRect});
    return 0;
  }
};

}  // namespace zelvo_test
