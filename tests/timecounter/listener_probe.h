// A component made only of TComponentBase and the listener layer, linked into
// the tests, that notifies on request, with or without a usage guard, and notes
// its clean-up and destruction in a journal the test owns.
#pragma once

#include <string>
#include <vector>

#include "frame/component_interfaces.h"
#include "frame/live_component_table.h"
#include "timecounter/event_source.h"
#include "zelvo/component_cast.h"

namespace zelvo_test {

constexpr int ID_LISTENER_PROBE = 0x7e01;

struct IListenerProbe : IComponent {
  virtual int Notify(int slot, int argument) = 0;  // 5
  // Inside a usage guard, noting "returned" before the guard closes.
  virtual int NotifyGuarded(int slot, int argument) = 0;  // 6
  virtual void Uninitialise() = 0;                        // 7
};

// The same with a second interface between the main one and IEventSource, as
// the card hand control has.
struct IListenerProbe3 : IListenerProbe {};
struct IListenerProbeData {
  virtual int GetTag() = 0;  // 0
};
// Its implementation, a base of the three-interface probe only.
struct CListenerProbeData : IListenerProbeData {
  int GetTag() override { return 7; }
};

}  // namespace zelvo_test

template <>
struct TEventSourceLayout<zelvo_test::IListenerProbe> {
  static constexpr int kInterfacesBefore = 1;
};
template <>
struct TEventSourceLayout<zelvo_test::IListenerProbe3> {
  static constexpr int kInterfacesBefore = 2;
};

namespace zelvo_test {

template <class Interfaces>
class TListenerProbe final : public TEventSourceImpl<TListenerProbe<Interfaces>, Interfaces> {
 public:
  static constexpr int kComponentId = ID_LISTENER_PROBE;

  explicit TListenerProbe(std::vector<std::string>* journal) : m_pJournal(journal) {
    InsertLiveComponent(this->AsComponent(), kComponentId, 0);
  }
  ~TListenerProbe() { m_pJournal->push_back("destroyed"); }

  int Notify(int slot, int argument) override { return this->NotifyListeners(slot, argument); }
  int NotifyGuarded(int slot, int argument) override {
    CUsageGuard guard(*this);
    const int called = this->NotifyListeners(slot, argument);
    m_pJournal->push_back("returned");
    return called;
  }
  void Uninitialise() override { m_pJournal->push_back("uninitialise"); }

 private:
  std::vector<std::string>* m_pJournal;
};

typedef TListenerProbe<TInterfaces<IListenerProbe, IEventSource>> CListenerProbe;
typedef TListenerProbe<TInterfaces<IListenerProbe3, CListenerProbeData, IEventSource>>
    CListenerProbe3;

}  // namespace zelvo_test
