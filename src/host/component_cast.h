// The one place that turns a component's IComponent into its main interface and
// back, for the module's components and the host's alike.
//
// Interfaces that begin with IComponent share its address. Drawable components
// (elements, images, fills, layers) begin with their main interface instead,
// followed by an optional data interface and then IComponent, each one pointer
// wide; such an interface declares how many interfaces precede IComponent:
//
//   template <> struct TComponentLayout<IImage> { static constexpr int kInterfacesBefore = 1; };
#pragma once

#include <cstddef>
#include <type_traits>

#include "frame/component.h"

template <class T>
struct TComponentLayout;

template <class T>
constexpr std::ptrdiff_t ComponentOffset() {
  if constexpr (std::is_base_of_v<IComponent, T>)
    return 0;
  else
    return TComponentLayout<T>::kInterfacesBefore * static_cast<std::ptrdiff_t>(sizeof(void*));
}

template <class T>
T* MainFromComponent(IComponent* component) {
  if (component == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<IComponent, T>)
    return static_cast<T*>(component);
  else
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) - ComponentOffset<T>());
}

template <class T>
IComponent* ComponentFromMain(T* main) {
  if (main == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<IComponent, T>)
    return static_cast<IComponent*>(main);
  else
    return reinterpret_cast<IComponent*>(reinterpret_cast<char*>(main) + ComponentOffset<T>());
}
