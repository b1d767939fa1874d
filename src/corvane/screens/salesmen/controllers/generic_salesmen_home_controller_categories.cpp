// What the lead's business does (category, sub-category, services, each level clearing and
// reloading the levels below) and the call statuses of this visit, over the shared lists of
// CustomListController.
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/controllers/lead_loading_hold.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/async/delay.h"
#include "platform/async/guard.h"

#include <QSet>
#include <QStringList>

#include <exception>

namespace corvane {

using platform::async::Guard;

namespace {

// Ticks of the list's length: kept when they already have it and are not empty, else all
// unset.
template <typename List>
void initTicks(platform::state::RxList<bool>& ticks, const List& list) {
    if (!ticks.isEmpty() && ticks.size() == list.size())
        return;
    ticks.assignAll(QList<bool>(list.size(), false));
}

// A tick list that may lag behind its list: a tick it lacks counts as unset.
bool ticked(const platform::state::RxList<bool>& ticks, qsizetype index) {
    return index >= 0 && index < ticks.size() && ticks.at(index);
}

// Grows the ticks to `length` (unset) before one of them is written.
void growTicks(platform::state::RxList<bool>& ticks, qsizetype length) {
    if (ticks.size() >= length)
        return;
    QList<bool> grown = ticks.get();
    grown.resize(length, false);
    ticks.assignAll(std::move(grown));
}

// Only `index` set, over `length` ticks.
void tickAlone(platform::state::RxList<bool>& ticks, qsizetype length, qsizetype index) {
    QList<bool> all(std::max(length, ticks.size()), false);
    if (index >= 0 && index < all.size())
        all[index] = true;
    ticks.assignAll(std::move(all));
}

// The names of the entries whose tick is set, joined by ", ".
template <typename List>
QString tickedNames(const List& list, const platform::state::RxList<bool>& ticks) {
    QStringList names;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (ticked(ticks, i))
            names.append(list.at(i).name.value_or(QString()));
    return names.join(QStringLiteral(", "));
}

bool present(const std::optional<QString>& text) {
    return text && !text->isEmpty() && *text != QLatin1String("null");
}

// The parts of a comma-separated text that read as whole numbers.
QList<qint64> idsIn(const QString& text) {
    QList<qint64> ids;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok)
            ids.append(id);
    }
    return ids;
}

} // namespace

// --- Fetches -----------------------------------------------------------------------------------

QCoro::Task<> GenericSalesmenHomeController::fetchBusinessSubCategories(qint64 categoryId) {
    const Guard alive(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    subCategoriesRequestedFor_ = categoryId;
    std::exception_ptr failure;
    {
        const LeadLoadingHold hold(this);
        try {
            auto fetching = lists->fetchBusinessSubCategories(categoryId);
            co_await std::move(fetching);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!alive)
        co_return;
    if (failure)
        std::rethrow_exception(failure);
    _initializeSubCategorySelectionList();
    // The options shown belong to the current choice: a category chosen while this fetch ran,
    // and asked for by nobody since, is fetched now.
    if (selectedBusinessCategoryId && *selectedBusinessCategoryId != categoryId &&
        subCategoriesRequestedFor_ == categoryId) {
        auto again = fetchBusinessSubCategories(*selectedBusinessCategoryId);
        co_await std::move(again);
    }
}

QCoro::Task<> GenericSalesmenHomeController::fetchBusinessServices(qint64 subCategoryId) {
    const Guard alive(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    servicesRequestedFor_ = subCategoryId;
    std::exception_ptr failure;
    {
        const LeadLoadingHold hold(this);
        try {
            auto fetching = lists->fetchBusinessServices(subCategoryId);
            co_await std::move(fetching);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!alive)
        co_return;
    if (failure)
        std::rethrow_exception(failure);
    _initializeServiceSelectionList();
    _validateServiceNameAfterFetch();
    if (selectedBusinessSubCategoryId && *selectedBusinessSubCategoryId != subCategoryId &&
        servicesRequestedFor_ == subCategoryId) {
        auto again = fetchBusinessServices(*selectedBusinessSubCategoryId);
        co_await std::move(again);
    }
}

QCoro::Task<> GenericSalesmenHomeController::fetchTelecallerStatus() {
    const Guard alive(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    auto fetching = lists->fetchTelecallerStatus();
    co_await std::move(fetching);
    if (!alive)
        co_return;
    const QList<CallStatus>& statuses = lists->telecallerStatusList.get();
    if (callStatusSelections.size() == statuses.size())
        co_return;
    // The list changed length: the ticks follow their statuses by id. The chosen statuses
    // name the ticked ones (the old ticks' positions belong to the old list, which is gone).
    QSet<qint64> tickedIds;
    for (const CallStatus& status : selectedCallStatuses.get())
        tickedIds.insert(status.id.value_or(-1));
    QList<bool> ticks;
    ticks.reserve(statuses.size());
    for (const CallStatus& status : statuses)
        ticks.append(tickedIds.contains(status.id.value_or(-1)));
    callStatusSelections.assignAll(std::move(ticks));
}

void GenericSalesmenHomeController::_initializeCategorySelectionList() {
    initTicks(categorySelections, customListController->businessCategoryList.get());
}

void GenericSalesmenHomeController::_initializeSubCategorySelectionList() {
    initTicks(subCategorySelections, customListController->businessSubCategoryList.get());
}

void GenericSalesmenHomeController::_initializeServiceSelectionList() {
    initTicks(serviceSelections, customListController->businessServiceList.get());
}

// --- Toggles -----------------------------------------------------------------------------------

void GenericSalesmenHomeController::toggleCategorySelected(int index) {
    const auto& categories = customListController->businessCategoryList;
    if (index < 0 || index >= categories.size())
        return;
    tickAlone(categorySelections, categories.size(), index);
    updateNatureOfBusinessController();
    const std::optional<qint64> id = categories.at(index).id;
    selectedBusinessCategoryId = id;
    coreBusinessController->clear();
    subCategorySelections.clear();
    coreBusinessError.set(false);
    coreBusinessSuccess.set(false);
    customListController->businessServiceList.clear();
    selectedServiceIds.clear();
    serviceSelections.clear();
    updateServiceNameController();
    if (showValidation.get())
        showValidation.set(false);
    if (id)
        ControllerRequest::startLogged(fetchBusinessSubCategories(*id),
                                       QStringLiteral("Error fetching sub categories: "), this);
}

void GenericSalesmenHomeController::toggleSubCategorySelected(int index) {
    const auto& subCategories = customListController->businessSubCategoryList;
    if (index < 0 || index >= subCategories.size())
        return;
    tickAlone(subCategorySelections, subCategories.size(), index);
    updateCoreBusinessController();
    const std::optional<qint64> id = subCategories.at(index).id;
    selectedBusinessSubCategoryId = id;
    customListController->businessServiceList.clear();
    selectedServiceIds.clear();
    serviceSelections.clear();
    updateServiceNameController();
    if (showValidation.get())
        showValidation.set(false);
    if (id)
        ControllerRequest::startLogged(fetchBusinessServices(*id),
                                       QStringLiteral("Error fetching services: "), this);
}

void GenericSalesmenHomeController::toggleServiceSelected(qint64 serviceId) {
    const auto& services = customListController->businessServiceList.get();
    qsizetype position = -1;
    for (qsizetype i = 0; i < services.size(); ++i)
        if (services.at(i).id == serviceId) {
            position = i;
            break;
        }
    if (position < 0)
        return;
    growTicks(serviceSelections, services.size());
    if (selectedServiceIds.get().contains(serviceId)) {
        selectedServiceIds.removeWhere([serviceId](qint64 id) { return id == serviceId; });
        serviceSelections.setAt(position, false);
    } else {
        selectedServiceIds.add(serviceId);
        serviceSelections.setAt(position, true);
    }
    updateServiceNameController();
    if (showValidation.get())
        showValidation.set(false);
}

void GenericSalesmenHomeController::toggleTelecallerStatusSelected(int index) {
    const auto& statuses = customListController->telecallerStatusList;
    if (index < 0 || index >= statuses.size())
        return;
    growTicks(callStatusSelections, statuses.size());
    const CallStatus status = statuses.at(index);
    if (callStatusSelections.at(index)) {
        selectedCallStatuses.removeWhere(
            [&status](const CallStatus& chosen) { return chosen.id == status.id; });
        callStatusSelections.setAt(index, false);
    } else {
        selectedCallStatuses.add(status);
        callStatusSelections.setAt(index, true);
    }
    callStatusError.set(false);
    callStatusSuccess.set(!selectedCallStatuses.isEmpty());
}

// --- Texts of the levels -----------------------------------------------------------------------

void GenericSalesmenHomeController::updateNatureOfBusinessController() {
    natureOfBusinessController->setText(
        tickedNames(customListController->businessCategoryList.get(), categorySelections));
    natureOfBusinessSuccess.set(categorySelections.get().contains(true));
    natureOfBusinessError.set(false);
}

void GenericSalesmenHomeController::updateCoreBusinessController() {
    coreBusinessController->setText(
        tickedNames(customListController->businessSubCategoryList.get(), subCategorySelections));
    coreBusinessSuccess.set(subCategorySelections.get().contains(true));
    coreBusinessError.set(false);
}

void GenericSalesmenHomeController::updateServiceNameController() {
    if (!selectedServiceIds.isEmpty()) {
        QStringList names;
        for (const SubCategoryServiceListData& service :
             customListController->businessServiceList.get())
            if (service.id && selectedServiceIds.get().contains(*service.id))
                names.append(service.name.value_or(QString()));
        const QString text = names.join(QStringLiteral(", "));
        serviceNameController->setText(text);
        serviceNameError.set(false);
        AppLogger::d(QStringLiteral("[_loadBusinessCategoryData] Set serviceNameController: ") +
                     text + QStringLiteral(", NOT setting success state"));
        return;
    }
    const bool hadText = !serviceNameController->text().trimmed().isEmpty();
    serviceNameController->clear();
    serviceNameSuccess.set(false);
    serviceNameError.set(hadText);
}

void GenericSalesmenHomeController::_validateServiceNameAfterFetch() {
    const bool hasText = !serviceNameController->text().trimmed().isEmpty();
    if (!selectedServiceIds.isEmpty()) {
        serviceNameError.set(false);
    } else if (hasText) {
        serviceNameError.set(true);
        serviceNameSuccess.set(false);
    } else {
        serviceNameError.set(false);
        serviceNameSuccess.set(false);
    }
}

bool GenericSalesmenHomeController::shouldShowNatureOfBusiness() const {
    return !customListController->businessCategoryList.isEmpty();
}

bool GenericSalesmenHomeController::shouldShowCoreBusinessField() const {
    return !customListController->businessSubCategoryList.isEmpty();
}

bool GenericSalesmenHomeController::shouldShowServiceNameField() const {
    return !customListController->businessServiceList.isEmpty();
}

QString GenericSalesmenHomeController::getSelectedIds(const QList<SubCategoryData>& options,
                                                      const QList<bool>& ticks) {
    QStringList ids;
    for (qsizetype i = 0; i < ticks.size() && i < options.size(); ++i)
        if (ticks.at(i) && options.at(i).id)
            ids.append(QString::number(*options.at(i).id));
    return ids.join(QLatin1Char(','));
}

QString GenericSalesmenHomeController::getSelectedServiceIds() const {
    QStringList ids;
    for (qint64 id : selectedServiceIds.get())
        ids.append(QString::number(id));
    return ids.join(QLatin1Char(','));
}

QString GenericSalesmenHomeController::getSelectedCallStatusIds() const {
    QStringList ids;
    for (const CallStatus& status : selectedCallStatuses.get())
        if (status.id)
            ids.append(QString::number(*status.id));
    return ids.join(QLatin1Char(','));
}

QString GenericSalesmenHomeController::getSelectedCallStatusNames() const {
    QStringList names;
    for (const CallStatus& status : selectedCallStatuses.get())
        if (!status.name.value_or(QString()).isEmpty())
            names.append(*status.name);
    return names.join(QStringLiteral(", "));
}

// --- A stored business's choices ---------------------------------------------------------------

QCoro::Task<> GenericSalesmenHomeController::_loadBusinessCategoryData(
    std::optional<qint64> categoryId, std::optional<QString> categoryName,
    std::optional<QString> serviceIds, std::optional<qint64> subCategoryId,
    std::optional<QString> subCategoryName) {
    const Guard alive(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    try {
        selectedBusinessCategoryId.reset();
        selectedBusinessSubCategoryId.reset();
        selectedServiceIds.clear();
        lists->businessSubCategoryList.clear();
        lists->businessServiceList.clear();

        if (lists->businessCategoryList.isEmpty()) {
            auto fetching = fetchBusinessCategories();
            co_await std::move(fetching);
            if (!alive)
                co_return;
        }
        const auto sizeCategoryTicks = [this, &lists] {
            if (categorySelections.size() != lists->businessCategoryList.size())
                categorySelections.assignAll(
                    QList<bool>(lists->businessCategoryList.size(), false));
        };
        sizeCategoryTicks();

        if (present(categoryName)) {
            natureOfBusinessController->setText(*categoryName);
            natureOfBusinessError.set(false);
            if (categoryId) {
                selectedBusinessCategoryId = categoryId;
                co_await platform::async::delay(100);
                if (!alive)
                    co_return;
                sizeCategoryTicks();
                const auto& categories = lists->businessCategoryList.get();
                for (qsizetype i = 0; i < categories.size(); ++i)
                    if (categories.at(i).id == categoryId && i < categorySelections.size()) {
                        tickAlone(categorySelections, categories.size(), i);
                        break;
                    }
                auto fetching = fetchBusinessSubCategories(*categoryId);
                co_await std::move(fetching);
                if (!alive)
                    co_return;
            }
        }

        bool servicesFetched = false;
        if (present(subCategoryName)) {
            coreBusinessController->setText(*subCategoryName);
            coreBusinessError.set(false);
            if (subCategoryId) {
                selectedBusinessSubCategoryId = subCategoryId;
                const auto& subCategories = lists->businessSubCategoryList.get();
                if (subCategorySelections.size() != subCategories.size())
                    subCategorySelections.assignAll(QList<bool>(subCategories.size(), false));
                for (qsizetype i = 0; i < subCategories.size(); ++i)
                    if (subCategories.at(i).id == subCategoryId &&
                        i < subCategorySelections.size()) {
                        tickAlone(subCategorySelections, subCategories.size(), i);
                        break;
                    }
                auto fetching = fetchBusinessServices(*subCategoryId);
                co_await std::move(fetching);
                if (!alive)
                    co_return;
                servicesFetched = true;
            }
        }

        if (servicesFetched && present(serviceIds)) {
            for (int attempt = 0; attempt < 5 && lists->businessServiceList.isEmpty(); ++attempt) {
                co_await platform::async::delay(200);
                if (!alive)
                    co_return;
            }
            const QList<qint64> ids = idsIn(*serviceIds);
            selectedServiceIds.clear();
            const auto& services = lists->businessServiceList.get();
            if (serviceSelections.size() != services.size())
                serviceSelections.assignAll(QList<bool>(services.size(), false));
            for (qint64 id : ids)
                for (qsizetype i = 0; i < services.size(); ++i)
                    if (services.at(i).id == id && i < serviceSelections.size()) {
                        selectedServiceIds.add(id);
                        serviceSelections.setAt(i, true);
                        break;
                    }
            updateServiceNameController();
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error loading business category data: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

QCoro::Task<>
GenericSalesmenHomeController::_restoreCallStatuses(std::optional<QString> callStatusText) {
    const Guard alive(this);
    const std::shared_ptr<CustomListController> lists = customListController;
    selectedCallStatuses.clear();
    callStatusSuccess.set(false);
    callStatusError.set(false);
    if (!present(callStatusText))
        co_return;
    const QList<qint64> ids = idsIn(*callStatusText);
    if (ids.isEmpty())
        co_return;
    auto fetching = fetchTelecallerStatus();
    co_await std::move(fetching);
    if (!alive)
        co_return;
    for (int attempt = 0; attempt < 5 && lists->telecallerStatusList.isEmpty(); ++attempt) {
        co_await platform::async::delay(200);
        if (!alive)
            co_return;
    }
    if (lists->telecallerStatusList.isEmpty()) {
        co_await platform::async::delay(300);
        if (!alive)
            co_return;
    }
    const QList<CallStatus>& statuses = lists->telecallerStatusList.get();
    QList<CallStatus> chosen;
    for (const CallStatus& status : statuses)
        if (status.id && ids.contains(*status.id))
            chosen.append(status);
    selectedCallStatuses.assignAll(chosen);
    callStatusSuccess.set(!chosen.isEmpty());
    QStringList names;
    for (const CallStatus& status : chosen)
        names.append(status.name.value_or(QString()));
    selectedCallStatusText.set(names.join(QStringLiteral(", ")));
    QList<bool> ticks;
    ticks.reserve(statuses.size());
    for (const CallStatus& status : statuses)
        ticks.append(status.id && ids.contains(*status.id));
    callStatusSelections.assignAll(std::move(ticks));
}

} // namespace corvane
