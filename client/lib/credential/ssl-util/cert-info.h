// What the wizard is shown of a server certificate it may choose to accept.
#pragma once

#include <string>

// A plain value; all texts are empty when default-constructed.
struct CertInfo {
  std::string subject;      // common name of the subject
  std::string issuer;       // common name of the issuer
  std::string expire_date;  // not-after time as ASN1_TIME_print writes it ("Dec 31 23:59:59 2035 GMT")
  std::string public_key;   // the public key as PEM (SubjectPublicKeyInfo)
  std::string certificate;  // the PEM text that was parsed, unchanged
};
