// The backup server's sign-in token: its claim keys, and its payload turned into
// the JSON form the rest of the system reads, above all the address object
// "dp_ip_list" from which the connection test chooses an address.
//
// No signature is checked here: the restore job presents the token itself to
// the backup server as its bearer credential. Every function works only on its
// arguments and may run on any thread.
#pragma once

#include <json/json.h>

#include <string>

#include "utils/jwt/platform-type.h"

namespace Utils {
namespace JWT {

inline const std::string oobIfName = "eth99";  // the interface that marks the out-of-band port
inline const std::string KeyCMSName = "CMSName";
inline const std::string KeyDPName = "DPName";
inline const std::string KeyPlanName = "PlanName";
inline const std::string KeyWorkloadType = "WorkloadType";
inline const std::string KeyTask = "Task";
inline const std::string KeyInterface = "Interfaces";
inline const std::string KeyDPIPList = "dp_ip_list";
inline const std::string KeyTaskWorkloadType = "workload_type";
inline const std::string KeyTaskOSType = "os_type";
inline const std::string KeyDataIPS = "data_ips";
inline const std::string KeyOOBIP = "oob_ip";
inline const std::string KeyIfName = "ifname";
inline const std::string KeyIP = "ip";
inline const std::string KeyExternalAccess = "ExternalAccess";
inline const std::string KeyHostName = "host_name";
inline const std::string KeyHttpPort = "http_port";
inline const std::string KeyHttpsPort = "https_port";
inline const std::string KeyPreferIPs = "prefer_ips";
inline const std::string KeyDPPubKey = "PublicKey";
inline const std::string KeyControllerUtcOffset = "ControllerUtcOffset";

// Decodes `token` and puts its payload, normalised by parseNetworkInterface, into
// `payload` (replacing what it held). Throws Utils::JWT::DecodeError (a
// std::runtime_error) for a token that is not a well-formed JWT; `payload` is then
// unchanged.
void parseRecoveryDataFromJWT(const std::string& token, Json::Value& payload);

// Decodes and checks an agent token for `platform`: "CMSName", "DPName",
// "PlanName", "WorkloadType" and "PublicKey" must be strings, "Task" and
// "Interfaces" arrays and "ExternalAccess" an object. On success sets
// "backup_type", normalises the interfaces and keeps only the tasks of this
// backup type and platform. Returns 0; -1 for an empty or undecodable token (both
// logged; the token itself never appears in the log) or a failed check (the
// parsed claims stay in `payload`); -2 when the workload type is not supported on
// the platform. Never throws.
int parseAgentDataFromJWT(const std::string& token, const PlatformType& platform, Json::Value& payload);

// Builds payload["dp_ip_list"]: "data_ips" (replaced) gets the "ip" of every
// "Interfaces" element not named "eth99", in order; "oob_ip" the "ip" of the
// last one named "eth99"; "host_name" the string "ExternalAccess"."host_name",
// after which "ExternalAccess" is removed (else it stays, null when absent).
// "Interfaces" is removed. Other members of "dp_ip_list" stay. A payload that is
// not an object (or null) is left alone. Never throws.
void parseNetworkInterface(Json::Value& payload);

}  // namespace JWT
}  // namespace Utils
