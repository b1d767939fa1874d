// What the cash and bank dropdown and payment dialog tests stand on: the API double with fake
// services and a fake clock, a shown window whose navigator knows "/accountEdit" (recording
// the arguments it was opened with), and one registered GenericCustomerController.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace paytest {

using corvane::CustomerListData;
using corvane::GenericCustomerController;
using platform::json::JsonObject;

// A plain processEvents() does not deliver deferred deletes, so they are sent by hand; otherwise a
// closed dialog would linger and its QPointer stay set. One turn can post work for the next, hence
// several. The number is fixed, so anything that waits on real time needs QTRY_ instead.
inline void settle(int turns = 6) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One account row as "customer_list" gives it.
struct Row {
    qint64 id = 0;
    QString company;
    QString username;
    QString createdBy;
    QString entryType; // "ac_entry_type"
};

// Empty texts are left out as keys, not sent as empty strings. A row {3, "Petty", "petty", "", ""}
// gives id, company_name and username, with no creator or entry type at all. The id is written
// even when it is 0.
inline JsonObject rowJson(const Row& row) {
    JsonObject out;
    out["id"] = row.id;
    const auto put = [&out](const char* key, const QString& text) {
        if (!text.isEmpty())
            out[key] = boost::json::string(text.toStdString());
    };
    put("company_name", row.company);
    put("username", row.username);
    put("account_created_by", row.createdBy);
    put("ac_entry_type", row.entryType);
    return out;
}

inline CustomerListData account(const Row& row) {
    return CustomerListData::fromJson(rowJson(row));
}

inline QList<CustomerListData> accounts(const QList<Row>& rows) {
    QList<CustomerListData> out;
    for (const Row& row : rows)
        out.append(account(row));
    return out;
}

// Wraps the rows in the envelope of an accepted answer, status 1; a test of a refusal has to write
// its own body.
inline QByteArray listAnswer(const QList<Row>& rows) {
    boost::json::array data;
    for (const Row& row : rows)
        data.push_back(rowJson(row));
    JsonObject answer;
    answer["status"] = 1;
    answer["data"] = data;
    return hometest::jsonText(answer);
}

struct Window {
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;
    // The arguments of each "/accountEdit" opened.
    QList<QVariantMap> accountEdits;

    Window() {
        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry home;
        home.name = QStringLiteral("/garage");
        home.page = [](const platform::nav::RouteSettings&) {
            auto* page = new QLabel(QStringLiteral("home"));
            page->setObjectName(QStringLiteral("homePage"));
            return page;
        };
        routes.append(home);
        platform::nav::RouteEntry edit;
        edit.name = QStringLiteral("/accountEdit");
        // Arguments are recorded when the page is built, so the size of accountEdits counts the
        // forms opened. The lambda keeps this, so the Window must stay where it was built.
        edit.page = [this](const platform::nav::RouteSettings& settings) {
            accountEdits.append(settings.argumentMap());
            auto* page = new QLabel(QStringLiteral("account form"));
            page->setObjectName(QStringLiteral("accountEditPage"));
            return page;
        };
        routes.append(edit);
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        // With animations off a page change does not have to wait out a transition, which a few
        // settle() turns might not cover.
        navigator.host()->setAnimationsEnabled(false);
        overlays = platform::ui::OverlayHost::install(&window);
        navigator.replaceAllNamed(QStringLiteral("/garage"));
        window.resize(700, 800);
        window.show();
    }
    // setCentralWidget() gave the window ownership of the navigator's host. Taking it back here,
    // before the members are destroyed, keeps the window from deleting a widget the navigator
    // handed out.
    ~Window() { window.takeCentralWidget(); }
};

// Member order matters: the API double stands before the window and the controller are built, and
// both are gone before it is destroyed.
struct Fixture {
    hometest::ApiEnvironment env;
    Window w;
    std::shared_ptr<GenericCustomerController> c =
        platform::state::Registry::instance().put<GenericCustomerController>(
            [] { return std::make_shared<GenericCustomerController>(); });

    ~Fixture() {
        // This state is static, so it would outlive the fixture and carry over into the next test
        // if it were not reset.
        corvane::AppDialogHelper::resetLock();
        c.reset();
    }
    void answerList(const QList<Row>& rows) {
        env.answer(QStringLiteral("customer_list"), listAnswer(rows));
    }
    [[nodiscard]] int listRequests() const {
        return int(env.requestsTo(QStringLiteral("customer_list")).size());
    }
    // Gives an empty text when there was no request, when the last one was not JSON, or when its
    // "type" is absent or not a string, so comparing with a real type also proves that a request
    // was made.
    [[nodiscard]] QString lastListType() const {
        const auto requests = env.requestsTo(QStringLiteral("customer_list"));
        if (requests.isEmpty() || !requests.last().isJson())
            return {};
        const auto* type = requests.last().jsonBody->as_object().if_contains("type");
        return type && type->is_string() ? QString::fromStdString(std::string(type->as_string()))
                                         : QString();
    }
};

} // namespace paytest
