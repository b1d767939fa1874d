#include "corvane/widget/screen/sales/garage_profile_dialog_helper.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/screen/sales/controllers/sales_garage_activities_controller.h"
#include "corvane/widget/screen/sales/generic_sales_garage_activities_widget.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/rules.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QColor>
#include <QPointer>

#include <memory>

namespace corvane {

namespace {

using Activity = SalesmenGarageActivitiesSalesmanActivities;

std::optional<QString> textOf(const std::optional<platform::json::Json>& value) {
    if (!value)
        return std::nullopt;
    return platform::json::rules::anyAsText(*value);
}

SalesGarageActivityCard::Getters<Activity> cardTexts() {
    SalesGarageActivityCard::Getters<Activity> getters;
    getters.salesman = [](const Activity& a) -> SalesGarageActivityCard::Text {
        return a.salesManName.value_or(QStringLiteral("N/A"));
    };
    getters.time = [](const Activity& a) { return a.timeAgo; };
    getters.status = [](const Activity& a) { return a.callstatus; };
    getters.visitedDate = [](const Activity& a) { return a.visitedDate; };
    getters.nextFollowUp = [](const Activity& a) { return textOf(a.nextFollowUpDate); };
    getters.remark = [](const Activity& a) { return textOf(a.remark); };
    return getters;
}

} // namespace

std::optional<GarageProfileDialogHelper::Contact>
GarageProfileDialogHelper::contactOf(const SalesGarageAddListGarage& business) {
    std::optional<QString> phone;
    std::optional<QString> code;
    if (business.partner && !business.partner->isEmpty()) {
        const SalesGarageAddListGaragePartner& first = business.partner->first();
        phone = first.phoneno;
        code = first.countryCode;
    }
    if (!phone)
        phone = textOf(business.businessPhoneno);
    if (!code)
        code = business.businessCountrycode;
    if (!phone || phone->isEmpty())
        return std::nullopt;
    if (phone->startsWith(QLatin1Char('+'))) {
        const QStringList words = phone->split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() >= 2) {
            code = words.at(0);
            phone = words.at(1);
        }
    }
    return Contact{code.value_or(QStringLiteral("+91")), *phone};
}

void GarageProfileDialogHelper::showGarageActivitiesDialog(
    QWidget* context, const SalesGarageAddListGarage& business) {
    const std::optional<Contact> contact = contactOf(business);
    if (!contact)
        return;
    const std::shared_ptr<SalesGarageActivitiesController> controller =
        platform::state::Registry::instance().put<SalesGarageActivitiesController>(
            [] { return std::make_shared<SalesGarageActivitiesController>(); });
    platform::async::fireAndForget(
        controller->setGarageDetailsAndFetch(contact->countryCode, contact->phone),
        controller.get());

    const QString title = business.businessName.value_or(QStringLiteral("Garage"));
    auto opening = AppDialogHelper::showModalBottomSheet(
        context,
        [controller, title]() -> QWidget* {
            auto sheet = std::make_shared<QPointer<QWidget>>();
            GenericSalesGarageActivitiesWidget::Inputs<Activity> inputs;
            inputs.title = title;
            inputs.items = &controller->activities;
            inputs.isLoading = &controller->isLoading;
            inputs.isLoadingMore = &controller->isLoadingMore;
            inputs.getters = cardTexts();
            inputs.onClose = [sheet] {
                if (!sheet->isNull())
                    platform::ui::OverlayHost::closeEnclosing(sheet->data());
            };
            SalesGarageActivitiesController* c = controller.get();
            inputs.onRefresh = [c] { return c->refreshAllData(); };
            inputs.onLoadMore = [c] { platform::async::fireAndForget(c->loadMoreData(), c); };
            inputs.keepAlive = controller;
            auto* widget = new GenericSalesGarageActivitiesWidget(inputs);
            *sheet = widget;
            return widget;
        },
        SheetStyle{.backgroundColor = QColor(Qt::transparent),
                   .topCornerRadius = 24,
                   .isScrollControlled = true});
    platform::async::fireAndForget(std::move(opening));
}

} // namespace corvane
