// The one rule for links that come from the service or its records (an invoice, a QR code, a
// document, an import's error file, a chat): they open only with https, http, mailto and tel.
// Any other scheme (file, smb, data, javascript, a desktop's own handler) could open a local
// file or run a program from a tap; such a link is refused with kRefusedText.
#pragma once

#include <QString>
#include <QUrl>

namespace platform::services {

class LinkRule final {
public:
    LinkRule() = delete;

    [[nodiscard]] static bool mayOpen(const QUrl& url);
    // Whether a document or picture may be downloaded from `url`, the first address or one a
    // redirect names: https or http with a host. Any other (a local file, data, a resource of
    // the app) would hand the app's own bytes over as the service's.
    [[nodiscard]] static bool mayDownload(const QUrl& url);
    // What the user is told when a link is refused.
    [[nodiscard]] static QString refusedText() {
        return QStringLiteral("This link cannot be opened.");
    }
};

} // namespace platform::services
