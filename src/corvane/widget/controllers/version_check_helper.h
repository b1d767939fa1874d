// Reports the app's version to the server when a role's home starts ("checkversion"). The
// answer is read, but nothing follows from it: no prompt, no navigation, nothing stored. The
// check runs in the background and ends silently on any failure.
#pragma once

#include <QString>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

namespace corvane {

// What the server's answer says about updates.
struct VersionCheckAnswer {
    bool updateRequired = false;
    // The newest version the server names; empty when it names none.
    QString latestVersion;
    bool forceUpdate = false;
    // Whether latestVersion is newer than the running app's version.
    bool newerAvailable = false;
};

class VersionCheckHelper final {
public:
    VersionCheckHelper() = delete;

    // POST "checkversion" with "platform" and "version"; never throws, shows and logs nothing.
    static QCoro::Task<> checkAndPromptUpdate();

    // Whether the dotted server version is above the app's: each part is its whole number
    // (0 when it is not one), a missing part counts as 0, the first differing part decides.
    [[nodiscard]] static bool isServerNewer(const QString& serverVersion,
                                            const QString& appVersion);

    // Reads an answer: the update flag ("update_required", "update", "force_update", or an
    // integer "success" of 2), the latest version ("ios_version", "latest_version",
    // "app_version") and the forced flag ("force_update", "mandatory").
    [[nodiscard]] static VersionCheckAnswer readAnswer(const boost::json::object& answer,
                                                       const QString& appVersion);

    static constexpr const char* kPlatform = "ios";
};

} // namespace corvane
