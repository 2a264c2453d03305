// The one place that turns a component's IComponent into one of its interfaces
// and back, for the module's components and the host's alike. No host program
// should do this arithmetic itself.
//
// Interfaces that begin with IComponent share its address. Drawable components
// (elements, images, fills, layers) begin with their main interface instead,
// followed by an optional data interface and then IComponent, each one pointer
// wide. Such an interface declares how many interfaces lie between it and
// IComponent, and a module component also names its component ID:
//
//   template <> struct TComponentLayout<ICardHandView> {
//     static constexpr int kInterfacesBefore = 2;  // the view, then the data interface
//     static constexpr int kComponentId = 926;
//   };
//
//   ICardHandView* view = ComponentAs<ICardHandView>(component);  // null if not a 926
//   ICardHand* hand = InterfaceCast<ICardHand>(view);             // same object
#pragma once

#include <cstddef>
#include <type_traits>

#include "zelvo/component.h"

template <class T>
struct TComponentLayout;

namespace zelvo_detail {
template <class T, class = void>
struct HasComponentId : std::false_type {};
template <class T>
struct HasComponentId<T, std::void_t<decltype(TComponentLayout<T>::kComponentId)>>
    : std::true_type {};
}  // namespace zelvo_detail

template <class T>
constexpr std::ptrdiff_t ComponentOffset() {
  if constexpr (std::is_base_of_v<IComponent, T>)
    return 0;
  else
    return TComponentLayout<T>::kInterfacesBefore * static_cast<std::ptrdiff_t>(sizeof(void*));
}

// Unchecked: the caller knows which component this is.
template <class T>
T* InterfaceFromComponent(IComponent* component) {
  if (component == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<IComponent, T>)
    return static_cast<T*>(component);
  else
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) - ComponentOffset<T>());
}

template <class T>
IComponent* ComponentFromInterface(T* object) {
  if (object == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<IComponent, T>)
    return static_cast<IComponent*>(object);
  else
    return reinterpret_cast<IComponent*>(reinterpret_cast<char*>(object) + ComponentOffset<T>());
}

// From one interface of a component to another of the same component.
template <class To, class From>
To* InterfaceCast(From* object) {
  return InterfaceFromComponent<To>(ComponentFromInterface(object));
}

// Checked: null unless the component is the one the interface belongs to. Only
// for interfaces whose layout names a component ID (the module's components).
template <class T>
T* ComponentAs(IComponent* component) {
  static_assert(zelvo_detail::HasComponentId<T>::value,
                "ComponentAs needs an interface whose layout names its component ID");
  if (component == nullptr || component->GetComponentID() != TComponentLayout<T>::kComponentId)
    return nullptr;
  return InterfaceFromComponent<T>(component);
}
