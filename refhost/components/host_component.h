// The IComponent contract on the host's side, for every reference-host component.
//
//   class CHostThing final : public THostComponent<CHostThing, IHostThing> {...};
//   class CHostImage final : public IImage, public THostComponent<CHostImage> {...};
//
// The second form is for drawables, whose main interface comes first.
#pragma once

#include <type_traits>

#include "components/live_host_components.h"
#include "zelvo/component.h"

template <class Derived, class Interface = IComponent>
class THostComponent : public Interface {
 public:
  int GetComponentID() override { return m_nComponentId; }
  int IsAlive() override { return 1; }
  void Release(int) override {
    static_assert(std::is_final_v<Derived>, "host components are deleted as their own class");
    delete static_cast<Derived*>(this);
  }
  int GetAutoRelease() override { return m_nAutoRelease; }
  void SetAutoRelease(int value) override { m_nAutoRelease = value; }

  IComponent* AsComponent() { return static_cast<IComponent*>(this); }

 protected:
  explicit THostComponent(int componentId) : m_nComponentId(componentId) {
    TrackHostComponent(m_nComponentId, +1);
  }
  ~THostComponent() { TrackHostComponent(m_nComponentId, -1); }
  THostComponent(const THostComponent&) = delete;
  THostComponent& operator=(const THostComponent&) = delete;

 private:
  int m_nComponentId;
  int m_nAutoRelease = 0;
};
