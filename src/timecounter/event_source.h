// The listener layer: IEventSource over any component layer, and the delivery
// of one notification to every advised listener. Put together as
//
//   class CTimeCounterCtrl final
//       : public TEventSourceImpl<CTimeCounterCtrl, TInterfaces<ITimeCounterCtrl, IEventSource>,
//                                 TCompanionControlImpl> {...};
//   class CMsgBox final
//       : public TEventSourceImpl<CMsgBox, TInterfaces<IMsgBox, IEventSource>> {...};
//
// Layer is any template <Derived, Interface> that ends in TComponentBase; the
// layer sees nothing of it but the IComponent part and the usage guard.
//
// NotifyListeners keeps the component alive while it delivers, so a listener
// may release it: the release runs Uninitialise at once, the listeners still
// advised hear the notification all the same, and the object is deleted when
// the delivery ends, unless a CUsageGuard of the caller holds it longer. A
// caller that touches the component after NotifyListeners returns must
// therefore hold a guard around the whole operation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <type_traits>

#include "frame/component_base.h"
#include "frame/component_interfaces.h"
#include "frame/diagnostics.h"
#include "frame/slot_guard.h"
#include "zelvo/event_source.h"

namespace zelvo_detail {

// Listeners are the host's objects, known here by slot only: their type is not
// IEventListener, which the sanitizer would report, and need not be.
__attribute__((no_sanitize("vptr"))) inline void CallListenerSlot(IEventListener* listener,
                                                                  int slot, int argument) {
  if (slot == 1)
    listener->OnNotify1(argument);
  else
    listener->OnNotify2(argument);
}

// The listeners of one notification, in ascending address order. A few fit in
// place, so a timer tick with a handful of listeners allocates nothing; more
// take one block.
class CListenerSnapshot {
 public:
  static constexpr std::size_t kInPlace = 16;

  template <class Map>
  explicit CListenerSnapshot(const Map& listeners) : m_nCount(listeners.size()) {
    m_pKeys = m_inPlace;
    if (m_nCount > kInPlace) {
      m_heap.reset(new (std::nothrow) std::uintptr_t[m_nCount]);
      m_pKeys = m_heap.get();
      if (m_pKeys == nullptr) {
        m_nCount = 0;
        return;
      }
    }
    std::size_t i = 0;
    for (const auto& entry : listeners) m_pKeys[i++] = entry.first;
  }
  CListenerSnapshot(const CListenerSnapshot&) = delete;
  CListenerSnapshot& operator=(const CListenerSnapshot&) = delete;

  // False when the block could not be had; the snapshot is empty then.
  bool IsComplete(std::size_t wanted) const { return m_nCount == wanted; }
  const std::uintptr_t* begin() const { return m_pKeys; }
  const std::uintptr_t* end() const { return m_pKeys + m_nCount; }

 private:
  std::size_t m_nCount;
  std::uintptr_t* m_pKeys;
  std::uintptr_t m_inPlace[kInPlace];
  std::unique_ptr<std::uintptr_t[]> m_heap;
};

}  // namespace zelvo_detail

template <class Derived, class Interfaces, template <class, class> class Layer = TComponentBase>
class TEventSourceImpl : public Layer<Derived, Interfaces> {
  static_assert(std::is_base_of_v<IEventSource, Interfaces>,
                "the component's interfaces must include IEventSource");
  static_assert(HasPointerWideInterfaces<Interfaces>(),
                "each interface must be one pointer wide, or those after it move");

 public:
  typedef TEventSourceImpl EventSourceLayer;
  // Listener address, compared as unsigned, to its cookie.
  typedef std::map<std::uintptr_t, int> ListenerMap;

  void Advise(IEventListener* listener, int cookie) override {
    if (listener == nullptr) return;
    static_cast<IEventSource*>(this)->Unadvise(listener);
    GuardSlot("IEventSource::Advise", [&] { m_listeners.emplace(KeyOf(listener), cookie); });
  }
  int Unadvise(IEventListener* listener) override {
    const std::size_t erased = m_listeners.erase(KeyOf(listener));
    if (erased != 0) ++m_nRemovals;
    return static_cast<int>(erased);
  }

  IEventSource* AsEventSource() { return static_cast<IEventSource*>(this); }
  // For the component's tests: who is advised, with which cookie.
  const ListenerMap& Listeners() const { return m_listeners; }

 protected:
  TEventSourceImpl() = default;
  // The map goes with the object; no listener hears of it.
  ~TEventSourceImpl() = default;

  // Calls slot 1 or 2 of every listener advised now that is still advised when
  // its turn comes, once each, in ascending address order; listeners advised
  // meanwhile wait for the next notification. Returns how many were called; the
  // component may be gone by then (see the top of this file).
  int NotifyListeners(int slot, int argument);

 private:
  static std::uintptr_t KeyOf(IEventListener* listener) {
    return reinterpret_cast<std::uintptr_t>(listener);
  }

  ListenerMap m_listeners;
  // A delivery's place in m_listeners goes only with a removal; an insertion
  // leaves it valid.
  unsigned m_nRemovals = 0;
};

template <class Derived, class Interfaces, template <class, class> class Layer>
int TEventSourceImpl<Derived, Interfaces, Layer>::NotifyListeners(int slot, int argument) {
  if (slot != 1 && slot != 2) return 0;
  if (m_listeners.empty()) return 0;
  int called = 0;
  {
    CUsageGuard guard(*this);
    const zelvo_detail::CListenerSnapshot snapshot(m_listeners);
    if (!snapshot.IsComplete(m_listeners.size()))
      LogFrameError("Zelvo[Error]: No memory to notify %u listeners\n",
                    static_cast<unsigned>(m_listeners.size()));
    // The snapshot and the registry are both in key order, so one walk through
    // the registry finds every key still there: linear, where a search per key
    // would be n log n. Listeners added meanwhile lie between and are passed
    // over; after a removal the place is sought anew.
    auto it = m_listeners.begin();
    unsigned removals = m_nRemovals;
    for (std::uintptr_t key : snapshot) {
      if (removals != m_nRemovals) {
        it = m_listeners.lower_bound(key);
        removals = m_nRemovals;
      }
      while (it != m_listeners.end() && it->first < key) ++it;
      if (it == m_listeners.end() || it->first != key) continue;
      zelvo_detail::CallListenerSlot(reinterpret_cast<IEventListener*>(key), slot, argument);
      ++called;
    }
  }
  return called;
}
