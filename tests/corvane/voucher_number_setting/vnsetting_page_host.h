// A window with a navigator holding "/home" and the app's own "/voucherNumberSetting" route,
// the API double answering the numbering records of a small business.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/pages/app_pages.h"
#include "corvane/widget/screen/settings/voucher_number_setting/ui/voucher_number_setting_page.h"

#include <QLabel>
#include <QMainWindow>

#include <algorithm>

namespace vnsettingtest {

using corvane::VoucherNumberSettingPage;

// Sales invoice with every part on; purchase with a locked year; a bank voucher without cheque
// keys; two types never shown; a journal whose voucher-number switch the server keeps.
inline const QByteArray kList =
    R"({"status":1,"voucher_number_settings":[)"
    R"({"id":1,"voucher_type":"sales_invoice","prefix":"INV","start_number":7,"last_number":12,)"
    R"("show_prefix":"on","show_year":"on","show_voucher_number":"on",)"
    R"("show_voucher_number_lable":"Invoice Number","show_document_number_date":"off"},)"
    R"({"id":2,"voucher_type":"purchase_voucher","prefix":"PUR","start_number":1,)"
    R"("show_prefix":"on","show_year":"disable","show_voucher_number":"on",)"
    R"("show_document_number_date":"on"},)"
    R"({"id":3,"voucher_type":"bank_voucher","prefix":"BV","start_number":1,)"
    R"("show_prefix":"on","show_year":"off","show_voucher_number":"on"},)"
    R"({"id":4,"voucher_type":"gst_expenses","prefix":"GE"},)"
    R"({"id":5,"voucher_type":"inquiry_reference_no","prefix":"IQ"},)"
    R"({"id":6,"voucher_type":"journal_voucher","prefix":"JV","start_number":1,)"
    R"("show_prefix":"off","show_year":"off","show_voucher_number":"on",)"
    R"("show_voucher_number_editable":false}]})";

// Members are destroyed in reverse order, so the navigator goes first, then the window, and the
// API double in env goes last, after the pages that send requests to it. A test normally calls
// open(), acts on the returned page, calls settle() and then reads saves() or the cards.
struct Host {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    // Both answers are registered before a route is opened, because the page asks for its list as
    // it loads.
    Host() {
        env.answer(QStringLiteral("voucher_number_setting_list"), kList);
        env.answer(QStringLiteral("voucher_number_setting_update"),
                   R"({"status":1,"message":"Setting updated successfully."})");
        platform::nav::RouteEntry home;
        home.name = QStringLiteral("/home");
        home.page = [](const platform::nav::RouteSettings&) { return new QLabel("home"); };
        platform::nav::RouteEntry page;
        // The page builder comes from the app's own route table, so the tests run the real
        // construction path. Only the builder is copied; if the name were missing from the table,
        // page.page would stay empty.
        for (const auto& entry : corvane::AppPages::routes()) {
            if (entry.name == QLatin1String("/voucherNumberSetting"))
                page.page = entry.page;
        }
        page.name = QStringLiteral("/voucherNumberSetting");
        // The routes must be known before replaceAllNamed() below looks up "/home", which becomes
        // the bottom page that open() pushes onto.
        navigator.setRoutes({home, page});
        navigator.makeCurrent();
        navigator.host()->setAnimationsEnabled(false);
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(900, 1800);
        window.show();
        window.activateWindow();
        navigator.replaceAllNamed(QStringLiteral("/home"));
    }
    // Overlays are closed while the window and navigator still exist. Taking the central widget
    // out then ends the window's ownership of the navigator's host, so the window's destructor
    // does not delete it.
    ~Host() {
        while (overlays->closeTop()) {
        }
        window.takeCentralWidget();
    }

    // Waits until the list has been requested at least fetches times and the controller has
    // stopped loading. The count covers the whole life of the Host, so after one reload a test
    // passes 2. Returns nullptr when another page is current or the wait fails.
    VoucherNumberSettingPage* loaded(int fetches = 1) {
        auto* page = qobject_cast<VoucherNumberSettingPage*>(navigator.currentPage());
        const bool done =
            page != nullptr && hometest::spinUntil([&] {
                // The request count alone is not enough, since a request is counted before its
                // answer has been processed; isLoading covers that remaining stretch.
                return env.requestsTo(QStringLiteral("voucher_number_setting_list")).size() >=
                           fetches &&
                       !page->controller()->isLoading.get();
            });
        settle();
        return done ? page : nullptr;
    }
    // The arguments reach the page as route arguments. The result can be nullptr, so check it
    // before use.
    VoucherNumberSettingPage* open(const QVariant& arguments = {}) {
        navigator.pushNamed(QStringLiteral("/voucherNumberSetting"), arguments);
        return loaded();
    }
    // Handling one event can post another, hence ten passes instead of one. The second ten handle
    // what the server round trip has put in the queue.
    void settle() {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        env.server.roundTrip();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    // Holds the updates sent since the Host was built, not just those since the last action.
    [[nodiscard]] QList<testsupport::RecordedRequest> saves() const {
        return env.requestsTo(QStringLiteral("voucher_number_setting_update"));
    }
    // The cards shown, by their record ids.
    static QList<qint64> shownIds(VoucherNumberSettingPage* page) {
        QList<qint64> ids;
        for (auto* card : page->findChildren<QWidget*>(QStringLiteral("voucherSettingCard"))) {
            // isVisibleTo(page) ignores whether the window itself is on screen and looks only at
            // hiding below the page. A card without a recordId is skipped, as it would otherwise
            // be listed as 0.
            if (card->isVisibleTo(page) && card->property("recordId").isValid())
                ids.append(card->property("recordId").toLongLong());
        }
        // findChildren() follows the object tree and not the layout, so sorting lets tests compare
        // with a fixed ascending list.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Returns nullptr when the record has no card or its card is hidden, so a test can also use it
    // to check that a card is absent.
    static QWidget* cardOf(VoucherNumberSettingPage* page, qint64 id) {
        for (auto* card : page->findChildren<QWidget*>(QStringLiteral("voucherSettingCard"))) {
            if (card->property("recordId").toLongLong() == id && card->isVisibleTo(page))
                return card;
        }
        return nullptr;
    }
};

} // namespace vnsettingtest
