// The branch form of BranchProfileController: the option lists and pickers, the phone
// countries, filling the form from a branch record, the location, the reset, the checks and
// the save to "branch_add_update_business_profile".
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_helper.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/get_branch_list_entity.h"
#include "corvane/models/entity/search_location_places.h"
#include "corvane/utils/helper/country_code_helper.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/rules.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <tuple>

namespace corvane {

namespace {

const QString kEmailPattern = QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$");
const QString kSaveError = QStringLiteral("Error updating branch business profile: ");
const QString kSaveFailed = QStringLiteral("Failed to update branch business profile");
const QString kOtherDocument = QStringLiteral("other document");

// An empty list gives false, so a picker whose options have not been loaded counts as nothing
// chosen.
bool anyFlag(const QList<bool>& flags) {
    return std::any_of(flags.cbegin(), flags.cend(), [](bool flag) { return flag; });
}

// Only the length decides whether the flags are kept. Five flags for five options come back
// unchanged; five flags for six options give six false ones, since a position may no longer stand
// for the same option.
QList<bool> sizedFlags(const QList<bool>& flags, qsizetype length) {
    return !flags.isEmpty() && flags.size() == length ? flags : QList<bool>(length, false);
}

// A record value as text: none for an absent or null value.
QString textOf(const std::optional<platform::json::Json>& value) {
    if (!value)
        return {};
    return platform::json::rules::anyAsText(*value).value_or(QString());
}

QString textOf(const std::optional<QString>& value) {
    return value.value_or(QString());
}

// A missing key and a null value both become an empty text, so updateLocationFromSelectedPlace has
// a single test for a part the place search did not give.
QString variantText(const QVariantMap& map, const QString& key) {
    const QVariant value = map.value(key);
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

QString callingCodeOf(const std::optional<CountryInfo>& country) {
    return country ? country->callingCode : QString();
}

// "docs/2024/gst.pdf" gives "gst.pdf"; an address without a slash comes back whole, and one that
// ends in a slash gives an empty text.
QString lastSegment(const QString& url) {
    return url.section(QLatin1Char('/'), -1);
}

void dropKeyboardFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// Sets both marks from one result, so that a field does not show error and success together. An
// optional field left empty needs both marks down and is therefore set by hand in the checks.
void markField(platform::state::Rx<bool>& error, platform::state::Rx<bool>& success, bool good) {
    error.set(!good);
    success.set(good);
}

// The display flag is written only while it is up; a picker used before any check leaves it alone.
void releaseDisplay(ValidationRxBool& shown) {
    if (shown.get())
        shown.set(false);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Hooks

void BranchProfileController::onInit() {
    initializeDefaultCountries();
    // The category list lives in the shared cache, so another screen may have filled it already;
    // then no request is sent. The load is started and not awaited, with its failure going to the
    // log.
    if (customListController->businessCategoryList.isEmpty())
        ControllerRequest::startLogged(fetchBusinessCategories(),
                                       QStringLiteral("Error fetching business categories: "),
                                       this);
}

void BranchProfileController::onClose() {
    try {
        clearAllFields();
    } catch (...) {
        // Closing goes on whatever an input does.
    }
}

// ---------------------------------------------------------------------------------------------
// Option lists and pickers

QCoro::Task<> BranchProfileController::fetchBusinessCategories() {
    // The controller can be destroyed while the request is under way. After the await, self is
    // tested before any member is touched, and the local copy of the shared pointer keeps the
    // cache alive until its own load has ended, even when the controller's reference is gone. The
    // two loads below follow the same pattern.
    const QPointer<BranchProfileController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    auto fetching = lists->fetchBusinessCategories();
    co_await std::move(fetching);
    if (self)
        initializeCategorySelectionList();
}

QCoro::Task<> BranchProfileController::fetchBusinessSubCategories(qint64 categoryId) {
    const QPointer<BranchProfileController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    auto fetching = lists->fetchBusinessSubCategories(categoryId);
    co_await std::move(fetching);
    // The flags are sized only now, because the cache has its new length only after the load. If
    // the load throws, this step is skipped and the flags stay as they were.
    if (self)
        initializeSubCategorySelectionList();
}

QCoro::Task<> BranchProfileController::fetchBusinessServices(qint64 subCategoryId) {
    const QPointer<BranchProfileController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    auto fetching = lists->fetchBusinessServices(subCategoryId);
    co_await std::move(fetching);
    // Callers that go on to flag services, such as loadBranchData, rely on the flags having the
    // length of the service list once this task has ended.
    if (self)
        initializeServiceSelectionList();
}

// Loading the same categories again keeps the choice, since the length has not changed.
void BranchProfileController::initializeCategorySelectionList() {
    categorySelection.assignAll(
        sizedFlags(categorySelection.get(), customListController->businessCategoryList.size()));
}

void BranchProfileController::initializeSubCategorySelectionList() {
    subCategorySelection.assignAll(sizedFlags(
        subCategorySelection.get(), customListController->businessSubCategoryList.size()));
}

void BranchProfileController::initializeServiceSelectionList() {
    serviceSelection.assignAll(
        sizedFlags(serviceSelection.get(), customListController->businessServiceList.size()));
}

// A position outside the cached list changes nothing, which covers a tap that arrives after the
// list was emptied or shortened.
void BranchProfileController::toggleCategorySelected(int position) {
    const QList<CategoryData> categories = customListController->businessCategoryList.get();
    if (position < 0 || position >= categories.size())
        return;
    // The flags are built anew with at least one per category, so the method works even when
    // categorySelection has not been sized yet. Starting from all false is what makes this a
    // single choice.
    QList<bool> flags(std::max(categorySelection.size(), categories.size()), false);
    flags[position] = true;
    categorySelection.assignAll(flags);
    // Has to come after the flags are stored, because the text is built from categorySelection and
    // not from the position.
    updateNatureOfBusinessController();
    businessCategoryId = categories.at(position).id;
    coreBusinessController.clear();
    // The flags stand for positions in the former category's list. They are emptied rather than
    // set to false, so that initializeSubCategorySelectionList builds fresh ones after the load;
    // flags left in place would survive if the new list happened to have the same length.
    subCategorySelection.clear();
    customListController->businessServiceList.clear();
    // The ids go before updateServiceNameController runs: with no id left, that method empties the
    // service text and lowers both of its marks.
    selectedServiceIds.clear();
    updateServiceNameController();
    releaseDisplay(showInitialValidation);
    // A category without an id cannot be asked for its sub-categories. The stored id is then none
    // as well, so the save sends an empty "category_id".
    if (businessCategoryId)
        ControllerRequest::startLogged(fetchBusinessSubCategories(*businessCategoryId),
                                       QStringLiteral("Error fetching business sub-categories: "),
                                       this);
}

void BranchProfileController::toggleSubCategorySelected(int position) {
    const QList<SubCategoryData> subCategories =
        customListController->businessSubCategoryList.get();
    if (position < 0 || position >= subCategories.size())
        return;
    // One flag is raised over a fresh list, so getSelectedIds, which makes "sub_category_id" of
    // the save from these flags, yields a single id after a choice here.
    QList<bool> flags(std::max(subCategorySelection.size(), subCategories.size()), false);
    flags[position] = true;
    subCategorySelection.assignAll(flags);
    updateCoreBusinessController();
    businessSubCategoryId = subCategories.at(position).id;
    // The cached services belong to the sub-category chosen before. They and the chosen ids are
    // dropped at once, so that during the load no service of the old sub-category can be toggled:
    // toggleServiceSelected finds no entry and returns.
    customListController->businessServiceList.clear();
    selectedServiceIds.clear();
    updateServiceNameController();
    releaseDisplay(showInitialValidation);
    if (businessSubCategoryId)
        ControllerRequest::startLogged(fetchBusinessServices(*businessSubCategoryId),
                                       QStringLiteral("Error fetching business services: "), this);
}

void BranchProfileController::toggleServiceSelected(qint64 serviceId) {
    const QList<SubCategoryServiceListData> services =
        customListController->businessServiceList.get();
    qsizetype position = -1;
    for (qsizetype i = 0; i < services.size(); ++i) {
        // An entry without an id does not match any number, and the first entry with the id wins.
        if (services.at(i).id == serviceId) {
            position = i;
            break;
        }
    }
    if (position < 0)
        return;
    QList<bool> flags = serviceSelection.get();
    // The flags can be shorter than the service list, for instance before they have been sized.
    // The missing ones are added as false and the earlier ones kept, so that writing at position
    // stays in range.
    if (flags.size() < services.size())
        flags.resize(services.size(), false);
    QList<int> chosen = selectedServiceIds.get();
    const int id = int(serviceId);
    // The list of ids decides whether the service is on, not the flag. Toggling 7, then 3, then 7
    // again leaves only 3. removeAll also takes out repeats, which loadBranchData can put in when
    // a record names a service twice.
    if (chosen.contains(id)) {
        chosen.removeAll(id);
        flags[position] = false;
    } else {
        chosen.append(id);
        flags[position] = true;
    }
    selectedServiceIds.assignAll(chosen);
    serviceSelection.assignAll(flags);
    // Runs after both lists are stored, because it reads selectedServiceIds to rebuild the text.
    updateServiceNameController();
    releaseDisplay(showInitialValidation);
}

void BranchProfileController::updateNatureOfBusinessController() {
    const QList<CategoryData> categories = customListController->businessCategoryList.get();
    const QList<bool> flags = categorySelection.get();
    QStringList names;
    // Both lengths bound the loop, since flags and options may differ in length while a list is
    // being exchanged. With flags true, false, true over "Shop", "Garage", "Sales" the text
    // becomes "Shop, Sales".
    for (qsizetype i = 0; i < flags.size() && i < categories.size(); ++i) {
        if (flags.at(i))
            names.append(categories.at(i).name.value_or(QString()));
    }
    natureOfBusinessController.setText(names.join(QStringLiteral(", ")));
    // Success follows the flags, whereas the error is lowered even when nothing is flagged: a
    // change in the picker takes back an earlier complaint, and the next check judges the field
    // again.
    natureOfBusinessSuccess.set(anyFlag(flags));
    natureOfBusinessError.set(false);
}

// Works on the sub-category flags as updateNatureOfBusinessController does on the category flags,
// so subCategorySelection has to be stored before the call. The save check reads the text written
// here, while the request is built from the flags.
void BranchProfileController::updateCoreBusinessController() {
    const QList<SubCategoryData> subCategories =
        customListController->businessSubCategoryList.get();
    const QList<bool> flags = subCategorySelection.get();
    QStringList names;
    for (qsizetype i = 0; i < flags.size() && i < subCategories.size(); ++i) {
        if (flags.at(i))
            names.append(subCategories.at(i).name.value_or(QString()));
    }
    coreBusinessController.setText(names.join(QStringLiteral(", ")));
    coreBusinessSuccess.set(anyFlag(flags));
    coreBusinessError.set(false);
}

void BranchProfileController::updateServiceNameController() {
    const QList<int> chosen = selectedServiceIds.get();
    if (!chosen.isEmpty()) {
        QStringList names;
        // The names follow the order of the service list, not the order of choice. With 4 "Wash"
        // and 9 "Polish" on offer and 9 chosen before 4, the text is "Wash, Polish" while the save
        // sends "9,4". A chosen id that is not on offer adds no name.
        for (const SubCategoryServiceListData& service :
             customListController->businessServiceList.get()) {
            if (service.id && chosen.contains(int(*service.id)))
                names.append(service.name.value_or(QString()));
        }
        serviceNameController.setText(names.join(QStringLiteral(", ")));
        // The mark depends on the chosen ids alone, so it is up even when none of them has a name
        // in the cached list.
        serviceNameSuccess.set(true);
    } else {
        serviceNameController.clear();
        serviceNameSuccess.set(false);
    }
    serviceNameError.set(false);
}

// ---------------------------------------------------------------------------------------------
// Countries

void BranchProfileController::initializeDefaultCountries() {
    try {
        // Looked up once and then kept. If the look-up gave nothing, the next call tries again,
        // which is why loading a branch and resetting the form both call this method.
        if (!defaultCountry)
            defaultCountry = CountryList::byIsoCode(QStringLiteral("IN"));
        if (!defaultCountry)
            return;
        for (Country* target :
             {&businessPhoneCountry, &businessPhone2Country, &businessPhone3Country}) {
            // Only an empty target is filled, so a country the user picked or a record supplied is
            // not overwritten.
            if (!target->get())
                target->set(defaultCountry);
        }
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error initializing default countries: "));
    }
}

void BranchProfileController::setCountry(const QString& code, Country& target,
                                         const QString& logPrefix) {
    try {
        // The target is written only when the code was recognised. An exception is logged here and
        // goes no further, so one bad code does not stop loadBranchData from filling the rest of
        // the form.
        if (std::optional<CountryInfo> found = CountryCodeHelper::getCountryFromCode(code))
            target.set(std::move(found));
    } catch (...) {
        ControllerRequest::logCaught(logPrefix);
    }
}

void BranchProfileController::setBusinessCountryFromCode(const QString& code) {
    setCountry(code, businessPhoneCountry, QStringLiteral("Error setting business country: "));
}

void BranchProfileController::setBusinessCountry2FromCode(const QString& code) {
    setCountry(code, businessPhone2Country, QStringLiteral("Error setting business country 2: "));
}

void BranchProfileController::setBusinessCountry3FromCode(const QString& code) {
    setCountry(code, businessPhone3Country, QStringLiteral("Error setting business country 3: "));
}

std::optional<int> BranchProfileController::getExpectedBusinessPhoneLength() const {
    return MobileValidator::getExpectedLength(businessPhoneCountry.get());
}

// ---------------------------------------------------------------------------------------------
// Filling the form from a branch record

QCoro::Task<> BranchProfileController::loadBranchData(GetBranchListBranchs branch,
                                                      ContactCallback contactCallback,
                                                      bool partnerOnly) {
    // The tasks awaited below can outlive the controller; self is tested after each of them and
    // again in the handler before members are used.
    const QPointer<BranchProfileController> self(this);
    isLoadingBranchData.set(true);
    resetErrorStates();
    resetSuccessStates();
    releaseDisplay(showInitialValidation);
    try {
        // Stored first and also for a partnerOnly load, because addUpdateBusinessProfile looks at
        // this record to tell the business's own row from a branch.
        selectedBranch.set(branch);

        // The manager is the first partner; without one, the branch's own id names it.
        std::optional<GetBranchListBranchsPartner> manager;
        if (branch.partner && !branch.partner->isEmpty())
            manager = branch.partner->first();
        // With partner id 42 and branch id 7 the form holds "42"; with no usable partner id it
        // holds "7". When neither is positive, branchUserId keeps the value it had.
        if (manager && manager->id.value_or(0) >= 1)
            branchUserId.set(QString::number(*manager->id));
        else if (branch.id.value_or(0) > 0)
            branchUserId.set(QString::number(*branch.id));

        ManagerContact contact;
        if (manager) {
            contact.mobile = textOf(manager->phoneno);
            contact.email = textOf(manager->email);
            contact.countryCode = textOf(manager->countryCode);
            contact.name = textOf(manager->username);
        }
        // The business name stands in when there is no manager or the manager has no user name.
        if (contact.name.isEmpty())
            contact.name = textOf(branch.businessName);
        // A contact that is on record counts as verified; only its presence is tested, not its
        // form.
        isMobileVerified.set(!contact.mobile.isEmpty());
        isEmailVerified.set(!contact.email.isEmpty());
        // Read back from branchUserId instead of from the record, so the callback gets exactly the
        // id that a save would send.
        contact.existingUserId = branchUserId.get();
        // Called before the first await and before the inputs are filled. If the callback throws,
        // the handler below logs it and the rest of the record is not loaded.
        if (contactCallback)
            contactCallback(contact);

        if (!partnerOnly) {
            // The record's values are gathered as text first, so that one loop can apply one rule
            // to all of them: an empty value leaves its input alone. Text from a branch loaded
            // earlier therefore remains unless resetAllFormFields ran in between.
            const std::tuple<TextEditingController*, QString> inputs[] = {
                {&businessNameController, textOf(branch.businessName)},
                {&businessGstController, textOf(branch.gstNumber)},
                {&businessPanController, textOf(branch.panNumber)},
                {&businessLightBillController, textOf(branch.lightBillNumber)},
                {&businessAddressController, textOf(branch.businessAddress)},
                {&businessLocationController, textOf(branch.businessLocation)},
                {&businessPhoneController, textOf(branch.businessPhoneno)},
                {&businessPhone2Controller, textOf(branch.businessPhoneno2)},
                {&businessPhone3Controller, textOf(branch.businessPhoneno3)},
                {&businessEmailController, textOf(branch.businessEmail)},
                {&websiteController, textOf(branch.website)},
                {&aboutBusinessController, textOf(branch.aboutBusiness)}};
            for (const auto& [input, value] : inputs) {
                if (!value.isEmpty())
                    input->setText(value);
            }
            const std::tuple<Text*, QString> location[] = {
                {&businessCity, textOf(branch.businessCity)},
                {&businessState, textOf(branch.businessState)},
                {&businessCountry, textOf(branch.businessCountry)},
                {&businessLatitude, textOf(branch.businessLatitude)},
                {&businessLongitude, textOf(branch.businessLongitude)}};
            // The same rule holds for the place: a record without a city, for example, does not
            // erase the one already held.
            for (const auto& [text, value] : location) {
                if (!value.isEmpty())
                    text->set(value);
            }

            const QString code1 = textOf(branch.businessCountrycode);
            const QString code2 = textOf(branch.businessCountrycode2);
            const QString code3 = textOf(branch.businessCountrycode3);
            if (!code1.isEmpty())
                setBusinessCountryFromCode(code1);
            if (!code2.isEmpty())
                setBusinessCountry2FromCode(code2);
            if (!code3.isEmpty())
                setBusinessCountry3FromCode(code3);
            // A phone without a stored code still needs a country for its check and its calling
            // code. Only the countries that are none are filled, so the codes set just above are
            // not touched.
            if (code1.isEmpty() || code2.isEmpty() || code3.isEmpty())
                initializeDefaultCountries();

            const qint64 categoryId = branch.categoryId.value_or(0);
            if (categoryId > 0) {
                // The id is taken from the record before any look-up, so a save still sends the
                // category when the cached list does not contain it.
                businessCategoryId = categoryId;
                // The name in the record has precedence; the cached name is used below only if the
                // text is still empty.
                if (const QString name = textOf(branch.categoryName); !name.isEmpty())
                    natureOfBusinessController.setText(name);
                const QList<CategoryData> categories =
                    customListController->businessCategoryList.get();
                for (qsizetype i = 0; i < categories.size(); ++i) {
                    // The flag is raised only if the flag list already reaches this position.
                    // Replacing the whole list clears the flag of a branch loaded before.
                    if (categories.at(i).id != categoryId || i >= categorySelection.size())
                        continue;
                    QList<bool> flags(categorySelection.size(), false);
                    flags[i] = true;
                    categorySelection.assignAll(flags);
                    if (natureOfBusinessController.text().isEmpty())
                        updateNatureOfBusinessController();
                    break;
                }
                // This has to finish before the next block, which looks up the sub-category in the
                // list it loads. A failed load throws to the handler below, and the sub-category,
                // services and documents of the record are then not filled in.
                auto loading = fetchBusinessSubCategories(categoryId);
                co_await std::move(loading);
                // Nothing is tidied up on this path, because the flags and marks have gone with
                // the controller.
                if (!self)
                    co_return;
            }

            const qint64 subCategoryId = branch.subCategoryId.value_or(0);
            if (subCategoryId > 0) {
                // Recorded like the category, independently of whether the loaded list has an
                // entry with this id.
                businessSubCategoryId = subCategoryId;
                if (const QString name = textOf(branch.subCategoryName); !name.isEmpty())
                    coreBusinessController.setText(name);
                const QList<SubCategoryData> subCategories =
                    customListController->businessSubCategoryList.get();
                for (qsizetype i = 0; i < subCategories.size(); ++i) {
                    // At this point the flags were sized by the load just awaited, provided the
                    // record has a category. Without one, the list left in the cache is searched.
                    if (subCategories.at(i).id != subCategoryId || i >= subCategorySelection.size())
                        continue;
                    QList<bool> flags(subCategorySelection.size(), false);
                    flags[i] = true;
                    subCategorySelection.assignAll(flags);
                    if (coreBusinessController.text().isEmpty())
                        updateCoreBusinessController();
                    break;
                }
                // Awaited before the services are matched, so that the offered list and
                // serviceSelection belong to this sub-category when the flags are raised.
                auto loading = fetchBusinessServices(subCategoryId);
                co_await std::move(loading);
                if (!self)
                    co_return;
            }

            const QList<GetBranchListBranchsBusinessService> services =
                branch.businessService.value_or(QList<GetBranchListBranchsBusinessService>());
            if (!services.isEmpty()) {
                QList<int> ids;
                QStringList names;
                const QList<SubCategoryServiceListData> offered =
                    customListController->businessServiceList.get();
                QList<bool> flags = serviceSelection.get();
                for (const GetBranchListBranchsBusinessService& entry : services) {
                    // The service id comes as text and is preferred: " 12 " gives 12. A text that
                    // is not a number, such as "abc", drops the whole entry. Only when the text is
                    // empty does the entry's own id count, and then only from 1 upwards.
                    const QString serviceText = textOf(entry.serviceId).trimmed();
                    qint64 id = 0;
                    if (!serviceText.isEmpty()) {
                        bool ok = false;
                        id = serviceText.toLongLong(&ok);
                        if (!ok)
                            continue;
                    } else if (entry.id.value_or(0) >= 1) {
                        id = *entry.id;
                    } else {
                        continue;
                    }
                    // The id is kept even if the service is not on offer below, so that a later
                    // save sends it again instead of silently dropping it.
                    ids.append(int(id));
                    if (const QString name = textOf(entry.serviceName); !name.isEmpty())
                        names.append(name);
                    for (qsizetype i = 0; i < offered.size(); ++i) {
                        // The flag is only for display in the picker and is raised for the first
                        // offered service with this id, as long as the flags reach that far.
                        if (offered.at(i).id == id && i < flags.size()) {
                            flags[i] = true;
                            break;
                        }
                    }
                }
                // The ids have to be stored before updateServiceNameController below, which reads
                // them from the member.
                selectedServiceIds.assignAll(ids);
                serviceSelection.assignAll(flags);
                // Names from the record are used as they come. The offered list supplies them only
                // when the record has ids but not a single name.
                if (!names.isEmpty())
                    serviceNameController.setText(names.join(QStringLiteral(", ")));
                else if (!ids.isEmpty())
                    updateServiceNameController();
            }

            for (const GetBranchListBranchsBusinessImage& image :
                 branch.businessImage.value_or(QList<GetBranchListBranchsBusinessImage>())) {
                const QString url = textOf(image.imageUrl);
                if (url.isEmpty())
                    continue;
                // Compared in lower case, so "GST" and "gst" are the same document. Images of any
                // other status are passed over here, and of two images with the same status the
                // later one stays.
                const QString status = textOf(image.status).toLower();
                if (status == QLatin1String("gst")) {
                    gstDocumentUrl.set(url);
                    gstDocumentFileName.set(lastSegment(url));
                } else if (status == QLatin1String("pan")) {
                    panDocumentUrl.set(url);
                    panDocumentFileName.set(lastSegment(url));
                } else if (status == QLatin1String("light_bill")) {
                    lightBillDocumentUrl.set(url);
                    lightBillDocumentFileName.set(lastSegment(url));
                }
            }
        }
    } catch (...) {
        // The exception may have come out of an await during which the controller went away, so
        // self is tested before the failure is logged.
        if (!self)
            co_return;
        ControllerRequest::logCaught(QStringLiteral("Error loading branch data: "));
    }
    if (!self)
        co_return;
    // Cleared a second time because the filling can raise success marks, for example through
    // updateCoreBusinessController. The loading flag falls last, once the marks are down, and it
    // falls after a logged failure as well.
    resetErrorStates();
    resetSuccessStates();
    releaseDisplay(showInitialValidation);
    isLoadingBranchData.set(false);
}

QCoro::Task<> BranchProfileController::fetchBranchDataByUserId(QString userId, bool partnerOnly) {
    const QPointer<BranchProfileController> self(this);
    try {
        // Without the categories loadBranchData could not find the record's category in the cached
        // list, so they are awaited first.
        if (customListController->businessCategoryList.isEmpty()) {
            auto categories = fetchBusinessCategories();
            co_await std::move(categories);
            if (!self)
                co_return;
        }
        // The list is paged: the pages are walked until the branch turns up or a page is empty.
        std::optional<GetBranchListBranchs> found;
        // Three things end the walk: a match, an empty page or an answer that is not OK, and at
        // the latest the page limit, so a service that repeats its pages cannot keep it running
        // forever.
        for (int page = 1; page <= kMaxLookupPages && !found; ++page) {
            // The request goes out directly and not through branches_, so the rows, page number
            // and search text of the list screen stay as they are. No search is sent, hence every
            // branch can turn up.
            boost::json::object body;
            body["page"] = page;
            auto sending =
                ControllerRequest::send(this, ApiCall::post(QStringLiteral("branch_list"), body));
            const ApiResult result = co_await std::move(sending);
            if (result.ownerGone() || !self)
                co_return;
            // A failed request throws to the handler below and is logged. An answer with another
            // HTTP status just ends the walk, and nothing is loaded.
            result.throwIfFailed();
            if (!result.isHttpOk())
                break;
            const QList<GetBranchListBranchs> branches =
                GetBranchListEntity::fromJson(result.object())
                    .branchs.value_or(QList<GetBranchListBranchs>());
            if (branches.isEmpty())
                break;
            for (const GetBranchListBranchs& branch : branches) {
                // Ids are compared as text, so the user id needs no conversion that could fail.
                // The branch matches by its own id or by the id of any of its partners, not only
                // the first.
                bool matches = branch.id && QString::number(*branch.id) == userId;
                for (const GetBranchListBranchsPartner& partner :
                     branch.partner.value_or(QList<GetBranchListBranchsPartner>())) {
                    matches = matches || (partner.id && QString::number(*partner.id) == userId);
                }
                if (matches) {
                    // Copied out because the list of this page is gone after the loop turn. The
                    // copy also ends the outer loop through its condition.
                    found = branch;
                    break;
                }
            }
        }
        if (found) {
            // No contact callback is passed, so the manager's contact reaches only the form's own
            // state. Failures in there are already logged by loadBranchData.
            auto loading = loadBranchData(*found, {}, partnerOnly);
            co_await std::move(loading);
        }
    } catch (...) {
        if (!self)
            co_return;
        ControllerRequest::logCaught(QStringLiteral("Error fetching branch data by userId: "));
    }
}

// ---------------------------------------------------------------------------------------------
// Location

void BranchProfileController::updateLocationFromSelectedPlace(const QVariantMap& result) {
    // All five values are written, also when the result lacks them. Parts of an earlier place are
    // thereby dropped, and an empty one is what lets the location text below fill it.
    businessCity.set(variantText(result, QStringLiteral("city")));
    businessState.set(variantText(result, QStringLiteral("state")));
    businessCountry.set(variantText(result, QStringLiteral("country")));
    businessLatitude.set(variantText(result, QStringLiteral("lat")));
    businessLongitude.set(variantText(result, QStringLiteral("lng")));
    const QVariant place = result.value(QStringLiteral("place"));
    // Without a place the location input keeps its text, and that text is then used for the
    // missing parts.
    if (place.isValid() && !place.isNull()) {
        businessLocationController.setText(
            place.value<SearchLocationPlaces>().formattedAddress.value_or(QString()));
    }
    const QString location = businessLocationController.text();
    if ((businessCity.get().isEmpty() || businessState.get().isEmpty() ||
         businessCountry.get().isEmpty()) &&
        !location.isEmpty()) {
        // "MG Road, Pune, Maharashtra 411001, India" has four parts: the last gives the country
        // "India", the one before it the state "Maharashtra" once the digits are removed, and the
        // second the city "Pune". Only parts that are still empty are taken.
        QStringList parts = location.split(QLatin1Char(','));
        for (QString& part : parts)
            part = part.trimmed();
        const qsizetype count = parts.size();
        // Splitting a text that is not empty gives at least one part, so the index is valid. A
        // single part fills the country only; state and city need two and three parts.
        if (businessCountry.get().isEmpty())
            businessCountry.set(parts.at(count - 1));
        if (businessState.get().isEmpty() && count >= 2) {
            static const QRegularExpression digits(QStringLiteral("\\d+"));
            businessState.set(QString(parts.at(count - 2)).remove(digits).trimmed());
        }
        if (businessCity.get().isEmpty() && count >= 3)
            businessCity.set(parts.at(count - 3));
    }
    // The error is lowered even when no text resulted. Success needs a text, so an empty result
    // leaves both marks down.
    businessLocationError.set(false);
    businessLocationSuccess.set(!location.isEmpty());
    releaseDisplay(showInitialValidation);
}

// ---------------------------------------------------------------------------------------------
// Reset

void BranchProfileController::clearAllFields() {
    for (TextEditingController* input :
         {&businessNameController, &businessGstController, &businessPanController,
          &businessLightBillController, &businessAddressController, &businessLocationController,
          &businessPhoneController, &businessPhone2Controller, &businessPhone3Controller,
          &businessEmailController, &websiteController, &aboutBusinessController,
          &natureOfBusinessController, &coreBusinessController, &serviceNameController}) {
        try {
            input->clear();
        } catch (...) {
            // The next input is cleared all the same.
        }
    }
}

void BranchProfileController::resetAllFormFields() {
    // Clearing comes first, before the marks are reset, so that a mark raised in reaction to an
    // emptied input does not stay.
    clearAllFields();
    resetTypingStates();
    resetErrorStates();
    resetSuccessStates();
    isMobileVerified.set(false);
    isEmailVerified.set(false);
    branchUserId.set(QString());
    for (File* file : {&businessGstImage, &businessGstPdf, &businessPanImage, &businessPanPdf,
                       &businessLightBillImage, &businessLightBillPdf})
        file->set(std::nullopt);
    for (Text* text : {&gstDocumentUrl, &panDocumentUrl, &lightBillDocumentUrl,
                       &gstDocumentFileName, &panDocumentFileName, &lightBillDocumentFileName})
        text->set(QString());
    // Picked document bytes go too: a document picked for one branch is never offered for the
    // next.
    for (Bytes* bytes : {&gstWebImageBytes, &gstWebPdfBytes, &panWebImageBytes, &panWebPdfBytes,
                         &lightBillWebImageBytes, &lightBillWebPdfBytes})
        bytes->set(std::nullopt);
    businessCategoryId.reset();
    businessSubCategoryId.reset();
    selectedServiceIds.clear();
    // These lists are shared, so they become empty for every holder of the cache. The category
    // list is kept, because it does not depend on a chosen branch and onInit loads it only when it
    // is empty.
    customListController->businessSubCategoryList.clear();
    customListController->businessServiceList.clear();
    // Sized here from the cached list, since the categories are not loaded again after a reset and
    // nothing else would rebuild the flags.
    categorySelection.assignAll(
        QList<bool>(customListController->businessCategoryList.size(), false));
    subCategorySelection.clear();
    serviceSelection.clear();
    for (Text* text :
         {&businessCity, &businessState, &businessCountry, &businessLatitude, &businessLongitude})
        text->set(QString());
    isLoadingBranchData.set(false);
    isSaving.set(false);
    releaseDisplay(showInitialValidation);
    selectedBranch.set(std::nullopt);
    // The countries have to become none before initializeDefaultCountries runs, as that method
    // leaves a country that is already set alone.
    for (Country* country : {&businessPhoneCountry, &businessPhone2Country, &businessPhone3Country})
        country->set(std::nullopt);
    initializeDefaultCountries();
}

void BranchProfileController::resetTypingStates() {
    isTyping.set(false);
}

void BranchProfileController::resetErrorStates() {
    for (Flag* flag : {&businessImageError, &businessNameError, &businessAddressError,
                       &businessLocationError, &businessPhoneError, &businessEmailError,
                       &natureOfBusinessError, &coreBusinessError, &serviceNameError})
        flag->set(false);
}

void BranchProfileController::resetSuccessStates() {
    for (Flag* flag :
         {&businessNameSuccess, &businessGstSuccess, &businessPanSuccess, &businessLightBillSuccess,
          &businessAddressSuccess, &businessLocationSuccess, &businessPhoneSuccess,
          &businessPhone2Success, &businessPhone3Success, &businessEmailSuccess, &websiteSuccess,
          &natureOfBusinessSuccess, &coreBusinessSuccess, &serviceNameSuccess})
        flag->set(false);
}

// ---------------------------------------------------------------------------------------------
// Validation

bool BranchProfileController::isBranchEmail(const QString& text) {
    // Compiled once at the first call and shared by later ones. The caller trims the text, because
    // a surrounding space would fail the anchored pattern.
    static const QRegularExpression pattern(kEmailPattern);
    return pattern.match(text).hasMatch();
}

void BranchProfileController::triggerInitialValidation() {
    showInitialValidation.set(true);
    businessImageError.set(false);
    markField(businessNameError, businessNameSuccess,
              !businessNameController.text().trimmed().isEmpty());
    // The phone goes to the validator even when it is empty, whereas validateBusinessProfileFields
    // passes an empty phone without asking it.
    markField(businessPhoneError, businessPhoneSuccess,
              MobileValidator::validateMobile(businessPhoneController.text().trimmed(),
                                              businessPhoneCountry.get())
                  .isValid);
    const QString mail = businessEmailController.text().trimmed();
    // The e-mail is optional, so an empty one shows neither mark instead of a success.
    if (mail.isEmpty()) {
        businessEmailError.set(false);
        businessEmailSuccess.set(false);
    } else {
        markField(businessEmailError, businessEmailSuccess, isBranchEmail(mail));
    }
    // Judged here by the stored id; the check before a save judges the text of the input.
    markField(natureOfBusinessError, natureOfBusinessSuccess, businessCategoryId.has_value());
    // A category without sub-categories offers nothing to choose, so the core business marks are
    // left as they are.
    if (!customListController->businessSubCategoryList.isEmpty())
        markField(coreBusinessError, coreBusinessSuccess, anyFlag(subCategorySelection.get()));
    markField(businessLocationError, businessLocationSuccess,
              !businessLocationController.text().trimmed().isEmpty());
}

bool BranchProfileController::validateBusinessProfileFields(
    const QList<std::optional<BusinessImage>>& fixedSlots) {
    dropKeyboardFocus();
    showInitialValidation.set(true);
    businessImageError.set(false);
    // Every refusal goes through here: it raises the error, lowers a success left from an earlier
    // check, shows the message and gives the false that the caller returns. Null stands for a
    // refusal that has no field to mark.
    const auto fail = [](Flag* error, Flag* success, const QString& message) {
        if (error != nullptr)
            error->set(true);
        if (success != nullptr)
            success->set(false);
        ModernToast::showError(message);
        return false;
    };

    // 1. The Card/Board photo: picked here, or stored earlier.
    bool hasCardPhoto = false;
    // Only the first slot counts, and the slot itself can be empty. It passes with a file picked
    // now or with a stored address that is not empty, so editing a branch does not demand the
    // photo again.
    if (!fixedSlots.isEmpty() && fixedSlots.first()) {
        const BusinessImage& first = *fixedSlots.first();
        hasCardPhoto = first.file.has_value() || !first.networkUrl().value_or(QString()).isEmpty();
    }
    if (!hasCardPhoto)
        return fail(nullptr, nullptr, QStringLiteral("Please add Card/Board photo"));

    // 2. The name.
    if (businessNameController.text().trimmed().isEmpty())
        return fail(&businessNameError, &businessNameSuccess,
                    QStringLiteral("Please enter Business Name"));
    markField(businessNameError, businessNameSuccess, true);

    // 3. The phone, when given.
    const QString phone = businessPhoneController.text().trimmed();
    // An empty phone is accepted with both marks down. This also removes an error left by
    // triggerInitialValidation, which does judge the empty phone.
    if (phone.isEmpty()) {
        businessPhoneError.set(false);
        businessPhoneSuccess.set(false);
    } else {
        const ValidationResult result =
            MobileValidator::validateMobile(phone, businessPhoneCountry.get());
        if (!result.isValid) {
            // The validator's own message is shown when it has one; the general wording is the
            // fallback.
            const QString message = result.errorMessage.value_or(QString());
            return fail(&businessPhoneError, &businessPhoneSuccess,
                        message.isEmpty()
                            ? QStringLiteral("Please enter a valid Business Phone Number")
                            : message);
        }
        markField(businessPhoneError, businessPhoneSuccess, true);
    }

    // 4. The e-mail, when given.
    const QString mail = businessEmailController.text().trimmed();
    if (mail.isEmpty()) {
        businessEmailError.set(false);
        businessEmailSuccess.set(false);
    } else if (!isBranchEmail(mail)) {
        return fail(&businessEmailError, &businessEmailSuccess,
                    QStringLiteral("Please enter a valid Business Email"));
    } else {
        markField(businessEmailError, businessEmailSuccess, true);
    }

    // 5 and 6. Nature of business; core business while its list has entries.
    if (natureOfBusinessController.text().trimmed().isEmpty())
        return fail(&natureOfBusinessError, &natureOfBusinessSuccess,
                    QStringLiteral("Please select Nature of Business"));
    markField(natureOfBusinessError, natureOfBusinessSuccess, true);
    // While the sub-category list is empty there is nothing to pick, so the core business is not
    // demanded.
    if (!customListController->businessSubCategoryList.isEmpty()) {
        if (coreBusinessController.text().trimmed().isEmpty())
            return fail(&coreBusinessError, &coreBusinessSuccess,
                        QStringLiteral("Please select Core Business"));
        markField(coreBusinessError, coreBusinessSuccess, true);
    }

    // 7. A service text needs chosen services.
    const bool hasServiceText = !serviceNameController.text().trimmed().isEmpty();
    // The save sends ids, not the text, so a text without ids would be lost. No text and no ids is
    // fine, as services are optional.
    if (hasServiceText && selectedServiceIds.isEmpty())
        return fail(&serviceNameError, &serviceNameSuccess,
                    QStringLiteral("Please select at least one service"));
    serviceNameError.set(false);
    if (hasServiceText)
        serviceNameSuccess.set(true);

    // 8. The location: its text; or a known city, state or country, which fill the text and
    // pass with an address.
    if (!businessLocationController.text().trimmed().isEmpty()) {
        markField(businessLocationError, businessLocationSuccess, true);
    } else {
        // Collected in the order city, state, country, leaving out the empty ones: "Pune", no
        // state and "India" become "Pune, India".
        QStringList known;
        for (const Text* part : {&businessCity, &businessState, &businessCountry}) {
            if (!part->get().isEmpty())
                known.append(part->get());
        }
        if (known.isEmpty())
            return fail(&businessLocationError, &businessLocationSuccess,
                        QStringLiteral("Please select Location"));
        businessLocationController.setText(known.join(QStringLiteral(", ")));
        if (businessAddressController.text().trimmed().isEmpty())
            return fail(nullptr, nullptr, QStringLiteral("Please select Location"));
    }

    // The address is optional on this path and gets a success mark only when it is filled in.
    if (!businessAddressController.text().trimmed().isEmpty()) {
        businessAddressError.set(false);
        businessAddressSuccess.set(true);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Saving

QCoro::Task<bool> BranchProfileController::addUpdateBusinessProfile(
    std::optional<QStringList> files, QString statuses,
    QList<std::optional<BusinessImage>> fixedSlots, QString name,
    std::optional<QList<ApiFilePart>> parts) {
    // One save at a time: a second press while one runs sends nothing.
    if (isSaving.get())
        co_return false;
    // The business's own row of the branch list is the business itself, not a branch: the
    // service saves branches of their managers only, so the form says where it is changed.
    if (const auto& editing = selectedBranch.get();
        editing && editing->id && editing->isMainBranch()) {
        // Reached only for a loaded record that has an id and is the main branch. When a new
        // branch is added after a reset, selectedBranch is none and the save goes on.
        ModernToast::showError(kMainBranchRefusal);
        co_return false;
    }
    // This check and the next one run before isSaving is raised, so their early returns have no
    // flag to lower.
    if (!validateBusinessProfileFields(fixedSlots))
        co_return false;
    // The request identifies the branch by this id alone, so without it there is nothing the save
    // could refer to.
    if (branchUserId.get().isEmpty()) {
        ModernToast::showError(
            QStringLiteral("Please complete mobile and email verification first"));
        co_return false;
    }
    // Raised before the first await, so a second press during the request meets the test at the
    // top.
    isSaving.set(true);
    const QPointer<BranchProfileController> self(this);
    bool saved = false;
    try {
        boost::json::object fields;
        // Each value is trimmed, and an empty one is still sent as an empty text, so the set of
        // keys is the same in every save. The function writes into fields by reference, so every
        // use has to come before fields is moved into the call.
        const auto put = [&fields](const char* key, const QString& value) {
            fields[key] = value.trimmed().toStdString();
        };
        put("user_id", branchUserId.get());
        put("username", name);
        put("category_id", businessCategoryId ? QString::number(*businessCategoryId) : QString());
        // Built from the flags, not from businessSubCategoryId: flags false, true, false over the
        // ids 11, 12, 13 send "12". With no flag raised the value is empty, even if a sub-category
        // id is held.
        put("sub_category_id", getSelectedIds(customListController->businessSubCategoryList.get(),
                                              subCategorySelection.get()));
        QStringList serviceIds;
        for (const int id : selectedServiceIds.get())
            serviceIds.append(QString::number(id));
        put("service_id", serviceIds.join(QLatin1Char(',')));
        put("business_name", businessNameController.text());
        put("gst_number", businessGstController.text());
        put("business_pan_number", businessPanController.text());
        put("business_light_bill_number", businessLightBillController.text());
        put("business_address", businessAddressController.text());
        put("business_location", businessLocationController.text());
        put("business_city", businessCity.get());
        put("business_state", businessState.get());
        put("business_country", businessCountry.get());
        put("business_latitude", businessLatitude.get());
        put("business_longitude", businessLongitude.get());
        // Without a country the calling code is an empty text, and the number is sent all the
        // same.
        put("business_countrycode", callingCodeOf(businessPhoneCountry.get()));
        put("business_phoneno", businessPhoneController.text());
        put("business_countrycode2", callingCodeOf(businessPhone2Country.get()));
        put("business_phoneno2", businessPhone2Controller.text());
        put("business_countrycode3", callingCodeOf(businessPhone3Country.get()));
        put("business_phoneno3", businessPhone3Controller.text());
        put("business_email", businessEmailController.text());
        put("website", websiteController.text());
        put("about_business", aboutBusinessController.text());

        // The picked KYC documents first, then the given files: each file goes up once, and
        // every file has its own status in the same position.
        QStringList uploadFiles;
        QStringList uploadStatuses;
        const std::tuple<const File*, const File*, const char*> documents[] = {
            {&businessGstImage, &businessGstPdf, "gst"},
            {&businessPanImage, &businessPanPdf, "pan"},
            {&businessLightBillImage, &businessLightBillPdf, "light_bill"}};
        for (const auto& [image, pdf, status] : documents) {
            // A picked image has precedence over a PDF of the same document, so at most one file
            // goes up for each of the three.
            const std::optional<QString> chosen =
                image->get() && !image->get()->isEmpty() ? image->get() : pdf->get();
            // A path that is already in the list is skipped together with its status, which keeps
            // the two lists equally long. The status under which it was added first remains.
            if (!chosen || chosen->isEmpty() || uploadFiles.contains(*chosen))
                continue;
            uploadFiles.append(*chosen);
            uploadStatuses.append(QString::fromLatin1(status));
        }
        QStringList given;
        // Splitting an empty text would give one empty entry, so a blank status text is left out
        // altogether.
        if (!statuses.trimmed().isEmpty()) {
            for (const QString& status : statuses.split(QLatin1Char(',')))
                given.append(status.trimmed());
        }
        const QStringList picked = files.value_or(QStringList());
        // Statuses are looked up by the file's position in the given list, so a skipped file does
        // not shift those after it. With a GST file "a.pdf" already added, the files "a.pdf" and
        // "b.jpg" and the statuses "gst,", the first is skipped and the second has an empty
        // status: the lists end as "a.pdf", "b.jpg" and "gst,other document".
        for (qsizetype i = 0; i < picked.size(); ++i) {
            if (picked.at(i).isEmpty() || uploadFiles.contains(picked.at(i)))
                continue;
            uploadFiles.append(picked.at(i));
            const QString status = i < given.size() ? given.at(i) : QString();
            uploadStatuses.append(status.isEmpty() ? kOtherDocument : status);
        }
        // Written after the loops, when both lists are complete, and as the last use of put before
        // fields is moved.
        put("bussiness_image_status", uploadStatuses.join(QLatin1Char(',')));

        ApiCall call;
        call.endpoint = QStringLiteral("branch_add_update_business_profile");
        call.encoding = ApiCall::Encoding::Multipart;
        call.body = std::move(fields);
        if (!uploadFiles.isEmpty())
            call.fileFields = {{kBranchImageField, uploadFiles}};
        // The ready-made parts are handed on as they are; the status text above covers only the
        // files named by path.
        if (parts)
            call.fileParts = *parts;

        auto sending = ControllerRequest::send(this, std::move(call));
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone() || !self)
            co_return false;
        // The order of the tests matters: first a request that failed, then an HTTP status that is
        // not OK, and only then the status inside the answer. The last branch shows the service's
        // own message if it gives one.
        if (result.failed()) {
            AppLogger::e(kSaveError + result.failureLog());
            ModernToast::showError(kSaveError + result.failure());
        } else if (!result.isHttpOk()) {
            ModernToast::showError(kSaveFailed);
        } else if (isStatusOne(result)) {
            ModernToast::showSuccess(
                QStringLiteral("Branch business profile updated successfully"));
            // Awaited so that the caller finds the new rows in place when it gets true. A failed
            // refresh is logged by the list and does not turn the save into a failure.
            auto refreshing = refreshBranchList();
            co_await std::move(refreshing);
            if (!self)
                co_return false;
            tryRefreshHomeControllers();
            saved = true;
        } else {
            ModernToast::showError(result.plainMessageOr(QStringLiteral("Something went wrong")));
        }
    } catch (...) {
        // The handler can run after an await, so the controller may be gone; its members are then
        // left alone and the caller gets false.
        if (!self)
            co_return false;
        const QString error = ControllerRequest::errorText(std::current_exception());
        AppLogger::e(kSaveError + error);
        ModernToast::showError(kSaveError + error);
    }
    // Both the refusals of the service and a caught exception come through here, so the form can
    // be saved again afterwards.
    isSaving.set(false);
    co_return saved;
}

void BranchProfileController::tryRefreshHomeControllers() {
    try {
        // Without a registered business home there is no switcher to refresh, and tryFind then
        // gives null. Nothing is created for the purpose.
        const std::shared_ptr<GarageEmpHomeController> home =
            platform::state::Registry::instance().tryFind<GarageEmpHomeController>();
        if (!home)
            return;
        // The home holds a weak reference, which may have expired. The instance it names need not
        // be this controller, so its list is refreshed even though this one's has just been.
        const std::shared_ptr<BranchProfileController> branches =
            home->branchProfileController.lock();
        // Started without waiting and bound to the instance that is refreshed, so the result of
        // the save does not depend on how this load ends.
        if (branches)
            platform::async::fireAndForget(branches->refreshBranchList(), branches.get());
    } catch (...) {
        // The home's switcher loads its list again on its next visit.
    }
}

} // namespace corvane
