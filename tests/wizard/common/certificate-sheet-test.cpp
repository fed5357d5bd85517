/*
 * Tests the sheet shown when a server's certificate needs the user's consent. It checks which
 * answers count as going on and the text built from the certificate's fields. It also checks that
 * malformed certificate values do not make the sheet proceed, and can write a picture of the
 * sheet.
 */
#include "common/certificate-sheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>

#include <memory>

#include "common/custom-sheet.h"
#include "json/json-utils.h"
#include "quorkit/sheet-test-hook.h"
#include "strings/str-table.h"
#include "tests/support/wizard-widget-test.h"

namespace {

class CertificateSheetTest : public corvessa::testing::WizardWidgetTest {
 protected:
  void SetUp() override {
    WizardWidgetTest::SetUp();
    // window_ gives each sheet a parent of fixed size.
    window_.resize(900, 600);
  }
  // The expiry uses the space-padded day of certificate dates; the sheet shows it as 2026-01-05.
  Json::Value certificate_ = JsonUtils::FromString(
      R"({"subject": "CN=console.example.test", "issuer": "CN=Example Test CA",
          "expire_date": "Jan  5 12:00:00 2026 GMT", "public_key": "k", "certificate": "c"})");
  QWidget window_;
};

TEST_F(CertificateSheetTest, ShowsTheCertificateAndAnswersApplyOnlyToProceed) {
  struct Case {
    const char* answer;
    bool proceeds;
  } cases[] = {{"Proceed Anyway", true}, {"Cancel", false}, {"close", false}};
  for (const auto& c : cases) {
    quorkit::testing::setSheetAnswer(QString::fromLatin1(c.answer));
    const int result = showCertificateInfoSheet(certificate_, &window_);
    EXPECT_EQ(result == QMessageBox::Apply, c.proceeds) << c.answer;
  }
  // One sheet is recorded per answer; only the first is inspected, since all three show the same
  // certificate.
  ASSERT_EQ(sheets_.size(), 3u);
  EXPECT_EQ(sheets_[0].title, QStringLiteral("Your connection is not secure"));
  EXPECT_EQ(sheets_[0].text, QStringLiteral("Confirm the following certificate to secure your connection.\n"
                                          "Certificate information\n"
                                          "• Name: CN=console.example.test\n"
                                          "• Issued by: CN=Example Test CA\n"
                                          "• Expiration: 2026-01-05"));
  // Cancel comes first in the button list, then Proceed Anyway.
  EXPECT_EQ(sheets_[0].buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Proceed Anyway")}));
}

// Whatever the service put in the certificate, the sheet shows what it can.
TEST_F(CertificateSheetTest, MalformedCertificatesShowEmptyValues) {
  quorkit::testing::setSheetAnswer(QStringLiteral("cancel"));
  // A null, a string, an array and an object with wrong-typed fields: none may be taken as
  // proceeding.
  for (const char* text : {"null", "\"text\"", "[1]", R"({"subject": 7, "issuer": {}, "expire_date": []})"}) {
    Json::Value certificate = JsonUtils::FromString(text);
    EXPECT_NE(showCertificateInfoSheet(certificate, &window_), QMessageBox::Apply) << text;
  }
  ASSERT_FALSE(sheets_.empty());
  // Only the last case is inspected: a numeric subject leaves the name empty.
  EXPECT_TRUE(sheets_.back().text.contains(QStringLiteral("• Name: \n")));
}

// Writes the sheet as the user sees it, for a person to look at:
// CORVESSA_SCREENSHOT_DIR names the folder.
TEST_F(CertificateSheetTest, Screenshot) {
  const QByteArray dir = qgetenv("CORVESSA_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "CORVESSA_SCREENSHOT_DIR not set";
  // Built without a parent and owned by the unique_ptr, so it is deleted at the end of the test.
  // adjustSize gives it its natural size before the grab.
  std::unique_ptr<CustomSheet> sheet(buildCertificateInfoSheet(certificate_, nullptr));
  ASSERT_TRUE(sheet);
  sheet->adjustSize();
  EXPECT_TRUE(sheet->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("certificate-sheet.png")));
}

}  // namespace
