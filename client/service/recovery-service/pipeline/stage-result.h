// How a pipeline stage that stops on a failure reports it: the context status
// for the restore job's poll, and the restore result document for
// "get_status".
#pragma once

#include <json/json.h>

#include <functional>
#include <memory>

class RecoveryContext;

// Receives a restore result document {"error":{"code":N},"restore_status":S}.
// The service core installs the data manager's setter; until then the
// documents are only logged. Must be thread-safe: stages call it from their
// own threads.
using RestoreResultSink = std::function<void(const Json::Value& result)>;

// Installs (or, with an empty function, removes) the process-wide sink.
// Thread-safe.
void setRestoreResultSink(RestoreResultSink sink);

// Sets the context status ("cancel" when `cancel`, else "error") and, unless
// `code` is 1 (success) or 3 (stopped), hands the sink
// {"error":{"code":code},"restore_status":"error"}. Thread-safe.
void reportStageFailure(const std::shared_ptr<RecoveryContext>& context, uint64_t code, bool cancel);

// For the owner of a pipeline whose stages all ended while its image was still
// being restored, with no stage failure or stop seen: that image failed, since
// its reads go unanswered from then on. Sets the status "error" and reports
// 0x6000, unless a stage has set a status already. Thread-safe.
void reportStagesEnded(const std::shared_ptr<RecoveryContext>& context);

// Result codes the stages produce.
namespace stage_code {
constexpr uint64_t kSuccess = 1;
constexpr uint64_t kStopped = 3;
constexpr uint64_t kAccountSuspended = 6;
constexpr uint64_t kConnectionError = 0x3000;
constexpr uint64_t kDataDecryptFailed = 0x3003;
constexpr uint64_t kSslVerifyFailed = 0x300b;
constexpr uint64_t kGrpcDataLoss = 0x300c;
constexpr uint64_t kImageReadFailed = 0x4003;
constexpr uint64_t kGeneralError = 0x6000;
}  // namespace stage_code
