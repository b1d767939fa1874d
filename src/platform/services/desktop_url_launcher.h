// Links opened with the desktop's default program for their kind.
#pragma once

#include "platform/services/url_launcher.h"

#include <QString>

#include <functional>

namespace platform::services {

class DesktopUrlLauncher final : public UrlLauncher {
public:
    // Whether the desktop names a default program for the link's scheme ("tel", "whatsapp",
    // ...). The desktop opener reports success even for schemes nobody handles, so those
    // links are checked first.
    using SchemeHandlerLookup = std::function<bool(const QUrl& url)>;

    // With the desktop's own lookup (Linux: the x-scheme-handler default; macOS: the link's
    // default application).
    DesktopUrlLauncher();
    explicit DesktopUrlLauncher(SchemeHandlerLookup lookup);

    // Web and mail links always; a file only when the app wrote it (rememberSavedFile); any
    // other scheme only when the desktop names a program for it.
    [[nodiscard]] bool canLaunch(const QUrl& url) const override;
    bool launch(const QUrl& url) override;

    // The desktop's own lookup.
    [[nodiscard]] static bool systemHasHandler(const QUrl& url);

    // A file the app itself wrote (an export saved to Downloads), which may then be opened by
    // its file link. No other local file is ever opened: a file link from the service is not.
    static void rememberSavedFile(const QString& path);

private:
    SchemeHandlerLookup lookup_;
};

} // namespace platform::services
