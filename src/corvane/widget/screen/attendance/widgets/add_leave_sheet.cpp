/*
 * Collects a leave request, checks it and files it through the attendance controller. Field
 * callbacks store the chosen values and set a pair of marks, error and valid, for each field;
 * listeners on those marks redraw the fields, so the code that sets a mark does not touch the
 * field's look itself. A press on the button runs validate inside a coroutine, then files the
 * request and closes the sheet with true if it was accepted. The button's busy state joins the
 * sheet's own press flag with the controller's submitting flag. In the owner's view an employee
 * must be chosen too.
 */
#include "corvane/widget/screen/attendance/widgets/add_leave_sheet.h"

#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/generic_bottom_sheet_wrapper.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The day comes from the application's clock object and not from QDate directly, so the date
// limits follow that clock.
QDate today() {
    return platform::async::Clock::instance().now().date();
}

// The pickers work with date and time while the sheet keeps plain days; midnight fills the time
// part, and dayOf drops it again on the way back. No day stays no day.
std::optional<QDateTime> asMoment(const std::optional<QDate>& date) {
    if (!date)
        return std::nullopt;
    return QDateTime(*date, QTime(0, 0));
}

std::optional<QDate> dayOf(const std::optional<QDateTime>& moment) {
    // An invalid moment counts as no choice, so an invalid date is never stored as a chosen day.
    if (!moment || !moment->isValid())
        return std::nullopt;
    return moment->date();
}

} // namespace

AddLeaveSheet::AddLeaveSheet(std::shared_ptr<AttendanceController> controller, bool isOwnerView,
                             QWidget* parent)
    : QWidget(parent)
    , c_(std::move(controller))
    , isOwnerView_(isOwnerView)
    , reasonText_(std::make_unique<TextEditingController>()) {
    setObjectName(QStringLiteral("addLeaveSheet"));
    // The callbacks hold a guarded pointer, which turns null when the sheet is destroyed, so a
    // late call finds nothing to act on.
    const QPointer<AddLeaveSheet> self(this);
    // buildContent runs while the arguments are evaluated, so the fields and the button exist
    // before the listeners below are attached and before updateBusy and showMarks use them.
    frame_ = new GenericBottomSheetWrapper(
        QStringLiteral("Apply for Leave"), buildContent(),
        [self] {
            if (self)
                platform::ui::OverlayHost::closeEnclosing(self, QVariant());
        },
        true, ThemeColors::panel());
    frame_->setObjectName(QStringLiteral("addLeaveSheetFrame"));
    // The fields take the keys and are scrolled into view as they take the focus; the scroll
    // area itself is no stop of Tab.
    for (auto* scroller : frame_->findChildren<QScrollArea*>()) {
        scroller->setFocusPolicy(Qt::NoFocus);
        scroller->setAccessibleName(QStringLiteral("Apply for Leave"));
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame_);

    // Takes the new value as a generic argument and ignores it: showMarks reads the current marks
    // of the fields again, so one listener serves the four states.
    const auto marks = [self](const auto&) {
        if (self)
            self->showMarks();
    };
    for (auto* flags : {&employeeMarks_, &startMarks_, &endMarks_, &reasonMarks_})
        watches_.push_back(flags->listen(marks));
    const auto busy = [self](const bool&) {
        if (self)
            self->updateBusy();
    };
    watches_.push_back(pressed_.listen(busy));
    watches_.push_back(c_->isSubmittingLeave.listen(busy));
    // Sets the starting look explicitly. The controller may already be submitting when the sheet
    // opens, and then the button has to start out busy.
    updateBusy();
    showMarks();
}

// The order matters. Members are destroyed before the QWidget base deletes the child widgets, so
// the button would outlive busy_, whose address it was given. The listeners are dropped first,
// then the button is detached from that state.
AddLeaveSheet::~AddLeaveSheet() {
    watches_.clear();
    submit_->setIsLoading(nullptr);
}

QString AddLeaveSheet::reason() const {
    return reasonText_->text();
}

QWidget* AddLeaveSheet::buildContent() {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("addLeaveContent"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(0);
    // Outside the owner's view the employee field is never created, so employee_ has to be checked
    // before use, as showMarks does.
    if (isOwnerView_) {
        column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("EMPLOYEE")));
        column->addWidget(buildEmployeeField());
    }
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("DURATION")));
    column->addWidget(buildDates());
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("REASON")));
    column->addWidget(buildReason());
    column->addSpacing(20);

    const QPointer<AddLeaveSheet> self(this);
    submit_ = new NormalButton(QStringLiteral("Submit Request"), [self] {
        if (self)
            self->submit();
    });
    submit_->setObjectName(QStringLiteral("submitLeaveButton"));
    submit_->setAccessibleName(QStringLiteral("Submit Request"));
    submit_->setIsLoading(&busy_);
    // The wrapper goes into the layout in place of the button and is what runSubmit hands to the
    // validation helper.
    shake_ = new ShakeWidget(submit_);
    column->addWidget(shake_);
    return body;
}

QWidget* AddLeaveSheet::buildEmployeeField() {
    employee_ = new BorderTextField;
    employee_->setObjectName(QStringLiteral("leaveEmployeeField"));
    employee_->setLabel(QStringLiteral("Select Employee"));
    employee_->setHint(QStringLiteral("Choose employee"));
    employee_->setAccessibleName(QStringLiteral("Select Employee"));
    QList<DropdownItem> items;
    // The choices are taken from the controller's list once, when the sheet is built. Rows without
    // a user id are left out, because the id is the value chooseEmployee turns back into a number.
    for (const AttendanceController::Row& row : c_->employeeList.get()) {
        if (!row.userId)
            continue;
        items.append({QVariant(QString::number(*row.userId)),
                      row.name.value_or(QStringLiteral("Unknown")),
                      {}});
    }
    employee_->setDropdownItems(items);
    const QPointer<AddLeaveSheet> self(this);
    employee_->setOnDropdownChanged([self](const QVariant& value) {
        if (self)
            self->chooseEmployee(value);
    });
    return employee_;
}

QWidget* AddLeaveSheet::buildDates() {
    const QPointer<AddLeaveSheet> self(this);
    startField_ = new CustomDateTimePicker;
    startField_->setObjectName(QStringLiteral("leaveStartField"));
    startField_->setLabel(QStringLiteral("Start Date"));
    startField_->setHint(QStringLiteral("DD-MM-YYYY"));
    startField_->setAccessibleName(QStringLiteral("Start Date"));
    startField_->setIncludeTime(false);
    startField_->setFirstDate(asMoment(today()));
    startField_->setOnDateSelected([self](std::optional<QDateTime> picked) {
        if (self)
            self->chooseStart(dayOf(picked));
    });

    endField_ = new CustomDateTimePicker;
    endField_->setObjectName(QStringLiteral("leaveEndField"));
    endField_->setLabel(QStringLiteral("End Date"));
    endField_->setHint(QStringLiteral("DD-MM-YYYY"));
    endField_->setAccessibleName(QStringLiteral("End Date"));
    endField_->setIncludeTime(false);
    endField_->setFirstDate(asMoment(today()));
    endField_->setOnDateSelected([self](std::optional<QDateTime> picked) {
        if (self)
            self->chooseEnd(dayOf(picked));
    });

    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(startField_, 1);
    line->addWidget(endField_, 1);
    return row;
}

QWidget* AddLeaveSheet::buildReason() {
    reasonField_ = new BorderTextField;
    reasonField_->setObjectName(QStringLiteral("leaveReasonField"));
    reasonField_->setHint(QStringLiteral("Enter reason for leave..."));
    reasonField_->setAccessibleName(QStringLiteral("Reason"));
    reasonField_->setMultiline(true);
    reasonField_->setMaxLines(4);
    reasonField_->setController(reasonText_.get());
    const QPointer<AddLeaveSheet> self(this);
    reasonField_->setOnChanged([self](const QString& text) {
        // Typing removes the error at once but marks the field valid just when something other
        // than blanks is present. A text of spaces therefore shows neither mark until the next
        // submit.
        if (self)
            self->reasonMarks_.set({.error = false, .valid = !text.trimmed().isEmpty()});
    });
    return reasonField_;
}

void AddLeaveSheet::chooseEmployee(const QVariant& value) {
    bool ok = false;
    const qint64 id = value.toString().toLongLong(&ok);
    // The dropdown's value is the id as text, so "42" becomes 42. An empty or unreadable value
    // clears the choice and leaves the field with neither mark.
    userId_.set(ok ? std::optional<qint64>(id) : std::nullopt);
    employeeMarks_.set({.error = false, .valid = ok});
}

void AddLeaveSheet::chooseStart(std::optional<QDate> date) {
    start_.set(date);
    startMarks_.set({.error = false, .valid = date.has_value()});
    // Keeps the end from lying before the start: with the end on the 10th, a start on the 12th
    // moves the end to the 12th, while a start on the 8th leaves it alone. An end not chosen yet
    // stays empty.
    if (date && end_.get() && *end_.get() < *date) {
        end_.set(date);
        endMarks_.set({.error = false, .valid = true});
    }
    // The end offers no day before the start.
    endField_->setFirstDate(asMoment(date.value_or(today())));
    startField_->setSelectedDate(asMoment(start_.get()));
    // The end field is written back as well, since the step above may have moved its day.
    endField_->setSelectedDate(asMoment(end_.get()));
}

void AddLeaveSheet::chooseEnd(std::optional<QDate> date) {
    end_.set(date);
    endMarks_.set({.error = false, .valid = date.has_value()});
    endField_->setSelectedDate(asMoment(end_.get()));
}

// Checks every field without stopping at the first failure, so one press marks all the gaps
// together. Setting the marks also redraws the fields through the listeners.
bool AddLeaveSheet::validate() {
    bool valid = true;
    if (isOwnerView_ && !userId_.get()) {
        employeeMarks_.set({.error = true, .valid = false});
        valid = false;
    } else {
        // Valid is true just in the owner's view, where an employee has been chosen; otherwise
        // there is no field to mark.
        employeeMarks_.set({.error = false, .valid = isOwnerView_});
    }
    for (auto [date, marks] : {std::pair{&start_, &startMarks_}, std::pair{&end_, &endMarks_}}) {
        if (!date->get()) {
            marks->set({.error = true, .valid = false});
            valid = false;
        } else {
            marks->set({.error = false, .valid = true});
        }
    }
    if (reasonText_->text().trimmed().isEmpty()) {
        reasonMarks_.set({.error = true, .valid = false});
        valid = false;
    } else {
        reasonMarks_.set({.error = false, .valid = true});
    }
    return valid;
}

void AddLeaveSheet::submit() {
    // One filing per press: busy from the press on, before the check runs.
    if (pressed_.get() || c_->isSubmittingLeave.get())
        return;
    pressed_.set(true);
    platform::async::fireAndForget(runSubmit(), this);
}

// Runs one press from the check to the result. The sheet may be destroyed during either wait, so
// alive is tested after each one before a member is touched.
QCoro::Task<> AddLeaveSheet::runSubmit() {
    const platform::async::Guard alive(this);
    const QPointer<AddLeaveSheet> self(this);
    std::function<bool()> check = [self] { return self && self->validate(); };
    auto checking = FormValidationUX::runValidation(this, shake_, std::move(check));
    const bool valid = co_await std::move(checking);
    if (!alive)
        co_return;
    if (valid) {
        // The local copy lives in the coroutine's frame and keeps the controller alive during the
        // filing even if the sheet goes away.
        const std::shared_ptr<AttendanceController> c = c_;
        // The days are read without a test because validate passes just when both are set. They go
        // out as text such as "2025-03-07", and the employee id is sent in the owner's view alone.
        auto filing = c->addLeave(start_.get()->toString(QStringLiteral("yyyy-MM-dd")),
                                  end_.get()->toString(QStringLiteral("yyyy-MM-dd")),
                                  reasonText_->text(), isOwnerView_ ? userId_.get() : std::nullopt);
        const bool accepted = co_await std::move(filing);
        if (!alive)
            co_return;
        if (accepted) {
            pressed_.set(false);
            platform::ui::OverlayHost::closeEnclosing(this, QVariant(true));
            co_return;
        }
    }
    // Reached after a failed check or a refused request: the sheet stays open with its input, and
    // the button can be pressed again.
    pressed_.set(false);
}

void AddLeaveSheet::showMarks() {
    if (employee_) {
        employee_->setHasError(employeeMarks_.get().error);
        employee_->setShowValidState(employeeMarks_.get().valid);
    }
    if (startField_) {
        startField_->setHasError(startMarks_.get().error);
        startField_->setShowValidState(startMarks_.get().valid);
    }
    if (endField_) {
        endField_->setHasError(endMarks_.get().error);
        endField_->setShowValidState(endMarks_.get().valid);
    }
    if (reasonField_) {
        reasonField_->setHasError(reasonMarks_.get().error);
        reasonField_->setShowValidState(reasonMarks_.get().valid);
    }
}

// Either flag is enough: pressed_ covers the time of the check, before the controller is asked,
// and the controller's flag covers a submission it reports itself.
void AddLeaveSheet::updateBusy() {
    busy_.set(pressed_.get() || c_->isSubmittingLeave.get());
}

} // namespace corvane
