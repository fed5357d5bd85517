#include "settings/wizard-settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "kit/test-hooks.h"
#include "tests/support/temp-dir.h"

namespace {

constexpr const char* kRetryWarning = "service_retry_interval_ms";

// A resource folder of its own whose "config.json" the test writes.
class WizardSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    setenv("CORVESSA_WIZARD_RESOURCES", dir_.path().c_str(), 1);
  }
  void TearDown() override { unsetenv("CORVESSA_WIZARD_RESOURCES"); }

  void writeConfig(const std::string& text) { std::ofstream(dir_ / "config.json") << text; }

  TempDir dir_{"wizard-settings"};
};

// Each case loads its own file, so a value never outlives the file that set it
// (the absent case follows one that set another value).
TEST_F(WizardSettingsTest, RetryIntervalTakesNumbersAndNumericTextsAndLogsAnythingElseOnce) {
  struct Case {
    const char* value;  // the JSON text of "service_retry_interval_ms"; null: absent
    int ms;
    bool logged;
  };
  const Case cases[] = {
      // numbers
      {"250", 250, false}, {"1", 1, false}, {"60000", 60000, false}, {"1500.0", 1500, false},
      // numeric texts
      {R"("250")", 250, false}, {R"("60000")", 60000, false},
      // texts that are not whole numbers
      {R"("soon")", 1000, true}, {R"("")", 1000, true}, {R"("2.5")", 1000, true}, {R"("250ms")", 1000, true},
      // other kinds
      {"true", 1000, true}, {"false", 1000, true}, {"null", 1000, true}, {"{}", 1000, true},
      {R"({"ms":250})", 1000, true}, {"[250]", 1000, true}, {R"({"token":"Kx4-token"})", 1000, true},
      // out of range, or not whole
      {"0", 1000, true}, {"-5", 1000, true}, {"60001", 1000, true}, {"2.5", 1000, true}, {"1e12", 1000, true},
      {R"("0")", 1000, true}, {R"("60001")", 1000, true},
      // absent, after a file that set another value
      {"300", 300, false}, {nullptr, 1000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(absent)");
    const std::string interval = c.value ? std::string(R"(,"service_retry_interval_ms":)") + c.value : "";
    writeConfig(R"({"shutdown_program":"/bin/true")" + interval + "}");
    kit::testing::LogCapture log;
    ASSERT_TRUE(WizardSettings::loadSettings());
    // Asked twice, told once.
    EXPECT_EQ(WizardSettings::serviceRetryIntervalMs(), c.ms);
    EXPECT_EQ(WizardSettings::serviceRetryIntervalMs(), c.ms);
    EXPECT_EQ(log.count(kRetryWarning), c.logged ? 1u : 0u);
    EXPECT_FALSE(log.contains("Kx4-token")) << "a secret member's value is masked";
    // The texts read as before, whatever the interval.
    EXPECT_EQ(WizardSettings::shutdownProgram(), QStringLiteral("/bin/true"));
  }
}

TEST_F(WizardSettingsTest, WithoutAReadableFileTheBuiltInValuesHoldQuietly) {
  writeConfig(R"({"service_retry_interval_ms":250})");
  ASSERT_TRUE(WizardSettings::loadSettings());
  ASSERT_EQ(WizardSettings::serviceRetryIntervalMs(), 250);

  for (const char* text : {"", "{broken", "[1,2]"}) {
    SCOPED_TRACE(text);
    writeConfig(text);
    kit::testing::LogCapture log;
    EXPECT_FALSE(WizardSettings::loadSettings());
    EXPECT_EQ(WizardSettings::serviceRetryIntervalMs(), 1000);
    EXPECT_EQ(log.count(kRetryWarning), 0u);
  }
  std::remove((dir_ / "config.json").c_str());
  EXPECT_FALSE(WizardSettings::loadSettings());
  EXPECT_EQ(WizardSettings::serviceRetryIntervalMs(), 1000);
}

// The other settings are texts: a number there leaves the built-in value.
TEST_F(WizardSettingsTest, TextSettingsTakeTextsOnly) {
  writeConfig(R"({"online_help_url":"https://help.example/","terms_of_service_url":7,"privacy_statement_url":""})");
  ASSERT_TRUE(WizardSettings::loadSettings());
  EXPECT_EQ(WizardSettings::onlineHelpUrl(), QStringLiteral("https://help.example/"));
  EXPECT_EQ(WizardSettings::termsOfServiceUrl(), QStringLiteral("https://www.quorvane.com/company/legal/terms"));
  EXPECT_EQ(WizardSettings::privacyStatementUrl(), QStringLiteral("https://www.quorvane.com/company/legal/privacy"));
  EXPECT_EQ(WizardSettings::shutdownProgram(), QStringLiteral("/usr/bin/osascript"));
}

}  // namespace
