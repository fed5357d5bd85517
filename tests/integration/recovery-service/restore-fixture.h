// What the whole-restore tests share: the real service signed in to the
// backup-server stand-in (inside a private network namespace the service
// shares), backed-up images with a label the simulated Mac reads, and the
// simulated Mac's world and disks as the restore leaves them.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sim-kext/sim-kext-client.h"
#include "stand-ins/restore-library/image-routes.h"
#include "stand-ins/servers/backup-server/backup-server.h"
#include "stand-ins/servers/backup-server/restore-routes.h"
#include "stand-ins/servers/backup-server/test-pki.h"
#include "tests/support/service-process/service-process.h"
#include "tests/support/sparse-image.h"
#include "tests/support/temp-dir.h"
#include "tests/support/wait.h"

namespace restore_test {

inline constexpr char kReportPath[] = "/image-restore/v1/restore/finish";
inline constexpr char kDeviceToken[] = "DEVICE-TOKEN-9";
inline constexpr char kPrefetchVolume[] = "Corvessa_Recovery_Reserved";
inline constexpr char kTempVolume[] = "Quor_corvessa_temp_volume";

inline Json::Value parse(const std::string& text) {
  Json::Value value;
  std::istringstream in(text);
  std::string errors;
  Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors);
  return value;
}

inline std::string compact(const Json::Value& value) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, value);
}

// Polls `done` until it holds or the suite's limit for a hung test has
// passed; at most every 400 ms, as each poll of a restore that runs for a
// minute may be a request the service answers under the sanitizers.
template <typename Done>
bool eventually(Done done) {
  return corvessa::testing::eventually(done, std::chrono::milliseconds(400));
}

// A restore whose plan only deletes the demo Mac's "Archive": the whole job,
// with no image to restore.
inline constexpr char kStart[] = R"({"action":"start_recovery","main_account_id":7,"device_id":1001,
    "version_uuid":"v-20261215","image_prefix":"studio-20261215","encrypt_password":"demo-Encrypt",
    "restore_type":0,"workload_uid":"wl-studio-01","namespace":"ns-design","connectionId":"c-1",
    "mapping_info":{"remove_volumes":[{"identifier":"disk4s2","uuid":"1B3C9E4F-0402-4E2A-9C41-5D7E1A2B0402"}]}})";

// The backup-server stand-in on the fixed ports, serving the images below the
// test's folder.
class ServiceRestore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    pki_ = std::make_unique<StandIn::TestPki>(dir_.path());
    identity_ = pki_->issue("dp", {"dp.test", "console.test"});
    server_ = std::make_unique<StandIn::BackupServer>(identity_);
    ASSERT_EQ(server_->listen("127.0.0.1", 8443), 8443);
    ASSERT_EQ(server_->listen("127.0.0.1", 443), 443);
    StandIn::RestoreRouteOptions options;
    options.deviceToken = kDeviceToken;
    routes_ = std::make_unique<StandIn::RestoreRoutes>(*server_, identity_, options);
    StandIn::addImageRoutes(*server_, dir_.path(), kDeviceToken);
  }
  void TearDown() override {
    routes_->release();
    server_->stop();
  }

  // A service on the simulated Mac of `world` (the demo Mac's when empty),
  // signed in to the console as the wizard leaves it, with the restore
  // library's knobs `knobs`.
  std::unique_ptr<ServiceProcess> service(const std::string& knobs = "", const std::string& world = "") {
    auto made = std::make_unique<ServiceProcess>(world);
    made->trustOnly(pki_->caPath());
    if (!knobs.empty()) made->setEnv("CORVESSA_RESTORE_KNOBS", knobs);
    Json::Value kv(Json::objectValue);
    kv["cms_address"] = "console.test";
    kv["account"] = "restore-admin";
    EXPECT_TRUE(made->writeKeyValues(kv));
    return made;
  }

  // "get_status" until the restore has an outcome (within `seconds`); null
  // when none came.
  static Json::Value outcome(ServiceProcess& service) {
    Json::Value status;
    eventually([&] {
      return service.request(R"({"action":"get_status"})", status) && status.isObject() &&
             status["restore_status"].isString();
    });
    return status;
  }

  std::vector<std::string> reportsReceived() const {
    std::vector<std::string> reports;
    for (const StandIn::Exchange& exchange : server_->exchanges())
      if (exchange.path == kReportPath) reports.push_back(exchange.body);
    return reports;
  }

  TempDir dir_{"svc-restore", TempDir::kShortBase};
  std::unique_ptr<StandIn::TestPki> pki_;
  StandIn::TlsIdentity identity_;
  std::unique_ptr<StandIn::BackupServer> server_;
  std::unique_ptr<StandIn::RestoreRoutes> routes_;
};

// The image size of the containers of the plans (up to 128 GiB), and the
// prefetch's first segment.
inline constexpr uint64_t kImageBytes = 0x2640000000ULL;
inline constexpr uint64_t kFirstSegment = 10ULL << 30;

// A backed-up APFS-only image: the container its label describes (its
// volumes, a group of all of them or none) over `containerBytes`, of which
// asr copies the label's block and the data runs; data bytes of its own seed.
struct BackedUpImage {
  std::string name;
  std::string volumes;  // the label's volumes, a JSON array
  bool group;
  uint64_t containerBytes;
  std::vector<std::pair<uint64_t, uint64_t>> runs;  // offset, length: past the label's block
  uint64_t seed;
};

// Writes `spec` as a sparse file at `path`.
inline void writeImage(const std::string& path, const BackedUpImage& spec) {
  SparseImage image(path, kImageBytes);
  Json::Value label;
  label["content"] = "Apple_APFS";
  label["size"] = Json::UInt64(spec.containerBytes);
  label["container"]["volumes"] = parse(spec.volumes);
  if (spec.group) label["container"]["groups"] = parse("[[0,1]]");
  label["used"].append(parse("[0,4096]"));
  for (const auto& run : spec.runs) {
    image.addData(run.first, run.second, spec.seed);
    Json::Value used;
    used.append(Json::UInt64(run.first));
    used.append(Json::UInt64(run.second));
    label["used"].append(used);
  }
  std::string block = "CORVESSA-SIM-LABEL\n" + compact(label);
  ASSERT_LT(block.size(), 4096u);
  block.resize(4096, '\0');
  std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
  out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

// The data extents [start, end) of the open file `fd` below `end`; the rest
// of the file reads as zeros.
inline std::vector<std::pair<uint64_t, uint64_t>> dataExtents(int fd, uint64_t end) {
  std::vector<std::pair<uint64_t, uint64_t>> extents;
  off_t at = 0;
  while (static_cast<uint64_t>(at) < end) {
    const off_t data = ::lseek(fd, at, SEEK_DATA);
    if (data < 0 || static_cast<uint64_t>(data) >= end) break;
    const off_t hole = ::lseek(fd, data, SEEK_HOLE);
    const uint64_t stop = std::min<uint64_t>(end, hole < 0 ? end : static_cast<uint64_t>(hole));
    extents.emplace_back(data, stop);
    at = static_cast<off_t>(stop);
  }
  return extents;
}

// Empty when the file `target` holds exactly the first `length` bytes of the
// file `source`; else where they first differ. Only the data of either file is
// read, so containers of many GiB compare in the time their data takes.
inline std::string difference(const std::string& source, const std::string& target, uint64_t length) {
  std::error_code error;
  const uint64_t size = std::filesystem::file_size(target, error);
  if (error) return "no target file " + target;
  if (size != length) return "the target holds " + std::to_string(size) + " bytes, not " + std::to_string(length);
  const int a = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  const int b = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  std::string found;
  if (a < 0 || b < 0) found = "cannot open the files";
  std::vector<std::pair<uint64_t, uint64_t>> extents;
  if (found.empty()) {
    extents = dataExtents(a, length);
    const auto more = dataExtents(b, length);
    extents.insert(extents.end(), more.begin(), more.end());
    std::sort(extents.begin(), extents.end());
  }
  std::vector<char> x(1 << 20), y(1 << 20);
  for (const auto& extent : extents) {
    for (uint64_t at = extent.first; found.empty() && at < extent.second; at += x.size()) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(x.size(), extent.second - at));
      if (::pread(a, x.data(), n, static_cast<off_t>(at)) != static_cast<ssize_t>(n) ||
          ::pread(b, y.data(), n, static_cast<off_t>(at)) != static_cast<ssize_t>(n)) {
        found = "cannot read at " + std::to_string(at);
        break;
      }
      const auto mismatch = std::mismatch(x.begin(), x.begin() + static_cast<long>(n), y.begin());
      if (mismatch.first != x.begin() + static_cast<long>(n))
        found = "they differ at byte " + std::to_string(at + static_cast<uint64_t>(mismatch.first - x.begin()));
    }
  }
  if (a >= 0) ::close(a);
  if (b >= 0) ::close(b);
  return found;
}

// The images of the plans below. A group, a volume and a volume whose
// container reaches past the prefetch's first segment, each with bytes of its
// own and runs that start and end off the 4096-byte blocks.
inline const BackedUpImage kGroupImage{
    "CTR9_VG1_{1}.img",
    R"([{"name":"Studio HD","uuid":"VG1-S","roles":["System"],"snapshots":["com.apple.os.update-T"]},
        {"name":"Studio HD - Data","uuid":"VG1-D","roles":["Data"],"snapshots":["com.apple.os.update-T"]}])",
    true,
    6 << 20,
    {{4096, (1 << 20) + 333}, {(3 << 20) + 5, 700 << 10}},
    0};
inline const BackedUpImage kProjectsImage{
    "CTR9_VOL1_{1}.img",
    R"([{"name":"Projects","uuid":"VOL1","roles":[],"snapshots":["com.apple.TimeMachine.2026-12-15-120000.local"]}])",
    false,
    6 << 20,
    {{4096 + 77, (1 << 20) + 4000}, {(4 << 20) + 1234, 100000}},
    1111};
inline const BackedUpImage kScratchImage{
    "CTR9_VOL2_{1}.img",
    R"([{"name":"Scratch","uuid":"VOL2","roles":[],"snapshots":["com.apple.TimeMachine.2026-12-15-120000.local"]}])",
    false,
    kFirstSegment + (8 << 20),
    {{4096 + 99, 600 << 10}, {kFirstSegment + 3 * 4096 + 777, 500 << 10}},
    2222};

// Plan entries: the group onto disk4s1 or into a new volume of disk4,
// Projects into a new volume of disk4, Scratch onto disk4s2 or into a new
// volume of disk4. The job restores the groups first, then the volumes.
inline std::string groupEntry(const std::string& target) {
  return R"({"uuid":"VG1","image_name":"CTR9_VG1_{1}.img","snapshot_id":"com.apple.os.update-T",
    "apfs_volumes":[
      {"uuid":"VG1-S","role":1,"alias_name":"Studio HD","identifier":"disk9s1","target_partition_number":1,
       "image_name":"CTR9_VG1_{1}.img"},
      {"uuid":"VG1-D","role":64,"alias_name":"Studio HD - Data","identifier":"disk9s2","target_partition_number":2,
       "image_name":"CTR9_VG1_{1}.img"}],
    "target_info":)" + target + "}";
}
inline const std::string kGroupEntry =
    groupEntry(R"({"container_identifier":"disk4","replace":true,"replace_info":{"volume_identifier":"disk4s1"}})");
inline const std::string kGroupIntoNew = groupEntry(R"({"container_identifier":"disk4"})");
inline constexpr char kProjectsEntry[] = R"({"uuid":"VOL1","role":0,"alias_name":"Projects",
    "identifier":"disk9s3","target_partition_number":1,"image_name":"CTR9_VOL1_{1}.img",
    "target_info":{"container_identifier":"disk4"}})";
inline constexpr char kScratchOntoArchive[] = R"({"uuid":"VOL2","role":0,"alias_name":"Scratch",
    "identifier":"disk9s4","target_partition_number":1,"image_name":"CTR9_VOL2_{1}.img",
    "target_info":{"container_identifier":"disk4","replace":true,"replace_info":{"volume_identifier":"disk4s2"}}})";
inline constexpr char kScratchIntoNew[] = R"({"uuid":"VOL2","role":0,"alias_name":"Scratch",
    "identifier":"disk9s4","target_partition_number":1,"image_name":"CTR9_VOL2_{1}.img",
    "target_info":{"container_identifier":"disk4"}})";

// The demo Mac's world with its new volumes' folders and files below
// `folder`/volumes and the volumes `backed` backed by the files
// `folder`/<identifier>.img; null when the demo Mac cannot be read.
inline Json::Value demoMac(const std::string& folder, const std::vector<std::string>& backed) {
  Json::Value world;
  std::ifstream in(CORVESSA_DEMO_WORLD_FILE);
  if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &world, nullptr)) return Json::Value();
  std::filesystem::create_directories(folder + "/volumes");
  world["volumes_root"] = folder + "/volumes";
  for (Json::Value& container : world["containers"])
    for (Json::Value& volume : container["volumes"])
      if (std::find(backed.begin(), backed.end(), volume["id"].asString()) != backed.end())
        volume["file"] = folder + "/" + volume["id"].asString() + ".img";
  return world;
}

// Restores of plans of the images above through the real service, sim-kextd
// and the simulated Mac's tools. The demo Mac's disk4s1 and disk4s2 are backed
// by files, as are the volumes the restore adds.
class PlanRestore : public ServiceRestore {
 protected:
  void SetUp() override {
    ServiceRestore::SetUp();
    for (const BackedUpImage* image : {&kGroupImage, &kProjectsImage, &kScratchImage})
      writeImage(imagePath(*image), *image);
    world_ = demoMac(dir_.path(), {"disk4s1", "disk4s2"});
    ASSERT_TRUE(world_.isObject());
  }

  // Starts the service on the world as the test left it.
  void startService(const std::string& knobs = "") {
    std::ofstream(dir_.path() + "/world.json") << world_.toStyledString();
    service_ = service(knobs, dir_.path() + "/world.json");
    ASSERT_TRUE(service_->start());
  }
  // Starts a restore of the plan whose images are `vgs` and `volumes` (plan
  // entries, JSON texts).
  void startRestore(const std::vector<std::string>& vgs, const std::vector<std::string>& volumes) {
    Json::Value plan = parse(R"({"apfs_only":true,"container_size_map":{"CTR9":17179869184},
                                 "asr_vgs":[],"asr_volumes":[]})");
    for (const std::string& entry : vgs) plan["asr_vgs"].append(parse(entry));
    for (const std::string& entry : volumes) plan["asr_volumes"].append(parse(entry));
    Json::Value start = parse(kStart);
    start["mapping_info"] = plan;
    Json::Value reply;
    ASSERT_TRUE(service_->request(start, reply));
  }

  std::string imagePath(const BackedUpImage& image) const {
    return dir_.path() + "/studio-20261215/" + image.name;
  }
  // Empty when `target` (a file) holds exactly the container of `image`.
  std::string differenceFrom(const BackedUpImage& image, const std::string& target) const {
    return difference(imagePath(image), target, image.containerBytes);
  }
  std::string fileOf(const std::string& volume) const { return dir_.path() + "/" + volume + ".img"; }

  // The world as the simulated Mac's tools left it.
  Json::Value world() const {
    Json::Value value;
    std::ifstream in(service_->worldPath());
    Json::parseFromStream(Json::CharReaderBuilder(), in, &value, nullptr);
    return value;
  }
  // The volumes of disk4 the test did not put there.
  std::vector<Json::Value> addedVolumes() const {
    std::vector<Json::Value> added;
    const Json::Value now = world();
    for (const Json::Value& container : now["containers"])
      if (container["id"] == "disk4")
        for (const Json::Value& volume : container["volumes"])
          if (volume["id"] != "disk4s1" && volume["id"] != "disk4s2") added.push_back(volume);
    return added;
  }
  // How many volumes of any container are named `name`.
  size_t volumesNamed(const std::string& name) const {
    size_t count = 0;
    const Json::Value now = world();
    for (const Json::Value& container : now["containers"])
      for (const Json::Value& volume : container["volumes"]) count += volume["name"] == name;
    return count;
  }
  size_t virtualDisks() const {
    std::vector<simkext::SimDevice> devices;
    simkext::SimKextClient(service_->kernelSocket()).devices(devices);
    return devices.size();
  }
  // The final reports the server received for the task, parsed.
  std::vector<Json::Value> reports() const {
    std::vector<Json::Value> parsed;
    for (const std::string& body : reportsReceived()) parsed.push_back(parse(body));
    return parsed;
  }

  Json::Value world_;
  std::unique_ptr<ServiceProcess> service_;
};

}  // namespace restore_test
