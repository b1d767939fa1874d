// The payments of a job sheet form: the advance, the received payment and the discount typed
// on the form, as the save sends them and, after an update, as the payment entries recorded
// one by one; and the loaded job sheet's payment records. Owned by GenericJobsheetController.
#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class GenericJobsheetController;
struct GarageShopCustomerEmployeeReminderJobCardListData;

// What became of the payment entries after an update, by payment type.
struct RecordedEntries {
    // Refused, or lost and not stored (the check found none): to be added again.
    QStringList unrecorded;
    // Lost, and no check possible: perhaps stored.
    QStringList unconfirmed;
};

class JobsheetPayments final {
public:
    using JobCard = GarageShopCustomerEmployeeReminderJobCardListData;

    static const QString kAdvancePayment;
    static const QString kReceivedPayment;
    static const QString kDiscount;

    explicit JobsheetPayments(GenericJobsheetController& form);
    JobsheetPayments(const JobsheetPayments&) = delete;
    JobsheetPayments& operator=(const JobsheetPayments&) = delete;

    // The advance's fields of a save that is no draft: its account and, for a new job sheet,
    // its amount, date and type; the discount's account.
    void putAdvanceFields(platform::json::JsonObject& fields, bool update) const;
    // The received payment of a shop's save and the typed discount, for a save that is no draft.
    void putSettlementFields(platform::json::JsonObject& fields, bool shop) const;
    // The id of the cash and bank account named "Discount" (any letter case); none without one.
    [[nodiscard]] std::optional<QString> discountAccountId() const;

    // After an accepted update: records the typed advance, received payment and discount as
    // payment entries (which of them by the status and the login), keeping the ids answered.
    // An entry whose answer never came is checked on the job card, never sent again blindly.
    QCoro::Task<RecordedEntries> recordAfterUpdate(QString jobSheetId);

    // The loaded job sheet's payment records; the typed accounts are cleared.
    void applyStored(const JobCard& record);

private:
    GenericJobsheetController& form_;
};

} // namespace corvane
