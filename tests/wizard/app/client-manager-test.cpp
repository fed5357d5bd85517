/*
 * Tests the wizard's start-up pieces without any page. ClientManager resends failed service
 * queries and raises one error sheet when the retries run out. WizardStartup picks a font family
 * per language and forms the message handed to a running copy. FileOpenEventFilter turns open
 * events into signals.
 */
#include <gtest/gtest.h>

#include <QFileOpenEvent>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "app/client-manager.h"
#include "app/file-open-event-filter.h"
#include "app/wizard-startup.h"
#include "hub/global-connecter.h"
#include "strings/str-table.h"
#include "tests/support/qt-app.h"
#include "tests/support/wizard-widget-test.h"

namespace {

class ClientManagerTest : public corvessa::testing::WizardWidgetTest {
 protected:
  // The "ok" answer closes every sheet at once, so the error sheet is recorded in sheets_ without
  // a modal wait blocking the test.
  ClientManagerTest() : WizardWidgetTest("ok") {}
};

TEST_F(ClientManagerTest, FailuresInARowAreRetriedUntilTheLastThenTheUserIsToldOnce) {
  // The socket path does not exist; the test calls the failure and success slots directly, so no
  // service is reached.
  ClientManager manager("/nonexistent/socket", 1);
  QSignalSpy resent(&manager, &ClientManager::sigQueryService);
  QObject screen;
  Json::Value request;
  request["action"] = "get_privilege_status";

  // One answer in between starts the count again.
  for (int i = 0; i < 100; ++i) manager.slotQueryServiceFailed(&screen, request);
  manager.slotQueryServiceDone(&screen, Json::Value());
  EXPECT_EQ(manager.failureCount(), 0);

  // After the reset, kMaxRetries failures in a row all stay within the retries and raise no sheet.
  for (int i = 0; i < ClientManager::kMaxRetries; ++i) manager.slotQueryServiceFailed(&screen, request);
  EXPECT_TRUE(sheets_.empty());
  manager.slotQueryServiceFailed(&screen, request);  // the 120th in a row
  // The size check guards the index reads below; a second sheet would mean the user was told
  // twice.
  ASSERT_EQ(sheets_.size(), 1u);
  EXPECT_EQ(sheets_[0].title, StrTable::LoadStr(155));
  EXPECT_EQ(sheets_[0].text, StrTable::LoadStr(402));

  // Every failure but the last was sent again, the same request from the same
  // screen, after the interval.
  EXPECT_TRUE(QTest::qWaitFor([&] { return resent.count() == 100 + ClientManager::kMaxRetries; }, 5000));
  // Once the count is reached, a short extra wait would catch a late resend of the final failure.
  // The total stays 100 from before the reset plus kMaxRetries, because the final failure is not
  // resent.
  QTest::qWait(20);
  EXPECT_EQ(resent.count(), 100 + ClientManager::kMaxRetries);
  // Each resend carries the asking screen and the request, read back through QVariant.
  EXPECT_EQ(resent.at(0).at(0).value<const QObject*>(), &screen);
  EXPECT_EQ(resent.at(0).at(1).value<Json::Value>(), request);
}

TEST(WizardStartupTest, FontAndHandOverMessage) {
  struct FontCase {
    const char* language;
    const char* family;
  };
  // Lowercase jpn, chs, krn and cht pick the CJK family, while "JPN" in capitals gets the plain
  // family, so the lookup is case-sensitive.
  for (const FontCase& c : {FontCase{"jpn", "Noto Sans CJK KR"}, FontCase{"chs", "Noto Sans CJK KR"},
                            FontCase{"krn", "Noto Sans CJK KR"}, FontCase{"cht", "Noto Sans CJK KR"},
                            FontCase{"JPN", "Noto Sans"}, FontCase{"enu", "Noto Sans"}, FontCase{"ger", "Noto Sans"}})
    EXPECT_EQ(WizardStartup::fontFamilyFor(QString::fromLatin1(c.language)), QString::fromLatin1(c.family))
        << c.language;

  // Mutable char arrays because argv entries are char*, and each pointer array ends in nullptr as
  // a real argv does.
  char program[] = "corvessa-recovery", first[] = "zodavudezerivudi://daveruzadiveviva?token=t", second[] = "x";
  char* none[] = {program, nullptr};
  char* two[] = {program, first, second, nullptr};
  // With only the program name the message is "open". With more arguments it is the first one
  // after the program, and later ones are ignored.
  EXPECT_EQ(WizardStartup::handOverMessage(1, none), QStringLiteral("open"));
  EXPECT_EQ(WizardStartup::handOverMessage(3, two), QString::fromLatin1(first));
}

TEST(FileOpenEventFilterTest, AddressesAndFilesBecomeSignalsAndTheEventGoesOn) {
  corvessa::testing::ensureWidgetApp();
  FileOpenEventFilter filter;
  QSignalSpy urls(&filter, &FileOpenEventFilter::urlOpened);
  QSignalSpy files(&filter, &FileOpenEventFilter::fileOpened);
  QObject target;

  // eventFilter returns false for every event, so each event still reaches its target after any
  // signal.
  QFileOpenEvent url(QUrl(QStringLiteral("zodavudezerivudi://daveruzadiveviva?token=t")));
  EXPECT_FALSE(filter.eventFilter(&target, &url));
  QFileOpenEvent file{QUrl()};
  EXPECT_FALSE(filter.eventFilter(&target, &file));  // neither address nor file: nothing
  QEvent other(QEvent::User);
  EXPECT_FALSE(filter.eventFilter(&target, &other));

  // Only the address event emitted urlOpened; the empty URL and the user event emitted nothing.
  ASSERT_EQ(urls.count(), 1);
  EXPECT_EQ(urls.at(0).at(0).toString(), QStringLiteral("zodavudezerivudi://daveruzadiveviva?token=t"));
  EXPECT_EQ(files.count(), 0);
}

}  // namespace
