// A window with a navigator that opens the real "Invoice Setting" page, with the two screens
// its "Manage" buttons open standing in as labels.
#pragma once

#include "invoice_setting_fixture.h"

#include "corvane/profile_controller/load_on_clock.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/screen/settings/invoice_setting/invoice_setting_page.h"

#include <QLabel>
#include <QMainWindow>

namespace invoicetest {

// Shows the real settings page in a real window, with the API double answering its requests. The
// constructor sets the answers, registers the routes and starts at the home label; open() then
// pushes the page and waits for its load. A test acts on the page, calls waitForSaves() and reads
// saves() or toast(). The window, navigator and overlays must outlive the page pointer that open()
// returns.
struct PageHost {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    PageHost() {
        // The lock is static, so it is cleared here and again in the destructor to keep one test's
        // dialog from affecting the next.
        corvane::AppDialogHelper::resetLock();
        env.answer(QStringLiteral("invoice_setting_list"), kSetting);
        env.answer(QStringLiteral("invoice_terms_and_condition_list"), kTerms);
        env.answer(QStringLiteral("invoice_footer_logo_list"), kLogos);
        env.answer(QStringLiteral("getprofile"), kProfileNoImages);
        env.answer(QStringLiteral("invoice_setting_update"), R"({"status":1,"message":"Saved"})");
        const auto entry = [](const char* name, std::function<QWidget*()> build) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            // The builder is captured by value, as the parameter is gone once entry returns while
            // the route keeps calling it.
            route.page = [build](const platform::nav::RouteSettings&) { return build(); };
            return route;
        };
        navigator.setRoutes(
            {entry("/home", [] { return new QLabel("home"); }),
             entry("/invoiceSetting", [] { return new corvane::InvoiceSettingPage(); }),
             entry("/businessprofile", [] { return new QLabel("business profile"); }),
             entry("/storebankdetails", [] { return new QLabel("bank details"); })});
        navigator.makeCurrent();
        // Without animations no page transition is still running when a test looks at the page.
        navigator.host()->setAnimationsEnabled(false);
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(900, 2400);
        window.show();
        navigator.replaceAllNamed(QStringLiteral("/home"));
    }
    ~PageHost() {
        // Closes one overlay at a time until closeTop reports that none is left.
        while (overlays->closeTop()) {
        }
        // QMainWindow owns its central widget; taking it back keeps the window from deleting the
        // navigator's host.
        window.takeCentralWidget();
        corvane::AppDialogHelper::resetLock();
    }

    // Pushes the page; with `waitLoaded`, returns once its full load has ended.
    corvane::InvoiceSettingPage* open(bool waitLoaded = true) {
        navigator.pushNamed(QStringLiteral("/invoiceSetting"));
        // Null when another page is current; that null is returned without waiting.
        auto* page = qobject_cast<corvane::InvoiceSettingPage*>(navigator.currentPage());
        if (page == nullptr || !waitLoaded)
            return page;
        // The load starts after the first frame and ends with the four answers.
        const bool started = hometest::spinUntil(
            [&] { return env.requestsTo(QStringLiteral("invoice_footer_logo_list")).size() > 0; });
        // The clock is moved only if the load has started. When either wait runs out the result is
        // null, so callers check it before use.
        const bool loaded =
            started && hometest::spinWithClock(env.clock, [&] { return !page->showsSpinner(); });
        settle();
        return loaded ? page : nullptr;
    }
    // The first turns let queued work send its requests, the round trip gives the server time to
    // answer, and the last turns deliver the answers.
    void settle() {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        env.server.roundTrip();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    // Waits until `count` saves have arrived, then lets their answers land.
    bool waitForSaves(int count) {
        const bool arrived =
            env.server.waitForRequestsTo(QStringLiteral("/api/invoice_setting_update"), count);
        settle();
        // Compares for equality after settling, so a surplus save fails as well: two arrivals for
        // a count of 1 give false.
        return arrived && saves().size() == count;
    }
    [[nodiscard]] QList<testsupport::RecordedRequest> saves() const {
        return env.requestsTo(QStringLiteral("invoice_setting_update"));
    }
    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        // Empty text means that no toast is showing.
        return bar ? bar->text() : QString();
    }
};

} // namespace invoicetest
