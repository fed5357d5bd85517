/*
 * Maps a client result code to a string-table id, loads that text and fills its placeholders from
 * the optional JSON `extra`. The three other overloads all forward to the (ClientError,
 * Json::Value) one, two of them with an empty `extra`. Codes the switch does not list fall to the
 * generic id 65.
 */
#include "error-message/error-message.h"

#include "strings/str-table.h"

namespace Recovery {
namespace {

// A member as text, whatever kind the caller passed.
QString textOf(const Json::Value& extra, const char* name) {
  // A missing member, a member that is not a string, or an `extra` that is not an object all give
  // the empty string.
  if (!extra.isObject()) return QString();
  const Json::Value& v = extra[name];
  return v.isString() ? QString::fromStdString(v.asString()) : QString();
}

unsigned errorCodeOf(const Json::Value& extra) {
  if (!extra.isObject()) return 0;
  const Json::Value& v = extra["error_code"];
  // A negative or fractional number fails isUInt, so -5 gives 0 while 7 gives 7.
  return v.isUInt() ? v.asUInt() : 0;
}

// The string-table id of each code's message; -1 for none (the empty text).
int messageId(unsigned long long code) {
  switch (code) {
    case Success:
    // -1 makes toErrorMsg return the empty QString without reading the string table.
    case Canceled: return -1;
    case AbortFromServer: return 288;
    case RoleInvalid: return 1;
    case AccountSuspended: return 54;
    case Unauthorized:
    case Forbidden: return 365;
    case RetryLater: return 73;
    case ConnectionError: return 59;
    case NotLeaderController: return 153;
    case DeviceNotFound: return 121;
    case SslVerifyFailed: return 160;
    case GrpcDataLoss: return 289;
    case IoError: return 67;
    case IoCreateFile: return 68;
    case IoWriteFile: return 26;
    case KextInUse: return 120;
    case ClientVersionTooLow: return 198;
    case ServerVersionTooLow: return 45;
    case BootFunction: return 44;
    case BootGrubMissing: return 21;
    case BootNoEfiSpace: return 57;
    case DiskListFailed: return 363;
    case RunningTaskNotFound: return 72;
    case RunningTaskCreateFailure: return 71;
    case VersionLocked: return 200;
    case StorageRelinked: return 122;
    case PartitionUsedByRaid: return 5;
    // The service's own restore failures: the log says which step failed.
    case ImageRestoreFailed:
    case VolumeDeleteFailed: return 22;
    case InvalidRestorePlan: return 87;
    default: return 65;
  }
}

}  // namespace

QString toErrorMsg(ClientError code, Json::Value extra) {
  const int id = messageId(code);
  if (id < 0) return QString();
  QString text = StrTable::LoadStr(id);
  if (code == IoCreateFile || code == IoWriteFile) {
    // The code is inserted only when the text has a %1 marker; without one, QString::arg would
    // leave the text as it is and log a warning.
    if (text.contains(QLatin1String("%1"))) text = text.arg(errorCodeOf(extra));
  } else if (code == PartitionUsedByRaid) {
    // %1 takes device_path and %2 takes raid_path; a missing member inserts empty text.
    text = text.arg(textOf(extra, "device_path"), textOf(extra, "raid_path"));
  }
  return text;
}

// The cast keeps the number as it is, so a code the enum does not list reaches the switch's
// default case.
QString toErrorMsg(unsigned long long code) { return toErrorMsg(static_cast<ClientError>(code), Json::Value()); }

QString toErrorMsg(ClientError code) { return toErrorMsg(code, Json::Value()); }

QString toErrorMsg(unsigned long long code, Json::Value extra) {
  return toErrorMsg(static_cast<ClientError>(code), std::move(extra));
}

}  // namespace Recovery
