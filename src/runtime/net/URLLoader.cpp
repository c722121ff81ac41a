/*
 * Runs one HTTP transfer at a time and turns its answer into events. load() keeps the transfer's
 * id, finish() is its callback, and a non-zero id means a load is under way.
 */
#include "runtime/net/URLLoader.h"

#include "runtime/trace/Trace.h"

namespace rt {

void URLLoader::load(const URLRequest& request) {
  close();
  data_.clear();
  status_ = 0;
  finalUrl_.clear();
  transfer_ = HttpClient::instance().start(request, [this](const HttpResponse& r) { finish(r); });
}

void URLLoader::close() {
  if (transfer_ == 0) return;
  HttpClient::instance().cancel(transfer_);
  transfer_ = 0;
}

void URLLoader::finish(const HttpResponse& r) {
  // Cleared before any event, so a listener calling close() does not cancel a finished transfer.
  transfer_ = 0;
  status_ = r.status;
  finalUrl_ = r.finalUrl;
  auto alive = aliveToken();
  if (r.status != 0) {
    dispatchEvent(HTTP_STATUS, {{"status", r.status}});
    // A listener may have destroyed this loader; its members are out of reach then.
    if (!*alive) return;
  }
  if (r.outcome == HttpResponse::Outcome::Ok && r.status < 400) {
    data_ = r.body;
    dispatchEvent(COMPLETE);
    return;
  }
  std::string reason = r.outcome == HttpResponse::Outcome::Ok ? "HTTP status " + std::to_string(r.status) : r.error;
  trace("net: request failed: ", reason);
  dispatchEvent(r.outcome == HttpResponse::Outcome::SecurityError ? SECURITY_ERROR : IO_ERROR, {{"text", reason}});
}

}  // namespace rt
