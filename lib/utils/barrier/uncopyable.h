// Empty base that takes copying away from the classes derived from it.
#pragma once

// Derive (privately or publicly) to make a class neither copyable nor
// assignable; carries no state and no virtual operations.
class Uncopyable {
 protected:
  Uncopyable() = default;
  ~Uncopyable() = default;

 public:
  Uncopyable(const Uncopyable&) = delete;
  Uncopyable& operator=(const Uncopyable&) = delete;
};
