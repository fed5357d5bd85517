// The restore library stand-in reading images from the backup-server
// stand-in's image routes over HTTPS.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dedup-agent/restore/block-reader.h"
#include "dedup-agent/restore/restorer.h"
#include "dedup-agent/restore/stream-action.h"
#include "quorvex/exception.h"
#include "stand-ins/restore-library/image-routes.h"
#include "tests/support/backup-server-fixture.h"
#include "tests/support/file-bytes.h"

namespace {

using namespace DedupAgent::Restore;
constexpr uint64_t MiB = 1 << 20;

// Serves a sparse image over the fixture's HTTPS server and builds restore streams against it.
class RestoreLibraryHttpsTest : public BackupServerFixture {
 protected:
  // The image is 32 MiB of holes with one run of MiB+300 'h' bytes at 5 MiB, served only to
  // requests that carry "device-token".
  void SetUp() override {
    BackupServerFixture::SetUp();
    images_ = dir() / "images";
    std::filesystem::create_directories(images_ + "/dev");
    const int fd = ::open((images_ + "/dev/disk.img").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // ftruncate grows the file without writing it, so everything outside the later pwrite stays a
    // hole.
    ASSERT_EQ(ftruncate(fd, 32 * MiB), 0);
    std::vector<char> data(MiB + 300, 'h');
    ASSERT_EQ(pwrite(fd, data.data(), data.size(), 5 * MiB), static_cast<ssize_t>(data.size()));
    ::close(fd);
    StandIn::addImageRoutes(server(), images_, "device-token");
  }
  // The password goes into DecryptParams, so an empty one restores an image that has no password
  // set.
  std::shared_ptr<Stream> stream(const std::string& token, const std::string& certificate,
                                 const std::string& password = "") {
    auto s = StreamAction::create(quorvex::AuthInfo::createApplianceAgentAuthInfo(
                                      "0", token, certificate, "", "https://127.0.0.1:" + port()),
                                  DecryptParams{password, ""}, "c");
    StreamAction::init(s);
    return s;
  }
  // The fixture identity's own certificate is passed as the certificate to verify the server
  // against, so TLS verification succeeds.
  std::string trusted() const { return readFileBytes(identity().certPath); }

  std::string images_;
};

TEST_F(RestoreLibraryHttpsTest, ReadsAnImageWithHolesAsZeroRanges) {
  auto s = stream("device-token", trusted());
  ASSERT_TRUE(StreamAction::waitInit(s, 1000));
  // Filling with 'X' makes any byte that no Data or Zero piece covers show up in the comparison.
  std::vector<char> rebuilt(32 * MiB, 'X');
  uint64_t dataBytes = 0;
  Restorer restorer(s, "dev/disk.img", 0, 32 * MiB,
                    [&](const ReadResult& piece) {
                      if (piece.type == ReadResult::Data) {
                        dataBytes += piece.length;
                        std::copy(piece.data, piece.data + piece.length, rebuilt.begin() + piece.offset);
                      } else if (piece.type == ReadResult::Zero) {
                        std::fill(rebuilt.begin() + piece.offset, rebuilt.begin() + piece.offset + piece.length, 0);
                      }
                    },
                    {}, nullptr);
  restorer.restore();
  std::vector<char> expected(32 * MiB, 0);
  // The 'h' run ends at 5 MiB + MiB + 300 = 6 MiB + 300.
  std::fill(expected.begin() + 5 * MiB, expected.begin() + 6 * MiB + 300, 'h');
  EXPECT_TRUE(rebuilt == expected);
  // Only about 1 MiB is data, so holes must arrive as Zero pieces rather than as bytes.
  EXPECT_LT(dataBytes, 2 * MiB) << "holes do not travel as bytes";

  BlockReader reader(StreamAction::getAuthInfo(s), "dev/disk.img", 10000);
  auto [ranges, next] = reader.read(0);
  // The map is hole, data, hole, and next equals 32 MiB, so one read covers the whole image.
  ASSERT_EQ(ranges.size(), 3u);
  EXPECT_TRUE(ranges[0].isZero);
  EXPECT_FALSE(ranges[1].isZero);
  EXPECT_EQ(next, 32 * MiB);
}

TEST_F(RestoreLibraryHttpsTest, RefusesAWrongTokenCertificateOrPassword) {
  // A token the server does not know gives Unauthorized; a certificate the server was not issued
  // under gives SslVerifyFailed.
  EXPECT_THROW(StreamAction::waitInit(stream("other-token", trusted()), 1000), quorvex::exception::Unauthorized);
  const std::string stranger = readFileBytes(pki().issueUntrusted("stranger", {"127.0.0.1"}).certPath);
  EXPECT_THROW(StreamAction::waitInit(stream("device-token", stranger), 1000), quorvex::exception::SslVerifyFailed);

  auto noop = [](const ReadResult&) {};
  EXPECT_THROW(Restorer(stream("device-token", trusted()), "dev/none.img", 0, MiB, noop, {}, nullptr).restore(),
               quorvex::exception::ImgNotFound);

  // A .password file makes the images need that password; the trailing newline does not stop
  // "secret" from matching.
  std::ofstream(images_ + "/.password") << "secret\n";
  EXPECT_THROW(Restorer(stream("device-token", trusted(), "guess"), "dev/disk.img", 0, MiB, noop, {}, nullptr).restore(),
               quorvex::exception::InvalidDecryptPassword);
  EXPECT_NO_THROW(Restorer(stream("device-token", trusted(), "secret"), "dev/disk.img", 0, MiB, noop, {}, nullptr).restore());
}

}  // namespace
