// A component's interfaces in the order the host finds them: Main at the
// object's own address, each further interface one pointer after the one
// before. Hand it to a layer as the layer's interface:
//
//   class CMsgBox final : public TEventSourceImpl<CMsgBox, TInterfaces<IMsgBox, IEventSource>>
//   {...};
//
// Interfaces carry no data, so each base is exactly its table pointer; the
// static check keeps a base with members from shifting the ones after it.
#pragma once

#include <cstddef>

template <class Main, class... More>
struct TInterfaces : Main, More... {
  static constexpr std::size_t kCount = 1 + sizeof...(More);
};

template <class Interfaces>
constexpr bool HasPointerWideInterfaces() {
  return sizeof(Interfaces) == Interfaces::kCount * sizeof(void*);
}
