/*
 * Chooses the voucher settings that belong to an entry form and opens their screen. getConfig
 * tests the entry type and setting type against ordered rules and returns one of the fixed
 * configs, one made up from an unknown setting, or nothing; openVoucherSetting turns a config into
 * route arguments and calls back once the navigation has ended. isVoucherTypeMatch compares
 * voucher types that have two spellings, using the same pairs that _titleFromVoucherType accepts.
 */
#include "corvane/utils/helper/voucher_setting_entry_helper.h"

#include "corvane/utils/app_navigation.h"

#include <array>
#include <utility>

namespace corvane {

namespace {

using Config = VoucherSettingEntryConfig;

// The three texts are entry type, voucher type and title, in that order.
Config sales() {
    return {u"Sales"_qs, u"sales_invoice"_qs, u"Sales Invoice Voucher Setting"_qs};
}
Config purchase() {
    return {u"Purchase"_qs, u"purchase_voucher"_qs, u"Purchase Invoice Voucher Setting"_qs};
}
Config cash() {
    return {u"Cash"_qs, u"cash_voucher"_qs, u"Cash Voucher Setting"_qs};
}
Config bank() {
    return {u"Bank"_qs, u"bank_voucher"_qs, u"Bank Voucher Setting"_qs};
}
Config journal() {
    return {u"Journal"_qs, u"journal_voucher"_qs, u"Journal Voucher Setting"_qs};
}
Config gstExpense() {
    return {u"GstExpense"_qs, u"gst_expense_voucher"_qs, u"GST Expenses Voucher Setting"_qs};
}
Config creditWithStock() {
    return {u"CreditNoteWithStock"_qs, u"credit_note_with_stock"_qs,
            u"Credit Note With Stock Voucher Setting"_qs};
}
Config creditWithoutStock() {
    return {u"CreditNoteWithoutStock"_qs, u"credit_note_without_stock"_qs,
            u"Credit Note Without Stock Voucher Setting"_qs};
}
Config debitWithStock() {
    return {u"DebitNoteWithStock"_qs, u"debit_note_with_stock"_qs,
            u"Debit Note With Stock Voucher Setting"_qs};
}
Config debitWithoutStock() {
    return {u"DebitNoteWithoutStock"_qs, u"debit_note_without_stock"_qs,
            u"Debit Note Without Stock Voucher Setting"_qs};
}
Config estimate() {
    return {u"Estimate/Sales Order"_qs, u"sales_order_performa_eastimate"_qs,
            u"Estimate/Sales Order Voucher Setting"_qs};
}
Config purchaseOrder() {
    return {u"Purchase Order"_qs, u"purchase_order"_qs, u"Purchase Order Voucher Setting"_qs};
}

} // namespace

const QString VoucherSettingEntryHelper::kRoute = QStringLiteral("/voucherNumberSetting");

QVariantMap VoucherSettingEntryConfig::toArguments() const {
    return {{u"voucher_type"_qs, voucherType},
            {u"title"_qs, title},
            {u"entry_type"_qs, entryType},
            {u"source"_qs, u"entry_form"_qs}};
}

// Compares exactly, case included; getConfig passes the setting trimmed but not lower-cased. The
// voucher types of the fixed configs come first, then their short names, then a general title.
QString VoucherSettingEntryHelper::_titleFromVoucherType(const QString& voucherType) {
    for (const Config& known : {sales(), purchase(), cash(), bank(), journal(), gstExpense(),
                                creditWithStock(), creditWithoutStock(), debitWithStock(),
                                debitWithoutStock(), estimate(), purchaseOrder()}) {
        if (known.voucherType == voucherType)
            return known.title;
    }
    static const std::array<std::pair<const char*, Config (*)()>, 5> aliases{{
        {"purchase_invoice", &purchase},
        {"cash", &cash},
        {"bank", &bank},
        {"journal", &journal},
        {"gst_expenses", &gstExpense},
    }};
    for (const auto& [alias, config] : aliases) {
        if (voucherType == QLatin1String(alias))
            return config().title;
    }
    return u"Voucher Setting"_qs;
}

std::optional<VoucherSettingEntryConfig>
VoucherSettingEntryHelper::getConfig(const QString& entryType, std::optional<bool> withStock,
                                     const std::optional<QString>& paymentType,
                                     const std::optional<QString>& voucherSettingType) {
    // Absent and blank settings become the same empty text, which matches no rule below. Only the
    // entry type is lower-cased; the setting has to match in case.
    const QString setting = voucherSettingType.value_or(QString()).trimmed();
    const QString entry = entryType.trimmed().toLower();
    const bool stock = withStock.value_or(false);
    const auto has = [&entry](const char* word) { return entry.contains(QLatin1String(word)); };
    const auto is = [](const QString& text, const char* value) {
        return text == QLatin1String(value);
    };

    // The two orders are tested before the sales and purchase rules, whose containment tests would
    // take them: "Purchase Order" with the setting purchase_order gives the purchase order, but
    // without a setting it becomes purchase.
    if (is(setting, "sales_order_performa_eastimate"))
        return estimate();
    if (is(setting, "purchase_order"))
        return purchaseOrder();
    // An entry type can win over the setting of a later rule: "Sales" with cash_voucher gives
    // sales.
    if (is(setting, "sales_invoice") || is(entry, "sales") || is(entry, "sales_invoice") ||
        has("sales"))
        return sales();
    if (is(setting, "purchase_voucher") || is(setting, "purchase_invoice") ||
        is(entry, "purchase") || has("purchase"))
        return purchase();
    if (is(setting, "cash_voucher") || is(entry, "cash"))
        return cash();
    if (is(setting, "bank_voucher") || is(entry, "bank"))
        return bank();
    // An entry type of cashbank gets this far because the cash and bank rules test the whole text.
    // A payment type of "Cash" gives cash; any other, or none, gives bank.
    if (is(entry, "cashbank"))
        return paymentType.value_or(QString()).toLower() == QLatin1String("cash") ? cash() : bank();
    if (is(setting, "journal_voucher") || is(entry, "journal"))
        return journal();
    if (is(setting, "gst_expense_voucher") || is(entry, "gstexpense") || has("gst"))
        return gstExpense();
    // For a credit entry, either the setting or the flag is enough for the with-stock form; a flag
    // that is not given counts as false.
    if (is(setting, "credit_note_with_stock") || (has("credit") && stock))
        return creditWithStock();
    if (is(setting, "credit_note_without_stock") || (has("credit") && !stock))
        return creditWithoutStock();
    if (is(setting, "debit_note_with_stock") || (has("debit") && stock))
        return debitWithStock();
    if (is(setting, "debit_note_without_stock") || (has("debit") && !stock))
        return debitWithoutStock();
    if (has("estimate") || has("order"))
        return estimate();
    if (setting.isEmpty())
        return std::nullopt;
    // An unknown setting keeps the caller's own entry type: "Receipt" with the setting bank gets
    // the title "Bank Voucher Setting", found by its short name.
    return VoucherSettingEntryConfig{entryType.trimmed(), setting, _titleFromVoucherType(setting)};
}

// The config and the callback are taken by value, so the coroutine's own frame keeps them alive
// while it waits.
QCoro::Task<> VoucherSettingEntryHelper::openVoucherSetting(VoucherSettingEntryConfig config,
                                                            std::function<void()> onReturn) {
    auto opening = AppNavigation::toNamed(kRoute, config.toArguments());
    // If this throws, onReturn is not called.
    co_await std::move(opening);
    if (onReturn)
        onReturn();
}

bool VoucherSettingEntryHelper::isVoucherTypeMatch(const std::optional<QString>& settingType,
                                                   const QString& wantedType) {
    // An absent setting type matches nothing, not even an empty wanted type; two blank texts do
    // match.
    if (!settingType)
        return false;
    const QString a = settingType->trimmed().toLower();
    const QString b = wantedType.trimmed().toLower();
    if (a == b)
        return true;
    static const std::array<std::pair<const char*, const char*>, 5> pairs{{
        {"purchase_voucher", "purchase_invoice"},
        {"cash_voucher", "cash"},
        {"bank_voucher", "bank"},
        {"journal_voucher", "journal"},
        {"gst_expense_voucher", "gst_expenses"},
    }};
    // Tried both ways round: "Cash" against cash_voucher matches, and so does cash_voucher against
    // "Cash"; purchase_invoice against cash does not.
    for (const auto& [one, other] : pairs) {
        if ((a == QLatin1String(one) && b == QLatin1String(other)) ||
            (a == QLatin1String(other) && b == QLatin1String(one)))
            return true;
    }
    return false;
}

} // namespace corvane
