// Helpers the account report tests share: waiting until a report's requests have landed, a
// request's body as text, running what was posted (deletions too), a screen pushed in the
// shown window, and a voucher form page double that records what it was opened with.
#pragma once

#include "corvane/account_report/report_fixture.h"
#include "support/open_requests.h"

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"
#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "corvane/widget/screen/account/report/report_common_widgets/voucher_form_opener.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace areporttest {

// Waits for `count` requests in all and until the app has read every answer not held back: a page
// asked for again while the same one is on its way joins it, so the next change's request is
// counted only from a report with nothing on its way.
inline bool settled(hometest::ApiEnvironment& env, const QString& endpoint, int count) {
    if (!env.server.waitForRequestsTo(QStringLiteral("/api/") + endpoint, count))
        return false;
    settle(env.server);
    if (!testsupport::endOpenRequests(env.server))
        return false;
    return env.requestsTo(endpoint).size() == count;
}

// The body of request `index` to `endpoint` as JSON text; "(none)" when there is no such one.
inline QString bodyAt(hometest::ApiEnvironment& env, const QString& endpoint, int index) {
    const auto requests = env.requestsTo(endpoint);
    if (index >= requests.size())
        return QStringLiteral("(none)");
    return QString::fromUtf8(hometest::jsonText(hometest::bodyOf(requests.at(index))));
}

// Runs what was posted, the deferred deletions included, `turns` times.
inline void drain(int turns = 8) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Pushes the screen that `make` builds as the route `name` and shows the window.
template <typename Screen, typename Make>
Screen* openScreen(hometest::AppWindow& app, const QString& name, Make make) {
    Screen* screen = nullptr;
    app.navigator.push(
        [&screen, &make](const platform::nav::RouteSettings&) -> QWidget* {
            screen = make();
            return screen;
        },
        name);
    app.window.resize(900, 700);
    app.window.show();
    drain();
    return screen;
}

// The voucher form page, a double that records the kinds and controllers it was opened with
// and the ids of the stubs.
struct FormDouble {
    using VoucherKind = corvane::account_report::VoucherKind;
    using VoucherFormOpener = corvane::account_report::VoucherFormOpener;

    QList<std::pair<VoucherKind, std::shared_ptr<corvane::GenericEntryController>>> opened;
    QList<std::optional<qint64>> ids;
    FormDouble() {
        VoucherFormOpener::setFormPage(
            [this](VoucherKind kind, std::shared_ptr<corvane::GenericEntryController> controller,
                   const std::optional<corvane::AccountingEntryData>& stub) -> QWidget* {
                opened.append({kind, std::move(controller)});
                ids.append(stub ? stub->id : std::nullopt);
                return new QLabel(QStringLiteral("voucher form"));
            });
    }
    ~FormDouble() { VoucherFormOpener::setFormPage({}); }
};

} // namespace areporttest
