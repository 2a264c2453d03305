// The IComponent operations and release procedure, written once for every
// component class of the module.
//
//   class CThing final : public IThing, public TComponentBase<CThing, IComponent> {...};
//   class CControl final : public TComponentBase<CControl, IControl> {...};
//
// Interface is IComponent itself or an interface that begins with it. Derived
// provides kComponentId (or overrides GetComponentID) and Uninitialise(), and is
// deleted as Derived, so no destructor slot enters any interface.
#pragma once

#include <type_traits>

#include "frame/diagnostics.h"
#include "frame/live_component_table.h"
#include "frame/module_lock.h"
#include "frame/module_state.h"
#include "frame/owned_object_table.h"
#include "zelvo/component.h"

class CUsageGuard;

// What a part of a component (its control base, a timer sink) needs to keep the
// whole component alive around a call into the host; empty for a part that
// belongs to no component.
struct SComponentUsage {
  int* pNoDelete = nullptr;
  int* pInitialised = nullptr;
  IComponent* pComponent = nullptr;
};

template <class Derived, class Interface = IComponent>
class TComponentBase : public Interface {
 public:
  int GetComponentID() override { return Derived::kComponentId; }
  int IsAlive() override { return 1; }
  void Release(int bForce) override;
  // Under the module lock, as ZelvoDllFreeMap reads the flag: marking hands the
  // component to whichever thread frees the map next, and the lock puts all the
  // marking thread did with it before that thread's release.
  int GetAutoRelease() override {
    CModuleLock lock;
    return m_nAutoRelease;
  }
  void SetAutoRelease(int value) override {
    CModuleLock lock;
    m_nAutoRelease = value;
  }

  IComponent* AsComponent() { return static_cast<IComponent*>(this); }
  SComponentUsage Usage() { return {&m_bNoDelete, &m_bInitialised, AsComponent()}; }

 protected:
  TComponentBase() = default;
  // Reached after Release, or while a throwing constructor unwinds, in which case
  // the flags are still set; either way the owned objects go with the table.
  ~TComponentBase() = default;
  TComponentBase(const TComponentBase&) = delete;
  TComponentBase& operator=(const TComponentBase&) = delete;

  friend class CUsageGuard;

  COwnedObjectTable m_ownedObjects;
  int m_bInitialised = 1;
  int m_bNoDelete = 0;
  int m_bLocked = 0;
  int m_nAutoRelease = 0;
};

template <class Derived, class Interface>
void TComponentBase<Derived, Interface>::Release(int bForce) {
  if (!g_bDllSafe) return;
  if (m_bLocked && !bForce) return;
  static_assert(std::is_final_v<Derived>, "components are deleted as their own final class");
  Derived* self = static_cast<Derived*>(this);
  if (m_bInitialised) {
    // Release is reached from the host and from destructors alike, where nothing
    // may unwind: a clean-up cut short by memory running out still ends here.
    try {
      self->Uninitialise();
    } catch (...) {
      LogFrameError("Zelvo[Error]: Uninitialise of component %d failed\n", GetComponentID());
    }
    m_ownedObjects.ClearMap();
    m_bInitialised = 0;
  }
  if (m_bNoDelete) return;
  int componentId = GetComponentID();
  IComponent* key = AsComponent();
  // Once freed, the address can come back from another thread's creator; holding
  // the lock until the key has left the table keeps that component's entry safe.
  CModuleLock lock;
  delete self;
  RemoveLiveComponent(key, componentId != ID_COMPONENT_FACTORY);
}

// Keeps a component alive for a scope in which it may be released (a host
// callback, a modal loop); a release that arrives meanwhile completes when the
// outermost guard closes.
class CUsageGuard {
 public:
  template <class Derived, class Interface>
  explicit CUsageGuard(TComponentBase<Derived, Interface>& component)
      : m_nNoDelete(component.m_bNoDelete),
        m_nInitialised(component.m_bInitialised),
        m_pComponent(component.AsComponent()) {
    ++m_nNoDelete;
  }
  // An empty usage guards nothing.
  explicit CUsageGuard(const SComponentUsage& usage)
      : m_nNoDelete(usage.pNoDelete != nullptr ? *usage.pNoDelete : m_nUnused),
        m_nInitialised(usage.pInitialised != nullptr ? *usage.pInitialised : m_nUnusedFlag),
        m_pComponent(usage.pComponent) {
    ++m_nNoDelete;
  }
  // The release that left the component uninitialised already passed the lock
  // test; forcing the completion keeps a locked component from lingering
  // uninitialised forever.
  ~CUsageGuard() {
    if (--m_nNoDelete == 0 && m_nInitialised == 0 && m_pComponent != nullptr)
      m_pComponent->Release(1);
  }
  CUsageGuard(const CUsageGuard&) = delete;
  CUsageGuard& operator=(const CUsageGuard&) = delete;

 private:
  // Declared first: the references may bind to them.
  int m_nUnused = 0;
  int m_nUnusedFlag = 1;
  int& m_nNoDelete;
  int& m_nInitialised;
  IComponent* m_pComponent;
};
