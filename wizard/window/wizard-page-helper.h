// The page flow: which page follows which, and the title of each.
#pragma once

#include <QString>

class WizardPage;

// Positions of the pages in the main window's stack.
enum WizardPageId {
  kPmxLoginPageId = 0,
  kListDevicePageId = 1,
  kDeviceVersionPageId = 2,
  kContainerMappingPageId = 3,
  kRecoverySummaryPageId = 4,
  kRecoveryProgressPageId = 5,
  kMigrateTutorialPageId = 6,
};

// GUI thread only (the rules read the disk layouts and the plan, which lock
// themselves).
class WizardPageHelper {
 public:
  // The id of the page after `page`, by its class, or -1 when none follows.
  // The version page skips the mapping page when the Mac has one APFS
  // container; the summary page skips the progress page when the plan
  // restores and removes nothing.
  static int getNextID(WizardPage* page);
  // The title of page `id`; empty for an id outside the stack.
  static QString getTitle(int id);
};
