/*
 * Stores property values by id in m_values and copies single ones to another set. Strings are read
 * and copied here; the number copies name their type and the destination's matching setter and
 * leave the work to CopyTo. The string getters look only for a string under the id.
 */
#include "components/property_set.h"

#include <algorithm>
#include <cstring>

#include "zelvo/component_ids.h"

CHostPropertySet::CHostPropertySet() : THostComponent(ID_PROPERTY_SET) {}

int CHostPropertySet::SetString(int id, const char* value) {
  // Refused here because std::string cannot be built from null.
  if (value == nullptr) return 0;
  return Put(id, std::string(value));
}

int CHostPropertySet::GetString(int id, char* buffer, int size, int) {
  const std::string* value = Find<std::string>(id);
  // An empty string also returns 0; GetStringLength tells the two apart, with -1 for a missing
  // one.
  if (value == nullptr || buffer == nullptr || size <= 0) return 0;
  // One byte is kept for the terminator: "hello" with size 4 gives "hel" and returns 3.
  size_t copied = std::min(value->size(), static_cast<size_t>(size) - 1);
  std::memcpy(buffer, value->data(), copied);
  buffer[copied] = '\0';
  return static_cast<int>(copied);
}

int CHostPropertySet::GetStringLength(int id) {
  const std::string* value = Find<std::string>(id);
  return value != nullptr ? static_cast<int>(value->size()) : -1;
}

int CHostPropertySet::Clear() {
  m_values.clear();
  return 1;
}

int CHostPropertySet::Remove(int id) { return m_values.erase(id) != 0 ? 1 : 0; }

int CHostPropertySet::CopyIntTo(IPropertySet* dest, int id) {
  return CopyTo<int>(dest, id, &IPropertySet::SetInt);
}

int CHostPropertySet::CopyUIntTo(IPropertySet* dest, int id) {
  return CopyTo<unsigned>(dest, id, &IPropertySet::SetUInt);
}

int CHostPropertySet::CopyByteTo(IPropertySet* dest, int id) {
  return CopyTo<unsigned char>(dest, id, &IPropertySet::SetByte);
}

int CHostPropertySet::CopyFloatTo(IPropertySet* dest, int id) {
  return CopyTo<float>(dest, id, &IPropertySet::SetFloat);
}

int CHostPropertySet::CopyStringTo(IPropertySet* dest, int id) {
  const std::string* value = Find<std::string>(id);
  if (dest == nullptr || value == nullptr) return 0;
  // dest may be this set, whose SetString replaces the string being read.
  std::string copy = *value;
  // The answer is 1 once the string was handed over, whatever SetString returned.
  dest->SetString(id, copy.c_str());
  return 1;
}
