// "View Job Card": a shop's job sheet as its customer sees it, in the common job sheet form
// (customer view, no vehicle condition, complaints only, bill summary, payments, reminders,
// notes and "View & add images"). The customer changes the complaints and sends them back; the
// screen closes with true after an accepted update.
//
// The job sheet is looked up in the customer's job sheet list, page by page; when no page holds
// it the screen says "Invalid jobsheet ID" and its submit sends nothing (an update would replace
// the job sheet's complaints with only those added here).
#pragma once

#include "corvane/models/entity/employee_list_entity.h"
#include "platform/state/rx_list.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

namespace corvane {

class CustomerShopJobcardController;
class GenericJobsheetForm;

class CustomerShopJobcardForm final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kValidationDelayMs = 100;

    // `readOnly` is given by the opener and not read.
    CustomerShopJobcardForm(QString jobsheetId, bool readOnly, QWidget* parent = nullptr);
    ~CustomerShopJobcardForm() override;

    [[nodiscard]] const std::shared_ptr<CustomerShopJobcardController>& controller() const {
        return controller_;
    }
    [[nodiscard]] GenericJobsheetForm* form() const { return form_; }
    [[nodiscard]] const QString& jobsheetId() const { return jobsheetId_; }
    // The job sheet was found and put into the form.
    [[nodiscard]] bool isLoaded() const { return loaded_; }
    // The load has ended (found or not).
    [[nodiscard]] bool isLoadDone() const { return loadDone_; }

    // The submit after the form's own checks: the update, then close with true.
    QCoro::Task<> handleSubmit();

private:
    QCoro::Task<> load();

    QString jobsheetId_;
    std::shared_ptr<CustomerShopJobcardController> controller_;
    GenericJobsheetForm* form_ = nullptr;
    platform::state::RxList<EmployeeListData> employees_;
    bool loaded_ = false;
    bool loadDone_ = false;
};

} // namespace corvane
