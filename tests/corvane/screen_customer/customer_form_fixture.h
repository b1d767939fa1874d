// The customer page on a shown window: the customer book fixture plus a CustomerForm pushed on
// the window's navigator, and helpers that type into its fields and read what it shows.
#pragma once

#include "customer_book_fixture.h"

#include "corvane/utils/shake_widget.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/customer/generic/generic_customer_form.h"
#include "corvane/widget/screen/customer/ui/customer_form.h"
#include "platform/async/pending_result.h"

#include <QCoreApplication>
#include <QTest>

namespace custbooktest {

// Deferred deletes are sent explicitly because processEvents alone can leave objects given to
// deleteLater alive. Several turns are run since handling one event may post further ones.
inline void settle(int turns = 6) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct FormFixture : Fixture {
    std::shared_ptr<platform::async::PendingResult> page;
    // Becomes null when the page is destroyed, so find() and pageTitle() then return null or an
    // empty text instead of touching a dead form.
    QPointer<corvane::CustomerForm> form;

    // Pass open as false to prepare the controller or answers first and call openForm() later; the
    // window is shown either way.
    explicit FormFixture(const QString& title = QStringLiteral("Add Customer"),
                         std::optional<QString> id = std::nullopt, bool open = true) {
        window->window.resize(520, 1400);
        window->window.show();
        if (open)
            openForm(title, std::move(id));
    }
    void openForm(const QString& title, std::optional<QString> id = std::nullopt) {
        corvane::CustomerFormOptions options;
        options.title = title;
        options.customerId = std::move(id);
        options.controller = c;
        // Clears what an earlier step left in the shared controller. Values meant for the form
        // must therefore be set after openForm(), not before.
        c->resetForm();
        // The options are captured by value, so the builder does not depend on the locals of this
        // function.
        page = window->navigator.push(
            [this, options](const platform::nav::RouteSettings&) {
                form = new corvane::CustomerForm(options);
                return form.data();
            },
            QStringLiteral("CustomerForm"));
        settle();
    }
    template <typename T = QWidget>
    T* find(const char* name) const {
        return form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    corvane::NormalButton* saveButton() const {
        return find<corvane::NormalButton>("saveCustomerButton");
    }
    // Types `text` into the field's line edit, as a user would.
    void type(const char* name, const QString& text) {
        QWidget* field = find(name);
        QVERIFY2(field, name);
        auto* edit = field->findChild<QLineEdit*>();
        QVERIFY2(edit, name);
        edit->setFocus();
        // Key clicks pass through input masks, validators and edit signals, which setText() would
        // partly skip. They add to the text already there and do not replace it.
        QTest::keyClicks(edit, text);
        settle(2);
    }
    [[nodiscard]] QString pageTitle() const {
        auto* layout = form ? form->findChild<corvane::WebFormLayout*>() : nullptr;
        return layout ? layout->title() : QString();
    }
};

} // namespace custbooktest
