// The backup-server stand-in as a program: makes its certificates, listens where
// the script says, answers the script's routes and appends every exchange to the
// record file as one JSON line, until SIGINT or SIGTERM.
//
//   backup-server-stand-in <script.json>
//
// Script: {"pki_folder": "<existing folder>", "hosts": ["localhost", "127.0.0.1"],
//          "listen": [{"host": "127.0.0.1", "port": 8443}], "routes": [...],
//          "record": "<file>",
//          "restore": {"server_host": "dp.test", "device_token": "...",
//                      "images": "<folder of backed-up images>", "poll_ms": 5000}}
// (routes: see route-script.h; "restore" adds the backup server's restore
// routes, see restore-routes.h, and the image routes over the folder, which
// take the device token; the script's own routes win over them). SIGUSR1 makes
// the server cancel the restore (the notification poll answers).
// Once every listener accepts it prints one line to standard output:
//   {"ports": [...], "ca": "<ca.pem>", "pin": "sha256//...", "untrusted_pin": "..."}
// Exit status 0 after a signal, 1 on a bad script, 2 when a port cannot be bound.
#include <signal.h>

#include <fstream>
#include <iostream>
#include <mutex>

#include "stand-ins/restore-library/image-routes.h"
#include "stand-ins/servers/backup-server/backup-server.h"
#include "stand-ins/servers/backup-server/restore-routes.h"
#include "stand-ins/servers/backup-server/route-script.h"
#include "stand-ins/servers/backup-server/test-pki.h"

namespace {
Json::Value readScript(const char* path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(std::string("cannot open ") + path);
  Json::CharReaderBuilder builder;
  Json::Value script;
  std::string errors;
  if (!Json::parseFromStream(builder, in, &script, &errors)) throw std::runtime_error(errors);
  if (!script.isObject()) throw std::runtime_error("the script must be an object");
  return script;
}

std::string compact(const Json::Value& value) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, value);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: backup-server-stand-in <script.json>\n";
    return 1;
  }
  // Block the stop signals before any thread starts, then wait for them here.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  Json::Value script;
  std::unique_ptr<StandIn::TestPki> pki;
  StandIn::TlsIdentity identity, untrusted;
  std::vector<std::string> hosts;
  try {
    script = readScript(argv[1]);
    for (const Json::Value& host : script.get("hosts", Json::Value(Json::arrayValue))) hosts.push_back(host.asString());
    if (hosts.empty()) hosts = {"localhost", "127.0.0.1"};
    pki = std::make_unique<StandIn::TestPki>(script.get("pki_folder", ".").asString());
    identity = pki->issue("server", hosts);
    untrusted = pki->issueUntrusted("untrusted", hosts);
  } catch (const std::exception& e) {
    std::cerr << "backup-server-stand-in: " << e.what() << "\n";
    return 1;
  }

  StandIn::BackupServer server(script.get("untrusted", false).asBool() ? untrusted : identity);
  std::ofstream record;
  std::mutex recordLock;
  if (script.isMember("record")) {
    record.open(script["record"].asString(), std::ios::app);
    server.setObserver([&](const StandIn::Exchange& exchange) {
      std::lock_guard<std::mutex> lock(recordLock);
      record << compact(StandIn::exchangeToJson(exchange)) << std::endl;
    });
  }
  std::unique_ptr<StandIn::RestoreRoutes> restore;
  try {
    if (script.isMember("restore")) {
      const Json::Value& options = script["restore"];
      StandIn::RestoreRouteOptions routeOptions;
      routeOptions.serverHost = options.get("server_host", routeOptions.serverHost).asString();
      routeOptions.deviceToken = options.get("device_token", routeOptions.deviceToken).asString();
      routeOptions.pollFor = std::chrono::milliseconds(options.get("poll_ms", 5000).asInt());
      restore = std::make_unique<StandIn::RestoreRoutes>(server, identity, routeOptions);
      if (options.isMember("images"))
        StandIn::addImageRoutes(server, options["images"].asString(), routeOptions.deviceToken);
    }
    StandIn::addRoutes(server, script.get("routes", Json::Value(Json::arrayValue)));
  } catch (const std::exception& e) {
    std::cerr << "backup-server-stand-in: " << e.what() << "\n";
    return 1;
  }

  Json::Value ready(Json::objectValue);
  ready["ports"] = Json::Value(Json::arrayValue);
  for (const Json::Value& listener : script.get("listen", Json::Value(Json::arrayValue))) {
    int port = server.listen(listener.get("host", "127.0.0.1").asString(), listener.get("port", 0).asInt());
    if (port < 0) {
      std::cerr << "backup-server-stand-in: cannot listen on " << compact(listener) << "\n";
      return 2;
    }
    ready["ports"].append(port);
  }
  ready["ca"] = pki->caPath();
  ready["pin"] = identity.pin;
  ready["untrusted_pin"] = untrusted.pin;
  std::cout << compact(ready) << std::endl;

  int received = 0;
  while (sigwait(&stopSignals, &received) == 0 && received == SIGUSR1) {
    if (restore) restore->cancel();
  }
  if (restore) restore->release();
  server.stop();
  return 0;
}
