// A read-only view over a parsed property-list document (XML or binary).
#pragma once

#include <memory>
#include <string>

// One node of a parsed document. Every node shares ownership of the document's
// root, so nodes may be copied, stored and returned freely; the document is
// freed once, with its last node. A node that stands for nothing (default made,
// or a lookup that found nothing) reads as empty: the empty text, false, 0 and
// no children. Copyable; nodes of one document may be copied and read on
// several threads at once (the document is immutable).
class PropertyList {
 public:
  // An empty node.
  PropertyList();
  // A node of the document owned by `owner`, standing for `node` (a value
  // inside that document, or null).
  PropertyList(const std::shared_ptr<const void>& owner, const void* node);

  // Parses `text` (XML or binary property list). Returns 0 and makes this the
  // root node, or -1 when it is not a property list (this object unchanged).
  int load(const std::string& text);

  // The dictionary member `key`, or an empty node.
  PropertyList operator[](const std::string& key) const;
  // The array element at `index`, or an empty node.
  PropertyList operator[](unsigned long index) const;

  // Number of elements of an array node; 0 for any other node.
  unsigned long getSize() const;
  // True when this is a dictionary with a member called `key`.
  bool hasKey(const std::string& key) const;

  // The text of a string node; empty for any other node.
  std::string asString() const;
  // The value of a boolean node; false for any other node.
  bool asBool() const;
  // The value of a number node as the same 64 bits (a real number converted
  // to an integer); 0 for any other node.
  unsigned long long asUInt64() const;
  // The value of a number node as a signed 64-bit integer; 0 for any other node.
  long long asInt64() const;
  // asInt64() cut to its low 32 bits.
  int asInt32() const;

  // asBool(), asString() or asUInt64() for T = bool, std::string, unsigned long long.
  template <typename T>
  T asType() const;

 private:
  const void* node_ = nullptr;
  std::shared_ptr<const void> owner_;
};

template <>
inline bool PropertyList::asType<bool>() const {
  return asBool();
}
template <>
inline std::string PropertyList::asType<std::string>() const {
  return asString();
}
template <>
inline unsigned long long PropertyList::asType<unsigned long long>() const {
  return asUInt64();
}
