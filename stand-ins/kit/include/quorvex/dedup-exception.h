// Stand-in for the kit's deduplication-engine kinds. The system names them and
// raises none.
#pragma once

#include "quorvex/exception.h"

// Kinds deriving directly from DedupException.
#define QUORVEX_DEDUP_EXCEPTION_KINDS(X)                                                                     \
  X(DataNotExist) X(NotSupportOlderVersion) X(NotSupportNewerVersion) X(NeedRollback) X(NeedUpgrade)         \
  X(NeedRebuild) X(NeedCheckpoint) X(Canceled) X(WriteOverSize) X(CryptoFail) X(WriteBufferFull)            \
  X(CheckpointPending) X(ResourceOccupied) X(FailedConnect) X(ServerBusy) X(InvalidStream) X(SkipAction)

// Kinds deriving from ServerBusy.
#define QUORVEX_DEDUP_SERVER_BUSY_KINDS(X)                                                                   \
  X(ServerBusyWrite) X(ServerBusyUnlink) X(ServerBusyUpgrade) X(ServerBusyIntegrityCheck)                   \
  X(ServerBusyRollback) X(ServerBusyCheckPoint) X(ServerBusyCancel)

namespace quorvex {
namespace exception {
namespace DedupEngine {

QUORVEX_EXCEPTION_KIND(DedupException, Exception)

#define QUORVEX_DECLARE_DEDUP_KIND(Kind) QUORVEX_EXCEPTION_KIND(Kind, DedupException)
QUORVEX_DEDUP_EXCEPTION_KINDS(QUORVEX_DECLARE_DEDUP_KIND)
#undef QUORVEX_DECLARE_DEDUP_KIND

#define QUORVEX_DECLARE_SERVER_BUSY_KIND(Kind) QUORVEX_EXCEPTION_KIND(Kind, ServerBusy)
QUORVEX_DEDUP_SERVER_BUSY_KINDS(QUORVEX_DECLARE_SERVER_BUSY_KIND)
#undef QUORVEX_DECLARE_SERVER_BUSY_KIND

}  // namespace DedupEngine
}  // namespace exception
}  // namespace quorvex
