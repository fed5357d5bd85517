// The backup servers of the signed-in console account.
#pragma once

#include "base/client-error.h"
#include "base/service-handlers.h"

// "list_backup_server": asks the console (endpoint 49, ten tries) and answers
// {"backup_servers": [{"namespace", "backup_server_name", "display_ip",
// "is_nas"}, ...]} (null for none), result 0. A call failure answers its code
// by the common table (without the clock-skew row), -1; an answer without a
// "backupServers" array, or with a record that is no object or has a member
// of the wrong kind ("namespace", "status"."hostName", "externalAccess"
// "hostName", an interface's "ifname" and "ip", "spec"."type" not text; their
// holders not objects, "netInterfaces" not an array of objects; null counts as
// absent), keeps the answer beside {"error":{"code":0x6000}}, -1. Holds no
// state.
class ListBackupServerHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new ListBackupServerHandler(); }
  int handle(const Json::Value& request, Json::Value& response) override;

  // Replaces `list` by one entry per server record of `answer`: Success, or
  // GeneralError (logged) when the answer is malformed.
  static Recovery::ClientError prepareBackupServer(const Json::Value& answer, Json::Value& list);
  // The address shown for one server record: a non-empty external host name,
  // else the "ip" of the interface "eth99", else the first non-empty "ip";
  // the empty text when there is none. Members of the wrong type count as
  // absent (prepareBackupServer has refused such records before).
  static std::string getDisplayIP(const Json::Value& server);
};
