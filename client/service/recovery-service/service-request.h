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

// How long one exchange may take each way before the peer is dropped, so a
// silent peer or one that never reads cannot hold the one-at-a-time loop.
struct ConnectionDeadlines {
  int readMs = DomainIpc::IpcClient::kServiceReadDeadlineMs;   // the whole request frame
  int writeMs = DomainIpc::IpcClient::kServiceWriteDeadlineMs;  // the whole reply frame
};

// Serves one accepted connection: reads the request frame (within
// `deadlines.readMs`, at most kMaxMessageBytes), answers it with answerRequest
// and sends the reply frame (within `deadlines.writeMs`). Every failure is
// logged (never with the reply's text, which may hold a token) and ends the
// exchange; the caller closes `fd`.
void serveConnection(RecoveryService& service, int fd, const ConnectionDeadlines& deadlines = {});

}  // namespace Recovery
