// The AMC plan form ("AMC Plan" / "Edit AMC Plan"), a page over the AmcController its opener
// gives it: name, AMC type, benefits and exclusions, the covered services (their sum is the
// price), the offer price and the offer dates; it saves the plan, or deletes an existing one.
// The form keeps nothing of the plan itself: a form left without saving leaves its values in
// the controller. It closes with true after a save or a delete.
//
//     amc->clearForm();
//     AppNavigation::to([amc](const RouteSettings&) { return new AmcForm(amc); },
//                       AmcForm::kRouteName);
#pragma once

#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

class QPushButton;

namespace corvane {

class AmcController;
class BorderTextField;
class CustomDateTimePicker;
class NormalButton;
class ShakeWidget;

class AmcForm final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kRouteName = QStringLiteral("AmcForm");

    // `planId` none: a new plan (the opener cleared the form first).
    explicit AmcForm(std::shared_ptr<AmcController> controller,
                     std::optional<QString> planId = std::nullopt, QWidget* parent = nullptr);
    ~AmcForm() override;

    [[nodiscard]] const std::shared_ptr<AmcController>& controller() const { return controller_; }
    [[nodiscard]] bool isEdit() const { return planId_.has_value(); }
    [[nodiscard]] const std::optional<QString>& planId() const { return planId_; }

    [[nodiscard]] BorderTextField* nameField() const { return nameField_; }
    [[nodiscard]] BorderTextField* priceField() const { return priceField_; }
    [[nodiscard]] BorderTextField* offerPriceField() const { return offerPriceField_; }
    [[nodiscard]] CustomDateTimePicker* startDateField() const { return startField_; }
    [[nodiscard]] CustomDateTimePicker* endDateField() const { return endField_; }
    [[nodiscard]] NormalButton* submitButton() const { return submitButton_; }
    [[nodiscard]] ShakeWidget* submitShake() const { return shake_; }
    // The delete icon of an existing plan; null for a new plan.
    [[nodiscard]] QPushButton* deleteButton() const { return deleteButton_; }

    // The save (a second press while one runs does nothing).
    void pressSubmit();
    // Asks to confirm, then deletes the plan (ignored while a delete runs).
    void confirmDelete();
    // Closes the page with `saved` as its result.
    void finish(bool saved);

    // The start and end date changes as the pickers hand them over.
    void chooseStartDate(std::optional<QDate> date);
    void chooseEndDate(std::optional<QDate> date);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPlanInfo();
    QWidget* buildTypeBlock();
    QWidget* buildBenefits();
    QWidget* buildServices();
    QWidget* buildPricing();
    QWidget* buildValidity();
    BorderTextField* textField(const QString& name, const QString& label, const QString& hint);
    // Shows a field's error under the form rule: its error flag and its touched flag or
    // showAllErrors.
    void showErrorWhen(BorderTextField* field, platform::state::Rx<bool>& error,
                       platform::state::Rx<bool>& touched);
    void updateBusy();
    QCoro::Task<> submit();
    QCoro::Task<> runDelete();

    std::shared_ptr<AmcController> controller_;
    const std::optional<QString> planId_;
    BorderTextField* nameField_ = nullptr;
    BorderTextField* priceField_ = nullptr;
    BorderTextField* offerPriceField_ = nullptr;
    CustomDateTimePicker* startField_ = nullptr;
    CustomDateTimePicker* endField_ = nullptr;
    NormalButton* submitButton_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    // The save button is busy from the press until the save has ended.
    platform::state::Rx<bool> busy_{false};
    bool pressed_ = false;
    bool deleting_ = false;
    // A type chip had the keyboard focus when a type was chosen: the rebuilt chips give it to
    // the chosen one.
    bool typeChipFocused_ = false;
    // The end date is the one-year default, not one the user chose: the field's text is then
    // selected when it takes the focus, so a date typed into it replaces the default (the
    // full mask would drop every typed digit).
    bool endFromDefault_ = false;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
