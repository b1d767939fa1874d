/*
 * Shows the employees by binding a generic list widget to the observables of a registered list
 * controller and supplying the actions of its rows. Typed search text is stored at once and
 * reaches the controller after a delay, and the rows it fetches come back through the bound
 * observables. Status changes go through a second controller, whose outcome is shown as a toast.
 * Row actions are coroutines that can outlast the page, so those that need it hold a QPointer and
 * test it before use.
 */
#include "corvane/widget/screen/employee/ui/employee_list.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/employee/generic/generic_employee_list.h"
#include "corvane/widget/screen/employee/ui/employee_form.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_registration.h"
#include "corvane/widget/screen/manage_commission/controllers/generic_manage_commission_controller.h"
#include "corvane/widget/screen/manage_commission/ui/manage_commission_form.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

using Row = EmployeeListData;

// The getters capture copies of the row's values, not the row, so the record stays usable after
// the row is gone, for instance while a call action is still being awaited.
CardRecord contactOf(const Row& row) {
    CardRecord record;
    record.getPhoneNumber = [phone = row.phoneno] { return phone; };
    record.getCountryCode = [code = row.countryCode] { return code; };
    record.getId = [id = EmployeeList::idOf(row)] { return std::optional<QString>(id); };
    return record;
}

QPushButton* smallLink(const QString& text, const QString& name, QWidget* parent) {
    auto* link = new QPushButton(text, parent);
    link->setObjectName(name);
    link->setAccessibleName(text);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(themed(
        QStringLiteral("QPushButton { color: @accent; font-weight: 600; border: 1px solid @line;"
                       " border-radius: 10px; padding: 3px 10px; background: @surface; }"
                       "QPushButton:focus { border-color: @focusRing; }")));
    return link;
}

} // namespace

QString EmployeeList::idOf(const Row& row) {
    return row.id ? QString::number(*row.id) : QString();
}

QString EmployeeList::nameOf(const Row& row) {
    return row.username.value_or(QStringLiteral("Unnamed Employee"));
}

// A missing status and an empty one both give the fixed text, so the card has something to show in
// either case.
QString EmployeeList::statusOf(const Row& row) {
    if (row.status && !row.status->isEmpty())
        return *row.status;
    return QStringLiteral("Select Status");
}

std::optional<QString> EmployeeList::jobTitleOf(const Row& row) {
    if (!row.profileData)
        return std::nullopt;
    return row.profileData->jobTitleName;
}

EmployeeList::EmployeeList(QWidget* parent)
    : QWidget(parent)
    , lists_(platform::state::Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); }))
    , writer_(platform::state::Registry::instance().put<CustomAddUpdateController>(
          [] { return std::make_shared<CustomAddUpdateController>(); })) {
    setObjectName(QStringLiteral("employeeListScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    CustomListController* lists = lists_.get();
    GenericEmployeeListParams p;
    p.title = QStringLiteral("Employee List");
    p.records = &lists->employeeList;
    p.isLoading = &lists->isEmployeeLoading;
    p.isLoadingMore = &lists->isEmployeeLoadingMore;
    p.hasFetched = &lists->hasFetchedEmployees;
    p.searchText = &searchText_;
    p.onSearchChanged = [this](const QString& text) { _onSearchChanged(text); };
    p.onRefresh = [this] { refresh(); };
    p.onLoadMore = [this, lists] {
        platform::async::fireAndForget(lists->loadMoreEmployees(), this);
    };
    p.onAdd = [this] {
        platform::async::fireAndForget(
            AppNavigation::to(
                [](const platform::nav::RouteSettings&) -> QWidget* { return new EmployeeForm(); },
                EmployeeForm::kPageName),
            this);
    };
    // A row without an id, or with id 0, passes no id on, which puts the form in add mode. A row
    // with id 12 passes "12" and opens it for editing.
    p.onEdit = [](Row row) -> QCoro::Task<> {
        std::optional<QString> id;
        if (row.id && *row.id != 0)
            id = QString::number(*row.id);
        auto opening = AppNavigation::to(
            [id](const platform::nav::RouteSettings&) -> QWidget* { return new EmployeeForm(id); },
            EmployeeForm::kPageName);
        co_await std::move(opening);
    };
    p.onCall = [](Row row) -> QCoro::Task<> {
        QCoro::Task<> calling = CardActionHelper::handleCall(contactOf(row));
        co_await std::move(calling);
    };
    p.onWhatsApp = [](Row row) -> QCoro::Task<> {
        QCoro::Task<> sending =
            CardActionHelper::handleWhatsApp(contactOf(row), QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    const std::shared_ptr<CustomAddUpdateController> writer = writer_;
    // The captures are handed to a static coroutine as values. A lambda's captures live in the
    // closure and not in a coroutine frame, whereas changeStatus keeps its parameters in its own
    // frame for as long as it runs.
    p.onStatusChange = [self = QPointer<EmployeeList>(this), writer](QString id, QString status) {
        return changeStatus(self, writer, std::move(id), std::move(status));
    };
    // This lambda is itself a coroutine, so self belongs to the closure and is read before the
    // co_await alone; after that point the closure may be gone.
    p.onAddCommission = [self = QPointer<EmployeeList>(this)](Row row) -> QCoro::Task<> {
        if (!self)
            co_return;
        auto opening = self->_openAddCommission(std::move(row));
        co_await std::move(opening);
    };
    p.onReport = [this] { _openCommissionReport(); };
    p.getId = [](const Row& row) { return idOf(row); };
    p.getName = [](const Row& row) { return std::optional<QString>(nameOf(row)); };
    p.getStatus = [](const Row& row) { return std::optional<QString>(statusOf(row)); };
    p.getTimeAgo = [](const Row& row) { return row.timeAgo; };
    p.getCountryCode = [](const Row& row) { return row.countryCode; };
    p.getPhone = [](const Row& row) { return row.phoneno; };
    p.getEmail = [](const Row& row) { return row.email; };
    p.getJobTitle = [](const Row& row) { return jobTitleOf(row); };
    p.buildExtraSection = [this](const Row& row) { return buildLinks(row); };
    list_ = new GenericEmployeeList(std::move(p), this);
    column->addWidget(list_);

    // After the first frame the list counts as not loaded (the spinner shows until a page
    // arrives) and an empty search asks for page 1 after the search delay.
    QTimer::singleShot(0, this, [self = QPointer<EmployeeList>(this)] {
        if (!self)
            return;
        // The registered controller can still carry true from earlier use, so the flag is lowered
        // before the first request.
        self->lists_->hasFetchedEmployees.set(false);
        self->_onSearchChanged(QString());
    });
}

EmployeeList::~EmployeeList() {
    searchDelay_.cancel();
}

// The delayed step compares its own text with the latest one. After "an" and then "ana", a step
// still pending for "an" finds "ana" stored and asks for nothing, so outdated searches are not
// sent.
void EmployeeList::_onSearchChanged(const QString& text) {
    searchText_.set(text);
    searchDelay_.run([self = QPointer<EmployeeList>(this), text] {
        if (self && self->searchText_.get() == text)
            self->lists_->updateSearchEmployee(text);
    });
}

// Asks for page 1 of the current search without the typing delay: with "ana" in the search field,
// a refresh reloads the results for "ana".
void EmployeeList::refresh() {
    const QString search = searchText_.get();
    platform::async::fireAndForget(lists_->fetchEmployeeList(EmployeeListQuery{
                                       .query = search, .page = 1, .reset = true, .force = true}),
                                   this);
}

// Holds its own reference to the writer, so the update can finish after the page has closed. In
// that case the result is still returned, but no toast is shown.
QCoro::Task<bool> EmployeeList::changeStatus(QPointer<EmployeeList> self,
                                             std::shared_ptr<CustomAddUpdateController> writer,
                                             QString id, QString status) {
    auto updating = writer->statusUpdateEmployee(std::move(id), std::move(status));
    const bool accepted = co_await std::move(updating);
    if (!self)
        co_return accepted;
    // The service's own words when it gave some; the fixed text for a refusal without them.
    const QString message = writer->statusUpdateMessage;
    // A refusal always produces a toast, with the fixed text if the message is empty. An accepted
    // change without a message stays silent, and the caller learns of it through the returned
    // true.
    if (!accepted)
        ModernToast::showError(message.isEmpty() ? QString(kStatusFailed) : message);
    else if (!message.isEmpty())
        ModernToast::showSuccess(message);
    co_return accepted;
}

// The page can be destroyed during either await, so up to the visibility test the code works with
// the local controller pointer and its own copy of the record. Earlier selections are cleared
// first, because the controller may be shared with other screens and would otherwise bring them
// along.
QCoro::Task<> EmployeeList::_openAddCommission(Row record) {
    QPointer<EmployeeList> self(this);
    try {
        const std::shared_ptr<GenericManageCommissionController> controller =
            CommissionRegistration::employeeController();
        controller->clearAllSelections();
        auto choosing = controller->selectEmployee(record);
        co_await std::move(choosing);
        if (auto* selection = controller->genericSelection()) {
            auto refreshing = selection->refreshListsForEmployee(record.id);
            co_await std::move(refreshing);
        }
        const bool edit = controller->isEditMode.get();
        // A saved commission with id 7 opens the form with "7" in edit mode. If the edit flag is
        // set but no id is found, the form gets no id and edit mode off.
        std::optional<QString> commissionId;
        if (edit) {
            if (const auto& saved = controller->selectedCommission.get(); saved && saved->id)
                commissionId = QString::number(*saved->id);
        }
        // A page that was closed or hidden during the awaits no longer opens the commission form
        // over whatever the user has moved on to.
        if (!self || !self->isVisible())
            co_return;
        auto opening = AppNavigation::to(
            [commissionId, edit](const platform::nav::RouteSettings&) -> QWidget* {
                return new ManageCommissionForm(commissionId, edit && commissionId.has_value());
            },
            ManageCommissionForm::kPageName);
        co_await std::move(opening);
    } catch (...) {
        // Nothing opens; the controllers have logged their own failures.
    }
}

void EmployeeList::_openCommissionReport() {
    platform::async::fireAndForget(AppNavigation::toNamed(QStringLiteral("/commissionReport")),
                                   this);
}

QWidget* EmployeeList::buildLinks(const Row& row) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("employeeLinks"));
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 4, 0, 0);
    line->setSpacing(8);
    QPushButton* commission =
        smallLink(QStringLiteral("Add Commission"), QStringLiteral("employeeAddCommission"), box);
    QPushButton* report =
        smallLink(QStringLiteral("Report"), QStringLiteral("employeeReport"), box);
    QPointer<EmployeeList> self(this);
    // A click comes long after this call, when the referenced row may no longer exist, so the
    // handler keeps a copy. Using box as the context ends both connections when the links are
    // deleted.
    const Row copy = row;
    connect(commission, &QPushButton::clicked, box, [self, copy] {
        if (self)
            platform::async::fireAndForget(self->_openAddCommission(copy), self);
    });
    connect(report, &QPushButton::clicked, box, [self] {
        if (self)
            self->_openCommissionReport();
    });
    line->addWidget(commission);
    line->addWidget(report);
    line->addStretch(1);
    return box;
}

} // namespace corvane
