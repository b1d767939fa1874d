// The customer home's "Job Card" tab: the job sheets businesses opened for the customer, page
// by page, with the search (sent at once) and the date presets; each a job sheet card with the
// customer's actions. A business user in customer mode opens a shop's job sheet from its card.
#include "corvane/screens/user/user_home/customer_job_card_values.h"
#include "corvane/screens/user/user_home/jobsheet/customer_shop_jobcard_form.h"
#include "corvane/screens/user/user_home/user_home.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card_config.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "platform/async/fire_and_forget.h"

#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Rx;
using platform::state::RxList;
using Job = CustomerJobCardValues::Job;
using Values = CustomerJobCardValues;
using Config = JobsheetCardConfig<Job>;

UserHome::ShopJobCardOpener& shopJobCardOpener() {
    static UserHome::ShopJobCardOpener opener;
    return opener;
}

QCoro::Task<QVariant> pushShopJobCard(QString jobsheetId) {
    auto opening = AppNavigation::to(
        [jobsheetId](const platform::nav::RouteSettings&) -> QWidget* {
            return new CustomerShopJobcardForm(jobsheetId, false);
        },
        QStringLiteral("CustomerShopJobcardForm"));
    QVariant result = co_await std::move(opening);
    co_return result;
}

QCoro::Task<> nothing() {
    co_return;
}

// The flags every card of the tab shares.
struct SharedFlags {
    std::shared_ptr<Rx<bool>> hideVehicleInfo = std::make_shared<Rx<bool>>(false);
    std::shared_ptr<Rx<bool>> hideMeterInfo = std::make_shared<Rx<bool>>(true);
};

SharedFlags& sharedFlags() {
    static SharedFlags flags;
    return flags;
}

} // namespace

void UserHome::setShopJobCardOpener(ShopJobCardOpener opener) {
    shopJobCardOpener() = std::move(opener);
}

QCoro::Task<> UserHome::openShopJobCard(QString jobsheetId) {
    if (jobsheetId.isEmpty()) {
        ModernToast::showError(QStringLiteral("Invalid jobsheet ID"));
        co_return;
    }
    const std::shared_ptr<GenericUserHomeController> controller = controller_;
    const ShopJobCardOpener opener =
        shopJobCardOpener() ? shopJobCardOpener() : ShopJobCardOpener(pushShopJobCard);
    auto opening = opener(std::move(jobsheetId));
    const QVariant result = co_await std::move(opening);
    if (result != QVariant(true))
        co_return;
    auto refreshing = controller->refreshJobCards();
    co_await std::move(refreshing);
}

QWidget* UserHome::buildJobCard(QWidget* parent, int index, const Job& job) {
    Config c;
    c.item = std::make_shared<const Job>(job);
    c.index = index;
    c.getId = [](const Job& j) { return Values::idText(j); };
    c.getStatus = [](const Job& j) {
        return std::optional<QString>(j.status.value_or(QStringLiteral("Unknown")));
    };
    c.getVehicleNumber = [](const Job& j) { return std::optional<QString>(Values::numberLine(j)); };
    c.getVehicleName = [](const Job& j) { return Values::nameLine(j); };
    c.getVehicleModel = [](const Job& j) { return Values::variantLine(j); };
    c.getCompanyBrand = [](const Job& j) { return Values::companyLine(j); };
    c.getOwnerName = [](const Job& j) { return std::optional<QString>(Values::ownerName(j)); };
    c.getOwnerImage = [](const Job& j) { return Values::ownerImage(j); };
    c.getCoreBusiness = [](const Job&) { return std::optional<QString>(QStringLiteral("Garage")); };
    c.getMeterReading = [](const Job&) { return std::optional<QString>(); };
    c.getOwnerMobileNumber = [](const Job& j) { return Values::partnerPhone(j); };
    c.getBillAmount = [](const Job& j) { return std::optional<QString>(Values::billAmount(j)); };
    c.getCategoryName = [](const Job& j) {
        return j.profileInfo ? j.profileInfo->categoryName : std::nullopt;
    };
    c.getAssignedEmployeeId = [](const Job& j) { return Values::assignedEmployeeId(j); };
    c.getAssignedEmployeeName = [](const Job& j) { return Values::assignedEmployeeNames(j); };
    c.isShopJobsheet = Values::isShopJobsheet(job);
    // The customer's own list: a business login in customer mode gets the status control too.
    c.customerList = true;
    c.hideVehicleInfo = sharedFlags().hideVehicleInfo.get();
    c.hideMeterInfo = sharedFlags().hideMeterInfo.get();
    // Nothing is saved from this tab: a status picked on the card is never sent, so the row
    // keeps the status the server holds.
    c.onStatusUpdate = [](QString, QString) { return nothing(); };

    const QPointer<UserHome> self(this);
    c.onTap = [self](Config::Record record) -> QCoro::Task<> {
        if (!self || !record)
            co_return;
        auto opening = self->openShopJobCard(Values::idText(*record));
        co_await std::move(opening);
    };
    c.onPdfView = [](Config::Record record) -> QCoro::Task<> {
        if (record)
            CardActionHelper::handlePdfView(Values::pdfViewRecord(*record));
        co_return;
    };
    c.onPdfShare = [](Config::Record record) -> QCoro::Task<> {
        if (!record)
            co_return;
        auto sharing = CardActionHelper::handlePdfShareWhatsApp(Values::pdfShareRecord(*record));
        co_await std::move(sharing);
    };
    c.onWhatsApp = [](Config::Record record) -> QCoro::Task<> {
        if (!record)
            co_return;
        auto sending = CardActionHelper::handleWhatsApp(Values::contactRecord(*record),
                                                        QStringLiteral("jobcard"));
        co_await std::move(sending);
    };
    c.onCall = [](Config::Record record) -> QCoro::Task<> {
        if (!record)
            co_return;
        auto calling = CardActionHelper::handleCall(Values::contactRecord(*record));
        co_await std::move(calling);
    };
    c.onEmail = [](Config::Record record) -> QCoro::Task<> {
        if (!record)
            co_return;
        auto mailing = CardActionHelper::handleEmail(Values::contactRecord(*record));
        co_await std::move(mailing);
    };
    c.onActivity = [self](Config::Record record) -> QCoro::Task<> {
        if (!self || !record)
            co_return;
        CardActionHelper::ActivityAccessors<Job> accessors;
        accessors.getJobsheetId = [](const Job& j) -> std::optional<QString> {
            return j.id ? std::optional(QString::number(*j.id)) : std::nullopt;
        };
        CardActionHelper::handleActivity<Job>(
            QStringLiteral("job_sheet"), self.data(), *record,
            [](const Job& j) { return std::optional<QString>(Values::activityTitle(j)); },
            accessors);
        co_return;
    };

    // The card sits 12 above the next one.
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("customerJobCardBox"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(0);
    column->addWidget(makeJobsheetCard(c, box));
    return box;
}

HomeTab UserHome::buildJobCardTab() {
    const std::shared_ptr<GenericUserHomeController> c = controller_;
    GarageHomeTabConfig<Job> tab;
    tab.title = QStringLiteral("Job Card");
    tab.icon = QStringLiteral("assignment");
    tab.searchQuery = std::shared_ptr<Rx<QString>>(c, &c->jobSearchQuery);
    tab.onSearchChanged = [c](const QString& text) { c->updateSearchJobCards(text); };
    tab.selectedPresetLabel = std::shared_ptr<Rx<QString>>(c, &c->jobDatePreset);
    tab.filterStartDate = std::shared_ptr<Rx<std::optional<QDate>>>(c, &c->jobStartDate);
    tab.filterEndDate = std::shared_ptr<Rx<std::optional<QDate>>>(c, &c->jobEndDate);
    tab.onPresetSelected = [c](const QString& label) {
        platform::async::fireAndForget(c->handleJobPresetSelection(label), c.get());
    };
    tab.onCustomRangeSelected = [c](const QDate& start, const QDate& end) {
        c->setJobCustomRange(start, end);
        platform::async::fireAndForget(c->applyJobDateFilter(), c.get());
    };
    tab.onClearDateFilter = [c] {
        platform::async::fireAndForget(c->clearJobDateFilter(), c.get());
    };
    tab.showDatePicker = true;
    tab.items = std::shared_ptr<RxList<Job>>(c, &c->jobList);
    tab.isLoading = std::shared_ptr<Rx<bool>>(c, &c->isJobLoading);
    tab.isLoadingMore = std::shared_ptr<Rx<bool>>(c, &c->isLoadingMoreJobs);
    tab.isInitialLoading = std::shared_ptr<Rx<bool>>(c, &c->isInitialLoading);
    tab.emptyMessage = QStringLiteral("No job cards found");
    tab.searchEmptyMessage = QStringLiteral("No job cards match your search");
    tab.skeletonLoader = {.showHeader = false, .itemCount = 3};
    tab.scrollPosition = scrollPosition(JobCard);
    tab.onLoadMore = [c] { platform::async::fireAndForget(c->loadMoreJobs(), c.get()); };
    const QPointer<UserHome> self(this);
    tab.cardBuilder = [self](QWidget* parent, int index, const Job& job) -> QWidget* {
        return self ? self->buildJobCard(parent, index, job) : nullptr;
    };
    tab.controllerTabNumber = JobCard;
    return tab;
}

} // namespace corvane
