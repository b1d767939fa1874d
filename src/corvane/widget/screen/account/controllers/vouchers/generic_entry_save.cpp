// Saving a voucher: the shared request path of every kind's save (one save at a time, the
// answer read once, a refusal turned into a field error or a toast), the supplier created before
// a purchase that names one without an id, and the bodies of the sales, purchase and order
// kinds. Amounts go out as two-decimal texts of their exact values, typed amounts as typed.
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/json/text_forms.h"

#include <QPointer>
#include <QTimer>

namespace corvane {

namespace {

using platform::number::Money;

const QString kSales = QStringLiteral("Sales");
const QString kPurchase = QStringLiteral("Purchase");
const QString kEstimateSale = QStringLiteral("Estimate/Sales Order");

const QString kSavedFallback = QStringLiteral("Entry saved successfully");

// The comparison is case sensitive and the words passed in are lower case, so the text must be
// lowered first, as handleApiError does.
bool containsAny(const QString& text, std::initializer_list<QLatin1String> words) {
    return std::any_of(words.begin(), words.end(),
                       [&text](QLatin1String word) { return text.contains(word); });
}

// The first present of the answer's paths, as a whole number; none when it is not one.
std::optional<qint64> createdPartyId(const platform::json::JsonObject& answer) {
    // The order is the priority. An entry that is missing or null is skipped, so a customer with
    // id null and user_id "42" gives 42.
    const std::pair<const char*, const char*> paths[] = {
        {"customer", "id"}, {"customer", "user_id"}, {"data", "id"}};
    for (const auto& [outer, inner] : paths) {
        const auto* holder = answer.if_contains(outer);
        if (holder == nullptr || !holder->is_object())
            continue;
        const auto* value = holder->as_object().if_contains(inner);
        if (value == nullptr || value->is_null())
            continue;
        bool ok = false;
        const qint64 id = platform::json::anyAsText(*value).trimmed().toLongLong(&ok);
        // The first value present decides, even if it is not a number: a customer id of "abc"
        // gives no id, and the data path is not tried after it.
        return ok ? std::optional<qint64>(id) : std::nullopt;
    }
    return std::nullopt;
}

// Address, city and state are held as raw JSON that may be absent or null. Both cases become empty
// text, so the request never carries the word null as an address.
QString jsonOrEmpty(const std::optional<platform::json::Json>& value) {
    return value && !value->is_null() ? platform::json::anyAsText(*value) : QString();
}

} // namespace

// ---- Value forms ----

boost::json::value GenericEntryController::jsonText(const QString& text) {
    // toStdString yields UTF-8, the encoding Boost.JSON expects for its strings, so names in any
    // script go through unchanged.
    return boost::json::value(boost::json::string(text.toStdString()));
}

boost::json::value GenericEntryController::amountValue(Money amount) {
    return jsonText(amount.toFixed2());
}

// A blank field is sent as "0" and " 12.5 " as "12.5". Nothing here checks that the text is a
// number.
boost::json::value GenericEntryController::typedAmountValue(const Field& field) {
    const QString text = field->text().trimmed();
    return jsonText(text.isEmpty() ? QStringLiteral("0") : text);
}

// A missing date becomes empty text, not JSON null, and idText does the same for a missing id. The
// keys are therefore present in the body even when there is no value.
QString GenericEntryController::dateText(const std::optional<QDateTime>& date) {
    return date ? formatDate(*date) : QString();
}

QString GenericEntryController::idText(const std::optional<qint64>& id) {
    return id ? QString::number(*id) : QString();
}

boost::json::array GenericEntryController::linesJson(const QList<AccountingEntryItem>& lines) {
    boost::json::array out;
    out.reserve(static_cast<std::size_t>(lines.size()));
    for (const AccountingEntryItem& line : lines)
        out.push_back(platform::json::Json(line.toJson()));
    return out;
}

// The amounts are taken from the observable totals as they stand at this moment, so the totals
// must be up to date before the call. Transport and discount are read straight from their input
// fields instead.
void GenericEntryController::writeTotals(boost::json::object& body) const {
    body["taxable_amount"] = amountValue(taxableAmount.get());
    body["sgst_amount"] = amountValue(sgstAmount.get());
    body["cgst_amount"] = amountValue(cgstAmount.get());
    body["igst_amount"] = amountValue(igstAmount.get());
    body["total_tax"] = amountValue(totalTax.get());
    body["total_amount"] = amountValue(totalAmount.get());
    body["is_check_round_off"] = isRoundOff.get() ? "1" : "0";
    body["round_off_amount"] = amountValue(roundOffAmount.get());
    body["transportation_amount"] = typedAmountValue(transportationAmountController);
    body["discount_amount"] = typedAmountValue(receivedDiscountController);
    body["final_total_amount"] = amountValue(finalTotalAmount.get());
}

// ---- The request path of a save ----

bool GenericEntryController::beginSave() {
    // A second tap on save while one is running gets false and sends nothing. The caller that gets
    // true owns the flag and must release it on each path that ends before postSave does so.
    if (savingEntry_)
        return false;
    savingEntry_ = true;
    return true;
}

void GenericEntryController::endSave() {
    savingEntry_ = false;
    isLoading.set(false);
}

QCoro::Task<bool> GenericEntryController::postSave(QString endpoint, boost::json::object body,
                                                   QString logText, bool toastAtOnce) {
    // Call this only after beginSave has succeeded, because the answer releases the flag through
    // endSave. If the owner is gone, no member may be touched any more, so that path returns
    // without the release.
    auto sending = ControllerRequest::post(this, std::move(endpoint), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    endSave();
    if (result.failed()) {
        // Nothing was saved: the user is told, and the form keeps every value.
        ControllerRequest::logFailure(result, logText);
        ModernToast::showError(result.failure());
        co_return false;
    }
    // The request got through but the server refused it, so its message goes to handleApiError,
    // which picks between a field error and a toast.
    if (!isStatusOne(result)) {
        handleApiError(result.object());
        co_return false;
    }
    const QString message = result.plainMessageOr(kSavedFallback);
    // The delayed toast runs from the event loop, after the code waiting for this save has had its
    // turn. It is bound to this controller, so Qt drops it if the controller is destroyed first.
    // The message is captured by value because this coroutine has ended by then.
    if (toastAtOnce)
        ModernToast::showSuccess(message);
    else
        QTimer::singleShot(0, this, [message] { ModernToast::showSuccess(message); });
    co_return true;
}

void GenericEntryController::handleApiError(const platform::json::JsonObject& answer) {
    QString message = QStringLiteral("An error occurred");
    if (const auto* value = answer.if_contains("message"); value != nullptr && !value->is_null())
        message = platform::json::anyAsText(*value);
    // The test works on the wording of the server's message. If that wording changes, a duplicate
    // number shows up as a plain toast instead of a field error.
    const QString lower = message.toLower();
    if (!containsAny(lower, {QLatin1String("already exist"), QLatin1String("duplicate"),
                             QLatin1String("already taken")})) {
        ModernToast::showError(message);
        return;
    }
    // A refused duplicate number shows under its field.
    const bool voucherField =
        containsAny(lower, {QLatin1String("voucher"), QLatin1String("entry number"),
                            QLatin1String("receipt"), QLatin1String("payment")}) ||
        !containsAny(lower, {QLatin1String("invoice"), QLatin1String("inv")});
    // Voucher words win over invoice words, and a message with neither goes to the voucher field.
    // "Invoice number already exists" marks the invoice field, while "Duplicate number" and
    // "Voucher of this invoice already exists" mark the voucher field.
    if (voucherField) {
        voucherNumberError.set(true);
        voucherNumberErrorText.set(message);
    } else {
        invNumberError.set(true);
        invNumberErrorText.set(message);
    }
}

// ---- The supplier of an imported bill ----

QCoro::Task<std::optional<qint64>> GenericEntryController::ensurePartyCreatedIfNeeded() {
    std::optional<CustomerListData> party = selectedParty.get();
    if (!party)
        co_return std::nullopt;
    // An id of 0 or below counts as no id, so such a party goes on to be created. A party with a
    // real id returns without a request.
    if (party->id && *party->id > 0)
        co_return party->id;
    const auto filled = [](const std::optional<QString>& text) {
        return text && !text->isEmpty() ? *text : QString();
    };
    const QString company = filled(party->companyName);
    const QString user = filled(party->username);
    AppLogger::d(
        QStringLiteral("=== [PARTY AUTO-CREATE LOG] Party ID is null. Auto-creating party in DB: "
                       "\"%1\" ===")
            .arg(party->companyName ? *party->companyName : user));

    // Spaces, dashes and the plus sign fall away and ASCII digits stay. "+91 98765 43210" becomes
    // 919876543210, which is longer than ten digits and starts with 91, so 9876543210 remains. A
    // ten-digit number that itself begins with 91 is kept whole, which is what the length test is
    // for.
    QString digits;
    for (const QChar c : party->phoneno.value_or(QString())) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    if (digits.size() > 10 && digits.startsWith(QLatin1String("91")))
        digits.remove(0, 2);

    const QString lowerKind = entryType.toLower();
    // "Purchase", "Purchase Order" and "Debit Note" create a vendor, and any other kind creates a
    // customer.
    const bool vendor =
        lowerKind.contains(QLatin1String("purchase")) || lowerKind.contains(QLatin1String("debit"));
    boost::json::object body;
    body["type"] = vendor ? "vendor" : "customer";
    // The name falls back from the user name to the company and then to "Party", so it is never
    // empty. The company name falls back to the user name and may be empty.
    body["name"] =
        jsonText(!user.isEmpty() ? user : (!company.isEmpty() ? company : QStringLiteral("Party")));
    body["company_name"] = jsonText(!company.isEmpty() ? company : user);
    body["countryCode"] = "+91";
    body["country_code"] = "+91";
    body["business_countrycode"] = "+91";
    body["mobile_number"] = jsonText(digits);
    body["business_phoneno"] = jsonText(digits);
    body["gst_number"] = jsonText(filled(party->gstNumber));
    body["email"] = jsonText(filled(party->email));
    body["address"] = jsonText(jsonOrEmpty(party->address));
    body["city"] = jsonText(jsonOrEmpty(party->city));
    body["state"] = jsonText(jsonOrEmpty(party->state));

    auto sending =
        ControllerRequest::post(this, QStringLiteral("customer_add_update"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return std::nullopt;
    if (result.failed()) {
        AppLogger::d(QStringLiteral("=== [PARTY AUTO-CREATE LOG] Failed to auto-create party: ") +
                     result.failureLog() + QStringLiteral(" ==="));
        // The id returned here is still missing or not positive, since a usable one returned at
        // the top. That is how the caller sees that no party was created, and it stops the save.
        co_return party->id;
    }
    if (!result.isHttpOk() || !isStatusOne(result))
        co_return party->id;
    const std::optional<qint64> id = createdPartyId(result.object());
    if (!id || *id <= 0)
        co_return party->id;
    // The new id is written to the local copy and then stored as the selected party. Without this,
    // saving again after a later failure would find no id and create the same party a second time.
    party->id = id;
    selectedParty.set(*party);
    selectedParty.refresh();
    GenericCustomerController& parties = *genericCustomerController;
    // The party is added to the shared customer list just once, matched by id. Known parties
    // without an id can't match, because the id compared with them has a value here.
    const bool listed = std::any_of(
        parties.accountCustomerList.get().cbegin(), parties.accountCustomerList.get().cend(),
        [&id](const CustomerListData& known) { return known.id == id; });
    if (!listed)
        parties.accountCustomerList.add(*party);
    AppLogger::d(
        QStringLiteral("=== [PARTY AUTO-CREATE LOG] Auto-created party successfully! Assigned "
                       "ID: %1 ===")
            .arg(*id));
    co_return id;
}

// ---- Sales, purchases and orders ----

QString GenericEntryController::tradingEndpointStem() const {
    // The last return catches whatever was not matched, so a kind with an endpoint of its own must
    // be sent elsewhere before this is reached. The caller adds _add or _update to the stem.
    if (entryType == kSales)
        return QStringLiteral("sale");
    if (entryType == kPurchase)
        return QStringLiteral("purchase");
    if (entryType == kEstimateSale)
        return QStringLiteral("estimate_sale");
    return QStringLiteral("estimate_purchase");
}

QString GenericEntryController::tradingLogText() const {
    if (entryType == kSales)
        return QStringLiteral("Error saving Sales entry: ");
    if (entryType == kPurchase)
        return QStringLiteral("Error saving Purchase entry: ");
    if (entryType == kEstimateSale)
        return QStringLiteral("Error saving Estimate Sales entry: ");
    return QStringLiteral("Error saving Purchase Order entry: ");
}

boost::json::object
GenericEntryController::tradingSaveBody(const std::optional<AccountingEntryData>& existing,
                                        const std::optional<qint64>& partyId,
                                        const QList<AccountingEntryItem>& lines) const {
    const bool sales = entryType == kSales;
    const bool saleKind = sales || entryType == kEstimateSale;
    const bool documents = sales || entryType == kPurchase;
    const bool update = existing.has_value();
    boost::json::object body;
    // An update names the stored voucher under sale_id for sales and estimates and under
    // purchase_id for purchases and purchase orders. A new voucher carries neither key.
    if (update)
        body[saleKind ? "sale_id" : "purchase_id"] = jsonText(idText(existing->id));
    body["payment_type"] = ControllerRequest::textOrNull(paymentType.get());
    body["party_user_id"] = jsonText(idText(partyId));
    if (sales)
        body["vehicle_id"] = jsonText(idText(selectedVehicleId.get()));
    body["invoice_type"] = ControllerRequest::textOrNull(invoiceType.get());
    body["inv_number"] = jsonText(fullInvNumber());
    body["inv_date"] = jsonText(dateText(invDate.get()));
    // An update sends the voucher date and number even when their fields are hidden, while a new
    // voucher sends them only when they are shown. Document fields follow the same rule but exist
    // for Sales and Purchase alone.
    if (update || showVoucherNumber.get()) {
        body["voucher_date"] = jsonText(dateText(voucherDate.get()));
        body["voucher_number"] = jsonText(fullVoucherNumber());
    }
    if (documents && (update || showDocumentFields.get())) {
        body["doc_number"] = jsonText(docNumberController->text());
        body["doc_date"] = jsonText(dateText(docDate.get()));
    }
    // The remark has the same value in both cases and differs only in position: before the totals
    // for an update, after them for a new voucher. Boost.JSON writes keys in the order of
    // insertion.
    if (update)
        body["remark"] = jsonText(remarkController->text());
    writeTotals(body);
    if (!update)
        body["remark"] = jsonText(remarkController->text());
    body["items"] = linesJson(lines);
    return body;
}

// The steps depend on each other: the flag is taken first, the form is checked, a purchase gets
// its party and tax type, then the lines are built, and the body comes last because it reads what
// the earlier steps have set.
QCoro::Task<bool>
GenericEntryController::saveTradingEntry(std::optional<AccountingEntryData> existing) {
    if (!beginSave())
        co_return false;
    if (!validateForm()) {
        // Only the flag is released, since the loading state has not been switched on yet.
        savingEntry_ = false;
        co_return false;
    }
    isLoading.set(true);
    // The controller can be destroyed or closed while a step is awaited. The pointer turns null on
    // destruction, so it is tested after each co_await before any member is read.
    QPointer<GenericEntryController> self(this);
    std::optional<qint64> partyId =
        selectedParty.get() ? selectedParty.get()->id : std::optional<qint64>();
    // The kind is noted before the first wait, so the follow-up at the end matches the kind this
    // save started with even if entryType has changed meanwhile.
    const bool purchase = entryType == kPurchase;
    if (purchase) {
        auto creating = ensurePartyCreatedIfNeeded();
        partyId = co_await std::move(creating);
        if (!self || self->isClosed())
            co_return false;
        // This stops both a purchase with no party selected and one whose party could not be
        // created. The flag must be released here because postSave is not reached.
        if (!partyId || *partyId <= 0) {
            endSave();
            ModernToast::showError(QStringLiteral("Please select a valid party / customer."));
            co_return false;
        }
        // Taxed lines are not sent as an untaxed voucher.
        const std::optional<QString> type = invoiceType.get();
        // A purchase with tax but with no type, or marked as without GST, gets its type from the
        // amounts: an IGST amount above zero gives kIgst, while 90 SGST plus 90 CGST with no IGST
        // gives kGst. A type the user chose otherwise stays.
        if (totalTax.get().isPositive() && (!type || *type == kWithoutGst))
            invoiceType.set(igstAmount.get().isPositive() ? kIgst : kGst);
    }
    auto syncing = syncHsnUpdates();
    co_await std::move(syncing);
    if (!self || self->isClosed())
        co_return false;
    // The lines first: building them recomputes the totals the body then carries.
    const QList<AccountingEntryItem> lines = allItemsForSave();
    const QString stem = tradingEndpointStem();
    const QString endpoint = stem + (existing ? QStringLiteral("_update") : QStringLiteral("_add"));
    boost::json::object body = tradingSaveBody(existing, partyId, lines);
    // The false asks for the delayed success toast. postSave has already released the saving flag
    // and the loading state when it returns to a live controller.
    auto posting = postSave(endpoint, std::move(body), tradingLogText(), false);
    const bool saved = co_await std::move(posting);
    if (!self || self->isClosed())
        co_return false;
    if (saved && purchase)
        onPurchaseSaved();
    co_return saved;
}

// The import state is cleared only after a successful save, so a refused purchase keeps its
// imported totals for another try. The list reload is started without waiting, and the save
// reports its result at once.
void GenericEntryController::onPurchaseSaved() {
    isPdfImport.set(false);
    importedBillTotals.reset();
    itemsChanged.set(false);
    ControllerRequest::startLogged(fetchEntryList(true),
                                   QStringLiteral("Error fetching Purchase entries: "), this);
}

QCoro::Task<bool> GenericEntryController::saveEntry(std::optional<AccountingEntryData> existing) {
    auto saving = saveForKind(std::move(existing));
    co_return co_await std::move(saving);
}

// Notes and the two expense kinds have their own save methods and must be matched before the end.
// Whatever is left goes to saveTradingEntry, where an unmatched kind would be posted as a purchase
// order.
QCoro::Task<bool> GenericEntryController::saveForKind(std::optional<AccountingEntryData> existing) {
    if (entryType == QLatin1String("Credit Note") || entryType == QLatin1String("Debit Note")) {
        auto saving = saveNoteEntry(std::move(existing));
        co_return co_await std::move(saving);
    }
    if (entryType == QLatin1String("GstExpense")) {
        auto saving = saveGstExpenseEntry(std::move(existing));
        co_return co_await std::move(saving);
    }
    if (entryType == QLatin1String("Expense")) {
        auto saving = saveExpenseEntry(std::move(existing));
        co_return co_await std::move(saving);
    }
    auto saving = saveTradingEntry(std::move(existing));
    co_return co_await std::move(saving);
}

} // namespace corvane
