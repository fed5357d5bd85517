/*
 * Carries out HTTP exchanges over libcurl. sendImpl builds a fresh easy handle for each exchange
 * and sets on it the headers, cookies, HTTPS-only protocols, time limits, progress callback, body
 * source and sink, proxy, TLS checks and key pin. It then drives the transfer through a private
 * multi handle in perform, and afterwards fills the Response with status, headers, cookies, time
 * and the parsed JSON body. send makes one call to sendImpl, sendRetry loops over it, and Post,
 * Delete, Patch, Put and Get each build a Request and pass it to send.
 */
#include "protocol/http/curl-sender.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>
#include <type_traits>

#include "base/socket-message-mask.h"
#include "cache/kv-service.h"
#include "protocol/http/header-parser.h"

namespace Nimbra {
namespace Http {

// The build stops if curl_off_t is ever a type other than int64_t, because process_callback is
// installed as CURLOPT_XFERINFOFUNCTION with no adapter in between.
static_assert(std::is_same<curl_off_t, int64_t>::value, "the progress callback is handed to libcurl as it is");

namespace {

// How often a transfer wakes to run the progress callback, so that an abort
// flag ends even a transfer that receives nothing within a fraction of a second.
constexpr int kPollMilliseconds = 100;
// The whole-transfer limit used when a progress callback is set and `no_progress` is false.
constexpr long kProgressTimeoutSeconds = 3600;
constexpr long kShortTimeoutSeconds = 60;
// Used only when `use_port` is set and the Addition's port is empty.
const char* const kDefaultPort = "8443";

// These deleters let unique_ptr free libcurl handles, header lists and files on every early return
// in sendImpl.
struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MultiDeleter {
  void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct FileCloser {
  void operator()(FILE* file) const { fclose(file); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Multi = std::unique_ptr<CURLM, MultiDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;
using File = std::unique_ptr<FILE, FileCloser>;

// Accepts every byte by returning the full length it was given; libcurl treats any other return
// value as a write error.
size_t writeCB(char* data, size_t size, size_t count, void* text) {
  static_cast<std::string*>(text)->append(data, size * count);
  return size * count;
}

// libcurl always passes a size of 1, so the item count from fwrite equals the byte count; a short
// write makes libcurl abort the transfer.
size_t writeFileCB(char* data, size_t size, size_t count, void* file) {
  return fwrite(data, size, count, static_cast<FILE*>(file));
}

// `remaining` starts at the file size taken from stat and goes down with each read, so the upload
// never sends more than that size.
struct UploadState {
  FILE* file;
  curl_off_t remaining;
};

// Gives libcurl at most `remaining` bytes per call. For a 10-byte file and a 16384-byte buffer,
// the first call returns 10 and leaves `remaining` at 0, and the next call returns 0, which ends
// the upload; a failed fread also returns 0.
size_t readCB(char* buffer, size_t size, size_t count, void* state) {
  auto* upload = static_cast<UploadState*>(state);
  size_t length = std::min<size_t>(static_cast<size_t>(upload->remaining), size * count);
  if (length == 0) return 0;
  if (fread(buffer, length, 1, upload->file) != 1) return 0;
  upload->remaining -= static_cast<curl_off_t>(length);
  return length;
}

// Lets any callable serve as the pre-request callback; it gets a null opaque
// pointer, as a plain function handed straight to libcurl would.
int prereqTrampoline(void* callback, char* primaryIp, char* localIp, int primaryPort, int localPort) {
  return (*static_cast<const PrereqCallback*>(callback))(nullptr, primaryIp, localIp, primaryPort, localPort);
}

// Only a time-out and a failed peer verification get their own result; every other libcurl error,
// including the CURLE_OUT_OF_MEMORY that perform reports on setup failure, becomes SEND_FAILED.
int convertError(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return SEND_TIMED_OUT;
    case CURLE_PEER_FAILED_VERIFICATION:
      return SEND_PEER_UNVERIFIED;
    default:
      return SEND_FAILED;
  }
}

// A non-empty raw_payload is sent byte for byte; otherwise the JSON payload is written compactly,
// because the empty indentation drops all whitespace.
std::string payloadText(const Request& request) {
  if (!request.raw_payload.empty()) return request.raw_payload;
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, request.payload);
}

// DELETE, PATCH and PUT only replace the verb; their body is still set later through
// CURLOPT_POSTFIELDS.
void setMethod(CURL* easy, Method method) {
  switch (method) {
    case Method::GET:
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
      break;
    case Method::POST:
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      break;
    case Method::DELETE:
    case Method::PATCH:
    case Method::PUT:
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, getHttpMethodString(method).c_str());
      break;
  }
}

// Runs the transfer, waking every kPollMilliseconds so that libcurl runs the
// progress callback (and so the abort check) whatever state the transfer is in.
CURLcode perform(CURL* easy) {
  // The multi handle exists only for this call. The easy handle is detached before the multi
  // handle is freed, so the caller can still read the transfer's info.
  Multi multi(curl_multi_init());
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
  CURLcode result = CURLE_OK;
  for (;;) {
    int running = 0;
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      result = CURLE_RECV_ERROR;
      break;
    }
    if (running == 0) {
      int left = 0;
      CURLMsg* message = curl_multi_info_read(multi.get(), &left);
      // The transfer's own result comes from its DONE message; if that message is missing, the
      // result is reported as a receive error.
      result = (message && message->msg == CURLMSG_DONE) ? message->data.result : CURLE_RECV_ERROR;
      break;
    }
    // The wait ends after kPollMilliseconds even with no socket activity, so the loop runs
    // curl_multi_perform again and the progress callback gets its chance to abort.
    if (curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK) {
      result = CURLE_RECV_ERROR;
      break;
    }
  }
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

}  // namespace

CurlSender::CurlSender(int retries, const CodeList& accepted) : retries(retries), accepted_codes(accepted) {}

CurlSender::~CurlSender() = default;

std::string CurlSender::buildUrl(const Request& request, const Addition& addition) {
  std::string url = request.base_url;
  if (addition.use_port) url += ":" + (addition.port.empty() ? std::string(kDefaultPort) : addition.port);
  url += request.path;

  Easy escaper(curl_easy_init());
  bool first = true;
  for (const auto& query : request.queries) {
    url += first ? "?" : "&";
    first = false;
    // The easy handle is used only for escaping. A value that cannot be escaped is left out, along
    // with its name.
    char* escaped = escaper ? curl_easy_escape(escaper.get(), query.second.data(), static_cast<int>(query.second.size()))
                            : nullptr;
    if (!escaped) continue;
    url += query.first + "=" + escaped;
    curl_free(escaped);
  }
  // Only a base URL that names the scheme itself is left as it is; any other
  // scheme is refused by the transfer, which speaks HTTPS only.
  if (!addition.keep_scheme && request.base_url.find("://") == std::string::npos) url = "https://" + url;
  return url;
}

int CurlSender::send(const Request& request, Response& response, std::string* error, Addition addition) {
  return sendImpl(request, response, error, addition);
}

// With retries = 3 and no accepted status, the loop makes tries at counter 2, 1 and 0, with two
// one-second waits between them. An empty accepted list never ends the loop early, and a try
// counts as accepted only when its result is SEND_OK.
int CurlSender::sendRetry(const Request& request, Response& response, std::string* error, Addition addition) {
  int counter = retries;
  for (;;) {
    --counter;
    int result = sendImpl(request, response, error, addition);
    for (Code accepted : accepted_codes)
      if (result == SEND_OK && response.code == accepted) return SEND_OK;
    std::cout << "Retry http request: " << request.base_url << request.path << " code: " << response.code
              << std::endl;
    if (counter < 1) return result;
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
}

int CurlSender::sendImpl(const Request& request, Response& response, std::string* error, Addition addition) {
  // `error` may be null, in which case the message is dropped and only the result code is
  // returned.
  auto fail = [error](int result, const std::string& message) {
    if (error) *error = message;
    return result;
  };

  Easy easy(curl_easy_init());
  if (!easy) return fail(SEND_FAILED, "Failed to initialize curl instance");
  CURL* handle = easy.get();

  curl_slist* headerList = nullptr;
  // The three default headers go first and the request's own headers are appended after them.
  for (const char* line : {"Accept: application/json", "Content-Type: application/json", "charsets: utf-8"})
    headerList = curl_slist_append(headerList, line);
  for (const auto& header : request.headers)
    headerList = curl_slist_append(headerList, (header.first + ": " + header.second).c_str());
  List headers(headerList);

  std::string cookieText;
  // Cookies are joined as "name=value;" pairs with a trailing semicolon, for example "a=1;b=2;".
  for (const auto& cookie : request.cookies) cookieText += cookie.first + "=" + cookie.second + ";";
  if (!cookieText.empty()) curl_easy_setopt(handle, CURLOPT_COOKIE, cookieText.c_str());

  char errorBuffer[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
  // Stops libcurl from using signals, such as for time-outs during name lookup, which matters when
  // several threads send at once.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);

  // Speak HTTPS only, redirects included: nothing goes out in clear text.
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");

  // Every transfer can be aborted and none waits long for a dead server;
  // `no_progress` only chooses the short limit.
  bool longTransfer = process_callback != nullptr && !addition.no_progress;
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, longTransfer ? kProgressTimeoutSeconds : kShortTimeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connect_timeout);
  if (process_callback) {
    // libcurl never calls the progress callback unless NOPROGRESS is cleared.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, process_callback);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, nullptr);
  }

  std::string replyText;
  File downloadFile;
  if (request.download_path.empty()) {
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeCB);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &replyText);
  } else {
    // Opening with "wb" empties an existing file before the transfer starts. The file closes when
    // sendImpl returns.
    downloadFile.reset(fopen(request.download_path.c_str(), "wb"));
    if (!downloadFile) return fail(SEND_FAILED, "Failed to open file, path: " + request.download_path);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeFileCB);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, downloadFile.get());
  }

  File uploadFile;
  UploadState upload{nullptr, 0};
  if (!request.upload_path.empty()) {
    struct stat info;
    // stat runs before fopen so that the exact upload size is known for CURLOPT_INFILESIZE_LARGE
    // and for readCB's count.
    if (stat(request.upload_path.c_str(), &info) != 0) return fail(SEND_FAILED, "failed to stat " + request.upload_path);
    uploadFile.reset(fopen(request.upload_path.c_str(), "rb"));
    if (!uploadFile) return fail(SEND_FAILED, "failed to open: " + request.upload_path);
    upload = {uploadFile.get(), static_cast<curl_off_t>(info.st_size)};
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, readCB);
    // `upload` lives in this frame, so it outlives perform, which is the only place readCB is
    // called.
    curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, upload.remaining);
  }

  std::string headerText;
  // The header callback receives the headers of every response in a redirect chain, and all of
  // them end up in headerText for parseHeader.
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, writeCB);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &headerText);
  // An empty file name turns on libcurl's in-memory cookie engine without reading any file; this
  // is what makes CURLINFO_COOKIELIST return cookies later.
  curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);

  std::string proxyAddress, proxyCredentials;
  if (request.proxy.use_proxy) {
    // Port 0 of a stored proxy record stands for the usual proxy port.
    proxyAddress = request.proxy.url + ":" + std::to_string(request.proxy.effectivePort());
    curl_easy_setopt(handle, CURLOPT_PROXY, proxyAddress.c_str());
    if (request.proxy.active_auth) {
      proxyCredentials = request.proxy.username + ":" + request.proxy.password;
      curl_easy_setopt(handle, CURLOPT_PROXYUSERPWD, proxyCredentials.c_str());
    }
  }

  // A non-zero `addition.timeout` replaces both the one-hour and the 60-second limit; 0 keeps
  // whichever of those applied.
  if (addition.timeout != 0) curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(addition.timeout));
  if (addition.prereq_callback) {
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, prereqTrampoline);
    // The data pointer refers to sendImpl's own by-value copy of the Addition, which stays alive
    // until perform returns.
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, &addition.prereq_callback);
  }
  long verify = addition.allow_untrusted ? 0L : 1L;
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, verify);
  // A VERIFYHOST value of 2 requires the certificate to match the host name; `allow_untrusted`
  // turns off both this check and peer verification.
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, addition.allow_untrusted ? 0L : 2L);
  if (!addition.skip_pin) {
    // An empty pin never matches: without a stored key nothing is sent.
    if (addition.pinned_key.empty())
      Cache::KVService::getInstance()->get(Cache::KVService::KEY_DP_PUB_KEY, addition.pinned_key);
    curl_easy_setopt(handle, CURLOPT_PINNEDPUBLICKEY, addition.pinned_key.c_str());
  }
  // When ca_path is empty, libcurl uses its built-in CA bundle.
  if (!ca_path.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, ca_path.c_str());

  setMethod(handle, request.method);
  std::string body;
  // GET requests and file uploads carry no payload body.
  if (request.method != Method::GET && request.upload_path.empty()) {
    // `body` lives until sendImpl returns, which is required because libcurl does not copy
    // CURLOPT_POSTFIELDS. The explicit size lets libcurl skip measuring the string.
    body = payloadText(request);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
  }

  std::string url = buildUrl(request, addition);
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());

  CURLcode code = perform(handle);
  if (code != CURLE_OK) {
    // The detailed text that libcurl wrote into the buffer takes priority over the generic text
    // for the code.
    const char* text = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    return fail(convertError(code), std::string("curl easy perform failed: ") + text + "(" +
                                        std::to_string(static_cast<int>(code)) + ") with url " + url);
  }

  long status = 0;
  double totalTime = 0;
  curl_slist* cookieList = nullptr;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(handle, CURLINFO_COOKIELIST, &cookieList);
  curl_easy_getinfo(handle, CURLINFO_TOTAL_TIME, &totalTime);
  // The cookie list returned by CURLINFO_COOKIELIST belongs to the caller, and List frees it.
  List cookies(cookieList);
  response.code = status;
  response.total_time = totalTime;
  response.headers = parseHeader(headerText);
  // The cookie list is cleared first, so the repeated tries of sendRetry on the same Response do
  // not pile up cookies.
  response.cookies.clear();
  for (curl_slist* entry = cookies.get(); entry; entry = entry->next) response.cookies.emplace_back(entry->data);

  // A download writes its body to the file and leaves replyText empty, so it returns here;
  // response.data keeps whatever it held before.
  if (replyText.empty()) return SEND_OK;
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string readerErrors;
  if (!reader->parse(replyText.data(), replyText.data() + replyText.size(), &response.data, &readerErrors))
    // The message reaches the logs through the response's "error_desc": the
    // reply's secret members are blanked in it.
    return fail(SEND_REPLY_NOT_JSON, "Failed to parse server response: '" + Recovery::maskedReceived(replyText) +
                                         "', err: " + readerErrors);
  return SEND_OK;
}

std::shared_ptr<Response> CurlSender::sendPayload(Method method, const std::string& base_url, const std::string& path,
                                                  const std::string& payload, const HeaderMap& headers,
                                                  const CookieMap& cookies, std::string* error) {
  Request request;
  request.base_url = base_url;
  request.path = path;
  request.method = method;
  request.headers = headers;
  request.cookies = cookies;
  // A payload that does not parse returns null before anything is sent, with parsePayload's
  // message in *error.
  if (parsePayload(payload, request.payload, error) != 0) return nullptr;
  auto response = std::make_shared<Response>();
  // send's result is not passed on. After a failed transfer the Response keeps the fields of a
  // fresh one, so callers must check *error or the code.
  send(request, *response, error, Addition());
  return response;
}

std::shared_ptr<Response> CurlSender::Post(const std::string& base_url, const std::string& path,
                                           const std::string& payload, const HeaderMap& headers,
                                           const CookieMap& cookies, std::string* error) {
  return sendPayload(Method::POST, base_url, path, payload, headers, cookies, error);
}

std::shared_ptr<Response> CurlSender::Delete(const std::string& base_url, const std::string& path,
                                             const std::string& payload, const HeaderMap& headers,
                                             const CookieMap& cookies, std::string* error) {
  return sendPayload(Method::DELETE, base_url, path, payload, headers, cookies, error);
}

std::shared_ptr<Response> CurlSender::Patch(const std::string& base_url, const std::string& path,
                                            const std::string& payload, const HeaderMap& headers,
                                            const CookieMap& cookies, std::string* error) {
  return sendPayload(Method::PATCH, base_url, path, payload, headers, cookies, error);
}

std::shared_ptr<Response> CurlSender::Put(const std::string& base_url, const std::string& path,
                                          const std::string& payload, const HeaderMap& headers,
                                          const CookieMap& cookies, std::string* error) {
  return sendPayload(Method::PUT, base_url, path, payload, headers, cookies, error);
}

// Get sets no method and no payload; the Request's default method is used as it is.
std::shared_ptr<Response> CurlSender::Get(const std::string& base_url, const std::string& path, QueryList&& queries,
                                          const HeaderMap& headers, const CookieMap& cookies, std::string* error) {
  Request request;
  request.base_url = base_url;
  request.path = path;
  request.queries = std::move(queries);
  request.headers = headers;
  request.cookies = cookies;
  auto response = std::make_shared<Response>();
  send(request, *response, error, Addition());
  return response;
}

}  // namespace Http
}  // namespace Nimbra
