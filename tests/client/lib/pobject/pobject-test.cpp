/*
 * Checks PObject, a value that holds null, an integer, a string, a map, an array, a binary or
 * binary_ex record, or a byte buffer. The tests cover how each kind reads through the narrowing
 * and truth accessors, and how const and non-const access differ. Const access hands back shared
 * empty sentinels; non-const access converts the object or throws. They also show that copies are
 * deep and give the exact plain, JSON and pretty text forms, then check when a buffer keeps,
 * resizes or releases its block.
 */
#include "pobject/pobject.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using map_type = PObject::map_type;
using array_type = PObject::array_type;

// Builds the value through assignment rather than a constructor, as used below for an empty map
// inside an array.
template <typename T>
PObject make(const T& value) {
  PObject object;
  object = value;
  return object;
}

TEST(PObject, NewObjectIsNull) {
  PObject p;
  EXPECT_TRUE(p.isNull());
  EXPECT_TRUE(p.isEmpty());
  EXPECT_FALSE(p.asBool());
  EXPECT_EQ(p.toString(), "null");
  EXPECT_EQ(p.asString(), "");
  EXPECT_EQ(p.asUInt64(), 0u);
  EXPECT_TRUE(p.getMembers().empty());
}

TEST(PObject, IntegerAssignmentsAndNarrowing) {
  PObject p;
  // A signed -1 is stored as the 64-bit pattern 2^64 - 1, and each narrower read keeps only its
  // low bits.
  p = -1;
  EXPECT_TRUE(p.isInteger());
  EXPECT_EQ(p.asUInt64(), 18446744073709551615ULL);
  EXPECT_EQ(p.asInt64(), -1);
  EXPECT_EQ(p.asInt8(), -1);
  EXPECT_EQ(p.asInt16(), -1);
  EXPECT_EQ(p.asInt32(), -1);
  EXPECT_EQ(p.asUInt8(), 255);
  EXPECT_EQ(p.asUInt16(), 65535);
  EXPECT_EQ(p.asUInt32(), 4294967295u);
  // asString gives the low 32 bits as text, while toString prints the full 64-bit value.
  EXPECT_EQ(p.asString(), "4294967295");
  EXPECT_EQ(p.toString(), "18446744073709551615");

  // Booleans, unsigned, signed long long and size_t all become the integer kind; -2LL reads back
  // as 2^64 - 2, and asBool is true exactly when the value is nonzero.
  struct Case {
    PObject value;
    unsigned long long expected;
  } cases[] = {
      {PObject(7ULL), 7},
      {[] { PObject o; o = true; return o; }(), 1},
      {[] { PObject o; o = false; return o; }(), 0},
      {[] { PObject o; o = 4000000000u; return o; }(), 4000000000ULL},
      {[] { PObject o; o = -2LL; return o; }(), 18446744073709551614ULL},
      {[] { PObject o; o = static_cast<size_t>(5); return o; }(), 5},
      {[] { PObject o; o = 0x1234567890ULL; return o; }(), 0x1234567890ULL},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.value.isInteger());
    EXPECT_EQ(c.value.asUInt64(), c.expected);
    EXPECT_EQ(c.value.asInteger(), c.expected);
    EXPECT_EQ(c.value.asBool(), c.expected != 0);
    EXPECT_FALSE(c.value.isEmpty());
  }
  PObject big(0x1234567890ULL);
  // Low bits of 0x1234567890: 32 bits give 0x34567890, 8 bits give 0x90, which as int8_t is -112.
  EXPECT_EQ(big.asUInt32(), 0x34567890u);
  EXPECT_EQ(big.asUInt8(), 0x90);
  EXPECT_EQ(big.asInt8(), static_cast<int8_t>(0x90));
}

TEST(PObject, KindTestsAndEmptiness) {
  PObject::buffer_type buffer;
  buffer.assign("abcde", 5);
  PObject::binary_type binary;
  binary.path = "/img";
  PObject::binary_ex_type binaryEx;

  PObject text("0"), emptyText(""), number(0ULL), buf(buffer), emptyBuf(PObject::buffer_type{});
  PObject map, array, bin, binEx;
  map = map_type{};
  array = array_type{PObject("x")};
  bin = binary;
  binEx = binaryEx;

  // asBool tests for content, not value: any non-empty string, array, buffer or binary record with
  // a path is true; empty ones, zero and a default binary_ex are false.
  EXPECT_TRUE(text.asBool());  // a string "0" is true
  EXPECT_FALSE(emptyText.asBool());
  EXPECT_FALSE(number.asBool());
  EXPECT_FALSE(map.asBool());  // an empty map is false
  EXPECT_TRUE(array.asBool());
  EXPECT_TRUE(buf.asBool());
  EXPECT_FALSE(emptyBuf.asBool());
  EXPECT_TRUE(bin.asBool());
  EXPECT_FALSE(binEx.asBool());

  EXPECT_EQ(map.type(), PObject::type_trait<map_type>());
  EXPECT_EQ(array.type(), PObject::type_trait<array_type>());
  EXPECT_EQ(text.type(), PObject::type_trait<std::string>());
  EXPECT_EQ(number.type(), PObject::type_trait<unsigned long long>());
  // Binary, binary_ex and buffer report type codes 5, 6 and 7.
  EXPECT_EQ(bin.type(), 5);
  EXPECT_EQ(binEx.type(), 6);
  EXPECT_EQ(buf.type(), 7);

  // Arrays, maps and binary_ex count as containers; strings, integers, binary and buffers as
  // primitives; null as neither.
  EXPECT_TRUE(array.isContainer() && map.isContainer() && binEx.isContainer());
  EXPECT_FALSE(text.isContainer() || bin.isContainer() || PObject().isContainer());
  EXPECT_TRUE(text.isPrimitive() && number.isPrimitive() && bin.isPrimitive() && buf.isPrimitive());
  EXPECT_FALSE(map.isPrimitive() || binEx.isPrimitive() || PObject().isPrimitive());
}

TEST(PObject, CopiesAreDeep) {
  PObject a;
  a["list"].asArray().push_back(PObject("one"));
  a["n"] = 3;
  // The copy duplicates the nested array, so appending through b leaves a untouched.
  PObject b(a);
  b["list"].asArray().push_back(PObject("two"));
  b["n"] = 4;
  EXPECT_EQ(a.toString(), "{\"list\": [\"one\"], \"n\": 3}");
  EXPECT_EQ(b.toString(), "{\"list\": [\"one\", \"two\"], \"n\": 4}");

  PObject c;
  c = a;
  EXPECT_EQ(c.toString(), a.toString());
  const PObject& same = c;
  c = same;  // self-assignment keeps the value
  EXPECT_EQ(c.toString(), a.toString());
  // Assigning a member of the object to the object itself must keep the member's value while the
  // rest is replaced.
  c = c["list"];  // assigning a part of the object to the object itself
  EXPECT_EQ(c.toString(), "[\"one\"]");
  c = PObject();
  EXPECT_TRUE(c.isNull());

  PObject x("x"), y(5ULL);
  x.swap(y);
  EXPECT_EQ(x.asUInt64(), 5u);
  EXPECT_EQ(y.asString(), "x");
  // clear returns the object itself, now null.
  EXPECT_TRUE(y.clear().isNull());
}

TEST(PObject, KeyAccess) {
  PObject number;
  number = 5;
  const PObject& frozen = number;
  // Const key access on a non-map returns the shared empty_object and leaves the integer as it
  // was.
  EXPECT_EQ(&frozen["k"], &PObject::empty_object);  // const form changes nothing
  EXPECT_TRUE(number.isInteger());
  EXPECT_FALSE(number.hasMember("k"));

  // Non-const key access drops the integer and makes a map holding the new key with a null value.
  number["k"];  // non-const form turns it into a map with one null member
  EXPECT_TRUE(number.isMap());
  EXPECT_EQ(number.getMembers(), std::vector<std::string>{"k"});
  EXPECT_TRUE(number["k"].isNull());
  EXPECT_TRUE(number.hasMember("k"));
  EXPECT_EQ(&frozen["absent"], &PObject::empty_object);
}

TEST(PObject, IndexAccess) {
  PObject array;
  array = array_type{PObject("a"), PObject("b")};
  const PObject& frozen = array;
  EXPECT_EQ(array[1].asString(), "b");
  EXPECT_EQ(frozen[0].asString(), "a");
  // Past the end, const index access returns empty_object, while non-const access throws
  // out_of_range with this exact message.
  EXPECT_EQ(&frozen[2], &PObject::empty_object);
  try {
    array[2];
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "out_of_range: PObject::operator[]");
  }

  PObject map;
  map["b"] = "second";
  map["a"] = "first";
  const PObject& frozenMap = map;
  // Map members are indexed by position in name order, so "a" comes first although it was added
  // second.
  EXPECT_EQ(map[0].asString(), "first");  // members in name order
  EXPECT_EQ(frozenMap[1].asString(), "second");
  EXPECT_EQ(&frozenMap[2], &PObject::empty_object);
  EXPECT_THROW(map[2], std::out_of_range);

  PObject text("t");
  const PObject& frozenText = text;
  EXPECT_EQ(&frozenText[0], &PObject::empty_object);
  // Indexing a string never converts it: the non-const form throws and the string stays a string.
  EXPECT_THROW(text[0], std::out_of_range);
  EXPECT_TRUE(text.isString());
}

TEST(PObject, RecordAccessors) {
  PObject text("t");
  const PObject& frozen = text;
  // Const record accessors on another kind return the matching shared empty record.
  EXPECT_EQ(&frozen.asMap(), &PObject::empty_map);
  EXPECT_EQ(&frozen.asArray(), &PObject::empty_array);
  EXPECT_EQ(&frozen.asBinary(), &PObject::empty_binary);
  EXPECT_EQ(&frozen.asBinaryEx(), &PObject::empty_binary_ex);
  EXPECT_EQ(&frozen.asBuffer(), &PObject::empty_buffer);
  EXPECT_TRUE(text.isString());

  // The non-const accessor converts the object to the requested record kind, so the string becomes
  // a binary.
  text.asBinary().path = "/a";
  EXPECT_TRUE(text.isBinary());
  EXPECT_EQ(frozen.asBinary().path, "/a");
  text.asBinaryEx().hash_algo = "md5";
  EXPECT_TRUE(text.isBinaryEx());
  // A binary_ex whose only field set is hash_algo still counts as empty.
  EXPECT_TRUE(text.isEmpty());

  PObject::binary_ex_type ex;
  ex.path = "p";
  ex.offset = 1;
  ex.send_hash = "s";
  // clear resets the text fields and the numeric offset alike.
  ex.clear();
  EXPECT_TRUE(ex.empty());
  EXPECT_EQ(ex.offset, 0u);
  EXPECT_EQ(ex.send_hash, "");
}

TEST(PObject, TextForms) {
  PObject::buffer_type five;
  five.assign("12345", 5);
  PObject::binary_type bin;
  bin.offset = 1;
  bin.length = 2;
  bin.path = "/img";
  PObject::binary_ex_type ex;
  ex.path = "/p";
  ex.offset = 3;
  ex.length = 4;
  ex.hash_algo = "sha256";
  ex.send_hash = "aa";
  ex.recv_hash = "bb";

  PObject buffer(five), binary, binaryEx, emptyMap, emptyArray, mixed;
  binary = bin;
  binaryEx = ex;
  emptyMap = map_type{};
  emptyArray = array_type{};
  mixed["z"] = array_type{PObject(1ULL), PObject("t"), PObject()};
  mixed["a"] = map_type{};

  struct Case {
    const PObject* value;
    std::string text;
  } cases[] = {
      {&buffer, "{\"data_length\": 5}"},
      {&binary, "{\"offset\": 1, \"length\": 2, \"path\": \"/img\"}"},
      {&binaryEx,
       "{\"offset\": 3, \"length\": 4, \"path\": \"/p\", \"send_hash\": \"aa\", \"recv_hash\": \"bb\", "
       "\"hash_algo\": \"sha256\"}"},
      {&emptyMap, "{}"},
      {&emptyArray, "[]"},
      {&mixed, "{\"a\": {}, \"z\": [1, \"t\", null]}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value->toString(), c.text);
    // With nothing to escape, the plain and JSON forms are identical.
    EXPECT_EQ(c.value->toJsonString(), c.text);
  }
}

TEST(PObject, JsonFormEscapesStringsOnly) {
  PObject text(std::string("a\tb\x01q\"\\\b\f\n\r\x1f\xc3\xa9"));
  EXPECT_EQ(text.toJsonString(), "\"a\\tb\\u0001q\\\"\\\\\\b\\f\\n\\r\\u001F\xc3\xa9\"");
  // The plain form wraps the string in quotes without escaping anything.
  EXPECT_EQ(text.toString(), "\"" + text.asString() + "\"");

  PObject map;
  map["k\t"] = "v\t";  // member names are never escaped
  EXPECT_EQ(map.toJsonString(), "{\"k\t\": \"v\\t\"}");
  PObject::binary_type bin;
  bin.path = "a\tb";  // record texts are never escaped
  PObject binary;
  binary = bin;
  EXPECT_EQ(binary.toJsonString(), "{\"offset\": 0, \"length\": 0, \"path\": \"a\tb\"}");
}

TEST(PObject, PrettyForm) {
  PObject map;
  map["list"] = array_type{};
  // The pretty form opens with a newline, indents four spaces per level, puts ": " after each name
  // and keeps empty containers on one line.
  EXPECT_EQ(map.toPrettyString(), "\n{\n    \"list\": []\n}");

  PObject nested;
  nested["a"] = 1;
  nested["b"]["c"] = "x y";  // spaces inside quotes stay
  nested["d"] = array_type{PObject(2ULL), make(map_type{})};
  EXPECT_EQ(nested.toPrettyString(),
            "\n{\n    \"a\": 1,\n    \"b\": {\n        \"c\": \"x y\"\n    },\n    \"d\": [\n        2,\n"
            "        {}\n    ]\n}");
  EXPECT_EQ(PObject().toPrettyString(), "\nnull");
}

TEST(PObjectBuffer, KeepsOrResizesItsBlock) {
  PObject::buffer_type b;
  char bytes[150];
  // Bytes run 1 to 150, so no source byte is zero and a wiped byte can be told apart from copied
  // data.
  for (int i = 0; i < 150; ++i) bytes[i] = static_cast<char>(i + 1);
  ASSERT_EQ(b.assign(bytes, 150), 0);
  EXPECT_EQ(b.capacity, 150u);
  char* block = b.data;

  // The block is reused when the new size is at least half its capacity: 100 is at least 75, so
  // capacity stays 150.
  ASSERT_EQ(b.assign(bytes, 100), 0);  // at least half: the block stays
  EXPECT_EQ(b.capacity, 150u);
  EXPECT_EQ(b.data, block);
  EXPECT_EQ(b.size, 100u);
  EXPECT_EQ(b.data[99], 100);
  // Bytes past the new size are zeroed, so data[100] is 0 rather than the old 101.
  EXPECT_EQ(b.data[100], 0);  // the rest of the block is wiped

  // 50 is below half of 150, so the block is reallocated to exactly 50 bytes.
  ASSERT_EQ(b.assign(bytes, 50), 0);  // below half: resized to exactly 50
  EXPECT_EQ(b.capacity, 50u);
  EXPECT_EQ(b.size, 50u);
  EXPECT_EQ(std::string(b.data, 50), std::string(bytes, 50));

  PObject::buffer_type copy(b);
  // Copying a buffer allocates its own block.
  EXPECT_NE(copy.data, b.data);
  EXPECT_EQ(std::string(copy.data, copy.size), std::string(b.data, b.size));
  const PObject::buffer_type& itself = copy;
  copy = itself;  // self-assignment keeps the bytes
  EXPECT_EQ(std::string(copy.data, copy.size), std::string(bytes, 50));

  // Assigning zero bytes frees the block and leaves data null; a null source with a nonzero length
  // returns -1.
  ASSERT_EQ(b.assign(bytes, 0), 0);  // nothing to keep: the block is released
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(b.capacity, 0u);
  EXPECT_EQ(b.data, nullptr);
  EXPECT_EQ(b.assign(nullptr, 4), -1);

  b.assign(bytes, 8);
  b.clear();
  EXPECT_TRUE(b.empty());
  // clear zeroes the bytes but keeps the block and its capacity of 8.
  EXPECT_EQ(b.capacity, 8u);
  EXPECT_EQ(b.data[0], 0);
}

}  // namespace
