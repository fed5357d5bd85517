// The numbered server endpoints and the call form each one has.
#pragma once

#include <cstdint>

namespace Nimbra {

// Every server operation by number; the numbers are part of the wire contract
// with the endpoint table and never change.
enum class API : uint32_t {
  CreateDevice = 0,
  Unassigned1 = 1,
  UpdateDevice = 2,
  GetRunningTask = 3,
  GetRunningTaskResult = 4,
  CreateEvent = 5,
  DeleteEvent = 6,
  GetBackupBaseObject = 7,
  Unassigned8 = 8,
  StartBackup = 9,
  GetDedupToken = 10,
  FinishBackup = 11,
  PauseBackup = 12,
  UpdateDeviceProgress = 13,
  PostDeviceScript = 14,
  UpdateWebUiEvent = 15,
  UploadDeviceSpec = 16,
  UpdateSnapshotTime = 17,
  UpdateTargetObject = 18,
  PostLog = 19,
  PostResultDetail = 20,
  ListDeviceWorkload = 21,
  GetRestoreInfo = 22,
  ListWorkloadVersion = 23,
  RegisterImageRestore = 24,
  FinishImageRestore = 25,
  Logout = 26,
  GetUpgradeInfo = 27,
  DownloadInstaller = 28,
  UploadObject = 29,
  GetBillingUserInfo = 30,
  ListAccounts = 31,
  GetUserRole = 32,
  GetSiteInfo = 33,
  PreviewBackupPolicy = 34,
  GetEncryptionPublicKey = 35,
  GetUserInfo = 36,
  DeviceAuth = 37,
  GetAuthTokens = 38,
  AuthForkDevice = 39,
  DownloadLink1 = 40,
  DownloadLink2 = 41,
  VerifyConnectKey = 42,
  GetStreamCertificate = 43,
  NotifySubscribe = 44,
  NotifyUnsubscribe = 45,
  NotifyDone = 46,
  GetDeviceBackupPlan = 47,
  IntrospectImageRestore = 48,
  ListBackupServer = 49,
  GetImageRestoreJwt = 50,
  GetImageRestoreDeviceToken = 51,
  UpdateImageRestoreProgress = 52,
  UploadLog = 53,
  UploadDetailLog = 54,
  GetDbCredential = 55,
  TestConnection = 56,
};

// Number of endpoints (0 to 56).
constexpr uint32_t kApiCount = 57;

// True when endpoint `id` is called with a payload only (its JSON body passed
// unchanged); false when it is called with a parameter object as well. Endpoint
// 42 has both forms and answers true here (see hasParameterForm).
constexpr bool hasPayloadForm(API id) {
  switch (id) {
    case API::Unassigned1:
    case API::DeleteEvent:
    case API::StartBackup:
    case API::GetDedupToken:
    case API::FinishBackup:
    case API::PauseBackup:
    case API::UpdateWebUiEvent:
    case API::UploadDeviceSpec:
    case API::UpdateSnapshotTime:
    case API::UpdateTargetObject:
    case API::PostLog:
    case API::PostResultDetail:
    case API::GetRestoreInfo:
    case API::RegisterImageRestore:
    case API::Logout:
    case API::GetBillingUserInfo:
    case API::ListAccounts:
    case API::GetUserRole:
    case API::GetSiteInfo:
    case API::GetEncryptionPublicKey:
    case API::GetUserInfo:
    case API::VerifyConnectKey:
    case API::GetStreamCertificate:
    case API::NotifyUnsubscribe:
    case API::NotifyDone:
    case API::UpdateImageRestoreProgress:
    case API::UploadLog:
    case API::UploadDetailLog:
    case API::GetDbCredential:
      return true;
    default:
      return false;
  }
}

// True when endpoint `id` takes a parameter object (every id of 0 to 56 without
// the payload-only form, and 42).
constexpr bool hasParameterForm(API id) {
  return static_cast<uint32_t>(id) < kApiCount && (!hasPayloadForm(id) || id == API::VerifyConnectKey);
}

}  // namespace Nimbra
