/*
 * Fills one reusable row of the scrolling list from the page in reghiscore. Each renumbering first
 * settles whether this row carries the own-entry banner, then sets texts and stripe and redraws.
 * Without a page or a list the row stays as it is.
 */
#include "facebookScore/HiscoreElement.h"

#include "facebookScore/RegHighScore.h"

namespace lexmoor {

HiscoreElement::HiscoreElement() : HiscoreLine("hiscoreElement", "greyLine_mc") { stripe_ = background_; }

bool HiscoreElement::shaded() const { return stripe_ && stripe_->visible() && stripe_->alpha() > 0; }

void HiscoreElement::setNewNumber(int no, bool invalid) {
  RegHighScore* page = reghiscore;
  if (!page || !page->myList().is_array()) return;
  const nlohmann::json& list = page->myList();
  const long long length = static_cast<long long>(list.size());
  const nlohmann::json own = page->myLastHighscore();
  if (!own.is_null()) {
    const double p = own[3].get<double>();
    // Places count from 0, rows from 1: place 4 belongs to row 5. With 100 entries and place 250,
    // row 100 takes the banner.
    if (no - 1 == p || (no >= length && p > length)) {
      page->setBannerCorr(this);
    } else if (no < length && page->getBannerCorr() == this) {
      page->setBannerCorr(nullptr);
    }
  }
  // Comes after the banner check, since the own place can change while the row's number doesn't.
  if (no == number_ && !invalid) return;
  number_ = no;
  // Lists of up to 13 entries are padded with numbered empty rows instead.
  if (no > length && length > 13) {
    setAlpha(0);
    return;
  }
  setAlpha(1);
  if (stripe_) stripe_->setVisible(no % 2 == 1);
  if (no > length) {
    showEmpty(no);
  } else {
    const nlohmann::json& e = list[no - 1];
    const std::string name = e.size() > 0 && e[0].is_string() ? e[0].get<std::string>() : std::string();
    showEntry(std::to_string(no), name, e.size() > 1 ? e[1] : nlohmann::json(), e.size() > 3 ? e[3] : nlohmann::json(),
              e.size() > 4 ? &e[4] : nullptr);
  }
  redraw();
}

}  // namespace lexmoor
