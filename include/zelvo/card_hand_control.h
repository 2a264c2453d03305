// Component 925's interfaces: a card hand (926) inside a control. The main
// interface is a control with four operations of its own; the hand's card-list
// operations (ICardHand) follow it, then listener registration (IEventSource),
// each one pointer after the one before:
//
//   ICardHandControl* control = ComponentAs<ICardHandControl>(component);
//   CardHandOf(control)->AddCard(PackCard(MakeCard(1, 12)));
//   EventSourceOf(control)->Advise(listener, cookie);
//
// The control places the hand against its own rectangle by the alignment
// (CARD_HAND_ALIGN_*), keeps it placed as the cards change, and lets the user
// toggle cards of a horizontal hand: a click toggles the card under the
// pointer, a drag shows a band over the cards it touches and toggles them all
// on release. It calls no listener; registration is offered for the host's
// bookkeeping.
#pragma once

#include "zelvo/card_hand.h"
#include "zelvo/component_cast.h"
#include "zelvo/event_source.h"
#include "zelvo/visual_control.h"

// SetHandAlign's modes; any other value leaves the hand where it is.
constexpr int CARD_HAND_ALIGN_NONE = 0;    // at the control's corner
constexpr int CARD_HAND_ALIGN_CENTRE = 1;  // centred, or centred on the anchor
constexpr int CARD_HAND_ALIGN_END = 2;     // right (a row) or bottom (a column)
// An anchor coordinate that is not set; both unset: centre in the control.
constexpr int CARD_HAND_ANCHOR_NONE = -9999;

struct ICardHandControl : IVisualControl {
  // out[0], out[1]: where the hand sits in the control; answers out.
  virtual int* GetHandOffset(int* out) = 0;  // 40
  virtual void SetHandAlign(int mode) = 0;   // 41
  // point[0], point[1]: the anchor in control coordinates.
  virtual void SetHandAnchor(const int* point) = 0;                          // 42
  virtual void SetBandColor(unsigned colour) = 0;                            // 43
  virtual void Uninitialise() = 0;                                           // 44
  virtual void GetConfigPath(const char* name, char* buffer, int size) = 0;  // 45
};

// IComponent opens the interface.
template <>
struct TComponentLayout<ICardHandControl> {
  static constexpr int kInterfacesBefore = 0;
  static constexpr int kComponentId = 925;
};

// The main interface and ICardHand lie before it.
template <>
struct TEventSourceLayout<ICardHandControl> {
  static constexpr int kInterfacesBefore = 2;
};

// The control's card-list operations, right after the main interface. 926's own
// ICardHand sits elsewhere in its object, so InterfaceCast does not serve here.
inline ICardHand* CardHandOf(ICardHandControl* control) {
  if (control == nullptr) return nullptr;
  return reinterpret_cast<ICardHand*>(reinterpret_cast<char*>(control) +
                                      static_cast<int>(sizeof(void*)));
}
