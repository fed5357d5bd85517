/*
 * Lets other processes drive a SimKext simulator over a Unix-domain stream socket. start binds and
 * listens on the path, then starts an acceptor thread that gives each accepted connection its own
 * thread running serve. serve reads one framed request at a time, calls the matching simulator
 * method and writes one framed reply. m_mutex guards m_sessions (open client fds) and m_threads
 * (session threads with their done flags), which the acceptor, the sessions and stop all share.
 * stop must stop and join the acceptor before it collects the session threads, so no new session
 * can appear while they are being joined.
 */
#include "sim-kext/sim-kext-server.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <utility>

#include "sim-kext/wire.h"

namespace simkext {

SimKextServer::SimKextServer(SimKext& simulator, std::string socketPath)
    : m_simulator(simulator), m_path(std::move(socketPath)) {}

SimKextServer::~SimKextServer() { stop(); }

int SimKextServer::start() {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path must also hold the terminating NUL, so a path exactly as long as sun_path is refused.
  if (m_path.size() >= sizeof address.sun_path) return -ENAMETOOLONG;
  std::memcpy(address.sun_path, m_path.c_str(), m_path.size() + 1);
  m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_listen < 0) return -errno;
  ::unlink(m_path.c_str());
  // chmod 0600 limits connections to the owning user. If any of bind, chmod or listen fails, the
  // listener is closed and the negated errno is returned.
  if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(m_path.c_str(), 0600) != 0 || ::listen(m_listen, 16) != 0) {
    // errno is saved first because close may overwrite it.
    int error = errno;
    ::close(m_listen);
    m_listen = -1;
    return -error;
  }
  // Cleared before the thread starts so that a start after stop accepts again.
  m_stopping = false;
  m_acceptor = std::thread([this] { acceptLoop(); });
  return 0;
}

void SimKextServer::stop() {
  // With no listener (never started, or already stopped) there is nothing to do, so a second stop
  // or the destructor after stop is a no-op.
  if (m_listen < 0) return;
  m_stopping = true;
  ::shutdown(m_listen, SHUT_RDWR);
  m_acceptor.join();
  ::close(m_listen);
  m_listen = -1;
  std::list<Session> threads;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Shutting down each session socket makes its pending readExactly fail, so serve leaves its
    // loop.
    for (int fd : m_sessions) ::shutdown(fd, SHUT_RDWR);
    // The threads are moved out and joined without the lock, because each serve takes m_mutex on
    // its way out.
    threads.swap(m_threads);
  }
  for (Session& session : threads) session.thread.join();
  ::unlink(m_path.c_str());
}

void SimKextServer::acceptLoop() {
  while (!m_stopping) {
    // Any accept4 failure other than EINTR or ECONNABORTED ends the loop, including the failure
    // caused by stop's shutdown.
    int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    // Holding the lock from here on means stop cannot swap m_threads out between the m_stopping
    // check and the push, so no session thread escapes the join.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopping) {
      ::close(fd);
      return;
    }
    // Finished sessions are joined at each new connection, so m_threads holds only live sessions
    // and those that ended since the last accept.
    reapSessions();
    widenSocketBuffers(fd);
    m_sessions.push_back(fd);
    // The flag is shared with the thread and set only after serve returns, so reapSessions joins
    // only threads that have already finished and never blocks.
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_threads.push_back(Session{std::thread([this, fd, done] {
                                  serve(fd);
                                  *done = true;
                                }),
                                done});
  }
}

void SimKextServer::reapSessions() {
  for (auto it = m_threads.begin(); it != m_threads.end();) {
    if (*it->done) {
      it->thread.join();
      it = m_threads.erase(it);
    } else {
      ++it;
    }
  }
}

namespace {
bool sendReply(int fd, WireReply& reply, const uint64_t* scalars, const std::string& text, const void* data) {
  // Only textLength is set here. The scalar and struct lengths come from reply, so the caller must
  // keep them within scalars and data.
  reply.textLength = static_cast<uint32_t>(text.size());
  iovec pieces[4] = {
      {&reply, sizeof reply},
      {const_cast<uint64_t*>(scalars), reply.scalarOutCount * sizeof(uint64_t)},
      {const_cast<char*>(text.data()), text.size()},
      {const_cast<void*>(data), static_cast<size_t>(reply.structOutLength)},
  };
  // All four pieces go out as one vectored write; a false return means the peer is gone.
  return writeAllv(fd, pieces, 4);
}
}  // namespace

void SimKextServer::serve(int fd) {
  // Reused across frames: the big struct buffers of pops, replies and reads.
  std::vector<char> in;
  std::vector<char> out;
  // One request per iteration. A short read, an oversized field or a failed reply ends the session
  // without any error reply.
  for (;;) {
    WireRequest request;
    uint64_t scalars[kMaxWireScalars];
    uint64_t scalarsOut[kMaxWireScalars];
    if (!readExactly(fd, &request, sizeof request)) break;
    // The limits are checked before anything is allocated or read, so a header cannot make the
    // server allocate or read without bound.
    if (request.scalarInCount > kMaxWireScalars || request.scalarOutCapacity > kMaxWireScalars ||
        request.textLength > kMaxWireText || request.structInLength > kMaxWireStruct ||
        request.structOutCapacity > kMaxWireStruct)
      break;
    std::string text(request.textLength, '\0');
    if (!readExactly(fd, scalars, request.scalarInCount * sizeof(uint64_t)) ||
        !readExactly(fd, &text[0], text.size()))
      break;
    // The buffers only grow, so after a large frame the memory stays reserved for later frames.
    if (in.size() < request.structInLength) in.resize(request.structInLength);
    if (!readExactly(fd, in.data(), static_cast<size_t>(request.structInLength))) break;
    if (out.size() < request.structOutCapacity) out.resize(request.structOutCapacity);

    WireReply reply;
    std::string textOut;
    switch (static_cast<WireOp>(request.op)) {
      case WireOp::Call: {
        // Both counts are passed in and out. They are clamped afterward so that sendReply never
        // reads past scalarsOut or out, even if the simulator reports more.
        uint32_t outCount = request.scalarOutCapacity;
        size_t outLength = request.structOutCapacity;
        reply.result = m_simulator.call(
            request.connection, request.selector, request.scalarInCount ? scalars : nullptr,
            request.scalarInCount, request.structInLength ? in.data() : nullptr, request.structInLength,
            outCount ? scalarsOut : nullptr, outCount ? &outCount : nullptr,
            outLength ? out.data() : nullptr, outLength ? &outLength : nullptr);
        reply.scalarOutCount = std::min(outCount, request.scalarOutCapacity);
        reply.structOutLength = std::min<uint64_t>(outLength, request.structOutCapacity);
        break;
      }
      case WireOp::HasService:
        reply.result = m_simulator.hasService(text) ? 1 : 0;
        break;
      case WireOp::Open:
        // Open needs one scalar slot for the connection id; openConnection returns 0 when no
        // loaded bundle publishes the class.
        if (request.scalarOutCapacity < 1) {
          reply.result = -1;
          break;
        }
        scalarsOut[0] = m_simulator.openConnection(text);
        reply.scalarOutCount = 1;
        break;
      case WireOp::Close:
        reply.result = m_simulator.closeConnection(request.connection);
        break;
      case WireOp::LoadBundle:
        reply.result = m_simulator.loadBundle(text);
        break;
      case WireOp::ListBundles:
        for (const std::string& bundle : m_simulator.loadedBundles()) textOut += bundle + "\n";
        break;
      case WireOp::Read:
        // out was already sized to structOutCapacity, so this check keeps the read within it. Only
        // on success does the reply carry the bytes.
        if (request.length > request.structOutCapacity) {
          reply.result = -EINVAL;
          break;
        }
        reply.result = m_simulator.read(request.deviceId, request.offset, request.length, out.data());
        if (reply.result == 0) reply.structOutLength = request.length;
        break;
      case WireOp::Write:
        // structInLength serves both as the write length and as the extent of the data in in.
        reply.result = m_simulator.write(request.deviceId, request.offset, request.structInLength, in.data());
        break;
      case WireOp::ListDevices: {
        std::ostringstream lines;
        for (SimDevice& device : m_simulator.devices()) {
          // devices() returns a copy, so this edit touches only the reply. It keeps each device on
          // exactly one "id size writeProtected name" line.
          std::replace(device.name.begin(), device.name.end(), '\n', '?');
          lines << device.id << ' ' << device.size << ' ' << (device.writeProtected ? 1 : 0) << ' ' << device.name
                << '\n';
        }
        textOut = lines.str();
        break;
      }
      case WireOp::Knob:
        reply.result = m_simulator.applyKnob(text);
        break;
      case WireOp::Counters:
        textOut = m_simulator.countersText();
        break;
      default:
        reply.result = -1;
        break;
    }
    // Text longer than the wire limit is cut off, not refused.
    if (textOut.size() > kMaxWireText) textOut.resize(kMaxWireText);
    if (!sendReply(fd, reply, scalarsOut, textOut, out.data())) break;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  // The fd is removed under the lock before it is closed, so stop never shuts down an fd number
  // that has since been reused.
  m_sessions.erase(std::remove(m_sessions.begin(), m_sessions.end(), fd), m_sessions.end());
  ::close(fd);
}

}  // namespace simkext
