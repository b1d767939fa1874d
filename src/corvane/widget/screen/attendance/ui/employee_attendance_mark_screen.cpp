/*
 * Shows the signed-in employee's day: profile card, live work and break totals, the check button
 * and the sessions inside the chosen range. User actions go to the shared controller, and results
 * come back through listeners on its observable fields, which refresh the button, the session rows
 * or the visible page. The header is built once and holds widgets that the listeners write to, so
 * it has to exist before they are attached. Session rows are kept in sessions_, a filtered copy of
 * the employee's check-in history that the list reads by index. On destruction the listeners go
 * first, then the widgets, then the controller reference.
 */
#include "corvane/widget/screen/attendance/ui/employee_attendance_mark_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_employee_avatar.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/preset_dropdown.h"
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"
#include "corvane/widget/screen/attendance/ui/leave_management_screen.h"
#include "corvane/widget/screen/attendance/widgets/attendance_history_card.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/date_range_picker.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QString kNoLogs = QStringLiteral("No logs for today");
const QString kNoLogsInRange = QStringLiteral("No logs found for selected date range");

QLabel* label(const QString& text, const QString& sheet, const QString& name = {}) {
    auto* shown = new QLabel(text);
    // Names and roles come from loaded data. With QLabel's default automatic format, text that
    // looks like HTML would be rendered as rich text; plain text shows it as it is.
    shown->setTextFormat(Qt::PlainText);
    shown->setStyleSheet(themed(sheet));
    if (!name.isEmpty())
        shown->setObjectName(name);
    return shown;
}

QWidget* card(const QString& name) {
    auto* box = new QWidget();
    box->setObjectName(name);
    // Asks Qt to paint this plain widget from its style sheet. The sheet selects by object name,
    // so the border and background stay on the box and are not repeated on the labels inside it;
    // `name` must therefore be usable as a style sheet id, such as "attendanceBreak".
    box->setAttribute(Qt::WA_StyledBackground, true);
    box->setStyleSheet(
        themed(QStringLiteral(
                   "#%1 { background: @surface; border: 1px solid @line; border-radius: 14px; }")
                   .arg(name)));
    return box;
}

// One stat card: the icon, the value in bold and the caption below it.
QWidget* statCard(const QString& name, const QString& icon, const QColor& colour,
                  const QString& caption, QLabel** value) {
    QWidget* box = card(name);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(4);
    column->addWidget(platform::ui::makeMaterialIcon(icon, 22, colour));
    *value =
        label(QString(), QStringLiteral("font-size: 16px; font-weight: 700; color: @strongText;"),
              name + QStringLiteral("Value"));
    // The caller gets this label through `value` and may write to it later, but the layout makes
    // it a child of the card, so it must not be used after the card is deleted. It starts blank,
    // and its object name is the card's name plus "Value".
    column->addWidget(*value);
    column->addWidget(label(caption, QStringLiteral("font-size: 12px; color: @mutedText;")));
    return box;
}

constexpr int kRowGap = 12;

// The message shown in place of the sessions, under a faded history icon.
QWidget* emptyRow(QWidget* parent, const QString& message) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("attendanceNoSessions"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 32, 0, 32);
    column->setSpacing(8);
    column->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("history"), 40, ThemeColors::subtleText()), 0,
        Qt::AlignHCenter);
    column->addWidget(label(message, QStringLiteral("font-size: 14px; color: @mutedText;"),
                            QStringLiteral("attendanceNoSessionsText")),
                      0, Qt::AlignHCenter);
    return row;
}

} // namespace

EmployeeAttendanceMarkScreen::EmployeeAttendanceMarkScreen(QWidget* parent)
    : QWidget(parent)
    , controller_(platform::state::Registry::instance().put<AttendanceController>(
          [] { return std::make_shared<AttendanceController>(); })) {
    setObjectName(QStringLiteral("employeeAttendanceMarkScreen"));
    AttendanceController* c = controller_.get();

    auto* refreshButton = new QToolButton();
    refreshButton->setObjectName(QStringLiteral("attendanceRefreshButton"));
    refreshButton->setAccessibleName(QStringLiteral("Refresh"));
    refreshButton->setToolTip(QStringLiteral("Refresh"));
    refreshButton->setAutoRaise(true);
    refreshButton->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22,
                                                                  ThemeColors::strongText())));
    connect(refreshButton, &QToolButton::clicked, this, [this] { refresh(); });
    auto* leaveButton = new QToolButton();
    leaveButton->setObjectName(QStringLiteral("attendanceLeaveButton"));
    leaveButton->setAccessibleName(QStringLiteral("Leave Management"));
    leaveButton->setToolTip(QStringLiteral("Leave Management"));
    leaveButton->setAutoRaise(true);
    leaveButton->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("calendar_today"),
                                                                22, ThemeColors::strongText())));
    connect(leaveButton, &QToolButton::clicked, this, [] { LeaveManagementScreen::show(false); });
    AppBarOptions bar;
    bar.actions = {leaveButton, refreshButton};

    list_ = new PagedListView();
    list_->setAccessibleName(QStringLiteral("Activity Log"));
    // buildHeader sets workValue_, breakValue_ and checkButton_. The listeners and the first
    // updates further down use all three without a null check, so this call has to stay ahead of
    // them.
    list_->setHeader(buildHeader());
    // Without sessions the one row is the message, so the page above it (the check button
    // among it) always shows.
    PagedListView::Config config;
    config.count = [this] { return sessions_.isEmpty() ? 1 : int(sessions_.size()); };
    // The count, the ids and the factory test the same sessions_.isEmpty() and must agree. With no
    // sessions there is one row with the id "#empty"; with three sessions there are the rows "#0",
    // "#1" and "#2". An id is a position in sessions_, not an identity of the session, so it can
    // stand for another session after the list is filtered again.
    config.idAt = [this](int index) {
        return sessions_.isEmpty() ? QStringLiteral("#empty") : QStringLiteral("#%1").arg(index);
    };
    config.factory = [this](QWidget* parent, int index,
                            std::shared_ptr<RecordCardState>) -> QWidget* {
        if (sessions_.isEmpty())
            return emptyRow(parent, emptyText_);
        auto* row = new QWidget(parent);
        auto* column = new QVBoxLayout(row);
        // The gap sits above a card, not below it: index 0 gets 0 and each later index gets 12, so
        // the first card adds no space under the header and the last leaves none behind it. The
        // wrapper row exists to carry this margin.
        column->setContentsMargins(0, index > 0 ? kRowGap : 0, 0, 0);
        column->addWidget(new AttendanceHistoryCard(sessions_.at(index)));
        return row;
    };
    config.onRefresh = [this] { refresh(); };
    list_->configure(std::move(config));

    auto* spinnerPage = new QWidget();
    auto* spinnerLayout = new QVBoxLayout(spinnerPage);
    spinnerLayout->addWidget(new ScrollToLoadSpinner(false, 0, 32), 0, Qt::AlignCenter);
    stack_ = new QStackedWidget();
    // The order of these two calls fixes the page numbers that updateBody uses: 0 is the spinner,
    // 1 is the list.
    stack_->addWidget(spinnerPage);
    stack_->addWidget(list_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Attendance"), bar));
    column->addWidget(stack_, 1);

    // One change of the own row affects three things: the check button, the sessions and whether
    // the spinner may give way. The rows are rebuilt before the page is switched, so the list is
    // up to date when it comes to the front. The profile card is not handled here, as its own
    // rebuilder watches the same field.
    watches_.push_back(c->currentEmployee.listen([this](const auto&) {
        updateOwnRow();
        updateSessions();
        updateBody();
    }));
    watches_.push_back(c->isLoading.listen([this](bool) { updateBody(); }));
    // Both ends of the range are watched because either can change alone. When a preset moves
    // both, the filter may run with one new and one old end first; the last run sees both new
    // values and decides what is shown.
    watches_.push_back(c->startDate.listen([this](const auto&) { updateSessions(); }));
    watches_.push_back(c->endDate.listen([this](const auto&) { updateSessions(); }));
    watches_.push_back(
        c->workDuration.listen([this](const QString& v) { workValue_->setText(v); }));
    watches_.push_back(
        c->breakDuration.listen([this](const QString& v) { breakValue_->setText(v); }));
    // The value labels were created blank. Copying the present values in here, and running the
    // three updates once, fills the page at once instead of leaving it waiting for the next
    // change.
    workValue_->setText(c->workDuration.get());
    breakValue_->setText(c->breakDuration.get());
    updateOwnRow();
    updateSessions();
    updateBody();
}

EmployeeAttendanceMarkScreen::~EmployeeAttendanceMarkScreen() {
    // The listeners write to labels and a button that live inside stack_, and the controller is
    // shared, so it may go on changing after this screen is gone. Deleting stack_ here rather than
    // leaving it to the QWidget destructor also matters for the members: that destructor runs
    // after sessions_ and controller_ are destroyed, while the list's callbacks use both.
    watches_.clear();
    // The cards and the header read the controller: they go while it still lives.
    delete stack_;
}

// Called once, from the constructor, so the pointers it stores in members stay valid until stack_
// is deleted. Only the profile card and the preset control are rebuilt on changes, and no member
// points into either of them; a widget that has to be remembered should stay outside the
// rebuilders.
QWidget* EmployeeAttendanceMarkScreen::buildHeader() {
    AttendanceController* c = controller_.get();
    auto* header = new QWidget();
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(PagedListView::sideMargin, 12, PagedListView::sideMargin, 8);
    column->setSpacing(12);

    auto* profile = new platform::ui::RxRebuilder([this] { return buildProfile(); });
    profile->watch(c->currentEmployee);
    column->addWidget(profile);

    auto* stats = new QHBoxLayout();
    stats->setSpacing(12);
    stats->addWidget(statCard(QStringLiteral("attendanceTotalWork"), QStringLiteral("timer"),
                              detail::argb(Shades::blue500), QStringLiteral("Total Work"),
                              &workValue_),
                     1);
    stats->addWidget(statCard(QStringLiteral("attendanceBreak"), QStringLiteral("hourglass_empty"),
                              detail::argb(Shades::orange500), QStringLiteral("Break"),
                              &breakValue_),
                     1);
    column->addLayout(stats);

    // The same call serves both captions. No user id is passed, which makes the controller act for
    // the signed-in employee, and the screen does not tell it whether "Check In" or "Check Out"
    // was showing.
    checkButton_ = new NormalButton(QStringLiteral("Check In"), [this] {
        ControllerRequest::startLogged(controller_->markAttendance(),
                                       QStringLiteral("Error marking attendance: "), this);
    });
    checkButton_->setObjectName(QStringLiteral("attendanceCheckButton"));
    // This hands the button the address of a field inside the controller, one more reason for the
    // header to be deleted while controller_ is still held.
    checkButton_->setIsLoading(&c->isMarking);
    column->addWidget(checkButton_);

    auto* logHeader = new QHBoxLayout();
    logHeader->addWidget(label(QStringLiteral("Activity Log"),
                               QStringLiteral("font-size: 16px; font-weight: 700; color: "
                                              "@headingText;")));
    logHeader->addStretch(1);
    auto* presets = new platform::ui::RxRebuilder([this] { return buildPresetControl(); });
    // The watched fields are exactly the three that buildPresetControl reads. A field read there
    // but not watched here would leave an outdated choice or range on display.
    presets->watch(c->selectedPreset);
    presets->watch(c->startDate);
    presets->watch(c->endDate);
    logHeader->addWidget(presets);
    column->addLayout(logHeader);
    return header;
}

QWidget* EmployeeAttendanceMarkScreen::buildProfile() {
    const std::optional<AttendenceEmlpoyeeListData>& own = controller_->currentEmployee.get();
    const QString name = own ? own->name.value_or(QString()) : QString();
    const QString role = own ? own->role.value_or(QString()) : QString();
    // Only the value 1 means checked in; a missing row or another value gives "OFF DUTY".
    // updateOwnRow makes the same test for the button, and the two must change together, or the
    // badge and the caption could contradict each other.
    const bool onDuty = own && own->isCheckIn == 1;

    QWidget* box = card(QStringLiteral("attendanceProfileCard"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    // A missing row, a missing name and an empty name are treated alike: the avatar is drawn for
    // "U" and the name line reads "Loading...". The role falls back in the same way to "Employee".
    row->addWidget(new CustomEmployeeAvatar(name.isEmpty() ? QStringLiteral("U") : name, 48, 18));
    auto* names = new QVBoxLayout();
    names->setSpacing(2);
    names->addWidget(label(name.isEmpty() ? QStringLiteral("Loading...") : name,
                           QStringLiteral("font-size: 16px; font-weight: 700; color: @strongText;"),
                           QStringLiteral("attendanceOwnName")));
    names->addWidget(label(role.isEmpty() ? QStringLiteral("Employee") : role,
                           QStringLiteral("font-size: 13px; color: @mutedText;"),
                           QStringLiteral("attendanceOwnRole")));
    row->addLayout(names, 1);
    QLabel* badge = label(onDuty ? QStringLiteral("ON DUTY") : QStringLiteral("OFF DUTY"),
                          onDuty ? QStringLiteral("font-size: 12px; font-weight: 700; color: "
                                                  "@green600; background: @green50; padding: 4px "
                                                  "10px; border-radius: 10px;")
                                 : QStringLiteral("font-size: 12px; font-weight: 700; color: "
                                                  "@red500; background: @red50; padding: 4px "
                                                  "10px; border-radius: 10px;"),
                          QStringLiteral("attendanceDutyBadge"));
    row->addWidget(badge, 0, Qt::AlignVCenter);
    return box;
}

QWidget* EmployeeAttendanceMarkScreen::buildPresetControl() {
    AttendanceController* c = controller_.get();
    // The control receives the choice and range as they are at this moment. It is not updated
    // afterwards; the rebuilder in the header replaces it when one of them changes.
    auto* control = new PresetDropdown(
        c->selectedPreset.get(), c->startDate.get(), c->endDate.get(),
        [this](const QString& chosen) { choosePreset(chosen); },
        [this] {
            ControllerRequest::startLogged(controller_->clearDateFilter(),
                                           QStringLiteral("Error fetching attendance report: "),
                                           this);
        });
    control->setObjectName(QStringLiteral("attendancePresets"));
    return control;
}

// Choosing a preset starts no request from here. It sets the range in the controller, and the
// listeners on the start and end date then filter the history already loaded. Clearing the range
// is different: it goes through clearDateFilter as a task.
void EmployeeAttendanceMarkScreen::choosePreset(const QString& chosen) {
    AttendanceController* c = controller_.get();
    if (chosen == DatePresetHelper::kCustomRange) {
        const QPointer<EmployeeAttendanceMarkScreen> self(this);
        // The picker can stay open longer than this screen exists, so the coroutine holds a
        // QPointer, which turns null when the screen is destroyed. It is passed as a parameter and
        // not captured, because parameters are copied into the coroutine frame, whereas captures
        // belong to the temporary lambda and would be gone once the coroutine resumes.
        platform::async::fireAndForget(
            [](QPointer<EmployeeAttendanceMarkScreen> screen) -> QCoro::Task<> {
                auto picking = platform::ui::showDateRangePicker(screen, QDate(2000, 1, 1),
                                                                 QDate(2100, 1, 1), std::nullopt);
                const std::optional<platform::ui::DateRange> range = co_await std::move(picking);
                // Checked after the wait, not before: the screen may have gone in the meantime,
                // and a picker that returns no range leaves the present one untouched.
                if (screen && range)
                    screen->controller_->setCustomRange(range->start, range->end);
            }(self),
            this);
    } else if (chosen == DatePresetHelper::kToday) {
        c->setPresetToday();
    } else if (chosen == DatePresetHelper::kYesterday) {
        c->setPresetYesterday();
    } else if (chosen == DatePresetHelper::kLast30Days) {
        c->setPresetLast30Days();
    } else if (chosen == DatePresetHelper::kThisMonth) {
        c->setPresetThisMonth();
    } else if (chosen == DatePresetHelper::kLastMonth) {
        c->setPresetLastMonth();
    } else {
        // The last seven days double as the fallback for a text that matches none of the cases
        // above, so a new preset needs its own branch.
        c->setPresetLast7Days();
    }
}

void EmployeeAttendanceMarkScreen::scrollToTop() {
    // list_ is created in the constructor and kept behind the spinner, so this also works while
    // the spinner page is in front.
    list_->verticalScrollBar()->setValue(0);
}

// Shared by the toolbar button and the list's own refresh. It asks for the employee list and not
// for the report, and leaves the chosen range as it is. The task returns no value; the page
// changes through the listeners.
void EmployeeAttendanceMarkScreen::refresh() {
    ControllerRequest::startLogged(controller_->fetchEmployeeList(),
                                   QStringLiteral("Error fetching employee list: "), this);
}

void EmployeeAttendanceMarkScreen::updateOwnRow() {
    const std::optional<AttendenceEmlpoyeeListData>& own = controller_->currentEmployee.get();
    const bool onDuty = own && own->isCheckIn == 1;
    checkButton_->setText(onDuty ? QStringLiteral("Check Out") : QStringLiteral("Check In"));
    // Copied from the caption so that a screen reader announces the action the button now offers.
    checkButton_->setAccessibleName(checkButton_->text());
    checkButton_->setIcon(NormalButtonIcon{
        onDuty ? QStringLiteral("logout") : QStringLiteral("login"), 18, ThemeColors::onAccent()});
    checkButton_->setBackgroundColor(onDuty ? detail::argb(Shades::red500)
                                            : detail::argb(Shades::green600));
}

void EmployeeAttendanceMarkScreen::updateSessions() {
    AttendanceController* c = controller_.get();
    const std::optional<AttendenceEmlpoyeeListData>& own = c->currentEmployee.get();
    sessions_.clear();
    // Kept apart from sessions_.isEmpty(), because an absent history and a history with no session
    // left after the filter lead to different messages.
    const bool hasHistory = own && own->checkInHistory && !own->checkInHistory->isEmpty();
    if (hasHistory) {
        for (const auto& session : *own->checkInHistory) {
            // An entry without a check-in time is skipped before parsing. parseTime answers the
            // present moment for a text without ":", so "-" would otherwise pass as a session that
            // started now.
            if (!session.checkInTime || *session.checkInTime == u"-")
                continue;
            // parseTime places a clock time on today's date: "09:30 AM" becomes today at 09:30. It
            // is kept when no range is set or when the range includes today, as with the last
            // seven days.
            if (c->isDateInRange(AttendanceController::parseTime(*session.checkInTime)))
                sessions_.append(session);
        }
    }
    // No history gives "No logs for today"; a history of which nothing was kept gives the range
    // message; with at least one session kept the text is empty, since the message row is not
    // built.
    emptyText_ = !hasHistory ? kNoLogs : (sessions_.isEmpty() ? kNoLogsInRange : QString());
    // Comes last because the list's callbacks read sessions_ and emptyText_; resetting earlier
    // could build rows from a half-filled list.
    list_->rowsReset();
}

void EmployeeAttendanceMarkScreen::updateBody() {
    stack_->setCurrentIndex(showsSpinner() ? 0 : 1);
}

bool EmployeeAttendanceMarkScreen::showsSpinner() const {
    // The spinner is for loading with nothing to show yet. Once an own row exists, a reload keeps
    // the list in place, and if loading ends without a row the list page appears with its message
    // and the check button.
    return !controller_->currentEmployee.get() && controller_->isLoading.get();
}

QString EmployeeAttendanceMarkScreen::emptyText() const {
    // Empty while sessions are shown, otherwise the message of the single placeholder row.
    return emptyText_;
}

} // namespace corvane
