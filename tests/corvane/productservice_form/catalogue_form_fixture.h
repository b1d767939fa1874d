// The catalogue item form on a shown window: the catalogue controller fixture, a form pushed
// on the navigator with host callbacks as the host screen wires them, and helpers to find,
// type into and click its parts.
#pragma once

#include "corvane/productservice/catalogue_fixture.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/productservice/generic/generic_product_service_form.h"
#include "platform/async/pending_result.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace catformtest {

using corvane::GenericProductServiceForm;
using corvane::GenericProductServiceFormOptions;

struct FormFixture {
    catalogtest::Fixture f;
    QPointer<GenericProductServiceForm> form;
    std::shared_ptr<platform::async::PendingResult> page;
    // What the host callbacks were given, newest last.
    QStringList unitCalls;
    QStringList reverseChargeCalls;
    int blockedExplained = 0;
    bool blocked = false;

    // Sets the account switches, makes the controller and shows the form.
    void open(bool service, bool edit, int gst = 0, int subGst = 0, bool loading = false) {
        f.settings().isGst.set(gst);
        f.settings().isSubGst.set(subGst);
        f.make(service, edit);
        f.c->isItemLoading.set(loading);
        f.env.app->window.resize(560, 1600);
        f.env.app->navigator.pushNamed(QStringLiteral("/garage"));
        GenericProductServiceFormOptions options = hostOptions(service, edit);
        page = f.env.app->navigator.push(
            [this, options](const platform::nav::RouteSettings&) {
                form = new GenericProductServiceForm(options);
                return form.data();
            },
            QStringLiteral("ProductServiceForm"));
        // The form's opening loads have been answered and read.
        QVERIFY(f.env.waitUntilAnswered());
        customertest::settle();
        // Sections rebuilt while the form opened leave their old content to a later deletion:
        // run it now, so that only the shown content is found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A product add form of a vehicle-flow business (vehicle details shown).
    void openVehicleFlow(const QString& business) {
        f.make(false, false);
        f.c->coreBusinessName.set(business);
        f.env.app->navigator.pushNamed(QStringLiteral("/garage"));
        GenericProductServiceFormOptions options = hostOptions(false, false);
        const auto c = f.c;
        options.showVehicleFields = [c] { return c->shouldShowVehicleFields(); };
        page = f.env.app->navigator.push(
            [this, options](const platform::nav::RouteSettings&) {
                form = new GenericProductServiceForm(options);
                return form.data();
            },
            QStringLiteral("ProductServiceForm"));
        // The form's opening loads have been answered and read.
        QVERIFY(f.env.waitUntilAnswered());
        customertest::settle();
        // Sections rebuilt while the form opened leave their old content to a later deletion:
        // run it now, so that only the shown content is found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Host callbacks as the host screen gives them (the parts these tests need).
    GenericProductServiceFormOptions hostOptions(bool service, bool edit) {
        GenericProductServiceFormOptions o;
        o.title = edit ? QStringLiteral("Edit Item") : QStringLiteral("Add Item");
        o.isEdit = edit;
        o.isService = service;
        o.controller = f.c;
        const auto c = f.c;
        o.onUnitChanged = [this, c](const QString& unit) {
            unitCalls.append(unit);
            c->unitOfMeasure.set(unit);
            c->unitError.set(false);
        };
        o.onReverseChargeChanged = [this, c](const QString& value) {
            reverseChargeCalls.append(value);
            c->reverseCharge.set(value);
        };
        o.onSellingPriceChanged = [c](const QString& text) {
            bool ok = false;
            const double value = text.trimmed().toDouble(&ok);
            c->sellingPriceValid.set(ok && value > 0);
            c->sellingPriceError.set(!(ok && value > 0));
        };
        o.onGstTaxChanged = [c](std::optional<corvane::GstTaxData> slab) {
            c->selectedGstTax.set(slab);
            c->gstTaxController.setText(slab ? slab->gstPercentage.value_or(QString()) : QString());
        };
        o.isSavingBlocked = [this] { return blocked; };
        o.onSavingBlocked = [this] { ++blockedExplained; };
        o.onSave = [c, edit]() -> QCoro::Task<> {
            return edit ? c->productServiceUpdate(nullptr) : c->productServiceRegistration(nullptr);
        };
        return o;
    }

    template <typename T = QWidget>
    T* find(const char* name) const {
        return form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    // Types into the line edit of a field, as a user would.
    void type(const char* name, const QString& text) {
        QWidget* field = find(name);
        QVERIFY2(field, name);
        auto* edit = field->findChild<QLineEdit*>();
        QVERIFY2(edit, name);
        edit->setFocus();
        QTest::keyClicks(edit, text);
        customertest::settle();
    }
    [[nodiscard]] QString textOf(const char* name) const {
        QWidget* field = find(name);
        auto* edit = field ? field->findChild<QLineEdit*>() : nullptr;
        return edit ? edit->text() : QString();
    }
    // The chips (focus stops) of a choice under the widget of that name, by label.
    [[nodiscard]] QWidget* chip(const char* within, const QString& label) const {
        QWidget* box = find(within);
        if (!box)
            return nullptr;
        for (QWidget* stop : box->findChildren<QWidget*>()) {
            const QString name = stop->objectName();
            if ((name == QLatin1String("selectionFieldStop") ||
                 name == QLatin1String("selectionPaletteStop")) &&
                stop->accessibleName() == label)
                return stop;
        }
        return nullptr;
    }
    [[nodiscard]] QStringList chipLabels(const char* within) const {
        QStringList labels;
        QWidget* box = find(within);
        if (!box)
            return labels;
        for (QWidget* stop : box->findChildren<QWidget*>(QStringLiteral("selectionFieldStop")))
            labels.append(stop->accessibleName());
        return labels;
    }
    // Presses a chip with Space (it reports at once).
    void press(const char* within, const QString& label) {
        QWidget* stop = chip(within, label);
        QVERIFY2(stop, qPrintable(label));
        stop->setFocus();
        QTest::keyClick(stop, Qt::Key_Space);
        customertest::settle();
        // A rebuilt choice drops its old chips.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void clickSubmit() {
        auto* button = form ? form->submitButton() : nullptr;
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

} // namespace catformtest
