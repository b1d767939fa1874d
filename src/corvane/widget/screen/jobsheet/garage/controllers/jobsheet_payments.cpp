/*
 * Writes the payment part of a job sheet's save request and, after an update, records the typed
 * payments as separate entries. recordAfterUpdate sends advance, received payment and discount
 * strictly one after another and stops once the form is gone or the session has ended. applyStored
 * loads a record's payments, and the discount id it keeps later decides whether a shop's discount
 * is updated or added. The form holds all of this state; the class keeps only a reference to it.
 */
#include "corvane/widget/screen/jobsheet/garage/controllers/jobsheet_payments.h"

#include "corvane/api/save_guard.h"
#include "corvane/core/account_session_guard.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/jobsheet_payment_add.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "platform/async/clock.h"
#include "platform/json/text_forms.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"

#include <QPointer>

namespace corvane {

namespace {

using platform::json::JsonObject;
using platform::number::Money;

QString idText(const std::optional<qint64>& id) {
    return id ? QString::number(*id) : QString();
}

// A typed amount read as money; none when it does not read above 0.
std::optional<Money> positiveAmount(const QString& text) {
    const auto amount = Money::fromText(text.trimmed());
    if (!amount || !amount->isPositive())
        return std::nullopt;
    return amount;
}

// The entry id of an accepted payment: "payment_id", "data"."payment_id", "id", "data"."id".
QString paymentEntryId(const JsonObject& answer) {
    // An absent key and a null both read as empty, so the caller moves on to the next place.
    const auto read = [](const JsonObject& object, std::string_view key) -> QString {
        const auto* value = object.if_contains(key);
        if (!value || value->is_null())
            return {};
        return platform::json::anyAsText(*value);
    };
    // Stays null when "data" is missing or is not an object, and the nested lookups are then
    // skipped.
    const JsonObject* data = nullptr;
    if (const auto* value = answer.if_contains("data"); value && value->is_object())
        data = &value->get_object();
    // "payment_id" is preferred at either level before a plain "id": an answer with "id" 7 and a
    // nested "payment_id" 31 gives "31".
    for (const QString& id :
         {read(answer, "payment_id"), data ? read(*data, "payment_id") : QString(),
          read(answer, "id"), data ? read(*data, "id") : QString()}) {
        if (!id.isEmpty())
            return id;
    }
    return {};
}

} // namespace

// These texts are sent as the payment type and also name the entries in the lists
// recordAfterUpdate returns.
const QString JobsheetPayments::kAdvancePayment = QStringLiteral("Advance Payment");
const QString JobsheetPayments::kReceivedPayment = QStringLiteral("Received Payment");
const QString JobsheetPayments::kDiscount = QStringLiteral("Discount");

JobsheetPayments::JobsheetPayments(GenericJobsheetController& form)
    : form_(form) {}

// A create carries the whole advance (method, date, amount, type), but only when an account is
// chosen. An update carries just the account and method; recordAfterUpdate is what sends a typed
// advance as an entry of its own.
void JobsheetPayments::putAdvanceFields(JsonObject& f, bool update) const {
    const auto put = [&f](const char* key, const QString& value) {
        f[key] = platform::json::toJsonString(value);
    };
    const QString discountText = form_.receivedDiscountController.text().trimmed();
    const std::optional<QString> discountAccount = discountAccountId();
    const auto& advanceId = form_.advancePaymentAccountId.get();
    const QString advanceName = form_.advancePaymentAccountName.get().value_or(QString()).trimmed();
    if (advanceId)
        put("account_id", QString::number(*advanceId));
    if (update) {
        if (!discountText.isEmpty())
            put("discount_account_id", discountAccount.value_or(QString()));
        // A method name without an account id is enough on an update, while a create needs the id.
        if (advanceId || !advanceName.isEmpty())
            put("payment_by", form_._getPaymentMethodType(idText(advanceId), advanceName));
    } else if (advanceId) {
        put("payment_by", form_._getPaymentMethodType(QString::number(*advanceId), advanceName));
        // Without a follow-up time the payment is dated now.
        put("payment_date",
            GenericJobsheetController::_formatPaymentDateForApi(
                form_.followUpDateTime.get().value_or(platform::async::Clock::instance().now())));
        const auto amount = Money::fromText(form_.advancePaymentController.text());
        // Text that does not read as money goes out as empty text, not as zero.
        put("payment_amount", amount ? amount->toJsonText() : QString());
        put("payment_type", kAdvancePayment);
    }
    // When no discount account is found the key is still sent, with empty text;
    // putSettlementFields leaves it out in that case.
    if (!update && !discountText.isEmpty())
        put("discount_account_id", discountAccount.value_or(QString()));
}

void JobsheetPayments::putSettlementFields(JsonObject& f, bool shop) const {
    const auto put = [&f](const char* key, const QString& value) {
        f[key] = platform::json::toJsonString(value);
    };
    const QString discountText = form_.receivedDiscountController.text().trimmed();
    const QString received = form_.receivedPaymentController.text().trimmed();
    const auto& receivedId = form_.receivedPaymentAccountId.get();
    const QString receivedName =
        form_.receivedPaymentAccountName.get().value_or(QString()).trimmed();
    // The received payment needs a shop login, a typed amount and an account id or name. The
    // discount below depends on its text alone.
    if (shop && !received.isEmpty() && (receivedId || !receivedName.isEmpty())) {
        if (receivedId)
            put("account_id", QString::number(*receivedId));
        put("received_payment_by", form_._getPaymentMethodType(idText(receivedId), receivedName));
        const auto amount = Money::fromText(received);
        put("received_payment_amount", amount ? amount->toJsonText() : QString());
        put("received_payment_type", kReceivedPayment);
    }
    if (!discountText.isEmpty()) {
        // The discount goes out as typed, only trimmed, while the received amount above is first
        // read as money.
        put("discount_amount", discountText);
        if (const std::optional<QString> discountAccount = discountAccountId())
            put("discount_account_id", *discountAccount);
    }
}

// The account is found by its username "discount" in any letter case. The search ends at the first
// match, so a match without an id gives none, as does a list that is still empty.
std::optional<QString> JobsheetPayments::discountAccountId() const {
    for (const CustomerListData& account :
         form_.genericCustomerController->cashBankAccounts.get()) {
        if (account.username.value_or(QString()).toLower() == QStringLiteral("discount"))
            return account.id ? std::optional(QString::number(*account.id)) : std::nullopt;
    }
    return std::nullopt;
}

// Returns the types that were refused in `unrecorded` and those with an unclear outcome in
// `unconfirmed`. The id is taken by value because the coroutine goes on after the caller's own
// text may be gone.
QCoro::Task<RecordedEntries> JobsheetPayments::recordAfterUpdate(QString jobSheetId) {
    GenericJobsheetController& c = form_;
    QPointer<GenericJobsheetController> self(&c);
    // Signed out meanwhile: the next entry is not sent, and nothing is reported.
    const AccountSessionGuard account;
    const auto gone = [&self, &account] { return !self || account.ended(); };
    auto writer = platform::state::Registry::instance().put<CustomAddUpdateController>(
        [] { return std::make_shared<CustomAddUpdateController>(); }, {}, true);
    // Date, login kind and status are read once before the first wait, so all entries agree even
    // if the form changes while they are being sent.
    const QString date =
        c.followUpDateTime.get()
            ? GenericJobsheetController::_formatPaymentDateForApi(*c.followUpDateTime.get())
            : QString();
    const bool shop = c.isShopUserSync();
    const bool settling = isSettlementStatus(c.jobStatus.get());
    RecordedEntries entries;
    QStringList& failed = entries.unrecorded;

    // One entry; its id is kept in `keptId` when the answer gives one. False when it was not
    // recorded; an unconfirmed entry is noted as such.
    const auto add = [&](QString amount, QString method, QString type,
                         JobsheetPaymentOptions paymentOptions,
                         platform::state::Rx<QString>* keptId) -> QCoro::Task<bool> {
        // A discount entry is sent with the amount "0" and its real figure in discountAmount, so
        // the guard is given that figure: "150" for a discount of 150, not "0".
        const QString looked =
            type == kDiscount ? paymentOptions.discountAmount.value_or(amount) : amount;
        auto guarding = guardedJobsheetPaymentAdd(jobSheetId, amount, date, method, type,
                                                  paymentOptions, type, looked);
        const SaveGuard::Result saved = co_await std::move(guarding);
        // Reported as true so that it is not listed as a failure; the caller's gone() check covers
        // an ended session or a vanished form.
        if (account.ended() || saved.answer.ownerGone())
            co_return true;
        switch (saved.outcome) {
        case SaveGuard::Outcome::Confirmed:
            co_return true;
        case SaveGuard::Outcome::NotStored:
            co_return false;
        case SaveGuard::Outcome::Unconfirmed:
            // Returning true keeps the entry out of `unrecorded`, so one payment never appears in
            // both lists.
            entries.unconfirmed.append(type);
            co_return true;
        case SaveGuard::Outcome::Answered:
            break;
        }
        const ApiResult& result = saved.answer;
        // A good HTTP status is not enough: the body must also say that the payment was accepted.
        if (result.failed() || !result.isHttpOk() ||
            !CustomAddUpdateController::paymentAddAccepted(result.object()))
            co_return false;
        if (keptId) {
            const QString id = paymentEntryId(result.object());
            // An answer without an id leaves the id kept earlier in place.
            if (!id.isEmpty())
                keptId->set(id);
        }
        co_return true;
    };
    const auto accountOf = [](const std::optional<qint64>& id) -> std::optional<QString> {
        return id ? std::optional(QString::number(*id)) : std::nullopt;
    };
    const auto typedPayment =
        [&](TextEditingController& field, const platform::state::Rx<std::optional<QString>>& name,
            const platform::state::Rx<std::optional<qint64>>& account, const QString& type,
            platform::state::Rx<QString>* keptId) -> QCoro::Task<> {
        const auto amount = positiveAmount(field.text());
        const QString method = name.get().value_or(QString()).trimmed();
        // Without an amount above zero and a method name there is nothing to record, and neither
        // list mentions it.
        if (!amount || method.isEmpty())
            co_return;
        auto adding = add(amount->toJsonText(), method, type,
                          {.accountId = accountOf(account.get())}, keptId);
        if (!co_await std::move(adding))
            failed.append(type);
    };

    // A shop login records both kinds. Any other login records the settlement when the status is a
    // settling one, and the advance otherwise.
    const bool recordAdvance = shop || !settling;
    const bool recordSettlement = shop || settling;
    if (recordAdvance) {
        auto advance =
            typedPayment(c.advancePaymentController, c.advancePaymentAccountName,
                         c.advancePaymentAccountId, kAdvancePayment, &c.advancePaymentId);
        co_await std::move(advance);
        // `c` is a plain reference, so this check has to come after each wait and before the form
        // is touched again.
        if (gone())
            co_return {};
    }
    if (recordSettlement) {
        auto received =
            typedPayment(c.receivedPaymentController, c.receivedPaymentAccountName,
                         c.receivedPaymentAccountId, kReceivedPayment, &c.receivedPaymentId);
        co_await std::move(received);
        if (gone())
            co_return {};
        const QString discountText = c.receivedDiscountController.text().trimmed();
        // The amount is tested as money, but the typed text itself is what gets sent.
        if (positiveAmount(discountText)) {
            JobsheetPaymentOptions discountOptions{.discountAccountId = discountAccountId(),
                                                   .discountAmount = discountText};
            const QString knownId = c.discountPaymentId.get();
            bool ok = false;
            // With a known entry id a shop changes the existing discount, so saving again does not
            // add a second one. In the other cases a new entry is added and its id kept.
            if (shop && !knownId.isEmpty()) {
                auto updating =
                    writer->updateJobsheetPayment(jobSheetId, QStringLiteral("0"), date, knownId,
                                                  kDiscount, kDiscount, discountOptions);
                ok = co_await std::move(updating);
            } else {
                auto adding = add(QStringLiteral("0"), kDiscount, kDiscount, discountOptions,
                                  &c.discountPaymentId);
                ok = co_await std::move(adding);
            }
            if (gone())
                co_return {};
            if (!ok)
                failed.append(kDiscount);
        }
    }
    co_return entries;
}

// The three lists are replaced outright, and an absent list becomes an empty one, so payments of a
// record shown before do not linger.
void JobsheetPayments::applyStored(const JobCard& record) {
    GenericJobsheetController& c = form_;
    c.advancePayments.assignAll(record.jobsheetAdvancePayments.value_or(
        QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetAdvancePayments>{}));
    c.receivedPayments.assignAll(record.jobsheetReceivedPayments.value_or(
        QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetReceivedPayments>{}));
    c.discountPayments.assignAll(record.jobsheetDiscountPayments.value_or(
        QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments>{}));
    // The last entry stands for the list: ids 5 and 9 give "9". An empty list or an id that is
    // missing or not above zero gives empty text.
    const auto lastId = [](const auto& list) -> QString {
        if (list.isEmpty())
            return {};
        const qint64 id = list.constLast().id.value_or(0);
        return id > 0 ? QString::number(id) : QString();
    };
    // Set even when empty, so that a record without a discount gets a new entry in
    // recordAfterUpdate. The received and advance ids below change only when the record supplies
    // one.
    c.discountPaymentId.set(lastId(c.discountPayments.get()));
    if (const QString id = lastId(c.receivedPayments.get()); !id.isEmpty())
        c.receivedPaymentId.set(id);
    // With the account name cleared, recordAfterUpdate records no received payment until a method
    // is chosen again; the same holds for the advance below.
    c.receivedPaymentAccountLabel.set(QString());
    c.receivedPaymentAccountName.set(std::nullopt);
    c.receivedPaymentAccountId.set(std::nullopt);
    if (const QString id = lastId(c.advancePayments.get()); !id.isEmpty())
        c.advancePaymentId.set(id);
    c.advancePaymentAccountLabel.set(QString());
    c.advancePaymentAccountName.set(std::nullopt);
    c.advancePaymentAccountId.set(std::nullopt);
}

} // namespace corvane
