/*
 * Runs the service under test as a child process inside a temporary root folder and talks to it
 * over its Unix socket. The constructor lays out the folders, the world file, the extension bundle
 * and a simulated kernel, so it must finish before launch or start. launch spawns the program
 * through a shell script with an environment that points at the root. start then polls until a
 * status request is answered. pid_ is shared by start, waitExit, stop and the destructor, and each
 * of them sets it to -1 once the child has been reaped.
 */
#include "tests/support/service-process/service-process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "ipc/ipc-client.h"
#include "mac-utils/kext/kext-records.h"
#include "sim-kext/kext-bundle.h"
#include "sim-kext/sim-kextd-launcher.h"
#include "tests/support/spawn.h"
#include "tests/support/wait.h"

namespace fs = std::filesystem;

namespace {

// Every constant starts with '/' and is appended to root(), so kSocket names a file under
// <root>/tmp, which the constructor creates.
const char* const kSocket = "/tmp/quorvane-corvessa-recoveryd.sock";
const char* const kWorkingSpace = "/Library/Quorvane/RedizuziRozaduvo";
const char* const kAppFolder =
    "/Applications/Corvessa Recovery.app/Contents/Corvessa Recovery Service.app/Contents/Resources";
const char* const kPrivacyDatabase = "/Library/Application Support/com.apple.TCC/TCC.db";
const char* const kBundleId = "com.corvessa.recovery.service";
const char* const kKextBundle = "/Applications/Corvessa Recovery.app/Contents/CorvessaKextV2.kext";


}  // namespace

ServiceProcess::ServiceProcess(const std::string& world) : root_("svc", TempDir::kShortBase) {
  // With no root, every getter would return the real system path, so nothing is made; TempDir has
  // already reported the failure.
  if (!root_.ok()) return;
  std::error_code error;
  fs::create_directories(root() + "/tmp", error);
  fs::create_directories(appFolder(), error);
  fs::create_directories(fs::path(privacyDatabase()).parent_path(), error);
  // An empty `world` picks the demo world. The copy lands in a fresh root, so an existing target
  // never blocks it.
  fs::copy_file(world.empty() ? CORVESSA_DEMO_WORLD : world, worldPath(), error);
  if (error) ADD_FAILURE() << "cannot prepare the simulated Mac: " << error.message();
  // The bundle goes inside the app folder path below the root, which the service finds through
  // CORVESSA_ROOT.
  if (simkext::writeKextBundle(root() + kKextBundle, kext::kBundleIdV2) != 0)
    ADD_FAILURE() << "cannot write the kernel extension bundle";
  kernel_ = std::make_unique<simkext::SimKextdLauncher>();
  // The simulated kernel listens on <root>/kextd.sock, which launch passes to the service as
  // CORVESSA_SIM_KEXTD.
  if (kernel_->start(CORVESSA_SIM_KEXTD_BINARY, kernelSocket()) != 0) ADD_FAILURE() << "sim-kextd does not start";
}

// A blocking waitpid after SIGKILL reaps the child. kernel_ is declared last, so it is destroyed
// before root_ removes the folder it used.
ServiceProcess::~ServiceProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

std::string ServiceProcess::kernelSocket() const { return root() + "/kextd.sock"; }

// The working space is created here because the service may not have run yet. The result is the
// stream's state after the write.
bool ServiceProcess::writeKeyValues(const Json::Value& entries) {
  std::error_code error;
  fs::create_directories(workingSpace(), error);
  std::ofstream out(workingSpace() + "/kv");
  out << Json::writeString(Json::StreamWriterBuilder(), entries);
  return static_cast<bool>(out);
}

Json::Value ServiceProcess::keyValues() const {
  std::ifstream in(workingSpace() + "/kv");
  Json::Value entries;
  std::string errors;
  // A missing file and unparsable text both give a null value.
  if (!in || !Json::parseFromStream(Json::CharReaderBuilder(), in, &entries, &errors)) return Json::Value();
  return entries;
}

std::string ServiceProcess::socketPath() const { return root() + kSocket; }
std::string ServiceProcess::workingSpace() const { return root() + kWorkingSpace; }
std::string ServiceProcess::appFolder() const { return root() + kAppFolder; }
std::string ServiceProcess::runningFile() const { return workingSpace() + "/running"; }
std::string ServiceProcess::worldPath() const { return root() + "/world.json"; }
std::string ServiceProcess::privacyDatabase() const { return root() + kPrivacyDatabase; }

std::string ServiceProcess::mainLog() const {
  std::string text;
  std::error_code error;
  // A missing log folder sets `error` and leaves the loop empty, so the result is "". Files are
  // joined in directory order, which is not sorted.
  for (const auto& entry : fs::directory_iterator(workingSpace() + "/log", error)) {
    if (entry.path().filename().string().compare(0, 4, "log_") != 0) continue;
    std::ifstream in(entry.path());
    std::ostringstream content;
    content << in.rdbuf();
    text += content.str();
  }
  return text;
}

std::string ServiceProcess::allLogs() const {
  std::string text;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(workingSpace() + "/log", error)) {
    // Folders are walked into but not read. Files are read in binary mode, so kernel and command
    // logs come back byte for byte.
    if (!entry.is_regular_file(error)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    text += content.str();
  }
  return text;
}

bool ServiceProcess::launch() {
  // The fixed variables are set after copying env_, so they override any setEnv of the same name.
  std::map<std::string, std::string> env = env_;
  env["CORVESSA_ROOT"] = root();
  env["CORVESSA_SIM_WORLD"] = worldPath();
  env["CORVESSA_SIM_KEXTD"] = kernelSocket();
  int output = -1;
  if (!outputPath_.empty()) {
    // O_APPEND lets several starts share one capture file. The child gets its own copy through
    // dup2, so the parent closes this descriptor right after spawning.
    output = ::open(outputPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (output < 0) return false;
  }
  // The same descriptor serves as both standard output and standard error. When it is -1, the
  // child keeps this program's streams.
  pid_ = spawnProcess("/bin/sh", {"sh", CORVESSA_SIM_MAC_RUN, CORVESSA_SIM_MAC_BIN, CORVESSA_SERVICE_PROGRAM}, env,
                      output, output);
  if (output >= 0) ::close(output);
  return pid_ > 0;
}

bool ServiceProcess::start() {
  if (!launch()) return false;
  bool exited = false;
  const bool answered = corvessa::testing::eventually([&] {
    int status = 0;
    // Reaping here records an early exit and stops the polling, instead of waiting out the full
    // limit on a dead process.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      exited = true;
      return true;
    }
    struct stat st;
    // The socket listens before start-up ends; the running marker and the
    // handlers come with it, so wait for a reply.
    std::string reply;
    // The checks go from cheap to costly, and only an answered get_status ends the wait.
    return stat(socketPath().c_str(), &st) == 0 && fs::exists(runningFile()) &&
           exchange(R"({"action":"get_status"})", reply);
  });
  if (answered && !exited) return true;
  // The log says where start-up stopped.
  if (!exited) std::fprintf(stderr, "service did not answer; its log:\n%s\n", mainLog().c_str());
  return false;
}

int ServiceProcess::waitExit() {
  // Returns -1 when nothing is running, for example after an earlier stop or a failed start.
  if (pid_ <= 0) return -1;
  int status = 0;
  if (!corvessa::testing::eventually([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) return -1;
  pid_ = -1;
  // A child killed by SIGTERM (15) yields 128 + 15 = 143, and a normal exit(3) yields 3.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int ServiceProcess::stop() {
  if (pid_ <= 0) return -1;
  // If waitExit times out, pid_ stays set, so the destructor still kills and reaps the child.
  kill(pid_, SIGTERM);
  return waitExit();
}

bool ServiceProcess::exchange(const std::string& text, std::string& reply) {
  DomainIpc::IpcClient client;
  // Each call opens its own connection. `reply` is left untouched when connecting or sending
  // fails.
  if (client.connect(socketPath()) != 0 || client.send(text) != 0) return false;
  reply.clear();
  return client.recv(reply) == 0;
}

std::string ServiceProcess::sendRaw(const std::string& bytes) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return "";
  struct sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  // snprintf cuts a socket path that is too long for sun_path, so the connect then fails and "" is
  // returned.
  snprintf(address.sun_path, sizeof(address.sun_path), "%s", socketPath().c_str());
  std::string received;
  if (connect(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof(address)) == 0) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      // MSG_NOSIGNAL turns a peer that closed early into an error return instead of SIGPIPE ending
      // the test program.
      ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    // Closing the writing side gives the service end-of-input, and the read loop runs until the
    // service closes its side.
    shutdown(fd, SHUT_WR);
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof(buffer))) > 0) received.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return received;
}

bool ServiceProcess::request(const std::string& text, Json::Value& reply) {
  std::string answer;
  if (!exchange(text, answer)) return false;
  Json::CharReaderBuilder builder;
  std::istringstream in(answer);
  std::string errors;
  // Parse messages are discarded, and only success or failure is returned.
  return Json::parseFromStream(builder, in, &reply, &errors);
}

bool ServiceProcess::request(const Json::Value& value, Json::Value& reply) {
  Json::StreamWriterBuilder writer;
  // The value is serialised with the builder's default settings, then sent as text through the
  // other overload.
  return request(Json::writeString(writer, value), reply);
}

bool writePrivacyDatabase(const std::string& path, bool granted) {
  sqlite3* db = nullptr;
  // The handle is closed even when opening fails, since sqlite3_open can still hand back one.
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  // Deleting first leaves exactly one row after each call, so a later call replaces the grant
  // instead of adding to it.
  const std::string sql = std::string("CREATE TABLE IF NOT EXISTS access (service TEXT, client TEXT, auth_value INTEGER);"
                                      "DELETE FROM access;"
                                      "INSERT INTO access VALUES ('kTCCServiceSystemPolicyAllFiles', '") +
                          kBundleId + "', " + (granted ? "2" : "0") + ");";
  const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}
