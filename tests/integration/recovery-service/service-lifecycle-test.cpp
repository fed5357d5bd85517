// The service program's life: start-up on the simulated Mac, the socket, the
// running marker and the stop by signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/service-process/service-process.h"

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

  EXPECT_EQ(service.stop(), 0);
  EXPECT_NE(stat(service.socketPath().c_str(), &st), 0) << "socket removed";
  EXPECT_NE(stat(service.runningFile().c_str(), &st), 0) << "running marker removed";
  EXPECT_NE(service.mainLog().find("Running file not exist, touch new running file"), std::string::npos);
}

TEST(ServiceLifecycle, RunningMarkerLeftByACrashIsLoggedAsAnAbnormalEnd) {
  ServiceProcess service;
  ASSERT_TRUE(service.start());
  kill(service.pid(), SIGKILL);
  EXPECT_EQ(service.waitExit(), 128 + SIGKILL);
  struct stat st;
  ASSERT_EQ(stat(service.runningFile().c_str(), &st), 0) << "a killed service leaves its marker";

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
  EXPECT_EQ(stat(service.runningFile().c_str(), &st), 0) << "a failed start leaves the marker it made";
}
