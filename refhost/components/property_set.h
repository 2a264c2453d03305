// The reference host's property set (component 282): one typed value per 32-bit
// ID, where setting a value of another type replaces the old one.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "components/host_component.h"
#include "zelvo/host/property_set.h"

class CHostPropertySet final : public THostComponent<CHostPropertySet, IPropertySet> {
 public:
  CHostPropertySet();

  // Setters answer 1; SetString (id, null) answers 0 and changes nothing.
  int SetByte(int id, unsigned char value) override { return Put(id, value); }
  int SetFloat(int id, float value) override { return Put(id, value); }
  int SetUInt(int id, unsigned value) override { return Put(id, value); }
  int SetString(int id, const char* value) override;
  int SetInt(int id, int value) override { return Put(id, value); }
  int GetInt(int id, int defaultValue) override { return Get(id, defaultValue); }
  unsigned char GetByte(int id, unsigned char defaultValue) override {
    return Get(id, defaultValue);
  }
  unsigned GetUInt(int id, unsigned defaultValue) override { return Get(id, defaultValue); }
  float GetFloat(int id, float defaultValue) override { return Get(id, defaultValue); }
  // The number of characters copied; 0, with buffer untouched, when there is no
  // string, no buffer or no room. flag is ignored.
  int GetString(int id, char* buffer, int size, int flag) override;
  // -1 when there is no string.
  int GetStringLength(int id) override;
  int HasInt(int id) override { return Find<int>(id) != nullptr; }
  int HasString(int id) override { return Find<std::string>(id) != nullptr; }
  int HasUInt(int id) override { return Find<unsigned>(id) != nullptr; }
  int HasByte(int id) override { return Find<unsigned char>(id) != nullptr; }
  int HasFloat(int id) override { return Find<float>(id) != nullptr; }
  int Clear() override;
  // 1 when there was a value to remove.
  int Remove(int id) override;
  void ReservedPropertySet23() override {}
  void ReservedPropertySet24() override {}
  void ReservedPropertySet25() override {}
  void ReservedPropertySet26() override {}
  void ReservedPropertySet27() override {}
  // 1 when this set holds id with the operation's type and dest (not null) was
  // given it; else 0 and dest is not touched.
  int CopyIntTo(IPropertySet* dest, int id) override;
  int CopyUIntTo(IPropertySet* dest, int id) override;
  int CopyByteTo(IPropertySet* dest, int id) override;
  int CopyFloatTo(IPropertySet* dest, int id) override;
  int CopyStringTo(IPropertySet* dest, int id) override;

  int Count() const { return static_cast<int>(m_values.size()); }

 private:
  typedef std::variant<int, unsigned, unsigned char, float, std::string> Value;

  template <class T>
  int Put(int id, T value) {
    m_values[id] = std::move(value);
    return 1;
  }
  template <class T>
  const T* Find(int id) const {
    auto it = m_values.find(id);
    return it == m_values.end() ? nullptr : std::get_if<T>(&it->second);
  }
  template <class T>
  int CopyTo(IPropertySet* dest, int id, int (IPropertySet::*set)(int, T)) const {
    const T* value = Find<T>(id);
    if (dest == nullptr || value == nullptr) return 0;
    (dest->*set)(id, *value);
    return 1;
  }
  template <class T>
  T Get(int id, T defaultValue) const {
    const T* value = Find<T>(id);
    return value != nullptr ? *value : defaultValue;
  }

  std::map<int, Value> m_values;
};
