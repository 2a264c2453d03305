// The host's typed property set (component 282), the unit in which properties,
// messages and events travel. Keys are 32-bit property IDs; every value has one
// type, a Has operation answers nonzero only for a value of its own type, and a
// getter returns its default when the value is absent.
//
// The host fixes slots 7, 9 to 21, 28 and 32. The others are our own assignment,
// made so that every value type has a setter and a copy: 5 SetByte, 6 SetFloat,
// 8 SetString, 22 Remove, 29 CopyUIntTo, 30 CopyByteTo, 31 CopyFloatTo; 23 to 27
// stay reserved. Setter, Clear and Remove results are not defined by the host and
// are ignored by callers.
#pragma once

#include "zelvo/component.h"

struct IPropertySet : IComponent {
  virtual int SetByte(int id, unsigned char value) = 0;                   // 5
  virtual int SetFloat(int id, float value) = 0;                          // 6
  virtual int SetUInt(int id, unsigned value) = 0;                        // 7
  virtual int SetString(int id, const char* value) = 0;                   // 8
  virtual int SetInt(int id, int value) = 0;                              // 9
  virtual int GetInt(int id, int defaultValue) = 0;                       // 10
  virtual unsigned char GetByte(int id, unsigned char defaultValue) = 0;  // 11
  virtual unsigned GetUInt(int id, unsigned defaultValue) = 0;            // 12
  virtual float GetFloat(int id, float defaultValue) = 0;                 // 13
  // Copies at most size - 1 characters and terminates them; flag is the host's.
  virtual int GetString(int id, char* buffer, int size, int flag) = 0;  // 14
  // The length without the terminator; 0 or less when there is no text.
  virtual int GetStringLength(int id) = 0;  // 15
  virtual int HasInt(int id) = 0;           // 16
  virtual int HasString(int id) = 0;        // 17
  virtual int HasUInt(int id) = 0;          // 18
  virtual int HasByte(int id) = 0;          // 19
  virtual int HasFloat(int id) = 0;         // 20
  // Empties the set.
  virtual int Clear() = 0;                   // 21
  virtual int Remove(int id) = 0;            // 22
  virtual void ReservedPropertySet23() = 0;  // 23
  virtual void ReservedPropertySet24() = 0;  // 24
  virtual void ReservedPropertySet25() = 0;  // 25
  virtual void ReservedPropertySet26() = 0;  // 26
  virtual void ReservedPropertySet27() = 0;  // 27
  // The Copy operations give dest this set's value of id unchanged, so that a
  // property can be deferred without knowing more than its type.
  virtual int CopyIntTo(IPropertySet* dest, int id) = 0;     // 28
  virtual int CopyUIntTo(IPropertySet* dest, int id) = 0;    // 29
  virtual int CopyByteTo(IPropertySet* dest, int id) = 0;    // 30
  virtual int CopyFloatTo(IPropertySet* dest, int id) = 0;   // 31
  virtual int CopyStringTo(IPropertySet* dest, int id) = 0;  // 32
};
