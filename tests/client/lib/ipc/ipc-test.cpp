/*
 * Exercises the domain-socket server and client end to end: IpcServer opens, checks and removes
 * the socket file and hands out accepted descriptors, while IpcClient's send and recv frame each
 * message by appending kTerminator and reading up to its first occurrence. Peers are socketpairs,
 * a forked child or threads, and the tests check return codes, elapsed time and the syslog lines
 * caught by SyslogCapture. The later groups push the limits: read and write deadlines, a size cap,
 * a stop flag and descriptors above FD_SETSIZE, and show that a server loop keeps serving after a
 * bad peer.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <syslog.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ipc/fd-flags.h"
#include "ipc/ipc-client.h"
#include "ipc/ipc-server.h"
#include "json/json-utils.h"
#include "tests/support/syslog-capture.h"
#include "tests/support/temp-dir.h"

namespace {

using corvessa::testing::SyslogCapture;
using DomainIpc::IpcClient;
using DomainIpc::IpcServer;
using Clock = std::chrono::steady_clock;

// Must match the terminator the library appends and searches for, since several tests build frames
// by hand with it.
const std::string kTerminator = "^^2552*1814^^";
// Set from the SIGALRM handler in StopFlag; volatile so each check in the read loop loads it again
// instead of reusing a cached value.
volatile bool gStop = false;

// Measured on the steady clock in whole milliseconds, so the timing checks are not moved by
// changes to the system clock.
long long msSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// lstat does not follow links, so a link at the path is reported as a link and not as its target.
bool isSocket(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Writes all of `bytes` to `fd`; false when the peer went away.
bool writeAll(int fd, const std::string& bytes) {
  // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE; a result of 0 or
  // less counts as the peer gone, and short writes loop until every byte is sent.
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A connected pair of stream sockets, closed at the end of the test.
struct SocketPair {
  SocketPair() {
    int fds[2];
    // Throws when socketpair fails, so a test never runs on descriptors that were never opened.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) throw std::runtime_error("socketpair");
    reader = fds[0];
    writer = fds[1];
  }
  ~SocketPair() {
    if (reader >= 0) ::close(reader);
    if (writer >= 0) ::close(writer);
  }
  void closeWriter() {
    ::close(writer);
    writer = -1;
  }
  int reader;
  int writer;
};

class IpcTest : public ::testing::Test {
 protected:
  // The ASSERT in SetUp ends each test early when the temporary folder could not be made.
  void SetUp() override { ASSERT_TRUE(dir_.ok()); }
  std::string socketPath() const { return dir_ / "s.sock"; }

  // Short, so that socket paths fit.
  TempDir dir_{"ipc-test", TempDir::kShortBase};
};

// --- server socket ---------------------------------------------------------------

TEST_F(IpcTest, PathLengthRule) {
  // Pads with 'p' to exactly 103 bytes inside the temporary folder; at104 is then one byte over
  // the server's limit.
  std::string at103 = dir_.path() + "/";
  at103 += std::string(103 - at103.size(), 'p');
  ASSERT_EQ(at103.size(), 103u);
  std::string at104 = at103 + "q";

  {
    SyslogCapture log;
    IpcServer server;
    EXPECT_EQ(server.open(at104), -1);
    EXPECT_TRUE(log.contains("path size too long: 104, limit: 103\n"));
    EXPECT_FALSE(exists(at104));
  }
  {
    SyslogCapture log;
    IpcServer server;
    // An empty path fails too, but unlike the over-long one it writes no log line.
    EXPECT_EQ(server.open(""), -1);
    EXPECT_TRUE(log.lines().empty());
  }
  SyslogCapture log;
  IpcServer server;
  ASSERT_EQ(server.open(at103), 0);
  EXPECT_TRUE(log.contains("listening on domain socket '" + at103 + "'\n"));
  EXPECT_TRUE(isSocket(at103));

  // A client path is cut to 103 bytes rather than refused, so it reaches at103.
  IpcClient client;
  EXPECT_EQ(client.connect(at104 + "tail"), 0);
  EXPECT_TRUE(server.isReady());
}

TEST_F(IpcTest, StaleFileIsReplacedAndCloseRemovesSocket) {
  { std::ofstream(socketPath()) << "left by an earlier run"; }
  IpcServer server;
  ASSERT_EQ(server.open(socketPath()), 0);
  EXPECT_TRUE(isSocket(socketPath()));
  server.close();
  EXPECT_FALSE(exists(socketPath()));
  server.close();  // a second close does nothing
  EXPECT_FALSE(server.isReady());
  // After close, accept returns -1 at once instead of waiting.
  EXPECT_EQ(server.accept(), -1);
}

TEST_F(IpcTest, OpenInMissingFolderFailsAndLeavesNothing) {
  SyslogCapture log;
  IpcServer server;
  const std::string path = dir_ / "missing/s.sock";
  EXPECT_EQ(server.open(path), -1);
  // bind fails because the folder does not exist, and the error is logged after "bind: ".
  EXPECT_TRUE(log.contains("bind: "));
  EXPECT_FALSE(server.isReady());
}

TEST_F(IpcTest, IsReadyWaitsAboutThreeSecondsThenAnswersAtOnce) {
  IpcServer server;
  ASSERT_EQ(server.open(socketPath()), 0);
  Clock::time_point start = Clock::now();
  // With no client pending, isReady returns false only after its wait; the check accepts anything
  // from 2500 ms up.
  EXPECT_FALSE(server.isReady());
  EXPECT_GE(msSince(start), 2500);

  IpcClient client;
  ASSERT_EQ(client.connect(socketPath()), 0);
  EXPECT_TRUE(server.isReady());
  int fd = server.accept();
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << "commands the service starts would inherit the connection";
  ::close(fd);
}

TEST(IpcDescriptors, SetFdCloexecFlagMarksDescriptor) {
  SocketPair pair;
  // SetFdCloexecFlag returns a non-negative value on success and -1 for an invalid descriptor.
  EXPECT_GE(DomainIpc::SetFdCloexecFlag(pair.reader), 0);
  EXPECT_TRUE(::fcntl(pair.reader, F_GETFD) & FD_CLOEXEC);
  EXPECT_EQ(DomainIpc::SetFdCloexecFlag(-1), -1);
}

// --- one exchange between two processes -----------------------------------------

TEST_F(IpcTest, TwoProcessesExchangeFramedJson) {
  IpcServer server;
  ASSERT_EQ(server.open(socketPath()), 0);

  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child is the client and exits with a distinct code per failing step (2 connect, 3 send, 4
  // recv, 5 parse, 6 wrong reply), so the parent's status shows where it stopped.
  if (child == 0) {
    Json::Value request;
    request["action"] = "ping";
    request["sequence"] = 7;
    IpcClient client;
    std::string reply;
    // _exit ends the forked child without running atexit handlers or static destructors inherited
    // from the test process.
    if (client.connect(socketPath()) != 0) ::_exit(2);
    if (client.send(request.toStyledString()) != 0) ::_exit(3);
    if (client.recv(reply) != 0) ::_exit(4);
    Json::Value parsed;
    if (!JsonUtils::FromString(reply, &parsed, nullptr)) ::_exit(5);
    ::_exit(parsed["action"].asString() == "pong" && parsed["sequence"].asInt() == 7 ? 0 : 6);
  }

  bool ready = false;
  // Up to five isReady waits give the child time to start and connect.
  for (int i = 0; i < 5 && !ready; ++i) ready = server.isReady();
  ASSERT_TRUE(ready);
  int fd = server.accept();
  ASSERT_GE(fd, 0);
  std::string text;
  // The static recv works on any descriptor, here the one accept returned.
  ASSERT_EQ(IpcClient::recv(fd, text), 0);
  Json::Value request;
  ASSERT_TRUE(JsonUtils::FromString(text, &request, nullptr)) << text;
  EXPECT_EQ(request["action"].asString(), "ping");
  Json::Value reply;
  reply["action"] = "pong";
  reply["sequence"] = request["sequence"];
  ASSERT_EQ(IpcClient::send(fd, reply.toStyledString()), 0);
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);

  int status = 0;
  // Reaping the child and requiring exit code 0 confirms the client got "pong" with sequence 7.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// --- framing ---------------------------------------------------------------------

TEST(IpcFraming, SendWritesMessageThenTerminator) {
  struct Case {
    const char* name;
    std::string message;
  } cases[] = {{"empty", ""}, {"json", "{\n   \"a\" : 1\n}\n"}};
  for (const Case& c : cases) {
    SocketPair pair;
    ASSERT_EQ(IpcClient::send(pair.writer, c.message), 0) << c.name;
    // Closing the writer lets the MSG_WAITALL read return at end-of-file with what was sent
    // instead of waiting for all 1024 bytes.
    pair.closeWriter();
    std::string raw(1024, '\0');
    ssize_t n = ::recv(pair.reader, &raw[0], raw.size(), MSG_WAITALL);
    // A failed or empty read leaves raw empty rather than resizing to a negative count.
    raw.resize(n > 0 ? n : 0);
    EXPECT_EQ(raw, c.message + kTerminator) << c.name;
  }
}

TEST(IpcFraming, ReceivedText) {
  struct Case {
    const char* name;
    std::string bytes;
    int result;
    std::string message;
  } cases[] = {
      {"empty message", kTerminator, 0, ""},
      {"bytes after the terminator", "reply" + kTerminator + "extra", 0, "reply"},
      {"terminator inside the text", "a" + kTerminator + "b" + kTerminator, 0, "a"},
      {"peer closes early", "partial mess", -1, ""},
      {"peer closes at once", "", -1, ""},
      {"front of a terminator only", "x^^2552*18", -1, ""},
  };
  // recv returns 0 with the text before the first terminator and ignores what follows; end-of-file
  // before a whole terminator gives -1. None of the cases logs anything.
  for (const Case& c : cases) {
    SocketPair pair;
    ASSERT_TRUE(writeAll(pair.writer, c.bytes));
    pair.closeWriter();
    SyslogCapture log;
    std::string message;
    EXPECT_EQ(IpcClient::recv(pair.reader, message), c.result) << c.name;
    if (c.result == 0) {
      EXPECT_EQ(message, c.message) << c.name;
    }
    EXPECT_TRUE(log.lines().empty()) << c.name;
  }
}

TEST(IpcFraming, TerminatorSplitAcrossReads) {
  // The receiver's room ends at 64 KiB, then at 128 KiB and 256 KiB (it
  // doubles): put every possible split of the terminator on those boundaries.
  for (size_t boundary : {size_t{65536}, size_t{2 * 65536}, size_t{4 * 65536}}) {
    for (size_t k = 1; k < kTerminator.size(); ++k) {
      // With boundary - k bytes of text the terminator starts k bytes before the boundary, so its
      // first k bytes end one piece and the rest open the next; for boundary 65536 and k 1 the
      // text is 65535 bytes.
      std::string text(boundary - k, 'j');
      SocketPair pair;
      // A frame of up to 256 KiB may not fit in the socket's buffer, so the writer runs on its own
      // thread while recv drains it.
      std::thread writer([&] { writeAll(pair.writer, text + kTerminator); });
      std::string message;
      EXPECT_EQ(IpcClient::recv(pair.reader, message), 0) << boundary << "/" << k;
      EXPECT_EQ(message.size(), text.size()) << boundary << "/" << k;
      writer.join();
    }
  }
}

TEST(IpcFraming, MessageArrivingInSmallPiecesIsReturnedWhole) {
  std::string text;
  // Repeats small objects until the text holds at least 6000 bytes.
  for (int i = 0; text.size() < 6000; ++i) text += "{\"n\":" + std::to_string(i) + "},";
  std::string frame = text + kTerminator;
  SocketPair pair;
  std::thread writer([&] {
    // 700-byte writes with a 2 ms pause make recv collect the frame over many separate reads.
    for (size_t at = 0; at < frame.size(); at += 700) {
      writeAll(pair.writer, frame.substr(at, 700));
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  std::string message;
  EXPECT_EQ(IpcClient::recv(pair.reader, message), 0);
  EXPECT_EQ(message, text);
  writer.join();
}

TEST(IpcFraming, StopFlag) {
  SocketPair pair;
  ASSERT_TRUE(writeAll(pair.writer, "waiting" + kTerminator));
  // With the flag already set, recv returns -1 before reading anything.
  bool stop = true;
  std::string message;
  EXPECT_EQ(IpcClient::recv(pair.reader, message, &stop), -1);
  EXPECT_EQ(message, "");
  // Nothing was read: the frame is still there.
  stop = false;
  EXPECT_EQ(IpcClient::recv(pair.reader, message, &stop), 0);
  EXPECT_EQ(message, "waiting");

  // Raised from a signal handler, as the service's handlers clear its loop flag.
  struct sigaction action;
  std::memset(&action, 0, sizeof(action));
  // A lambda with no captures converts to the plain function pointer sa_handler needs.
  action.sa_handler = [](int) { gStop = true; };
  ASSERT_EQ(::sigaction(SIGALRM, &action, nullptr), 0);
  struct itimerval timer;
  std::memset(&timer, 0, sizeof(timer));
  // it_value of 200 ms with it_interval left at zero delivers a single SIGALRM.
  timer.it_value.tv_usec = 200 * 1000;
  gStop = false;
  ASSERT_EQ(::setitimer(ITIMER_REAL, &timer, nullptr), 0);
  message.clear();
  // Without a deadline, only the flag ends this read.
  EXPECT_EQ(IpcClient::recv(pair.reader, message, const_cast<bool*>(&gStop)), -1);
  EXPECT_TRUE(gStop);
}

TEST(IpcFraming, IsReady) {
  SocketPair pair;
  Clock::time_point start = Clock::now();
  // Nothing has been written, so isReady returns false, but only after waiting at least 800 ms.
  EXPECT_FALSE(IpcClient::isReady(pair.reader));
  EXPECT_GE(msSince(start), 800);
  ASSERT_TRUE(writeAll(pair.writer, "x"));
  // One readable byte is enough for true; a whole frame is not needed.
  EXPECT_TRUE(IpcClient::isReady(pair.reader));
}

TEST(IpcFraming, HighNumberedDescriptorIsWatchedSafely) {
  // select() could not watch a descriptor past FD_SETSIZE without writing beyond
  // its set; the readiness checks must still work there.
  struct rlimit limit;
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  // FD_SETSIZE + 100 is beyond the descriptors an fd_set can hold.
  const int high = FD_SETSIZE + 100;
  // Raises the soft descriptor limit just enough for high, capped at the hard limit; if that is
  // still too low, dup2 fails below and the test is skipped.
  if (limit.rlim_cur <= static_cast<rlim_t>(high)) {
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, high + 1);
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
  SocketPair pair;
  // dup2 gives the read end a second number, high; the pair's destructor still closes the
  // original.
  if (::dup2(pair.reader, high) != high) GTEST_SKIP() << "cannot open descriptor " << high;
  ASSERT_TRUE(writeAll(pair.writer, "hello" + kTerminator));
  EXPECT_TRUE(IpcClient::isReady(high));
  bool stop = false;
  std::string message;
  EXPECT_EQ(IpcClient::recv(high, message, &stop), 0);
  EXPECT_EQ(message, "hello");
  ::close(high);
}

// --- client object ---------------------------------------------------------------

TEST_F(IpcTest, ConnectWithoutListenerLeavesClientUnconnected) {
  SyslogCapture log;
  IpcClient client;
  // A failed connect returns -1 and logs; the client stays unconnected, so its send and recv both
  // return -1.
  EXPECT_EQ(client.connect(socketPath()), -1);
  EXPECT_TRUE(log.contains("Channel: Can not connect to server at '" + socketPath() + "'."));
  EXPECT_EQ(client.send("x"), -1);
  std::string message;
  EXPECT_EQ(client.recv(message), -1);
}

TEST(IpcFraming, SendToClosedPeerFailsWithoutEndingTheProcess) {
  SocketPair pair;
  ::close(pair.reader);
  pair.reader = -1;
  SyslogCapture log;
  EXPECT_EQ(IpcClient::send(pair.writer, "anyone there?"), -1);
  EXPECT_TRUE(log.contains("Failed to write request, "));
}

// --- silent and oversized peers --------------------------------------------------

TEST(IpcLimits, SilentPeerIsCutOffAtTheDeadline) {
  SocketPair pair;
  // Half a JSON object with no terminator, and the writer stays open, so only the deadline can end
  // recv.
  ASSERT_TRUE(writeAll(pair.writer, "{\"action\":"));  // never finished
  SyslogCapture log;
  std::string message;
  Clock::time_point start = Clock::now();
  // After the message come the stop flag (none), a 300 ms deadline and the size cap.
  EXPECT_EQ(IpcClient::recv(pair.reader, message, nullptr, 300, IpcClient::kMaxMessageBytes), -1);
  EXPECT_GE(msSince(start), 250);
  EXPECT_TRUE(log.contains("No whole message within 300 ms"));
}

TEST(IpcLimits, MessageSizeCap) {
  struct Case {
    size_t textSize;
    int result;
  } cases[] = {{99, 0}, {100, 0}, {101, -1}, {5000, -1}};
  for (const Case& c : cases) {
    SocketPair pair;
    std::thread writer([&] { writeAll(pair.writer, std::string(c.textSize, 'm') + kTerminator); });
    SyslogCapture log;
    std::string message;
    EXPECT_EQ(IpcClient::recv(pair.reader, message, nullptr, 2000, 100), c.result) << c.textSize;
    EXPECT_EQ(log.contains("Message larger than 100 bytes refused"), c.result != 0) << c.textSize;
    ::shutdown(pair.reader, SHUT_RDWR);
    writer.join();
  }
}

TEST(IpcLimits, EndlessMessageIsRefusedBeforeMemoryRunsOut) {
  SocketPair pair;
  std::atomic<size_t> sent{0};
  std::thread flood([&] {
    const std::string block(256 * 1024, 'f');
    while (sent < 64u * 1024 * 1024 && writeAll(pair.writer, block)) sent += block.size();
  });
  SyslogCapture log;
  std::string message;
  EXPECT_EQ(IpcClient::recv(pair.reader, message), -1);
  // recv holds at most a terminator's length past the cap instead of buffering the whole flood.
  EXPECT_LE(message.size(), IpcClient::kMaxMessageBytes + kTerminator.size());
  // The default cap, kMaxMessageBytes, is logged as 8388608 bytes, that is 8 MiB.
  EXPECT_TRUE(log.contains("Message larger than 8388608 bytes refused"));
  ::shutdown(pair.reader, SHUT_RDWR);
  flood.join();
  // Less than 64 MiB sent means the flood ended on a failed write after the shutdown, not by
  // reaching its own limit.
  EXPECT_LT(sent.load(), 64u * 1024 * 1024);
}

TEST_F(IpcTest, BadPeersDoNotHarmTheNextConnection) {
  IpcServer server;
  ASSERT_EQ(server.open(socketPath()), 0);
  std::vector<int> results;
  std::vector<std::string> requests;
  // results and requests are filled only on this thread and read only after join.
  std::thread loop([&] {
    // The service's loop, one connection at a time, with short limits.
    for (int served = 0; served < 3;) {
      // Loops on isReady until a connection is pending.
      if (!server.isReady()) continue;
      int fd = server.accept();
      if (fd < 0) continue;
      ++served;
      std::string request;
      // Each connection gets a 300 ms deadline and a 64 KiB cap.
      int result = IpcClient::recv(fd, request, nullptr, 300, 64 * 1024);
      results.push_back(result);
      if (result == 0) {
        requests.push_back(request);
        IpcClient::send(fd, "{\"answer\":\"" + request + "\"}\n");
      }
      ::shutdown(fd, SHUT_RDWR);
      ::close(fd);
    }
  });

  // Connections are accepted in the order made (silent, flooder, good), hence the expected -1 for
  // the deadline, -1 for 1 MiB over the 64 KiB cap, then 0.
  IpcClient silent;
  ASSERT_EQ(silent.connect(socketPath()), 0);
  IpcClient flooder;
  ASSERT_EQ(flooder.connect(socketPath()), 0);
  // The 1 MiB send can block once the server stops reading, so it runs on its own thread; the
  // server's shutdown lets it finish.
  std::thread flood([&] { flooder.send(std::string(1024 * 1024, 'f')); });
  IpcClient good;
  ASSERT_EQ(good.connect(socketPath()), 0);
  ASSERT_EQ(good.send("ping"), 0);
  std::string reply;
  EXPECT_EQ(good.recv(reply), 0);
  EXPECT_EQ(JsonUtils::FromString(reply)["answer"].asString(), "ping");

  loop.join();
  flood.join();
  EXPECT_EQ(results, (std::vector<int>{-1, -1, 0}));
  EXPECT_EQ(requests, std::vector<std::string>{"ping"});
}

// The reply write has a deadline like the read: a peer that sends a request and
// never reads its large reply is dropped, and the peer after it is served.
TEST_F(IpcTest, PeerThatNeverReadsItsReplyIsDroppedAndTheNextIsServed) {
  IpcServer server;
  ASSERT_EQ(server.open(socketPath()), 0);
  std::vector<int> sent;
  std::thread loop([&] {
    for (int served = 0; served < 2;) {
      if (!server.isReady()) continue;
      int fd = server.accept();
      if (fd < 0) continue;
      ++served;
      std::string request;
      if (IpcClient::recv(fd, request, nullptr, 2000, 64 * 1024) == 0) {
        // 8u << 20 is 8 MiB, more than the deaf peer's socket takes without reading, so the 300 ms
        // send deadline runs out.
        const std::string reply = request == "big" ? std::string(8u << 20, 'r') : "{\"answer\":\"" + request + "\"}";
        sent.push_back(IpcClient::send(fd, reply, 300));
      }
      ::shutdown(fd, SHUT_RDWR);
      ::close(fd);
    }
  });

  SyslogCapture log;
  IpcClient deaf;
  ASSERT_EQ(deaf.connect(socketPath()), 0);
  ASSERT_EQ(deaf.send("big"), 0);
  IpcClient next;
  ASSERT_EQ(next.connect(socketPath()), 0);
  ASSERT_EQ(next.send("ping"), 0);
  std::string reply;
  EXPECT_EQ(next.recv(reply), 0);
  EXPECT_EQ(JsonUtils::FromString(reply)["answer"].asString(), "ping");

  loop.join();
  // -1 for the deaf peer's reply, then 0 for the next peer's.
  EXPECT_EQ(sent, (std::vector<int>{-1, 0}));
  EXPECT_TRUE(log.contains("No whole message sent within 300 ms"));
}

TEST(IpcLimits, SendWithADeadlineDeliversAWholeFrameToAReadingPeer) {
  // Sizes of 0, 5 and 3 MiB; the reader's cap of 4 MiB (4u << 20) is above the largest.
  for (size_t size : {size_t{0}, size_t{5}, size_t{3u << 20}}) {
    SocketPair pair;
    const std::string message(size, 'm');
    std::string received;
    // -2 is neither value recv returns, so it shows when the thread never stored a result.
    int receivedResult = -2;
    // Reading at the same time lets a 3 MiB frame pass through the socket while send writes it;
    // both sides allow 20 seconds.
    std::thread reader([&] { receivedResult = IpcClient::recv(pair.reader, received, nullptr, 20000, 4u << 20); });
    EXPECT_EQ(IpcClient::send(pair.writer, message, 20000), 0) << size;
    reader.join();
    EXPECT_EQ(receivedResult, 0) << size;
    EXPECT_EQ(received, message) << size;
  }
}

}  // namespace
