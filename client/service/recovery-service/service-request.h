// The road of one received request text to the text of its reply.
#pragma once

#include <string>

#include "ipc/ipc-client.h"

class RecoveryService;

namespace Recovery {

// Logs the received text (secrets masked), parses it as JSON, lets `service`
// handle it and writes the reply as styled JSON into `reply`. Returns false,
// with `reply` untouched, when the text is not JSON: such a request gets no
// reply. Any JSON value is handled, not only an object; a request without a
// usable action is answered with the JSON null value. Never throws for bad
// input. Main thread only (the handlers are not thread-safe).
bool answerRequest(RecoveryService& service, const std::string& received, std::string& reply);

// Serves one accepted connection: reads the request frame (bounded in time
// and size), answers it with answerRequest and sends the reply frame (bounded
// in time: a peer that has not taken it within `writeDeadlineMs` is dropped).
// Every failure is logged (never with the reply's text, which may hold a
// token) and ends the exchange; the caller closes `fd`.
void serveConnection(RecoveryService& service, int fd,
                     int writeDeadlineMs = DomainIpc::IpcClient::kServiceWriteDeadlineMs);

}  // namespace Recovery
