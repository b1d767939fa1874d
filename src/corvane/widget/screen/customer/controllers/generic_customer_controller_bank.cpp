// The bank rows of GenericCustomerController: the business's own bank accounts (party type
// "bank_list") with their UPI ids and their load, the UPI rows of the account form and the bank
// name suggestions. The save of one row is with the account party save.
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/models/entity/fetch_branch_name_entity.h"
#include "corvane/widget/bank/bank_detail_form_state.h"
#include "corvane/widget/bank/upi_id_reader.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "platform/async/fire_and_forget.h"

#include <boost/json.hpp>

namespace corvane {

namespace {

using platform::json::JsonObject;

// Sent as the "type" of the "customer_list" request; it narrows the answer to the business's own
// bank accounts.
const QString kBankList = QStringLiteral("bank_list");
// Marks the blank row shown when the server has no bank. The text is not numeric, so saving that
// row finds no id and sends no customer_id, which is how a new account differs from an update.
const QString kStoreBank = QStringLiteral("STORE_BANK");

// The byte array must stay in a local: the string view only points into it, and the JSON string
// copies the bytes before the array goes.
boost::json::value textValue(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// The record must hold a userBankDetail, since it is dereferenced without a test; loadBankDetails
// skips records lacking one. The whole record is kept in customerRawData, because the save of the
// row needs the party's other fields as well.
std::shared_ptr<BankDetailFormState> rowOf(const CustomerListData& record) {
    const UserBankDetail& detail = *record.userBankDetail;
    auto row = std::make_shared<BankDetailFormState>(BankDetailFormOptions{
        .customerId =
            record.id ? std::optional<QString>(QString::number(*record.id)) : std::nullopt,
        .customerRawData = record,
        .useForBankVal = QVariant::fromValue<qlonglong>(detail.useForBank.value_or(0))});
    row->bankNameController.setText(detail.bankName.value_or(QString()));
    row->ifscController.setText(detail.ifscCode.value_or(QString()));
    row->branchController.setText(detail.branchName.value_or(QString()));
    row->accountNumberController.setText(detail.bankAccountNumber.value_or(QString()));
    row->holderNameController.setText(detail.bankHolderName.value_or(QString()));
    QList<UpiIdReader::Entry> entries =
        detail.upiId ? GenericCustomerController::processBankUpiValue(*detail.upiId)
                     : QList<UpiIdReader::Entry>{};
    QList<std::shared_ptr<UpiDetailState>> upis;
    // A row has at least one UPI field to type in, so an answer without ids still gives one blank
    // entry.
    if (entries.isEmpty()) {
        upis.append(std::make_shared<UpiDetailState>(false));
    } else {
        // Makes sure that some entry is primary. With two ids and neither marked, the first
        // becomes primary and the second stays as it was; marks that came with the value are left
        // alone.
        bool anyPrimary = false;
        for (const UpiIdReader::Entry& entry : entries)
            anyPrimary = anyPrimary || entry.isPrimary;
        if (!anyPrimary)
            entries.first().isPrimary = true;
        for (const UpiIdReader::Entry& entry : entries)
            upis.append(std::make_shared<UpiDetailState>(entry.isPrimary, entry.upiId));
    }
    row->upiDetails.assignAll(upis);
    return row;
}

} // namespace

// --- Load -------------------------------------------------------------------------------------

QCoro::Task<> GenericCustomerController::fetchGetBankDetails(BankDetailsFetchOptions options) {
    // A customerId on the first row stands for a finished load. The blank STORE_BANK row counts
    // too, so a business without banks is not asked for again until a forced load.
    if (!options.force && !bankDetailForms.get().isEmpty() &&
        bankDetailForms.get().first()->customerId)
        co_return;
    auto loading = bankLoad_.run([this] { return loadBankDetails(); });
    co_await std::move(loading);
}

// Goes past the already-loaded test. A successful load puts new row objects in the list, so text
// typed into the old rows is not carried over.
QCoro::Task<> GenericCustomerController::refreshData() {
    auto loading = fetchGetBankDetails({.force = true});
    co_await std::move(loading);
}

QCoro::Task<> GenericCustomerController::loadBankDetails() {
    customerSelectionController->bankDetailsLoading.set(true);
    JsonObject body;
    body["search"] = "";
    body["page"] = 1;
    body["type"] = textValue(kBankList);
    // The client drops the empty search: the server receives the page and the type.
    auto sending = ControllerRequest::post(this, QStringLiteral("customer_list"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    // The controller may have been destroyed during the request. This test comes before finish,
    // because finish reads a member.
    if (result.ownerGone())
        co_return;
    // Each later exit has to call this, or the loading flag would stay on. The failing exits leave
    // bankDetailForms with the rows it had.
    const auto finish = [this] { customerSelectionController->bankDetailsLoading.set(false); };
    if (result.failed()) {
        ControllerRequest::logFailure(result,
                                      QStringLiteral("Error fetching store bank details: "));
        finish();
        co_return;
    }
    if (!result.isHttpOk()) {
        finish();
        co_return;
    }
    const auto entity =
        ControllerRequest::read(result, QStringLiteral("Error fetching store bank details: "),
                                &CustomerListEntity::fromJson);
    if (!entity) {
        finish();
        co_return;
    }
    QList<std::shared_ptr<BankDetailFormState>> rows;
    // Position within rows, not within the answer, since records without bank detail are skipped.
    // With three records, the first skipped and the third marked, the index is 1. If several are
    // marked, the last one wins.
    std::optional<int> useForBankRow;
    for (const CustomerListData& record : entity->data.value_or(QList<CustomerListData>{})) {
        if (!record.userBankDetail)
            continue;
        if (record.userBankDetail->useForBank.value_or(0) == 1)
            useForBankRow = int(rows.size());
        rows.append(rowOf(record));
    }
    if (rows.isEmpty())
        rows.append(
            std::make_shared<BankDetailFormState>(BankDetailFormOptions{.customerId = kStoreBank}));
    // The index is set before the rows, so whatever reacts to the new rows already reads the
    // matching index. Without a marked record the selection is not touched.
    if (useForBankRow)
        selectedBankIndex.set(*useForBankRow);
    bankDetailForms.assignAll(rows);
    finish();
}

// --- The account form's UPI rows --------------------------------------------------------------

void GenericCustomerController::addUpiField() {
    // The account form edits the first bank row only; with no rows there is nothing to add to.
    if (bankDetailForms.get().isEmpty())
        return;
    // Added as not primary, so the entry chosen before keeps its mark.
    bankDetailForms.get().first()->upiDetails.add(std::make_shared<UpiDetailState>(false));
}

void GenericCustomerController::removeUpiField(int index) {
    if (bankDetailForms.get().isEmpty())
        return;
    auto& upis = bankDetailForms.get().first()->upiDetails;
    if (index < 0 || index >= upis.get().size())
        return;
    upis.removeAt(index);
}

// Clears every mark and then sets one, which leaves exactly one primary entry. An index outside
// the list returns before the clearing, so the present choice survives.
void GenericCustomerController::setPrimaryUpi(int index) {
    if (bankDetailForms.get().isEmpty())
        return;
    // A copy of the list, not a reference: a reaction to one of the set calls may change
    // upiDetails without disturbing the loop.
    const auto upis = bankDetailForms.get().first()->upiDetails.get();
    if (index < 0 || index >= upis.size())
        return;
    for (const std::shared_ptr<UpiDetailState>& upi : upis)
        upi->isPrimary.set(false);
    upis.at(index)->isPrimary.set(true);
}

// --- Bank name suggestions --------------------------------------------------------------------

void GenericCustomerController::onBankNameChanged(const QString& text) {
    // Cancelled before the empty test. Otherwise clearing the field would leave the earlier search
    // waiting, and its answer would fill the suggestions again.
    bankNameTimer.cancel();
    validateBankFields();
    const QString search = text.trimmed();
    if (search.isEmpty()) {
        bankNameSuggestions.clear();
        return;
    }
    // The trimmed text is captured by value because the timer runs after this call has returned.
    bankNameTimer.run([this, search] { platform::async::fireAndForget(fetchBankName(search)); });
}

QCoro::Task<> GenericCustomerController::fetchBankName(QString search) {
    isBankNameLoading.set(true);
    JsonObject body;
    body["search"] = textValue(search);
    // A later search makes this answer stale: it neither fills the list nor ends the loading,
    // which belongs to the later request.
    auto sending = ControllerRequest::post({this, bankNameGeneration_},
                                           QStringLiteral("bank_suggestion"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || result.overtaken())
        co_return;
    // A failure or a bad HTTP status leaves the suggestions as they are, but still reaches the end
    // of the method, where the loading flag is cleared.
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error fetching Bank Search: ") + result.failureLog());
    } else if (result.isHttpOk()) {
        const auto entity =
            ControllerRequest::read(result, QStringLiteral("Error fetching Bank Search: "),
                                    &FetchBranchNameEntity::fromJson);
        // An answer without a bank list counts as no match and empties the suggestions.
        if (entity)
            bankNameSuggestions.assignAll(entity->bank.value_or(QList<FetchBranchNameBank>{}));
    }
    isBankNameLoading.set(false);
}

// The name is written before validateBankFields runs, so the check sees the chosen bank and not
// the partly typed search text.
void GenericCustomerController::onBankNameSuggestionTap(const FetchBranchNameBank& bank) {
    if (!bankDetailForms.get().isEmpty())
        bankDetailForms.get().first()->bankNameController.setText(bank.name.value_or(QString()));
    bankNameSuggestions.clear();
    validateBankFields();
}

} // namespace corvane
