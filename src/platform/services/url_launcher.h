// Opening links in other programs: web pages, phone numbers, WhatsApp and mail links, files.
#pragma once

#include <QUrl>

namespace platform::services {

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Whether the link is one that could be handed to another program at all.
    [[nodiscard]] virtual bool canLaunch(const QUrl& url) const = 0;
    // Hands the link to the program the system has for it; false when that failed.
    virtual bool launch(const QUrl& url) = 0;
};

} // namespace platform::services
