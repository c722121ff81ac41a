/*
 * Builds a mailto: link from recipient, subject and body and passes it to navigateToURL, whose
 * answer compose returns.
 */
#include "runtime/device/EmailComposer.h"

#include "runtime/net/NavigateToURL.h"
#include "runtime/net/UrlCoding.h"

namespace rt {

std::string EmailComposer::mailtoLink(const std::string& recipient, const std::string& subject,
                                      const std::string& body) {
  // Everything escaped but the recipient's "@", so no part can add headers or recipients.
  auto at = recipient.rfind('@');
  // The last "@" divides name from domain: in "a@b@c" the second stays as it is, and the first is
  // escaped with "a@b". Without one, the whole text is escaped.
  std::string to = at == std::string::npos
                       ? UrlCoding::escape(recipient)
                       : UrlCoding::escape(recipient.substr(0, at)) + "@" + UrlCoding::escape(recipient.substr(at + 1));
  return "mailto:" + to + "?subject=" + UrlCoding::escape(subject) +
         "&body=" + UrlCoding::escape(body);
}

bool EmailComposer::compose(const std::string& recipient, const std::string& subject, const std::string& body) {
  return navigateToURL(mailtoLink(recipient, subject, body));
}

}  // namespace rt
