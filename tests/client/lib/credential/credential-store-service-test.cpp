#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cache/file-store.h"
#include "cache/memory-store.h"
#include "credential/base64-blowfish-cipher.h"
#include "credential/credential-store-service.h"
#include "credential/no-cipher.h"
#include "crypto/crypto.h"
#include "json/json-utils.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"

namespace {

// Records destruction into a shared journal, and can be told to fail.
struct Journal {
  std::vector<std::string> events;
};

class FakeCipher : public CredentialStoreService::ICipher {
 public:
  FakeCipher(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  ~FakeCipher() override { journal_->events.push_back(name_ + " deleted"); }
  int encrypt(const std::string& in, std::string& out) override {
    out = "<" + in + ">";
    return fail ? -1 : 0;
  }
  int decrypt(const std::string& in, std::string& out) override {
    out = in.size() >= 2 ? in.substr(1, in.size() - 2) : in;
    return fail ? -2 : 0;
  }
  bool fail = false;

 private:
  Journal* journal_;
  std::string name_;
};

class FakeStore : public Cache::MemoryStore {
 public:
  FakeStore(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  ~FakeStore() override { journal_->events.push_back(name_ + " deleted"); }
  int set(const std::string& key, const std::string& value) override {
    return refuse ? -1 : Cache::MemoryStore::set(key, value);
  }
  bool refuse = false;

 private:
  Journal* journal_;
  std::string name_;
};

class CredentialStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    cre_ = dir_ / "cre";
  }

  // Hands the process-wide service a Blowfish cipher over a file store on "cre",
  // as the recovery service does at start-up.
  void startLikeTheService() {
    auto* store = new Cache::FileStore();
    store->setPath(cre_);
    ASSERT_EQ(svc()->initialize(new Base64BlowfishCipher(), store), 0);
  }
  static CredentialStoreService* svc() { return CredentialStoreService::getInstance(); }

  TempDir dir_{"credential-test"};
  std::string cre_;
};

// Runs in a freshly started copy of this test program, so the process-wide
// service has never been initialised.
TEST(CredentialStoreFresh, NothingWorksBeforeASuccessfulInitialize) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        auto* s = CredentialStoreService::getInstance();
        std::string value = "untouched";
        bool ok = !s->isInitialized() && s->set("pwd", "x") == -1 && s->get("pwd", value) == -1 && value == "untouched";
        Journal journal;
        FakeCipher cipher(&journal, "cipher");
        FakeStore store(&journal, "store");
        // Neither null pairing takes anything over: the stack objects above would
        // be freed twice if it did.
        ok = ok && s->initialize(nullptr, &store) == -1 && s->initialize(&cipher, nullptr) == -1;
        ok = ok && !s->isInitialized() && s->set("pwd", "x") == -1 && journal.events.empty();
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(CredentialStore, KeysAndMissingEntries) {
  ASSERT_EQ(svc()->initialize(new Base64BlowfishCipher(), new Cache::MemoryStore()), 0);
  EXPECT_TRUE(svc()->isInitialized());
  std::string value = "untouched";
  EXPECT_EQ(svc()->set("", "x"), -1);
  EXPECT_EQ(svc()->get("", value), -1);
  EXPECT_EQ(svc()->get("never_set", value), -1);
  EXPECT_EQ(value, "untouched");

  EXPECT_EQ(svc()->set("pwd", "secret"), 0);
  EXPECT_EQ(svc()->set("pwd", ""), 0);
  EXPECT_EQ(svc()->get("pwd", value), 0);
  EXPECT_EQ(value, "");

  EXPECT_EQ(svc()->set("private_key", std::string("before\0after", 12)), 0);
  EXPECT_EQ(svc()->get("private_key", value), 0);
  EXPECT_EQ(value, "before");
}

TEST_F(CredentialStore, SurvivesARestartAndKeepsNoClearText) {
  const std::string password = "Console-Passw0rd";
  std::string privateKey = "-----BEGIN PRIVATE KEY-----\n";
  while (privateKey.size() < 7000) privateKey += "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQC7\n";
  privateKey += "-----END PRIVATE KEY-----\n";

  // The first run writes, in a process of its own forked from this one.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        startLikeTheService();
        const bool ok = svc()->set("pwd", password) == 0 && svc()->set("private_key", privateKey) == 0;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");

  struct stat st {};
  ASSERT_EQ(stat(cre_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  const std::string text = readFileBytes(cre_);
  EXPECT_EQ(text.find(password), std::string::npos);
  EXPECT_EQ(text.find("BEGIN PRIVATE KEY"), std::string::npos);
  const Json::Value doc = JsonUtils::FromString(text);
  std::string expected;
  ZadedOdidiz::Utility::Crypto::SyncPassEnc(password, expected);
  EXPECT_EQ(doc["pwd"].asString(), expected);
  EXPECT_EQ(ZadedOdidiz::Utility::Crypto::DecodeBase64(doc["pwd"].asString()).size(), password.size());

  // The next run reads the same file.
  startLikeTheService();
  std::string value;
  EXPECT_EQ(svc()->get("pwd", value), 0);
  EXPECT_EQ(value, password);
  EXPECT_EQ(svc()->get("private_key", value), 0);
  EXPECT_EQ(value, privateKey);
}

TEST_F(CredentialStore, HandEditedEntryThatIsNotBase64ReadsAsEmpty) {
  std::ofstream(cre_) << R"({"pwd": "not base64!", "private_key": "AAA"})";
  startLikeTheService();
  std::string value = "untouched";
  EXPECT_EQ(svc()->get("pwd", value), 0);
  EXPECT_EQ(value, "");
  value = "untouched";
  EXPECT_EQ(svc()->get("private_key", value), 0);
  EXPECT_EQ(value, "");
}

TEST_F(CredentialStore, SecondInitializeDeletesTheFirstPair) {
  Journal journal;
  auto* firstStore = new FakeStore(&journal, "store 1");
  ASSERT_EQ(svc()->initialize(new FakeCipher(&journal, "cipher 1"), firstStore), 0);
  ASSERT_EQ(svc()->set("encrypt_password", "p"), 0);
  std::string value;
  ASSERT_EQ(firstStore->get("encrypt_password", value), 0);
  EXPECT_EQ(value, "<p>");

  ASSERT_EQ(svc()->initialize(new FakeCipher(&journal, "cipher 2"), new FakeStore(&journal, "store 2")), 0);
  EXPECT_EQ(journal.events, (std::vector<std::string>{"store 1 deleted", "cipher 1 deleted"}));
  value = "untouched";
  EXPECT_EQ(svc()->get("encrypt_password", value), -1);
  EXPECT_EQ(value, "untouched");

  // A null pairing afterwards leaves the second pair in use.
  EXPECT_EQ(svc()->initialize(nullptr, nullptr), -1);
  EXPECT_EQ(svc()->set("k", "v"), 0);
  EXPECT_EQ(svc()->get("k", value), 0);
  EXPECT_EQ(value, "v");
  ASSERT_EQ(svc()->initialize(new NoCipher(), new Cache::MemoryStore()), 0);
}

TEST_F(CredentialStore, CipherOrStoreFailureIsMinusOne) {
  Journal journal;
  auto* cipher = new FakeCipher(&journal, "cipher");
  auto* store = new FakeStore(&journal, "store");
  ASSERT_EQ(svc()->initialize(cipher, store), 0);
  ASSERT_EQ(svc()->set("pwd", "old"), 0);

  store->refuse = true;
  EXPECT_EQ(svc()->set("pwd", "new"), -1);
  store->refuse = false;

  cipher->fail = true;
  EXPECT_EQ(svc()->set("pwd", "new"), -1);
  std::string value = "untouched";
  EXPECT_EQ(svc()->get("pwd", value), -1);
  EXPECT_EQ(value, "untouched");
  cipher->fail = false;

  EXPECT_EQ(svc()->get("pwd", value), 0);
  EXPECT_EQ(value, "old");
  ASSERT_EQ(svc()->initialize(new NoCipher(), new Cache::MemoryStore()), 0);
}

TEST(NoCipherTest, CopiesBothWays) {
  NoCipher cipher;
  std::string out;
  const std::string value("a\0b", 3);
  EXPECT_EQ(cipher.encrypt(value, out), 0);
  EXPECT_EQ(out, value);
  EXPECT_EQ(cipher.decrypt(value, out), 0);
  EXPECT_EQ(out, value);
}

// Request handlers and HTTP plug-ins reach the store from several threads; a
// reader must only ever see whole values.
TEST_F(CredentialStore, ConcurrentCallersSeeWholeValues) {
  ASSERT_EQ(svc()->initialize(new Base64BlowfishCipher(), new Cache::MemoryStore()), 0);
  const std::set<std::string> written = {std::string(300, 'a'), std::string(700, 'b'), "c"};
  ASSERT_EQ(svc()->set("pwd", "c"), 0);
  std::vector<std::thread> threads;
  std::vector<int> torn(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        if (t % 2 == 0) {
          auto it = written.begin();
          std::advance(it, i % written.size());
          svc()->set("pwd", *it);
        } else {
          std::string value;
          if (svc()->get("pwd", value) != 0 || written.count(value) == 0) ++torn[t];
        }
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int n : torn) EXPECT_EQ(n, 0);
}

}  // namespace
