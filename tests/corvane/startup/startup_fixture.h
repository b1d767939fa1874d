// What the start-up tests share: fake platform services, a fake clock, the loopback API
// server as the API base URL, and a window whose navigator holds the app's route table.
#pragma once

#include "corvane/pages/app_pages.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "support/fake_api_server.h"
#include "support/open_requests.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>

namespace startuptest {

struct AppFixture {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::async::FakeClock clock;
    platform::async::ScopedClock clockScope{clock};
    testsupport::FakeApiServer server;
    platform::config::AppConfig::ScopedOverride api{server.baseUrl()};
    std::unique_ptr<QWidget> window;
    platform::nav::Navigator* navigator = nullptr;

    AppFixture() { platform::state::Registry::instance().removeAll(); }
    ~AppFixture() {
        // The shells a test opens start loads that no test waits for. A request still queued
        // in the network manager would be sent after this server is gone, to whatever listens
        // on its port by then (another suite's server), and its answer read by the next test:
        // one that reads as an expired session moves the next test's window to "/login".
        // None outlives the test: each ends here against this server (an unscripted path
        // answers 404), first while its window and controllers stand, then those that their
        // going away starts.
        testsupport::endOpenRequests(server);
        window.reset();
        platform::state::Registry::instance().removeAll();
        testsupport::endOpenRequests(server);
    }

    // A window showing the navigator of the app's routes, with its overlay host.
    void openWindow() {
        window = std::make_unique<QWidget>();
        window->resize(1024, 720);
        navigator = new platform::nav::Navigator(window.get());
        navigator->setRoutes(corvane::AppPages::routes());
        navigator->makeCurrent();
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(navigator->host());
        navigator->host()->setAnimationsEnabled(false);
        platform::ui::OverlayHost::install(window.get());
    }

    // Lets posted callbacks (next turn, after frame, ready hooks) run.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Runs the event loop until `done` holds (answers of the loopback server); false on time-out.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!done()) {
            if (elapsed.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        return true;
    }
};

} // namespace startuptest
