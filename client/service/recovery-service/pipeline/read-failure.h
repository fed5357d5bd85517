// What a failed stream read of the read/write stage ends with: the result
// code the restore reports and whether it counts as a cancel.
#pragma once

#include <cstdint>
#include <exception>

struct ReadFailure {
  uint64_t code;  // a Recovery::ClientError value
  bool cancel;    // status "cancel" (no restore result) rather than "error"
};

// Classifies the exception `failure` holds, logging it as the stage does:
// a missing dedup job, a met stop condition and a kit cancel are cancels
// (code 3); a restore-side failure reads 0x4003; kit kinds map to connection,
// decryption, suspension, certificate and data-loss codes; anything else
// 0x4003. A null pointer reads 0x4003. Thread-safe.
ReadFailure classifyReadFailure(std::exception_ptr failure);
