// The business profile operations of ProfileDetailController: the category, core-business and
// service pickers, the form's checks, the save ("update_business_profile") with its photos and
// KYC documents and the refreshes after it, and the reset of the form.
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/rules.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <tuple>

namespace corvane {

namespace {

const QString kBusinessEmailPattern =
    QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$");
const QString kSaveLog = QStringLiteral("[updateBusinessProfile] ");
const QString kSaveFailed = QStringLiteral("Failed to update business profile");
const QString kOutOfMemoryText =
    QStringLiteral("Files too large. Please compress images or reduce number of files.");
constexpr double kBytesPerMb = 1048576.0;
constexpr int kLoggedBodyLength = 200;

// The pattern is compiled once, on the first call. A leading or trailing space makes the match
// fail, so the form's checks trim the text before they call this.
bool matchesEmail(const QString& text) {
    static const QRegularExpression pattern(kBusinessEmailPattern);
    return pattern.match(text).hasMatch();
}

// Without a country the result is an empty string, so the save still carries its country code
// field, only with no value.
QString callingCodeOf(const std::optional<CountryInfo>& country) {
    return country ? country->callingCode : QString();
}

// An empty message is treated like a missing one, so the error shown to the user never ends up
// blank.
QString messageOf(const ValidationResult& result, const QString& fallback) {
    const QString message = result.errorMessage.value_or(QString());
    return message.isEmpty() ? fallback : message;
}

// focusWidget() is null when no widget of the application has the focus, hence the test before the
// call.
void dropKeyboardFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// An empty list gives false, so a picker whose options have not arrived counts as having no
// choice.
bool anyFlag(const QList<bool>& flags) {
    return std::any_of(flags.cbegin(), flags.cend(), [](bool flag) { return flag; });
}

// The flags rebuilt as `length` false flags when their length differs.
QList<bool> sizedFlags(const QList<bool>& flags, qsizetype length) {
    // Flags belong to positions in an option list, so marks are kept only while the length fits: 3
    // flags for 5 options become five false ones, and 5 flags for 5 options come back unchanged.
    return flags.size() == length ? flags : QList<bool>(length, false);
}

// A main branch has no "main_branch_id" (absent, null, 0 or empty).
bool isMainBranch(const GetBranchListBranchs& branch) {
    // Two cases are caught before the value is read: the optional holds nothing, or it holds a
    // JSON null.
    if (!branch.mainBranchId || branch.mainBranchId->is_null())
        return true;
    // Going through text lets a number and a string be tested alike. A value that yields no text
    // becomes empty and so also counts as a main branch.
    const QString text =
        platform::json::rules::anyAsText(*branch.mainBranchId).value_or(QString()).trimmed();
    return text.isEmpty() || text == QLatin1String("0");
}

bool holdsOutOfMemory(const QString& text) {
    return text.contains(QLatin1String("Out of Memory")) ||
           text.contains(QLatin1String("OutOfMemory")) ||
           text.contains(QLatin1String("OutOfMemoryError"));
}

} // namespace

// Writes both flags together, so one of them is true afterwards and never both. The neutral look
// of an untouched or optional field, with both false, has to be set by hand where it is wanted.
void ProfileDetailController::markField(Flag& error, Flag& success, bool good) {
    error.set(!good);
    success.set(good);
}

// ---------------------------------------------------------------------------------------------
// Option lists

QCoro::Task<> ProfileDetailController::fetchBusinessCategories() {
    // The controller can be destroyed while the coroutine is suspended. The QPointer then turns
    // null, and the shared_ptr in the next line keeps the list controller alive across the wait.
    const QPointer<ProfileDetailController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    isLoading.set(true);
    auto fetching = lists->fetchBusinessCategories();
    co_await std::move(fetching);
    if (!self)
        co_return;
    try {
        // The flags can be sized only now, because their length follows the list that the fetch
        // has filled.
        initializeCategorySelectionList();
    } catch (...) {
        // The loading flag is dropped before the exception goes on to the caller, or the screen
        // would stay in its loading state.
        isLoading.set(false);
        throw;
    }
    isLoading.set(false);
}

// Runs the same steps as fetchBusinessCategories for the children of one category. It does not
// record which category was loaded; loadBusinessCategoryData does that for itself once this has
// ended.
QCoro::Task<> ProfileDetailController::fetchBusinessSubCategories(qint64 categoryId) {
    const QPointer<ProfileDetailController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    isLoading.set(true);
    auto fetching = lists->fetchBusinessSubCategories(categoryId);
    co_await std::move(fetching);
    // No member may be touched after the wait until this test has passed.
    if (!self)
        co_return;
    try {
        initializeSubCategorySelectionList();
    } catch (...) {
        isLoading.set(false);
        throw;
    }
    isLoading.set(false);
}

// Only the length is compared. With 4 flags for 4 categories the marks survive a reload; with 4
// flags for 6 categories they are replaced by six false ones.
void ProfileDetailController::initializeCategorySelectionList() {
    const qsizetype length = customListController->businessCategoryList.size();
    if (categorySelection.isEmpty() || categorySelection.size() != length)
        categorySelection.assignAll(QList<bool>(length, false));
}

// Two categories can have equally many sub-categories, and then the length alone would keep stale
// marks. toggleCategorySelected therefore empties the flags before it starts the fetch, which
// forces a new list here.
void ProfileDetailController::initializeSubCategorySelectionList() {
    const qsizetype length = customListController->businessSubCategoryList.size();
    if (subCategorySelection.isEmpty() || subCategorySelection.size() != length)
        subCategorySelection.assignAll(QList<bool>(length, false));
}

// One call does the work at a time, and picks made meanwhile leave only the newest id behind. If 5
// is loading and the user picks 8 and then 9, only 9 is fetched next, and the answer for 5 is
// dropped because businessSubCategoryId is 9 by then.
QCoro::Task<> ProfileDetailController::fetchBusinessServices(qint64 subCategoryId) {
    if (isFetchingServices) {
        // Run once the fetch under way ends: the list must follow the newest pick.
        pendingServicesSubCategoryId_ = subCategoryId;
        // The caller gets control back before the services have arrived, so whoever awaits this
        // method cannot take a filled list for granted. loadBusinessCategoryData adds a wait of
        // its own for that reason.
        co_return;
    }
    // Set before the first suspension point, so that a second call made during a wait is sure to
    // see it.
    isFetchingServices = true;
    const QPointer<ProfileDetailController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    std::optional<qint64> next = subCategoryId;
    while (next) {
        const qint64 id = *next;
        // Emptied before the work starts, so an id found there at the end of the round was put in
        // during this round and still needs its fetch.
        pendingServicesSubCategoryId_.reset();
        try {
            // A load of the shared service list under way (another screen's) is waited for;
            // the fetch below then sends nothing when it brought this sub-category's services.
            while (lists->isFilterServiceLoading.get()) {
                // Each pause gives control back to the event loop, so the owner is tested again
                // after every one of them.
                co_await platform::async::delay(kServicesPollMs);
                if (!self)
                    co_return;
            }
            auto fetching = lists->fetchFilterServices(id);
            const bool fetched = co_await std::move(fetching);
            if (!self)
                co_return;
            // Copied only for the sub-category chosen now: an older pick's answer is dropped.
            if (fetched && businessSubCategoryId == id) {
                // The form works on its own copy in businessServiceList, so a later load of the
                // shared filter list for another screen does not change the options offered here.
                lists->businessServiceList.assignAll(lists->filterServiceList.get());
                const qsizetype length = lists->businessServiceList.size();
                if (serviceSelection.isEmpty() || serviceSelection.size() != length)
                    serviceSelection.assignAll(QList<bool>(length, false));
                // Must follow the copy and the resizing, so that the field's marks are settled
                // against the list now in place.
                validateServiceNameAfterFetch();
            }
        } catch (...) {
            if (!self)
                co_return;
            // A failure is logged and not passed on. The loop then still serves a waiting pick,
            // and the running flag is still cleared at the end.
            ControllerRequest::logCaught(QStringLiteral("Error fetching business services: "));
        }
        // An empty optional ends the loop.
        next = pendingServicesSubCategoryId_;
    }
    // Nothing suspends between the last look at the pending id and this line, so a pick made on
    // the same thread cannot slip in between and be lost.
    isFetchingServices = false;
}

bool ProfileDetailController::shouldShowNatureOfBusiness() const {
    return !customListController->businessCategoryList.isEmpty();
}

// The checks use the same test, so core business is required only while the field has options to
// offer.
bool ProfileDetailController::shouldShowCoreBusinessField() const {
    return !customListController->businessSubCategoryList.isEmpty();
}

// Goes with the checks in the same way: with an empty service list no service is asked for.
bool ProfileDetailController::shouldShowServiceNameField() const {
    return !customListController->businessServiceList.isEmpty();
}

// ---------------------------------------------------------------------------------------------
// Selection rules

void ProfileDetailController::toggleCategorySelected(int index) {
    // A copy of the list is used, so the range test and the later reads see the same entries.
    const QList<CategoryData> categories = customListController->businessCategoryList.get();
    if (index < 0 || index >= categories.size())
        return;
    // Starting from all false makes this a single choice. With 3 old flags, 5 categories and index
    // 4, the result is five flags of which only the last is true.
    QList<bool> flags(std::max(categorySelection.size(), categories.size()), false);
    flags[index] = true;
    categorySelection.assignAll(flags);
    // Reads categorySelection to build the text, so the new flags have to be stored first.
    updateNatureOfBusinessController();
    businessCategoryId = categories.at(index).id;
    // Core business and services depend on the category, so everything shown or chosen for the old
    // one is emptied from here on, before the new sub-categories are requested.
    coreBusinessController.clear();
    subCategorySelection.clear();
    coreBusinessError.set(false);
    coreBusinessSuccess.set(false);
    customListController->businessServiceList.clear();
    selectedServiceIds.clear();
    // Comes after the ids have been emptied, because it decides by them. It clears the text, and
    // raises the error mark only if a service name was showing.
    updateServiceNameController();
    if (showInitialValidation.get())
        showInitialValidation.set(false);
    // A category that came without an id is still shown as chosen, but there is nothing to ask the
    // server for.
    if (businessCategoryId) {
        ControllerRequest::startLogged(fetchBusinessSubCategories(*businessCategoryId),
                                       QStringLiteral("Error fetching business sub-categories: "),
                                       this);
    }
}

void ProfileDetailController::toggleSubCategorySelected(int index) {
    const QList<SubCategoryData> subCategories =
        customListController->businessSubCategoryList.get();
    if (index < 0 || index >= subCategories.size())
        return;
    // Again a single choice: the previous sub-category loses its mark because the list is built
    // anew.
    QList<bool> flags(std::max(subCategorySelection.size(), subCategories.size()), false);
    flags[index] = true;
    subCategorySelection.assignAll(flags);
    updateCoreBusinessController();
    // Has to be set before the fetch starts, since fetchBusinessServices keeps an answer only if
    // its id equals this one.
    businessSubCategoryId = subCategories.at(index).id;
    // Emptied at once and not when the answer comes, so no service of the previous sub-category
    // can be ticked during the load: toggleServiceSelected ignores ids that are not in the list.
    customListController->businessServiceList.clear();
    selectedServiceIds.clear();
    customListController->resetServiceListCache();
    updateServiceNameController();
    if (showInitialValidation.get())
        showInitialValidation.set(false);
    // Started without waiting. If another service fetch is running, this call only leaves its id
    // there and ends.
    if (businessSubCategoryId) {
        ControllerRequest::startLogged(fetchBusinessServices(*businessSubCategoryId),
                                       QStringLiteral("Error fetching business services: "), this);
    }
}

// Unlike the other two pickers, this one takes an id and not a position, and allows several
// choices. With 4 and 7 chosen, toggling 7 leaves 4, and toggling 9 then gives 4 and 9.
void ProfileDetailController::toggleServiceSelected(qint64 serviceId) {
    const QList<SubCategoryServiceListData> services =
        customListController->businessServiceList.get();
    qsizetype position = -1;
    for (qsizetype i = 0; i < services.size(); ++i) {
        if (services.at(i).id == serviceId) {
            position = i;
            break;
        }
    }
    // An id that is not in the current list changes nothing, which covers a tap that arrives after
    // the list was replaced.
    if (position < 0)
        return;
    QList<bool> flags = serviceSelection.get();
    // The flags are only lengthened here, with false for the new places, so services already
    // ticked keep their marks.
    if (flags.size() < services.size())
        flags.resize(services.size(), false);
    QList<int> chosen = selectedServiceIds.get();
    const int id = int(serviceId);
    if (chosen.contains(id)) {
        // Takes out every copy of the id, so a duplicate in the list cannot leave the service
        // chosen after it was unticked.
        chosen.removeAll(id);
        flags[position] = false;
    } else {
        chosen.append(id);
        flags[position] = true;
    }
    // Stored before the summary is rebuilt, because updateServiceNameController goes by the ids
    // and not by the flags.
    selectedServiceIds.assignAll(chosen);
    serviceSelection.assignAll(flags);
    updateServiceNameController();
    if (showInitialValidation.get())
        showInitialValidation.set(false);
}

// ---------------------------------------------------------------------------------------------
// Summary texts

void ProfileDetailController::updateNatureOfBusinessController() {
    const QList<CategoryData> categories = customListController->businessCategoryList.get();
    const QList<bool> flags = categorySelection.get();
    QStringList names;
    // Stops at the shorter of the two lists, since the flags can be longer or shorter than the
    // options while a reload is under way.
    for (qsizetype i = 0; i < flags.size() && i < categories.size(); ++i) {
        if (flags.at(i))
            names.append(categories.at(i).name.value_or(QString()));
    }
    natureOfBusinessController.setText(names.join(QStringLiteral(", ")));
    // Success follows the flags and not the text, so a chosen category without a name still
    // counts. With nothing chosen the field turns neutral, not wrong.
    natureOfBusinessSuccess.set(anyFlag(flags));
    natureOfBusinessError.set(false);
}

// Builds the text from the flags, so callers must store subCategorySelection first. A marked entry
// without a name adds an empty piece to the joined text.
void ProfileDetailController::updateCoreBusinessController() {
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

// Two cases: with ids chosen, the text lists their names; with none, the field is emptied and its
// mark depends on whether it held text before.
void ProfileDetailController::updateServiceNameController() {
    const QList<int> chosen = selectedServiceIds.get();
    if (!chosen.isEmpty()) {
        QStringList names;
        for (const SubCategoryServiceListData& service :
             customListController->businessServiceList.get()) {
            // Names come in the order of the service list, not in the order they were ticked. A
            // service without an id cannot have been chosen and is passed over.
            if (service.id && chosen.contains(int(*service.id)))
                names.append(service.name.value_or(QString()));
        }
        serviceNameController.setText(names.join(QStringLiteral(", ")));
        serviceNameSuccess.set(true);
        serviceNameError.set(false);
        return;
    }
    // Must be read before the text is cleared. Unticking the last service thus shows an error,
    // while a field that was empty all along stays neutral.
    const bool hadText = !serviceNameController.text().isEmpty();
    serviceNameController.clear();
    serviceNameSuccess.set(false);
    serviceNameError.set(hadText);
}

// Settles the marks by three cases: ids chosen is good, no ids and no text is neutral, and text
// without ids is an error, since a name alone cannot be saved.
void ProfileDetailController::validateServiceNameAfterFetch() {
    if (!selectedServiceIds.isEmpty()) {
        markField(serviceNameError, serviceNameSuccess, true);
    } else if (serviceNameController.text().trimmed().isEmpty()) {
        serviceNameError.set(false);
        serviceNameSuccess.set(false);
    } else {
        markField(serviceNameError, serviceNameSuccess, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Filling the pickers from a loaded profile

QCoro::Task<> ProfileDetailController::loadBusinessCategoryData(std::optional<qint64> categoryId,
                                                                QString categoryName,
                                                                QList<int> serviceIds,
                                                                std::optional<qint64> subCategoryId,
                                                                QString subCategoryName) {
    // A second load during a running one is dropped, not queued, so its arguments have no effect.
    if (isLoadingCategoryData)
        co_return;
    isLoadingCategoryData = true;
    const QPointer<ProfileDetailController> self(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    try {
        if (lists->businessCategoryList.isEmpty()) {
            auto fetching = fetchBusinessCategories();
            co_await std::move(fetching);
            if (!self)
                co_return;
        }
        // The name decides whether the category is filled in at all. With an empty name the id is
        // not used and no sub-categories are fetched here.
        if (!categoryName.isEmpty()) {
            natureOfBusinessController.setText(categoryName);
            natureOfBusinessError.set(false);
            if (categoryId) {
                businessCategoryId = categoryId;
                co_await platform::async::delay(kCategoryWaitMs);
                if (!self)
                    co_return;
                // Taken after the pause, so the flags are measured against the list as it stands
                // now.
                QList<bool> flags =
                    sizedFlags(categorySelection.get(), lists->businessCategoryList.size());
                const QList<CategoryData> categories = lists->businessCategoryList.get();
                for (qsizetype i = 0; i < categories.size(); ++i) {
                    if (categories.at(i).id == categoryId && i < flags.size()) {
                        // Earlier marks are wiped before the match is set, which keeps the
                        // category a single choice. With ids 2, 5 and 9 and a stored 5, the flags
                        // become false, true, false.
                        flags.fill(false);
                        flags[i] = true;
                        break;
                    }
                }
                categorySelection.assignAll(flags);
                // The request is saved when the same category was loaded last time and its list
                // still has entries. An empty list is always asked for again.
                if (lastSubCategoriesCategoryId != categoryId ||
                    lists->businessSubCategoryList.isEmpty()) {
                    auto fetching = fetchBusinessSubCategories(*categoryId);
                    co_await std::move(fetching);
                    if (!self)
                        co_return;
                    // Recorded only after the fetch has ended. If it throws, this line is skipped
                    // and the next load tries again.
                    lastSubCategoriesCategoryId = categoryId;
                }
            }
        }
        // The name is shown even when no id came with it; the flags and the id are then left as
        // they are.
        if (!subCategoryName.isEmpty()) {
            coreBusinessController.setText(subCategoryName);
            coreBusinessError.set(false);
        }
        if (subCategoryId) {
            // Set before the services are fetched, since fetchBusinessServices throws away an
            // answer for any other sub-category.
            businessSubCategoryId = subCategoryId;
            // This step relies on the sub-category fetch above having finished, because a position
            // can be marked only in a list that is already there.
            QList<bool> flags =
                sizedFlags(subCategorySelection.get(), lists->businessSubCategoryList.size());
            const QList<SubCategoryData> subCategories = lists->businessSubCategoryList.get();
            for (qsizetype i = 0; i < subCategories.size(); ++i) {
                if (subCategories.at(i).id == subCategoryId && i < flags.size()) {
                    flags.fill(false);
                    flags[i] = true;
                    break;
                }
            }
            subCategorySelection.assignAll(flags);
            if (lastServicesSubCategoryId != subCategoryId ||
                lists->businessServiceList.isEmpty()) {
                auto fetching = fetchBusinessServices(*subCategoryId);
                // Comes back at once if another service fetch is running, so the list may still be
                // empty afterwards.
                co_await std::move(fetching);
                if (!self)
                    co_return;
                lastServicesSubCategoryId = subCategoryId;
            }
            if (!serviceIds.isEmpty()) {
                // A bounded wait for that other fetch: at most kServiceListWaits pauses, ended
                // early by the first entry. If the list stays empty, no stored service is matched
                // below.
                for (int wait = 0; wait < kServiceListWaits && lists->businessServiceList.isEmpty();
                     ++wait) {
                    co_await platform::async::delay(kServiceListWaitMs);
                    if (!self)
                        co_return;
                }
                const QList<SubCategoryServiceListData> services = lists->businessServiceList.get();
                QList<bool> flags = sizedFlags(serviceSelection.get(), services.size());
                QList<int> chosen;
                // Stored ids the list no longer offers are left out. With 3 and 8 stored, services
                // 8 and 9 on offer and no earlier marks, the result is the id 8 and the flags
                // true, false.
                for (const int id : serviceIds) {
                    for (qsizetype i = 0; i < services.size(); ++i) {
                        if (services.at(i).id == id && i < flags.size()) {
                            chosen.append(id);
                            flags[i] = true;
                            break;
                        }
                    }
                }
                selectedServiceIds.assignAll(chosen);
                serviceSelection.assignAll(flags);
                updateServiceNameController();
                // Needed after the update as well: if no stored id matched, the update may have
                // raised an error for the text it cleared, and this call turns the now empty field
                // neutral again.
                validateServiceNameAfterFetch();
            } else {
                validateServiceNameAfterFetch();
            }
        }
    } catch (...) {
        if (!self)
            co_return;
        ControllerRequest::logCaught(QStringLiteral("Error loading business category data: "));
    }
    // Reached after success and after a logged failure alike. The early exits skip it only when
    // the controller, and the flag with it, is gone.
    isLoadingCategoryData = false;
}

// ---------------------------------------------------------------------------------------------
// Validation

void ProfileDetailController::triggerInitialValidation() {
    // From here on each field is judged on its own and without messages, so the whole form shows
    // its marks at once.
    showInitialValidation.set(true);
    const QString phone = businessPhoneController.text().trimmed();
    // The phone is optional, so an empty one is neutral; only a number that was typed in can be
    // wrong.
    if (phone.isEmpty()) {
        businessPhoneError.set(false);
        businessPhoneSuccess.set(false);
    } else {
        markField(businessPhoneError, businessPhoneSuccess,
                  MobileValidator::validateMobile(phone, businessPhoneCountry.get()).isValid);
    }
    const QString mail = businessEmailController.text().trimmed();
    if (mail.isEmpty()) {
        businessEmailError.set(false);
        businessEmailSuccess.set(false);
    } else {
        markField(businessEmailError, businessEmailSuccess, matchesEmail(mail));
    }
    // The name is required, so here an empty field is marked as an error and not left neutral.
    markField(businessNameError, businessNameSuccess,
              !businessNameController.text().trimmed().isEmpty());
    // Text alone is not enough: the category must also have an id, because the id is what the save
    // sends.
    markField(natureOfBusinessError, natureOfBusinessSuccess,
              !natureOfBusinessController.text().trimmed().isEmpty() &&
                  businessCategoryId.has_value());
    if (!customListController->businessSubCategoryList.isEmpty()) {
        markField(coreBusinessError, coreBusinessSuccess,
                  !coreBusinessController.text().trimmed().isEmpty() &&
                      anyFlag(subCategorySelection.get()) && businessSubCategoryId.has_value());
    }
    if (!customListController->businessServiceList.isEmpty())
        markField(serviceNameError, serviceNameSuccess, !selectedServiceIds.isEmpty());
    // There is a third case that changes no mark: no text, but a known city, state or country.
    // validateBusinessProfileFields accepts that and fills in the text itself.
    if (!businessLocationController.text().trimmed().isEmpty()) {
        markField(businessLocationError, businessLocationSuccess, true);
    } else if (businessCity.get().isEmpty() && businessState.get().isEmpty() &&
               businessCountry.get().isEmpty()) {
        markField(businessLocationError, businessLocationSuccess, false);
    }
}

// Marks the whole form first, then goes through the fields in a fixed order and stops at the first
// problem, so the user sees one message at a time. It returns true only when every step has
// passed, and may fill in the location text on the way.
bool ProfileDetailController::validateBusinessProfileFields(
    const QList<std::optional<BusinessImage>>& images) {
    dropKeyboardFocus();
    triggerInitialValidation();
    // Always gives false, so a check can end with "return fail(...)". Either flag may be null: the
    // photo sets its own mark beforehand, and the extra phones pass no success flag.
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
    // Only the first slot counts for the card photo. The list may be empty, and the slot itself
    // may hold nothing, so both are tested before it is read.
    if (!images.isEmpty() && images.first()) {
        const BusinessImage& first = *images.first();
        hasCardPhoto = first.file.has_value() || !first.networkUrl().value_or(QString()).isEmpty();
    }
    businessImageError.set(!hasCardPhoto);
    if (!hasCardPhoto)
        return fail(nullptr, nullptr, QStringLiteral("Please add Card/Board photo"));

    // 2 to 4. The phones, each for its own country.
    const QString phone = businessPhoneController.text().trimmed();
    if (phone.isEmpty()) {
        businessPhoneError.set(false);
        businessPhoneSuccess.set(false);
    } else {
        const ValidationResult result =
            MobileValidator::validateMobile(phone, businessPhoneCountry.get());
        // The validator's own message is preferred, as it can name the exact problem; the general
        // text stands in when it gives none.
        if (!result.isValid)
            return fail(
                &businessPhoneError, &businessPhoneSuccess,
                messageOf(result, QStringLiteral("Please enter a valid Business Phone Number")));
        markField(businessPhoneError, businessPhoneSuccess, true);
    }
    // Pointers to the members let one loop check both extra phones, each with its own country and
    // label. A bad second number without a message of its own shows "Phone 2: Invalid number".
    const std::tuple<TextEditingController*, Country*, Flag*, const char*> extraPhones[] = {
        {&businessPhone2Controller, &businessPhone2Country, &businessPhone2Error, "Phone 2: "},
        {&businessPhone3Controller, &businessPhone3Country, &businessPhone3Error, "Phone 3: "}};
    for (const auto& [input, country, error, label] : extraPhones) {
        const QString number = input->text().trimmed();
        // Clears the mark of an earlier attempt first, so a number that was corrected or removed
        // does not stay flagged.
        error->set(false);
        if (number.isEmpty())
            continue;
        const ValidationResult result = MobileValidator::validateMobile(number, country->get());
        if (!result.isValid)
            return fail(error, nullptr,
                        QString::fromLatin1(label) +
                            messageOf(result, QStringLiteral("Invalid number")));
    }

    // 5. The e-mail, when given.
    const QString mail = businessEmailController.text().trimmed();
    if (mail.isEmpty()) {
        businessEmailError.set(false);
        businessEmailSuccess.set(false);
    } else if (!matchesEmail(mail)) {
        return fail(&businessEmailError, &businessEmailSuccess,
                    QStringLiteral("Please enter a valid Business Email"));
    } else {
        markField(businessEmailError, businessEmailSuccess, true);
    }

    // 6. The name.
    if (businessNameController.text().trimmed().isEmpty())
        return fail(&businessNameError, &businessNameSuccess,
                    QStringLiteral("Please enter Business Name"));
    markField(businessNameError, businessNameSuccess, true);

    // 7 to 9. The pickers; core business and services only while their lists have entries.
    if (natureOfBusinessController.text().trimmed().isEmpty() || !businessCategoryId)
        return fail(&natureOfBusinessError, &natureOfBusinessSuccess,
                    QStringLiteral("Please select Nature of Business"));
    markField(natureOfBusinessError, natureOfBusinessSuccess, true);
    if (!customListController->businessSubCategoryList.isEmpty()) {
        // Text, flag and id are three separate pieces of state. toggleCategorySelected empties the
        // text and the flags but not the id, so the id alone does not prove a current choice.
        if (coreBusinessController.text().trimmed().isEmpty() ||
            !anyFlag(subCategorySelection.get()) || !businessSubCategoryId)
            return fail(&coreBusinessError, &coreBusinessSuccess,
                        QStringLiteral("Please select Core Business"));
        markField(coreBusinessError, coreBusinessSuccess, true);
    }
    if (!customListController->businessServiceList.isEmpty()) {
        if (selectedServiceIds.isEmpty())
            return fail(&serviceNameError, &serviceNameSuccess,
                        QStringLiteral("Please select Service Name"));
        markField(serviceNameError, serviceNameSuccess, true);
    }

    // 10. The location: its text, or a known city, state or country (which then fill it).
    const bool hasLocationText = !businessLocationController.text().trimmed().isEmpty();
    // Empty parts are left out of the joined text: city "Pune", no state and country "India" give
    // "Pune, India".
    QStringList known;
    for (const Text* part : {&businessCity, &businessState, &businessCountry}) {
        if (!part->get().isEmpty())
            known.append(part->get());
    }
    if (!hasLocationText && known.isEmpty())
        return fail(&businessLocationError, &businessLocationSuccess,
                    QStringLiteral("Please select Location"));
    // Written into the field itself, so the user sees it and the save sends it as the location.
    if (!hasLocationText)
        businessLocationController.setText(known.join(QStringLiteral(", ")));
    markField(businessLocationError, businessLocationSuccess, true);

    // The address is optional: it can earn a success mark but never stops the save.
    businessAddressError.set(false);
    businessAddressSuccess.set(!businessAddressController.text().trimmed().isEmpty());
    return true;
}

// Does not trim, so text with a space around it is rejected unless the caller has removed it.
bool ProfileDetailController::isBusinessEmail(const QString& text) {
    return matchesEmail(text);
}

// 10 digits are assumed where the validator knows no length for the chosen country.
int ProfileDetailController::getExpectedBusinessPhoneLength() const {
    return MobileValidator::getExpectedLength(businessPhoneCountry.get()).value_or(10);
}

// ---------------------------------------------------------------------------------------------
// Saving

QCoro::Task<>
ProfileDetailController::updateBusinessProfile(std::optional<QStringList> files, QString statuses,
                                               std::optional<QList<ApiFilePart>> webParts) {
    // A second tap while a save is running does nothing. The flag is set before the first
    // suspension, so no other call gets past this test in between.
    if (businessSaveRunning_)
        co_return;
    businessSaveRunning_ = true;
    const QPointer<ProfileDetailController> self(this);
    isLoading.set(true);

    // All values are read from the form before the request is sent, so edits made during the wait
    // do not end up in this save.
    boost::json::object fields;
    const auto put = [&fields](const char* key, const QString& value) {
        fields[key] = value.trimmed().toStdString();
    };
    put("category_id", businessCategoryId ? QString::number(*businessCategoryId) : QString());
    // Taken from the flags and not from businessSubCategoryId, so the sub-category sent is the one
    // marked in the current list.
    put("sub_category_id", getSelectedIds(customListController->businessSubCategoryList.get(),
                                          subCategorySelection.get()));
    QStringList serviceIds;
    for (const int id : selectedServiceIds.get())
        serviceIds.append(QString::number(id));
    // The ids travel as one comma-separated text: 4 and 7 become "4,7", and no choice gives an
    // empty value.
    put("service_id", serviceIds.join(QLatin1Char(',')));
    put("business_name", businessNameController.text());
    put("gst_number", businessGstController.text());
    put("pan_number", businessPanController.text());
    put("light_bill_number", businessLightBillController.text());
    put("business_address", businessAddressController.text());
    put("business_location", businessLocationController.text());
    put("business_city", businessCity.get());
    put("business_state", businessState.get());
    put("business_country", businessCountry.get());
    put("business_latitude", businessLatitude.get());
    put("business_longitude", businessLongitude.get());
    fields["business_countrycode"] = callingCodeOf(businessPhoneCountry.get()).toStdString();
    put("business_phone", businessPhoneController.text());
    fields["business_countrycode2"] = callingCodeOf(businessPhone2Country.get()).toStdString();
    put("business_phone2", businessPhone2Controller.text());
    fields["business_countrycode3"] = callingCodeOf(businessPhone3Country.get()).toStdString();
    put("business_phone3", businessPhone3Controller.text());
    put("business_email", businessEmailController.text());
    put("website", websiteController.text());
    put("about_business", aboutBusinessController.text());
    put("business_area", businessArea.get());

    // The uploads with one status each, in order: the in-memory parts, the given files, then
    // the picked KYC documents the given files do not hold already.
    QStringList given;
    // Splitting an empty text would give one empty entry, and the first file would get a blank
    // status. Skipping the split lets it fall through to the default instead.
    if (!statuses.trimmed().isEmpty()) {
        for (const QString& status : statuses.split(QLatin1Char(',')))
            given.append(status.trimmed());
    }
    // Files beyond the given statuses get the default: with "gst, pan" and three files, the third
    // is sent as "other document".
    const auto statusAt = [&given](qsizetype position) {
        return position < given.size() ? given.at(position) : QStringLiteral("other document");
    };
    QList<ApiFilePart> parts;
    QStringList uploadStatuses;
    double totalBytes = 0;
    if (webParts) {
        for (qsizetype i = 0; i < webParts->size(); ++i) {
            parts.append(webParts->at(i));
            uploadStatuses.append(statusAt(i));
            totalBytes += double(webParts->at(i).content.size());
        }
    }
    QStringList uploadFiles;
    // Path and status are added together or not at all, so the two lists stay in step. If the
    // first of two files with statuses "gst,pan" cannot be read, the second is still sent as
    // "pan".
    const auto addFile = [&](const QString& path, const QString& status) {
        const QFileInfo info(path);
        if (path.isEmpty() || !info.isFile() || !info.isReadable()) {
            // Only the file name is logged, not the full path.
            AppLogger::w(kSaveLog + QStringLiteral("Skipping a file that cannot be read: ") +
                         info.fileName());
            return;
        }
        uploadFiles.append(path);
        uploadStatuses.append(status);
        totalBytes += double(info.size());
    };
    const QStringList picked = files.value_or(QStringList());
    for (qsizetype i = 0; i < picked.size(); ++i)
        addFile(picked.at(i), statusAt(i));
    const std::tuple<const File*, const File*, const char*> documents[] = {
        {&businessGstImage, &businessGstPdf, "gst"},
        {&businessPanImage, &businessPanPdf, "pan"},
        {&businessLightBillImage, &businessLightBillPdf, "light_bill"}};
    for (const auto& [image, pdf, status] : documents) {
        // One document per kind: a picked image wins, and the PDF is used only when there is no
        // image.
        const std::optional<QString> chosen =
            image->get() && !image->get()->isEmpty() ? image->get() : pdf->get();
        // A document already among the given files is skipped, so it is not uploaded twice.
        if (!chosen || chosen->isEmpty() || picked.contains(*chosen))
            continue;
        addFile(*chosen, QString::fromLatin1(status));
    }
    // Joined only after the last upload has been added, so the statuses cover the parts first and
    // then the files, in the order they are attached.
    put("bussiness_image_status", uploadStatuses.join(QLatin1Char(',')));

    // These sizes only lead to warnings; the save goes on in either case. The larger limit is
    // tested first: 62914560 bytes are 60.00 MB and give the 50MB warning alone.
    const double totalMb = totalBytes / kBytesPerMb;
    if (totalMb > 50) {
        AppLogger::w(kSaveLog + QStringLiteral("WARNING: Total size ") +
                     QString::number(totalMb, 'f', 2) +
                     QStringLiteral("MB exceeds 50MB - may cause memory issues!"));
    } else if (totalMb > 20) {
        AppLogger::w(kSaveLog + QStringLiteral("WARNING: Total size ") +
                     QString::number(totalMb, 'f', 2) +
                     QStringLiteral("MB exceeds 20MB - may cause performance issues!"));
    }

    // The KYC numbers the save carries are masked wherever an answer is written to the log.
    QStringList secrets;
    for (const TextEditingController* input :
         {&businessGstController, &businessPanController, &businessLightBillController}) {
        // A value of one or two characters would match all over an answer and make the log
        // unreadable. The values are collected before the request, so they are the ones sent even
        // if the form changes meanwhile.
        if (const QString value = input->text().trimmed(); value.size() >= 3)
            secrets.append(value);
    }

    ApiCall call;
    call.endpoint = QStringLiteral("update_business_profile");
    call.encoding = ApiCall::Encoding::Multipart;
    // The fields are moved out here, so nothing may be added to them after this line.
    call.body = std::move(fields);
    if (!uploadFiles.isEmpty())
        call.fileFields = {{kBusinessImageField, uploadFiles}};
    call.fileParts = parts;

    auto sending = ControllerRequest::send(this, std::move(call));
    const ApiResult result = co_await std::move(sending);
    // With the controller gone there is no form to update and no flag to reset, so nothing is
    // shown or logged.
    if (result.ownerGone() || !self)
        co_return;

    if (result.failed()) {
        const QString log = result.failureLog();
        AppLogger::e(kSaveLog + QStringLiteral("Error updating business profile: ") + log);
        // The log text and the text for the user are both searched, since either may carry the
        // hint.
        const bool outOfMemory = holdsOutOfMemory(log) || holdsOutOfMemory(result.failure());
        if (outOfMemory) {
            AppLogger::f(kSaveLog + QStringLiteral("MEMORY ERROR DETECTED!"));
            AppLogger::f(
                kSaveLog +
                QStringLiteral("This usually means files are too large or too many files"));
        }
        // The advice about large files replaces the failure text only for the spelling "Out of
        // Memory". The other spellings are logged as a memory problem, but the user sees the
        // failure text itself.
        const bool memoryText = log.contains(QLatin1String("Out of Memory")) ||
                                result.failure().contains(QLatin1String("Out of Memory"));
        ModernToast::showError(QStringLiteral("Error updating business profile: ") +
                               (memoryText ? kOutOfMemoryText : result.failure()));
    } else if (!result.isHttpOk()) {
        QString body = result.response().body;
        // Masking comes before the cut. The other way round, a number crossing the 200th character
        // would lose its end, no longer match, and leave its first digits in the log.
        for (const QString& secret : secrets)
            body.replace(secret, QStringLiteral("***"));
        if (body.size() > kLoggedBodyLength)
            body = body.left(kLoggedBodyLength) + QStringLiteral("...");
        AppLogger::e(kSaveLog + QStringLiteral("HTTP ") + QString::number(result.httpStatus()) +
                     QStringLiteral(": ") + body);
        ModernToast::showError(kSaveFailed);
    } else if (isStatusOne(result)) {
        ModernToast::showSuccess(QStringLiteral("Business profile updated successfully"));
        // The screen is left first and the data reloaded afterwards. The refreshes are not
        // awaited, so the save can be released without waiting for the server.
        leaveAfterBusinessSave();
        platform::async::fireAndForget(refreshAfterBusinessSave(), this);
    } else {
        AppLogger::w(kSaveLog + QStringLiteral("API returned status 0: ") +
                     result.plainMessageOr(QStringLiteral("Unknown error")));
        ModernToast::showError(result.plainMessageOr(kSaveFailed));
    }
    // Every outcome, good or bad, comes through here, so a failed save can be tried again.
    isLoading.set(false);
    businessSaveRunning_ = false;
}

// Exceptions are caught and logged inside, so trouble with the navigation does not keep the
// refreshes after the save from starting.
void ProfileDetailController::leaveAfterBusinessSave() {
    try {
        auto* navigator = platform::nav::Navigator::current();
        if (navigator == nullptr)
            return;
        const auto* overlays = platform::ui::OverlayHost::of(navigator->host());
        // An open dialog is closed first, and the route is read only after that. The query part is
        // cut off for the comparison, so "/businessprofile?id=3" counts as the profile screen too.
        if (overlays != nullptr && overlays->modalCount() > 0)
            navigator->back();
        // Only the business profile screen is left: a user who went elsewhere meanwhile stays.
        if (navigator->currentRoute().section(QLatin1Char('?'), 0, 0) ==
            QLatin1String("/businessprofile"))
            navigator->back();
    } catch (...) {
        ControllerRequest::logCaught(kSaveLog + QStringLiteral("Error leaving the screen: "));
    }
}

QCoro::Task<> ProfileDetailController::refreshAfterBusinessSave() {
    const QPointer<ProfileDetailController> self(this);
    // The refreshes run side by side; none waits for another.
    platform::async::fireAndForget(refreshBranchesAfterSave(), this);
    // Both refreshes handle their own failures, so one going wrong affects neither the other nor
    // the profile reload below.
    platform::async::fireAndForget(refreshStepAfterSave(), this);
    try {
        auto categories = fetchBusinessCategories();
        platform::async::fireAndForget(std::move(categories), this);
        // Only the profile reload is awaited, because the version below must not change before it
        // has ended.
        auto reloading = fetchUserProfile({.force = true});
        co_await std::move(reloading);
    } catch (...) {
        if (!self)
            co_return;
        ControllerRequest::logCaught(kSaveLog + QStringLiteral("Error reloading the profile: "));
    }
    // Raised after a logged failure as well, so anything watching the version reacts once per
    // save. The owner is tested again because the reload has suspended.
    if (self)
        businessProfileVersion.set(businessProfileVersion.get() + 1);
}

// Uses none of this controller's own members, only shared pointers held here, so it needs no test
// for its owner after the wait.
QCoro::Task<> ProfileDetailController::refreshBranchesAfterSave() {
    try {
        auto& registry = platform::state::Registry::instance();
        const std::shared_ptr<GarageEmpHomeController> home =
            registry.tryFind<GarageEmpHomeController>();
        // The home controller holds the branch controller weakly, so lock() may give null even
        // when home exists. One is then found or created instead.
        std::shared_ptr<BranchProfileController> branches =
            home ? home->branchProfileController.lock() : nullptr;
        if (!branches)
            branches = BranchProfileController::findOrPut();
        auto refreshing = branches->refreshBranchList();
        co_await std::move(refreshing);
        // The branch list is refreshed in any case; without a home controller there is no
        // selection to bring up to date.
        if (!home)
            co_return;
        home->branchProfileController = branches;
        const QList<GetBranchListBranchs> list = branches->branchList.get();
        // An empty answer leaves the current selection alone.
        if (list.isEmpty())
            co_return;
        std::optional<GetBranchListBranchs> chosen;
        const std::optional<GetBranchListBranchs> selected = home->selectedBranch.get();
        // The new choice is looked for in three steps: the branch selected before, then a main
        // branch, then the first in the list. Selected 7 in a list of 3 and 7 stays 7; if 7 is
        // gone, the main branch takes over.
        if (selected && selected->id) {
            for (const GetBranchListBranchs& branch : list) {
                if (branch.id == selected->id) {
                    // The fresh entry replaces the old copy with the same id, so changed details
                    // reach the home screen.
                    chosen = branch;
                    break;
                }
            }
        }
        if (!chosen) {
            for (const GetBranchListBranchs& branch : list) {
                if (isMainBranch(branch)) {
                    chosen = branch;
                    break;
                }
            }
        }
        if (!chosen)
            chosen = list.first();
        home->selectedBranch.set(chosen);
        home->selectedBranch.refresh();
        // The dropdown gets the same branch as the selection, so the two cannot disagree.
        home->dropdownBranch.set(chosen);
        home->dropdownBranch.refresh();
    } catch (...) {
        // The branch list refreshes again on the next visit.
    }
}

// Tries at most twice. Only an exception leads to the second try; a finished fetch or a missing
// home controller ends the method at once.
QCoro::Task<> ProfileDetailController::refreshStepAfterSave() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Declared outside the try block so that the handler can still reach it.
        std::shared_ptr<GarageEmpHomeController> home;
        try {
            home = platform::state::Registry::instance().tryFind<GarageEmpHomeController>();
            if (!home)
                co_return;
            // Held for the length of the fetch, so that the step answer does not bring up the
            // profile prompt right after a save.
            home->suppressProfileDialog.set(true);
            auto fetching = home->fetchStep();
            co_await std::move(fetching);
            home->suppressProfileDialog.set(false);
            co_return;
        } catch (...) {
            // The hold of the prompt never outlives a failed try.
            if (home)
                home->suppressProfileDialog.set(false);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Reset

void ProfileDetailController::resetBusinessProfileForm() {
    // The option lists and the ids of the last loads are not touched, so a later load for the same
    // category can do without its requests.
    showInitialValidation.set(false);
    businessImageError.set(false);
    resetErrorStates();
    resetSuccessStates();
    // Set by hand, as the extra phones have an error mark but no success mark in this form's
    // checks.
    businessPhone2Error.set(false);
    businessPhone3Error.set(false);
    for (TextEditingController* input :
         {&businessNameController, &businessGstController, &businessPanController,
          &businessLightBillController, &businessAddressController, &businessLocationController,
          &businessPhoneController, &businessPhone2Controller, &businessPhone3Controller,
          &businessEmailController, &websiteController, &aboutBusinessController,
          &natureOfBusinessController, &coreBusinessController, &serviceNameController})
        input->clear();
    for (Text* text : {&businessCity, &businessState, &businessCountry, &businessArea,
                       &businessLatitude, &businessLongitude})
        text->set(QString());
    for (File* file : {&businessGstImage, &businessPanImage, &businessLightBillImage,
                       &businessGstPdf, &businessPanPdf, &businessLightBillPdf})
        file->set(std::nullopt);
    // The in-memory copies of the documents are dropped together with the paths and the stored
    // addresses, or an old document could still show for a field that looks empty.
    for (Bytes* bytes : {&gstWebImageBytes, &gstWebPdfBytes, &panWebImageBytes, &panWebPdfBytes,
                         &lightBillWebImageBytes, &lightBillWebPdfBytes})
        bytes->set(std::nullopt);
    for (Text* text : {&businessGstImageUrl, &businessPanImageUrl, &businessLightBillImageUrl,
                       &businessGstPdfUrl, &businessPanPdfUrl, &businessLightBillPdfUrl})
        text->set(QString());
    businessCategoryId.reset();
    businessSubCategoryId.reset();
    selectedServiceIds.clear();
    // Emptied rather than filled with false: the next load or pick builds the flags at the length
    // its list has then.
    categorySelection.clear();
    subCategorySelection.clear();
    serviceSelection.clear();
    initializeDefaultCountries();
    AppLogger::i(QStringLiteral("Business Profile form reset/cleared"));
}

} // namespace corvane
