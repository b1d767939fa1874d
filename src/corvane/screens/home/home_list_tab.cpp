#include "corvane/screens/home/home_list_tab.h"

namespace corvane {

namespace hometabs {

namespace {

using Home = GarageEmpHomeController;

QCoro::Task<> swallowingFailure(QCoro::Task<> operation) {
    try {
        co_await std::move(operation);
    } catch (...) {
    }
}

} // namespace

DateMembers dateMembersOf(HomeDateTab tab) {
    switch (tab) {
    case HomeDateTab::Job:
        return {&Home::jobPresetLabel, &Home::jobStartDate, &Home::jobEndDate};
    case HomeDateTab::Reminder:
        return {&Home::reminderPresetLabel, &Home::reminderStartDate, &Home::reminderEndDate};
    case HomeDateTab::Appointment:
        return {&Home::appointmentPresetLabel, &Home::appointmentStartDate,
                &Home::appointmentEndDate};
    case HomeDateTab::Salesmen:
        return {&Home::salesmenPresetLabel, &Home::salesmenStartDate, &Home::salesmenEndDate};
    case HomeDateTab::Lead:
        return {&Home::leadPresetLabel, &Home::leadStartDate, &Home::leadEndDate};
    }
    return {&Home::jobPresetLabel, &Home::jobStartDate, &Home::jobEndDate};
}

void runDateOperation(QCoro::Task<> operation, bool quiet) {
    if (quiet) {
        auto quietly = swallowingFailure(std::move(operation));
        platform::async::fireAndForget(std::move(quietly));
        return;
    }
    platform::async::fireAndForget(std::move(operation));
}

HomeListFetch shownRange(const GarageEmpHomeController& home, HomeDateTab tab) {
    const DateMembers members = dateMembersOf(tab);
    const std::optional<QDate>& start = (home.*(members.start)).get();
    const std::optional<QDate>& end = (home.*(members.end)).get();
    HomeListFetch args;
    if (start && end) {
        args.startDate = start->toString(QStringLiteral("yyyy-MM-dd"));
        args.endDate = end->toString(QStringLiteral("yyyy-MM-dd"));
    }
    return args;
}

} // namespace hometabs

GenericFilterTab homeStatusFilterSection(const std::shared_ptr<GarageEmpHomeController>& home,
                                         const HomeStatusFilter& filter) {
    GenericFilterTab status;
    status.title = QStringLiteral("Status Type");
    status.options.append(QStringLiteral("All"));
    status.options.append(filter.options);
    status.selectedOptions =
        std::shared_ptr<platform::state::RxList<QString>>(home, &((*home).*(filter.selected)));
    status.selectionType = FilterSelectionType::chip;
    status.isMultiSelect = true;
    status.optionCounts = filter.counts;
    return status;
}

} // namespace corvane
