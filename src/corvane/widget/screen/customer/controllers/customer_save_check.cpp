/*
 * Finds out whether a customer with a given mobile number is already stored, by searching the
 * customer list and comparing digits. check() packs the lookup into a SaveCheck, and key() names
 * the save by the same digits, so different spellings of one number count as equal.
 */
#include "corvane/widget/screen/customer/controllers/customer_save_check.h"

#include "corvane/api/controller_request.h"
#include "corvane/api/status_reading.h"
#include "corvane/models/entity/customer_list_data.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "platform/json/text_forms.h"

namespace corvane {

namespace {

// "+91 98-76" becomes "919876".
QString digitsOf(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c.isDigit())
            out.append(c);
    }
    return out;
}

// The arguments are taken by value because the coroutine still needs them after its wait. No is
// answered only after a list was read; failures give CannotTell.
QCoro::Task<SaveCheck::Finding> findCustomer(QString countryCode, QString mobile) {
    platform::json::JsonObject body;
    body["customer_id"] = platform::json::toJsonString(QString());
    body["search"] = platform::json::toJsonString(mobile);
    body["page"] = 1;
    auto listing = ControllerRequest::post(nullptr, QStringLiteral("customer_list"), body);
    const ApiResult result = co_await std::move(listing);
    if (result.ownerGone() || result.failed() || !result.isHttpOk())
        co_return SaveCheck::Found::CannotTell;
    // A refused list says nothing of what is stored.
    if (readStatus(result.object(), {}) == StatusReading::Refused)
        co_return SaveCheck::Found::CannotTell;
    const auto entity = ControllerRequest::read(
        result, QStringLiteral("Error checking a customer save: "), &CustomerListEntity::fromJson);
    if (!entity)
        co_return SaveCheck::Found::CannotTell;
    const QString code = digitsOf(countryCode);
    for (const CustomerListData& row : entity->data.value_or(QList<CustomerListData>())) {
        if (!CustomerSaveCheck::sameMobile(row.phoneno.value_or(QString()), mobile))
            continue;
        const QString listedCode = digitsOf(row.countryCode.value_or(QString()));
        // A calling code missing on either side does not rule out a match; only two different
        // codes do.
        if (code.isEmpty() || listedCode.isEmpty() || listedCode == code)
            co_return SaveCheck::Found::Yes;
    }
    co_return SaveCheck::Found::No;
}

} // namespace

// "+91" with "98765 43210" and "91" with "9876543210" both give "customer_add_update 91
// 9876543210".
QString CustomerSaveCheck::key(const QString& countryCode, const QString& mobile) {
    return QStringLiteral("customer_add_update ") + digitsOf(countryCode) + QLatin1Char(' ') +
           digitsOf(mobile);
}

SaveCheck CustomerSaveCheck::check(QString countryCode, QString mobile) {
    SaveCheck check;
    check.find = [countryCode, mobile](std::optional<QStringList>) {
        return findCustomer(countryCode, mobile);
    };
    return check;
}

bool CustomerSaveCheck::sameMobile(const QString& listed, const QString& typed) {
    const QString a = digitsOf(listed);
    const QString b = digitsOf(typed);
    if (a.isEmpty() || b.isEmpty())
        return false;
    // The last ten digits are the number itself; what precedes is a calling code or a zero.
    const int n = int(qMin<qsizetype>(10, qMin(a.size(), b.size())));
    // "09876543210" and "9876543210" match on their last ten digits. Shorter numbers must be equal
    // in full: "912345" and "12345" share five digits but differ in length, so they do not match.
    return a.size() >= n && b.size() >= n && a.right(n) == b.right(n) &&
           (a.size() == b.size() || n == 10);
}

} // namespace corvane
