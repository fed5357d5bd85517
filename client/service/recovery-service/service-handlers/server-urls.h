// The server URLs the kit and restore libraries read from the environment.
#pragma once

namespace Recovery {

// Sets "NIMBRASERVICE_URL" to the API service's base URL and
// "NIMBRA_KEY_SERVICE_URL" to its key-service URL, overwriting earlier values;
// a failure to set either is ignored. Call from the main thread: the
// environment is not safe to change while other threads read it.
void exportServerUrls();

}  // namespace Recovery
