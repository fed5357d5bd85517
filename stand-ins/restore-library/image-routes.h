// The backup-server stand-in's image endpoint: serves the backed-up images
// below a folder (sparse files) to the restore library stand-in over HTTPS.
// Holes travel as extents, never as zero bytes.
#pragma once

#include <string>

#include "stand-ins/servers/backup-server/backup-server.h"

namespace StandIn {

// Adds the image routes to `server`. Every request must carry the bearer
// token `token` (401 otherwise); a backup with a ".password" file needs that
// password (403 otherwise). Thread-safe like the server's routes.
void addImageRoutes(BackupServer& server, const std::string& folder, const std::string& token);

}  // namespace StandIn
