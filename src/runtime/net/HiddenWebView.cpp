/*
 * Wraps a URLLoader, passing its completion on as COMPLETE and both of its failure events as one
 * ERROR.
 */
#include "runtime/net/HiddenWebView.h"

namespace rt {

HiddenWebView::HiddenWebView() {
  loader_.addEventListener(URLLoader::COMPLETE, [this](Event&) {
    // Set before dispatching, so COMPLETE handlers already read the final address; without one,
    // the requested address stays.
    if (!loader_.finalUrl().empty()) location_ = loader_.finalUrl();
    dispatchEvent(COMPLETE);
  });
  for (const char* type : {URLLoader::IO_ERROR, URLLoader::SECURITY_ERROR})
    loader_.addEventListener(type, [this](Event& e) { dispatchEvent(ERROR, e.data); });
}

void HiddenWebView::loadURL(const std::string& url) {
  location_ = url;
  URLRequest request(url);
  request.userAgent = kBrowserUserAgent;
  loader_.load(request);
}

void HiddenWebView::dispose() {
  loader_.close();
  removeAllEventListeners();
}

}  // namespace rt
