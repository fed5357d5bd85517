/*
 * Tests the recovery progress page against a plan built in the mapping singleton, where the
 * automatic mapping of the worked example plus one deleted local volume gives three rows. The
 * fixture opens a fresh page from that plan, then feeds it progress replies by emitting them on
 * the signal hub as the service would. Rows are found through the identifier stored under
 * Qt::UserRole in column 0; column 1 holds the elapsed time and column 2 the status, shown either
 * as a label or as the item's text. The plan has to be in place before a page is opened, because
 * entering the page builds its rows from it.
 */
#include "pages/recovery-progress-page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>

#include <memory>

#include "disk-mapping/disk-mapping-manager.h"
#include "error-message/error-message.h"
#include "hub/global-connecter.h"
#include "json/json-utils.h"
#include "pages/process-result-banner-widget.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/sheet-test-hook.h"
#include "strings/str-table.h"
#include "tests/support/qt-app.h"
#include "tests/wizard/disk-mapping/layout-builders.h"

namespace {

using mapping_test::TwoContainerExample;

// The worked example's automatic plan (restores the system group, "Media" as
// disk3s7 and "Projects" as disk3s6) plus the local "Archive" (disk5s1) marked
// for deletion.
void planWithDeletion() {
  // The ASSERT only leaves this helper; the caller carries on even when the removal does not
  // return 0.
  const TwoContainerExample example;
  Recovery::DiskMappingManager* plan = Recovery::DiskMappingManager::getInstance();
  plan->initialize(example.local, example.remote);
  plan->autoMapping();
  ASSERT_EQ(plan->removeLocalVolume(example.localVolume("L-ARCHIVE")), 0);
}

// Unlike the other file's helper, this one does not check that the text parsed.
Json::Value parse(const char* text) { return JsonUtils::FromString(text); }

class ProgressPageTest : public ::testing::Test {
 protected:
  // The widget application and string table come first because the page builds widgets and texts,
  // and the plan must exist before open() enters the page.
  void SetUp() override {
    corvessa::testing::ensureWidgetApp();
    StrTable::InitStrTable();
    quorkit::testing::setSheetAnswer(QString());
    planWithDeletion();
    open();
  }
  // A new page entered with the current plan.
  void open() {
    // Replacing the page destroys the previous one, so the table, button and banner pointers are
    // looked up again on the new page; each lookup takes the first child of that type.
    page_ = std::make_unique<RecoveryProgressPage>();
    page_->initializePage();
    table_ = page_->findChild<QTableWidget*>();
    button_ = page_->findChild<QuorButton*>();
    banner_ = page_->findChild<ProcessResultBannerWidget*>();
  }
  void TearDown() override { quorkit::testing::setSheetAnswer(QString()); }

  void report(const char* reply) { emit GlobalConnecter::getInstance()->sigReportProgress(parse(reply)); }

  // Returns -1 when no row carries the identifier.
  int row(const QString& id) const {
    for (int r = 0; r < table_->rowCount(); ++r)
      if (table_->item(r, 0)->data(Qt::UserRole).toString() == id) return r;
    return -1;
  }
  // What the status column shows: a coloured label or the item's own text.
  QString status(const QString& id) const {
    const int r = row(id);
    if (auto* label = qobject_cast<QLabel*>(table_->cellWidget(r, 2))) return label->text();
    return table_->item(r, 2)->text();
  }
  QString elapsed(const QString& id) const { return table_->item(row(id), 1)->text(); }
  QString name(const QString& id) const { return qobject_cast<QLabel*>(table_->cellWidget(row(id), 0))->text(); }

  std::unique_ptr<RecoveryProgressPage> page_;
  QTableWidget* table_ = nullptr;
  QuorButton* button_ = nullptr;
  ProcessResultBannerWidget* banner_ = nullptr;
};

const QString kDeletion = QStringLiteral("DeleteProgress-disk5s1");
const QString kMedia = QStringLiteral("disk3s7");
const QString kProjects = QStringLiteral("disk3s6");

TEST_F(ProgressPageTest, RowsComeFromThePlanWithDeletionsFirst) {
  ASSERT_EQ(table_->rowCount(), 3);
  EXPECT_EQ(table_->item(0, 0)->data(Qt::UserRole).toString(), kDeletion);
  // The deletion row starts with text 328, while restore rows start with text 51 and "--" for the
  // time.
  EXPECT_EQ(status(kDeletion), StrTable::LoadStr(328));
  EXPECT_TRUE(name(kDeletion).contains(" - " + StrTable::LoadStr(377)));
  for (const QString& id : {kMedia, kProjects}) {
    EXPECT_EQ(status(id), StrTable::LoadStr(51));
    EXPECT_EQ(elapsed(id), "--");
    EXPECT_FALSE(name(id).contains(StrTable::LoadStr(377)));
  }
  EXPECT_EQ(button_->text(), StrTable::LoadStr(299));
  EXPECT_TRUE(banner_->isHidden());
  // While the restore runs, closing the window asks first.
  EXPECT_TRUE(page_->showConfirmClosedWindow());
}

TEST_F(ProgressPageTest, ProgressStartsTheTimerThenShowsPercentAndCompletion) {
  // A progress of 0 changes nothing.
  report(R"({"individual_progress":[{"identifier":"disk3s7","status":"restoring","progress":0}]})");
  EXPECT_EQ(status(kMedia), StrTable::LoadStr(51));
  EXPECT_EQ(elapsed(kMedia), "--");
  // The first non-zero progress only starts the clock.
  report(R"({"individual_progress":[{"identifier":"disk3s7","status":"restoring","progress":12.5}]})");
  EXPECT_EQ(status(kMedia), StrTable::LoadStr(51));
  EXPECT_EQ(elapsed(kMedia), "--");
  report(R"({"individual_progress":[{"identifier":"disk3s7","status":"restoring","progress":12.5}]})");
  // The second non-zero report shows the percentage filled into text 241, and the time reads
  // "00:00:00" because less than a second has passed.
  EXPECT_EQ(status(kMedia), StrTable::LoadStr(241).arg("12.5"));
  EXPECT_EQ(elapsed(kMedia), "00:00:00");
  report(R"({"individual_progress":[{"identifier":"disk3s7","status":"complete","progress":100}]})");
  EXPECT_EQ(status(kMedia), StrTable::LoadStr(239));
  // A second "complete" finds the clock stopped and leaves the time alone.
  table_->item(row(kMedia), 1)->setText("kept");
  report(R"({"individual_progress":[{"identifier":"disk3s7","status":"complete","progress":100}]})");
  EXPECT_EQ(elapsed(kMedia), "kept");
  // Reports for one identifier leave the other rows alone.
  EXPECT_EQ(status(kProjects), StrTable::LoadStr(51));
}

TEST_F(ProgressPageTest, DeletionEntriesMatchThroughTheirPrefixAndStrangersAreSkipped) {
  report(R"({"delete_volume_status":[{"identifier":"disk5s1","status":""},
                                     {"identifier":"disk9s9","status":"complete"}],
            "individual_progress":[{"identifier":"DeleteProgress-disk5s1","status":"error"}]})");
  // The delete_volume_status entry for disk5s1 reaches the row named "DeleteProgress-disk5s1",
  // moving it from 328 to 51; the disk9s9 entry has no row and has no effect.
  EXPECT_EQ(status(kDeletion), StrTable::LoadStr(51));
  report(R"({"delete_volume_status":[{"identifier":"disk5s1","status":"complete"}]})");
  EXPECT_EQ(status(kDeletion), StrTable::LoadStr(373));
  // Completing the deletion shows text 373 and stops its clock at under a second.
  EXPECT_EQ(elapsed(kDeletion), "00:00:00");
}

TEST_F(ProgressPageTest, RepliesThatAreNotObjectsOrLackMembersChangeNothing) {
  // A non-object reply, members of the wrong type, entries that are not objects, and entries
  // without a string identifier each leave the rows, the button and the banner as they were.
  for (const char* reply : {"null", "[]", "7", R"({"restore_status":""})", R"({"individual_progress":5})",
                            R"({"individual_progress":[3,{"status":"complete"},{"identifier":5}]})"}) {
    SCOPED_TRACE(reply);
    report(reply);
    EXPECT_EQ(status(kMedia), StrTable::LoadStr(51));
    EXPECT_EQ(button_->text(), StrTable::LoadStr(299));
    EXPECT_TRUE(banner_->isHidden());
  }
}

TEST_F(ProgressPageTest, ACanceledVolumeCancelsEveryWaitingRow) {
  report(R"({"individual_progress":[{"identifier":"disk3s7","status":"complete"},
                                    {"identifier":"disk3s6","status":"cancel"}]})");
  // The completed row keeps its status and the deletion row keeps 328; only the waiting restore
  // row shows the canceled text 238.
  EXPECT_EQ(status(kMedia), StrTable::LoadStr(239));
  EXPECT_EQ(status(kProjects), StrTable::LoadStr(238));
  EXPECT_EQ(status(kDeletion), StrTable::LoadStr(328));
}

TEST_F(ProgressPageTest, TheOverallStatusEndsTheRestoreWithItsBanner) {
  struct Case {
    const char* reply;
    int mode;
    QString caption;
    QString unreported;  // what a row that never got a status shows at the end
  };
  const Case cases[] = {
      {R"({"restore_status":"complete"})", ProcessResultBannerWidget::Done, StrTable::LoadStr(305),
       StrTable::LoadStr(51)},
      {R"({"restore_status":"cancel"})", ProcessResultBannerWidget::Cancel, StrTable::LoadStr(302),
       StrTable::LoadStr(238)},
      {R"({"restore_status":"error","error":{"code":24576,"reason":"disk gone"}})", ProcessResultBannerWidget::Fail,
       StrTable::LoadStr(302), StrTable::LoadStr(240)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // Each case starts on a new page over the same plan, so banner and rows carry nothing over
    // from the case before.
    open();
    report(R"({"individual_progress":[{"identifier":"disk3s7","status":"complete"}]})");
    report(c.reply);
    EXPECT_EQ(banner_->getMode(), c.mode);
    EXPECT_FALSE(banner_->isHidden());
    EXPECT_EQ(button_->text(), c.caption);
    EXPECT_EQ(status(kMedia), StrTable::LoadStr(239));  // a reported status is kept
    EXPECT_EQ(status(kProjects), c.unreported);
  }
  // The loop ends on the error case, so the banner holds text 338 filled with the generic text of
  // code 24576 and its reason.
  EXPECT_EQ(banner_->text(),
            StrTable::LoadStr(338).arg(Recovery::toErrorMsg(24576ull, Json::Value("disk gone"))));
  // Once the restore has ended, closing no longer asks.
  EXPECT_FALSE(page_->showConfirmClosedWindow());
}

TEST_F(ProgressPageTest, ACompletedRestoreWithoutTheSystemOffersOnlyFinish) {
  Recovery::DiskMappingManager* plan = Recovery::DiskMappingManager::getInstance();
  // Taking the system group out of the plan and entering the page again rebuilds the rows; the
  // completed restore then offers caption 302 instead of 305.
  plan->restoreVGBoot(TwoContainerExample().remoteBootGroup(), false);
  page_->cleanUpPage();
  EXPECT_EQ(table_->rowCount(), 0);
  page_->initializePage();
  report(R"({"restore_status":"complete"})");
  EXPECT_EQ(button_->text(), StrTable::LoadStr(302));
}

TEST_F(ProgressPageTest, NextAfterACompletedSystemRestoreGoesOn) {
  QSignalSpy next(page_.get(), &RecoveryProgressPage::sigChangeToNextPage);
  report(R"({"restore_status":"complete"})");
  // After a completed restore that includes the system group, the button moves on by emitting the
  // next-page signal once.
  button_->click();
  EXPECT_EQ(next.count(), 1);
}

TEST_F(ProgressPageTest, CancelAsksFirstAndSendsOneRequestOnlyWhenConfirmed) {
  QSignalSpy cancels(GlobalConnecter::getInstance(), &GlobalConnecter::sigCancelRestore);
  quorkit::testing::setSheetAnswer("cancel");
  button_->click();
  // Answering "cancel" sends no request and keeps the running caption 299.
  EXPECT_EQ(cancels.count(), 0);
  EXPECT_EQ(button_->text(), StrTable::LoadStr(299));

  quorkit::testing::setSheetAnswer("apply");
  button_->click();
  EXPECT_EQ(cancels.count(), 1);
  // Answering "apply" sends exactly one cancel request, switches the caption to 302, and ends the
  // close question.
  EXPECT_EQ(button_->text(), StrTable::LoadStr(302));
  EXPECT_FALSE(page_->showConfirmClosedWindow());
}

TEST_F(ProgressPageTest, ThePagePollsTheServiceWhileShown) {
  QSignalSpy polls(GlobalConnecter::getInstance(), &GlobalConnecter::sigQueryProgress);
  // Runs the event loop for up to five seconds until the page emits its first progress query.
  EXPECT_TRUE(polls.wait(5000));
}

}  // namespace
