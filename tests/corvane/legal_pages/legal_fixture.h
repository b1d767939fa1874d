// The privacy, terms and refer-and-earn pages in a window offscreen, on a navigator whose routes
// build them, against the API double with fake services and a fake clock.
#pragma once

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/profile_controller/load_on_clock.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/screen/privacy/legal_page.h"
#include "corvane/widget/screen/referearn/refer_earn_screen.h"

#include <QLabel>
#include <QMainWindow>

namespace legaltest {

// A page of the service's text with headings, a list, links of each kind and an image.
inline QByteArray pageAnswer(const QString& base, int status = 1, bool withTitle = true,
                             const QString& updated = QStringLiteral("2024-03-09 14:05:00"),
                             const QString& meta = QStringLiteral("What we do with your data"),
                             const QString& html = {}) {
    platform::json::JsonObject data;
    data["id"] = 3;
    // Without a title the key is left out altogether rather than sent empty, and headerAndDetails
    // then expects the page to show the title of its kind.
    if (withTitle)
        data["page_title"] = "Our Policy";
    // Null and empty mean different things here. The default argument is a null string and selects
    // the sample text; an empty string that is not null is sent as it is and gives a page without
    // text. Testing isEmpty() instead would make that second case impossible to ask for. The arg()
    // call belongs to the sample alone, so a percent sign in a caller's own html is left
    // untouched.
    const QString body = !html.isNull()
                             ? html
                             : QStringLiteral("<h1>Policy</h1><p>Intro <strong>bold</strong>.</p>"
                                              "<ul><li>One</li></ul>"
                                              "<p><a href=\"https://velkora.example/more\">web</a> "
                                              "<a href=\"mailto:help@velkora.example\">mail</a> "
                                              "<a href=\"tel:+912040001000\">phone</a> "
                                              "<a href=\"javascript:alert(1)\">script</a> "
                                              "<a href=\"file:///etc/passwd\">file</a> "
                                              "<a href=\"data:text/html,hi\">data</a> "
                                              "<a href=\"relative/page.html\">relative</a></p>"
                                              "<p><img src=\"%1/files/tracker.png\"></p>")
                                   .arg(base);
    data["long_description"] = body.toStdString();
    data["meta_description"] = meta.toStdString();
    data["updated_at"] = updated.toStdString();
    platform::json::JsonObject answer;
    answer["status"] = status;
    answer["data"] = data;
    return hometest::jsonText(answer);
}

// Members are destroyed in reverse order, so the navigator and the window go before env, and the
// API double and the fakes outlive the pages that use them. Create one host per test and set the
// answers on env before calling open().
struct PageHost {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    PageHost() {
        // The lock belongs to the class and not to this host, so it is reset here and again in the
        // destructor to keep one test's state from reaching the next.
        corvane::AppDialogHelper::resetLock();
        // Wraps a widget factory as a route that ignores its settings. Each call of the factory
        // makes a new widget, so a page opened twice is two objects.
        const auto entry = [](const char* name, std::function<QWidget*()> build) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [build](const platform::nav::RouteSettings&) { return build(); };
            return route;
        };
        navigator.setRoutes({entry("/home", [] { return new QLabel("home"); }),
                             entry("/privacy", [] { return new corvane::PrivacyPolicy(); }),
                             entry("/terms", [] { return new corvane::TermsCondition(); }),
                             entry("/referEarn", [] { return new corvane::ReferEarnScreen(); })});
        navigator.makeCurrent();
        navigator.host()->setAnimationsEnabled(false);
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(900, 1400);
        window.show();
        navigator.replaceAllNamed(QStringLiteral("/home"));
    }
    ~PageHost() {
        // Closes what is still open from the top down, until closeTop() reports that nothing was
        // left, while the window still exists.
        while (overlays->closeTop()) {
        }
        // Takes the navigator's host back out of the window, which as its parent would otherwise
        // delete it.
        window.takeCentralWidget();
        corvane::AppDialogHelper::resetLock();
    }

    // Opens the route and waits until the load of `endpoint` has ended (no wait when none).
    template <typename Page>
    Page* open(const QString& route, const QString& endpoint, bool expectRequest = true) {
        // Counted before the push, because the page may send its request while it is being built.
        // Comparing with this number also keeps requests of an earlier opening from passing for
        // the new one.
        const qsizetype before = env.requestsTo(endpoint).size();
        navigator.pushNamed(route);
        auto* page = qobject_cast<Page*>(navigator.currentPage());
        // The route shows a page of another type. Callers check the result with QVERIFY, so null
        // fails the test there.
        if (page == nullptr)
            return nullptr;
        // Both conditions are needed: isLoading is also false before a load has begun, so without
        // the request count the wait could end too early. With expectRequest false the flag alone
        // decides.
        const bool settled = hometest::spinWithClock(env.clock, [&] {
            return (!expectRequest || env.requestsTo(endpoint).size() > before) &&
                   !page->controller()->isLoading.get();
        });
        // Lets work still queued when the flag changed run before the test reads the widgets.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return settled ? page : nullptr;
    }

    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
};

// The texts of the page's labels, in any order.
inline QStringList labelTexts(const QWidget* page) {
    QStringList out;
    // isVisibleTo looks at hidden parents up to the page and not beyond it, so labels in a hidden
    // section are left out even when the page itself is not on screen.
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisibleTo(page) && !label->text().isEmpty())
            out << label->text();
    return out;
}

} // namespace legaltest
