// A window whose navigator holds "/home" and pushes the voucher entry form over it, on the API
// double with the voucher controllers' shared collaborators registered (GST off unless a case
// asks for it), the numbering and accounting settings answered empty, and helpers that build
// stored vouchers and answers as the server sends them.
#pragma once

#include "corvane/account_entry/voucher_fixture.h"

#include "corvane/widget/controllers/invoice_sequence_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator_host.h"
#include "support/open_requests.h"

#include <QLabel>
#include <QStringList>
#include <QTest>

#include <boost/json/serialize.hpp>

namespace voucherformtest {

using corvane::GenericEntryFormScreen;

// An answer with status 1 and `data`.
inline QByteArray okWith(const boost::json::value& data) {
    boost::json::object answer{{"status", 1}, {"message", "ok"}, {"data", data}};
    return QByteArray::fromStdString(boost::json::serialize(answer));
}

inline QByteArray ok() {
    return okWith(boost::json::array{});
}

inline QByteArray refused(const char* message) {
    boost::json::object answer{{"status", 0}, {"message", message}};
    return QByteArray::fromStdString(boost::json::serialize(answer));
}

// A stored voucher read as the list endpoints send it.
inline corvane::AccountingEntryData record(const boost::json::object& json) {
    return corvane::AccountingEntryData::fromJson(json);
}

struct Host {
    vouchertest::Fixture f;
    platform::nav::Navigator& navigator = f.env.app->navigator;
    std::shared_ptr<platform::async::PendingResult> pending;

    explicit Host(int gst = 0, int subGst = 0)
        : f(gst, subGst) {
        corvane::InvoiceSequenceHelper::clearCache();
        platform::nav::RouteEntry home;
        home.name = QStringLiteral("/home");
        home.page = [](const platform::nav::RouteSettings&) { return new QLabel("home"); };
        navigator.setRoutes({home});
        navigator.host()->setAnimationsEnabled(false);
        for (const char* endpoint :
             {"customer_list", "voucher_number_setting_list", "account_setting_list", "sale_list",
              "purchase_list", "cash_list", "bank_list", "journal_list", "expense_list",
              "gst_expense_list", "credit_note_list", "debit_note_list", "estimate_sale_list",
              "estimate_purchase_list"})
            f.env.answer(QString::fromLatin1(endpoint), ok());
        f.env.app->window.resize(1000, 900);
        navigator.replaceAllNamed(QStringLiteral("/home"));
    }
    // The loads a test does not wait for end here, against this test's server: one still
    // queued would be sent once the server is gone, to whatever listens on its port by then,
    // and its answer read by the next test.
    ~Host() {
        testsupport::endOpenRequests(*f.env.server);
        corvane::InvoiceSequenceHelper::clearCache();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Pushes the form and waits until its opening steps have started the loads and the app has
    // read their answers (held ones aside).
    GenericEntryFormScreen* open(const std::shared_ptr<corvane::GenericEntryController>& controller,
                                 std::optional<corvane::AccountingEntryData> entry = std::nullopt,
                                 std::optional<QString> title = std::nullopt,
                                 GenericEntryFormScreen::Action onSaved = {},
                                 GenericEntryFormScreen::Action onClose = {}) {
        pending = navigator.push(
            [=](const platform::nav::RouteSettings&) {
                return new GenericEntryFormScreen(entry, controller, title, onSaved, onClose);
            },
            QStringLiteral("GenericEntryFormScreen"));
        auto* form = qobject_cast<GenericEntryFormScreen*>(navigator.currentPage());
        if (form == nullptr ||
            !customertest::spinUntil([form] { return form->hasStartedLoads(); }) ||
            !f.env.waitUntilAnswered())
            return nullptr;
        customertest::settle();
        return form;
    }

    [[nodiscard]] bool closedWith(const QVariant& value) const {
        return pending && pending->isDone() && pending->value() == value;
    }
    [[nodiscard]] bool formShown() const {
        return qobject_cast<GenericEntryFormScreen*>(navigator.currentPage()) != nullptr;
    }
};

// Whether the child `name` of `root` is shown.
inline bool shows(QWidget* root, const QString& name) {
    auto* widget = root->findChild<QWidget*>(name);
    return widget != nullptr && widget->isVisibleTo(root);
}

// Empties `editor` as a user does: select all, then Backspace.
inline void clearEditor(corvane::FormattedLineEdit* editor) {
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
}

// The searches sent for the party list of `type`, in order.
inline QStringList searchesOf(const Host& host, const char* type) {
    QStringList out;
    for (const auto& request : host.f.env.requestsTo(QStringLiteral("customer_list"))) {
        if (customertest::valueOf(request, "type") == QLatin1String(type))
            out.append(customertest::valueOf(request, "search"));
    }
    return out;
}

// Lets the fake clock run `ms` in steps, with the event loop turning between them.
inline void run(Host& host, int ms) {
    for (int step = 0; step < ms; step += 50) {
        host.f.env.clock->advance(50);
        customertest::settle();
    }
    customertest::settle();
}

} // namespace voucherformtest
