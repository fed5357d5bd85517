// PObject: a small tagged dynamic value offered beside Json::Value. It holds
// null, an unsigned 64-bit integer, a text, a map of named PObjects, an array
// of PObjects, a reference to a byte range of a file (binary, binary_ex) or a
// raw byte buffer, and prints itself in a compact, a JSON-escaped and an
// indented text form.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// `text` with the bytes JSON cannot carry raw written as escapes: \b \t \n \f
// \r \" \\, other bytes below 32 as \u00XX (upper-case hex); bytes of 32 and
// above, 128 and above included, unchanged. Never fails.
std::string EscapeJsonString(const std::string& text);

// A plain value: copies are deep and never share anything. Not thread-safe;
// the shared empty values are only ever read.
class PObject {
 public:
  // The kind tags.
  enum Type {
    kNull = 0,
    kArray = 1,
    kMap = 2,
    kInteger = 3,
    kString = 4,
    kBinary = 5,
    kBinaryEx = 6,
    kBuffer = 7,
  };

  // A byte range of a file.
  struct binary_type {
    unsigned long long offset = 0;
    unsigned long long length = 0;
    std::string path;

    // Zeroes both numbers and empties the path.
    void clear();
    // True when the path is empty.
    bool empty() const { return path.empty(); }
  };

  // A byte range of a file with the hashes of its transfer.
  struct binary_ex_type {
    std::string path;
    unsigned long long offset;
    unsigned long long length;
    std::string hash_algo;
    std::string send_hash;
    std::string recv_hash;

    binary_ex_type();
    // Zeroes both numbers and empties the four texts.
    void clear();
    // True when the path is empty.
    bool empty() const { return path.empty(); }
  };

  // A byte buffer that owns a malloc'ed block of `capacity` bytes, `size` of
  // them in use; `data` is null while nothing is allocated.
  struct buffer_type {
    unsigned int size;
    unsigned int capacity;
    char* data;

    buffer_type();
    // Deep copies.
    buffer_type(const buffer_type& other);
    buffer_type& operator=(const buffer_type& other);
    // Frees the block.
    ~buffer_type();

    // Makes the buffer hold the `n` bytes at `src` (see realloc_data for when
    // the block moves). Returns 0, or -1 with the buffer unchanged when the
    // block cannot be resized or `src` is null while `n` is not 0.
    int assign(const char* src, unsigned int n);
    // Keeps the block when it has room for `n` bytes and `n` is at least half
    // of it; otherwise resizes it to exactly `n` bytes (0 frees it). Returns 0,
    // or -1 with the block unchanged when resizing fails.
    int realloc_data(unsigned int n);
    // Zero-fills the whole block and sets `size` to 0; the block stays.
    void clear();
    // True when no byte is in use.
    bool empty() const { return size == 0; }
  };

  using map_type = std::map<std::string, PObject>;
  using array_type = std::vector<PObject>;

  // The tag of each stored type.
  template <typename T>
  static constexpr int type_trait();

  // Shared empty values that the read-only accessors return for another kind.
  static const PObject empty_object;
  static const array_type empty_array;
  static const map_type empty_map;
  static const binary_type empty_binary;
  static const binary_ex_type empty_binary_ex;
  static const buffer_type empty_buffer;

  // A null object.
  PObject();
  // Deep copy.
  PObject(const PObject& other);
  // Takes the other's value; the other becomes null.
  PObject(PObject&& other) noexcept;
  // A text (a null pointer reads as the empty text).
  PObject(const char* text);           // NOLINT: converts by design
  PObject(const std::string& text);    // NOLINT
  PObject(unsigned long long value);   // NOLINT
  PObject(const buffer_type& buffer);  // NOLINT
  ~PObject();

  // Each assignment builds the new value, releases the old and stores the new
  // one with its tag; assigning an object to itself changes nothing.
  PObject& operator=(const PObject& other);
  PObject& operator=(PObject&& other) noexcept;
  PObject& operator=(const char* text);
  PObject& operator=(const std::string& text);
  PObject& operator=(unsigned long long value);
  PObject& operator=(unsigned long value);  // so that size_t has one match
  PObject& operator=(unsigned int value);
  PObject& operator=(long long value);      // the value's 64 bits
  PObject& operator=(long value);           // the value's 64 bits
  PObject& operator=(int value);            // sign-extended: -1 is 2^64 - 1
  PObject& operator=(bool value);           // 1 or 0
  PObject& operator=(const buffer_type& buffer);
  PObject& operator=(const map_type& map);
  PObject& operator=(const array_type& array);
  PObject& operator=(const binary_type& binary);
  PObject& operator=(const binary_ex_type& binary);

  // Releases the value; the object becomes null. Returns the object.
  PObject& clear();
  // Exchanges kind and value with `other`.
  void swap(PObject& other) noexcept;

  // The kind tag, and one test per kind; isNull() is true while no value is held.
  int type() const { return type_; }
  bool isNull() const { return value_ == nullptr; }
  bool isArray() const { return type_ == kArray; }
  bool isMap() const { return type_ == kMap; }
  bool isInteger() const { return type_ == kInteger; }
  bool isString() const { return type_ == kString; }
  bool isBinary() const { return type_ == kBinary; }
  bool isBinaryEx() const { return type_ == kBinaryEx; }
  bool isBuffer() const { return type_ == kBuffer; }

  // True for null; false for an integer; else the emptiness of the held value
  // (a binary's path, a buffer's size).
  bool isEmpty() const;
  // True for array, map and binary_ex.
  bool isContainer() const;
  // True for string, integer, binary and buffer.
  bool isPrimitive() const;

  // A map's member names in order; empty for every other kind.
  std::vector<std::string> getMembers() const;
  // True when the object is a map with that member.
  bool hasMember(const std::string& key) const;

  // The held value when the kind matches, else the matching shared empty value.
  const map_type& asMap() const;
  const array_type& asArray() const;
  const binary_type& asBinary() const;
  const binary_ex_type& asBinaryEx() const;
  const buffer_type& asBuffer() const;
  // The held value; an object of another kind first becomes an empty one of
  // this kind.
  map_type& asMap();
  array_type& asArray();
  binary_type& asBinary();
  binary_ex_type& asBinaryEx();
  buffer_type& asBuffer();

  // A string's text; an integer's low 32 bits in decimal; else "".
  std::string asString() const;
  // An integer's value != 0; for every other kind, !isEmpty().
  bool asBool() const;

  // Numbers: 0 for every kind but integer.
  unsigned long long asUInt64() const;
  unsigned long long asInteger() const;
  long long asInt64() const;
  uint32_t asUInt32() const;   // low 32 bits
  int32_t asInt32() const;     // low 32 bits
  uint16_t asUInt16() const;   // low 16 bits
  int16_t asInt16() const;     // low 16 bits, sign-extended
  uint8_t asUInt8() const;     // low 8 bits
  int8_t asInt8() const;       // low 8 bits, sign-extended

  // The map member `key`; empty_object when this is not a map or lacks it.
  const PObject& operator[](const std::string& key) const;
  // The map member `key`, inserted as null when absent; an object of another
  // kind is first cleared and becomes an empty map.
  PObject& operator[](const std::string& key);
  // An array's element i or a map's i-th member in name order; empty_object
  // when i is not below the count or the kind is neither.
  const PObject& operator[](unsigned long i) const;
  // The same; throws std::out_of_range "out_of_range: PObject::operator[]"
  // when i is not below the count or the kind is neither array nor map.
  PObject& operator[](unsigned long i);

  // Compact form: strings unchanged between double quotes, integers in
  // decimal, maps and the three record kinds as {"name": value, ...}, arrays as
  // [a, b]; a buffer shows only its "data_length".
  std::string toString() const;
  // The same with strings escaped by EscapeJsonString.
  std::string toJsonString() const;
  // toString() laid out one member per line, four spaces per level, starting
  // with a line feed; empty containers stay "{}" and "[]".
  std::string toPrettyString() const;

 private:
  template <typename T>
  PObject& store(T* value);
  void release() noexcept;
  static void* copyValue(int type, const void* value);
  std::string _toString(bool escape) const;
  void write(std::string& out, bool escape) const;
  template <typename T>
  const T* held() const;
  template <typename T>
  T& become();

  int type_;
  void* value_;
};

template <>
constexpr int PObject::type_trait<unsigned long long>() {
  return kInteger;
}
template <>
constexpr int PObject::type_trait<std::string>() {
  return kString;
}
template <>
constexpr int PObject::type_trait<PObject::binary_type>() {
  return kBinary;
}
template <>
constexpr int PObject::type_trait<PObject::binary_ex_type>() {
  return kBinaryEx;
}
template <>
constexpr int PObject::type_trait<PObject::buffer_type>() {
  return kBuffer;
}
template <>
constexpr int PObject::type_trait<PObject::map_type>() {
  return kMap;
}
template <>
constexpr int PObject::type_trait<PObject::array_type>() {
  return kArray;
}
