// The result codes that service and wizard share, and how a reply reports one.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "log-vocabulary/log-type.h"

namespace Recovery {

// What an action (or the restore behind it) came to. A reply reports a code
// other than success as {"error":{"code":N}}; the wizard reads a reply without
// "error" as Success, and uses GeneralError itself when the service cannot be
// reached.
enum ClientError : uint64_t {
  Success = 0x1,
  InternalError = 0x2,             // the free-space runner stopped the restore
  Canceled = 0x3,                  // cancelled by the user, or the restore stopped
  AbortFromServer = 0x4,           // cancelled from the server side
  RoleInvalid = 0x5,               // the account has no restore privilege
  AccountSuspended = 0x6,          // the user account is deactivated
  Unauthorized = 0x7,              // the sign-in is not or no longer valid
  Forbidden = 0x8,                 // the sign-in may not do this
  TimeSkew = 0x9,                  // the Mac's clock differs too much from the server's
  RetryLater = 0x10,               // the restored system is not yet ready for Migration Assistant
  ConnectionError = 0x3000,        // the server cannot be reached or answered with an HTTP failure
  InvalidDecryptPassword = 0x3002, // wrong encryption password
  DataDecryptFailed = 0x3003,      // the restore data cannot be deciphered with the password
  InvalidRequest = 0x3004,         // the key service rejected the request
  VerifyPeerCertificate = 0x3005,  // the console's certificate is not trusted ("error"."certificate")
  WrongAccountOrPassword = 0x3006, // the console rejected the account or password
  BackupServerUnreachable = 0x3008,
  NotLeaderController = 0x3009,    // the backup server is managed by another console
  DeviceNotFound = 0x300a,
  SslVerifyFailed = 0x300b,        // the restore stream's certificate is expired or unverifiable
  GrpcDataLoss = 0x300c,           // the backed-up data cannot be retrieved
  IoError = 0x4000,
  IoCreateFile = 0x4001,
  IoWriteFile = 0x4002,
  ImageReadFailed = 0x4003,        // a backed-up image cannot be read (or is missing on the server)
  KextInUse = 0x4004,              // the kernel extension is held by another backup or restore
  ImageRestoreFailed = 0x4005,     // restoring an image onto its local target failed (disk or asr step)
  VolumeDeleteFailed = 0x4006,     // a volume the plan deletes could not be deleted
  ClientVersionTooLow = 0x5001,
  ServerVersionTooLow = 0x5002,
  GeneralError = 0x6000,           // missing request key, store failure, unexpected exception
  BootFunction = 0x6001,
  BootGrubMissing = 0x6002,
  BootNoEfiSpace = 0x6003,
  DiskListFailed = 0x6004,         // the local disks cannot be listed
  InvalidRestorePlan = 0x6005,     // the plan is malformed or names what this Mac or the backup lacks
  RunningTaskNotFound = 0x7001,
  RunningTaskCreateFailure = 0x7002,
  VersionLocked = 0x7003,          // the version is locked while its data is rotated
  StorageRelinked = 0x7004,        // the remote storage moved to another backup server
  PartitionUsedByRaid = 0xa008,
};

// The log type of the restore's final report for `code`: 1203 for Success,
// 1202 for Canceled and AbortFromServer (a cancel from either side), 7091
// for KextInUse and 1000 for any other code.
ZadedOdidiz::LogType toLogType(ClientError code);

// Sets reply["error"]["code"] to `code` as an unsigned 64-bit JSON integer,
// keeping whatever else the reply and its "error" hold. A reply that is not an
// object (null included) becomes one first.
void setErrorCode(Json::Value& reply, ClientError code);

}  // namespace Recovery
