/*
 * Turns an accounting entry into the texts, tags and callbacks of a generic account card, and
 * starts a sale or purchase return from it. The card's options are computed once from the inputs;
 * the callbacks made here hold their own copy of the entry, so they can run after the inputs are
 * gone. The view and share actions wrap the entry in a record of getters for the card action
 * helper. The return actions first check the entry and build a route with prefilled arguments,
 * then either navigate or show the reason for refusal.
 */
#include "corvane/widget/screen/account/widgets/accounting_entry_card.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/account/utils/account_entry_type_helper.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/number/money.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>

namespace corvane {

namespace {

const QString kLog = QStringLiteral("=== [RETURN FLOW LOG] ");

// A written record as the map a route argument carries.
QVariant variantOf(const platform::json::JsonObject& object) {
    // The round trip through JSON text turns nested objects and arrays into plain variant maps and
    // lists.
    return QJsonDocument::fromJson(
               platform::json::compactJson(platform::json::Json(object)).toUtf8())
        .toVariant();
}

// Treats an empty text like a missing one, so value_or chains can skip it. Text made of spaces
// still counts as present.
std::optional<QString> nonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty() ? text : std::nullopt;
}

// Each getter captures its own copy of a value, so the record doesn't depend on the entry's
// lifetime.
CardRecord documentRecord(const AccountingEntryData& e, bool note) {
    CardRecord record;
    // Must agree with hasDocument: a note uses just invoiceUrl, while other kinds fall back to the
    // download URL when invoiceUrl is missing or empty.
    const std::optional<QString> url =
        note ? e.invoiceUrl : (nonEmpty(e.invoiceUrl) ? e.invoiceUrl : e.invoiceDownloadUrl);
    record.getInvoiceUrl = [url] { return url; };
    if (!note) {
        const std::optional<QString> download = e.invoiceDownloadUrl;
        record.getInvoiceDownloadUrl = [download] { return download; };
    }
    const std::optional<QString> party = e.partyName;
    const std::optional<QString> status = e.status;
    const std::optional<QString> number = e.invNumber;
    record.getUsername = [party] { return party; };
    record.getStatus = [status] { return status; };
    record.getInvoiceNumber = [number] { return number; };
    record.getJobCardNumber = [] { return std::optional<QString>(QString()); };
    // Without party details the country code and phone getters are not assigned here.
    if (e.partyDetail) {
        const std::optional<QString> code = e.partyDetail->countryCode;
        const std::optional<QString> phone = e.partyDetail->phoneno;
        record.getCountryCode = [code] { return code; };
        record.getPhoneNumber = [phone] { return phone; };
    }
    // The amount passed as due is the entry's total; a missing total gives 0.0.
    const double due =
        e.totalAmount ? platform::number::Money::fromTextOrZero(*e.totalAmount).toNumber() : 0.0;
    record.getDueAmount = [due] { return std::optional<double>(due); };
    return record;
}

// Missing values are stored as invalid variants under their keys, so apart from "items" the same
// keys are present for every entry.
QVariantMap prefillOf(const AccountingEntryData& e, qint64 partyId, const QString& partyName) {
    const auto text = [](const std::optional<QString>& value) {
        return value ? QVariant(*value) : QVariant();
    };
    QVariantMap prefill;
    prefill.insert(QStringLiteral("party_id"), partyId);
    prefill.insert(QStringLiteral("party_name"), partyName);
    // The fallbacks in this map test presence, not content: an invNumber of "" is kept and
    // entryNumber is not used.
    prefill.insert(QStringLiteral("inv_number"), text(e.invNumber ? e.invNumber : e.entryNumber));
    prefill.insert(QStringLiteral("inv_date"),
                   text(e.invDate ? e.invDate : (e.date ? e.date : e.voucherDate)));
    prefill.insert(QStringLiteral("doc_number"), text(e.docNumber));
    prefill.insert(QStringLiteral("doc_date"), text(e.docDate));
    if (e.items) {
        QVariantList lines;
        for (const AccountingEntryItem& item : *e.items)
            lines.append(variantOf(item.toJson()));
        prefill.insert(QStringLiteral("items"), lines);
    }
    prefill.insert(QStringLiteral("taxable_amount"), text(e.taxableAmount));
    prefill.insert(QStringLiteral("total_amount"), text(e.totalAmount));
    // Notes come before the remark here, the reverse of the order used for the card's detail text.
    prefill.insert(QStringLiteral("remark"), text(e.notes ? e.notes : e.remark));
    prefill.insert(QStringLiteral("vehicle_id"), e.vehicleId ? QVariant(*e.vehicleId) : QVariant());
    return prefill;
}

} // namespace

// Matches anywhere in the label and ignores case. The result decides which URL counts as the
// document, the view label and whether sharing is offered.
bool AccountingEntryCard::isNote(const QString& kindLabel) {
    const QString k = kindLabel.toLower();
    return k.contains(QLatin1String("credit note")) || k.contains(QLatin1String("debit note"));
}

// Decides whether the view and share actions appear, by the same URL choice that documentRecord
// makes.
bool AccountingEntryCard::hasDocument(const AccountingEntryData& e, bool note) {
    if (note)
        return nonEmpty(e.invoiceUrl).has_value();
    return nonEmpty(e.invoiceUrl) || nonEmpty(e.invoiceDownloadUrl);
}

QString AccountingEntryCard::amountText(const std::optional<QString>& totalAmount) {
    if (!totalAmount)
        return QStringLiteral("₹0");
    // Strips exactly two zero decimals at the end: "1500.00" gives "₹1500", while "1500.50" and
    // "1500.0" stay as they are.
    static const QRegularExpression trailingZeros(QStringLiteral("\\.00$"));
    QString amount = *totalAmount;
    amount.remove(trailingZeros);
    return QStringLiteral("₹") + amount;
}

AccountCardOptions AccountingEntryCard::options(const AccountingEntryCardInputs& in) {
    const AccountingEntryData& e = in.entry;
    const QString k = in.kindLabel.toLower();
    const QString paymentType = e.displayPaymentType();
    const QString p = paymentType.toLower();
    const bool note = isNote(in.kindLabel);
    const bool document = hasDocument(e, note);
    const QColor red = detail::argb(Shades::alertRed);
    const QColor green = detail::argb(Shades::green600);

    AccountCardOptions o;
    o.useEntryLayout = true;
    o.amountText = amountText(e.totalAmount);
    o.amountColor = detail::argb(Shades::materialGreen);
    // The first date that is present wins, even if it is empty; a later filled date is then not
    // consulted.
    for (const std::optional<QString>* date :
         {&e.invDateShow, &e.date, &e.invDate, &e.voucherDate}) {
        if (*date) {
            o.dateText = **date;
            break;
        }
    }
    // Three outcomes: no date at all shows "--", an empty one leaves the date unset, and any other
    // text is shown as it is.
    if (!o.dateText)
        o.dateText = QStringLiteral("--");
    else if (o.dateText->isEmpty())
        o.dateText.reset();
    if (nonEmpty(e.invNumber))
        o.numberText = e.invNumber;
    o.detail = nonEmpty(e.remark).value_or(e.notes.value_or(QString()));
    o.typeText = nonEmpty(e.paymentReceiptType).value_or(in.kindLabel);
    // The kind label serves as the entry type here, and the helper's table compares it exactly, so
    // a label outside the table gets grey unless the payment type brings a colour.
    o.typeColor = AccountEntryTypeHelper::getLabelAndColor(in.kindLabel, paymentType).second;
    o.editLabel = QStringLiteral("Edit");
    o.viewLabel = note ? QStringLiteral("View Invoice") : QStringLiteral("View PDF");

    // The title is the credited side and the subtitle the debited one. A receipt credits the party
    // and debits the cash or bank account; any other payment type, including an empty one, swaps
    // the two names while the tags stay in place.
    if (k.contains(QLatin1String("cash")) || k.contains(QLatin1String("bank"))) {
        const QString account = e.cashBankAccountName.value_or(QString());
        const QString party = e.partyName.value_or(QString());
        const bool receipt = p == QLatin1String("receipt");
        o.title = receipt ? party : account;
        o.subtitle = receipt ? account : party;
        o.titleTag = AccountCardTag{QStringLiteral("Credit"), green};
        o.subtitleTag = AccountCardTag{QStringLiteral("Debit"), red};
    } else {
        o.title = e.partyName.value_or(QString());
        QString city;
        if (e.partyDetail && e.partyDetail->city)
            city = platform::json::anyAsText(*e.partyDetail->city);
        else if (e.expenseAccountDetail && e.expenseAccountDetail->city)
            city = platform::json::anyAsText(*e.expenseAccountDetail->city);
        o.subtitle = city;
        // The kind decides before the payment type, so a "Sales" entry is tagged Debit even with a
        // receipt. For example, "Journal" with "receipt" gets Credit, and "Journal" with neither
        // receipt nor payment gets no tag.
        if (k.contains(QLatin1String("sales")) || k.contains(QLatin1String("debit note")))
            o.titleTag = AccountCardTag{QStringLiteral("Debit"), red};
        else if (k.contains(QLatin1String("purchase")) || k.contains(QLatin1String("credit note")))
            o.titleTag = AccountCardTag{QStringLiteral("Credit"), green};
        else if (p == QLatin1String("receipt"))
            o.titleTag = AccountCardTag{QStringLiteral("Credit"), green};
        else if (p == QLatin1String("payment"))
            o.titleTag = AccountCardTag{QStringLiteral("Debit"), red};
    }

    o.onTap = in.onEdit;
    o.onEdit = in.onEdit;
    o.onDelete = in.onDelete;
    // Without a document no view action is set, even if the caller supplied onView.
    if (document) {
        o.onView = in.onView ? in.onView : [e, note] {
            CardActionHelper::handlePdfView(documentRecord(e, note), true);
        };
    }
    const QColor primary = ThemeColors::accent();
    // Order kinds are excluded, so "Sales Order" offers no return. The fixed "Sales" argument, not
    // the kind label, selects the sale branch in returnRoute.
    if (k.contains(QLatin1String("sale")) && !k.contains(QLatin1String("order")))
        o.actionItems.append({QStringLiteral("Sale Return"), QStringLiteral("sale_return"),
                              QStringLiteral("assignment_return"), QString(), primary,
                              [e] { triggerReturnFlow(e, QStringLiteral("Sales")); }});
    if (k.contains(QLatin1String("purchase")) && !k.contains(QLatin1String("order")))
        o.actionItems.append({QStringLiteral("Purchase Return"), QStringLiteral("purchase_return"),
                              QStringLiteral("assignment_return"), QString(), primary,
                              [e] { triggerReturnFlow(e, QStringLiteral("Purchase")); }});
    // The caller's share handler takes precedence over the built-in one. Notes never reach this
    // branch, which is why the record below is built with false.
    if (!note && document) {
        const auto share = in.onShare;
        o.actionItems.append({QStringLiteral("WhatsApp"), QStringLiteral("whatsapp"), QString(),
                              QStringLiteral("assets/images/whatsapp.png"), ThemeColors::text(),
                              [e, share] {
                                  if (share) {
                                      share(e);
                                      return;
                                  }
                                  platform::async::fireAndForget(
                                      CardActionHelper::handlePdfShare(documentRecord(e, false)));
                              }});
    }
    return o;
}

GenericAccountMobileCard* AccountingEntryCard::build(const AccountingEntryCardInputs& inputs,
                                                     QWidget* parent) {
    // The parent, when given, owns the card through Qt's object tree; with a null parent the
    // caller must delete it.
    return new GenericAccountMobileCard(options(inputs), parent);
}

// Checks party, then items, then item identity, and stops at the first failure with an empty
// result and its message in error. Callers that don't need the message may pass a null error.
std::optional<AccountingEntryCard::ReturnRoute>
AccountingEntryCard::returnRoute(const AccountingEntryData& e, const QString& entryType,
                                 QString* error) {
    const QString type = entryType.toLower();
    // Every type without "sale" in it is handled as a purchase.
    const bool sale = type.contains(QLatin1String("sale"));
    AppLogger::d(kLog +
                 QStringLiteral("start: type %1, entry %2")
                     .arg(entryType, e.id ? QString::number(*e.id) : QStringLiteral("none")));
    // The entry's own party id wins; the id in the party details is a fallback.
    std::optional<qint64> partyId = e.partyUserId;
    if (!partyId && e.partyDetail)
        partyId = e.partyDetail->id;
    const QString partyName = e.displayPartyName();
    const qsizetype itemCount = e.items ? e.items->size() : 0;
    // Ids and counts only: the party's name, phone, bank and tax numbers stay out of the log.
    AppLogger::d(kLog + QStringLiteral("party %1, %2 items")
                            .arg(partyId ? QString::number(*partyId) : QStringLiteral("none"))
                            .arg(itemCount));
    const auto fail = [error](const QString& text) -> std::optional<ReturnRoute> {
        AppLogger::d(kLog + QStringLiteral("error: ") + text);
        if (error)
            *error = text;
        return std::nullopt;
    };
    if (!partyId)
        return fail(sale ? QStringLiteral("Customer/Account ID is missing")
                         : QStringLiteral("Supplier/Account ID is missing"));
    if (itemCount == 0)
        return fail(QStringLiteral("Product/Item details are missing"));
    // One item with a name or type id is enough; the rest are passed on unchecked. The count check
    // above guarantees that e.items holds a value here.
    bool identified = false;
    for (const AccountingEntryItem& item : *e.items)
        identified = identified || nonEmpty(item.itemName) || item.typeId;
    if (!identified)
        return fail(QStringLiteral("Product/Item ID or name missing"));

    QVariantMap arguments;
    arguments.insert(QStringLiteral("is_return_flow"), true);
    arguments.insert(QStringLiteral("return_type"),
                     sale ? QStringLiteral("sale_return") : QStringLiteral("purchase_return"));
    arguments.insert(QStringLiteral("source_entry_type"),
                     sale ? QStringLiteral("sales_invoice") : QStringLiteral("purchase_entry"));
    // A missing entry id doesn't stop the return; the argument is then an invalid variant.
    arguments.insert(QStringLiteral("source_entry_id"), e.id ? QVariant(*e.id) : QVariant());
    arguments.insert(QStringLiteral("source_data"), variantOf(e.toJson()));
    arguments.insert(QStringLiteral("prefill"), prefillOf(e, *partyId, partyName));
    // A sale return opens a credit note and a purchase return a debit note, so "Sales" leads to
    // "/creditNoteWithStock".
    const QString route =
        sale ? QStringLiteral("/creditNoteWithStock") : QStringLiteral("/debitNoteWithStock");
    // Logs just the argument keys, because the values include the whole source entry with its
    // party data.
    AppLogger::d(kLog + QStringLiteral("route %1, arguments %2")
                            .arg(route, QStringList(arguments.keys()).join(QStringLiteral(", "))));
    return ReturnRoute{route, arguments};
}

// The context widget is used for the error toast alone; navigation doesn't need it. Every refusal
// in returnRoute fills the error text, so the toast has a message.
void AccountingEntryCard::triggerReturnFlow(const AccountingEntryData& entry,
                                            const QString& entryType, QWidget* context) {
    QString error;
    const std::optional<ReturnRoute> target = returnRoute(entry, entryType, &error);
    if (!target) {
        ModernToast::showError(error, context);
        return;
    }
    platform::async::fireAndForget(AppNavigation::toNamed(target->route, target->arguments));
}

} // namespace corvane
