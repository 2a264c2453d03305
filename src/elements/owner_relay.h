// The seven-operation relay that card hands and cell grids expose besides their
// main interface: each operation calls the same slot on the relay target given to
// SetOwner. What the operations mean is the target's business.
#pragma once

#include "zelvo/host/relay_target.h"

struct IOwnerRelay {
  virtual int Relay0() = 0;             // 0
  virtual int Relay1(int a) = 0;        // 1
  virtual int Relay2(int ignored) = 0;  // 2
  virtual int Relay3() = 0;             // 3
  virtual void Relay4() = 0;            // 4
  virtual void Relay5() = 0;            // 5
  virtual void Relay6() = 0;            // 6
};

// Derived is the element class (with CVisualElementData and AsVisualElement).
template <class Derived>
class TOwnerRelay : public IOwnerRelay {
 public:
  int Relay0() override { return Target() ? Target()->RelayQuery0() : 0; }
  int Relay1(int a) override { return Target() ? Target()->RelayQuery1(a) : 0; }
  // The target learns which element asks, whatever the caller passed.
  int Relay2(int) override {
    return Target() ? Target()->RelayQuery2(static_cast<Derived*>(this)->AsVisualElement()) : 0;
  }
  int Relay3() override { return Target() ? Target()->RelayQuery3() : 0; }
  void Relay4() override {
    if (Target()) Target()->RelayNotify4();
  }
  void Relay5() override {
    if (Target()) Target()->RelayNotify5();
  }
  void Relay6() override {
    if (Target()) Target()->RelayNotify6();
  }

  IOwnerRelay* AsOwnerRelay() { return this; }

 private:
  IRelayTarget* Target() {
    return static_cast<IRelayTarget*>(static_cast<Derived*>(this)->RelayTarget());
  }
};
