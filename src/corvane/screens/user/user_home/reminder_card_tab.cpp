// The customer home's "Reminder Card" tab: the service reminders businesses set on the
// customer's job sheets, page by page, with their own search and dates; each a reminders card
// with call, WhatsApp, the bill and the vehicle's service history. A tap on the card itself
// does nothing; its status control opens the card's remark panel.
#include "corvane/screens/user/user_home/customer_job_card_values.h"
#include "corvane/screens/user/user_home/user_home.h"

#include "corvane/screens/home/home_tab_handles.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/cards/reminder/reminders_card_config.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "platform/async/fire_and_forget.h"

namespace corvane {

namespace {

using platform::state::Rx;
using platform::state::RxList;
using Job = CustomerJobCardValues::Job;
using Values = CustomerJobCardValues;
using Config = RemindersCardConfig<Job>;

// A finished task for callbacks whose type demands one although there is no work: the coroutine
// reaches its end without awaiting.
QCoro::Task<> nothing() {
    co_return;
}

// Hide flags given to the reminder cards. The vehicle part starts out shown and the meter part
// hidden, in line with getMeterReading in buildReminderCard, which gives no reading.
struct ReminderFlags {
    std::shared_ptr<Rx<bool>> hideVehicleInfo = std::make_shared<Rx<bool>>(false);
    std::shared_ptr<Rx<bool>> hideMeterInfo = std::make_shared<Rx<bool>>(true);
};

// The one static instance is made on the first call and lasts until the program ends.
// buildReminderCard hands out raw pointers into it, so an instance owned by a card or by the page
// would leave them dangling. All reminder cards share these two flags.
ReminderFlags& reminderFlags() {
    static ReminderFlags flags;
    return flags;
}

} // namespace

// The shop test comes first, so a shop's job sheet gives nothing even when it carries a vehicle
// id. Otherwise the number becomes text: 42 gives "42".
std::optional<QString> UserHome::reminderHistoryVehicleId(const Job& job) {
    if (Values::isShopJobsheet(job) || !job.vehicleId)
        return std::nullopt;
    return QString::number(*job.vehicleId);
}

// The getters capture nothing and read only the record they are given. The callbacks run later,
// after this call has returned, so they hold what they need themselves: the controller by shared
// ownership, this page only weakly.
QWidget* UserHome::buildReminderCard(QWidget* parent, int index, const Job& job) {
    Config c;
    // The card gets its own copy, because the reference is only good for this call and the row
    // behind it can change when the list reloads.
    c.item = std::make_shared<const Job>(job);
    c.index = index;
    c.getId = [](const Job& j) { return Values::idText(j); };
    c.getVehicleNumber = [](const Job& j) { return std::optional<QString>(Values::numberLine(j)); };
    c.getVehicleName = [](const Job& j) { return Values::nameLine(j); };
    c.getVehicleModel = [](const Job& j) { return Values::variantLine(j); };
    c.getCompanyBrand = [](const Job& j) { return Values::companyLine(j); };
    c.getOwnerName = [](const Job& j) { return std::optional<QString>(Values::ownerName(j)); };
    c.getOwnerImage = [](const Job& j) { return Values::ownerImage(j); };
    // Only a missing status becomes "Unknown"; an empty text is passed on as it is.
    c.getStatus = [](const Job& j) {
        return std::optional<QString>(j.reminderStatus.value_or(QStringLiteral("Unknown")));
    };
    c.getMeterReading = [](const Job&) { return std::optional<QString>(); };
    c.getOwnerMobileNumber = [](const Job& j) { return Values::partnerPhone(j); };
    c.getBillAmount = [](const Job& j) { return std::optional<QString>(Values::billAmount(j)); };
    c.getCategoryName = [](const Job& j) {
        return j.profileInfo ? j.profileInfo->categoryName : std::nullopt;
    };
    c.getDaysUntilReminder = [](const Job& j) { return j.daysUntilReminder; };
    // A missing distance reaches the card as 0, while getDaysUntilReminder passes a missing value
    // on as missing.
    c.getNextReminderKm = [](const Job& j) {
        return std::optional<qint64>(j.nextReminderKm.value_or(0));
    };
    c.hideVehicleInfo = reminderFlags().hideVehicleInfo.get();
    c.hideMeterInfo = reminderFlags().hideMeterInfo.get();
    // The tab sends nothing itself: the card's panel saves a chosen status with its remark,
    // and the status it saved becomes the record's, in memory only.
    c.onStatusUpdate = [](QString, QString) { return nothing(); };
    // Sharing the controller lets a status saved in the panel reach the list even if this page is
    // gone by then. The row is named by its id and not by index, which may stand for another
    // record after a search or a reload.
    const std::shared_ptr<GenericUserHomeController> home = controller_;
    const std::optional<qint64> rowId = job.id;
    c.onStatusChanged = [home, rowId](QString status) {
        hometabs::setRowText(home->reminderList, rowId, &Job::reminderStatus, status);
    };
    c.onCall = [](Config::Record record) -> QCoro::Task<> {
        if (!record)
            co_return;
        auto calling = CardActionHelper::handleCall(Values::contactRecord(*record));
        co_await std::move(calling);
    };
    c.onWhatsApp = [](Config::Record record) -> QCoro::Task<> {
        if (!record)
            co_return;
        auto sending = CardActionHelper::handleWhatsApp(Values::contactRecord(*record),
                                                        QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    // Nothing is awaited here; the co_return is what makes the lambda a coroutine that yields the
    // Task the callback type asks for.
    c.onPdfView = [](Config::Record record) -> QCoro::Task<> {
        if (record)
            CardActionHelper::handlePdfView(Values::pdfViewRecord(*record));
        co_return;
    };
    // Becomes null when the page is destroyed, so a late tap on history ends quietly instead of
    // using a dead widget.
    const QPointer<UserHome> self(this);
    c.onHistory = [self](Config::Record record) -> QCoro::Task<> {
        if (!self || !record)
            co_return;
        // A shop reminder has no vehicle: nothing opens and nothing is shown.
        if (!reminderHistoryVehicleId(*record))
            co_return;
        CardActionHelper::handleHistory<Job>(
            self.data(), *record, [](const Job& j) { return reminderHistoryVehicleId(j); },
            [](const Job& j) { return Values::titleVehicle(j); });
        co_return;
    };
    return makeRemindersCard(c, parent);
}

// The tab keeps no data of its own: it shows the controller's values and sends each search, date
// and paging action back to the controller.
HomeTab UserHome::buildReminderCardTab() {
    const std::shared_ptr<GenericUserHomeController> c = controller_;
    GarageHomeTabConfig<Job> tab;
    tab.title = QStringLiteral("Reminder Card");
    tab.icon = QStringLiteral("schedule");
    // Points at a member of the controller but shares ownership of the whole controller. The
    // member therefore stays alive as long as the tab does and is never deleted by itself. The
    // other values bound below work the same way.
    tab.searchQuery = std::shared_ptr<Rx<QString>>(c, &c->reminderSearchQuery);
    tab.onSearchChanged = [c](const QString& text) { c->updateSearchReminder(text); };
    tab.selectedPresetLabel = std::shared_ptr<Rx<QString>>(c, &c->reminderDatePreset);
    tab.filterStartDate = std::shared_ptr<Rx<std::optional<QDate>>>(c, &c->reminderStartDate);
    tab.filterEndDate = std::shared_ptr<Rx<std::optional<QDate>>>(c, &c->reminderEndDate);
    tab.onPresetSelected = [c](const QString& label) {
        platform::async::fireAndForget(c->handleReminderPresetSelection(label), c.get());
    };
    // The range is stored before the filter is applied, because applyReminderDateFilter takes no
    // dates. In the other order it would run without the new range.
    tab.onCustomRangeSelected = [c](const QDate& start, const QDate& end) {
        c->setReminderCustomRange(start, end);
        platform::async::fireAndForget(c->applyReminderDateFilter(), c.get());
    };
    tab.onClearDateFilter = [c] {
        platform::async::fireAndForget(c->clearReminderDateFilter(), c.get());
    };
    tab.showDatePicker = true;
    // The same list onStatusChanged writes to in buildReminderCard.
    tab.items = std::shared_ptr<RxList<Job>>(c, &c->reminderList);
    tab.isLoading = std::shared_ptr<Rx<bool>>(c, &c->isReminderLoading);
    tab.isLoadingMore = std::shared_ptr<Rx<bool>>(c, &c->isLoadingMoreReminders);
    tab.isInitialLoading = std::shared_ptr<Rx<bool>>(c, &c->isInitialLoading);
    tab.emptyMessage = QStringLiteral("No reminders found");
    tab.searchEmptyMessage = QStringLiteral("No reminders match your search");
    tab.skeletonLoader = {.showHeader = false, .itemCount = 3};
    tab.scrollPosition = scrollPosition(ReminderCard);
    tab.onLoadMore = [c] { platform::async::fireAndForget(c->loadMoreReminders(), c.get()); };
    const QPointer<UserHome> self(this);
    tab.cardBuilder = [self](QWidget* parent, int index, const Job& job) -> QWidget* {
        return self ? self->buildReminderCard(parent, index, job) : nullptr;
    };
    // The number stays 3 whatever the tab's position: without "Near Me" this tab sits at position
    // 2, and a refresh must still ask for 3.
    tab.controllerTabNumber = ReminderCard;
    return tab;
}

} // namespace corvane
