// Owning pointer to a host component created by component ID through the host's
// factory. Empty when any step failed (the failure is already logged); owners
// test it before use.
//
//   TZelvoPtr<IPropertySet, 282> properties;            // fixed form
//   TZelvoPtr<IImage, 214> image(configPath, 214);      // explicit form
#pragma once

#include <type_traits>

#include "frame/diagnostics.h"
#include "frame/module_state.h"
#include "host/factory_location.h"
#include "host/factory_module_cache.h"
#include "zelvo/component_cast.h"
#include "zelvo/host/component_factory.h"

template <class T, int ComponentId>
class TZelvoPtr {
  static constexpr bool kHoldsFactory = std::is_same_v<T, ComponentFactory>;

 public:
  TZelvoPtr() { Create(g_szRegistryPath, ComponentId); }
  TZelvoPtr(const char* configPath, int componentId) {
    if (componentId == 0) LogHostError("[Zelvo_Error] TZelvoPtr with ComponentId = 0\n");
    Create((configPath == nullptr || configPath[0] == '\0') ? g_szRegistryPath : configPath,
           componentId);
  }
  // The factory is left to its own module, which frees it as an auto-release
  // component; everything else is released here, before the module that holds
  // its code may go.
  virtual ~TZelvoPtr() {
    if constexpr (!kHoldsFactory) {
      if (m_pComponent != nullptr) ComponentFromInterface(m_pComponent)->Release(0);
      m_pComponent = nullptr;
    }
    ReleaseFactoryModule(m_hLeased);
  }
  TZelvoPtr(const TZelvoPtr&) = delete;
  TZelvoPtr& operator=(const TZelvoPtr&) = delete;

  T* Get() const { return m_pComponent; }
  T* operator->() const { return m_pComponent; }
  explicit operator bool() const { return m_pComponent != nullptr; }

 private:
  void Create(const char* configPath, int componentId) {
    m_pFactory = LeaseComponentFactory(configPath, &m_hLeased);
    if (m_pFactory == nullptr) return;
    m_pComponent =
        InterfaceFromComponent<T>(m_pFactory->CreateComponentById(componentId, configPath));
    if (m_pComponent != nullptr)
      ComponentFromInterface(m_pComponent)->SetAutoRelease(kHoldsFactory ? 1 : 0);
  }

  T* m_pComponent = nullptr;
  ComponentFactory* m_pFactory = nullptr;  // kept, never released
  HMODULE m_hLeased = nullptr;             // the factory module, while this lives
};

typedef TZelvoPtr<ComponentFactory, ID_COMPONENT_FACTORY> CFactoryPtr;
