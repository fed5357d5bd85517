/*
 * Implements PObject, a tagged value whose type_ says which heap object value_ points to (array,
 * map, 64-bit integer, string, binary record, extended binary record or byte buffer), or that it
 * is null. copyValue and release pair each kind with its heap type, and store and become switch
 * the held kind. Const accessors answer with shared empty statics when the kind differs, while
 * non-const ones turn the object into the requested kind. write renders a JSON-like text, which
 * toPrettyString reindents.
 */
#include "pobject/pobject.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <utility>

std::string EscapeJsonString(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        // The cast to unsigned char keeps bytes of 128 and above from testing as negative and
        // being escaped.
        if (static_cast<unsigned char>(c) < 32) {
          char escaped[8];
          snprintf(escaped, sizeof(escaped), "\\u%04X", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out;
}

// ---- record kinds ----

void PObject::binary_type::clear() {
  offset = 0;
  length = 0;
  path.clear();
}

PObject::binary_ex_type::binary_ex_type() : offset(0), length(0) {}

void PObject::binary_ex_type::clear() {
  path.clear();
  offset = 0;
  length = 0;
  hash_algo.clear();
  send_hash.clear();
  recv_hash.clear();
}

// An empty buffer owns no memory; size counts the bytes in use and capacity the bytes allocated.
PObject::buffer_type::buffer_type() : size(0), capacity(0), data(nullptr) {}

// The copy allocates only the source's used bytes, so its capacity equals the source's size, not
// its capacity.
PObject::buffer_type::buffer_type(const buffer_type& other) : buffer_type() { assign(other.data, other.size); }

PObject::buffer_type& PObject::buffer_type::operator=(const buffer_type& other) {
  // Resizing first would move or wipe the very bytes being copied.
  if (this != &other) assign(other.data, other.size);
  return *this;
}

PObject::buffer_type::~buffer_type() {
  free(data);
  data = nullptr;
  size = 0;
  capacity = 0;
}

// Returns -1 for a null source with a non-zero length, or when the block cannot be resized; in
// both cases the old content is left as it was.
int PObject::buffer_type::assign(const char* src, unsigned int n) {
  if (n > 0 && !src) return -1;
  if (realloc_data(n) != 0) return -1;
  // clear zeroes the whole capacity, so any bytes past the new size read as zero.
  clear();
  if (n > 0) memcpy(data, src, n);
  size = n;
  return 0;
}

// Keeps the block when it is big enough and at most about twice the request: with capacity 100, n
// from 50 to 100 keeps it, n of 49 shrinks it to 49 and n of 120 grows it to 120.
int PObject::buffer_type::realloc_data(unsigned int n) {
  if (capacity >= n && n >= capacity / 2) return 0;
  if (n == 0) {
    // realloc to 0 bytes may free the block and still return null, which
    // would read as a failure with a dangling pointer kept.
    free(data);
    data = nullptr;
    capacity = 0;
    size = 0;
    return 0;
  }
  char* grown = static_cast<char*>(realloc(data, n));
  // realloc leaves the old block in place when it fails, so data stays valid and the buffer
  // unchanged.
  if (!grown) return -1;
  data = grown;
  capacity = n;
  // Shrinking below the used size trims size to the new capacity.
  if (size > n) size = n;
  return 0;
}

// Zeroes the whole allocated block, not only the used bytes, and keeps the memory; a buffer
// without memory is left alone.
void PObject::buffer_type::clear() {
  if (!data) return;
  memset(data, 0, capacity);
  size = 0;
}

// ---- shared empty values ----

const PObject PObject::empty_object;
// Shared results for const accessors that find another kind, so they can return references without
// allocating or changing the object.
const PObject::array_type PObject::empty_array;
const PObject::map_type PObject::empty_map;
const PObject::binary_type PObject::empty_binary;
const PObject::binary_ex_type PObject::empty_binary_ex;
const PObject::buffer_type PObject::empty_buffer;

// ---- life cycle ----

PObject::PObject() : type_(kNull), value_(nullptr) {}

// copyValue yields null for the null kind and for unknown kinds, so type_ falls back to kNull to
// keep type_ and value_ in step.
PObject::PObject(const PObject& other) : type_(other.type_), value_(copyValue(other.type_, other.value_)) {
  if (!value_) type_ = kNull;
}

// The source is left null, so its destructor frees nothing that this object now owns.
PObject::PObject(PObject&& other) noexcept : type_(other.type_), value_(other.value_) {
  other.type_ = kNull;
  other.value_ = nullptr;
}

// Each converting constructor starts from null and reuses the matching assignment operator.
PObject::PObject(const char* text) : PObject() { *this = text; }
PObject::PObject(const std::string& text) : PObject() { *this = text; }
PObject::PObject(unsigned long long value) : PObject() { *this = value; }
PObject::PObject(const buffer_type& buffer) : PObject() { *this = buffer; }

PObject::~PObject() { release(); }

// Deep-copies the heap object of the given kind; array elements and map members are copied through
// PObject's own copy constructor, so nested values are copied recursively.
void* PObject::copyValue(int type, const void* value) {
  if (!value) return nullptr;
  switch (type) {
    case kArray: return new array_type(*static_cast<const array_type*>(value));
    case kMap: return new map_type(*static_cast<const map_type*>(value));
    case kInteger: return new unsigned long long(*static_cast<const unsigned long long*>(value));
    case kString: return new std::string(*static_cast<const std::string*>(value));
    case kBinary: return new binary_type(*static_cast<const binary_type*>(value));
    case kBinaryEx: return new binary_ex_type(*static_cast<const binary_ex_type*>(value));
    case kBuffer: return new buffer_type(*static_cast<const buffer_type*>(value));
    default: return nullptr;
  }
}

// Deletes value_ as the heap type its kind names; this is why type_ must always match what value_
// points to.
void PObject::release() noexcept {
  switch (type_) {
    case kArray: delete static_cast<array_type*>(value_); break;
    case kMap: delete static_cast<map_type*>(value_); break;
    case kInteger: delete static_cast<unsigned long long*>(value_); break;
    case kString: delete static_cast<std::string*>(value_); break;
    case kBinary: delete static_cast<binary_type*>(value_); break;
    case kBinaryEx: delete static_cast<binary_ex_type*>(value_); break;
    case kBuffer: delete static_cast<buffer_type*>(value_); break;
    default: break;
  }
  type_ = kNull;
  value_ = nullptr;
}

// Takes ownership of `value`, which every caller has just allocated with new.
template <typename T>
PObject& PObject::store(T* value) {
  // The new value is complete before the old one goes, so assigning a part
  // of this object (a member, an element) to itself stays safe.
  release();
  type_ = type_trait<T>();
  value_ = value;
  return *this;
}

// The copy is made before the old value is released, so assigning from an element of this object's
// own array or map still reads valid data; a kind copyValue cannot copy ends as null.
PObject& PObject::operator=(const PObject& other) {
  if (this == &other) return *this;
  void* copy = copyValue(other.type_, other.value_);
  int type = copy ? other.type_ : static_cast<int>(kNull);
  release();
  type_ = type;
  value_ = copy;
  return *this;
}

// Moving into a temporary and swapping leaves `other` null and frees this object's old value when
// the temporary goes out of scope.
PObject& PObject::operator=(PObject&& other) noexcept {
  if (this != &other) {
    PObject taken(std::move(other));
    swap(taken);
  }
  return *this;
}

// A null pointer is stored as the empty string.
PObject& PObject::operator=(const char* text) { return store(new std::string(text ? text : "")); }
PObject& PObject::operator=(const std::string& text) { return store(new std::string(text)); }
PObject& PObject::operator=(unsigned long long value) { return store(new unsigned long long(value)); }
PObject& PObject::operator=(unsigned long value) { return *this = static_cast<unsigned long long>(value); }
PObject& PObject::operator=(unsigned int value) { return *this = static_cast<unsigned long long>(value); }
// Signed values keep their two's-complement bits: -1 is stored as 18446744073709551615 and reads
// back as -1 through asInt64.
PObject& PObject::operator=(long long value) { return *this = static_cast<unsigned long long>(value); }
PObject& PObject::operator=(long value) { return *this = static_cast<unsigned long long>(static_cast<long long>(value)); }
// Widening through long long sign-extends first, so int -1 sets all 64 bits rather than being
// stored as 4294967295.
PObject& PObject::operator=(int value) { return *this = static_cast<unsigned long long>(static_cast<long long>(value)); }
// A bool is stored as the integer 1 or 0, so it later reports itself as an integer.
PObject& PObject::operator=(bool value) { return *this = static_cast<unsigned long long>(value ? 1 : 0); }
PObject& PObject::operator=(const buffer_type& buffer) { return store(new buffer_type(buffer)); }
PObject& PObject::operator=(const map_type& map) { return store(new map_type(map)); }
PObject& PObject::operator=(const array_type& array) { return store(new array_type(array)); }
PObject& PObject::operator=(const binary_type& binary) { return store(new binary_type(binary)); }
PObject& PObject::operator=(const binary_ex_type& binary) { return store(new binary_ex_type(binary)); }

PObject& PObject::clear() {
  release();
  return *this;
}

// Only the tag and pointer are exchanged; no held value is copied or freed.
void PObject::swap(PObject& other) noexcept {
  std::swap(type_, other.type_);
  std::swap(value_, other.value_);
}

// ---- tests and accessors ----

template <typename T>
const T* PObject::held() const {
  // Null unless the held kind matches T, so callers never cast value_ to the wrong type.
  return type_ == type_trait<T>() ? static_cast<const T*>(value_) : nullptr;
}

// Replaces any other kind, or a missing value, with a default-made T, discarding the old value; a
// matching kind keeps its content. For example asMap() on a string object drops the string and
// returns an empty map.
template <typename T>
T& PObject::become() {
  if (type_ != type_trait<T>() || !value_) store(new T());
  return *static_cast<T*>(value_);
}

// Integers are never empty, not even 0; null and unknown kinds always are; the other kinds ask
// their held object.
bool PObject::isEmpty() const {
  switch (type_) {
    case kNull: return true;
    case kInteger: return false;
    case kString: return held<std::string>()->empty();
    case kMap: return held<map_type>()->empty();
    case kArray: return held<array_type>()->empty();
    case kBinary: return held<binary_type>()->empty();
    case kBinaryEx: return held<binary_ex_type>()->empty();
    case kBuffer: return held<buffer_type>()->empty();
    default: return true;
  }
}

// Extended binary records count as containers while plain binary records and buffers count as
// primitives; null is neither.
bool PObject::isContainer() const { return type_ == kArray || type_ == kMap || type_ == kBinaryEx; }

bool PObject::isPrimitive() const {
  return type_ == kString || type_ == kInteger || type_ == kBinary || type_ == kBuffer;
}

// Member names come in the map's key order; any kind other than a map gives none.
std::vector<std::string> PObject::getMembers() const {
  std::vector<std::string> names;
  if (const map_type* map = held<map_type>())
    for (const auto& member : *map) names.push_back(member.first);
  return names;
}

bool PObject::hasMember(const std::string& key) const {
  const map_type* map = held<map_type>();
  return map && map->count(key) > 0;
}

// The const accessors never convert: a different kind yields the matching shared empty static.
const PObject::map_type& PObject::asMap() const {
  const map_type* v = held<map_type>();
  return v ? *v : empty_map;
}
const PObject::array_type& PObject::asArray() const {
  const array_type* v = held<array_type>();
  return v ? *v : empty_array;
}
const PObject::binary_type& PObject::asBinary() const {
  const binary_type* v = held<binary_type>();
  return v ? *v : empty_binary;
}
const PObject::binary_ex_type& PObject::asBinaryEx() const {
  const binary_ex_type* v = held<binary_ex_type>();
  return v ? *v : empty_binary_ex;
}
const PObject::buffer_type& PObject::asBuffer() const {
  const buffer_type* v = held<buffer_type>();
  return v ? *v : empty_buffer;
}

// The non-const accessors convert the object in place through become, discarding a value of
// another kind.
PObject::map_type& PObject::asMap() { return become<map_type>(); }
PObject::array_type& PObject::asArray() { return become<array_type>(); }
PObject::binary_type& PObject::asBinary() { return become<binary_type>(); }
PObject::binary_ex_type& PObject::asBinaryEx() { return become<binary_ex_type>(); }
PObject::buffer_type& PObject::asBuffer() { return become<buffer_type>(); }

// An integer is printed through asUInt32, so only its low 32 bits show: 4294967296 gives "0".
std::string PObject::asString() const {
  if (const std::string* text = held<std::string>()) return *text;
  if (isInteger()) return std::to_string(asUInt32());
  return "";
}

// Integers count by value, every other kind by being non-empty, so the string "0" is true.
bool PObject::asBool() const { return isInteger() ? asUInt64() != 0 : !isEmpty(); }

unsigned long long PObject::asUInt64() const {
  const unsigned long long* v = held<unsigned long long>();
  return v ? *v : 0;
}
unsigned long long PObject::asInteger() const { return asUInt64(); }
// The narrower readers keep only the low bits: asUInt8 of 300 gives 44 and asInt8 of 200 gives
// -56.
long long PObject::asInt64() const { return static_cast<long long>(asUInt64()); }
uint32_t PObject::asUInt32() const { return static_cast<uint32_t>(asUInt64()); }
int32_t PObject::asInt32() const { return static_cast<int32_t>(asUInt32()); }
uint16_t PObject::asUInt16() const { return static_cast<uint16_t>(asUInt64()); }
int16_t PObject::asInt16() const { return static_cast<int16_t>(asUInt16()); }
uint8_t PObject::asUInt8() const { return static_cast<uint8_t>(asUInt64()); }
int8_t PObject::asInt8() const { return static_cast<int8_t>(asUInt8()); }

// ---- element access ----

const PObject& PObject::operator[](const std::string& key) const {
  // A missing key or a non-map object yields the shared empty object; nothing is inserted.
  const map_type* map = held<map_type>();
  if (!map) return empty_object;
  auto it = map->find(key);
  return it == map->end() ? empty_object : it->second;
}

// Turns a non-map into an empty map first, then inserts a null member for a missing key and
// returns it for writing.
PObject& PObject::operator[](const std::string& key) { return become<map_type>()[key]; }

// On a map the index counts members in key order by walking from the first one, so the cost grows
// with i; other kinds and indexes past the end give the empty object.
const PObject& PObject::operator[](unsigned long i) const {
  if (const array_type* array = held<array_type>()) return i < array->size() ? (*array)[i] : empty_object;
  if (const map_type* map = held<map_type>()) return i < map->size() ? std::next(map->begin(), i)->second : empty_object;
  return empty_object;
}

// Unlike the const form this never converts or inserts: an index past the end, or any kind other
// than an array or map, throws std::out_of_range.
PObject& PObject::operator[](unsigned long i) {
  if (type_ == kArray) {
    array_type& array = *static_cast<array_type*>(value_);
    if (i < array.size()) return array[i];
  } else if (type_ == kMap) {
    map_type& map = *static_cast<map_type*>(value_);
    if (i < map.size()) return std::next(map.begin(), i)->second;
  }
  throw std::out_of_range("out_of_range: PObject::operator[]");
}

// ---- text forms ----

namespace {

// Adds no escaping of its own; escaping, where wanted, is done before the text arrives here.
void writeQuoted(std::string& out, const std::string& text) {
  out += '"';
  out += text;
  out += '"';
}

void writeNumberMember(std::string& out, const char* name, unsigned long long value) {
  writeQuoted(out, name);
  out += ": ";
  out += std::to_string(value);
}

void writeTextMember(std::string& out, const char* name, const std::string& value) {
  writeQuoted(out, name);
  out += ": ";
  writeQuoted(out, value);
}

// Each level of depth indents by four spaces.
void pushNewLine(std::string& out, int depth) {
  out += '\n';
  for (int i = 0; i < depth; ++i) out += "    ";
}

}  // namespace

// String values are escaped only when `escape` is set, while map keys and the text fields of
// binary records are written as they are. Binary records, extended records and buffers print as
// small objects, a buffer showing only its byte count; null and unknown kinds print null.
void PObject::write(std::string& out, bool escape) const {
  switch (type_) {
    case kString:
      writeQuoted(out, escape ? EscapeJsonString(*held<std::string>()) : *held<std::string>());
      return;
    case kInteger:
      out += std::to_string(asUInt64());
      return;
    case kBinary: {
      const binary_type& b = *held<binary_type>();
      out += '{';
      writeNumberMember(out, "offset", b.offset);
      out += ", ";
      writeNumberMember(out, "length", b.length);
      out += ", ";
      writeTextMember(out, "path", b.path);
      out += '}';
      return;
    }
    case kBinaryEx: {
      const binary_ex_type& b = *held<binary_ex_type>();
      out += '{';
      writeNumberMember(out, "offset", b.offset);
      out += ", ";
      writeNumberMember(out, "length", b.length);
      out += ", ";
      writeTextMember(out, "path", b.path);
      out += ", ";
      writeTextMember(out, "send_hash", b.send_hash);
      out += ", ";
      writeTextMember(out, "recv_hash", b.recv_hash);
      out += ", ";
      writeTextMember(out, "hash_algo", b.hash_algo);
      out += '}';
      return;
    }
    case kBuffer:
      out += '{';
      writeNumberMember(out, "data_length", held<buffer_type>()->size);
      out += '}';
      return;
    case kMap: {
      out += '{';
      bool first = true;
      // Members are written in the map's key order.
      for (const auto& member : *held<map_type>()) {
        if (!first) out += ", ";
        first = false;
        writeQuoted(out, member.first);
        out += ": ";
        member.second.write(out, escape);
      }
      out += '}';
      return;
    }
    case kArray: {
      out += '[';
      bool first = true;
      for (const PObject& element : *held<array_type>()) {
        if (!first) out += ", ";
        first = false;
        element.write(out, escape);
      }
      out += ']';
      return;
    }
    default:
      out += "null";
      return;
  }
}

std::string PObject::_toString(bool escape) const {
  std::string out;
  write(out, escape);
  return out;
}

std::string PObject::toString() const { return _toString(false); }

std::string PObject::toJsonString() const { return _toString(true); }

// Reindents the unescaped text form character by character: spaces outside quotes are dropped, a
// comma or an opening bracket starts a new line, an opening bracket one level deeper, and a
// closing bracket returns a level on its own line. For example {"a": 1} becomes a leading newline,
// then {, then four spaces and "a": 1, then } on its own line.
std::string PObject::toPrettyString() const {
  const std::string text = toString();
  std::string out = "\n";
  bool inQuotes = false;
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      inQuotes = !inQuotes;
      out += c;
      continue;
    }
    if (inQuotes) {
      out += c;
      continue;
    }
    switch (c) {
      // Dropping spaces outside quotes removes those write puts after commas and colons; the colon
      // case adds its own space back.
      case ' ':
        break;
      case '}':
      case ']':
        --depth;
        pushNewLine(out, depth);
        out += c;
        break;
      case '{':
      case '[': {
        out += c;
        char close = c == '{' ? '}' : ']';
        // An empty pair such as [] is copied whole and its closing bracket skipped, so depth stays
        // the same and no new line is started.
        if (i + 1 < text.size() && text[i + 1] == close) {
          out += close;
          ++i;
        } else {
          ++depth;
          pushNewLine(out, depth);
        }
        break;
      }
      case ',':
        out += c;
        pushNewLine(out, depth);
        break;
      case ':':
        out += ": ";
        break;
      default:
        out += c;
    }
  }
  return out;
}
