/*
 * Runs HTTP transfers through one curl multi handle without blocking the main loop. Starting a
 * transfer configures an easy handle, files it under a fresh id and adds it to the multi handle;
 * the scheduler's poller then moves the data, gathers what has finished and calls the done
 * handlers. The id stored in the easy handle links curl's messages back to the map of transfers. A
 * second set holds the ids whose handlers are still to run, so that a cancel can reach those too.
 * Nothing here locks, so calls belong on the scheduler's thread.
 */
#include "runtime/net/HttpClient.h"

#include <cctype>

#include <curl/curl.h>

#include <tuple>
#include <vector>

#include "runtime/config/Config.h"
#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"

namespace rt {

// Owns what curl refers to during one transfer. It lives on the heap behind a unique_ptr, so the
// address curl holds as write data stays valid when ownership moves from the map to the finished
// list.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  bool tooLarge = false;
  Done done;

  ~Transfer() {
    // The easy handle goes first, because it refers to the header list until it is cleaned up.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

namespace {
CURLM* multiOf(void* m) { return static_cast<CURLM*>(m); }

// Sorts TLS and certificate failures from the rest, which poll reports as I/O errors.
bool isSecurityError(CURLcode code) {
  switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return true;
    default:
      return false;
  }
}
}  // namespace

size_t HttpClient::collect(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // Checked before appending, so the body never outgrows the limit; exactly kMaxBodyBytes still
  // passes. The size option set in start acts on a length the server announces, while this counts
  // the bytes that really arrive, after any decompression.
  if (t->body.size() + n > kMaxBodyBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer with a write error
  }
  t->body.append(data, n);
  return n;
}

namespace {
// Names under the reserved top-level domain "invalid" never resolve.
bool isReservedInvalidHost(const std::string& url) {
  CURLU* parsed = curl_url();
  bool reserved = false;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* host = nullptr;
    if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
      std::string h = host;
      for (char& c : h) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // A full host name may end in a dot: "Game.INVALID." becomes "game.invalid", whose last 8
      // characters then match. A name such as "notinvalid" has no dot there and does not.
      if (!h.empty() && h.back() == '.') h.pop_back();
      reserved = h == "invalid" || (h.size() > 8 && h.compare(h.size() - 8, 8, ".invalid") == 0);
      curl_free(host);
    }
  }
  curl_url_cleanup(parsed);
  return reserved;
}

// Called before curl asks a resolver; a non-zero answer fails the transfer as unresolvable.
int refuseToResolve(void*, void*, void*) { return 1; }
}  // namespace

HttpClient& HttpClient::instance() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Each easy handle must leave the multi handle before it is cleaned up, and the multi handle
  // itself goes last.
  for (auto& [id, t] : transfers_) curl_multi_remove_handle(multiOf(multi_), t->easy);
  transfers_.clear();
  curl_multi_cleanup(multiOf(multi_));
}

void HttpClient::ensurePoller() {
  auto& scheduler = Scheduler::instance();
  // Registers the poller once per scheduler generation; after the generation changes, the next
  // start adds it again.
  if (pollerGeneration_ == scheduler.generation()) return;
  scheduler.addPoller([this] { poll(); });
  pollerGeneration_ = scheduler.generation();
}

HttpClient::TransferId HttpClient::start(const URLRequest& request, Done done) {
  ensurePoller();
  auto t = std::make_unique<Transfer>();
  t->done = std::move(done);
  t->easy = curl_easy_init();
  CURL* e = t->easy;

  std::string url = request.url;
  if (request.method == URLRequest::Method::Get && !request.data.empty()) {
    // An address that already has a query is extended: "/p?a=1" with b=2 becomes "/p?a=1&b=2".
    url += url.find('?') == std::string::npos ? '?' : '&';
    url += request.data.toString();
  }
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  if (request.method == URLRequest::Method::Post) {
    std::string form = request.data.toString();
    // The size must be set before the copy, since it tells curl how many bytes to take. The copy
    // is what lets the local string go out of scope before the transfer runs.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, form.c_str());
    t->headers = curl_slist_append(t->headers, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  }
  std::string agent = request.userAgent.empty() ? kUserAgent : request.userAgent;
  curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());

  long timeoutMs = request.timeoutMs > 0 ? static_cast<long>(request.timeoutMs)
                                         : static_cast<long>(Config::instance().getInt("httpTimeoutMs"));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  // The redirect list matters as much as the first one: a server's redirect cannot lead to a file
  // address or another scheme.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));

  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  TransferId id = ++nextId_;
  // Ids start at 1 and are not pointers to the transfer, so a message whose transfer is gone
  // simply finds no entry in the map.
  curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(id));
  // A reserved name never resolves: it fails at the next poll without asking any resolver, so a
  // game without a settings file sends nothing anywhere.
  if (isReservedInvalidHost(url)) curl_easy_setopt(e, CURLOPT_RESOLVER_START_FUNCTION, refuseToResolve);
  curl_multi_add_handle(multiOf(multi_), e);
  transfers_[id] = std::move(t);
  return id;
}

void HttpClient::cancel(TransferId id) {
  // Silences a handler that poll has gathered but not yet run. Such a transfer has already left
  // transfers_, so the lookup below finds nothing and only the id needs erasing.
  finishing_.erase(id);
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(multiOf(multi_), it->second->easy);
  transfers_.erase(it);
}

void HttpClient::waitForActivity(int ms) {
  int fds = 0;
  curl_multi_poll(multiOf(multi_), nullptr, 0, ms, &fds);
}

void HttpClient::poll() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multiOf(multi_), &running);

  std::vector<std::tuple<TransferId, std::unique_ptr<Transfer>, HttpResponse>> finished;
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multiOf(multi_), &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    auto id = reinterpret_cast<TransferId>(priv);
    auto it = transfers_.find(id);
    if (it == transfers_.end()) continue;
    // Taken out of the map before any handler runs, so activeTransfers no longer counts it by
    // then.
    auto t = std::move(it->second);
    transfers_.erase(it);
    curl_multi_remove_handle(multiOf(multi_), t->easy);

    HttpResponse r;
    CURLcode code = msg->data.result;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
    char* effective = nullptr;
    curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &effective);
    if (effective) r.finalUrl = effective;
    if (code == CURLE_OK) {
      r.outcome = HttpResponse::Outcome::Ok;
      r.body = std::move(t->body);
    } else {
      r.outcome = isSecurityError(code) ? HttpResponse::Outcome::SecurityError : HttpResponse::Outcome::IoError;
      // When collect stops a body, curl reports only a write error, so the flag selects the
      // message that tells the real reason.
      r.error = (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) ? "answer larger than 1 MiB refused"
                                                                   : curl_easy_strerror(code);
    }
    finishing_.insert(id);
    finished.emplace_back(id, std::move(t), std::move(r));
  }
  // Handlers run after the bookkeeping: one may start transfers, or cancel (even destroy the
  // owner of) another that finished in this same round, whose handler then must not run.
  for (auto& [id, t, r] : finished)
    if (finishing_.erase(id)) t->done(r);
}

}  // namespace rt
