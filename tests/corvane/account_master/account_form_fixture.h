// The account form on a shown window: the customer book fixture (API double, fake clock, the
// shared controllers), the chart of groups and the registration types answered, and helpers that
// open the form with its arguments, type into its fields and read what it shows.
#pragma once

#include "corvane/screen_customer/customer_book_fixture.h"

#include "corvane/utils/shake_widget.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "platform/async/pending_result.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace accountformtest {

inline void settle(int turns = 6) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Groups: three system ones a default is picked from, one bank, one tax, one expense and one
// the business made (editable).
inline const QByteArray kGroups = R"json({"status":1,"data":[
{"id":1,"name":"Customer","is_editable":0},
{"id":2,"name":"Sundry Debtors","is_editable":0},
{"id":3,"name":"Sundry Creditors","super_group_name":"Current Liabilities",
 "main_group_name":"Liabilities","is_editable":0},
{"id":4,"name":"Bank Accounts","is_editable":0},
{"id":6,"name":"Duties & Taxes","is_editable":0},
{"id":9,"name":"Expenses (Indirect)","is_editable":0},
{"id":1001,"name":"WORKSHOP TOOLS","super_group_name":"Expenses (Indirect)",
 "main_group_name":"Expenses","is_editable":1}]})json";

inline const QByteArray kTypes =
    R"({"status":1,"data":[{"id":1,"name":"UNREGISTERED-CONSUMER"},)"
    R"({"id":2,"name":"UNREGISTERED"},{"id":3,"name":"REGISTERED-REGULAR"}]})";

struct FormFixture : custbooktest::Fixture {
    std::shared_ptr<platform::async::PendingResult> page;
    QPointer<corvane::AccountCustomerForm> form;

    FormFixture() {
        window->window.resize(560, 1600);
        window->window.show();
        answer(QStringLiteral("group_name_list"), kGroups);
        answer(QStringLiteral("registration_type_list"), kTypes);
    }

    // Opens the form and waits for the group list and the registration types to be in.
    void open(corvane::AccountCustomerFormArgs args = {}) {
        page = window->navigator.push(
            [this, args](const platform::nav::RouteSettings&) {
                form = new corvane::AccountCustomerForm(args);
                return form.data();
            },
            QStringLiteral("AccountCustomerForm"));
        settle();
        QTRY_VERIFY(form && form->hasOpened());
        QTRY_VERIFY(!lists->groupNameList.get().isEmpty());
        QTRY_COMPARE(c->registrationTypes.get().size(), 3);
        settle();
    }
    template <typename T = QWidget>
    T* find(const char* name) const {
        return form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    [[nodiscard]] QLineEdit* editorOf(const char* name) const {
        QWidget* field = find(name);
        return field ? field->findChild<QLineEdit*>() : nullptr;
    }
    // Types `text` into the field's line edit, as a user would.
    void type(const char* name, const QString& text) {
        QLineEdit* edit = editorOf(name);
        QVERIFY2(edit, name);
        edit->setFocus();
        QTest::keyClicks(edit, text);
        settle(2);
    }
    void chooseGroup(qint64 id) {
        for (const corvane::AccountMasterData& group : lists->groupNameList.get()) {
            if (group.id == id) {
                c->onGroupNameSuggestionTap(group);
                settle(2);
                return;
            }
        }
        QFAIL("no such group");
    }
    [[nodiscard]] bool shown(const char* name) const {
        QWidget* widget = find(name);
        return widget && widget->isVisibleTo(form);
    }
    [[nodiscard]] QString pageTitle() const {
        auto* layout = form ? form->findChild<corvane::WebFormLayout*>() : nullptr;
        return layout ? layout->title() : QString();
    }
};

} // namespace accountformtest
