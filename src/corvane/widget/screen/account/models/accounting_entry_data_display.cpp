// The texts a voucher card shows for the party and the payment type, chosen from the record's
// many optional fields.
#include "corvane/widget/screen/account/models/accounting_entry_data.h"

#include <QRegularExpression>

#include <array>

namespace corvane {

namespace {

// A local static is created on first use, so the lookup can be installed during another file's
// static initialisation. Until then it is an empty function, which tests false.
AccountingEntryData::PartyLookup& partyLookup() {
    static AccountingEntryData::PartyLookup lookup;
    return lookup;
}

// A name counts when it is not blank and not the server's placeholder.
std::optional<QString> counting(const std::optional<QString>& candidate) {
    if (!candidate)
        return std::nullopt;
    const QString trimmed = candidate->trimmed();
    if (trimmed.isEmpty() || trimmed.toLower() == QLatin1String("unnamed customer"))
        return std::nullopt;
    return trimmed;
}

// Tells an id sent as text from a name: "12" matches, while "", "-1" and "12a" don't. Callers trim
// first.
bool isDigits(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(text).hasMatch();
}

} // namespace

void AccountingEntryData::setPartyLookup(PartyLookup lookup) {
    partyLookup() = std::move(lookup);
}

QString AccountingEntryData::displayPartyName() const {
    const std::array<const platform::json::Boxed<CustomerListData>*, 3> details{
        &partyDetail, &cashBankAccountDetail, &expenseAccountDetail};
    for (const auto* detail : details) {
        if (*detail) {
            if (auto name = counting((*detail)->companyName))
                return *name;
        }
    }
    // The voucher's own party id comes first, then the first detail that has an id, in the array's
    // order.
    std::optional<qint64> id = partyUserId;
    for (const auto* detail : details) {
        if (!id && *detail)
            id = (*detail)->id;
    }
    if (id && partyLookup()) {
        if (const std::optional<CustomerListData> party = partyLookup()(*id)) {
            if (auto name = counting(party->companyName))
                return *name;
            if (auto name = counting(party->username))
                return *name;
        }
    }
    for (const auto* detail : details) {
        if (*detail) {
            if (auto name = counting((*detail)->username))
                return *name;
        }
    }
    // Taken as it stands, including the "--" set on reading, so "No Name" is left for a record
    // whose partyName is unset or empty.
    if (partyName && !partyName->isEmpty())
        return *partyName;
    return QStringLiteral("No Name");
}

QString AccountingEntryData::displayPaymentType() const {
    std::optional<QString> account = cashBankAccountName;
    if (!account && cashBankAccountDetail) {
        const CustomerListData& detail = *cashBankAccountDetail;
        // Chosen by being set, not by having text: an empty user name still hides the group name.
        account = detail.username ? detail.username
                                  : (detail.groupName ? detail.groupName : detail.companyName);
    }
    const std::array<const std::optional<QString>*, 4> types{&paymentType, &invoiceType, &entryType,
                                                             &paymentReceiptType};
    std::optional<QString> type;
    // The first type that is set wins, even a blank one, which then counts as no type at all.
    for (const auto* candidate : types) {
        if (*candidate) {
            type = **candidate;
            break;
        }
    }
    const bool accountBlank = !account || account->trimmed().isEmpty();
    if (type && !type->trimmed().isEmpty()) {
        const QString t = type->trimmed();
        if (!isDigits(t)) {
            const QString lower = t.toLower();
            if (lower == QLatin1String("cash") || lower == QLatin1String("cash-in-hand") ||
                lower == QLatin1String("cash_account"))
                return QStringLiteral("Cash");
            return t;
        }
        // A type of digits is an account id, not a label. Type "3" gives "Cash" without a named
        // account, but with the account "City Bank" it falls through and gives "City Bank".
        if (accountBlank || isDigits(account->trimmed()))
            return QStringLiteral("Cash");
    } else if (accountBlank) {
        return QStringLiteral("—");
    }
    // Both branches above return when the account is blank, so it has a value here. "Petty Cash"
    // becomes "Cash".
    if (account->toLower().contains(QLatin1String("cash")))
        return QStringLiteral("Cash");
    return *account;
}

} // namespace corvane
