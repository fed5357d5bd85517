// The real service against the backup-server stand-in on its fixed ports and
// host names. Run inside a private network namespace (tests/run-in-netns.sh),
// which the service, a child of this program, shares.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "stand-ins/servers/backup-server/backup-server.h"
#include "stand-ins/servers/backup-server/test-pki.h"
#include "tests/support/service-process/service-process.h"
#include "tests/support/temp-dir.h"
#include "tests/support/wait.h"

namespace {

using StandIn::Reply;

const char kReportPath[] = "/image-restore/v1/restore/finish";
const char kSignInPath[] = "/portal/api/v1/portal/agent/image-restore/introspec";
const char kDevicesPath[] = "/portal/api/v1/portal/agent/device_workload";
const char kVersionsPath[] = "/portal/api/v1/portal/workload/ns1/w1/version";
const char kLogoutPath[] = "/api/v1/logout";
// The checks below require that this password never appears in the log.
const char kPassword[] = "Cons0le-P@ss";

Json::Value parse(const std::string& text) {
  Json::Value value;
  std::istringstream in(text);
  std::string errors;
  Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors);
  return value;
}

// Builds a pmx_login request for console.test. The password is inserted as is, so it must need no
// JSON escaping.
std::string signIn(bool allowUntrust, const std::string& password = kPassword) {
  return std::string(R"({"action":"pmx_login","cms_address":"console.test","user":"restore-admin","pwd":")") +
         password + R"(","ssl_allow_untrust":)" + (allowUntrust ? "true" : "false") + "}";
}
// When this report is resent, the service re-serialises it with its keys in sorted order, which is
// why the body expected later lists status first.
const char kSavedReport[] = R"({"task_id":"77","status":"failed"})";
// The line that ends the sending of the kept reports at start.
const char kResent[] = "Kept final reports re-sent";

using corvessa::testing::eventually;

// Every value of a secret member below holds this mark, which nothing else
// the service may log carries.
const char kSecretMark[] = "Qx7-SeKr1t";
// withSecrets plants each of these five names, and linesWithSecrets finds any of them that leaks
// by the shared mark.
const char* const kSecretNames[] = {"password", "encrypt_password", "encrypted_password", "token", "pwd"};

// Writes the value on one line with no indentation, in the form that cutShort cuts and that the
// routes send as bodies.
std::string compact(const Json::Value& value) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, value);
}

// `body` (an object) with every secret member at its top level, inside an
// object inside an array, and once as an object of its own; each value names
// where it sits, so a leak shows its way out.
Json::Value withSecrets(Json::Value body, const std::string& where) {
  // For each name, the value is the mark, a dash, `where`, a dash and the name; for example,
  // `where` "devices" and name "pwd" give the mark followed by -devices-pwd. The same value with
  // -nested appended goes into items[0].inner.
  for (const char* name : kSecretNames) {
    const std::string value = std::string(kSecretMark) + "-" + where + "-" + name;
    body[name] = value;
    body["items"][0]["inner"][name] = value + "-nested";
  }
  // This value sits under a secret name whose own value is an object, so a check on string members
  // alone would miss it.
  body["settings"]["token"]["value"] = std::string(kSecretMark) + "-" + where + "-object";
  return body;
}

// The compact text of `body` cut short inside its last secret value, past the
// mark: text the JSON reader refuses.
std::string cutShort(const Json::Value& body) {
  const std::string text = compact(body);
  // rfind takes the last occurrence of the mark, and the two extra characters keep the dash and
  // one letter after it. The text therefore stops inside an open string, still holding the mark.
  return text.substr(0, text.rfind(kSecretMark) + std::strlen(kSecretMark) + 2);
}

// The lines of `text` holding the mark.
std::string linesWithSecrets(const std::string& text) {
  // Returns the leaking lines joined together, or an empty text when none leak, so a failed
  // expectation prints every leak.
  std::istringstream in(text);
  std::string line, found;
  while (std::getline(in, line))
    if (line.find(kSecretMark) != std::string::npos) found += line + "\n";
  return found;
}

// Each test gets a test certificate authority in a temporary folder, with one identity covering
// every host name used. The backup server listens on 8443 and the console on 443 with that
// identity, and the service trusts only this authority.
class ServiceCloud : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    pki_ = std::make_unique<StandIn::TestPki>(dir_.path());
    identity_ = pki_->issue("dp", {"dp.test", "console.test", "api.tw.test", "api.eu.test", "api.us.test"});
    server_ = std::make_unique<StandIn::BackupServer>(identity_);
    // listen returns the port it bound. Comparing it with 8443 fails the test at once when the
    // fixed port is unavailable.
    ASSERT_EQ(server_->listen("127.0.0.1", 8443), 8443);
    startConsole(identity_);
    service_.trustOnly(pki_->caPath());
  }

  // The console on 443 with `identity`'s certificate, without routes.
  void startConsole(const StandIn::TlsIdentity& identity) {
    // The old console is destroyed first so that it releases port 443 before the new one binds it.
    console_.reset();
    console_ = std::make_unique<StandIn::BackupServer>(identity);
    ASSERT_EQ(console_->listen("127.0.0.1", 443), 443);
  }

  // One request and its reply; the exchanges each server received for it.
  Json::Value ask(const std::string& request) {
    // Both servers' records are cleared before the request, so afterwards their exchanges hold
    // only what this one request caused.
    server_->clearExchanges();
    console_->clearExchanges();
    Json::Value reply;
    EXPECT_TRUE(service_.request(request, reply)) << request;
    return reply;
  }

  // The entries a run leaves after a restore whose final report was not
  // delivered, with the console address `console` (none when empty).
  Json::Value savedRun(const std::string& console) const {
    // An explicit object, so that an empty `console` still gives {} and not null.
    Json::Value kv(Json::objectValue);
    if (!console.empty()) kv["cms_address"] = console;
    kv["dp_pub_key"] = identity_.pin;
    kv["id"] = "TOKEN-1";
    kv["recovery_last_status"] = kSavedReport;
    return kv;
  }

  size_t reportsReceived() const {
    size_t count = 0;
    // The comparison adds 1 for each exchange on the report path and 0 otherwise.
    for (const StandIn::Exchange& exchange : server_->exchanges()) count += exchange.path == kReportPath;
    return count;
  }

  TempDir dir_{"svc-cloud", TempDir::kShortBase};
  std::unique_ptr<StandIn::TestPki> pki_;
  StandIn::TlsIdentity identity_;
  std::unique_ptr<StandIn::BackupServer> server_;
  std::unique_ptr<StandIn::BackupServer> console_;
  ServiceProcess service_;
};

TEST_F(ServiceCloud, SavedFinalReportIsResentAtStartAndForgottenOnlyWhenDelivered) {
  struct Case {
    const char* name;
    const char* console;
    int status;
    size_t tries;
    bool kept;
  };
  // tries is the number of POSTs the server must receive. A 500 on every try gives 10, and no
  // stored console address gives 0, with the report kept.
  const Case cases[] = {
      {"delivered", "https://dp.test", 200, 1, false},
      {"no console address stored: nothing to send", "", 200, 0, true},
      {"the server fails every try", "https://dp.test", 500, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh service is made for each case, since its stored values must be written before it
    // starts.
    ServiceProcess service;
    service.trustOnly(pki_->caPath());
    server_->clearExchanges();
    server_->route("POST", kReportPath, Reply::json(c.status, "{}"));
    ASSERT_TRUE(service.writeKeyValues(savedRun(c.console)));
    ASSERT_TRUE(service.start()) << "a report that cannot be sent never stops the start";
    // Only the cases that send wait for the end-of-resend line before the tries are counted.
    if (c.tries > 0) {
      ASSERT_TRUE(eventually([&] { return service.mainLog().find(kResent) != std::string::npos; }))
          << service.mainLog();
    }
    EXPECT_EQ(reportsReceived(), c.tries);
    if (c.tries > 0) {
      const StandIn::Exchange sent = server_->exchanges().front();
      EXPECT_EQ(sent.port, 8443);
      // The recorded host includes the port, so only the first seven characters are compared.
      EXPECT_EQ(sent.host.substr(0, 7), "dp.test");
      EXPECT_EQ(sent.body, R"({"status":"failed","task_id":"77"})");
    }
    // A delivered report is removed from the store, and reading an absent member with asString
    // gives an empty text.
    EXPECT_EQ(service.keyValues()["recovery_last_status"].asString(), c.kept ? kSavedReport : "");
    EXPECT_EQ(service.stop(), 0);
  }
}

TEST_F(ServiceCloud, StopSignalEndsAServerCallInProgress) {
  // The server takes the report and answers after the test's limit: without
  // the stop reaching the transfer, the service would wait for it.
  server_->route("POST", kReportPath, Reply::hang(std::chrono::hours(6)));
  ASSERT_TRUE(service_.writeKeyValues(savedRun("https://dp.test")));
  ASSERT_TRUE(service_.launch());
  // The wait lasts until the hanging report has reached the server, so the stop arrives while the
  // transfer is still in progress.
  ASSERT_TRUE(eventually([&] { return reportsReceived() > 0; })) << service_.mainLog();
  EXPECT_EQ(service_.stop(), 0);
  // The service removed its running file and its socket on the way out.
  EXPECT_FALSE(std::filesystem::exists(service_.runningFile()));
  EXPECT_FALSE(std::filesystem::exists(service_.socketPath()));
}

// The kept reports are sent beside the socket loop: a server that never
// answers them holds up no request, and the stop still ends their sending at
// once, the report kept for the next start.
TEST_F(ServiceCloud, AKeptReportWhoseServerNeverAnswersHoldsUpNoRequest) {
  server_->route("POST", kReportPath, Reply::hang(std::chrono::hours(6)));
  ASSERT_TRUE(service_.writeKeyValues(savedRun("https://dp.test")));
  ASSERT_TRUE(service_.launch());
  ASSERT_TRUE(eventually([&] { return reportsReceived() > 0; })) << service_.mainLog();

  // Asked beside the test, so that a service that cannot answer fails the
  // test at the suite's limit instead of holding it up for the server's hours.
  for (const char* request :
       {R"({"action":"get_status"})", R"({"action":"get_privilege_status","sub_action":"get_kext_status"})"}) {
    SCOPED_TRACE(request);
    Json::Value reply;
    std::future<bool> answer =
        std::async(std::launch::async, [this, request, &reply] { return service_.request(request, reply); });
    const bool answered = corvessa::testing::readyInTime(answer);
    EXPECT_TRUE(answered) << "the service answers nothing while the report hangs";
    if (!answered) {
      // A future from std::async waits for its task when destroyed. Stopping the service first
      // makes the pending request return, so the return below does not hang.
      service_.stop();  // ends the exchange
      return;
    }
    EXPECT_TRUE(answer.get());
  }
  // The hanging first try is the only report the server received, and the resend has not ended
  // yet.
  EXPECT_EQ(reportsReceived(), 1u) << "the first try still hangs";
  EXPECT_EQ(service_.mainLog().find(kResent), std::string::npos);

  EXPECT_EQ(service_.stop(), 0);
  // After the stop, the line marking the end of the resend appears, and the report is still stored
  // for the next start.
  EXPECT_NE(service_.mainLog().find(kResent), std::string::npos) << "the sending ended before the stop";
  EXPECT_EQ(service_.keyValues()["recovery_last_status"].asString(), kSavedReport);
  EXPECT_FALSE(std::filesystem::exists(service_.runningFile()));
}

TEST_F(ServiceCloud, ConsoleSessionSignsInListsAndSignsOut) {
  Json::Value kv(Json::objectValue);
  kv["id"] = "TOKEN-1";  // an earlier cloud sign-in's token
  ASSERT_TRUE(service_.writeKeyValues(kv));
  ASSERT_TRUE(service_.start());

  // A 401 on sign-in gives code 12294 and leaves no session, so get_user_info then answers code 7.
  console_->route("POST", kSignInPath, Reply::json(401, R"({"message":"wrong password"})"));
  EXPECT_EQ(ask(signIn(false, "wrong")), parse(R"({"error":{"code":12294}})"));
  EXPECT_EQ(ask(R"({"action":"get_user_info"})"), parse(R"({"error":{"code":7}})")) << "nothing kept";

  console_->route("POST", kSignInPath, Reply::json(200, R"({"role":"admin"})"));
  // The reply merges the console's answer with user_name, an empty email and main_account_id "0".
  EXPECT_EQ(ask(signIn(false)),
            parse(R"({"role":"admin","user_name":"restore-admin","email":"","main_account_id":"0"})"));
  ASSERT_EQ(console_->exchangeCount(), 1u);
  const StandIn::Exchange login = console_->exchanges()[0];
  EXPECT_EQ(login.port, 443);
  EXPECT_EQ(login.header("user"), "restore-admin");
  // The user name and password travel in request headers.
  EXPECT_EQ(login.header("pwd"), kPassword);
  EXPECT_EQ(ask(R"({"action":"get_user_info"})"),
            parse(R"({"user_name":"restore-admin","email":"","main_account_id":"0"})"));

  console_->route("GET", kDevicesPath, Reply::json(200, R"({"workloads":[{"uid":"w1","namespace":"ns1"}]})"));
  EXPECT_EQ(ask(R"({"action":"list_device","region":"eu"})"), parse(R"({"workloads":[{"uid":"w1","namespace":"ns1"}]})"));
  // The region member does not appear in the query. Only the platform filter is sent.
  EXPECT_EQ(console_->exchanges().at(0).query, "filterDevice.platformType=3");

  EXPECT_EQ(ask(R"({"action":"list_version","workload_uid":"w1","workload_namespace":"ns1"})"),
            parse(R"({"error":{"code":24576}})"));
  // Without language, the request is refused before anything is sent to the console.
  EXPECT_EQ(console_->exchangeCount(), 0u) << "a request without its language sends nothing";
  console_->route("GET", kVersionsPath, Reply::json(200, R"({"versions":[{"id":"v1"}]})"));
  EXPECT_EQ(ask(R"({"action":"list_version","workload_uid":"w1","workload_namespace":"ns1","language":"en",)"
                R"("status":[3,5],"limit":9,"offset":0})"),
            parse(R"({"versions":[{"id":"v1"}]})"));
  const StandIn::Exchange versions = console_->exchanges().at(0);
  // The status numbers 3 and 5 become COMPLETED and PARTIAL. limit and offset do not appear in the
  // query.
  EXPECT_EQ(versions.query, "withSnapshotInfo=true&stringLang=en&status=COMPLETED&status=PARTIAL");

  // How each failure of the console reaches the wizard.
  struct Failure {
    const char* name;
    const char* action;
    const char* method;
    const char* path;
    int status;
    const char* body;
    uint64_t code;
    size_t tries;
  };
  // Each row replaces one route and checks the code the wizard gets back. Only the 503 row is
  // retried, reaching ten tries. Three 400 answers differ only in their errorCode detail, which
  // selects the code returned.
  const Failure failures[] = {
      {"unknown device", "list_version", "GET", kVersionsPath, 404, R"({"message":"no such workload"})", 12298, 1},
      {"unknown device, listing devices", "list_device", "GET", kDevicesPath, 404, "{}", 12288, 1},
      {"busy console, every try", "list_device", "GET", kDevicesPath, 503, "{}", 12288, 10},
      {"clock skew", "list_device", "GET", kDevicesPath, 403, R"({"message":"invalid date string"})", 9, 1},
      {"blocked key", "list_device", "GET", kDevicesPath, 403, R"({"message":"public key is in blacklist"})", 6, 1},
      {"console too old", "pmx_login", "POST", kSignInPath, 400,
       R"({"error":{"details":[{"errorCode":1006,"message":"m"}],"message":"m"}})", 20482, 1},
      {"system too old", "pmx_login", "POST", kSignInPath, 400,
       R"({"error":{"details":[{"errorCode":1007,"message":"m"}],"message":"m"}})", 20481, 1},
      {"follower console", "pmx_login", "POST", kSignInPath, 400,
       R"({"error":{"details":[{"errorCode":1008,"message":"m"}],"message":"m"}})", 12297, 1},
      {"answer of the wrong type", "pmx_login", "POST", kSignInPath, 200, "[1]", 24576, 1},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    console_->route(f.method, f.path, Reply::json(f.status, f.body));
    const std::string action = f.action;
    // The request is chosen by the row's action. A list_version request always carries its
    // language, so it reaches the console.
    const std::string request =
        action == "pmx_login" ? signIn(false)
        : action == "list_version"
            ? R"({"action":"list_version","workload_uid":"w1","workload_namespace":"ns1","language":"en"})"
            : R"({"action":"list_device"})";
    EXPECT_EQ(ask(request), parse(R"({"error":{"code":)" + std::to_string(f.code) + "}}"));
    EXPECT_EQ(console_->exchangeCount(), f.tries);
  }

  // A console sign-in knows no identity service to sign out of: signed out
  // all the same.
  server_->route("POST", kLogoutPath, Reply::json(200, "{}"));
  // The identity server answers 200, and the reply is still code 12288. Afterwards id, account and
  // cms_address are emptied, the session is gone, and the restore is cancelled.
  EXPECT_EQ(ask(R"({"action":"logout"})"), parse(R"({"error":{"code":12288}})"));
  const Json::Value after = service_.keyValues();
  for (const char* key : {"id", "account", "cms_address"}) EXPECT_EQ(after[key], "") << key;
  EXPECT_EQ(ask(R"({"action":"get_user_info"})"), parse(R"({"error":{"code":7}})"));
  EXPECT_EQ(ask(R"({"action":"get_status"})")["error"]["code"], 3) << "the restore is cancelled";

  EXPECT_EQ(service_.stop(), 0);
  // The log is searched after stop, so it is complete.
  EXPECT_EQ(service_.mainLog().find(kPassword), std::string::npos) << "the console password never reaches the log";
}

TEST_F(ServiceCloud, AnAcceptedCertificateIsPinnedAndAnotherOneRefusedWithItsSummary) {
  // The console now presents a certificate that the trusted authority did not issue.
  const StandIn::TlsIdentity selfSigned = pki_->issueUntrusted("console", {"console.test"});
  startConsole(selfSigned);
  console_->route("POST", kSignInPath, Reply::json(200, "{}"));
  console_->route("GET", kDevicesPath, Reply::json(200, R"({"workloads":[]})"));
  ASSERT_TRUE(service_.start());

  Json::Value refused = ask(signIn(false));
  // The refusal carries a summary of the certificate, with five non-empty members, which the
  // wizard can show.
  EXPECT_EQ(refused["error"]["code"], 12293);
  const Json::Value summary = refused["error"]["certificate"];
  for (const char* member : {"subject", "issuer", "expire_date", "public_key", "certificate"})
    EXPECT_FALSE(summary[member].asString().empty()) << member;
  EXPECT_EQ(summary["subject"], "console.test");

  // Sending ssl_allow_untrust true after the summary accepts the certificate. Storing
  // allow_untrust "1" lets a restarted service reach the console without asking again.
  EXPECT_EQ(ask(signIn(true))["user_name"], "restore-admin") << "the certificate shown is accepted";
  EXPECT_EQ(service_.keyValues()["allow_untrust"], "1");
  EXPECT_EQ(service_.stop(), 0);
  ASSERT_TRUE(service_.start());
  EXPECT_EQ(ask(R"({"action":"list_device"})"), parse(R"({"workloads":[]})")) << "trusted again after a restart";

  // Another certificate on the console: nothing is sent to it any more.
  startConsole(pki_->issueUntrusted("impostor", {"console.test"}));
  console_->route("POST", kSignInPath, Reply::json(200, "{}"));
  console_->route("GET", kDevicesPath, Reply::json(200, R"({"workloads":[]})"));
  EXPECT_EQ(ask(R"({"action":"list_device"})")["error"]["code"], 12288);
  EXPECT_EQ(console_->exchangeCount(), 0u);
  refused = ask(signIn(true));
  EXPECT_EQ(refused["error"]["code"], 12293) << "an accepted certificate is not a blank cheque";
  EXPECT_NE(refused["error"]["certificate"]["public_key"], summary["public_key"]);
  EXPECT_EQ(console_->exchangeCount(), 0u);
  EXPECT_EQ(ask(signIn(true))["user_name"], "restore-admin") << "the new certificate, now shown, is accepted";
  EXPECT_EQ(service_.stop(), 0);
}

TEST_F(ServiceCloud, DeviceSignInThroughTheBrowserKeepsTheAccessToken) {
  Json::Value kv(Json::objectValue);
  kv["connection"] = R"({"dp_ip":"dp.test"})";  // the identity service of this deployment
  kv["proxy_info"] = "{}";
  kv["dp_pub_key"] = identity_.pin;
  kv["id"] = "OLD-TOKEN";
  ASSERT_TRUE(service_.writeKeyValues(kv));
  server_->route("GET", "/api/v2/auth", Reply::json(200, R"({"redirect_to":"https://dp.test/login?d=1"})"));
  Reply tokens = Reply::json(200, R"({"expires_in":3600})");
  // The access token arrives in a reply header and not in the body.
  tokens.headers.emplace_back("x-nimbra-authorization", "ACCESS-TOKEN-42");
  server_->route("GET", "/api/v1/tokens", tokens);
  ASSERT_TRUE(service_.start());

  Json::Value reply = ask(R"({"action":"device_auth"})");
  EXPECT_EQ(reply["redirect_to"], "https://dp.test/login?d=1");
  EXPECT_FALSE(reply["device_name"].asString().empty());
  ASSERT_EQ(server_->exchangeCount(), 1u);
  const StandIn::Exchange announce = server_->exchanges()[0];
  // The query is compared literally, including its percent-encoded redirect_url.
  EXPECT_EQ(announce.query, "redirect_url=zodavudezerivudi%3A%2F%2Fdaveruzadiveviva&access_token_method=redirect-query&"
                            "show_success_page=true&prompt=login");
  EXPECT_FALSE(announce.header("X-Nimbra-Public-Key").empty());
  // Announcing the device removes the stored OLD-TOKEN before the browser sign-in has finished.
  EXPECT_EQ(service_.keyValues()["id"], "") << "the earlier sign-in is gone";

  reply = ask(R"({"action":"device_auth_token","token":"ONE-TIME-7"})");
  // The reply merges the body with the header token under id. The token is stored, and
  // native_login is set to "1".
  EXPECT_EQ(reply, parse(R"({"expires_in":3600,"id":"ACCESS-TOKEN-42"})"));
  EXPECT_EQ(server_->exchanges().at(0).header("X-Nimbra-Token"), "ONE-TIME-7");
  EXPECT_EQ(service_.keyValues()["id"], "ACCESS-TOKEN-42");
  EXPECT_EQ(service_.keyValues()["native_login"], "1");

  // An announcement the service cannot use, and a refused token.
  server_->route("GET", "/api/v2/auth", Reply::json(200, R"({"login":"elsewhere"})"));
  EXPECT_EQ(ask(R"({"action":"device_auth"})"), parse(R"({"error":{"code":24576}})"));
  server_->route("GET", "/api/v1/tokens", Reply::json(401, R"({"message":"expired"})"));
  EXPECT_EQ(ask(R"({"action":"device_auth_token","token":"ONE-TIME-8"})"), parse(R"({"error":{"code":7}})"));
  EXPECT_EQ(server_->exchangeCount(), 1u) << "a refusal is not tried again";
  EXPECT_EQ(ask(R"({"action":"device_auth_token","token":["x"]})"), parse(R"({"error":{"code":24576}})"));

  EXPECT_EQ(service_.stop(), 0);
  const std::string log = service_.mainLog();
  for (const char* secret : {"ACCESS-TOKEN-42", "ONE-TIME-7"})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret << " reached the log";
}

TEST_F(ServiceCloud, EncryptionPasswordIsCheckedWithTheKeyServiceAndKeptNowhere) {
  Json::Value kv(Json::objectValue);
  kv["connection"] = R"({"dp_ip":"dp.test"})";
  kv["proxy_info"] = "{}";
  kv["dp_pub_key"] = identity_.pin;
  kv["user_info"] = R"({"main_account_id":"77"})";
  ASSERT_TRUE(service_.writeKeyValues(kv));
  // The key service knows the device's password.
  server_->routeResponder("GET", "/key-service/v1/password/verify", [](const StandIn::Exchange& exchange) {
    if (exchange.header("Authorization") != "Bearer ACCESS-1") return Reply::json(401, "{}");
    return exchange.header("X-Encryption-Password") == "Rosebud-1999" ? Reply::json(200, "{}") : Reply::json(403, "{}");
  });
  server_->route("GET", "/api/v2/auth", Reply::json(200, R"({"redirect_to":"https://dp.test/login"})"));
  Reply tokens = Reply::json(200, "{}");
  tokens.headers.emplace_back("x-nimbra-authorization", "ACCESS-1");
  server_->route("GET", "/api/v1/tokens", tokens);
  ASSERT_TRUE(service_.start());

  // Before the device sign-in, the request is refused with 24576.
  EXPECT_EQ(ask(R"({"action":"verify_encrypt_password","encrypt_password":"Rosebud-1999"})"),
            parse(R"({"error":{"code":24576}})")) << "no device sign-in yet";
  ask(R"({"action":"device_auth"})");
  ask(R"({"action":"device_auth_token","token":"OTT"})");
  const struct {
    const char* request;
    const char* reply;
  } cases[] = {
      {R"({"action":"verify_encrypt_password","encrypt_password":"Rosebud-1999"})",
       R"({"encrypted_password":"Rosebud-1999"})"},
      {R"({"action":"verify_encrypt_password","encrypt_password":"rosebud-1999"})", R"({"error":{"code":12290}})"},
      {R"({"action":"verify_encrypt_password","encrypt_password":1999})", R"({"error":{"code":24576}})"},
      {R"({"action":"verify_encrypt_password"})", R"({"error":{"code":24576}})"},
  };
  // A correct password is echoed as encrypted_password. A different case of the same word gives
  // 12290 from the 403. A number or a missing member gives 24576.
  for (const auto& c : cases) EXPECT_EQ(ask(c.request), parse(c.reply)) << c.request;
  // ask clears the records before each request, so this checks that the last case, with no
  // password, sent nothing.
  EXPECT_EQ(server_->exchanges().size(), 0u);
  EXPECT_EQ(service_.stop(), 0);
  const std::string log = service_.mainLog();
  EXPECT_EQ(log.find("osebud-1999"), std::string::npos) << "the password reached the log";
  // The raw key-value store is searched for a fragment shared by both spellings tried.
  std::ifstream stores(service_.workingSpace() + "/kv");
  std::string all((std::istreambuf_iterator<char>(stores)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all.find("osebud"), std::string::npos);
}

TEST_F(ServiceCloud, CloudZonesAreWalkedInOrderAndTheServiceStaysWhereItWasFound) {
  Json::Value kv(Json::objectValue);
  kv["cms_address"] = "https://api.tw.test";
  kv["dp_pub_key"] = identity_.pin;
  ASSERT_TRUE(service_.writeKeyValues(kv));
  // Each zone answers by its host name.
  std::map<std::string, Reply> sites = {{"api.tw.test", Reply::json(401, R"({"message":"not here"})")},
                                        {"api.eu.test", Reply::json(200, R"({"site":"eu-1"})")},
                                        {"api.us.test", Reply::json(200, "{}")}};
  // Answers by host name with the port removed, so one route on 8443 can act as three zones.
  // Unknown hosts get a 404.
  auto byZone = [](std::map<std::string, Reply> replies) {
    return [replies](const StandIn::Exchange& exchange) {
      const auto found = replies.find(exchange.host.substr(0, exchange.host.find(':')));
      return found == replies.end() ? Reply::json(404, "{}") : found->second;
    };
  };
  server_->routeResponder("GET", "/billing/v2/user/site-info", byZone(sites));
  ASSERT_TRUE(service_.start());

  EXPECT_EQ(ask(R"({"action":"get_site_info"})"), parse(R"({"regions":[{"site":"eu-1"}]})"));
  std::vector<std::string> hosts;
  for (const StandIn::Exchange& exchange : server_->exchanges()) hosts.push_back(exchange.host);
  // The zones are asked in the order tw, eu, us. Zone us is asked even after eu answered, and the
  // reply lists eu's site.
  EXPECT_EQ(hosts, (std::vector<std::string>{"api.tw.test:8443", "api.eu.test:8443", "api.us.test:8443"}));
  EXPECT_EQ(service_.keyValues()["native_login"], "1");

  // Zone eu now answers with an array, so no zone gives a usable answer.
  sites["api.eu.test"] = Reply::json(200, "[]");
  server_->routeResponder("GET", "/billing/v2/user/site-info", byZone(sites));
  EXPECT_EQ(ask(R"({"action":"get_site_info"})"), parse(R"({"error":{"code":7}})"))
      << "no zone with an answer: the code of the last failing zone";

  // The zones that answer: eu and us; the service stays on eu.
  server_->routeResponder("GET", "/image-restore/v1/info",
                          byZone({{"api.tw.test", Reply::json(400, "{}")},
                                  {"api.eu.test", Reply::json(200, R"({"regions":["eu"]})")},
                                  {"api.us.test", Reply::json(200, "{}")}}));
  // The reply to restore_info is null, and every zone is asked.
  EXPECT_EQ(ask(R"({"action":"restore_info"})"), Json::Value());
  EXPECT_EQ(server_->exchangeCount(), 3u) << "every zone is asked";
  console_->route("GET", kDevicesPath, Reply::json(200, "{}"));
  // Both servers route the devices path. Only the console on 443 gets the call, addressed to the
  // zone that answered, which shows the service stayed there.
  server_->route("GET", kDevicesPath, Reply::json(200, "{}"));
  ask(R"({"action":"list_device"})");
  const std::vector<StandIn::Exchange> listed = console_->exchanges();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].host, "api.eu.test") << "later calls go to the zone found";

  server_->route("GET", "/image-restore/v1/info", Reply::json(500, "{}"));
  EXPECT_EQ(ask(R"({"action":"restore_info"})"), parse(R"({"error":{"code":12288}})"));
  // 30 exchanges: three zones with ten tries each.
  EXPECT_EQ(server_->exchangeCount(), 30u) << "ten tries in each zone";
  EXPECT_EQ(service_.stop(), 0);
}

TEST_F(ServiceCloud, NoSecretOfARequestOrAnAnswerReachesTheLogsOrTheOutput) {
  // Debug logging adds the received and dispatched messages to what must stay free of secrets.
  std::ofstream(service_.appFolder() + "/service.debug");  // the debug lines as well
  const std::string output = dir_.path() + "/service-output.txt";
  service_.captureOutput(output);
  Json::Value kv(Json::objectValue);
  kv["cms_address"] = "console.test";
  kv["connection"] = R"({"dp_ip":"dp.test"})";
  kv["proxy_info"] = "{}";
  kv["dp_pub_key"] = identity_.pin;
  // A kept final report the store damaged.
  kv["recovery_last_status"] = cutShort(withSecrets(parse(kSavedReport), "kept-report"));
  ASSERT_TRUE(service_.writeKeyValues(kv));
  ASSERT_TRUE(service_.start());

  const Json::Value signInSecrets = withSecrets(parse(signIn(false)), "sign-in-request");
  const std::string listVersion =
      R"({"action":"list_version","workload_uid":"w1","workload_namespace":"ns1","language":"en"})";
  const char kJwtPath[] = "/portal/api/v1/portal/agent/image-restore/token";
  const char kBackupServersPath[] = "/portal/api/v1/portal/infra/backup_server";
  Json::Value start = parse(R"({"action":"start_recovery","main_account_id":7,"device_id":1001,
      "version_uuid":"v-1","image_prefix":"p-1","restore_type":0,"workload_uid":"w1","namespace":"ns1",
      "connectionId":"c-1","mapping_info":{"remove_volumes":[{"identifier":"disk4s2"}]}})");
  start["encrypt_password"] = std::string(kSecretMark) + "-start-request";
  // The start request carries secrets and lacks connectionId, so it is refused without starting a
  // restore.
  Json::Value incomplete = withSecrets(start, "start-request-incomplete");
  incomplete.removeMember("connectionId");

  struct Step {
    const char* name;
    std::string request;
    // A null server means the request is refused before any call is made, so no route is set.
    StandIn::BackupServer* server;  // the server whose route answers (none: no call)
    const char* method;
    const char* path;
    int status;
    std::string answer;
  };
  const Step steps[] = {
      {"sign-in, the answer carrying secrets", compact(signInSecrets), console_.get(), "POST", kSignInPath, 200,
       compact(withSecrets(parse(R"({"role":"admin"})"), "sign-in-answer"))},
      {"sign-in, an answer that is not JSON", compact(signInSecrets), console_.get(), "POST", kSignInPath, 200,
       cutShort(withSecrets(parse(R"({"role":"admin"})"), "sign-in-cut"))},
      {"sign-in refused, the refusal carrying secrets", compact(signInSecrets), console_.get(), "POST", kSignInPath,
       401, compact(withSecrets(parse(R"({"message":"wrong password"})"), "sign-in-refusal"))},
      {"sign-in again", signIn(false), console_.get(), "POST", kSignInPath, 200, R"({"role":"admin"})"},
      {"devices", R"({"action":"list_device"})", console_.get(), "GET", kDevicesPath, 200,
       compact(withSecrets(parse(R"({"workloads":[{"uid":"w1","namespace":"ns1"}]})"), "devices"))},
      {"devices, an answer of the wrong shape", R"({"action":"list_device"})", console_.get(), "GET", kDevicesPath,
       200, "[" + compact(withSecrets(Json::Value(Json::objectValue), "devices-shape")) + "]"},
      {"devices, an answer that is not JSON", R"({"action":"list_device"})", console_.get(), "GET", kDevicesPath,
       200, cutShort(withSecrets(parse(R"({"workloads":[]})"), "devices-cut"))},
      {"devices, unknown", R"({"action":"list_device"})", console_.get(), "GET", kDevicesPath, 404,
       compact(withSecrets(parse(R"({"message":"gone"})"), "devices-404"))},
      {"versions, a request without its language",
       compact(withSecrets(parse(R"({"action":"list_version","workload_uid":"w1","workload_namespace":"ns1"})"),
                           "versions-request")),
       nullptr, "", "", 0, ""},
      {"versions", listVersion, console_.get(), "GET", kVersionsPath, 200,
       compact(withSecrets(parse(R"({"versions":[{"id":"v1"}]})"), "versions"))},
      {"backup servers, an answer of the wrong shape", R"({"action":"list_backup_server"})", console_.get(), "GET",
       kBackupServersPath, 200, compact(withSecrets(parse(R"({"backupServers":"none"})"), "servers-shape"))},
      {"backup servers, an answer that is not JSON", R"({"action":"list_backup_server"})", console_.get(), "GET",
       kBackupServersPath, 200, cutShort(withSecrets(parse(R"({"backupServers":[]})"), "servers-cut"))},
      {"device sign-in, an answer of the wrong shape", R"({"action":"device_auth"})", server_.get(), "GET",
       "/api/v2/auth", 200, compact(withSecrets(parse(R"({"login":"elsewhere"})"), "device-sign-in"))},
      {"device token refused", compact(withSecrets(parse(R"({"action":"device_auth_token"})"), "token-request")),
       server_.get(), "GET", "/api/v1/tokens", 401, compact(withSecrets(parse("{}"), "token-refusal"))},
      {"encryption password without a device sign-in",
       compact(withSecrets(parse(R"({"action":"verify_encrypt_password"})"), "verify-request")), nullptr, "", "", 0,
       ""},
      {"privilege status without its sub-action",
       compact(withSecrets(parse(R"({"action":"get_privilege_status"})"), "privilege-request")), nullptr, "", "", 0,
       ""},
      {"a restore without its connection", compact(incomplete), nullptr, "", "", 0, ""},
  };
  // Each step replaces only its own route and then sends its request. The steps cover refused,
  // malformed and wrongly shaped answers, each carrying the mark.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.server != nullptr) step.server->route(step.method, step.path, Reply::json(step.status, step.answer));
    ask(step.request);
  }

  // The restore job's sign-in to the backup server, answered with secrets it
  // cannot use.
  for (const std::string& answer :
       {compact(withSecrets(parse(R"({"jwtToken":{"part":1}})"), "restore-token-shape")),
        cutShort(withSecrets(parse(R"({"jwtToken":"t"})"), "restore-token-cut"))}) {
    console_->route("POST", kJwtPath, Reply::json(200, answer));
    // The job before may still be ending: a restore is refused until it has.
    ASSERT_TRUE(eventually([&] { return ask(compact(start)).isNull(); })) << "the restore starts";
    Json::Value status;
    EXPECT_TRUE(eventually([&] {
      return service_.request(R"({"action":"get_status"})", status) && status["restore_status"] == "error";
    })) << status;
  }

  // A request that is not JSON.
  EXPECT_EQ(service_.sendRaw(cutShort(withSecrets(parse(R"({"action":"pmx_login"})"), "raw-request")) +
                             "^^2552*1814^^"),
            "");
  EXPECT_EQ(service_.stop(), 0);

  const std::string logs = service_.allLogs();
  // Each line proves that its path was taken, so the absence of the mark below cannot come from
  // the service simply logging nothing.
  for (const char* line : {"Kept final report is unreadable", "recv [POST](/portal/api/v1/portal/agent/image-restore",
                           "Failed to parse server response", "Require parameter", "invalid args",
                           "resp format invalid", "Faild to parse request", "Recieve msg >>> ", "Send msg >>> "})
    EXPECT_NE(logs.find(line), std::string::npos) << "the session reached no line \"" << line << "\"";
  EXPECT_EQ(linesWithSecrets(logs), "") << "secrets in the log files";
  std::ifstream in(output);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(linesWithSecrets(printed), "") << "secrets in the standard output or error";
}

}  // namespace
