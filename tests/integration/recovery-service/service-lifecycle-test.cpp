// The service program's life: start-up on the simulated Mac, the socket, the
// running marker and the stop by signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <string>

#include "tests/support/service-process/service-process.h"

// The mask 0777 keeps only the permission bits, so the socket's type bits cannot affect the 0666
// check; the log folder's check widens the mask to 07777 so that the sticky bit is compared as
// well.
TEST(ServiceLifecycle, ListensWithMode0666AndStopsCleanlyOnSigterm) {
  ServiceProcess service;
  ASSERT_TRUE(service.start());
  struct stat st;
  ASSERT_EQ(stat(service.socketPath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0666u);
  EXPECT_EQ(stat(service.runningFile().c_str(), &st), 0) << "the running marker is made at start";
  ASSERT_EQ(stat((service.workingSpace() + "/log").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 01777u) << "the log folder is sticky, like /tmp";
  EXPECT_EQ(stat((service.appFolder() + "/certs.pem").c_str(), &st), 0) << "root certificates exported";

  // The socket and the marker must both be gone after a stop that returns 0, and the log must show
  // that this start found no marker.
  EXPECT_EQ(service.stop(), 0);
  EXPECT_NE(stat(service.socketPath().c_str(), &st), 0) << "socket removed";
  EXPECT_NE(stat(service.runningFile().c_str(), &st), 0) << "running marker removed";
  EXPECT_NE(service.mainLog().find("Running file not exist, touch new running file"), std::string::npos);
}

TEST(ServiceLifecycle, RunningMarkerLeftByACrashIsLoggedAsAnAbnormalEnd) {
  ServiceProcess service;
  ASSERT_TRUE(service.start());
  // SIGKILL cannot be caught, so the service gets no chance to remove its marker or socket. The
  // expected status follows the shell convention of 128 plus the signal number, here 128 + 9 =
  // 137.
  kill(service.pid(), SIGKILL);
  EXPECT_EQ(service.waitExit(), 128 + SIGKILL);
  struct stat st;
  ASSERT_EQ(stat(service.runningFile().c_str(), &st), 0) << "a killed service leaves its marker";

  // The same ServiceProcess is started again, reusing the socket path the killed run left behind.
  ASSERT_TRUE(service.start()) << "the old socket file is replaced";
  EXPECT_NE(service.mainLog().find("Running file still exist, previous service not end normally!!"),
            std::string::npos);
  EXPECT_EQ(service.stop(), 0);
  EXPECT_NE(stat(service.runningFile().c_str(), &st), 0);
}

TEST(ServiceLifecycle, FailedStartExitsWith255AndRemovesTheSocket) {
  ServiceProcess service;
  // The root certificates cannot be written: the app folder is a file.
  std::filesystem::remove_all(service.appFolder());
  std::ofstream(service.appFolder()) << "not a folder";
  EXPECT_FALSE(service.start());
  struct stat st;
  EXPECT_NE(stat(service.socketPath().c_str(), &st), 0);
  // The marker is made before start-up fails, so the failed start leaves it in place.
  EXPECT_EQ(stat(service.runningFile().c_str(), &st), 0) << "a failed start leaves the marker it made";
}

// A damaged store names the user's volumes: the ledger of created volumes an
// entry for "Archive" (by its identifier and UUID) and for a temporary volume
// the user renamed, the prefetch slot the UUID of "Backup Store". The start
// deletes only the temporary volume a killed restore really left, keeps the
// user's own volume of that name that nothing records, and forgets the rest.
TEST(ServiceLifecycle, StartRemovesOnlyTheVolumesARestoreLeftWhateverTheStoreNames) {
  TempDir folder("damaged-store");
  Json::Value world;
  std::ifstream demo(CORVESSA_SOURCE_DIR "/stand-ins/macos/tools/sim-mac/worlds/demo-mac.json");
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), demo, &world, nullptr));
  // Appends a volume with no roles to each container whose id matches. If no container matches,
  // the volume is silently not added.
  const auto add = [&world](const std::string& container, const std::string& id, const std::string& uuid,
                            const std::string& name) {
    for (Json::Value& c : world["containers"]) {
      if (c["id"] != container) continue;
      Json::Value volume(Json::objectValue);
      volume["id"] = id;
      volume["uuid"] = uuid;
      volume["name"] = name;
      volume["roles"] = Json::Value(Json::arrayValue);
      c["volumes"].append(volume);
    }
  };
  // disk4s3 takes the identifier and UUID that ticket 2 records, but under a different name. The
  // service must therefore treat it as no longer its own volume and keep it.
  add("disk4", "disk4s3", "5E1D0C3A-0403-4E2A-9C41-5D7E1A2B0403", "Projects");
  // disk4s4 matches ticket 3 in identifier, UUID and name, so it is the only volume the start may
  // delete.
  add("disk4", "disk4s4", "5E1D0C3A-0404-4E2A-9C41-5D7E1A2B0404", "Quor_corvessa_temp_volume");
  // This volume has the temporary name, but no ticket records it, so it must survive.
  add("disk1", "disk1s6", "5E1D0C3A-0106-4E2A-9C41-5D7E1A2B0106", "Quor_corvessa_temp_volume");
  std::ofstream(folder.path() + "/world.json") << world.toStyledString();

  ServiceProcess service(folder.path() + "/world.json");
  Json::Value stored;
  stored["restore_created_volumes"] =
      R"([{"ticket":1,"name":"Archive","container":"disk4","before":[],"identifier":"disk4s2",)"
      R"("uuid":"1B3C9E4F-0402-4E2A-9C41-5D7E1A2B0402"},)"
      R"({"ticket":2,"name":"Quor_corvessa_temp_volume","container":"disk4","before":[],"identifier":"disk4s3",)"
      R"("uuid":"5E1D0C3A-0403-4E2A-9C41-5D7E1A2B0403"},)"
      R"({"ticket":3,"name":"Quor_corvessa_temp_volume","container":"disk4","before":[],"identifier":"disk4s4",)"
      R"("uuid":"5E1D0C3A-0404-4E2A-9C41-5D7E1A2B0404"}])";
  stored["prefetch_volume_uuid"] = "1B3C9E4F-0401-4E2A-9C41-5D7E1A2B0401";
  // The key values are written before start() because start-up reads the ledger and the prefetch
  // slot.
  ASSERT_TRUE(service.writeKeyValues(stored));
  ASSERT_TRUE(service.start()) << "start-up has ended once the service answers";

  Json::Value after;
  // The world file is read again after start, so it reflects any volumes the start-up deleted.
  std::ifstream now(service.worldPath());
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), now, &after, nullptr));
  std::set<std::string> names;
  for (const Json::Value& c : after["containers"])
    for (const Json::Value& volume : c["volumes"])
      names.insert(volume["id"].asString() + " " + volume["name"].asString());
  EXPECT_EQ(names, (std::set<std::string>{"disk1s1 Macintosh HD - Data", "disk1s2 Preboot", "disk1s3 Recovery",
                                          "disk1s4 VM", "disk1s5 Macintosh HD", "disk1s6 Quor_corvessa_temp_volume",
                                          "disk4s1 Backup Store", "disk4s2 Archive", "disk4s3 Projects"}));
  // Once the ledger and the prefetch slot are forgotten, both read back as empty strings.
  EXPECT_EQ(service.keyValues()["restore_created_volumes"], "") << "what is not the service's is forgotten";
  EXPECT_EQ(service.keyValues()["prefetch_volume_uuid"], "");
  const std::string log = service.mainLog();
  EXPECT_NE(log.find("Record of volume 'Archive' ('disk4s2', '1B3C9E4F-0402-4E2A-9C41-5D7E1A2B0402') names no volume"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Volume 'disk4s3' ('5E1D0C3A-0403-4E2A-9C41-5D7E1A2B0403') is no longer the volume"),
            std::string::npos);
  EXPECT_EQ(service.stop(), 0);
}
