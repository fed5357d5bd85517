/*
 * Tests WizardController against a scripted recovery service on a local socket. What each slot
 * sends is compared with the requests the service recorded, and every answer signal is captured
 * with its code and payload. The fixture routes URL opening to a recorder and puts a recording
 * "open" script first on PATH, so no browser or outside tool starts. A parameterised table covers
 * single slot calls. Separate tests cover an unreachable service, the restore type, the sign-in
 * flow, the log and the threaded path through the hub.
 */
#include "controller/wizard-controller.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDesktopServices>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cache/memory-store.h"
#include "credential/base64-blowfish-cipher.h"
#include "credential/credential-store-service.h"
#include "data-model/wizard-data-model.h"
#include "disk-layout/mapping-info.h"
#include "disk-layout/recovery-ui-layout.h"
#include "hub/global-connecter.h"
#include "json/json-utils.h"
#include "kit/test-hooks.h"
#include "stand-ins/servers/recovery-service/scripted-recovery-service.h"
#include "tests/support/qt-app.h"
#include "tests/support/temp-dir.h"

namespace {

// EXPECT rather than ASSERT because fatal assertions need a void function. A literal that does not
// parse fails the test and the call goes on with a null value.
Json::Value parse(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(JsonUtils::FromString(text, &value, nullptr)) << text;
  return value;
}

// Compact text: integers compare by value whether jsoncpp holds them signed or
// unsigned.
std::string canon(const Json::Value& value) { return JsonUtils::ToString(value); }

// Every answer signal of the controller as (name, code, payload).
struct Answer {
  // The signal's name as recorded by the connection in record().
  std::string signal;
  // Stays 0 for signals that carry no code.
  uint64_t code = 0;
  Json::Value payload;
  // Filled only by sigPullVersionDone, with its token argument.
  QString text;
};

// Stands in for the browser: records what the controller asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  // Each opened URL as text, in order of opening.
  std::vector<QString> opened;

 public slots:
  // QDesktopServices calls the handler by the slot name "open", so it must stay a slot taking a
  // QUrl.
  void open(const QUrl& url) { opened.push_back(url.toString()); }
};

class WizardControllerTest : public ::testing::Test {
 protected:
  // Runs once per suite: the core application, the wizard's meta types for queued signals, and the
  // credential store backed by an in-memory cache.
  static void SetUpTestSuite() {
    corvessa::testing::ensureCoreApp();
    registerWizardMetaTypes();
    CredentialStoreService::getInstance()->initialize(new Base64BlowfishCipher, new Cache::MemoryStore);
  }

  void SetUp() override {
    // ASSERT in SetUp ends the test before a missing directory is used.
    ASSERT_TRUE(dir_.ok());
    socket_ = dir_.path() + "/service.sock";
    // Migration Assistant is opened with "open": a stand-in that records its
    // arguments and exits with the code of the file "open.exit".
    const std::string tool = dir_.path() + "/open";
    // When open.exit is absent, cat fails and echo supplies 0, so the script succeeds unless a
    // test writes another code.
    std::ofstream(tool) << "#!/bin/sh\necho \"$@\" >> '" << dir_.path() << "/open.log'\nexit $(cat '" << dir_.path()
                        << "/open.exit' 2>/dev/null || echo 0)\n";
    ::chmod(tool.c_str(), 0755);
    // getenv returns null when PATH is unset, so an empty string is kept instead for TearDown to
    // restore.
    oldPath_ = getenv("PATH") ? getenv("PATH") : "";
    // The temp dir goes first, so its "open" is found before any other on PATH.
    setenv("PATH", (dir_.path() + ":" + oldPath_).c_str(), 1);
    // start returns 0 on success; otherwise there is nothing for the controller to reach and the
    // test stops.
    ASSERT_EQ(service_.start(socket_), 0);
    controller_ = std::make_unique<WizardController>(socket_);
    controller_->setModel(&model_);
    // Connected before any slot call, so answers emitted synchronously during a call are captured.
    record();
    // Every scheme a case may produce, including the empty one of a bare path, goes to browser_.
    // An address that was opened shows up in opened instead of starting anything.
    for (const char* scheme : {"http", "https", "file", "javascript", "x-apple.systempreferences", ""})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &browser_, "open");
  }

  // Restores the URL handlers and PATH, so later tests see the process as before.
  void TearDown() override {
    for (const char* scheme : {"http", "https", "file", "javascript", "x-apple.systempreferences", ""})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    setenv("PATH", oldPath_.c_str(), 1);
  }

  void record() {
    auto* c = controller_.get();
    // code, payload and bare build recorders for the three signal shapes: a code with an optional
    // payload, a payload alone, and no arguments.
    auto code = [this](const char* name) {
      // The defaulted payload lets one lambda serve signals that carry only a code and those that
      // carry a payload too.
      return [this, name](uint64_t code, Json::Value payload = Json::Value()) {
        answers_.push_back({name, code, payload, {}});
      };
    };
    auto payload = [this](const char* name) {
      return [this, name](Json::Value payload) { answers_.push_back({name, 0, payload, {}}); };
    };
    auto bare = [this](const char* name) { return [this, name] { answers_.push_back({name, 0, {}, {}}); }; };
    // The asking screen, the first argument, is dropped; only the reply is kept.
    QObject::connect(c, &WizardController::sigQueryServiceDone, [this](const QObject*, Json::Value r) {
      answers_.push_back({"sigQueryServiceDone", 0, r, {}});
    });
    QObject::connect(c, &WizardController::sigQueryServiceFailed, [this](const QObject*, Json::Value r) {
      answers_.push_back({"sigQueryServiceFailed", 0, r, {}});
    });
    QObject::connect(c, &WizardController::sigCheckLoginDone, code("sigCheckLoginDone"));
    QObject::connect(c, &WizardController::sigGotTokenSuccess, bare("sigGotTokenSuccess"));
    QObject::connect(c, &WizardController::sigAuthDone, code("sigAuthDone"));
    QObject::connect(c, &WizardController::sigVerifyEncryptPasswordDone,
                     [this](uint64_t v) { answers_.push_back({"sigVerifyEncryptPasswordDone", v, {}, {}}); });
    QObject::connect(c, &WizardController::sigGetUserPlanRegionDone, code("sigGetUserPlanRegionDone"));
    QObject::connect(c, &WizardController::sigListDeviceDone, code("sigListDeviceDone"));
    QObject::connect(c, &WizardController::sigListVersionDone, code("sigListVersionDone"));
    // The third argument is stored in text; the unreachable-service test checks that it comes back
    // as given.
    QObject::connect(c, &WizardController::sigPullVersionDone, [this](uint64_t v, Json::Value r, QString token) {
      answers_.push_back({"sigPullVersionDone", v, r, token});
    });
    QObject::connect(c, &WizardController::sigGetChosenTaskVersionDone, payload("sigGetChosenTaskVersionDone"));
    QObject::connect(c, &WizardController::sigStartRecoveryDone,
                     [this](uint64_t v) { answers_.push_back({"sigStartRecoveryDone", v, {}, {}}); });
    QObject::connect(c, &WizardController::sigStopRecoveryDone,
                     [this](uint64_t v) { answers_.push_back({"sigStopRecoveryDone", v, {}, {}}); });
    QObject::connect(c, &WizardController::sigStartMigrateAsstDone,
                     [this](uint64_t v) { answers_.push_back({"sigStartMigrateAsstDone", v, {}, {}}); });
    QObject::connect(c, &WizardController::sigShowFirstPage, bare("sigShowFirstPage"));
    QObject::connect(c, &WizardController::sigReportProgress, payload("sigReportProgress"));
    QObject::connect(c, &WizardController::sigPmxLoginWithPasswordDone, payload("sigPmxLoginWithPasswordDone"));
    QObject::connect(c, &WizardController::sigGetUserInfoDone, payload("sigGetUserInfoDone"));
  }

  // The service's recorded requests, in the order received.
  std::vector<Json::Value> requests() const { return service_.requests(); }

  TempDir dir_{"wizctl", TempDir::kShortBase};
  std::string socket_;
  std::string oldPath_;
  standins::ScriptedRecoveryService service_;
  WizardDataModel model_;
  // Declared after service_ and model_, so it is destroyed before the service and the model it
  // uses.
  std::unique_ptr<WizardController> controller_;
  std::vector<Answer> answers_;
  UrlRecorder browser_;
};

// One slot call against a scripted service: what it must send (compared
// parsed, in order) and how it must answer.
struct SlotCase {
  // Also becomes the test name through the name generator of INSTANTIATE_TEST_SUITE_P, so it holds
  // only letters, digits and underscores.
  const char* name;
  const char* script;
  std::function<void(WizardController&)> call;
  const char* requests;  // JSON array
  // Null when the slot must emit nothing.
  const char* signal;
  uint64_t code;
  const char* payload;   // JSON, or null when the payload is not checked
};

// main_account_id is text here; StartRecoveryCarriesTheChoicesAndThePlan expects it sent as the
// integer 12.
const char* const kUser = R"({"user_name": "ann", "email": "ann@example.test", "main_account_id": "12"})";

class WizardControllerSlotTest : public WizardControllerTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(WizardControllerSlotTest, SendsTheRequestAndMapsTheReply) {
  const SlotCase& c = GetParam();
  // Every case starts with a chosen device, so requests that name it are full.
  controller_->slotSetChosenDeviceTask(parse(R"({"device_id": 77, "id": "wl-1", "namespace": "ns-a",
      "device_name": "mac-1", "device_uuid": "dev-uuid", "spec": {"workloadUid": "wuid-1"}})"));
  // slotSetChosenDeviceTask sends no request, as the empty request list of chosen_version_summary
  // shows, so requests() holds only what c.call sends.
  service_.setScript(parse(c.script));
  c.call(*controller_);
  const Json::Value expected = parse(c.requests);
  const std::vector<Json::Value> sent = requests();
  // The sizes are checked first, so the index loop below stays within both arrays.
  ASSERT_EQ(sent.size(), expected.size());
  // Compared as canon text, so an integer matches whether jsoncpp holds it signed or unsigned.
  for (Json::ArrayIndex i = 0; i < expected.size(); ++i) EXPECT_EQ(canon(sent[i]), canon(expected[i])) << "request " << i;
  // A null signal means the slot must stay silent, as device_auth_ok_answers_later does while it
  // waits for the sign-in callback.
  if (!c.signal) {
    EXPECT_TRUE(answers_.empty());
    return;
  }
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].signal, c.signal);
  // Most successes answer 1 and service codes pass through: 12290 comes back as 0x3002, the same
  // value written in hex. Exceptions: check_login turns 24576 into 2, an empty region list gives
  // 0x1000, and a Migration Assistant reply that is not ready gives 0x10.
  EXPECT_EQ(answers_[0].code, c.code);
  if (c.payload) {
    EXPECT_EQ(canon(answers_[0].payload), canon(parse(c.payload)));
  }
}

using C = WizardController;
// For list_version the controller builds its request from the given filter and the chosen device.
// A filter status of [1] is sent as [1, 3, 5], and a null filter gives [3, 5]. It adds
// workload_uid "wl-1" from the device's id, namespace "ns-a", device_uuid "wuid-1" from
// spec.workloadUid, and language "enu". Then it asks for the backup servers and the local volumes,
// stopping at the first failure.
const SlotCase kSlotCases[] = {
    {"check_login_ok", R"({"get_user_info": [{"reply": {"user_name": "ann"}}]})", [](C& c) { c.slotCheckLogin(); },
     R"([{"action": "get_user_info"}])", "sigCheckLoginDone", 1, R"({"user_name": "ann"})"},
    {"check_login_general_failure_is_internal", R"({"get_user_info": [{"reply": {"error": {"code": 24576}}}]})",
     [](C& c) { c.slotCheckLogin(); }, R"([{"action": "get_user_info"}])", "sigCheckLoginDone", 2, nullptr},
    {"check_login_other_code", R"({"get_user_info": [{"reply": {"error": {"code": 7}}}]})",
     [](C& c) { c.slotCheckLogin(); }, R"([{"action": "get_user_info"}])", "sigCheckLoginDone", 7, nullptr},
    {"pmx_login_ok", R"({"pmx_login": [{"reply": {"user_name": "ann"}}]})",
     [](C& c) {
       // pmx_login sends the four fields as given and answers code 0 with the reply as payload. A
       // reply without an error gets error code 1 added; an error reply is passed on unchanged,
       // certificate included.
       c.slotPmxLoginWithPassword(parse(R"({"cms_address": "cms.test", "user": "ann", "pwd": "pw",
                                            "ssl_allow_untrust": false})"));
     },
     R"([{"action": "pmx_login", "cms_address": "cms.test", "user": "ann", "pwd": "pw", "ssl_allow_untrust": false}])",
     "sigPmxLoginWithPasswordDone", 0, R"({"user_name": "ann", "error": {"code": 1}})"},
    {"pmx_login_untrusted_certificate_passed_on",
     R"({"pmx_login": [{"reply": {"error": {"code": 12293, "certificate": {"subject": "s"}}}}]})",
     [](C& c) { c.slotPmxLoginWithPassword(parse(R"({"cms_address": "c", "user": "u", "pwd": "p",
                                                     "ssl_allow_untrust": true})")); },
     R"([{"action": "pmx_login", "cms_address": "c", "user": "u", "pwd": "p", "ssl_allow_untrust": true}])",
     "sigPmxLoginWithPasswordDone", 0, R"({"error": {"code": 12293, "certificate": {"subject": "s"}}})"},
    {"regions", R"({"get_site_info": [{"reply": {"regions": ["eu", "us"]}}]})",
     [](C& c) { c.slotGetUserPlanRegion(); }, R"([{"action": "get_site_info"}])", "sigGetUserPlanRegionDone", 1,
     R"(["eu", "us"])"},
    {"no_region", R"({"get_site_info": [{"reply": {"regions": []}}]})", [](C& c) { c.slotGetUserPlanRegion(); },
     R"([{"action": "get_site_info"}])", "sigGetUserPlanRegionDone", 0x1000, "[]"},
    {"region_error", R"({"get_site_info": [{"reply": {"error": {"code": 8}}}]})",
     [](C& c) { c.slotGetUserPlanRegion(); }, R"([{"action": "get_site_info"}])", "sigGetUserPlanRegionDone", 8,
     "[]"},
    {"logout", R"({"logout": [{"reply": {"error": {"code": 1}}}]})", [](C& c) { c.slotLogoutRecovery(); },
     R"([{"action": "logout"}])", "sigShowFirstPage", 0, nullptr},
    {"list_device", R"({"list_device": [{"reply": {"workloads": []}}]})",
     [](C& c) { c.slotListDevice(QStringLiteral("eu-west")); }, R"([{"action": "list_device", "region": "eu-west"}])",
     "sigListDeviceDone", 1, R"({"workloads": []})"},
    {"list_device_error", R"({"list_device": [{"reply": {"error": {"code": 9}}}]})",
     [](C& c) { c.slotListDevice(QString()); }, R"([{"action": "list_device", "region": ""}])", "sigListDeviceDone",
     9, nullptr},
    {"list_versions",
     R"({"list_version": [{"reply": {"total": 0, "versions": []}}],
         "list_backup_server": [{"reply": {"backup_servers": []}}],
         "get_volume_info": [{"reply": {"apfs_containers": [], "arch": 2}}]})",
     [](C& c) { c.slotListTaskVersion(parse(R"({"order_by": "time_start", "direction": "DESC",
                                                "version_status": [3, 5], "status": [1]})")); },
     R"([{"action": "list_version", "order_by": "time_start", "direction": "DESC", "version_status": [3, 5],
          "status": [1, 3, 5], "with_snapshot_info": true, "workload_uid": "wl-1", "workload_namespace": "ns-a",
          "device_uuid": "wuid-1", "language": "enu"},
         {"action": "list_backup_server"}, {"action": "get_volume_info"}])",
     "sigListVersionDone", 1,
     R"({"total": 0, "versions": [], "local_layout": {"apfs_containers": [], "arch": 2}})"},
    {"list_versions_local_disks_fail",
     R"({"list_version": [{"reply": {"total": 0}}], "list_backup_server": [{"reply": {}}],
         "get_volume_info": [{"reply": {"error": {"code": 7}}}]})",
     [](C& c) { c.slotListTaskVersion(Json::Value()); },
     R"([{"action": "list_version", "status": [3, 5], "with_snapshot_info": true, "workload_uid": "wl-1",
          "workload_namespace": "ns-a", "device_uuid": "wuid-1", "language": "enu"},
         {"action": "list_backup_server"}, {"action": "get_volume_info"}])",
     "sigListVersionDone", 0x6004, R"({"total": 0})"},
    {"list_versions_servers_fail",
     R"({"list_version": [{"reply": {"total": 0}}], "list_backup_server": [{"reply": {"error": {"code": 12288}}}]})",
     [](C& c) { c.slotListTaskVersion(Json::Value()); },
     R"([{"action": "list_version", "status": [3, 5], "with_snapshot_info": true, "workload_uid": "wl-1",
          "workload_namespace": "ns-a", "device_uuid": "wuid-1", "language": "enu"},
         {"action": "list_backup_server"}])",
     "sigListVersionDone", 0x3000, R"({"total": 0})"},
    {"list_versions_not_found", R"({"list_version": [{"reply": {"error": {"code": 12298}}}]})",
     [](C& c) { c.slotListTaskVersion(Json::Value()); },
     R"([{"action": "list_version", "status": [3, 5], "with_snapshot_info": true, "workload_uid": "wl-1",
          "workload_namespace": "ns-a", "device_uuid": "wuid-1", "language": "enu"}])",
     "sigListVersionDone", 0x300a, nullptr},
    {"verify_password", R"({"verify_encrypt_password": [{"reply": {}}]})",
     [](C& c) { c.slotVerifyEncryptPassword(QStringLiteral("pa55")); },
     R"([{"action": "verify_encrypt_password", "encrypt_password": "pa55"}])", "sigVerifyEncryptPasswordDone", 1,
     nullptr},
    {"verify_password_wrong", R"({"verify_encrypt_password": [{"reply": {"error": {"code": 12290}}}]})",
     [](C& c) { c.slotVerifyEncryptPassword(QStringLiteral("x")); },
     R"([{"action": "verify_encrypt_password", "encrypt_password": "x"}])", "sigVerifyEncryptPasswordDone", 0x3002,
     nullptr},
    {"cancel", R"({"restore_cancel": [{"reply": {}}]})", [](C& c) { c.slotStopRecovery(); },
     R"([{"action": "restore_cancel"}])", "sigStopRecoveryDone", 1, nullptr},
    {"progress", R"({"get_status": [{"reply": {"restore_status": "", "individual_progress": []}}]})",
     [](C& c) { c.slotQueryProgress(); }, R"([{"action": "get_status"}])", "sigReportProgress", 0,
     R"({"restore_status": "", "individual_progress": []})"},
    {"migrate_not_complete",
     R"({"start_migration_assistant": [{"reply": {"restore_status": "error", "error": {"code": 4}}}]})",
     [](C& c) { c.slotStartMigrateAsst(); }, R"([{"action": "start_migration_assistant"}])",
     "sigStartMigrateAsstDone", 4, nullptr},
    {"migrate_not_complete_without_code", R"({"start_migration_assistant": [{"reply": {"restore_status": "x"}}]})",
     [](C& c) { c.slotStartMigrateAsst(); }, R"([{"action": "start_migration_assistant"}])",
     "sigStartMigrateAsstDone", 0x6000, nullptr},
    {"migrate_not_ready", R"({"start_migration_assistant": [{"reply": {"restore_status": "", "ready": false}}]})",
     [](C& c) { c.slotStartMigrateAsst(); }, R"([{"action": "start_migration_assistant"}])",
     "sigStartMigrateAsstDone", 0x10, nullptr},
    {"migrate_ready_missing", R"({"start_migration_assistant": [{"reply": {"restore_status": "complete"}}]})",
     [](C& c) { c.slotStartMigrateAsst(); }, R"([{"action": "start_migration_assistant"}])",
     "sigStartMigrateAsstDone", 0x10, nullptr},
    {"migrate_ready", R"({"start_migration_assistant": [{"reply": {"ready": true}}]})",
     [](C& c) { c.slotStartMigrateAsst(); }, R"([{"action": "start_migration_assistant"}])",
     "sigStartMigrateAsstDone", 1, nullptr},
    {"switch_token", R"({"device_auth_token": [{"reply": {}}], "restore_info": [{"reply": {}}],
                        "get_user_info": [{"reply": {"user_name": "ann"}}]})",
     [](C& c) { c.slotSwitchToken(); },
     R"([{"action": "device_auth_token", "token": ""}, {"action": "restore_info"}, {"action": "get_user_info"}])",
     "sigAuthDone", 1, R"({"user_name": "ann"})"},
    {"switch_token_stops_at_first_failure", R"({"device_auth_token": [{"reply": {"error": {"code": 7}}}]})",
     [](C& c) { c.slotSwitchToken(); }, R"([{"action": "device_auth_token", "token": ""}])", "sigAuthDone", 7,
     "null"},
    {"switch_token_restore_info_fails", R"({"device_auth_token": [{"reply": {}}],
                                           "restore_info": [{"reply": {"error": {"code": 12288}}}]})",
     [](C& c) { c.slotSwitchToken(); },
     R"([{"action": "device_auth_token", "token": ""}, {"action": "restore_info"}])", "sigAuthDone", 0x3000, "null"},
    {"device_auth_error", R"({"device_auth": [{"reply": {"error": {"code": 12288}}}]})",
     [](C& c) { c.slotGetAuthURL(); }, R"([{"action": "device_auth"}])", "sigAuthDone", 0x3000, "null"},
    {"device_auth_ok_answers_later",
     R"({"device_auth": [{"reply": {"device_name": "m", "redirect_to": "https://sign-in.example.test/a?b=c"}}]})",
     [](C& c) { c.slotGetAuthURL(); }, R"([{"action": "device_auth"}])", nullptr, 0, nullptr},
    {"generic_query", R"({"get_privilege_status": [{"reply": {"fda_status": true}}]})",
     [](C& c) { c.slotQueryService(nullptr, parse(R"({"action": "get_privilege_status",
                                                       "sub_action": "get_full_disk_access_status"})")); },
     R"([{"action": "get_privilege_status", "sub_action": "get_full_disk_access_status"}])", "sigQueryServiceDone",
     0,
     R"({"action": "get_privilege_status", "sub_action": "get_full_disk_access_status", "fda_status": true})"},
    {"chosen_version_summary", "{}",
     [](C& c) {
       // Needs no request: device_name comes from the chosen device and version_time from
       // time_start. destinations is empty and backup_servers null because nothing else was
       // chosen.
       c.slotSetChosenTaskVersion(parse(R"({"time_start": 1700000000})"));
       c.slotGetChosenTaskVersion();
     },
     "[]", "sigGetChosenTaskVersionDone", 0,
     R"({"device_name": "mac-1", "version_time": 1700000000, "destinations": [], "backup_servers": null})"},
};

// The parameter's name becomes the test name, so a failing case is reported as
// Slots/WizardControllerSlotTest.SendsTheRequestAndMapsTheReply/<name>.
INSTANTIATE_TEST_SUITE_P(Slots, WizardControllerSlotTest, ::testing::ValuesIn(kSlotCases),
                         [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

// Only "not ready" means try again: a Migration Assistant that will not open
// is a failure the page shows, not a wait without end.
TEST_F(WizardControllerTest, MigrationAssistantThatWillNotOpenIsAFailureNotAWait) {
  // Makes the recording "open" script exit 1. The service still replies ready, yet the answer must
  // be 0x6000.
  std::ofstream(dir_.path() + "/open.exit") << "1\n";
  service_.setScript(parse(R"({"start_migration_assistant": [{"reply": {"ready": true}}]})"));
  controller_->slotStartMigrateAsst();
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].code, 0x6000u);
}

TEST_F(WizardControllerTest, WithoutAServiceEverySlotReportsItCannotReachIt) {
  // With the service stopped, every request fails to connect.
  service_.stop();
  controller_->slotCheckLogin();
  controller_->slotGetUserPlanRegion();
  controller_->slotListDevice(QStringLiteral("eu"));
  controller_->slotListTaskVersion(Json::Value());
  controller_->slotPullTaskVersion(Json::Value(), QStringLiteral("t1"));
  controller_->slotVerifyEncryptPassword(QStringLiteral("p"));
  controller_->slotStartRecovery();
  controller_->slotStopRecovery();
  controller_->slotStartMigrateAsst();
  controller_->slotGetAuthURL();
  controller_->slotSwitchToken();
  // Each of the 11 slots answers exactly once, with 0x6000.
  for (const Answer& a : answers_) EXPECT_EQ(a.code, 0x6000u) << a.signal;
  EXPECT_EQ(answers_.size(), 11u);
  // Index 4 is slotPullTaskVersion, whose answer still carries the token it was given.
  EXPECT_EQ(answers_[4].text, QStringLiteral("t1"));
  answers_.clear();

  // These four slots answer in other shapes.
  controller_->slotPmxLoginWithPassword(parse(R"({"pwd": "p"})"));
  controller_->slotQueryProgress();
  controller_->slotQueryService(this->controller_.get(), parse(R"({"action": "get_privilege_status"})"));
  controller_->slotLogoutRecovery();
  ASSERT_EQ(answers_.size(), 4u);
  // pmx_login reports the failure inside its payload.
  EXPECT_EQ(canon(answers_[0].payload), R"({"error":{"code":24576}})");
  // Progress reports a null payload.
  EXPECT_EQ(answers_[1].payload, Json::Value());
  EXPECT_EQ(answers_[2].signal, "sigQueryServiceFailed");
  // A failed generic query echoes the request.
  EXPECT_EQ(canon(answers_[2].payload), R"({"action":"get_privilege_status"})");
  // Logout returns to the first page whatever happened.
  EXPECT_EQ(answers_[3].signal, "sigShowFirstPage");
}

// The restore type names how much of the backup the plan restores.
TEST(WizardControllerRestoreTypeTest, FollowsThePlan) {
  // The backed-up layout: one container with a boot volume group, two volumes of role 0 and one of
  // role 4.
  const RecoveryUILayout remote = [] {
    RecoveryUILayout layout;
    layout.fromJson(parse(R"({"apfs_containers": [{"identifier": "disk3",
        "apfs_volume_groups": [{"uuid": "g-sys", "is_boot_volume_group": true}],
        "apfs_volumes": [{"uuid": "v-a", "role": 0}, {"uuid": "v-b", "role": 0}, {"uuid": "v-r", "role": 4}]}]})"));
    return layout;
  }();
  APFSVolume a, b;
  a.uuid = "v-a";
  b.uuid = "v-b";
  struct Case {
    bool system;
    std::vector<APFSVolume> volumes;
    int type;
  } cases[] = {{false, {a, b}, 3}, {true, {}, 2}, {true, {a, b}, 1}, {true, {a}, 3}};
  // Worked cases: without the system, both volumes give 3. The system with no volumes gives 2, and
  // the system with both role-0 volumes gives 1. The system with only v-a gives 3 again.
  for (const auto& c : cases) {
    MappingInfo plan;
    plan.restore_system = c.system;
    // The plan's volumes are keyed by APFSVolume, and only uuid is set on each.
    for (const auto& v : c.volumes) plan.asr_volumes[v] = TargetInfo();
    EXPECT_EQ(WizardController::restoreType(remote, plan), c.type) << c.system << " " << c.volumes.size();
  }
}

TEST_F(WizardControllerTest, StartRecoveryCarriesTheChoicesAndThePlan) {
  controller_->slotSetChosenDeviceTask(parse(R"({"device_id": 77, "id": "wl-1", "namespace": "ns-a",
      "device_name": "mac-1", "spec": {"workloadUid": "wuid-1"}})"));
  controller_->slotSetChosenTaskVersion(parse(R"({"image_prefix": "img-", "time_start": 5})"));
  controller_->slotSetDestinationChosed(parse(R"({"namespace": "ns-b", "connectionId": "conn-1",
      "versionUuid": "ver-1", "locationType": 0, "versionType": 0})"));
  model_.setUserInfo(parse(kUser));
  // The service refuses the start with 28675, which must come back as 0x7003, the same value
  // written in hex.
  service_.setScript(parse(R"({"start_recovery": [{"reply": {"error": {"code": 28675}}}]})"));
  controller_->slotStartRecovery();
  ASSERT_EQ(requests().size(), 1u);
  // mapping_info is only checked to be an object and then removed, so the rest compares as exact
  // text.
  Json::Value sent = requests()[0];
  EXPECT_TRUE(sent["mapping_info"].isObject());
  sent.removeMember("mapping_info");
  // version_uuid, namespace and connectionId come from the chosen destination, and image_prefix
  // from the chosen version. device_id and workload_uid come from the chosen device.
  // encrypt_password is empty because no password was verified.
  EXPECT_EQ(canon(sent), canon(parse(R"({"action": "start_recovery", "encrypt_password": "", "main_account_id": 12,
      "device_id": 77, "workload_uid": "wl-1", "image_prefix": "img-", "restore_type": 3,
      "device_uuid": ")" + model_.getRestoreDeviceUuid() + R"(", "version_uuid": "ver-1", "namespace": "ns-b",
      "connectionId": "conn-1"})")));
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].code, 0x7003u);
}

// The sign-in address comes from the service: only a web address may reach
// the browser.
TEST_F(WizardControllerTest, OnlyWebSignInAddressesAreOpened) {
  struct Case {
    const char* address;
    bool opened;
  } cases[] = {{"https://sign-in.example.test/x", true},
               {"http://sign-in.example.test/x", true},
               {"HTTPS://sign-in.example.test/y", true},
               {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},
               {"x-apple.systempreferences:com.apple.preference.security", false},
               {"/Applications/Calculator.app", false},
               {"https://", false},
               {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    browser_.opened.clear();
    answers_.clear();
    Json::Value script;
    script["device_auth"][0]["reply"]["redirect_to"] = c.address;
    service_.setScript(script);
    controller_->slotGetAuthURL();
    // Events are processed before counting, so a delivery queued to the event loop is not missed.
    QCoreApplication::processEvents();
    EXPECT_EQ(browser_.opened.size(), c.opened ? 1u : 0u);
    if (c.opened) {
      EXPECT_TRUE(answers_.empty());
    } else {
      ASSERT_EQ(answers_.size(), 1u);
      EXPECT_EQ(answers_[0].signal, "sigAuthDone");
      EXPECT_EQ(answers_[0].code, 0x6000u);
    }
  }
}

TEST_F(WizardControllerTest, SignInCallbackNeedsTheWaitAndOneEqualsSign) {
  const QString good = QStringLiteral("zodavudezerivudi://daveruzadiveviva?token=abc");
  controller_->slotGetToken(good);  // nobody is waiting: ignored
  EXPECT_TRUE(answers_.empty());

  service_.setScript(parse(R"({"device_auth": [{"reply": {"redirect_to": "https://sign-in.example.test/"}}],
                               "device_auth_token": [{"reply": {"error": {"code": 7}}}]})"));
  controller_->slotGetAuthURL();
  // "open" is the hand-over message of a plain start, so it must not count as a callback.
  controller_->slotGetToken(QStringLiteral("open"));
  // Two equals signs: refused.
  controller_->slotGetToken(QStringLiteral("zodavudezerivudi://daveruzadiveviva?a=b=c"));
  // An address of another scheme: refused.
  controller_->slotGetToken(QStringLiteral("other://x=y"));
  EXPECT_TRUE(answers_.empty());
  controller_->slotGetToken(good);
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].signal, "sigGotTokenSuccess");
  // The token is the text after the single equals sign.
  EXPECT_EQ(model_.getToken(), "abc");
  controller_->slotSwitchToken();
  // The switch sends the token received through the callback.
  EXPECT_EQ(canon(requests().back()), R"({"action":"device_auth_token","token":"abc"})");
  answers_.clear();
  controller_->slotGetToken(good);  // the wait ended with the switch
  EXPECT_TRUE(answers_.empty());
}

// Passwords and tokens leave the wizard only towards the service, never into
// its log.
TEST_F(WizardControllerTest, SecretsNeverReachTheLog) {
  // Captures the log written while it lives, so every call below is covered.
  kit::testing::LogCapture log;
  service_.setScript(parse(R"({"pmx_login": [{"reply": {"error": {"code": 12294}}}]})"));
  controller_->slotPmxLoginWithPassword(parse(R"({"cms_address": "c", "user": "u", "pwd": "hunter2-pw",
                                                  "ssl_allow_untrust": false})"));
  service_.setScript(parse(R"({"device_auth": [{"reply": {"redirect_to": "https://s.example.test/"}}]})"));
  controller_->slotGetAuthURL();
  controller_->slotGetToken(QStringLiteral("zodavudezerivudi://daveruzadiveviva?token=tok-secret-1"));
  // A refused address is logged by its scheme alone, so the token in its query does not appear.
  service_.setScript(parse(R"({"device_auth": [{"reply": {"redirect_to": "file:///x?token=tok-secret-6"}}]})"));
  controller_->slotGetAuthURL();
  service_.setScript(parse(R"({"device_auth": [{"reply": {"redirect_to": "https://s.example.test/"}}]})"));
  controller_->slotGetAuthURL();
  controller_->slotSwitchToken();
  controller_->slotVerifyEncryptPassword(QStringLiteral("enc-secret-2"));
  // Stopped so the generic query below fails and its failure path writes to the log.
  service_.stop();
  controller_->slotQueryService(nullptr, parse(R"({"action": "x", "token": "tok-secret-3", "pwd": "pw-secret-4"})"));
  controller_->slotGetToken(QStringLiteral("zodavudezerivudi://daveruzadiveviva?token=tok-secret-5=x"));

  // These positive checks show the capture saw the log, so the absence checks below mean
  // something.
  EXPECT_TRUE(log.contains("pmx_login"));
  EXPECT_TRUE(log.contains("Failed to query service"));
  EXPECT_TRUE(log.contains("Got message from local peer"));
  EXPECT_TRUE(log.contains("refusing to open the sign-in address of scheme 'file'"));
  for (const char* secret : {"hunter2-pw", "tok-secret-1", "enc-secret-2", "tok-secret-3", "pw-secret-4",
                             "tok-secret-5", "tok-secret-6"})
    EXPECT_FALSE(log.contains(secret)) << secret;
}

// Through the hub, as the wizard runs it: requests queue into the controller
// thread in emission order and the answers come back in the GUI thread.
TEST_F(WizardControllerTest, RequestsQueueIntoTheControllerThreadAndAnswersComeBack) {
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  QThread thread;
  // Destroyed after the thread has ended, so from this thread without harm.
  WizardController controller(socket_);
  // Moved before the thread starts, so the queued slot calls run in the controller thread.
  controller.moveToThread(&thread);
  QObject::connect(hub, &GlobalConnecter::sigListDevice, &controller, &WizardController::slotListDevice);
  QObject::connect(&controller, &WizardController::sigListDeviceDone, hub, &GlobalConnecter::sigListDeviceDone);
  std::vector<std::pair<uint64_t, bool>> done;
  QEventLoop loop;
  QObject context;
  // context lives in the GUI thread, so the lambda runs there. Each entry records whether that
  // held.
  QObject::connect(hub, &GlobalConnecter::sigListDeviceDone, &context, [&](uint64_t code, Json::Value) {
    done.push_back({code, QThread::currentThread() == QCoreApplication::instance()->thread()});
    if (done.size() == 2) loop.quit();
  });
  // The first answer is delayed 50 ms, so answers in emission order show that the second request
  // waited for the first.
  service_.setScript(parse(R"({"list_device": [{"delay_ms": 50, "reply": {"error": {"code": 5}}},
                                               {"reply": {}}]})"));
  thread.start();
  emit hub->sigListDevice(QStringLiteral("first"));
  emit hub->sigListDevice(QStringLiteral("second"));
  // A 10-second cap ends the loop if an answer is lost; the assertions below then fail instead of
  // the test hanging.
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
  // The thread is ended here, before the controller's destructor runs at the end of the scope.
  thread.quit();
  thread.wait();
  ASSERT_EQ(done.size(), 2u);
  // The error code 5 is passed through, the success answers 1, and both arrive in the GUI thread.
  EXPECT_EQ(done[0], std::make_pair(uint64_t{5}, true));
  EXPECT_EQ(done[1], std::make_pair(uint64_t{1}, true));
  ASSERT_EQ(requests().size(), 2u);
  EXPECT_EQ(requests()[0]["region"], "first");
  EXPECT_EQ(requests()[1]["region"], "second");
}

}  // namespace

#include "wizard-controller-test.moc"
