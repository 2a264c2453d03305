// Component IDs the module offers and the creator of each, in registration order.
#pragma once

#include "zelvo/component.h"

constexpr unsigned MAX_REGISTERED_COMPONENTS = 512;

// A fixed array searched linearly: it holds a dozen entries and is filled by
// static initialisers, so it must work before any allocation or constructor.
// Callers hold the module lock.
class CComponentRegistry {
 public:
  // Appends the pair; a zero ID, a null creator or a full registry is ignored.
  // Duplicates are stored, but lookups find the first.
  void Register(int componentId, ComponentCreator creator);
  ComponentCreator Find(int componentId) const;
  // Copies up to `capacity` IDs in registration order; returns how many are registered.
  int CopyIds(int* ids, unsigned capacity) const;

 private:
  struct Entry {
    int componentId;
    ComponentCreator creator;
  };
  Entry m_entries[MAX_REGISTERED_COMPONENTS] = {};
  unsigned m_count = 0;
};

// The module's registry, under the module lock.
void RegisterComponentCreator(int componentId, ComponentCreator creator);
ComponentCreator FindComponentCreator(int componentId);
int CopyRegisteredComponentIds(int* ids, unsigned capacity);
