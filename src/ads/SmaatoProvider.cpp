/*
 * Runs an image banner through two picture slots, one waiting and one on show, paced by timers. A
 * hidden page's location yields the user agent, and no ad request leaves until it is known. Each
 * show check moves the waiting picture on show and then asks for the next ad, whose XML answer
 * starts the picture load that refills the waiting slot. Click address and beacons move along with
 * their picture. refreshURL rebuilds the query text that the ad request, picture, beacon and click
 * addresses share.
 */
#include "ads/SmaatoProvider.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>

#include "ads/ClassicEscape.h"
#include "ads/InternetIPProvider.h"
#include "games/lexmoor/RequestEncoding.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "runtime/config/Config.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/net/HiddenWebView.h"
#include "runtime/net/Loader.h"
#include "runtime/net/NavigateToURL.h"
#include "runtime/net/URLLoader.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Timer.h"
#include "runtime/trace/Trace.h"

namespace lexmoor {

std::optional<std::string> SmaatoProvider::countryCode = "non";

namespace {

std::string escaped(std::string_view text) { return ClassicEscape::escape(ClassicEscape::fromUtf8(text)); }

// Only web addresses from an answer are loaded or opened.
bool isWebAddress(const std::string& address) {
  std::string head = address.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  if (head.rfind("http://", 0) != 0 && head.rfind("https://", 0) != 0) return false;
  return rt::isOpenableAddress(address);
}

// Null counts as empty text, and text of blanks alone returns early because there is no last
// character to measure to. For " ad \n" the first kept index is 1 and the last 2, so the length is
// 2 - 1 + 1 = 2.
std::string trimmed(const char* text) {
  std::string s = text ? text : "";
  const char* space = " \t\r\n";
  auto first = s.find_first_not_of(space);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// An element's name without its namespace prefix: the service may answer in a namespace.
std::string_view localName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  if (auto colon = name.rfind(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
  return name;
}

// A missing element comes back as a null node, which pugixml lets callers query further: its
// children are none and its text is empty, so nested lookups need no checks between them.
pugi::xml_node child(const pugi::xml_node& parent, std::string_view name) {
  for (auto node : parent.children())
    if (node.type() == pugi::node_element && localName(node) == name) return node;
  return {};
}

// The pixels go at once, not when the last holder lets go.
void freed(std::shared_ptr<rt::Bitmap>& picture) {
  if (picture) picture->disposePixels();
  picture.reset();
}

}  // namespace

SmaatoProvider::SmaatoProvider(std::int64_t pubID, std::int64_t adID, std::string siteID, bool isIPAD,
                               double refreshFrequency)
    : isIPAD_(isIPAD), refreshFrequency_(refreshFrequency * 1000), pID_(pubID), aID_(adID), sideID_(std::move(siteID)) {
  setName("smaatoProvider");
  if (isIPAD_) dimensionX_ = 720, dimensionY_ = 89;
  uuid_ = MyAD::uuid();
  countryCode = MyAD::countryCode();

  myLoader_ = std::make_unique<rt::Loader>();
  myLoader_->setMaxPixels(kMaxPicturePixels);
  myLoader_->addEventListener(rt::Loader::COMPLETE, [this](rt::Event&) { picloaded(); });
  // A picture that cannot be loaded leaves the waiting slot empty, and nothing else.
  for (const char* type : {rt::URLLoader::IO_ERROR, rt::URLLoader::SECURITY_ERROR})
    myLoader_->addEventListener(type, [this](rt::Event&) { pictureAwaited_ = false; });

  // The listener goes on before the load starts, so the completion cannot be missed.
  webView_ = std::make_unique<rt::HiddenWebView>();
  webView_->addEventListener(rt::HiddenWebView::COMPLETE, [this](rt::Event&) { webvToStage(); });
  webView_->loadURL(redirectPage());

  refreshIP_ = std::make_unique<rt::Timer>(kRefreshMs, 0);
  refreshIP_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { refreshURL(); });
  internetProvider_ = std::make_unique<InternetIPProvider>();
  // Needs uuid_ and isIPAD_ set above, and fills smaatoRequest_ before a request can use it. The
  // device value is still empty here unless another provider of the run has learnt the agent.
  refreshURL();
  internetProvider_->addEventListener(InternetIPProvider::NEW_IP, [this](rt::Event&) { refreshURL(); });

  smaatoReqAdURLLoader_ = std::make_unique<rt::URLLoader>();
  smaatoReqAdURLLoader_->addEventListener(rt::URLLoader::COMPLETE, [this](rt::Event&) { onSmaatoReqAdLoaderComplete(); });
  addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onSmaatoAdClicked(); });
  refreshIP_->start();

  // Fires once; checkShow re-arms it with the delay it picks. The first request leaves from this
  // check unless the owner calls requestSmaatoAd sooner.
  checkTimer_ = std::make_unique<rt::Timer>(kFirstCheckMs, 1);
  checkTimer_->addEventListener(rt::Timer::TIMER_COMPLETE, [this](rt::Event&) { checkShow(); });
  checkTimer_->start();
}

SmaatoProvider::~SmaatoProvider() { dispose(); }

// Also runs from the destructor, so it may come a second time and tests the pointers first. The
// shown picture must leave the display list before its slot is emptied; the waiting one was never
// added to it.
void SmaatoProvider::dispose() {
  for (auto* timer : {refreshIP_.get(), checkTimer_.get(), retriggerRetrieve_.get()})
    if (timer) timer->stop();
  if (smaatoReqAdURLLoader_) smaatoReqAdURLLoader_->close();
  if (myLoader_) myLoader_->close();
  pictureAwaited_ = false;
  if (webView_) webView_->dispose();
  for (auto& view : loadersRef_) view->dispose();
  loadersRef_.clear();
  internetProvider_.reset();
  if (thePic_) removeChild(thePic_.get());
  freed(thePic_);
  freed(thePic1_);
}

// Keeps what lies between "://" and the next slash, port included; without a scheme the text is
// simply cut at its first slash.
std::string SmaatoProvider::redirectPage() {
  std::string base = RequestEncoding::phpPath();
  auto scheme = base.find("://");
  std::string host = scheme == std::string::npos ? base : base.substr(scheme + 3);
  host = host.substr(0, host.find('/'));
  return "http://" + host + "/redirect.html";
}

// Skips the 9 letters of the word plus 3 characters, and drops the last 2 of the text:
// "useragent***Abc**" has 17 characters, so 17 - 2 - 12 = 3 remain, "Abc". Nothing returned means
// the word is absent and the caller tries again; an empty string means the word is there with no
// text to take. The first size test keeps the unsigned subtraction after it from wrapping.
std::optional<std::u16string> SmaatoProvider::agentOf(std::u16string_view decoded) {
  auto p = decoded.find(u"useragent");
  if (p == std::u16string_view::npos) return std::nullopt;
  const std::size_t from = p + 12;
  if (decoded.size() < from + 2 || decoded.size() - from <= 2) return std::u16string();
  return std::u16string(decoded.substr(from, decoded.size() - 2 - from));
}

void SmaatoProvider::webvToStage() {
  rt::trace("webvtostage okay");
  webView_->removeEventListeners(rt::HiddenWebView::COMPLETE);
  // The retry timer must exist before the first check below, which re-arms it when the agent is
  // absent.
  retriggerRetrieve_ = std::make_unique<rt::Timer>(kUserAgentRetryMs, 1);
  retriggerRetrieve_->addEventListener(rt::Timer::TIMER_COMPLETE, [this](rt::Event&) { useragentComplete(); });
  useragentComplete();
}

void SmaatoProvider::useragentComplete() {
  ++userAgentChecks_;
  const std::u16string decoded = ClassicEscape::unescape(ClassicEscape::fromUtf8(webView_->location()));
  auto agent = agentOf(decoded);
  if (!agent) {
    // The first check is immediate, so 20 checks span 19 waits of 3717 ms, about 71 seconds. After
    // giving up, requestSmaatoAd keeps returning early unless another provider learns the agent.
    if (userAgentChecks_ < kMaxUserAgentChecks) {
      retriggerRetrieve_->reset();
      retriggerRetrieve_->start();
    } else {
      rt::trace("banner: redirect.html never gave the user agent; no ads this run");
      webView_->dispose();
    }
    return;
  }
  rt::trace("t:", ClassicEscape::toUtf8(decoded));
  rt::trace("agent:", ClassicEscape::toUtf8(*agent));
  // Stored already escaped, as refreshURL appends it unchanged. Without the rebuild below,
  // requests would go out with the old device value until the next refresh.
  myUserAgent = ClassicEscape::escape(*agent);
  webView_->dispose();
  refreshURL();
}

void SmaatoProvider::refreshURL() {
  // The device's address for the service, worked out as before; no key of the query carries it.
  myIP_ = MyAD::ip();
  // The looked-up address steps in only when the bridge gives none; the provider pointer is null
  // after dispose.
  if ((!myIP_ || *myIP_ == "none") && internetProvider_ && internetProvider_->theIP()) myIP_ = internetProvider_->theIP();

  // Built without a leading "?" or "&", because each user of the text adds its own joint.
  url_.clear();
  url_ += "adspace=" + std::to_string(aID_);
  url_ += "&pub=" + std::to_string(pID_);
  url_ += "&client=" + escaped("somaapi-400");
  url_ += "&format=IMG";
  url_ += "&response=XML";
  url_ += std::string("&dimension=") + (isIPAD_ ? "Leader" : "xlarge");
  url_ += "&formatstrict=true";
  url_ += "&device=" + myUserAgent.value_or("");
  url_ += "&beacon=true";
  url_ += "&ownid=" + escaped(uuid_.value_or(""));
  smaatoRequest_ = rt::URLRequest(rt::Config::instance().get("adServiceAddress") + "/oapi/reqAd.jsp?" + url_);
  rt::trace("smaato URL:", url_);
}

bool SmaatoProvider::adRequestPending() const { return smaatoReqAdURLLoader_ && smaatoReqAdURLLoader_->loading(); }

// A call made too early is dropped, not queued; the next show check asks again.
void SmaatoProvider::requestSmaatoAd() {
  if (!myUserAgent || !smaatoReqAdURLLoader_) return;
  try {
    // A throw must not escape: checkShow calls this before re-arming its timer, and the banner
    // would stop changing.
    smaatoReqAdURLLoader_->load(smaatoRequest_);
  } catch (const std::exception& e) {
    rt::trace("banner: request not sent: ", e.what());
  }
}

// Answers turned away up to the status test leave the waiting picture, its beacons and its click
// address as they were.
void SmaatoProvider::onSmaatoReqAdLoaderComplete() {
  const std::string& text = smaatoReqAdURLLoader_->data();
  if (text.size() > kMaxAnswerBytes) {
    rt::trace("banner: answer of ", text.size(), " bytes refused");
    return;
  }
  pugi::xml_document doc;
  // pugixml leaves document types out of the tree by default; the extra flag makes them visible to
  // the loop below.
  if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype)) return;
  // A document type could declare entities; the service has no need of one.
  for (auto node : doc.children())
    if (node.type() == pugi::node_doctype) {
      rt::trace("banner: answer with a document type refused");
      return;
    }
  auto root = doc.document_element();
  const std::string status = trimmed(child(root, "status").child_value());
  rt::trace("xmlData = ", text);
  if (status != "success") return;

  auto ad = child(child(root, "ads"), "ad");
  const std::string link = trimmed(child(ad, "link").child_value());
  // Kept apart from smaatoClickURL_, which still belongs to the picture on show. Its form is
  // checked at the tap.
  smaatoClickURL1_ = trimmed(child(ad, "action").attribute("target").value());
  loadingBeacons_.clear();
  for (auto beacon : child(ad, "beacons").children()) {
    // Counts accepted beacons only, so skipped entries do not use up the five places.
    if (loadingBeacons_.size() == kMaxBeacons) break;
    if (beacon.type() != pugi::node_element || localName(beacon) != "beacon") continue;
    const std::string address = trimmed(beacon.child_value());
    if (address.empty()) continue;
    if (!isWebAddress(address)) {
      rt::trace("banner: beacon that is no web address skipped");
      continue;
    }
    loadingBeacons_.push_back(address);
  }
  // An accepted answer displaces both the waiting picture and the one still loading, even if its
  // own link is then refused. Otherwise an older picture could be shown with this answer's click
  // address and beacons.
  freed(thePic1_);
  waitingBeacons_.clear();
  pictureAwaited_ = false;
  myLoader_->close();
  if (!isWebAddress(link)) {
    rt::trace("banner: picture that is no web address skipped");
    return;
  }
  pictureAwaited_ = true;
  myLoader_->load(rt::URLRequest(link + "?" + url_));
}

// The flag is down when the load was cancelled or replaced, so a late completion changes nothing.
void SmaatoProvider::picloaded() {
  if (!pictureAwaited_) return;
  pictureAwaited_ = false;
  auto content = myLoader_->content();
  freed(thePic1_);
  if (!content || cairo_image_surface_get_height(content.get()) > kMaxPictureHeight) return;
  auto data = rt::BitmapData::fromSurface(cairo_surface_reference(content.get()));
  if (!data || data->width() <= 0 || data->height() <= 0) return;
  thePic1_ = std::make_shared<rt::Bitmap>(data, true);
  // Each axis is scaled on its own, so proportions may change: a 320 by 50 picture in a 640 by 100
  // banner gets 2 and 2. The size test above rules out division by zero.
  thePic1_->setScaleX(dimensionX_ / data->width());
  thePic1_->setScaleY(dimensionY_ / data->height());
  waitingBeacons_ = std::move(loadingBeacons_);
  loadingBeacons_.clear();
  pic1Time_ = rt::Scheduler::instance().now();
  // An empty banner shows the picture at once; otherwise it waits for the next check.
  if (!thePic_) checkShow();
}

// Reached from the timer or straight from picloaded, hence the stop first. The shown picture comes
// down at every check, with or without a successor; the next check follows after 25 seconds with a
// picture and 10 without.
void SmaatoProvider::checkShow() {
  checkTimer_->stop();
  double delay = kShowMs;
  // With 25 seconds between checks, a picture that arrived 1 second after the last one is 24
  // seconds old and dropped; one that arrived 3 seconds after it is 22 seconds old and shown.
  if (thePic1_ && rt::Scheduler::instance().now() - pic1Time_ > kMaxWaitMs) {
    freed(thePic1_);
    waitingBeacons_.clear();
  }
  if (thePic_) {
    removeChild(thePic_.get());
    freed(thePic_);
  }
  if (thePic1_) {
    addChild(thePic1_);
    thePic_ = std::move(thePic1_);
    thePic1_.reset();
    // Copied only now, so that taps on the previous picture kept opening its own link.
    smaatoClickURL_ = smaatoClickURL1_;
    fireBeacons(waitingBeacons_);
    waitingBeacons_.clear();
  } else {
    delay = kEmptyMs;
  }
  requestSmaatoAd();
  checkTimer_->reset();
  checkTimer_->setDelay(delay);
  checkTimer_->start();
}

// The views are held in loadersRef_ because a local one would be destroyed at the end of its loop
// pass. They stay until the next picture is shown or the banner is disposed.
void SmaatoProvider::fireBeacons(const std::vector<std::string>& beacons) {
  for (auto& view : loadersRef_) view->dispose();
  loadersRef_.clear();
  for (const auto& beacon : beacons) {
    auto view = std::make_unique<rt::HiddenWebView>();
    view->loadURL(beacon + "?" + url_);
    rt::trace("loading bacon:", beacon);
    loadersRef_.push_back(std::move(view));
  }
}

void SmaatoProvider::onSmaatoAdClicked() {
  if (!thePic_) return;
  if (!isWebAddress(smaatoClickURL_)) {
    rt::trace("banner: the ad names no web address to open");
    return;
  }
  // The query joins an existing one with "&": "a?x=1" becomes "a?x=1&adspace=...", while "a"
  // becomes "a?adspace=...".
  const char* joint = smaatoClickURL_.find('?') == std::string::npos ? "?" : "&";
  rt::navigateToURL(smaatoClickURL_ + joint + url_);
}

}  // namespace lexmoor
