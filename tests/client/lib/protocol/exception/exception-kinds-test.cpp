/*
 * Checks that every exception kind reports a name equal to its namespace-qualified class name, and
 * that no two kinds share a name. The kinds span the Http, Agent, Authentication and Recovery
 * families and the general, server and dedup kinds. allKinds builds one sample per kind by
 * expanding each header's kind-list macro through KIND_CASE, so a kind added to a list is tested
 * without editing this file. Further tests show that isExceptionKind matches only the exact kind
 * while catch clauses follow inheritance, how each constructor form fills code, parameters and
 * message, and how the two HTTP retry predicates sort every Http kind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "protocol/exception/exception-kind.h"
#include "protocol/exception/nimbra-agent-exception.h"
#include "protocol/exception/nimbra-authentication-exception.h"
#include "protocol/exception/nimbra-http-exception.h"
#include "protocol/exception/nimbra-recovery-exception.h"
#include "protocol/exception/retry-classification.h"
#include "quorvex/dedup-exception.h"
#include "quorvex/server-exception.h"

namespace {

using quorvex::exception::Exception;

// One sample per kind, built with the message-only form and an empty message,
// with the name its namespace and class spell.
struct KindCase {
  // Built by stringizing namespace and class in KIND_CASE, e.g. Nimbra::Http and BadRequest give
  // "Nimbra::Http::BadRequest".
  std::string qualifiedName;
  // The class's static _ExceptionName, which the test requires to equal qualifiedName.
  std::string staticName;
  // Makes a fresh heap instance on each call, so the test can compare the names of two separate
  // objects.
  std::function<std::unique_ptr<Exception>()> sample;
};

std::vector<KindCase> allKinds() {
  std::vector<KindCase> kinds;
// Each list macro calls its argument once per kind name; KIND_CASE turns that name into a case
// whose sample has an empty message.
#define KIND_CASE(ns, Kind) \
  kinds.push_back({#ns "::" #Kind, ns::Kind::_ExceptionName, [] { return std::make_unique<ns::Kind>(""); }});
#define HTTP_KIND(Kind) KIND_CASE(Nimbra::Http, Kind)
#define AGENT_KIND(Kind) KIND_CASE(Nimbra::Agent, Kind)
#define AUTH_KIND(Kind) KIND_CASE(Nimbra::Authentication, Kind)
#define RECOVERY_KIND(Kind) KIND_CASE(Nimbra::Recovery, Kind)
#define GENERAL_KIND(Kind) KIND_CASE(quorvex::exception, Kind)
// The server lists pass a second family argument, which this case ignores, so families and kinds
// alike become plain cases in the server namespace.
#define SERVER_KIND(Kind, Family) KIND_CASE(quorvex::exception::server, Kind)
#define DEDUP_KIND(Kind) KIND_CASE(quorvex::exception::DedupEngine, Kind)
  // The family bases, FileNotExist and the dedup base are added by hand next to the macro lists.
  HTTP_KIND(Exception)
  NIMBRA_HTTP_EXCEPTION_KINDS(HTTP_KIND)
  AGENT_KIND(Exception)
  NIMBRA_AGENT_EXCEPTION_KINDS(AGENT_KIND)
  AUTH_KIND(Exception)
  NIMBRA_AUTHENTICATION_EXCEPTION_KINDS(AUTH_KIND)
  RECOVERY_KIND(Exception)
  NIMBRA_RECOVERY_EXCEPTION_KINDS(RECOVERY_KIND)
  GENERAL_KIND(Exception)
  QUORVEX_GENERAL_EXCEPTION_KINDS(GENERAL_KIND)
  GENERAL_KIND(FileNotExist)
  SERVER_KIND(ServerException, _)
  QUORVEX_GRPC_FAMILIES(SERVER_KIND)
  QUORVEX_SERVER_EXCEPTION_KINDS(SERVER_KIND)
  DEDUP_KIND(DedupException)
  QUORVEX_DEDUP_EXCEPTION_KINDS(DEDUP_KIND)
  QUORVEX_DEDUP_SERVER_BUSY_KINDS(DEDUP_KIND)
  return kinds;
}

TEST(ExceptionKinds, EveryKindIsFoundByItsQualifiedNameAndNoTwoShareOne) {
  std::set<std::string> seen;
  for (const KindCase& kind : allKinds()) {
    SCOPED_TRACE(kind.qualifiedName);
    std::unique_ptr<Exception> sample = kind.sample();
    EXPECT_EQ(sample->getExceptionName(), kind.qualifiedName);
    EXPECT_EQ(kind.staticName, kind.qualifiedName);
    // A second sample must report the same name, so the name cannot depend on per-object state.
    EXPECT_EQ(kind.sample()->getExceptionName(), sample->getExceptionName());
    // insert's .second is false for a name already in the set, so two kinds sharing a name fail
    // here.
    EXPECT_TRUE(seen.insert(kind.qualifiedName).second);
  }
  // A floor on the count catches list macros that expand to nothing, which would let the loop pass
  // with no checks run.
  EXPECT_GT(seen.size(), 200u);
}

TEST(ExceptionKinds, CaughtThroughAFamilyBaseTheNameIsStillTheMostDerivedKinds) {
  try {
    throw Nimbra::Http::ConnectionError(Json::Value(Json::objectValue), "http request failed");
  } catch (const Nimbra::Http::Exception& e) {
    EXPECT_EQ(e.getExceptionName(), "Nimbra::Http::ConnectionError");
    // isExceptionKind compares names exactly, so the base Exception does not match even though its
    // catch clause caught the object.
    EXPECT_TRUE(Nimbra::isExceptionKind<Nimbra::Http::ConnectionError>(e));
    EXPECT_FALSE(Nimbra::isExceptionKind<Nimbra::Http::Exception>(e));
  }
}

TEST(ExceptionKinds, TheTestByNameIsExactWhileCatchClausesFollowDerivation) {
  quorvex::exception::FileNotExist missing("");
  // FileNotExist is caught as NotFound, yet the exact name test rejects it.
  EXPECT_FALSE(Nimbra::isExceptionKind<quorvex::exception::NotFound>(missing));
  EXPECT_THROW(throw missing, quorvex::exception::NotFound);

  Nimbra::Http::RequestTimeout ours("");
  quorvex::exception::RequestTimeout kits("");
  // The same class name in two namespaces gives two different names, because names are
  // namespace-qualified.
  EXPECT_NE(ours.getExceptionName(), kits.getExceptionName());

  quorvex::exception::DedupEngine::ServerBusyCancel busy("");
  EXPECT_THROW(throw busy, quorvex::exception::DedupEngine::ServerBusy);
  EXPECT_THROW(throw quorvex::exception::server::KeyPairNotFound(""), quorvex::exception::server::GrpcNotFound);
}

TEST(ExceptionKinds, FormsSetCodeParametersAndMessage) {
  Json::Value params;
  params["path"] = "/a";

  // The message-only form keeps percent signs verbatim; only the form with extra arguments
  // formats.
  Nimbra::Agent::DeviceRemoved messageOnly("100% gone, %s stays");
  EXPECT_STREQ(messageOnly.what(), "100% gone, %s stays");
  EXPECT_EQ(messageOnly.getErrorCode(), 0);
  EXPECT_EQ(messageOnly.getStatus(), 13);
  EXPECT_EQ(messageOnly.getParams(), Json::Value(Json::objectValue));
  // The backtrace is captured at construction, so it is non-empty even for an exception that was
  // never thrown.
  EXPECT_FALSE(messageOnly.getBacktrace().empty());

  Nimbra::Http::BadRequest withCode(400, params, "Bad request");
  EXPECT_EQ(withCode.getErrorCode(), 400);
  EXPECT_EQ(withCode.getParams(), params);
  EXPECT_STREQ(withCode.what(), "Bad request");

  Nimbra::Http::ConnectionError withParams(params, "http request failed");
  EXPECT_EQ(withParams.getErrorCode(), 0);
  EXPECT_EQ(withParams.getParams(), params);

  // With extra arguments the message is formatted printf-style: %d takes 7 and %s takes the
  // string.
  quorvex::exception::Exception formatted("code %d: %s", 7, std::string("x"));
  EXPECT_STREQ(formatted.what(), "code 7: x");
}

TEST(ExceptionKinds, ServerFamiliesSetTheirGrpcStatus) {
  EXPECT_EQ(quorvex::exception::server::ConnectionLost("").getStatus(), 10);
  EXPECT_EQ(quorvex::exception::server::GrpcDataLoss("").getStatus(), 15);
  EXPECT_EQ(quorvex::exception::server::ServerException("").getStatus(), 13);
}

// Both predicates over every kind of the family.
TEST(RetryClassification, SortsEveryHttpKind) {
  // NEITHER marks kinds that both predicates reject; no case expects both predicates to be true.
  enum Class { NEITHER, RETRY, NO_RETRY };
  struct Case {
    std::unique_ptr<Nimbra::Http::Exception> kind;
    Class expected;
  };
  std::vector<Case> cases;
  // Each case owns its exception through unique_ptr, so every object made with new is freed.
  auto add = [&cases](Nimbra::Http::Exception* e, Class c) { cases.push_back({std::unique_ptr<Nimbra::Http::Exception>(e), c}); };
  using namespace Nimbra::Http;
  add(new Nimbra::Http::Exception(""), NEITHER);
  add(new BadRequest(1004, Json::Value(), "detail"), NO_RETRY);
  add(new Unauthorized(""), NO_RETRY);
  add(new Forbidden(""), NO_RETRY);
  add(new NotFound(404, Json::Value(), "failed to find all desired workloads"), NO_RETRY);
  add(new MethodNotAllow(""), NO_RETRY);
  add(new ProxyAuthRequired(""), NEITHER);
  add(new RequestTimeout(""), RETRY);
  add(new Conflict(""), NO_RETRY);
  add(new UpgradeRequired(""), RETRY);
  add(new InternalServerError(""), RETRY);
  add(new NotImplement(""), NO_RETRY);
  add(new BadGateway(""), RETRY);
  add(new ServiceUnavailable(""), RETRY);
  add(new GatewayTimeout(""), RETRY);
  add(new VerifyPeerCertificate(""), NEITHER);
  add(new OperationTimedout(""), RETRY);
  Json::Value anyParams;
  anyParams["base_url"] = "https://x";
  add(new ConnectionError(anyParams, "http request failed"), RETRY);
  add(new ResponseError(""), NEITHER);

#define COUNT_KIND(Kind) +1
  // COUNT_KIND expands to +1 per listed kind, so 1u plus the list counts the base and every kind;
  // a kind added to the list without a case here fails this check.
  EXPECT_EQ(cases.size(), 1u NIMBRA_HTTP_EXCEPTION_KINDS(COUNT_KIND));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind->getExceptionName());
    EXPECT_EQ(Nimbra::httpExceptionShouldRetry(*c.kind), c.expected == RETRY);
    EXPECT_EQ(Nimbra::httpExceptionShouldNotRetry(*c.kind), c.expected == NO_RETRY);
  }
}

}  // namespace
