/*
 * Stores owned raw pointers in a keyed map and a list, and deletes them on replacement, in
 * ClearMap or on destruction.
 */
#include "frame/owned_object_table.h"

COwnedObjectTable::~COwnedObjectTable() {
  for (COwnedObject* object : m_list) delete object;
  for (auto& entry : m_map) delete entry.second;
}

void COwnedObjectTable::Put(int key, COwnedObject* object) {
  auto [it, inserted] = m_map.try_emplace(key, object);
  // Putting the same pointer under its key again changes nothing; deleting it would leave the map
  // pointing at a dead object.
  if (!inserted && it->second != object) {
    delete it->second;
    it->second = object;
  }
}

COwnedObject* COwnedObjectTable::Find(int key) const {
  auto it = m_map.find(key);
  return it == m_map.end() ? nullptr : it->second;
}

COwnedObject* COwnedObjectTable::Detach(int key) {
  auto it = m_map.find(key);
  if (it == m_map.end()) return nullptr;
  COwnedObject* object = it->second;
  // Erasing drops the pointer without deleting, so the caller must now delete the object.
  m_map.erase(it);
  return object;
}

void COwnedObjectTable::Keep(COwnedObject* object) { m_list.push_back(object); }

void COwnedObjectTable::ClearMap() {
  // Swap out first: a destructor that reaches back into the table sees it empty.
  std::map<int, COwnedObject*> doomed;
  doomed.swap(m_map);
  for (auto& entry : doomed) delete entry.second;
}
