// The bank rows of GenericCustomerController: the business's own bank accounts (party type
// "bank_list") with their UPI ids, their load, the save of one row as its account party, the
// UPI rows of the account form and the bank name suggestions.
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/models/entity/fetch_branch_name_entity.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/core/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/bank/bank_detail_form_state.h"
#include "corvane/widget/bank/upi_id_reader.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"

#include <QPointer>
#include <QWidget>

#include <boost/json.hpp>

namespace corvane {

namespace {

using platform::json::JsonObject;

const QString kBankList = QStringLiteral("bank_list");
const QString kStoreBank = QStringLiteral("STORE_BANK");

boost::json::value textValue(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// The row's UPI ids as entries, in order.
QList<UpiIdReader::Entry> upiEntriesOf(const BankDetailFormState& row) {
    QList<UpiIdReader::Entry> entries;
    for (const std::shared_ptr<UpiDetailState>& upi : row.upiDetails.get())
        entries.append({upi->upiController.text(), upi->isPrimary.get()});
    return entries;
}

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
        detail.upiId ? UpiIdReader::read(*detail.upiId) : QList<UpiIdReader::Entry>{};
    QList<std::shared_ptr<UpiDetailState>> upis;
    if (entries.isEmpty()) {
        upis.append(std::make_shared<UpiDetailState>(false));
    } else {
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
    if (!options.force && !bankDetailForms.get().isEmpty() &&
        bankDetailForms.get().first()->customerId)
        co_return;
    auto loading = bankLoad_.run([this] { return loadBankDetails(); });
    co_await std::move(loading);
}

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
    ApiCall call = ApiCall::post(QStringLiteral("customer_list"), std::move(body));
    call.keepEmpty = {QStringLiteral("search")};
    auto sending = ControllerRequest::send(this, std::move(call));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    const auto finish = [this] { customerSelectionController->bankDetailsLoading.set(false); };
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error fetching store bank details: ") + result.failureLog());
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
    if (useForBankRow)
        selectedBankIndex.set(*useForBankRow);
    bankDetailForms.assignAll(rows);
    finish();
}

// --- Save -------------------------------------------------------------------------------------

QCoro::Task<bool> GenericCustomerController::updateSelectedBankDetails(int index,
                                                                       BankSaveOptions options) {
    if (index < 0 || index >= bankDetailForms.get().size())
        co_return false;
    const std::shared_ptr<BankDetailFormState> row = bankDetailForms.get().at(index);
    if (row->customerRawData)
        onCustomerSelected(*row->customerRawData);
    customerSelectionController->ownerName.setText(row->holderNameController.text().trimmed());
    bool isNumber = false;
    const qint64 id = row->customerId.value_or(QString()).toLongLong(&isNumber);
    JsonObject body = prepareAccountSubmitBody(isNumber ? std::optional<qint64>(id) : std::nullopt);
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    QWidget* context = navigator ? navigator->currentPage() : nullptr;
    if (!context)
        co_return false;
    const bool goBack = options.goBack;
    auto saving = accountPartyAddUpdate(std::move(body), context, [goBack] {
        if (goBack)
            AppNavigation::back(true);
    });
    const bool accepted = co_await std::move(saving);
    co_return accepted;
}

JsonObject GenericCustomerController::prepareAccountSubmitBody(std::optional<qint64> customerId) {
    auto& s = *customerSelectionController;
    JsonObject body;
    const auto put = [&body](const char* key, const QString& value) {
        body[key] = textValue(value);
    };
    const auto dateText = [](const std::optional<QDate>& date) {
        return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    };
    const QString mobileText = s.mobile.text().trimmed();
    const auto codeOf = [](const std::optional<CountryInfo>& country) {
        const QString code = country ? country->callingCode : QString();
        return code.isEmpty() ? QStringLiteral("+91") : code;
    };
    put("name", s.ownerName.text());
    put("company_name", s.companyNameController.text());
    put("country_code", mobileText.isEmpty() ? QString() : codeOf(s.mobileCountry.get()));
    put("mobile_number", mobileText);
    put("email", s.email.text());
    put("address", s.addressController.text());
    put("city", s.cityController.text());
    put("state", s.stateController.text());
    put("country", s.countryController.text());
    put("pin_code", s.pincodeController.text());
    put("location", s.locationController.text());
    put("latitude", s.latitude.get());
    put("longitude", s.longitude.get());
    put("anniversary_date", dateText(s.anniversaryDate.get()));
    put("birthday_date", dateText(s.birthDate.get()));
    put("customer_grade_id", QString::number(s.customerGradeId.get()));
    QStringList tagIds;
    for (const qint64 tagId : s.selectedTagIds.get())
        tagIds.append(QString::number(tagId));
    put("tag_id", tagIds.join(QLatin1Char(',')));
    put("tags_name", s.selectedTagNames.get().join(QLatin1Char(',')));
    const QString phone2 = s.mobilephone2.text().trimmed();
    const QString phone3 = s.mobilephone3.text().trimmed();
    put("business_countrycode2",
        phone2.isEmpty() ? QString() : codeOf(s.mobilephone2Country.get()));
    put("business_phoneno2", phone2);
    put("business_countrycode3",
        phone3.isEmpty() ? QString() : codeOf(s.mobilephone3Country.get()));
    put("business_phoneno3", phone3);
    const std::optional<qint64> groupId = selectedGroupId.get();
    put("group_name_id", groupId ? QString::number(*groupId) : QString());
    put("opening_balance", openingBalanceController.text());
    put("credit_limit", creditLimitController.text());
    put("credit_days", creditDaysController.text());
    put("ac_entry_type", acEntryType.get());
    put("TDS", tdsApplicable.get());
    put("tax_type", !taxType.get().isEmpty() ? taxType.get() : tdsApplicable.get());
    const std::optional<qint64> typeId = selectedRegistrationTypeId.get();
    put("registration_type_id", typeId ? QString::number(*typeId) : QString());

    const int selected = selectedBankIndex.get();
    const auto& rows = bankDetailForms.get();
    const BankDetailFormState* row =
        selected >= 0 && selected < rows.size() ? rows.at(selected).get() : nullptr;
    const auto rowText = [row](TextEditingController BankDetailFormState::*field) {
        return row ? (row->*field).text().trimmed() : QString();
    };
    put("bank_name", rowText(&BankDetailFormState::bankNameController));
    put("ifsc_code", rowText(&BankDetailFormState::ifscController));
    put("branch_name", rowText(&BankDetailFormState::branchController));
    put("bank_account_number", rowText(&BankDetailFormState::accountNumberController));
    put("pan_number", s.panController.text());
    put("aadhar_number", s.aadhaarController.text());
    put("gst_number", s.gstController.text());
    put("upi_id", row ? UpiIdReader::bodyText(upiEntriesOf(*row)) : QString());
    QString groupName;
    if (groupId) {
        const std::optional<AccountMasterData> group = groupById(*groupId);
        if (group)
            groupName = group->name.value_or(QString());
    }
    if (groupName.isEmpty())
        groupName = groupNameController.text().trimmed();
    groupName = groupName.toLower();
    body["use_for_bank"] =
        groupName == QLatin1String("bank") || groupName == QLatin1String("bank accounts")
            ? boost::json::value(1)
            : textValue(QString());
    if (customerId)
        body["customer_id"] = *customerId;

    const bool keepBankKeys = partyType.get() == kBankList;
    for (auto it = body.begin(); it != body.end();) {
        const std::string_view key = it->key();
        const boost::json::value& value = it->value();
        QString text;
        if (value.is_string())
            text =
                QString::fromUtf8(value.get_string().data(), qsizetype(value.get_string().size()))
                    .trimmed();
        else
            text = QString::fromStdString(boost::json::serialize(value));
        const bool kept = keepBankKeys && (key == "upi_id" || key == "use_for_bank");
        const bool drop = text.isEmpty() || text == QLatin1String("null") ||
                          (key == "customer_grade_id" && text == QLatin1String("0"));
        if (drop && !kept)
            it = body.erase(it);
        else
            ++it;
    }
    return body;
}

QCoro::Task<bool>
GenericCustomerController::accountPartyAddUpdate(JsonObject body, QWidget* context,
                                                 std::function<void()> onSuccess) {
    const QPointer<QWidget> screen(context);
    isAccountSaving.set(true);
    // What prepareAccountSubmitBody left in travels, empty texts included.
    ApiCall call = ApiCall::post(QStringLiteral("account_party_add_update"), std::move(body));
    for (const auto& member : call.body)
        call.keepEmpty.insert(
            QString::fromUtf8(member.key().data(), qsizetype(member.key().size())));
    auto sending = ControllerRequest::send(this, std::move(call));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    isAccountSaving.set(false);
    if (!screen)
        co_return false;
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error saving account customer: ") + result.failureLog());
        ModernToast::showError(QStringLiteral("An error occurred"));
        co_return false;
    }
    if (!isStatusOne(result)) {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to save account")));
        co_return false;
    }
    const QString message = result.plainMessageOr(QStringLiteral("Account saved successfully"));
    if (onSuccess)
        onSuccess();
    else
        AppNavigation::back(true);
    ModernToast::showSuccess(message);
    co_return true;
}

void GenericCustomerController::onCustomerSelected(const CustomerListData& record) {
    copyIntoForm(record);
}

// --- The account form's UPI rows --------------------------------------------------------------

void GenericCustomerController::addUpiField() {
    if (bankDetailForms.get().isEmpty())
        return;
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

void GenericCustomerController::setPrimaryUpi(int index) {
    if (bankDetailForms.get().isEmpty())
        return;
    const auto upis = bankDetailForms.get().first()->upiDetails.get();
    if (index < 0 || index >= upis.size())
        return;
    for (const std::shared_ptr<UpiDetailState>& upi : upis)
        upi->isPrimary.set(false);
    upis.at(index)->isPrimary.set(true);
}

// --- Bank name suggestions --------------------------------------------------------------------

void GenericCustomerController::onBankNameChanged(const QString& text) {
    bankNameTimer.cancel();
    validateBankFields();
    const QString search = text.trimmed();
    if (search.isEmpty()) {
        bankNameSuggestions.clear();
        return;
    }
    bankNameTimer.run([this, search] { platform::async::fireAndForget(fetchBankName(search)); });
}

QCoro::Task<> GenericCustomerController::fetchBankName(QString search) {
    isBankNameLoading.set(true);
    JsonObject body;
    body["search"] = textValue(search);
    auto sending =
        ControllerRequest::post(this, QStringLiteral("bank_suggestion"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error fetching Bank Search: ") + result.failureLog());
    } else if (result.isHttpOk()) {
        const auto entity =
            ControllerRequest::read(result, QStringLiteral("Error fetching Bank Search: "),
                                    &FetchBranchNameEntity::fromJson);
        if (entity)
            bankNameSuggestions.assignAll(entity->bank.value_or(QList<FetchBranchNameBank>{}));
    }
    isBankNameLoading.set(false);
}

void GenericCustomerController::onBankNameSuggestionTap(const FetchBranchNameBank& bank) {
    if (!bankDetailForms.get().isEmpty())
        bankDetailForms.get().first()->bankNameController.setText(bank.name.value_or(QString()));
    bankNameSuggestions.clear();
    validateBankFields();
}

} // namespace corvane
