// A running backup-server stand-in for one test: test certificates in a
// temporary folder and one listener on 127.0.0.1 on a free port.
//
//   class MyTest : public BackupServerFixture {};
//   TEST_F(MyTest, X) {
//     server().route("GET", "/a", StandIn::Reply::json(200, "{}"));
//     request.base_url = baseUrl();          // "https://127.0.0.1"
//     addition.port = port();                 // the listener's port as text
//     addition.pinned_key = identity().pin;   // or skip_pin
//     ...
//     server().exchanges()
//   }
#pragma once

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "stand-ins/servers/backup-server/backup-server.h"
#include "stand-ins/servers/backup-server/test-pki.h"
#include "tests/support/temp-dir.h"

class BackupServerFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { curl_global_init(CURL_GLOBAL_ALL); }
  static void TearDownTestSuite() { curl_global_cleanup(); }

  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    pki_ = std::make_unique<StandIn::TestPki>(dir_.path());
    identity_ = pki_->issue("server", {"127.0.0.1", "localhost"});
    server_ = std::make_unique<StandIn::BackupServer>(identity_);
    port_ = server_->listen("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
  }
  void TearDown() override { server_.reset(); }

  StandIn::BackupServer& server() { return *server_; }
  StandIn::TestPki& pki() { return *pki_; }
  const StandIn::TlsIdentity& identity() const { return identity_; }
  std::string baseUrl() const { return "https://127.0.0.1"; }
  std::string port() const { return std::to_string(port_); }
  int portNumber() const { return port_; }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_{"backup-server"};
  std::unique_ptr<StandIn::TestPki> pki_;
  StandIn::TlsIdentity identity_;
  std::unique_ptr<StandIn::BackupServer> server_;
  int port_ = -1;
};
