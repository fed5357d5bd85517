/*
 * Encodes the wizard's forward order as rules keyed on the concrete page class and builds each
 * page's title, reading the local disk layout and the current mapping plan from their managers at
 * call time, so both answers follow the plan as it stands when asked.
 */
#include "window/wizard-page-helper.h"

#include "disk-layout/mapping-info.h"
#include "disk-layout/recovery-ui-layout.h"
#include "disk-mapping/disk-manager.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "pages/device-version-page.h"
#include "pages/list-device-page.h"
#include "pages/migrate-tutorial-page.h"
#include "pages/multiple-container-mapping-page.h"
#include "pages/pmx-login-page.h"
#include "pages/recovery-progress-page.h"
#include "pages/recovery-summary-page.h"
#include "pages/welcome-page.h"
#include "strings/str-table.h"

namespace {

// True when the plan has no volumes or volume groups to restore or remove, the case that skips the
// progress page.
bool restoresNothing(const MappingInfo& plan) {
  return plan.asr_volumes.empty() && plan.asr_vgs.empty() && plan.remove_volumes.empty() &&
         plan.remove_vgs.empty();
}

// The system first, then the other volumes: two steps the titles count.
bool twoStepPlan(const MappingInfo& plan) {
  return plan.restore_system && (!plan.asr_vgs.empty() || !plan.asr_volumes.empty());
}

}  // namespace

// A null page yields -1 like an unknown class; the caller treats any negative id as no next step.
int WizardPageHelper::getNextID(WizardPage* page) {
  if (!page) return -1;
  if (dynamic_cast<ListDevicePage*>(page)) return kDeviceVersionPageId;
  if (dynamic_cast<WelcomePage*>(page)) return kPmxLoginPageId;
  if (dynamic_cast<PmxLoginPage*>(page)) return kListDevicePageId;
  if (dynamic_cast<MultipleContainerMappingPage*>(page)) return kRecoverySummaryPageId;
  if (dynamic_cast<RecoveryProgressPage*>(page)) return kMigrateTutorialPageId;
  if (dynamic_cast<DeviceVersionPage*>(page)) {
    // Exactly one container goes straight to the summary; none or several need the mapping page
    // first.
    const bool oneContainer = Recovery::DiskManager::getInstance()->localDiskLayout().apfs_containers.size() == 1;
    return oneContainer ? kRecoverySummaryPageId : kContainerMappingPageId;
  }
  if (dynamic_cast<RecoverySummaryPage*>(page)) {
    return restoresNothing(Recovery::DiskMappingManager::getInstance()->getMappingInfo()) ? kMigrateTutorialPageId
                                                                                          : kRecoveryProgressPageId;
  }
  return -1;
}

QString WizardPageHelper::getTitle(int id) {
  switch (id) {
    case kPmxLoginPageId: return StrTable::LoadStr(178);
    case kListDevicePageId: return StrTable::LoadStr(53);
    case kDeviceVersionPageId: return StrTable::LoadStr(102);
    case kContainerMappingPageId: return StrTable::LoadStr(258);
    case kRecoverySummaryPageId: return StrTable::LoadStr(249);
    case kRecoveryProgressPageId:
      // A two-step plan gives the progress page a different title string marked step 1 of 2, and
      // the tutorial then carries the 2 / 2 suffix; otherwise neither suffix appears.
      return twoStepPlan(Recovery::DiskMappingManager::getInstance()->getMappingInfo())
                 ? StrTable::LoadStr(257) + QStringLiteral(" (1 / 2)")
                 : StrTable::LoadStr(132);
    case kMigrateTutorialPageId:
      return StrTable::LoadStr(259) + (twoStepPlan(Recovery::DiskMappingManager::getInstance()->getMappingInfo())
                                           ? QStringLiteral(" (2 / 2)")
                                           : QString());
    default: return QString();
  }
}
