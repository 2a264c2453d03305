// The reference host's recording listeners: what a host program advises on a
// component's IEventSource (zelvo/event_source.h) to see the notifications the
// component sends. A listener made by RefHostCreateListener lives until
// RefHostDestroyListener; a component never owns it.
//
// One listener serves as ITimeCounterListener and as IMsgBoxListener alike,
// since the two share their slots. Every call of slot 0, 1 or 2 is recorded in
// order with its argument (0 for slot 0) and a sequence number counted across
// all listeners of the process, so the order in which a component called
// several listeners can be read back too.
//
// Re-entrancy is scripted with actions: each armed action runs once, inside the
// listener's next call, after that call is recorded; several run in the order
// they were armed. What they call (a release, an advise, an unadvise) is the
// host program's to keep valid until then.
#pragma once

#include "refhost/refhost_api.h"
#include "zelvo/event_source.h"

constexpr int REFHOST_LISTENER_RELEASE = 1;   // component->Release(force)
constexpr int REFHOST_LISTENER_ADVISE = 2;    // source->Advise(other, cookie)
constexpr int REFHOST_LISTENER_UNADVISE = 3;  // source->Unadvise(other)

struct RefHostListenerAction {
  int kind;  // REFHOST_LISTENER_*
  IComponent* component;
  int force;
  IEventSource* source;
  IEventListener* other;
  int cookie;
};
static_assert(sizeof(RefHostListenerAction) == 24,
              "RefHostListenerAction crosses module boundaries");

struct RefHostListenerCall {
  int slot;
  int argument;
  int sequence;  // from 1, never reset
};
static_assert(sizeof(RefHostListenerCall) == 12, "RefHostListenerCall crosses module boundaries");

struct IRefHostListener : ITimeCounterListener {
  virtual int GetCallCount() = 0;  // 3
  // 1 and out set for call index (0 is the oldest), else 0 and out untouched.
  virtual int GetCall(int index, RefHostListenerCall* out) = 0;  // 4
  virtual void ClearCalls() = 0;                                 // 5
  // 1 when armed; 0 for an unknown kind or a missing component or source.
  virtual int Arm(const RefHostListenerAction* action) = 0;  // 6
};

extern "C" {
// Null only when memory runs out.
REFHOST_EXPORT IRefHostListener* RefHostCreateListener();
// Null is ignored.
REFHOST_EXPORT void RefHostDestroyListener(IRefHostListener* listener);
}

typedef IRefHostListener* (*PFN_RefHostCreateListener)();
typedef void (*PFN_RefHostDestroyListener)(IRefHostListener*);
