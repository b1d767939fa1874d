/*
 * Tells whether a payment was really added to a job card by comparing the card's payment entries
 * before and after the attempt. The check it hands out has two steps: one takes the ids listed
 * beforehand, the other reads the card again and looks for an entry of the wanted amount whose id
 * is not among them. Both steps go through the same reading of the job card list, so a failed
 * reading ends as "cannot tell" and not as "not found". The key names the payment by card, type
 * and amount.
 */
#include "corvane/widget/controllers/payment_entry_check.h"

#include "corvane/api/controller_request.h"
#include "corvane/api/status_reading.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/number/money.h"

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;
using platform::number::Money;

// The list of the job card record that holds entries of `type`.
const char* listKeyOf(const QString& type) {
    if (type == QLatin1String("Advance Payment"))
        return "jobsheet_advance_payments";
    if (type == QLatin1String("Discount"))
        return "jobsheet_discount_payments";
    // Any type other than the two above lands here.
    return "jobsheet_received_payments";
}

// The amount stays empty when the record has none, has null, or has text that Money cannot read;
// such an entry never equals a readable wanted amount.
struct Entry {
    QString id;
    std::optional<Money> amount;
};

// The entries of `type` the service lists on the job card; nothing when it cannot be read.
QCoro::Task<std::optional<QList<Entry>>> listedEntries(QString jobsheetId, QString type) {
    JsonObject body;
    body["jobsheet_id"] = platform::json::toJsonString(jobsheetId);
    auto reading =
        ControllerRequest::post(nullptr, QStringLiteral("garage_shop_jobcard_list"), body);
    const ApiResult result = co_await std::move(reading);
    if (result.ownerGone() || result.failed() || !result.isHttpOk() ||
        readStatus(result.object(), {}) == StatusReading::Refused)
        co_return std::nullopt;
    const Json* data = result.data();
    if (data == nullptr || !data->is_array())
        co_return std::nullopt;
    for (const Json& row : data->get_array()) {
        if (!row.is_object())
            continue;
        const Json* id = platform::json::find(row.get_object(), "id");
        // The answer may hold other cards too. Comparing as text lets a numeric id match the
        // string one.
        if (id == nullptr || platform::json::anyAsText(*id) != jobsheetId)
            continue;
        // From here the card is known, so a missing payment list gives an empty result, which is a
        // real answer.
        QList<Entry> entries;
        const Json* list = platform::json::find(row.get_object(), listKeyOf(type));
        if (list != nullptr && list->is_array()) {
            for (const Json& payment : list->get_array()) {
                if (!payment.is_object())
                    continue;
                Entry entry;
                if (const Json* value = platform::json::find(payment.get_object(), "id"))
                    entry.id = platform::json::anyAsText(*value);
                if (const Json* value =
                        platform::json::find(payment.get_object(), "payment_amount");
                    value != nullptr && !value->is_null())
                    entry.amount = Money::fromText(platform::json::anyAsText(*value));
                entries.append(entry);
            }
        }
        co_return entries;
    }
    // The card was not in the answer, which says nothing about its payments; an empty list here
    // would be taken for "no such entry".
    co_return std::nullopt;
}

QCoro::Task<std::optional<QStringList>> listedIds(QString jobsheetId, QString type) {
    auto reading = listedEntries(jobsheetId, type);
    const std::optional<QList<Entry>> entries = co_await std::move(reading);
    if (!entries)
        co_return std::nullopt;
    QStringList ids;
    for (const Entry& entry : *entries)
        ids.append(entry.id);
    co_return ids;
}

QCoro::Task<SaveCheck::Finding> findEntry(QString jobsheetId, QString type, QString amount,
                                          std::optional<QStringList> before) {
    auto reading = listedEntries(jobsheetId, type);
    const std::optional<QList<Entry>> entries = co_await std::move(reading);
    if (!entries)
        co_return SaveCheck::Found::CannotTell;
    const auto wanted = Money::fromText(amount.trimmed());
    for (const Entry& entry : *entries) {
        if (wanted && entry.amount != wanted)
            continue;
        // Without the entries listed before, an older one of the amount may be this one.
        if (!before)
            co_return SaveCheck::Found::CannotTell;
        // With ids {7} before and entries 7 and 9 of the same amount now, 7 is passed over and 9
        // is the finding.
        if (!before->contains(entry.id))
            co_return SaveCheck::Finding(SaveCheck::Found::Yes, entry.id);
    }
    co_return SaveCheck::Found::No;
}

} // namespace

QString PaymentEntryCheck::key(const QString& jobsheetId, const QString& type,
                               const QString& amount) {
    const auto money = Money::fromText(amount.trimmed());
    // The amount goes in as Money writes it, so spellings that read as the same sum share one key;
    // unreadable text is used trimmed.
    return QStringLiteral("garage_shop_jobcard_payment_add ") + jobsheetId + QLatin1Char(' ') +
           type + QLatin1Char(' ') + (money ? money->toJsonText() : amount.trimmed());
}

SaveCheck PaymentEntryCheck::check(QString jobsheetId, QString type, QString amount) {
    SaveCheck check;
    // The captures are copies, so the steps can run after this call has returned.
    check.before = [jobsheetId, type] { return listedIds(jobsheetId, type); };
    check.find = [jobsheetId, type, amount](std::optional<QStringList> before) {
        return findEntry(jobsheetId, type, amount, std::move(before));
    };
    return check;
}

} // namespace corvane
