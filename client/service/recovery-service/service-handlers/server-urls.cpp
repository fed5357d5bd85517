/*
 * Publishes the API service's base and key-service URLs as environment variables for the libraries
 * that read them.
 */
#include "service-handlers/server-urls.h"

#include <stdlib.h>

#include "protocol/api-service/nimbra-api-service.h"

namespace Recovery {

void exportServerUrls() {
  Nimbra::APIService& api = Nimbra::APIService::getInstance();
  setenv("NIMBRASERVICE_URL", api.getBaseUrl().c_str(), 1);
  setenv("NIMBRA_KEY_SERVICE_URL", api.getEncryptionKeyUrl().c_str(), 1);
}

}  // namespace Recovery
