// A URL launcher that records each launched link instead of opening it; every link launches
// unless the test says otherwise.
#pragma once

#include "platform/services/url_launcher.h"

#include <QList>

namespace platform::services {

class FakeUrlLauncher final : public UrlLauncher {
public:
    [[nodiscard]] bool canLaunch(const QUrl& url) const override {
        return canLaunch_ && url.isValid();
    }
    bool launch(const QUrl& url) override {
        launched_.append(url);
        return launchSucceeds_;
    }

    void setCanLaunch(bool canLaunch) { canLaunch_ = canLaunch; }
    void setLaunchSucceeds(bool succeeds) { launchSucceeds_ = succeeds; }
    [[nodiscard]] const QList<QUrl>& launched() const { return launched_; }

private:
    bool canLaunch_ = true;
    bool launchSucceeds_ = true;
    QList<QUrl> launched_;
};

} // namespace platform::services
