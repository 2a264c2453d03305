// A host property set that answers from values of its own, one typed value per
// ID as the host's sets keep them, and records every operation called on it with
// the ID and the value type it names: the test double that shows what a
// component reads.
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "frame/property_table.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"

namespace zelvo_test {

// Keeps a map from ID to one typed value and a log of the calls made on it. Setters go through
// Store, while getters, Has and Copy calls go through Read, and both helpers log before they touch
// the map, so a lookup that finds nothing is recorded too. A value is visible only to calls that
// name its type; the rest get the default, an empty result or 0. A test usually fills the set,
// calls ForgetCalls, hands the set to a component and then looks at Calls.
class RecordingPropertySet final : public IPropertySet {
 public:
  enum class Access { Has, Get, Write };

  struct Call {
    Access access;
    int id;
    PropertyType type;  // meaningless for Clear
    // Kept as a bare pointer, so it has to outlive the log; the methods here pass string literals.
    const char* operation;
  };

  const std::vector<Call>& Calls() const { return m_calls; }
  // Drops the log but keeps the values, so a test's own setup calls need not mix with the
  // component's reads.
  void ForgetCalls() { m_calls.clear(); }

  // IComponent. The test owns the object, so Release keeps it.
  int GetComponentID() override { return ID_PROPERTY_SET; }
  int IsAlive() override { return 1; }
  void Release(int) override {}
  int GetAutoRelease() override { return m_nAutoRelease; }
  void SetAutoRelease(int value) override { m_nAutoRelease = value; }

  int SetByte(int id, unsigned char value) override {
    Store(id, PropertyType::Byte, "SetByte").byteValue = value;
    return 1;
  }
  int SetFloat(int id, float value) override {
    Store(id, PropertyType::Float, "SetFloat").floatValue = value;
    return 1;
  }
  int SetUInt(int id, unsigned value) override {
    Store(id, PropertyType::UInt, "SetUInt").uintValue = value;
    return 1;
  }
  int SetString(int id, const char* value) override {
    // A null string is stored as an empty one, and HasString then reports it as present.
    Store(id, PropertyType::String, "SetString").stringValue = value != nullptr ? value : "";
    return 1;
  }
  int SetInt(int id, int value) override {
    Store(id, PropertyType::Int, "SetInt").intValue = value;
    return 1;
  }

  // An ID stored under another type gives the default as well: after SetUInt(7, 5), GetInt(7, -1)
  // returns -1.
  int GetInt(int id, int defaultValue) override {
    const Value* value = Read(Access::Get, id, PropertyType::Int, "GetInt");
    return value != nullptr ? value->intValue : defaultValue;
  }
  unsigned char GetByte(int id, unsigned char defaultValue) override {
    const Value* value = Read(Access::Get, id, PropertyType::Byte, "GetByte");
    return value != nullptr ? value->byteValue : defaultValue;
  }
  unsigned GetUInt(int id, unsigned defaultValue) override {
    const Value* value = Read(Access::Get, id, PropertyType::UInt, "GetUInt");
    return value != nullptr ? value->uintValue : defaultValue;
  }
  float GetFloat(int id, float defaultValue) override {
    const Value* value = Read(Access::Get, id, PropertyType::Float, "GetFloat");
    return value != nullptr ? value->floatValue : defaultValue;
  }
  int GetString(int id, char* buffer, int size, int) override {
    const Value* value = Read(Access::Get, id, PropertyType::String, "GetString");
    // The read is already in the log at this point, even when the buffer cannot be used.
    if (buffer == nullptr || size <= 0) return 0;
    const std::string text = value != nullptr ? value->stringValue : std::string();
    // Leaves room for the terminator: "hello" into a buffer of size 4 copies "hel" and returns 3.
    size_t copied = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
  }
  // Counts bytes without the terminator, so a buffer for the whole text needs one more.
  int GetStringLength(int id) override {
    const Value* value = Read(Access::Get, id, PropertyType::String, "GetStringLength");
    return value != nullptr ? static_cast<int>(value->stringValue.size()) : 0;
  }

  int HasInt(int id) override { return Has(id, PropertyType::Int, "HasInt"); }
  int HasString(int id) override { return Has(id, PropertyType::String, "HasString"); }
  int HasUInt(int id) override { return Has(id, PropertyType::UInt, "HasUInt"); }
  int HasByte(int id) override { return Has(id, PropertyType::Byte, "HasByte"); }
  int HasFloat(int id) override { return Has(id, PropertyType::Float, "HasFloat"); }

  int Clear() override {
    // The ID 0 and the type Int only fill the fields.
    m_calls.push_back({Access::Write, 0, PropertyType::Int, "Clear"});
    m_values.clear();
    return 1;
  }
  int Remove(int id) override {
    auto found = m_values.find(id);
    // Logged before the erase, because the type is read from the entry about to go. An absent ID
    // is logged as Int and still returns 1.
    m_calls.push_back({Access::Write, id,
                       found != m_values.end() ? found->second.type : PropertyType::Int, "Remove"});
    if (found != m_values.end()) m_values.erase(found);
    return 1;
  }
  // The reserved methods do nothing and leave no entry in the log.
  void ReservedPropertySet23() override {}
  void ReservedPropertySet24() override {}
  void ReservedPropertySet25() override {}
  void ReservedPropertySet26() override {}
  void ReservedPropertySet27() override {}

  // Logged here as one Get under its own name; the write goes through dest's own setter. The
  // result tells whether the value was found, so it is 1 even when dest is null.
  int CopyIntTo(IPropertySet* dest, int id) override {
    const Value* value = Read(Access::Get, id, PropertyType::Int, "CopyIntTo");
    if (value != nullptr && dest != nullptr) dest->SetInt(id, value->intValue);
    return value != nullptr ? 1 : 0;
  }
  int CopyUIntTo(IPropertySet* dest, int id) override {
    const Value* value = Read(Access::Get, id, PropertyType::UInt, "CopyUIntTo");
    if (value != nullptr && dest != nullptr) dest->SetUInt(id, value->uintValue);
    return value != nullptr ? 1 : 0;
  }
  int CopyByteTo(IPropertySet* dest, int id) override {
    const Value* value = Read(Access::Get, id, PropertyType::Byte, "CopyByteTo");
    if (value != nullptr && dest != nullptr) dest->SetByte(id, value->byteValue);
    return value != nullptr ? 1 : 0;
  }
  int CopyFloatTo(IPropertySet* dest, int id) override {
    const Value* value = Read(Access::Get, id, PropertyType::Float, "CopyFloatTo");
    if (value != nullptr && dest != nullptr) dest->SetFloat(id, value->floatValue);
    return value != nullptr ? 1 : 0;
  }
  int CopyStringTo(IPropertySet* dest, int id) override {
    const Value* value = Read(Access::Get, id, PropertyType::String, "CopyStringTo");
    if (value != nullptr && dest != nullptr) dest->SetString(id, value->stringValue.c_str());
    return value != nullptr ? 1 : 0;
  }

 private:
  // Only the field that matches type carries the value; the others stay at their defaults.
  struct Value {
    PropertyType type = PropertyType::Int;
    int intValue = 0;
    unsigned uintValue = 0;
    unsigned char byteValue = 0;
    float floatValue = 0;
    std::string stringValue;
  };

  // A host set holds one value per ID: setting another type replaces it.
  Value& Store(int id, PropertyType type, const char* operation) {
    m_calls.push_back({Access::Write, id, type, operation});
    Value& value = m_values[id];
    // Resets every field first, so a string stored earlier under this ID does not linger behind a
    // new int.
    value = Value();
    value.type = type;
    return value;
  }

  const Value* Read(Access access, int id, PropertyType type, const char* operation) {
    m_calls.push_back({access, id, type, operation});
    auto found = m_values.find(id);
    // The pointer leads into the map and stays good until that ID is removed or the set is
    // cleared; std::map does not move its entries when others are added.
    return found != m_values.end() && found->second.type == type ? &found->second : nullptr;
  }

  int Has(int id, PropertyType type, const char* operation) {
    return Read(Access::Has, id, type, operation) != nullptr ? 1 : 0;
  }

  std::map<int, Value> m_values;
  std::vector<Call> m_calls;
  int m_nAutoRelease = 0;
};

}  // namespace zelvo_test
