// The host object that an element's owner relay forwards to: the second argument
// of IVisualElement::SetOwner. Only the forwarding is fixed, not what the seven
// operations mean, so they are named by their slot.
#pragma once

struct IVisualElement;

struct IRelayTarget {
  virtual int RelayQuery0() = 0;       // 0
  virtual int RelayQuery1(int a) = 0;  // 1
  // The relay passes its own element here, whatever it was called with.
  virtual int RelayQuery2(IVisualElement* element) = 0;  // 2
  virtual int RelayQuery3() = 0;                         // 3
  virtual void RelayNotify4() = 0;                       // 4
  virtual void RelayNotify5() = 0;                       // 5
  virtual void RelayNotify6() = 0;                       // 6
};
