// Stand-in for the kit's server kinds: what a server reports through the
// restore library. Sixteen family bases, one per gRPC status, set their status
// code; each kind derives from one of them.
#pragma once

#include "quorvex/exception.h"

// Family bases with the gRPC status code they set.
#define QUORVEX_GRPC_FAMILIES(X)                                                                        \
  X(GrpcCancelled, 1) X(GrpcUnknown, 2) X(GrpcInvalidArgument, 3) X(GrpcDeadlineExceeded, 4)            \
  X(GrpcNotFound, 5) X(GrpcAlreadyExists, 6) X(GrpcPermissionDenied, 7) X(GrpcResourceExhausted, 8)     \
  X(GrpcFailedPrecondition, 9) X(GrpcAborted, 10) X(GrpcOutOfRange, 11) X(GrpcUnimplemented, 12)        \
  X(GrpcInternal, 13) X(GrpcUnavailable, 14) X(GrpcDataLoss, 15) X(GrpcUnauthenticated, 16)

// Kinds with their family base.
#define QUORVEX_SERVER_EXCEPTION_KINDS(X)                                                                     \
  X(InvalidRequest, GrpcInvalidArgument) X(PortalPathNotDir, GrpcInvalidArgument)                             \
  X(PortalFileTypeNotSupport, GrpcInvalidArgument) X(APIVersionNotSupport, GrpcInvalidArgument)               \
  X(NotFound, GrpcNotFound) X(JobNotExist, GrpcNotFound) X(DatabaseTableNotFound, GrpcNotFound)               \
  X(DatabaseRecordNotFound, GrpcNotFound) X(PortalMissing, GrpcNotFound) X(PortalPathNotFound, GrpcNotFound)  \
  X(KeyPairNotFound, GrpcNotFound) X(StorageConnectionNotFound, GrpcNotFound)                                 \
  X(ExternalStorageNotFound, GrpcNotFound) X(DataCorrupt, GrpcInternal) X(DatabaseRecordNotUnique, GrpcInternal) \
  X(DatabaseDuplicate, GrpcAlreadyExists) X(DatabaseWriteConflict, GrpcResourceExhausted)                     \
  X(TooManyRequest, GrpcResourceExhausted) X(ConnectionLost, GrpcAborted)                                     \
  X(NimbraUserNoPermission, GrpcPermissionDenied) X(MSP_UserNoPermission, GrpcPermissionDenied)               \
  X(DeviceAccessDenied, GrpcPermissionDenied) X(AgentCapabilitiesNotSupported, GrpcUnimplemented)             \
  X(ServerCapabilitiesNotSupported, GrpcUnimplemented) X(PodShutdown, GrpcUnavailable)                        \
  X(NeedResume, GrpcUnavailable) X(CanNotResume, GrpcUnavailable) X(RefFileExists, GrpcFailedPrecondition)    \
  X(ImmutableViolation, GrpcFailedPrecondition) X(ServerNoSpace, GrpcFailedPrecondition)                      \
  X(ServerNoQuota, GrpcFailedPrecondition) X(InvalidLinkKey, GrpcFailedPrecondition)                          \
  X(UnderMaintenance, GrpcFailedPrecondition) X(VaultNotMounted, GrpcFailedPrecondition)                      \
  X(InconsistentParam, GrpcFailedPrecondition) X(ExternalStorageDataCorrupted, GrpcFailedPrecondition)        \
  X(InvalidSignature, GrpcUnauthenticated) X(InvalidAccessKey, GrpcUnauthenticated)                           \
  X(AccessKeyRevoked, GrpcUnauthenticated) X(ClientTimeSkew, GrpcUnauthenticated)                             \
  X(ReAuthenticationNeeded, GrpcUnauthenticated) X(Unauthorized, GrpcUnauthenticated)

namespace quorvex {
namespace exception {
namespace server {

// Is the base of every server kind. The families below derive from it and set their gRPC status in
// the constructor body, after the base constructor has left the default of 13. Each kind inherits
// its family's constructors through using, so it keeps that status. For example,
// JobNotExist("gone") reports 5 from GrpcNotFound and PodShutdown reports 14. A ServerException
// built directly keeps 13. Kinds here share some names with the general kinds, such as NotFound,
// but they are distinct types with distinct qualified names.
QUORVEX_EXCEPTION_KIND(ServerException, Exception)

// The three constructor forms of the root, each followed by setting the
// family's gRPC status code.
#define QUORVEX_DECLARE_GRPC_FAMILY(Family, status)                                                        \
  class Family : public ServerException {                                                                  \
   public:                                                                                                 \
    template <typename... Values>                                                                          \
    explicit Family(const std::string& text, const Values&... values) : ServerException(text, values...) { \
      _setGrpcStatusCode(status);                                                                          \
    }                                                                                                      \
    template <typename... Values>                                                                          \
    Family(int code, const Json::Value& params, const std::string& text, const Values&... values)          \
        : ServerException(code, params, text, values...) {                                                 \
      _setGrpcStatusCode(status);                                                                          \
    }                                                                                                      \
    template <typename... Values>                                                                          \
    Family(const Json::Value& params, const std::string& text, const Values&... values)                    \
        : ServerException(params, text, values...) {                                                       \
      _setGrpcStatusCode(status);                                                                          \
    }                                                                                                      \
    static const std::string _ExceptionName;                                                               \
  };
QUORVEX_GRPC_FAMILIES(QUORVEX_DECLARE_GRPC_FAMILY)
#undef QUORVEX_DECLARE_GRPC_FAMILY

#define QUORVEX_DECLARE_SERVER_KIND(Kind, Family) QUORVEX_EXCEPTION_KIND(Kind, Family)
QUORVEX_SERVER_EXCEPTION_KINDS(QUORVEX_DECLARE_SERVER_KIND)
#undef QUORVEX_DECLARE_SERVER_KIND

}  // namespace server
}  // namespace exception
}  // namespace quorvex
