// Card hand controls (925) made through the module's CreateComponent, against
// the reference host: Zelvo.ini names the reference factory, which routes the
// card hand (926) each control asks for to the built module, and a world gives
// the element host, tree, container and tracker and delivers the mouse. Every
// test ends by checking that the controls gave back every host component they
// obtained and that the built module holds no card hand any more.
//
// The faces are 20 x 30, one solid colour per frame; with the default spacing
// and raise of 15 a hand of three cards is 50 x 45, and card i (from 1) lies at
// x = 15 (i - 1), y = 15 in the hand until it is selected (y = 0).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cardhandcontrol/card_hand_control.h"
#include "control_world_test.h"
#include "png_strip.h"
#include "rect_compare.h"

namespace zelvo_test {

class CardHandControlTest : public ControlWorldTest {
 protected:
  static constexpr int kWorldWidth = 200;
  static constexpr int kWorldHeight = 100;
  static constexpr int kCardWidth = 20;
  static constexpr int kCardHeight = 30;
  // Three cards, frames 0 to 2.
  static constexpr const char* kThreeCards = "[1,1];[1,2];[1,3]";

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartWorld(kWorldWidth, kWorldHeight));
    m_faces =
        WriteStripPng(m_folder, "cards@55.png", 55, kCardWidth, kCardHeight, &SolidFramePixel);
    ASSERT_NO_FATAL_FAILURE(RouteToModule("a card hand"));
  }

  // A fresh control, released at the end unless the test does it.
  ICardHandControl* NewControl() { return NewHeld<ICardHandControl>(ID_CARD_HAND_CONTROL); }
  static CCardHandControl& Object(ICardHandControl* control) {
    return *static_cast<CCardHandControl*>(control);
  }

  // The world's host objects, a rectangle and the faces.
  IPropertySet* PlacedSet(int left, int top, int width, int height) {
    IPropertySet* set = ControlWorldTest::PlacedSet(left, top, width, height);
    set->SetString(PID_CARD_IMAGE, m_faces.c_str());
    return set;
  }
  // A created control with the cards of list (null: none), aligned by align
  // (-1: not given).
  ICardHandControl* PlacedControl(int left, int top, int width, int height, const char* list,
                                  int align = -1) {
    IPropertySet* set = PlacedSet(left, top, width, height);
    if (list != nullptr) set->SetString(PID_CARD_LIST, list);
    if (align >= 0) set->SetByte(PID_H_ALIGN, static_cast<unsigned char>(align));
    return Created(NewControl(), set);
  }
  std::vector<Card> Cards(ICardHandControl* control) {
    std::vector<Card> cards(64);
    cards.resize(static_cast<size_t>(CardHandOf(control)->GetCards(cards.data(), 64)));
    return cards;
  }
  std::vector<Card> Selected(ICardHandControl* control) {
    std::vector<Card> cards(64);
    cards.resize(static_cast<size_t>(CardHandOf(control)->GetSelectedCards(cards.data(), 64)));
    return cards;
  }
  // Where an element of the control sits in the container; {-1, -1} if absent.
  POINT ContainerPlace(IVisualElement* element) {
    POINT at{-1, -1};
    PlaceOf(element, &at);
    return at;
  }

 private:
  std::string m_faces;
};

}  // namespace zelvo_test

inline bool operator==(const Card& a, const Card& b) { return SameCard(a, b); }
inline std::ostream& operator<<(std::ostream& os, const Card& c) {
  return os << "(" << int{c.suit} << "," << int{c.rank} << ")";
}
