/*
 * Tests for the sheet, mask and paging widgets, run on one widget application shared by the whole
 * program. Each test registers a sheet observer in SetUp that appends every SheetRecord to seen_,
 * and TearDown removes it and clears the scripted answer so no answer carries into the next test.
 * The sheet tests set an answer text before exec and then check both the code exec returns and the
 * record the observer logged.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "quorkit/quor-mask.h"
#include "quorkit/quor-message-sheet.h"
#include "quorkit/quor-paging.h"
#include "quorkit/sheet-test-hook.h"
#include "tests/support/qt-app.h"

namespace {

using quorkit::testing::SheetRecord;

class WidgetKitTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { corvessa::testing::ensureWidgetApp(); }
  void SetUp() override {
    // The returned id is kept only so TearDown can remove this observer again.
    observer_ = quorkit::testing::addSheetObserver([this](const SheetRecord& r) { seen_.push_back(r); });
  }
  void TearDown() override {
    quorkit::testing::removeSheetObserver(observer_);
    quorkit::testing::setSheetAnswer(QString());
  }
  int observer_ = 0;
  std::vector<SheetRecord> seen_;
};

TEST_F(WidgetKitTest, TheHookAnswersSheetsByButtonAndLogsThem) {
  struct Case {
    const char* answer;
    int result;
  } cases[] = {{"apply", QMessageBox::Apply}, {"Cancel", QMessageBox::Cancel}, {"Go on", QMessageBox::Apply},
               {"close", 0}};
  for (const auto& c : cases) {
    quorkit::testing::setSheetAnswer(QString::fromLatin1(c.answer));
    QuorMessageSheet sheet(QuorMessageSheet::Confirm, QStringLiteral("Title"), MsgBoxCustomBtnText{"Go on", ""});
    sheet.setInformativeText(QStringLiteral("Body"));
    EXPECT_EQ(sheet.exec(), c.result) << c.answer;
  }
  // One record per exec in the loop, so four in all.
  ASSERT_EQ(seen_.size(), 4u);
  // The record lists the labels as shown, so "Go on" stands where Apply's label would be, after
  // Cancel.
  EXPECT_EQ(quorkit::testing::toJsonLine(seen_[0]),
            QStringLiteral(R"({"buttons":["Cancel","Go on"],"kind":"sheet","text":"Body","title":"Title"})"));

  // showWarningMsg goes through the same observer, adding a fifth record with its own kind and a
  // single OK button.
  quorkit::testing::setSheetAnswer(QStringLiteral("ok"));
  showWarningMsg(QStringLiteral("App"), QStringLiteral("Went wrong"));
  ASSERT_EQ(seen_.size(), 5u);
  EXPECT_EQ(seen_.back().kind, QStringLiteral("warning"));
  EXPECT_EQ(seen_.back().buttons, QStringList{QStringLiteral("OK")});
}

// Callers reach into the sheet to add rows below its text.
TEST_F(WidgetKitTest, SheetLayoutNestsTheTitleColumnFirst) {
  QuorMessageSheet sheet(QuorMessageSheet::Information, QStringLiteral("T"), QStringLiteral("X"));
  // The path checked here is outer layout, then its first item's layout, then that layout's first
  // item: a column holding the title label above the text label.
  auto* outer = qobject_cast<QVBoxLayout*>(sheet.layout());
  ASSERT_NE(outer, nullptr);
  ASSERT_NE(outer->itemAt(0)->layout(), nullptr);
  auto* column = qobject_cast<QVBoxLayout*>(outer->itemAt(0)->layout()->itemAt(0)->layout());
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(qobject_cast<QLabel*>(column->itemAt(0)->widget())->text(), QStringLiteral("T"));
  EXPECT_EQ(qobject_cast<QLabel*>(column->itemAt(1)->widget())->text(), QStringLiteral("X"));
  // An Information sheet is expected to have an Ok button and no Apply button.
  EXPECT_NE(sheet.button(QMessageBox::Ok), nullptr);
  EXPECT_EQ(sheet.button(QMessageBox::Apply), nullptr);
}

TEST_F(WidgetKitTest, DoubleConfirmHoldsTheConfirmButtonUntilTicked) {
  QuorMessageSheet sheet(QuorMessageSheet::Confirm, QStringLiteral("Sure?"), QString());
  sheet.setDoubleConfirmCheckBox(true, QStringLiteral("I understand"));
  QPushButton* apply = sheet.button(QMessageBox::Apply);
  EXPECT_FALSE(apply->isEnabled());
  // findChild returns the first QCheckBox under the sheet, so this relies on the double-confirm
  // box being the only one.
  sheet.findChild<QCheckBox*>()->setChecked(true);
  EXPECT_TRUE(apply->isEnabled());
}

TEST_F(WidgetKitTest, MaskLayerHoldsTheFrameAndLetsItGoToTheNext) {
  QWidget window;
  window.resize(900, 600);
  auto* frame = new QWidget(&window);
  frame->resize(200, 100);
  // The expectations: the mask becomes the frame's parent, and the frame sits centred in it to
  // within 2 pixels.
  QPointer<QuorMask> first = QuorMask::createMask(frame, &window, QColor(255, 255, 255, 153));
  ASSERT_TRUE(first);
  EXPECT_EQ(frame->parentWidget(), first.data());
  EXPECT_LE((frame->geometry().center() - first->rect().center()).manhattanLength(), 2);
  // Hiding the frame is expected to hide the mask holding it.
  frame->hide();
  EXPECT_FALSE(first->isVisible());
  QPointer<QuorMask> second = QuorMask::createMask(frame, &window, QColor(255, 255, 255, 153));
  first->deleteLater();
  // Flushing deferred deletes destroys the first mask now, which must leave the frame alive
  // because the second mask has already taken it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first);
  QPointer<QWidget> alive(frame);
  EXPECT_TRUE(alive);
  EXPECT_EQ(frame->parentWidget(), second.data());
}

TEST_F(WidgetKitTest, AMaskOverASheetGoesWithTheSheet) {
  QWidget window;
  window.resize(900, 600);
  QPointer<QuorMask> mask;
  {
    quorkit::testing::setSheetAnswer(QStringLiteral("ok"));
    QuorMessageSheet sheet(QuorMessageSheet::Information, QStringLiteral("T"), QString(), &window);
    // Unlike the plain frame above, the sheet is expected to keep the window as its parent.
    mask = QuorMask::createMask(&sheet, &window, QColor(0, 0, 0, 153));
    EXPECT_EQ(sheet.parentWidget(), &window);
    sheet.exec();
  }
  // The sheet is gone at the closing brace; flushing deferred deletes must then have removed its
  // mask too.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(mask);
}

TEST_F(WidgetKitTest, PagingModelKeepsThePageWithinTheItems) {
  // Pages of 100 items: 250 items give 3 pages, so page 9 is clamped to 3, which starts at item
  // (3-1)*100 = 200.
  QuorPagingModel model(100);
  model.setItemCount(250);
  EXPECT_EQ(model.pageCount(), 3);
  model.setNowPage(9);
  EXPECT_EQ(model.nowPage(), 3);
  EXPECT_EQ(model.startItem(), 200);
  // 120 items leave 2 pages, pulling the current page back to 2; no items still keep page 1,
  // starting at item 0.
  model.setItemCount(120);
  EXPECT_EQ(model.nowPage(), 2);
  model.setItemCount(0);
  EXPECT_EQ(model.nowPage(), 1);
  EXPECT_EQ(model.startItem(), 0);
}

}  // namespace
