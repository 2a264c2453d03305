// An element owner that remembers what it was told.
#pragma once

#include <vector>

#include "host/element_owner.h"

namespace zelvo_test {

class RecordingOwner : public IElementOwner {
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
    rects.push_back({element, *visibleRect});
    return 0;
  }

  void ReservedElementOwner0() override {}
  void ReservedElementOwner1() override {}
  void ReservedElementOwner2() override {}
  void ReservedElementOwner3() override {}
  void ReservedElementOwner4() override {}
  void ReservedElementOwner5() override {}
  void ReservedElementOwner6() override {}
  void ReservedElementOwner7() override {}
  void ReservedElementOwner8() override {}
  void ReservedElementOwner9() override {}
  void ReservedElementOwner10() override {}
  void ReservedElementOwner11() override {}
  void ReservedElementOwner12() override {}
  void ReservedElementOwner13() override {}
  void ReservedElementOwner14() override {}
  void ReservedElementOwner15() override {}
  void ReservedElementOwner16() override {}
  void ReservedElementOwner17() override {}
  void ReservedElementOwner18() override {}
  void ReservedElementOwner19() override {}
};

}  // namespace zelvo_test
