// Listener registration of the components that call the host program back
// (838, 925, 1061) instead of sending it events.
//
// A listener is the host program's own object, an ITimeCounterListener or an
// IMsgBoxListener (zelvo/host/event_listeners.h): whatever its interface, slots
// 1 and 2 each take one int and slot 0 is never called. The components know
// listeners by slot only, as IEventListener, so every listener travels through
// IEventSource in that form; AsEventListener is the one place a host program
// makes it:
//
//   IEventSource* source = EventSourceOf(counter);
//   source->Advise(AsEventListener(&myTimeListener), cookie);
//   ...
//   source->Unadvise(AsEventListener(&myTimeListener));
//
// A component does not own its listeners: it calls nothing on a listener when it
// is advised or unadvised, and forgets them all, uncalled, when it is destroyed.
// Listeners may advise and unadvise listeners, or release the component, from
// inside a notification.
#pragma once

#include "zelvo/host/event_listeners.h"

struct IEventListener {
  virtual void ReservedEventListener0() = 0;  // 0
  // What the two notifications mean belongs to the component; results are
  // ignored.
  virtual int OnNotify1(int argument) = 0;  // 1
  virtual int OnNotify2(int argument) = 0;  // 2
};

struct IEventSource {
  // A null listener is ignored. A listener advised again keeps one entry, with
  // the newer cookie.
  virtual void Advise(IEventListener* listener, int cookie) = 0;  // 0
  // How many entries went: 1, or 0 for a listener that was not advised.
  virtual int Unadvise(IEventListener* listener) = 0;  // 1
};

// The same object, seen by slot.
inline IEventListener* AsEventListener(ITimeCounterListener* listener) {
  return reinterpret_cast<IEventListener*>(listener);
}
inline IEventListener* AsEventListener(IMsgBoxListener* listener) {
  return reinterpret_cast<IEventListener*>(listener);
}

// Where a component keeps its IEventSource: how many interfaces, the main one
// included, lie before it, each one pointer wide. A component's interface
// header says so for its main interface:
//
//   template <> struct TEventSourceLayout<ITimeCounterCtrl> {
//     static constexpr int kInterfacesBefore = 1;  // right after the main interface
//   };
template <class Main>
struct TEventSourceLayout;

template <class Main>
IEventSource* EventSourceOf(Main* main) {
  if (main == nullptr) return nullptr;
  return reinterpret_cast<IEventSource*>(reinterpret_cast<char*>(main) +
                                         TEventSourceLayout<Main>::kInterfacesBefore *
                                             static_cast<int>(sizeof(void*)));
}
