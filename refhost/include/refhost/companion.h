// The reference host's control companion (component 300): it answers what every
// control tells it and records each call in order, so that a test reads back
// what a control reported. A host program finds the companions through
// RefHostCompanionCount, RefHostGetCompanion and RefHostFindCompanion.
//
// Every operation answers the answer set for its kind, initially 1, and is
// recorded with that answer. An ApplyProperties record keeps the set's address
// and the values of the watched IDs; the set itself is not kept.
#pragma once

#include "refhost/element_world.h"
#include "zelvo/host/control_companion.h"

constexpr int REFHOST_COMPANION_SET_PARENT = 1;        // parent
constexpr int REFHOST_COMPANION_SET_RECT = 2;          // rect, hasRect
constexpr int REFHOST_COMPANION_SET_HANDLE = 3;        // h
constexpr int REFHOST_COMPANION_CAPTURE = 4;           // OnCapture
constexpr int REFHOST_COMPANION_FOCUS = 5;             // OnFocus
constexpr int REFHOST_COMPANION_RELEASE_CAPTURE = 6;   // OnReleaseCapture
constexpr int REFHOST_COMPANION_APPLY_PROPERTIES = 7;  // properties, values
constexpr int REFHOST_COMPANION_KIND_COUNT = 8;

struct RefHostCompanionRecord {
  int kind;  // REFHOST_COMPANION_*
  int result;
  IVisualControl* parent;    // SetParent; may be null
  int h;                     // SetHandle
  int hasRect;               // SetRect: 0 for a null rectangle
  RECT rect;                 // SetRect
  IPropertySet* properties;  // ApplyProperties; may be null, not to be used later
  // ApplyProperties: the watched IDs in the order they were watched.
  RefHostWatchedValue values[REFHOST_WATCH_MAX];
};
static_assert(sizeof(RefHostCompanionRecord) == 40 + 12 * REFHOST_WATCH_MAX,
              "RefHostCompanionRecord crosses module boundaries");

struct IRefHostCompanion : IControlCompanion {
  // The handle of the latest SetHandle; 0 before one.
  virtual int GetHandle() = 0;       // 14
  virtual int GetRecordCount() = 0;  // 15
  // 1 and out set for record index (0 is the oldest), else 0 and out untouched.
  virtual int GetRecord(int index, RefHostCompanionRecord* out) = 0;  // 16
  virtual void ClearRecords() = 0;                                    // 17
  // ApplyProperties records id's value (int or unsigned) from now on; 0 when
  // REFHOST_WATCH_MAX IDs are watched already.
  virtual int WatchProperty(int id) = 0;  // 18
  // What the operations of kind answer from now on; 0 for an unknown kind.
  virtual int SetAnswer(int kind, int answer) = 0;  // 19
};

extern "C" {
// Companions alive now, oldest first; null for an index outside them.
REFHOST_EXPORT int RefHostCompanionCount();
REFHOST_EXPORT IRefHostCompanion* RefHostGetCompanion(int index);
// The newest live companion whose latest SetHandle was h; null when none.
REFHOST_EXPORT IRefHostCompanion* RefHostFindCompanion(int h);
}

typedef int (*PFN_RefHostCompanionCount)();
typedef IRefHostCompanion* (*PFN_RefHostGetCompanion)(int);
typedef IRefHostCompanion* (*PFN_RefHostFindCompanion)(int);
