// What the vehicle form tests stand on: the vehicle controller fixture on a shown window, a
// GenericVehicleForm or a VehicleForm pushed on the window's navigator, and helpers that type,
// click and read what the form shows.
#pragma once

#include "corvane/vehicle/vehicle_fixture.h"

#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/vehicle/generic/generic_vehicle_form.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "corvane/widget/suggestion_field_core.h"
#include "corvane/widget/suggestion_overlay.h"
#include "platform/async/pending_result.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QTest>
#include <QVariantAnimation>

namespace vehformtest {

using corvane::GenericVehicleForm;
using corvane::GenericVehicleFormOptions;
using corvane::VehicleForm;
using corvane::VehicleFormOptions;

inline void settle(int turns = 6) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

template <typename T>
T master(qint64 id, const std::optional<QString>& name) {
    T entry;
    entry.id = id;
    entry.name = name;
    return entry;
}

// The controller's data as the form's inputs; callbacks are left to each test.
inline GenericVehicleFormOptions dataOf(corvane::GenericVehicleController& c) {
    GenericVehicleFormOptions o;
    o.title = QStringLiteral("Add Vehicle");
    o.vehicleNumber = {&c.vehicleNumberController, &c.vehicleNumberError, &c.vehicleNumberSuccess,
                       &c.vehicleNumberTyping};
    o.vehicleName = {&c.vehicleNameController, &c.vehicleNameError, &c.vehicleNameSuccess,
                     &c.vehicleNameTyping};
    o.brand = {&c.brandController, &c.brandError, &c.brandSuccess, &c.brandTyping};
    o.variant = {&c.variantController, &c.variantError, &c.variantSuccess, &c.variantTyping};
    o.chassisNumber = {&c.chassisNumberController, &c.chassisNumberError, &c.chassisNumberSuccess,
                       &c.chassisNumberTyping};
    o.engineNumber = {&c.engineNumberController, &c.engineNumberError, &c.engineNumberSuccess,
                      &c.engineNumberTyping};
    o.policyNumber = {&c.policyNumberController, &c.policyNumberError, &c.policyNumberSuccess,
                      &c.policyNumberTyping};
    o.purchaseDate = &c.purchaseDate;
    o.insuranceExpiryDate = &c.insuranceExpiryDate;
    o.pucExpiryDate = &c.pucExpiryDate;
    o.isLoading = &c.isLoading;
    o.isPopulating = &c.isPopulating;
    o.showValidation = &c.showValidation;
    o.isEditMode = &c.isEditMode;
    o.identitySectionExpanded = &c.identitySectionExpanded;
    o.customListController = c.customListController.get();
    o.vehicleNameSuggestions = &c.customListController->vehicleNameList;
    o.brandSuggestions = &c.brandSuggestions;
    o.variantSuggestions = &c.variantSuggestions;
    return o;
}

struct Host : vehicletest::Fixture {
    std::shared_ptr<platform::async::PendingResult> page;
    QPointer<QWidget> shown;

    Host() {
        window->window.resize(560, 1600);
        window->window.show();
    }
    ~Host() {
        if (shown)
            delete shown.data();
        vehformtest::settle();
    }
    // Pushes the page `make` builds.
    void push(std::function<QWidget*()> make, const QString& name) {
        page = window->navigator.push(
            [this, make](const platform::nav::RouteSettings&) {
                shown = make();
                return shown.data();
            },
            name);
        vehformtest::settle();
    }
    template <typename T = QWidget>
    T* find(const QString& name) const {
        return shown ? shown->findChild<T*>(name) : nullptr;
    }
    [[nodiscard]] corvane::NormalButton* saveButton() const {
        return find<corvane::NormalButton>(QStringLiteral("saveVehicleButton"));
    }
    [[nodiscard]] corvane::FormattedLineEdit* editorOf(const QString& name) const {
        if (auto* field = find<corvane::BorderTextField>(name))
            return field->editor();
        if (auto* field = find<corvane::SuggestionFieldCore>(name))
            return field->editor();
        return nullptr;
    }
    // Types into a field with key events.
    void type(const QString& name, const QString& text) {
        corvane::FormattedLineEdit* editor = editorOf(name);
        QVERIFY2(editor, qPrintable(name));
        editor->setFocus();
        QTest::keyClicks(editor, text);
        vehformtest::settle(2);
    }
    // The chip or swatch of that label under a choice.
    [[nodiscard]] QWidget* chip(const QString& within, const QString& label) const {
        QWidget* box = find(within);
        if (!box)
            return nullptr;
        for (QWidget* stop : box->findChildren<QWidget*>()) {
            const QString name = stop->objectName();
            if ((name == QLatin1String("selectionFieldStop") ||
                 name == QLatin1String("colorSwatchStop")) &&
                stop->accessibleName().startsWith(label))
                return stop;
        }
        return nullptr;
    }
    void clickChip(const QString& within, const QString& label) {
        QWidget* stop = chip(within, label);
        QVERIFY2(stop, qPrintable(label));
        QWidget* target = stop->childAt(stop->rect().center());
        QTest::mouseClick(target ? target : stop, Qt::LeftButton, {},
                          (target ? target : stop)->rect().center());
        vehformtest::settle(3);
    }
    // The captions of a drop-down field's entries (opens and closes its list).
    [[nodiscard]] QStringList captions(const QString& name) const {
        QStringList out;
        auto* field = find<corvane::BorderTextField>(name);
        if (!field)
            return out;
        field->toggleDropdown();
        vehformtest::settle(2);
        QWidget* popup = field->dropdownPopup();
        auto* view = popup ? popup->findChild<QAbstractItemView*>() : nullptr;
        if (view) {
            for (int i = 0; i < view->model()->rowCount(); ++i)
                out.append(view->model()->index(i, 0).data().toString());
        }
        field->closeDropdown();
        vehformtest::settle(2);
        return out;
    }
    // Picks entry `index` of a drop-down with the keyboard.
    void pick(const QString& name, int index) {
        auto* field = find<corvane::BorderTextField>(name);
        QVERIFY2(field, qPrintable(name));
        field->toggleDropdown();
        vehformtest::settle(2);
        QWidget* target = field->editor();
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(target, Qt::Key_Down);
        QTest::keyClick(target, Qt::Key_Return);
        vehformtest::settle(3);
    }
};

} // namespace vehformtest
