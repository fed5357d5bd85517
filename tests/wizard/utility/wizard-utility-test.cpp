/*
 * Checks the wizard's helper widgets against a fresh 900 by 600 parent: the loading mask, the
 * not-enough-space sheet's rows, and the tooltip label's placement, hiding and wrapping. showMask
 * and the frame's exec block until they are released. Each test therefore queues a zero-delay
 * timer before the blocking call, so the callback runs inside the wait that call starts.
 */
#include "utility/wizard-utility.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "quorkit/quor-mask.h"
#include "quorkit/sheet-test-hook.h"
#include "strings/str-table.h"
#include "tests/support/wizard-widget-test.h"
#include "utility/nimbra-loading-frame.h"
#include "utility/tooltip-label.h"

namespace {

class WizardUtilityTest : public corvessa::testing::WizardWidgetTest {
 protected:
  void SetUp() override {
    WizardWidgetTest::SetUp();
    window_.resize(900, 600);
  }
  QWidget window_;
};

TEST_F(WizardUtilityTest, ShowMaskWaitsUntilHideMaskAndRelaysEachTime) {
  WizardUtility utility(&window_);
  NimbraLoadingFrame* frame = utility.loadingFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->isVisible());

  bool shownInside = false;
  // Queued before showMask because showMask does not return until hideMask; the timer fires inside
  // that wait, sees the frame shown, then releases it.
  QTimer::singleShot(0, [&] {
    shownInside = !frame->isHidden();  // the frame shows while the page waits
    utility.hideMask();
  });
  utility.showMask(QStringLiteral("Connecting..."));
  EXPECT_TRUE(shownInside);
  EXPECT_TRUE(frame->isHidden());
  // Held weakly so the test can see the first mask layer disappear once the second showMask
  // replaces it.
  QPointer<QObject> firstLayer = frame->parent();
  ASSERT_TRUE(qobject_cast<QuorMask*>(firstLayer.data()));

  QTimer::singleShot(0, [&] { utility.hideMask(); });
  utility.showMask(QStringLiteral("Waiting..."));
  // deleteLater only takes effect when deferred deletes are delivered; flushing them here lets the
  // QPointer to the first layer turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(firstLayer);
  EXPECT_TRUE(qobject_cast<QuorMask*>(frame->parent()));
  EXPECT_EQ(frame->text(), QStringLiteral("Waiting..."));
}

TEST_F(WizardUtilityTest, WithoutAWindowNothingWaits) {
  // With no window, loadingFrame stays null and showMask must return at once, or this test would
  // hang.
  WizardUtility utility;
  utility.showMask(QStringLiteral("x"));  // returns at once
  utility.hideMask();
  EXPECT_EQ(utility.loadingFrame(), nullptr);
}

TEST_F(WizardUtilityTest, LoadingFrameWidensForLongTextAndAStrayQuitOnlyHides) {
  NimbraLoadingFrame frame(&window_);
  frame.setAnimation(QStringLiteral("/nonexistent/loading.gif"));
  // 120 characters of 'w' are wider than the 480 pixels checked below, so the frame must widen to
  // fit them.
  frame.setText(QString(120, 'w'));
  // Called while no exec runs, so the exec below must still wait for the timer's quit.
  frame.quit();  // no wait runs: only hides
  int waits = 0;
  QTimer::singleShot(0, [&] {
    ++waits;
    frame.quit();
  });
  // Blocks until the queued quit; waits ending at 1 shows the timer ran exactly once inside it.
  frame.exec();
  EXPECT_EQ(waits, 1);
  EXPECT_GT(frame.width(), 480);
  EXPECT_LE(frame.height(), 40);
}

TEST_F(WizardUtilityTest, NotEnoughSpaceSheetListsRowsInTheGivenOrder) {
  quorkit::testing::setSheetAnswer(QStringLiteral("ok"));
  WizardUtility utility(&window_);
  // Rows are {disk, needed, available}: 2500000000 needed over 2000000000 shows as 2.5 GB / 2 GB
  // and 1500 over 1000 as 1.5 KB, so sizes step by 1000 and the needed part is red.
  utility.showSizeNotEnoughSheet({{5, 2500000000ULL, 2000000000ULL}, {2, 1500, 1000}}, &window_);
  const auto& seen = sheets_;
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].title.contains(QStringLiteral("Not Enough Space")));
  // A link line first, then one line per row in the order given, not sorted by disk number.
  const QStringList lines = seen[0].text.split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].contains(QStringLiteral("style='color:#01845D;'href=")));
  // The link's style attribute runs straight into href with no space between them.
  EXPECT_FALSE(lines[0].contains(QStringLiteral(" href=")));
  EXPECT_TRUE(lines[1].contains(QStringLiteral("Container Disk5")));
  EXPECT_TRUE(lines[1].contains(QStringLiteral("<font color=\"red\">2.5 GB</font> / 2 GB")));
  EXPECT_TRUE(lines[2].contains(QStringLiteral("Container Disk2")));
  EXPECT_TRUE(lines[2].contains(QStringLiteral("<font color=\"red\">1.5 KB</font> / 1 KB")));
}

TEST_F(WizardUtilityTest, TooltipOpensAwayFromTheScreenEdgesAndHidesOnLeave) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    QPoint at;
    bool right;
    bool below;
  } cases[] = {{{10, 10}, true, true}, {{screen.width() - 30, screen.height() - 30}, false, false}};
  for (const auto& c : cases) {
    QWidget top;
    top.setGeometry(0, 0, screen.width(), screen.height());
    TooltipLabel label({QStringLiteral("First line"), QStringLiteral("<b>Second</b> line")}, &top);
    label.setGeometry(QRect(c.at, QSize(16, 16)));
    top.show();
    // Sent directly instead of moving the pointer, so the real cursor position does not matter.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&label, &enter);
    QWidget* tip = label.tooltipWindow();
    ASSERT_TRUE(tip->isVisible());
    const QPoint corner = label.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(tip->x() >= corner.x() + label.width(), c.right);
    EXPECT_EQ(tip->y() >= corner.y() + label.height(), c.below);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    EXPECT_FALSE(tip->isVisible());
  }
}

TEST_F(WizardUtilityTest, TooltipLinesWrapWithinTheirWidth) {
  // One 400-character word with no break plus " end": the line label must wrap and stay within 520
  // pixels.
  TooltipLabel label({QString(400, 'x') + QStringLiteral(" end")}, &window_);
  const auto labels = label.tooltipWindow()->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 1);
  EXPECT_LE(labels[0]->width(), 520);
  EXPECT_TRUE(labels[0]->wordWrap());
}

}  // namespace
