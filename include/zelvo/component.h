// The contract every component follows, the module's and the host's alike.
#pragma once

// Pointers travel through the host as unsigned 32-bit property values.
static_assert(sizeof(void*) == 4, "the module is a 32-bit component module");

constexpr int ID_COMPONENT_FACTORY = 361;

struct IComponent {
  virtual int GetComponentID() = 0;            // 0
  virtual int IsAlive() = 0;                   // 1
  virtual void Release(int bForce) = 0;        // 2
  virtual int GetAutoRelease() = 0;            // 3
  virtual void SetAutoRelease(int value) = 0;  // 4
};

// Allocates and builds a component; null when it cannot.
typedef IComponent* (*ComponentCreator)();
