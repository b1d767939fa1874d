// Recommends the app to other businesses: a message with the download link (carrying the
// user's referral code when there is one), handed to the host's share sheet. Where the host
// has no share sheet (this desktop host), the message is copied to the clipboard and a toast
// says so.
#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvane {

class AppShareHelper final {
public:
    AppShareHelper() = delete;

    // The subject of the share and the toast shown when the message went to the clipboard.
    static constexpr QLatin1String kShareSubject{"Download Velkora App"};
    static constexpr QLatin1String kCopiedMessage{"App link copied to the clipboard"};

    // The download page: the site of the build's API address with the path "/download-app".
    [[nodiscard]] static QString downloadPageUrl();

    // Builds the message and shares it. Empty texts count as absent. Failures of the host's
    // share sheet reach the caller; a host without one is not a failure (clipboard instead).
    static QCoro::Task<> shareApp(QString businessName = {}, QString referralCode = {});

    // The download page URL, followed by "/ref/" and the code as given when there is a code.
    [[nodiscard]] static QString generateUnifiedLink(const QString& referralCode);
    // The share message: lines joined with "\n", no line break at the end.
    [[nodiscard]] static QString buildUnifiedShareMessage(const QString& businessName,
                                                          const QString& referralCode,
                                                          const QString& link);
};

} // namespace corvane
