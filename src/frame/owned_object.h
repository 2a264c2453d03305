#pragma once

// Something a component owns and deletes without knowing its type.
class COwnedObject {
 public:
  virtual ~COwnedObject() = default;
};
