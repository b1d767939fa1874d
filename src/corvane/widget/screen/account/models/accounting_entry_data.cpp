/*
 * Turns a voucher's JSON into a record and back through one field table, modelSpec(), which
 * fromJson and toJson both use. Reading has two stages: the table fills the plain fields, trying
 * aliases where a key varies, and afterRead then derives what one key can't give, namely the party
 * text, a journal's total and the cash or bank account's name. That second stage goes back to the
 * raw JSON but also relies on fields the table has already set, such as the voucher type. The
 * helpers return pointers into the JSON being read, so these last no longer than it does.
 */
#include "corvane/widget/screen/account/models/accounting_entry_data.h"

#include "corvane/api/api_log_text.h"
#include "platform/json/boxed_record.h"
#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"
#include "platform/number/money.h"

#include <array>
#include <initializer_list>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::number::Money;

namespace {

// The value under `key` when it is present and not null.
const Json* present(const JsonObject& json, std::string_view key) {
    // An explicit null counts as missing here, so callers go on to their next key instead of
    // stopping at a null.
    const Json* value = platform::json::find(json, key);
    return value && !value->is_null() ? value : nullptr;
}

// A value of another kind, such as a text or a list under the key, gives a null pointer just as a
// missing key does.
const JsonObject* objectAt(const JsonObject& json, std::string_view key) {
    const Json* value = platform::json::find(json, key);
    return value && value->is_object() ? &value->get_object() : nullptr;
}

// Missing and null both give an empty text, so callers can trim and test the result without a
// separate check.
QString textAt(const JsonObject& json, std::string_view key) {
    const Json* value = present(json, key);
    return value ? platform::json::anyAsText(*value) : QString();
}

// A name that says who the party is: not blank and not the server's placeholder name.
bool usableName(const QString& trimmed) {
    // Callers trim first: a text of blanks alone would otherwise pass as a name.
    return !trimmed.isEmpty() &&
           trimmed.compare(QLatin1String("unnamed customer"), Qt::CaseInsensitive) != 0;
}

// The lines of the answer: "items", else "item" (already checked to be a list when present).
const JsonArray* linesOf(const JsonObject& json) {
    // Only a missing or null "items" leads to "item". An empty "items" list is still the answer,
    // and "item" is then not looked at.
    const Json* lines = present(json, "items");
    if (!lines)
        lines = present(json, "item");
    return lines && lines->is_array() ? &lines->get_array() : nullptr;
}

// The name of one journal line: its account's company name, else the line's own name, else the
// account's name or user name.
QString journalLineName(const JsonObject& line) {
    const JsonObject* account = objectAt(line, "account_detail");
    if (account) {
        const QString company = textAt(*account, "company_name").trimmed();
        if (usableName(company))
            return company;
    }
    // The line's own name is taken as it stands, without trimming or the placeholder test. An
    // empty one ends the search too, and partyNameOf then leaves this line out.
    if (const Json* itemName = present(line, "item_name"))
        return platform::json::anyAsText(*itemName);
    if (account)
        return present(*account, "name") ? textAt(*account, "name") : textAt(*account, "username");
    return {};
}

// Works from the raw JSON, not the record, because it needs keys that the table doesn't keep, such
// as "supplier_name".
QString partyNameOf(const JsonObject& json, bool journal) {
    if (journal) {
        // A journal with a list is settled here, even if no line yields a name; the result is then
        // an empty text, not "--". Without a list it's named like any other voucher.
        if (const JsonArray* lines = linesOf(json)) {
            QStringList names;
            for (const Json& line : *lines) {
                const QString name = journalLineName(line.get_object());
                if (!name.isEmpty())
                    names.append(name);
            }
            return names.join(QStringLiteral(", "));
        }
    }
    // The order is the precedence for both passes below. Missing details stay in the array as null
    // pointers, hence the checks in each loop.
    const std::array<const JsonObject*, 4> details{
        objectAt(json, "party_detail"), objectAt(json, "party_account_detail"),
        objectAt(json, "opposite_account_detail"), objectAt(json, "expense_account_detail")};
    // Company names are tried across all details before any user name. If "party_detail" has only
    // the username "Ravi" and "expense_account_detail" has the company name "Office Rent", the
    // result is "Office Rent".
    for (const JsonObject* detail : details) {
        if (!detail)
            continue;
        const QString company = textAt(*detail, "company_name").trimmed();
        if (usableName(company))
            return company;
    }
    if (const QString company = textAt(json, "company_name").trimmed(); usableName(company))
        return company;
    for (const JsonObject* detail : details) {
        if (!detail)
            continue;
        // The presence of the key decides, not its value: with "username" set to null the text is
        // empty and the detail is passed over without trying "name".
        const QString person =
            (platform::json::find(*detail, "username") ? textAt(*detail, "username")
                                                       : textAt(*detail, "name"))
                .trimmed();
        if (usableName(person))
            return person;
    }
    // Only blankness is tested here, so a stated "--" from an earlier write is kept when read
    // again.
    if (const QString stated = textAt(json, "party_name").trimmed(); !stated.isEmpty())
        return stated;
    for (const char* key : {"supplier_name", "customer_name", "username"}) {
        if (const Json* value = present(json, key))
            return platform::json::anyAsText(*value);
    }
    return QStringLiteral("--");
}

// One line's "debit_amount" to the paisa: a number through its shortest decimal text, a text
// through its decimal digits, halves away from zero on the decimal; 0 when it does not read.
Money debitOf(const JsonObject& line) {
    const Json* value = present(line, "debit_amount");
    if (!value)
        return {};
    const std::optional<double> number = rules::decText(*value);
    if (!number)
        return {};
    // A text is parsed from its own digits rather than from the double, which can't hold every
    // long decimal. The double is the fallback for a text that decText reads but Money doesn't.
    if (value->is_string()) {
        if (const std::optional<Money> exact =
                Money::fromText(platform::json::toQString(value->get_string())))
            return *exact;
    }
    return Money::fromNumberOrZero(*number);
}

// Expects the table's fields to be set already: the voucher type, total and entry type decide what
// happens below.
void afterRead(AccountingEntryData& m, const JsonObject& json) {
    // The 1970 placeholder of an unset date hides every alias.
    for (const char* key : {"date", "entry_date_show"}) {
        // Tests the raw keys rather than m.date, since the date may have come from another alias.
        // With "cn_date" 2024-05-02 and "entry_date_show" 01-01-1970, the voucher ends up with no
        // date.
        if (textAt(json, key).contains(QLatin1String("1970"))) {
            m.date.reset();
            break;
        }
    }

    // A substring test in lower case, so "Journal" and "Journal Voucher" both count; a missing
    // type is not a journal.
    const bool journal =
        m.voucherType && m.voucherType->toLower().contains(QLatin1String("journal"));
    // Replaces whatever the table read from "party_name"; that text survives only if partyNameOf
    // picks it.
    m.partyName = partyNameOf(json, journal);

    // A stated total wins, even "0". Only debits are added, because a journal's credits mirror
    // them and adding both would double the amount: debits of 100 and 50 against a credit of 150
    // make 150.
    if (!m.totalAmount && journal) {
        if (const JsonArray* lines = linesOf(json)) {
            Money sum;
            for (const Json& line : *lines)
                sum += debitOf(line.get_object());
            m.totalAmount = sum.toTextWithPointZero();
        }
    }

    // The name itself has no key in the table, but it is written as "entry_type" when the answer
    // gave no entry type.
    if (const JsonObject* cashBank = objectAt(json, "cash_bank_account_detail")) {
        const Json* name = present(*cashBank, "name");
        m.cashBankAccountName =
            name ? std::optional<QString>(platform::json::anyAsText(*name)) : std::nullopt;
        if (!m.entryType)
            m.entryType = m.cashBankAccountName;
    }
}

// The three party and account details: the first of their keys that holds an object.
void readPartyDetail(AccountingEntryData& m, const JsonObject& json) {
    platform::json::readBoxedRecord(
        json, {"party_detail", "opposite_account_detail", "party_account_detail"}, m.partyDetail);
}

// Whichever of the three keys the detail came from, it is written under "party_detail", the first
// one readPartyDetail tries.
void writePartyDetail(const AccountingEntryData& m, JsonObject& out) {
    platform::json::writeBoxedRecord(m.partyDetail, "party_detail", out);
}

void readExpenseAccountDetail(AccountingEntryData& m, const JsonObject& json) {
    platform::json::readBoxedRecord(json, {"expense_account_detail"}, m.expenseAccountDetail);
}

void writeExpenseAccountDetail(const AccountingEntryData& m, JsonObject& out) {
    platform::json::writeBoxedRecord(m.expenseAccountDetail, "expense_account_detail", out);
}

void readCashBankAccountDetail(AccountingEntryData& m, const JsonObject& json) {
    platform::json::readBoxedRecord(json, {"cash_bank_account_detail"}, m.cashBankAccountDetail);
}

// Writes the key even without an id, as null. On reading, this key is the last alias of
// partyUserId and never sets expenseAccountId.
void writeExpenseAccountId(const AccountingEntryData& m, JsonObject& out) {
    out["expense_account_id"] = m.expenseAccountId ? Json(*m.expenseAccountId) : Json();
}

} // namespace

// Built once, on the first call, and shared by all records. Modifiers such as orDefaultIfMissing
// and notWritten apply to the field just before them, so keep them together when moving a field.
// One key may feed several fields: "voucher_date" fills voucherDate and is also the last alias of
// date, and "remark" does the same for notes.
const ModelSpec& AccountingEntryData::modelSpec() {
    using M = AccountingEntryData;
    // In the order of the written voucher; the fields that are read but not written follow.
    static const ModelSpec spec =
        ModelBuilder<M>("AccountingEntryData")
            .field(&M::id, "id", rules::intText)
            .field(&M::entryNumber,
                   {"entry_number", "cn_number", "dn_number", "voucher_number_manual",
                    "invoice_number", "voucher_number", "inv_number"},
                   rules::anyAsText)
            .field(&M::date,
                   {"date", "cn_date", "dn_date", "entry_date_show", "created_at", "voucher_date"},
                   rules::anyAsText)
            .field(&M::partyName, "party_name", rules::anyAsText)
            .field(&M::totalAmount, {"total_amount", "grand_total", "amount"}, rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::referenceNumber, "reference_number", rules::anyAsText)
            .field(&M::notes, {"notes", "remark"}, rules::anyAsText)
            .field(&M::paymentType, "payment_type", rules::anyAsText)
            .field(&M::isCheckRoundOff, "is_check_round_off", rules::intText)
            .orDefaultIfMissing(0)
            .field(&M::roundOffAmount, "round_off_amount", rules::decText)
            .orDefaultIfMissing(0.0)
            .field(&M::discountAmount, "discount_amount", rules::decText)
            .orDefaultIfMissing(0.0)
            .field(&M::transportationAmount, "transportation_amount", rules::decText)
            .orDefaultIfMissing(0.0)
            .field(&M::finalTotalAmount, "final_total_amount", rules::decText)
            .orDefaultIfMissing(0.0)
            .field(&M::partyUserId, {"party_user_id", "opposite_account_id", "expense_account_id"},
                   rules::intText)
            .field(&M::invoiceType, "invoice_type", rules::anyAsText)
            .field(&M::taxableAmount, "taxable_amount", rules::anyAsText)
            .field(&M::sgstAmount, "sgst_amount", rules::anyAsText)
            .field(&M::cgstAmount, "cgst_amount", rules::anyAsText)
            .field(&M::igstAmount, "igst_amount", rules::anyAsText)
            .field(&M::totalTax, "total_tax", rules::anyAsText)
            .field(&M::voucherDate, "voucher_date", rules::anyAsText)
            .field(&M::invNumber, {"inv_number", "doc_number"}, rules::anyAsText)
            .field(&M::invDate, {"inv_date", "doc_date"}, rules::anyAsText)
            .field(&M::invDateShow, "inv_date_show", rules::anyAsText)
            .field(&M::remark, "remark", rules::anyAsText)
            .records(&M::items, {"items", "item"}, rules::recordListOrNull)
            .custom("party_detail", readPartyDetail, writePartyDetail)
            .field(&M::invoiceUrl, "invoice_url", rules::anyAsText)
            .field(&M::invoiceDownloadUrl, "invoice_download_url", rules::anyAsText)
            .field(&M::effectOn, "effect_on", rules::anyAsText)
            .field(&M::originalBillDate, "original_bill_date", rules::anyAsText)
            .field(&M::originalBillNumber, "original_bill_number", rules::anyAsText)
            .field(&M::docDate, "doc_date", rules::anyAsText)
            .field(&M::docNumber, "doc_number", rules::anyAsText)
            .field(&M::entryType, "entry_type", rules::anyAsText)
            .field(&M::paymentReceiptType, "payment_receipt_type", rules::anyAsText)
            .field(&M::checkDdNumber, "check_dd_number", rules::anyAsText)
            .field(&M::checkDdDate, "check_dd_date", rules::anyAsText)
            .custom("expense_account_id", nullptr, writeExpenseAccountId)
            .custom("expense_account_detail", readExpenseAccountDetail, writeExpenseAccountDetail)
            // Read as well: an edited sale and a return prefill keep the stored vehicle.
            .field(&M::vehicleId, "vehicle_id", rules::intText)
            .field(&M::cashBankAccountId, "cash_bank_account_id", rules::intText)
            .notWritten()
            .custom("cash_bank_account_detail", readCashBankAccountDetail, nullptr)
            .field(&M::voucherType, "voucher_type", rules::anyAsText)
            .notWritten()
            .afterRead(afterRead)
            .build();
    return spec;
}

AccountingEntryData AccountingEntryData::fromJson(const JsonObject& json) {
    AccountingEntryData model;
    platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

// Writes derived values as well, so a journal's joined names leave as "party_name". As the voucher
// type isn't written, reading the copy takes the names from there unless a detail or
// "company_name" supplies one first.
JsonObject AccountingEntryData::toJson() const {
    return platform::json::writeModel(modelSpec(), this);
}

// The logged text form: the PAN, Aadhaar and account numbers of the party and account details
// are masked.
QString AccountingEntryData::toString() const {
    // Built from toJson, so fields that aren't written, such as voucherType and cashBankAccountId,
    // don't show in the log.
    return ApiLogText::jsonText(Json(toJson()), false);
}

} // namespace corvane
