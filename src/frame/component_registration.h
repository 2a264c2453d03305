// Self-registration of a component class from a static initialiser:
//
//   ZELVO_REGISTER_COMPONENT(CCardHand, 926, ZELVO_INIT_REGISTER_926)
#pragma once

#include <new>

#include "frame/component_registry.h"
#include "frame/init_order.h"

// The component classes expose their IComponent part through AsComponent().
template <class T>
IComponent* CreateComponentOf() {
  // A throwing constructor frees the memory and the exception goes on to
  // CreateComponent, which turns it into a null result.
  T* object = ::new T();
  return object->AsComponent();
}

struct CComponentRegistrar {
  CComponentRegistrar(int componentId, ComponentCreator creator) {
    RegisterComponentCreator(componentId, creator);
  }
};

#define ZELVO_REGISTER_COMPONENT_WITH(creator, id, priority) \
  static CComponentRegistrar s_registrar##id __attribute__((init_priority(priority))) (id, creator);
#define ZELVO_REGISTER_COMPONENT(Class, id, priority) \
  ZELVO_REGISTER_COMPONENT_WITH(&CreateComponentOf<Class>, id, priority)
