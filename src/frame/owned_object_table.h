// Objects a component owns: a keyed map that Release empties, and a list that
// lives until the component is destroyed.
#pragma once

#include <cstddef>
#include <list>
#include <map>

#include "frame/owned_object.h"

class COwnedObjectTable {
 public:
  COwnedObjectTable() = default;
  COwnedObjectTable(const COwnedObjectTable&) = delete;
  COwnedObjectTable& operator=(const COwnedObjectTable&) = delete;
  ~COwnedObjectTable();

  // Takes ownership; an object already under `key` is deleted first.
  void Put(int key, COwnedObject* object);
  COwnedObject* Find(int key) const;
  // Gives up ownership of the object under `key` without deleting it.
  COwnedObject* Detach(int key);
  void Keep(COwnedObject* object);

  // Deletes the map's objects in key order and empties it; the list stays.
  void ClearMap();

  size_t MapSize() const { return m_map.size(); }
  size_t ListSize() const { return m_list.size(); }

 private:
  std::map<int, COwnedObject*> m_map;
  std::list<COwnedObject*> m_list;
};
