// The customer home's "Inquiry" tab: the inquiries (leads) businesses recorded for the customer,
// page by page, with their own search and dates; one customer card each with call, WhatsApp,
// e-mail and the lead's activity.
#include "corvane/screens/user/user_home/user_home.h"

#include "corvane/screens/home/home_tab_actions.h"
#include "corvane/screens/home/inquiry_tab.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "platform/async/fire_and_forget.h"

#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Rx;
using platform::state::RxList;
using Lead = UserHome::Lead;
using Config = CustomerCardConfig<Lead>;

// A missing id becomes "", which the card's getId and the WhatsApp action both receive.
QString idText(const Lead& lead) {
    return lead.id ? QString::number(*lead.id) : QString();
}

// Replaces only a missing name; an empty one is kept. The card and the activity action both use
// it, so they show the same name.
QString nameOf(const Lead& lead) {
    return lead.name.value_or(QStringLiteral("Unknown Customer"));
}

// A task that is finished as soon as it is called, for a callback that must return a task but has
// no work to do.
QCoro::Task<> nothing() {
    co_return;
}

// The flags every inquiry card shares.
struct InquiryFlags {
    // Because all inquiry cards point at these same two flags, changing one would affect every
    // card at once.
    std::shared_ptr<Rx<bool>> shown = std::make_shared<Rx<bool>>(true);
    std::shared_ptr<Rx<bool>> hideServiceInfo = std::make_shared<Rx<bool>>(false);
};

// The static is created on first use and lives until the program ends. That is what keeps the raw
// pointers handed to the card configs valid, as the configs do not own the flags.
InquiryFlags& inquiryFlags() {
    static InquiryFlags flags;
    return flags;
}

} // namespace

CustomerCardConfig<Lead> UserHome::inquiryCardConfig(int index, const Lead& lead) {
    Config c;
    // The config gets its own copy of the lead, so it does not depend on the caller's reference
    // staying valid when the list changes.
    c.item = std::make_shared<const Lead>(lead);
    c.index = index;
    c.getId = [](const Lead& l) { return idText(l); };
    c.getName = [](const Lead& l) -> std::optional<QString> { return nameOf(l); };
    c.getStatus = [](const Lead& l) -> std::optional<QString> {
        return l.status.value_or(QString());
    };
    c.getTimeAgo = [](const Lead& l) { return l.timeAgo; };
    c.getOwnerMobileNumber = [](const Lead& l) { return l.phoneno; };
    c.getOwnerEmail = [](const Lead& l) { return l.email; };
    c.getCompanyName = [](const Lead& l) { return l.companyName; };
    c.getLocation = [](const Lead& l) { return l.location; };
    // Keeps "no list" apart from "empty list": the first gives none, the second gives 0.
    c.getVehicleCount = [](const Lead& l) -> std::optional<qint64> {
        if (!l.vehicleList)
            return std::nullopt;
        return l.vehicleList->size();
    };
    c.getVehicleSummary = [](const Lead& l) { return InquiryTab::vehicleSummary(l); };
    // Despite its name, `shown` is given to two hide fields, and it starts true; the service info
    // field gets the flag that starts false.
    c.hideVehicleInfo = inquiryFlags().shown.get();
    c.hideMeterInfo = inquiryFlags().shown.get();
    c.hideServiceInfo = inquiryFlags().hideServiceInfo.get();
    c.showRemark = true;
    c.hideStatusBanner = true;
    // Status changes are not handled in this tab: both callbacks are set but do nothing.
    c.onStatusUpdate = [](QString, QString) { return nothing(); };
    c.onStatusChanged = [](QString) {};
    // The record is taken by value, so it lives in the coroutine's frame and stays usable while
    // the call is awaited. An empty record ends the task at once; the WhatsApp and e-mail
    // callbacks follow the same pattern.
    c.onCall = [](Config::Record record) -> QCoro::Task<> {
        if (!record)
            co_return;
        auto calling = HomeTabActions::call(record->phoneno, record->countryCode);
        co_await std::move(calling);
    };
    c.onWhatsApp = [](Config::Record record) -> QCoro::Task<> {
        if (!record)
            co_return;
        // The argument order differs from the call above: here the country code comes first and
        // the phone number third.
        auto sending = HomeTabActions::whatsApp(record->countryCode, idText(*record),
                                                record->phoneno, QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    c.onEmail = [](Config::Record record) -> QCoro::Task<> {
        if (!record)
            co_return;
        // Only the e-mail getter is filled in. It captures a copy of the address, so it does not
        // depend on `record`.
        CardRecord mail;
        mail.getEmail = [email = record->email] { return email; };
        auto mailing = CardActionHelper::handleEmail(std::move(mail));
        co_await std::move(mailing);
    };
    const QPointer<UserHome> self(this);
    // This lambda captures `self`, and a coroutine does not keep its lambda's captures alive. The
    // body never suspends before it ends, so `self` is read while the lambda still exists; a
    // co_await placed before these uses would break that.
    c.onActivity = [self](Config::Record record) -> QCoro::Task<> {
        if (!self || !record)
            co_return;
        CardActionHelper::ActivityAccessors<Lead> accessors;
        accessors.getLeadId = [](const Lead& l) -> std::optional<QString> {
            // A missing id is passed as none here, not as the "" that idText would give.
            return l.id ? std::optional(QString::number(*l.id)) : std::nullopt;
        };
        CardActionHelper::handleActivity<Lead>(
            QStringLiteral("customer_lead"), self.data(), *record,
            [](const Lead& l) -> std::optional<QString> { return nameOf(l); }, accessors);
        co_return;
    };
    return c;
}

HomeTab UserHome::buildInquiryTab() {
    const std::shared_ptr<GenericUserHomeController> c = controller_;
    GarageHomeTabConfig<Lead> tab;
    tab.title = QStringLiteral("Inquiry");
    tab.icon = QStringLiteral("person_add_outlined");
    // Aliasing shared pointers, here and below: each points at one controller member while sharing
    // ownership of the whole controller, so the tab works on live state that cannot vanish under
    // it.
    tab.searchQuery = std::shared_ptr<Rx<QString>>(c, &c->leadSearchQuery);
    tab.onSearchChanged = [c](const QString& text) { c->updateSearchLead(text); };
    tab.selectedPresetLabel = std::shared_ptr<Rx<QString>>(c, &c->leadDatePreset);
    tab.filterStartDate = std::shared_ptr<Rx<std::optional<QDate>>>(c, &c->leadStartDate);
    tab.filterEndDate = std::shared_ptr<Rx<std::optional<QDate>>>(c, &c->leadEndDate);
    tab.onPresetSelected = [c](const QString& label) {
        // The callback returns at once and the task runs on detached; capturing `c` by value keeps
        // the controller alive for as long as the callback exists.
        platform::async::fireAndForget(c->handleLeadPresetSelection(label), c.get());
    };
    tab.onCustomRangeSelected = [c](const QDate& start, const QDate& end) {
        // The range must be stored first, since applyLeadDateFilter is given no dates of its own.
        c->setLeadCustomRange(start, end);
        platform::async::fireAndForget(c->applyLeadDateFilter(), c.get());
    };
    tab.onClearDateFilter = [c] {
        platform::async::fireAndForget(c->clearLeadDateFilter(), c.get());
    };
    tab.showDatePicker = true;
    tab.items = std::shared_ptr<RxList<Lead>>(c, &c->leadList);
    tab.isLoading = std::shared_ptr<Rx<bool>>(c, &c->isLeadLoading);
    tab.isLoadingMore = std::shared_ptr<Rx<bool>>(c, &c->isLoadingMoreLeads);
    // The Appointments tab uses this same controller flag, so a change to it reaches both tabs.
    tab.isInitialLoading = std::shared_ptr<Rx<bool>>(c, &c->isInitialLoading);
    tab.emptyMessage = QStringLiteral("No inquiries found");
    tab.searchEmptyMessage = QStringLiteral("No inquiries match your search");
    tab.skeletonLoader = {.showHeader = false, .itemCount = 3};
    tab.scrollPosition = scrollPosition(Inquiry);
    tab.onLoadMore = [c] { platform::async::fireAndForget(c->loadMoreLeads(), c.get()); };
    const QPointer<UserHome> self(this);
    tab.cardBuilder = [self](QWidget* parent, int index, const Lead& lead) -> QWidget* {
        // The builder may be called after the home widget is gone, and inquiryCardConfig needs a
        // live one; null is returned before any widget is created.
        if (!self)
            return nullptr;
        auto* box = new QWidget(parent);
        box->setObjectName(QStringLiteral("customerInquiryBox"));
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 12);
        column->setSpacing(0);
        column->addWidget(makeCustomerCard(self->inquiryCardConfig(index, lead), box));
        return box;
    };
    tab.controllerTabNumber = Inquiry;
    return tab;
}

} // namespace corvane
