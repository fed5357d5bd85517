// Server certificates through OpenSSL: fetch one, summarise it, pin a key.
//
// All functions keep no state and may run on any thread at the same time.
// Failures are thrown as quorvex::exception::Exception (catch std::exception
// and log what()).
#pragma once

#include <chrono>
#include <string>

#include "connection/proxy-info.h"
#include "credential/ssl-util/cert-info.h"

// How long GetCertificate may take for the name lookup, connecting, the proxy
// tunnel and the TLS handshake together.
constexpr std::chrono::milliseconds kGetCertificateTimeout = std::chrono::seconds(15);

// Opens a TLS connection to `host` on `port`, directly or, when the proxy's
// `use_proxy` is set, through an HTTP CONNECT tunnel of that proxy (with Basic
// credentials when it has a user name), and returns the certificate the server
// presents as PEM. The certificate is not verified: the point is to show the
// user one that failed verification. The host name is sent as server name
// indication unless it is an IP address. Everything, the name lookup included,
// must be done within `timeout`: a lookup the resolver has not answered by then
// is abandoned on a worker thread of its own, which ends when the resolver
// gives up. Each address the name gives is tried in turn. Throws on every failure, including a host that is empty or holds
// blanks or control characters. Blocks its caller.
std::string GetCertificate(const std::string& host, const ProxyInfo& proxy,
                           std::chrono::milliseconds timeout = kGetCertificateTimeout, int port = 443);

// Summarises a PEM certificate. The empty text gives an empty CertInfo; text
// that is no PEM certificate, or a subject or issuer without a common name,
// throws.
CertInfo ParseCertificate(const std::string& pem);

// The pin of an elliptic-curve public key given as PEM: Base64 of the SHA-256
// of its DER SubjectPublicKeyInfo (44 characters). The text is read up to its
// first zero byte. Any other key, or text that is no public key, gives the
// empty text. Never throws.
std::string pemToBase64SHA256(const std::string& pem);

// libcurl's pin of any public key given as PEM: "sha256//" + Base64 of the
// SHA-256 of its DER SubjectPublicKeyInfo. The empty text for text that is no
// public key. Never throws.
std::string publicKeyPin(const std::string& pem);
