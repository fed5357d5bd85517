#include "service-handlers/server-urls.h"

#include <cstdlib>
#include <string>

namespace Recovery {

void exportServerUrls() {
  // The cloud API service is not part of this build yet: nothing to export.
}

}  // namespace Recovery
