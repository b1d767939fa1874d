// The money sections of the job card form: the services header, the bill summary with its
// per-payment delete, and the rules the payment section follows (which block it shows, how an
// account id is found, how amounts print). The payment entry itself is JobsheetPaymentSection.
//
//     slot->layout()->addWidget(JobsheetMoneySections::buildServicesHeader(controller));
//     slot->layout()->addWidget(JobsheetMoneySections::buildBillingSection(
//         controller, currentJobSheetId, [form] { return form->jobSheetId(); }));
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "platform/number/money.h"
#include "platform/state/rx.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class GenericJobsheetController;

class JobsheetMoneySections final {
public:
    // Which block the payment section shows.
    enum class PaymentBlock { None, Advance, Final };

    using IdGetter = std::function<std::optional<QString>()>;

    static constexpr QLatin1String kMissingJobsheetId{"Jobsheet ID not found"};

    // Whole amounts without decimals (1200), others with two and one trailing zero dropped
    // (12.5, 12.05); never a currency sign.
    [[nodiscard]] static QString formatCurrency(double amount);

    // Nothing without a picked service or spare part; the advance block while the status is
    // not a settling one; else the final block while something is still due.
    [[nodiscard]] static PaymentBlock
    paymentBlockFor(bool hasServiceOrPart, const QString& status,
                    platform::number::Money dueBeforeCurrentPayment);
    [[nodiscard]] static PaymentBlock paymentBlockOf(const GenericJobsheetController& c);

    // The id of the first account whose display name is `name`; none when no account has it.
    [[nodiscard]] static std::optional<qint64>
    accountIdByName(const QList<CustomerListData>& accounts, const QString& name);

    // The first non-empty of: the host's current id, the form's id, the loaded record's id,
    // the controller's selected id.
    [[nodiscard]] static std::optional<QString>
    resolveJobsheetId(const std::optional<QString>& current, const std::optional<QString>& formId,
                      const GenericJobsheetController& c);

    // "SERVICES & PARTS": the section header, or plain red text while servicesError holds.
    [[nodiscard]] static QWidget* buildServicesHeader(GenericJobsheetController* c);

    // "BILL SUMMARY" and its card, redrawn when the host's id or the lock changes. The delete
    // icon asks before deleting; it does nothing while the fields are disabled.
    [[nodiscard]] static QWidget*
    buildBillingSection(std::shared_ptr<GenericJobsheetController> c,
                        platform::state::Rx<std::optional<QString>>* currentJobSheetId,
                        IdGetter formJobSheetId);

    // Asks "Delete Payment", then deletes the payment of the job card found by
    // resolveJobsheetId and reloads the job card when the server took it.
    static QCoro::Task<> showDeleteDialog(std::shared_ptr<GenericJobsheetController> c,
                                          std::optional<QString> currentJobSheetId,
                                          std::optional<QString> formJobSheetId, QString paymentId);
};

} // namespace corvane
