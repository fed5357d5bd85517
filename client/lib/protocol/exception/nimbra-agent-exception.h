// States that a backup server reports to the agent. Every kind derives directly
// from Nimbra::Agent::Exception and is built from a message only.
#pragma once

#include "protocol/exception/nimbra-message-exception.h"

#define NIMBRA_AGENT_EXCEPTION_KINDS(X)                                                                     \
  X(TokenNotFound) X(ClientVersionTooLow) X(ServerVersionTooLow) X(DeviceRemoved) X(RunningTaskNotFound)    \
  X(InvalidPlanTask) X(ServerUnderMaintenance) X(ServerDiskFull) X(NotLeaderController)                    \
  X(StorageKeyPairNotFound) X(PlanDistroForbidden) X(ProjectNotFound) X(NoDefaultPolicy) X(ServiceAbort)   \
  X(InternalError) X(StopConditionMet) X(NoMemory) X(RetryUpdateLater) X(SnapshotFailed)                   \
  X(NoCustomeVolumeMatch) X(KextInitFailed) X(NoFullDiskAccess) X(SecureTokenAccessFailed)                 \
  X(SnapshotNoEnoughSpace) X(SnapshotNoFoundToRename) X(ServiceRestart) X(ServiceAbnormallyExit)           \
  X(VolumeOrFileCorrupt) X(RemapSnapshotFail) X(RemapVolumeFail) X(HfsNotMount)

namespace Nimbra {
namespace Agent {

NIMBRA_DECLARE_MESSAGE_FAMILY_BASE

#define NIMBRA_DECLARE_AGENT_KIND(Kind) QUORVEX_EXCEPTION_KIND(Kind, Exception)
NIMBRA_AGENT_EXCEPTION_KINDS(NIMBRA_DECLARE_AGENT_KIND)
#undef NIMBRA_DECLARE_AGENT_KIND

}  // namespace Agent
}  // namespace Nimbra
