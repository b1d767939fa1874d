/*
 * Shows the staff attendance report with search, date and employee filters, exports and a way into
 * leave management. The controls do not touch the rows: they call the AttendanceController, whose
 * observables then drive the list, updateBody() and refreshEmployeeChoices(). updateBody() picks
 * between rows, spinner and empty text, while the employee dropdown is refilled from the
 * controller's list and selection. The controller comes from the registry and can already hold
 * rows when the screen opens. Listeners and cards use plain pointers, so the destructor takes them
 * down in a fixed order.
 */
#include "corvane/widget/screen/attendance/ui/staff_attendance_list_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_employee_avatar.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"
#include "corvane/widget/screen/attendance/ui/leave_management_screen.h"
#include "corvane/widget/screen/attendance/widgets/activity_log_bottom_sheet.h"
#include "corvane/widget/screen/attendance/widgets/staff_attendance_row_card.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QIcon>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

// Serves both as the dropdown's label and as the name passed to selectEmployee(), so the two stay
// the same.
const QString kAllEmployees = QStringLiteral("All Employees");
const QString kUnknownEmployee = QStringLiteral("Unknown Employee");
constexpr int kRowGap = 12;

// Catches what `action` throws while it runs, such as an error in setting a range. start() returns
// without waiting for its request, so a later failure of that request does not arrive here; it is
// started with a prefix of its own.
void guarded(const QString& prefix, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        AppLogger::d(prefix + QString::fromUtf8(e.what()));
    } catch (...) {
        AppLogger::d(prefix + QStringLiteral("unknown error"));
    }
}

// Exports and date filters pass the controller as context; employee choices and refreshes pass the
// screen.
void start(QCoro::Task<> task, const QString& prefix, const QObject* context) {
    ControllerRequest::startLogged(std::move(task), prefix, context);
}

// The export menu's four entries on the controller; `employeeId` none: the screen's filter.
ExportMenuOptions exportOptions(AttendanceController* c, std::optional<QString> employeeId) {
    // Print and WhatsApp are PDF exports too, told apart by the third argument; plain Excel and
    // PDF leave it at its default. The lambdas copy the employee id but hold the controller as a
    // plain pointer, so the menu must not be used after the controller is gone.
    ExportMenuOptions options;
    const QString prefix = QStringLiteral("Error exporting attendance report: ");
    options.onExcel = [c, employeeId, prefix] {
        start(c->exportAttendanceReport(QStringLiteral("excel"), employeeId), prefix, c);
    };
    options.onPdf = [c, employeeId, prefix] {
        start(c->exportAttendanceReport(QStringLiteral("pdf"), employeeId), prefix, c);
    };
    options.onPrint = [c, employeeId, prefix] {
        start(c->exportAttendanceReport(QStringLiteral("pdf"), employeeId, QStringLiteral("print")),
              prefix, c);
    };
    options.onWhatsapp = [c, employeeId, prefix] {
        start(c->exportAttendanceReport(QStringLiteral("pdf"), employeeId,
                                        QStringLiteral("whatsapp")),
              prefix, c);
    };
    return options;
}

QToolButton* iconButton(const QString& icon, const QString& name, const QString& objectName) {
    auto* button = new QToolButton();
    button->setObjectName(objectName);
    button->setAccessibleName(name);
    // An icon has no text, so the same name serves the tooltip and screen readers.
    button->setToolTip(name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 22, ThemeColors::strongText())));
    return button;
}

// Gives a new box without a parent on each call. updateBody() avoids needless calls.
QWidget* spinnerBox() {
    auto* box = new QWidget();
    box->setObjectName(QStringLiteral("staffAttendanceSpinner"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 48, 0, 48);
    column->addWidget(new ScrollToLoadSpinner(false, 0, 32), 0, Qt::AlignCenter);
    return box;
}

} // namespace

StaffAttendanceListScreen::StaffAttendanceListScreen(QWidget* parent)
    : QWidget(parent)
    , controller_(platform::state::Registry::instance().put<AttendanceController>(
          [] { return std::make_shared<AttendanceController>(); })) {
    setObjectName(QStringLiteral("staffAttendanceListScreen"));
    AttendanceController* c = controller_.get();

    QToolButton* refreshButton = iconButton(QStringLiteral("refresh"), QStringLiteral("Refresh"),
                                            QStringLiteral("staffAttendanceRefresh"));
    connect(refreshButton, &QToolButton::clicked, this, [this] { refresh(); });
    export_ = CardActionHelper::buildExportMenu(QStringLiteral("Staff Attendance Report"),
                                                exportOptions(c, std::nullopt));
    export_->setObjectName(QStringLiteral("staffAttendanceExport"));
    export_->setAccessibleName(QStringLiteral("Export Staff Attendance Report"));
    QToolButton* leave =
        iconButton(QStringLiteral("event_note"), QStringLiteral("Leave Management"),
                   QStringLiteral("staffLeaveManagement"));
    // Opens the owner's view, with approve and reject. The lambda captures nothing, as show() is
    // static.
    connect(leave, &QToolButton::clicked, this, [] { LeaveManagementScreen::show(true); });
    AppBarOptions bar;
    bar.actions = {leave, refreshButton, export_};

    list_ = new PagedListView();
    list_->setObjectName(QStringLiteral("staffAttendanceList"));
    list_->setAccessibleName(QStringLiteral("Staff Attendance"));
    list_->setOpaquePage();
    // buildHeader() also sets employees_, which refreshEmployeeChoices() uses, so it has to run
    // before the employee listeners are added below.
    list_->setHeader(buildHeader());
    // The user id alone would not be a unique key when one employee has several rows, so the
    // position is added: user 7 in the fourth row gives "7#3", and a row without a user gives
    // "#3". The factory gives no widget for a position past the end, and puts the gap above each
    // row but the first, so none trails the last.
    list_->setRecords(
        PagedListView::countOf(&c->reportList),
        [c](int index) {
            const Row& row = c->reportList.at(index);
            return row.userId ? QStringLiteral("%1#%2").arg(*row.userId).arg(index)
                              : QStringLiteral("#%1").arg(index);
        },
        [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) -> QWidget* {
            AttendanceController* ctl = controller_.get();
            if (index < 0 || index >= ctl->reportList.size())
                return nullptr;
            auto* holder = new QWidget(parent);
            auto* column = new QVBoxLayout(holder);
            column->setContentsMargins(0, index > 0 ? kRowGap : 0, 0, 0);
            column->addWidget(new StaffAttendanceRowCard(ctl, ctl->reportList.at(index),
                                                         [this](const Row& row) { openRow(row); }));
            return holder;
        });
    // The list holds this subscription itself, so it ends with the list and not with watches_. It
    // passes on single changes; whether rows or a placeholder show is decided separately by
    // updateBody().
    list_->keep(
        c->reportList.listenChanges([list = list_](const platform::state::RxListChange& change) {
            list->applyChange(change);
        }));

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { refresh(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Staff Attendance"), bar));
    column->addWidget(list_, 1);

    // Generic, so one lambda fits observables of different types. Besides the rows and the load
    // state, it follows the search text, the employee and the start date, because emptyText()
    // reads them and the message would otherwise go stale.
    const auto body = [this](const auto&) { updateBody(); };
    watches_.push_back(c->reportList.listen(body));
    watches_.push_back(c->isLoading.listen(body));
    watches_.push_back(c->hasLoaded.listen(body));
    watches_.push_back(c->searchQuery.listen(body));
    watches_.push_back(c->selectedEmployeeId.listen(body));
    watches_.push_back(c->startDate.listen(body));
    watches_.push_back(c->employeeList.listen([this](const auto&) { refreshEmployeeChoices(); }));
    // The selection is followed as well as the employee list, so a choice cleared or changed
    // through the controller also shows in the dropdown.
    watches_.push_back(
        c->selectedEmployeeId.listen([this](const auto&) { refreshEmployeeChoices(); }));
    // Sets the first body from the controller's present state instead of waiting for a change.
    updateBody();

    // After the first frame: wait for a fresh answer, and ask for one when nothing shows. A
    // first load already running drops the request and ends the wait itself.
    QTimer::singleShot(0, this, [this] {
        AttendanceController* ctl = controller_.get();
        // With no rows, this turns the body to the spinner. Rows kept from earlier stay visible,
        // since updateBody() looks at them first, and then no request is made here.
        ctl->hasLoaded.set(false);
        if (ctl->reportList.isEmpty())
            start(ctl->refreshAllData({.force = false, .silent = true}),
                  QStringLiteral("Error refreshing attendance: "), this);
    });
}

StaffAttendanceListScreen::~StaffAttendanceListScreen() {
    // Must come first: the listeners use list_ and employees_, which the delete below destroys.
    watches_.clear();
    // The cards and the header read the controller: they go while it still lives.
    delete list_;
}

QWidget* StaffAttendanceListScreen::buildHeader() {
    AttendanceController* c = controller_.get();
    const std::shared_ptr<AttendanceController> shared = controller_;
    auto* header = new QWidget();
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(PagedListView::sideMargin, 12, PagedListView::sideMargin, 12);
    column->setSpacing(10);

    GenericSearchFilterRow::Config search;
    // Points at a field of the controller but shares ownership of the whole controller, so the
    // search row can keep the field without the controller going away under it. The date bindings
    // below work the same way.
    search.searchQuery = std::shared_ptr<platform::state::Rx<QString>>(shared, &c->searchQuery);
    search.onSearchChanged = [c](const QString& text) { c->updateSearch(text); };
    search.showDateFilter = true;
    search.date.selectedPresetLabel =
        std::shared_ptr<platform::state::Rx<QString>>(shared, &c->selectedPreset);
    search.date.filterStartDate = std::shared_ptr<DateFilterBinding::DateRx>(shared, &c->startDate);
    search.date.filterEndDate = std::shared_ptr<DateFilterBinding::DateRx>(shared, &c->endDate);
    search.date.onPresetSelected = [this](const QString& label) { choosePreset(label); };
    // The range is set before the filter is applied, so the request sees the new dates. If setting
    // it throws, nothing is fetched.
    search.date.onCustomRangeSelected = [c](const QDate& from, const QDate& to) {
        guarded(QStringLiteral("Error applying custom range: "), [&] {
            c->setCustomRange(from, to);
            start(c->applyDateFilter(), QStringLiteral("Error fetching attendance report: "), c);
        });
    };
    search.date.onClearDateFilter = [c] {
        start(c->clearDateFilter(), QStringLiteral("Error clearing date filter: "), c);
    };
    searchRow_ = new GenericSearchFilterRow(std::move(search));
    column->addWidget(searchRow_);

    employees_ = new CustomSearchDropdown(QStringLiteral("Select Employee"), {}, QVariant(),
                                          [this](const QVariant& value) { chooseEmployee(value); });
    employees_->setObjectName(QStringLiteral("staffEmployeeDropdown"));
    employees_->setAccessibleName(QStringLiteral("Select Employee"));
    employees_->setShowLabel(true);
    employees_->setOnClear([this] {
        start(controller_->clearEmployeeFilter(),
              QStringLiteral("Error clearing employee filter: "), this);
    });
    column->addWidget(employees_);
    // Fills the dropdown with what the controller already holds; a listener would wait for the
    // next change. It needs employees_ to be set.
    refreshEmployeeChoices();
    return header;
}

// Rebuilds all choices from the controller. The "all" entry comes first, and rows without a user
// id or with id 0 are left out: ids 7, 0 and none give "all" and "7".
void StaffAttendanceListScreen::refreshEmployeeChoices() {
    QList<DropdownItem> items;
    items.append({QStringLiteral("all"), kAllEmployees,
                  [] { return new CustomEmployeeAvatar(kAllEmployees, 24, 9); }});
    for (const Row& row : controller_->employeeList.get()) {
        if (!row.userId || *row.userId == 0)
            continue;
        const QString name = row.name.value_or(kUnknownEmployee);
        // The id is stored as text, the form in which selectedEmployeeId holds the selection. The
        // name is captured by value, as the avatar may be built after `row` is gone.
        items.append({QString::number(*row.userId), name,
                      [name] { return new CustomEmployeeAvatar(name, 24, 9); }});
    }
    // The items go in before the value, so the selection is set against the new choices.
    employees_->setItems(std::move(items));
    const QString selected = controller_->selectedEmployeeId.get();
    // An empty selection becomes an invalid value, meaning nothing is chosen; "all" is a choice of
    // its own.
    employees_->setValue(selected.isEmpty() ? QVariant() : QVariant(selected));
}

void StaffAttendanceListScreen::chooseEmployee(const QVariant& value) {
    AttendanceController* c = controller_.get();
    // An invalid value and an empty text both end up as an empty id, which clears the filter.
    // "all" is instead passed on as a selection with its own name.
    const QString id = value.isValid() ? value.toString() : QString();
    const QString prefix = QStringLiteral("Error selecting employee: ");
    if (id.isEmpty()) {
        start(c->clearEmployeeFilter(), prefix, this);
        return;
    }
    if (id == u"all") {
        start(c->selectEmployee(id, kAllEmployees), prefix, this);
        return;
    }
    const QList<Row>& rows = c->employeeList.get();
    QString name;
    const Row* match = rows.isEmpty() ? nullptr : &rows.first();
    for (const Row& row : rows) {
        // Compared as text, because the dropdown's values are the ids turned into strings.
        if (row.userId && QString::number(*row.userId) == id) {
            match = &row;
            break;
        }
    }
    if (match)
        name = match->name.value_or(QString());
    start(c->selectEmployee(id, name), prefix, this);
}

void StaffAttendanceListScreen::choosePreset(const QString& label) {
    AttendanceController* c = controller_.get();
    guarded(QStringLiteral("Error applying preset: "), [&] {
        // A label that matches none of the six presets returns from the lambda, so neither the
        // dates nor the rows change. A custom range comes in through onCustomRangeSelected
        // instead.
        if (label == DatePresetHelper::kToday)
            c->setPresetToday();
        else if (label == DatePresetHelper::kYesterday)
            c->setPresetYesterday();
        else if (label == DatePresetHelper::kLast7Days)
            c->setPresetLast7Days();
        else if (label == DatePresetHelper::kLast30Days)
            c->setPresetLast30Days();
        else if (label == DatePresetHelper::kThisMonth)
            c->setPresetThisMonth();
        else if (label == DatePresetHelper::kLastMonth)
            c->setPresetLastMonth();
        else
            return;
        // Reached only after a preset has set the dates, which the request depends on.
        start(c->applyDateFilter(), QStringLiteral("Error fetching attendance report: "), c);
    });
}

void StaffAttendanceListScreen::openRow(const Row& row) {
    // Without a real user there is no key to look up, so the click does nothing.
    if (!row.userId || *row.userId == 0)
        return;
    const QString date = row.date.value_or(QString());
    // attendanceMap is looked up by user id and date joined with "_"; user 7 without a date gives
    // "7_".
    const QString key = QString::number(*row.userId) + QLatin1Char('_') + date;
    AttendanceController* c = controller_.get();
    std::optional<platform::json::JsonObject> entry;
    // contains() keeps a missing entry apart from one that is there but empty: when missing,
    // `entry` stays unset and the sheet opens with the row alone.
    if (c->attendanceMap.contains(key))
        entry = c->attendanceMap.value(key);
    ActivityLogBottomSheet::show(date, row, row.name.value_or(QStringLiteral("Unknown")), entry);
}

void StaffAttendanceListScreen::refresh() {
    // Uses the default options, unlike the silent, unforced request made when the screen opens.
    start(controller_->refreshAllData(), QStringLiteral("Error refreshing attendance: "), this);
}

QString StaffAttendanceListScreen::emptyText() const {
    const AttendanceController* c = controller_.get();
    // Any one of the filters is enough to change the wording. The start date stands for the whole
    // date range.
    const bool filtered = !c->searchQuery.get().isEmpty() ||
                          !c->selectedEmployeeId.get().isEmpty() || c->startDate.get().has_value();
    return filtered ? QStringLiteral("No Data found")
                    : QStringLiteral("No attendance records found");
}

void StaffAttendanceListScreen::updateBody() {
    const AttendanceController* c = controller_.get();
    // Rows win over the load state, so a reload with rows on screen does not replace them with a
    // spinner.
    const bool empty = c->reportList.isEmpty();
    if (!empty) {
        body_ = Body::Rows;
        list_->setPlaceholder(nullptr);
        return;
    }
    // Not loaded counts like loading, so the empty text does not appear before the first answer
    // has come.
    if (c->isLoading.get() || !c->hasLoaded.get()) {
        // Several observables can fire during one load; the spinner already shown is kept, so its
        // animation does not restart. A new one is made when another body was shown or the list
        // has no placeholder.
        if (body_ != Body::Spinner || list_->placeholder() == nullptr)
            list_->setPlaceholder(spinnerBox());
        body_ = Body::Spinner;
        return;
    }
    // Built anew on each call, unlike the spinner, because the message depends on the filters of
    // the moment.
    body_ = Body::Empty;
    EmptyStateWidget::Options options;
    options.message = emptyText();
    options.icon = QStringLiteral("description");
    auto* placeholder = new EmptyStateWidget(options);
    placeholder->setObjectName(QStringLiteral("staffAttendanceEmpty"));
    list_->setPlaceholder(placeholder);
}

} // namespace corvane
