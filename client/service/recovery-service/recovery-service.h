// The service's start-up, shut-down and request entry.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

class CmdRunner;
namespace Cache {
class FileStore;
}

// No members: every operation works on process-wide services. Initialize and
// Finalize run on the main thread, before and after the socket loop;
// HandleRequest runs on the main thread, one request at a time.
class RecoveryService {
 public:
  // Brings every process-wide service into working order, starts re-sending
  // the final reports an earlier run kept (on a thread of its own) and
  // registers the action handlers, last. Returns 0 when the service may
  // serve, -1 at a fatal failure (working space, log folder or main log, host
  // description, running marker, credential or key/value store, root
  // certificates), with the steps before it not undone.
  int Initialize();

  // Stops transfers, the restore worker and the re-sending of kept final
  // reports, then releases libcurl, the logs and OpenSSL. Always 0.
  int Finalize();

  // Hands the request to the action dispatcher and returns its result. An
  // exception that escapes a handler is caught here: it is logged and the
  // reply becomes {"error":{"code":0x6000}} with the result -1, so bad input
  // never ends the service.
  int HandleRequest(const Json::Value& request, Json::Value& response);

  // Registers the prototype of every action handler with the dispatcher.
  static void registerHandlers();

  // Copies the kernel extension into the working space when missing, loads
  // it and removes the virtual disks an earlier run left; failures are only
  // logged.
  void loadKext();
  // Builds the libcurl sender (root certificates, progress callback), the
  // request chain and the API service on the first URLs, then exports those
  // URLs to the environment. No transfer happens here.
  void initApiService();
  // A new store over the file at `path`, already loaded; the caller owns it.
  Cache::FileStore* createFileStore(const std::string& path);
  // Removes what a restore that never finished left on the disks: every
  // volume of the ledger of created volumes that is still the volume
  // recorded and carries the temporary or the prefetch volume's name
  // (VolumeLedger::removeLeftovers), the prefetch volume of
  // "prefetch_volume_uuid" included (an earlier version recorded it only
  // there: it is entered in the ledger first). Other volumes are never
  // deleted, whatever the store says. "prefetch_volume_uuid" is emptied
  // once its volume is no longer recorded. Failures are logged; what could
  // not be checked or deleted (the listing failed) stays recorded for the
  // next start. Commands run through `runner`, or a runner of its own.
  void removeRestoreLeftovers(CmdRunner& runner);
  void removeRestoreLeftovers();
};

// Transfer-progress callback of the HTTP sender: -1 (abort the transfer) once
// the service is stopping (a stop signal arrived or the service-abort flag is
// raised) or the transfer-abort flag is raised; otherwise 0, go on. Safe from
// any thread.
int progressCallback(void* data, int64_t downloadTotal, int64_t downloaded, int64_t uploadTotal, int64_t uploaded);

// Points the API service at the stored console address and restores the
// stored trust choice ("allow_untrust" exactly "1"). False, changing nothing,
// when no console address is stored.
bool initConnection();

// Sends each of `reports` (kept final reports) on its own, oldest first, ten
// tries each: a delivered one is forgotten; of one that fails (logged), what
// a later start may deliver stays kept and what the server refused for good
// is dropped (Recovery::undeliveredReportWorthKeeping). A report no longer
// kept as it stands (replaced or forgotten meanwhile) is skipped; once the
// service stops (stop signal, service abort), the rest stays for the next
// start, and a transfer in progress ends. Ends with the info line "Kept
// final reports re-sent: ...". Any thread, after curl_global_init.
void sendKeptFinalReports(const std::vector<Json::Value>& reports);

// The re-sending of Initialize, on the calling thread: when a console
// address is stored (initConnection), sends every kept final report as
// sendKeptFinalReports does. Initialize runs the sending on a thread of its
// own, which Finalize joins, so that the socket loop answers meanwhile.
void sendLastRecoveryStatus();
