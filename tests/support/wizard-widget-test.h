// The fixture of the wizard's widget tests: one widget application on the
// off-screen platform, the string table, and every sheet run during a test
// recorded in `sheets_`. Sheets run modally unless an answer is set (the
// constructor's, or quorkit::testing::setSheetAnswer in a test); the answer is
// cleared after each test.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <vector>

#include "quorkit/image-manager.h"
#include "quorkit/sheet-test-hook.h"
#include "quorkit/style-manager.h"
#include "quorkit/ui-path-manager.h"
#include "strings/str-table.h"
#include "tests/support/qt-app.h"

namespace corvessa {
namespace testing {

class WizardWidgetTest : public ::testing::Test {
 protected:
  // `sheetAnswer`, when given, answers every sheet of each test at once.
  explicit WizardWidgetTest(const char* sheetAnswer = nullptr) : sheetAnswer_(sheetAnswer) {}

  static void SetUpTestSuite() {
    ensureWidgetApp();
    StrTable::InitStrTable();
  }

  // The program's own pictures and looks, as the built program lays them out
  // (the test needs the build's corvessa-recovery-resources).
  static void useProgramLooks() {
    const QString resources = QStringLiteral(CORVESSA_BINARY_DIR "/corvessa-recovery-bundle/Resources");
    UIPathManager::getInstance()->setPath(QStringLiteral("resource_path"), resources);
    ImageManager::getInstance()->initialize(1);
    StyleManager::getInstance()->initialize({resources + QStringLiteral("/recovery.stylesheet"),
                                             resources + QStringLiteral("/component.business.stylesheet")});
  }

  void SetUp() override {
    if (sheetAnswer_) quorkit::testing::setSheetAnswer(QString::fromLatin1(sheetAnswer_));
    observer_ = quorkit::testing::addSheetObserver(
        [this](const quorkit::testing::SheetRecord& r) { sheets_.push_back(r); });
  }
  void TearDown() override {
    quorkit::testing::removeSheetObserver(observer_);
    quorkit::testing::setSheetAnswer(QString());
  }

  std::vector<quorkit::testing::SheetRecord> sheets_;

 private:
  const char* sheetAnswer_;
  int observer_ = 0;
};

}  // namespace testing
}  // namespace corvessa
