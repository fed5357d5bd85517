// PropertyList over XML and binary documents: walking, reading leaves, the
// empty answers for missing or mistyped values, and shared ownership.
#include <gtest/gtest.h>

#include <plist/plist.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "plist/property-list.h"

namespace {

// Reads the whole XML fixture from the source tree; a missing file gives an empty string, which
// SetUp rejects.
std::string fixtureText() {
  std::ifstream in(std::string(CORVESSA_SOURCE_DIR) + "/tests/fixtures/plist/diskutil-list.plist");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The same document in the binary form, written by libplist.
std::string binaryText(const std::string& xml) {
  // Parses the XML with libplist and writes it back in binary form, copying the bytes out before
  // freeing libplist's buffer; unparsable XML yields an empty string for the caller to assert on.
  plist_t root = nullptr;
  plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
  if (!root) return std::string();
  char* bin = nullptr;
  uint32_t length = 0;
  plist_to_bin(root, &bin, &length);
  std::string out(bin, length);
  plist_to_bin_free(bin);
  plist_free(root);
  return out;
}

// The parameter picks the form: false loads the XML text, true the binary text made from it, so
// each TEST_P runs both parsers against the same expectations.
class PropertyListForms : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    std::string xml = fixtureText();
    ASSERT_FALSE(xml.empty());
    text_ = GetParam() ? binaryText(xml) : xml;
    ASSERT_FALSE(text_.empty());
    if (GetParam()) {
      // Binary property lists start with this eight-byte header, so the check proves the parameter
      // really switched forms.
      ASSERT_EQ(text_.compare(0, 8, "bplist00"), 0);
    }
    ASSERT_EQ(root_.load(text_), 0);
  }
  std::string text_;
  PropertyList root_;
};

TEST_P(PropertyListForms, WalksByKeyAndIndex) {
  // Indexes are unsigned long literals so they select the index form of operator[] rather than the
  // key form.
  PropertyList disk = root_["AllDisksAndPartitions"][0ul];
  EXPECT_EQ(disk["DeviceIdentifier"].asString(), "disk0");
  EXPECT_EQ(disk["Size"].asUInt64(), 500277790720ull);
  EXPECT_FALSE(disk["OSInternal"].asBool());
  PropertyList parts = disk["Partitions"];
  ASSERT_EQ(parts.getSize(), 2ul);
  EXPECT_EQ(parts[0ul]["VolumeName"].asString(), "EFI");
  EXPECT_EQ(parts[1ul]["DeviceIdentifier"].asType<std::string>(), "disk0s2");
  EXPECT_EQ(root_["AllDisks"].getSize(), 3ul);
  EXPECT_EQ(root_["AllDisks"][2ul].asString(), "disk0s2");
  EXPECT_EQ(root_["VolumesFromDisks"][0ul].asString(), "Macintosh HD \xE2\x80\x93 Donn\xC3\xA9" "es");
  EXPECT_TRUE(root_["Odd"]["Yes"].asType<bool>());
  // Keys are matched exactly, so a different case is absent.
  EXPECT_TRUE(root_.hasKey("WholeDisks"));
  EXPECT_FALSE(root_.hasKey("wholedisks"));
}

TEST_P(PropertyListForms, NumbersKeepTheir64Bits) {
  PropertyList big = root_["AllDisksAndPartitions"][0ul]["Partitions"][1ul]["Size"];
  EXPECT_EQ(big.asUInt64(), 5000000000ull);
  EXPECT_EQ(big.asType<unsigned long long>(), 5000000000ull);
  EXPECT_EQ(big.asInt64(), 5000000000ll);
  // asInt32 keeps the low 32 bits: 5000000000 - 4294967296 = 705032704.
  EXPECT_EQ(big.asInt32(), 705032704);
  PropertyList negative = root_["Odd"]["Negative"];
  EXPECT_EQ(negative.asInt64(), -5);
  EXPECT_EQ(negative.asInt32(), -5);
  // The negative value read as unsigned wraps: 2^64 - 5 = 18446744073709551611.
  EXPECT_EQ(negative.asUInt64(), 18446744073709551611ull);
  EXPECT_EQ(root_["Odd"]["Real"].asInt64(), 3);
}

TEST_P(PropertyListForms, MissingAndMistypedValuesReadEmpty) {
  // A missing key yields an empty node on which every read and further step returns an empty value
  // instead of failing, so long chains need no checks.
  PropertyList missing = root_["NoSuchKey"];
  EXPECT_EQ(missing.asString(), "");
  EXPECT_EQ(missing.asUInt64(), 0ull);
  EXPECT_EQ(missing.getSize(), 0ul);
  EXPECT_FALSE(missing.hasKey("x"));
  EXPECT_EQ(missing["deeper"][3ul].asString(), "");

  // getSize counts array elements only, so a dictionary reports 0.
  EXPECT_EQ(root_.getSize(), 0ul);                    // a dictionary
  EXPECT_EQ(root_["AllDisks"][3ul].asString(), "");   // beyond the end
  EXPECT_EQ(root_[0ul].asString(), "");               // index into a dictionary
  EXPECT_EQ(root_["AllDisks"]["x"].asString(), "");   // key into an array
  EXPECT_FALSE(root_["AllDisks"].hasKey("disk0"));    // array
  EXPECT_FALSE(root_["AllDisks"][0ul].hasKey("x"));   // string
  EXPECT_FALSE(PropertyList().hasKey("x"));           // empty

  PropertyList number = root_["AllDisksAndPartitions"][0ul]["Size"];
  PropertyList text = root_["AllDisks"][0ul];
  EXPECT_EQ(number.asString(), "");
  EXPECT_FALSE(text.asBool());
  EXPECT_EQ(text.asInt64(), 0);
  EXPECT_EQ(root_["Odd"]["Blob"].asString(), "");
  EXPECT_EQ(root_["Odd"]["When"].asUInt64(), 0ull);
  EXPECT_FALSE(root_["Odd"]["Negative"].asBool());
}

// Nodes share ownership of the parsed document, so children taken from a root that has gone out of
// scope stay readable, and resetting one holder leaves the others intact.
TEST_P(PropertyListForms, NodesOutliveTheRootObject) {
  PropertyList kept;
  std::vector<PropertyList> stored;
  {
    PropertyList root;
    ASSERT_EQ(root.load(text_), 0);
    kept = root["AllDisksAndPartitions"][0ul]["Partitions"];
    stored.push_back(root["WholeDisks"][0ul]);
  }
  EXPECT_EQ(kept[1ul]["DeviceIdentifier"].asString(), "disk0s2");
  PropertyList copy(kept);
  kept = PropertyList();
  EXPECT_EQ(copy.getSize(), 2ul);
  EXPECT_EQ(stored[0].asString(), "disk0");
}

INSTANTIATE_TEST_SUITE_P(XmlAndBinary, PropertyListForms, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Binary" : "Xml"; });

// The list is loaded first so each rejected input can be checked against that earlier content.
TEST(PropertyList, LoadRefusesWhatIsNoPropertyList) {
  PropertyList list;
  ASSERT_EQ(list.load("<plist version=\"1.0\"><array><string>a</string></array></plist>"), 0);
  std::string binary = binaryText(fixtureText());
  // Empty text, plain text, JSON, unclosed XML, a binary document cut in half, the binary header
  // alone and the header followed by zero bytes.
  const std::vector<std::string> bad = {
      "",
      "plain text",
      "{\"json\": true}",
      "<plist version=\"1.0\"><array><string>a</string>",
      binary.substr(0, binary.size() / 2),
      binary.substr(0, 8),
      std::string("bplist00\0\0\0", 11),
  };
  for (const std::string& text : bad) {
    // The size is streamed because several inputs are binary or empty and would print poorly.
    EXPECT_EQ(list.load(text), -1) << text.size();
    // A failed load leaves the object as it was.
    EXPECT_EQ(list[0ul].asString(), "a");
  }
}

TEST(PropertyList, NodesAreReadOnSeveralThreads) {
  PropertyList root;
  ASSERT_EQ(root.load(fixtureText()), 0);
  std::vector<std::thread> threads;
  std::vector<int> good(4, 0);
  for (int t = 0; t < 4; ++t) {
    // Each thread captures its own copy by value, so no PropertyList object is shared; only the
    // document behind them is.
    PropertyList mine = root;
    threads.emplace_back([&good, mine, t] {
      for (int i = 0; i < 200; ++i) {
        PropertyList copy = mine["AllDisksAndPartitions"][0ul];
        // Each thread writes only its own slot of good, so the counters need no lock.
        if (copy["Partitions"][1ul]["Size"].asUInt64() == 5000000000ull) ++good[t];
      }
    });
  }
  // Dropping the root while the threads may still be running shows that their copies alone keep
  // the document alive.
  root = PropertyList();  // the threads' copies keep the document
  for (auto& thread : threads) thread.join();
  for (int count : good) EXPECT_EQ(count, 200);
}

}  // namespace
