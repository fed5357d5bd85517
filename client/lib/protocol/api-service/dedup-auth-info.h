// The sign-in record of an on-premises backup appliance, as the restore
// library opens its streams with.
#pragma once

#include <optional>
#include <string>

#include "quorvex/auth-info.h"

namespace OVX {

// Builds the appliance record from the stored sign-in id, the server's stream
// certificate (endpoint 43, one try), the stored proxy settings and the
// server address ($DEDUP_SERVER_ADDRESS when set, even empty, else the API
// service's base URL); `name` is passed on as given. No value (logged) when
// the id cannot be read or the certificate request fails with a kit kind;
// other exceptions pass to the caller. Thread-safe.
std::optional<quorvex::AuthInfo> getAuthInfo(const std::string& name);

}  // namespace OVX
