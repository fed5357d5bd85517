/*
 * Tests throwHttpError and throwNimbraResponseError. mapHttpError builds a response from a status
 * and JSON body, calls throwHttpError with a sample request, and records the name, error code and
 * message of the quorvex exception raised, or an empty record. Parameterized suites group cases by
 * status alone, backup-service body, gateway body and sign-in refusal; a body the mapping
 * recognizes replaces the status kind, otherwise the status decides. A last test covers
 * throwNimbraResponseError, which raises only for cloud-service bodies it recognizes.
 */
#include "protocol/error-mapping/error-mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/json-utils.h"
#include "protocol/exception/nimbra-http-exception.h"
#include "protocol/http/jsonify.h"

namespace {

using Nimbra::Http::Code;

// What a mapping call raised: the kind's name, code and message, or nothing.
struct Raised {
  std::string kind;  // empty: nothing raised
  // Status kinds report the HTTP status or a gateway detail code; body-specific kinds report 0.
  int code = 0;
  std::string message;
};

// The "pwd" header lets the masking test check that a secret header is masked in exception
// parameters.
Nimbra::Http::Request sampleRequest() {
  Nimbra::Http::Request request;
  request.base_url = "https://dp.test";
  request.path = "/image-restore/v1/versions";
  request.headers["pwd"] = "secret";
  return request;
}

// Only quorvex exceptions are caught; any other escapes and fails the test.
Raised mapHttpError(Code status, const std::string& body) {
  Nimbra::Http::Response response;
  response.code = status;
  response.data = JsonUtils::FromString(body);
  try {
    Nimbra::throwHttpError(status, sampleRequest(), response);
  } catch (const quorvex::exception::Exception& e) {
    return {e.getExceptionName(), e.getErrorCode(), e.what()};
  }
  return {};
}

struct StatusCase {
  Code status;
  std::string body;
  Raised expected;
};

// Lets gtest show a failing case as its status and body.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.status << " " << c.body; }

class ThrowHttpError : public testing::TestWithParam<StatusCase> {};

TEST_P(ThrowHttpError, RaisesTheKindOfStatusAndBody) {
  const StatusCase& c = GetParam();
  Raised raised = mapHttpError(c.status, c.body);
  EXPECT_EQ(raised.kind, c.expected.kind);
  EXPECT_EQ(raised.code, c.expected.code);
  EXPECT_EQ(raised.message, c.expected.message);
}

const char* const kNone = "";
// Backup-service form: a known error_code at an error status raises its own kind with code 0 and
// error_desc as message, but at 200 nothing is raised; a string code is read up to its first
// non-digit, so "28674xyz" gives 28674 and "x8193" gives 0.
const std::string kOvx8193 = R"({"service":"ovx-bkp-srv","error_code":8193,"error_desc":"no task"})";
// Gateway form: the first detail decides, where 1004 and 1005 keep the status kind with the
// detail's code and message, 1006 to 1008 raise agent kinds and 1009 raises Unauthorized; an
// unknown or string code falls back to the status. At 401 the status wins with its fixed message.
const std::string kGateway1009 = R"({"error":{"details":[{"errorCode":1009,"message":"token gone"}],"message":"m"}})";
// Matched only with this exact casing: at 400, 403, 404 and 500 it raises NotFound 404 with this
// message; at 204 it raises nothing.
const std::string kWorkloads = R"({"error":{"details":[],"message":"failed to find all desired workloads"}})";

// Statuses alone, with the fixed messages; the body is not consulted.
INSTANTIATE_TEST_SUITE_P(Statuses, ThrowHttpError, testing::Values(
    StatusCase{400, "{}", {"Nimbra::Http::BadRequest", 400, "Bad request"}},
    StatusCase{401, kGateway1009, {"Nimbra::Http::Unauthorized", 401, "Unauthorized"}},
    StatusCase{403, R"({"message":"nope"})", {"Nimbra::Http::Forbidden", 403, "Forbidden"}},
    StatusCase{404, "null", {"Nimbra::Http::NotFound", 404, "Not found"}},
    StatusCase{405, "{}", {"Nimbra::Http::MethodNotAllow", 405, "Method not allow"}},
    StatusCase{407, "{}", {"Nimbra::Http::ProxyAuthRequired", 407, "Proxy Authentication Required"}},
    StatusCase{408, "{}", {"Nimbra::Http::RequestTimeout", 408, "Request timeout"}},
    StatusCase{409, "{}", {"Nimbra::Http::Conflict", 409, "Conflict"}},
    StatusCase{426, "{}", {"Nimbra::Http::UpgradeRequired", 426, "Upgrade Required"}},
    StatusCase{500, "[]", {"Nimbra::Http::InternalServerError", 500, "Internal server error"}},
    StatusCase{501, "{}", {"Nimbra::Http::NotImplement", 501, "Not implement"}},
    StatusCase{502, "{}", {"Nimbra::Http::BadGateway", 502, "Bad gateway"}},
    StatusCase{503, R"({"error_desc":"Failed to parse server response: '<html>'"})",
               {"Nimbra::Http::ServiceUnavailable", 503, "Service unavailable"}},
    StatusCase{504, "{}", {"Nimbra::Http::GatewayTimeout", 504, "Gateway timeout"}},
    // Success and redirects pass whatever the body says.
    StatusCase{200, kOvx8193, {kNone, 0, ""}},
    StatusCase{204, kWorkloads, {kNone, 0, ""}},
    StatusCase{302, "{}", {kNone, 0, ""}},
    // Error statuses that no row names are still failures.
    StatusCase{402, "{}", {"Nimbra::Http::Exception", 402, "HTTP status 402"}},
    StatusCase{406, "{}", {"Nimbra::Http::Exception", 406, "HTTP status 406"}},
    StatusCase{429, kOvx8193, {"Nimbra::Http::Exception", 429, "HTTP status 429"}},
    StatusCase{499, "{}", {"Nimbra::Http::Exception", 499, "HTTP status 499"}},
    StatusCase{505, "{}", {"Nimbra::Http::Exception", 505, "HTTP status 505"}},
    StatusCase{599, "{}", {"Nimbra::Http::Exception", 599, "HTTP status 599"}}));

// The backup-service body ("service", "error_code", "error_desc").
INSTANTIATE_TEST_SUITE_P(BackupServiceBody, ThrowHttpError, testing::Values(
    StatusCase{400, kOvx8193, {"Nimbra::Agent::RunningTaskNotFound", 0, "no task"}},
    StatusCase{400, R"({"service":"ovx-bkp-srv","error_code":"12291","error_desc":"full"})",
               {"Nimbra::Agent::ServerDiskFull", 0, "full"}},
    StatusCase{400, R"({"service":"ovx-bkp-srv","error_code":12291,"error_desc":"full"})",
               {"Nimbra::Agent::ServerDiskFull", 0, "full"}},
    StatusCase{404, R"({"service":"ovx-bkp-srv","error_code":12290,"error_desc":"m"})",
               {"Nimbra::Agent::ServerUnderMaintenance", 0, "m"}},
    StatusCase{500, R"({"service":"ovx-bkp-srv","error_code":16386,"error_desc":"locked"})",
               {"Nimbra::Recovery::VersionWriteLock", 0, "locked"}},
    StatusCase{403, R"({"service":"ovx-bkp-srv","error_code":16387,"error_desc":"old"})",
               {"Nimbra::Agent::ServerVersionTooLow", 0, "old"}},
    StatusCase{400, R"({"service":"ovx-bkp-srv","error_code":28673,"error_desc":"d"})",
               {"Nimbra::Agent::DeviceRemoved", 0, "d"}},
    StatusCase{400, R"({"service":"ovx-bkp-srv","error_code":"28674xyz","error_desc":"t"})",
               {"Nimbra::Agent::TokenNotFound", 0, "t"}},
    StatusCase{400, R"({"service":"ovx-bkp-srv","error_code":32773,"error_desc":"p"})",
               {"Nimbra::Agent::InvalidPlanTask", 0, "p"}},
    // No leading digits reads as 0; another service is not mapped; with
    // "error_code" present the "error" member is not read.
    StatusCase{400, R"({"service":"ovx-bkp-srv","error_code":"x8193","error_desc":"t"})",
               {"Nimbra::Http::BadRequest", 400, "Bad request"}},
    StatusCase{400, R"({"service":"bkp-srv","error_code":8193,"error_desc":"t"})",
               {"Nimbra::Http::BadRequest", 400, "Bad request"}},
    StatusCase{400, R"({"service":"ovx-bkp-srv","error_code":1,"error":{"message":"failed to find all desired workloads"}})",
               {"Nimbra::Http::BadRequest", 400, "Bad request"}}));

// The gateway body ("error": {"details": [...], "message"}).
INSTANTIATE_TEST_SUITE_P(GatewayBody, ThrowHttpError, testing::Values(
    StatusCase{400, R"({"error":{"details":[{"errorCode":1004,"message":"bad field"}]}})",
               {"Nimbra::Http::BadRequest", 1004, "bad field"}},
    StatusCase{404, R"({"error":{"details":[{"errorCode":1005,"message":"gone"}]}})",
               {"Nimbra::Http::NotFound", 1005, "gone"}},
    StatusCase{500, R"({"error":{"details":[{"errorCode":1006,"message":"srv"}]}})",
               {"Nimbra::Agent::ServerVersionTooLow", 0, "srv"}},
    StatusCase{403, R"({"error":{"details":[{"errorCode":1007,"message":"cli"}]}})",
               {"Nimbra::Agent::ClientVersionTooLow", 0, "cli"}},
    StatusCase{400, R"({"error":{"details":[{"errorCode":1008,"message":"lead"}]}})",
               {"Nimbra::Agent::NotLeaderController", 0, "lead"}},
    StatusCase{400, R"({"error":{"details":[{"errorCode":1009,"message":"tok"},{"errorCode":1004}]}})",
               {"Nimbra::Http::Unauthorized", 1009, "tok"}},
    StatusCase{404, kWorkloads, {"Nimbra::Http::NotFound", 404, "failed to find all desired workloads"}},
    StatusCase{404, R"({"error":{"details":[],"message":"Failed to find all desired workloads"}})",
               {"Nimbra::Http::NotFound", 404, "Not found"}},
    StatusCase{400, kWorkloads, {"Nimbra::Http::NotFound", 404, "failed to find all desired workloads"}},
    StatusCase{403, kWorkloads, {"Nimbra::Http::NotFound", 404, "failed to find all desired workloads"}},
    StatusCase{500, kWorkloads, {"Nimbra::Http::NotFound", 404, "failed to find all desired workloads"}},
    StatusCase{500, R"({"error":{"details":[{"errorCode":1010}]}})",
               {"Nimbra::Http::InternalServerError", 500, "Internal server error"}},
    // Members of unexpected types read as empty or 0 rather than breaking the mapping.
    StatusCase{400, R"({"error":"text"})", {"Nimbra::Http::BadRequest", 400, "Bad request"}},
    StatusCase{400, R"({"error":{"details":["x"],"message":{}}})", {"Nimbra::Http::BadRequest", 400, "Bad request"}},
    StatusCase{400, R"({"error":{"details":[{"errorCode":"1004"}]}})", {"Nimbra::Http::BadRequest", 400, "Bad request"}},
    StatusCase{400, R"({"service":{},"error_code":[1]})", {"Nimbra::Http::BadRequest", 400, "Bad request"}}));

// The sign-in refusals of a 403 reply.
INSTANTIATE_TEST_SUITE_P(SignInRefusal, ThrowHttpError, testing::Values(
    StatusCase{403, R"({"message":"x: invalid date string here"})",
               {"Nimbra::Authentication::TimeSkew", 0, "x: invalid date string here"}},
    StatusCase{403, R"({"message":"public key is in blacklist and invalid date string"})",
               {"Nimbra::Authentication::TimeSkew", 0, "public key is in blacklist and invalid date string"}},
    StatusCase{403, R"({"message":"the public key is in blacklist"})",
               {"quorvex::exception::AccountSuspended", 0, "the public key is in blacklist"}},
    StatusCase{400, R"({"message":"invalid date string"})", {"Nimbra::Http::BadRequest", 400, "Bad request"}}));

// Status kinds carry jsonify of the request as parameters, with the secret header value masked to
// asterisks.
TEST(ThrowHttpErrorParams, StatusKindsCarryTheMaskedRequestForm) {
  Nimbra::Http::Response response;
  try {
    Nimbra::throwHttpError(408, sampleRequest(), response);
    FAIL() << "nothing raised";
  } catch (const Nimbra::Http::RequestTimeout& e) {
    EXPECT_EQ(e.getParams(), Nimbra::jsonify(sampleRequest()));
    EXPECT_EQ(e.getParams()["headers"]["pwd"].asString(), "******");
  }
}

struct NimbraBodyCase {
  std::string body;
  Raised expected;
};

// Maps by service and error_code: bkp-stor by a string code, bkp-billing by 6001, bkp-srv by
// numbered codes read from numbers or digit strings; unknown codes, "ovx-bkp-srv", a missing code
// and a non-object body raise nothing.
TEST(ThrowNimbraResponseError, MapsTheCloudServiceBodies) {
  const std::vector<NimbraBodyCase> cases = {
      {R"({"service":"bkp-stor","error_code":"quorvex::exception::server::KeyPairNotFound","error_msg":"k"})",
       {"Nimbra::Agent::StorageKeyPairNotFound", 0, "k"}},
      {R"({"service":"bkp-stor","error_code":"other","error_msg":"k"})", {}},
      {R"({"service":"bkp-billing","error_code":6001,"error_desc":"role"})",
       {"Nimbra::Authentication::RoleInvalid", 0, "role"}},
      {R"({"service":"bkp-billing","error_code":21,"error_desc":"role"})", {}},
      {R"({"service":"bkp-srv","error_code":21,"error_desc":"r"})", {"Nimbra::Authentication::RoleInvalid", 0, "r"}},
      {R"({"service":"bkp-srv","error_code":8193,"error_desc":"r"})", {"Nimbra::Agent::RunningTaskNotFound", 0, "r"}},
      {R"({"service":"bkp-srv","error_code":"16385","error_desc":"r"})", {"Nimbra::Agent::ClientVersionTooLow", 0, "r"}},
      {R"({"service":"bkp-srv","error_code":24577,"error_desc":"r"})", {"Nimbra::Agent::ProjectNotFound", 0, "r"}},
      {R"({"service":"bkp-srv","error_code":28673,"error_desc":"r"})", {"Nimbra::Agent::DeviceRemoved", 0, "r"}},
      {R"({"service":"bkp-srv","error_code":28674,"error_desc":"r"})", {"Nimbra::Agent::TokenNotFound", 0, "r"}},
      {R"({"service":"bkp-srv","error_code":28675,"error_desc":"r"})", {"Nimbra::Agent::PlanDistroForbidden", 0, "r"}},
      {R"({"service":"bkp-srv","error_code":28676,"error_desc":"r"})", {"Nimbra::Agent::NoDefaultPolicy", 0, "r"}},
      {R"({"service":"bkp-srv","error_code":28677,"error_desc":"r"})", {}},
      {R"({"service":"ovx-bkp-srv","error_code":8193,"error_desc":"r"})", {}},
      {R"({"service":"bkp-srv","error_desc":"r"})", {}},
      {R"([1,2])", {}},
  };
  for (const NimbraBodyCase& c : cases) {
    SCOPED_TRACE(c.body);
    Nimbra::Http::Response response;
    response.data = JsonUtils::FromString(c.body);
    Raised raised;
    try {
      Nimbra::throwNimbraResponseError(response);
    } catch (const quorvex::exception::Exception& e) {
      raised = {e.getExceptionName(), e.getErrorCode(), e.what()};
    }
    EXPECT_EQ(raised.kind, c.expected.kind);
    // Only kind and message are compared here, not the error code.
    EXPECT_EQ(raised.message, c.expected.message);
  }
}

}  // namespace
