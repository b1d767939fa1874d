/*
 * Shows one employee of the staff report and lets the owner mark that employee in or out. The
 * constructor builds the name, pill and columns once from the card's own copy of the row; only the
 * button changes afterwards. updateMarkButton sets the whole button, first at the end of
 * construction and then whenever one of the controller's two marking flags changes. A press starts
 * markAttendance on the controller, and its progress comes back through those flags, while row_
 * stays as it was given.
 */
#include "corvane/widget/screen/attendance/widgets/staff_attendance_row_card.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_employee_avatar.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLabel* label(const QString& text, const QString& sheet, const QString& name = {}) {
    auto* shown = new QLabel(text);
    // Names and roles come from data, so they are shown as plain text and never read as markup.
    shown->setTextFormat(Qt::PlainText);
    shown->setStyleSheet(themed(sheet));
    if (!name.isEmpty())
        shown->setObjectName(name);
    return shown;
}

// A plain frame line is drawn in the foreground colour, which is why the sheet sets color and not
// a background.
QFrame* rule(bool vertical) {
    auto* line = new QFrame();
    line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    line->setStyleSheet(themed(QStringLiteral("color: @line;")));
    return line;
}

// One of the three columns: caption above, value below.
QWidget* column(const QString& caption, const QString& value, const QString& valueSheet,
                const QString& name) {
    auto* box = new QWidget();
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(label(caption, QStringLiteral("font-size: 12px; color: @mutedText;")), 0,
                      Qt::AlignHCenter);
    layout->addWidget(label(value, valueSheet, name), 0, Qt::AlignHCenter);
    return box;
}

} // namespace

// The controller is kept as a bare pointer and not owned, so it must outlive the card. The row is
// moved into row_, so the body must read row_ and not the parameter.
StaffAttendanceRowCard::StaffAttendanceRowCard(AttendanceController* controller, Row row,
                                               std::function<void(const Row&)> onOpen,
                                               QWidget* parent)
    : QWidget(parent)
    , controller_(controller)
    , row_(std::move(row))
    , onOpen_(std::move(onOpen)) {
    setObjectName(QStringLiteral("staffAttendanceRow"));
    setAttribute(Qt::WA_StyledBackground, true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(themed(QStringLiteral("#staffAttendanceRow { background: @surface; border: 1px "
                                        "solid @line; border-radius: 14px; }")));

    const QString name = row_.name.value_or(QStringLiteral("Unknown"));
    // One answer decides the pill, the status text's fallback and the column colour, so the two
    // places that show the status agree.
    const bool present = isPresent(row_.status);
    const QString status = statusText(row_);
    const QString pill =
        present ? QStringLiteral("background: @emerald50; border: 1px solid @emerald200; color: "
                                 "@emerald700;")
                : QStringLiteral("background: @red50; border: 1px solid @red300; color: @red600;");
    const QString statusColour =
        present ? QStringLiteral("color: @emerald700;") : QStringLiteral("color: @red600;");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);

    auto* header = new QHBoxLayout();
    header->setSpacing(12);
    header->addWidget(new CustomEmployeeAvatar(name, 44, 16));
    auto* names = new QVBoxLayout();
    names->setSpacing(2);
    names->addWidget(label(name,
                           QStringLiteral("font-size: 15px; font-weight: 700; color: @strongText;"),
                           QStringLiteral("staffRowName")));
    // A missing role reads "Employee"; an empty one shows no line at all.
    const QString role = row_.role.value_or(QStringLiteral("Employee"));
    if (!role.isEmpty())
        names->addWidget(label(role, QStringLiteral("font-size: 12px; color: @mutedText;"),
                               QStringLiteral("staffRowRole")));
    header->addLayout(names, 1);
    header->addWidget(label(status,
                            QStringLiteral("font-size: 12px; font-weight: 600; padding: 3px 10px; "
                                           "border-radius: 10px; ") +
                                pill,
                            QStringLiteral("staffRowPill")),
                      0, Qt::AlignVCenter);
    layout->addLayout(header);

    layout->addWidget(rule(false));
    auto* columns = new QHBoxLayout();
    columns->setSpacing(8);
    // The sheet ends with a semicolon and a space, so each column can append its own colour rule
    // to it.
    const QString valueSheet = QStringLiteral("font-size: 14px; font-weight: 600; ");
    columns->addWidget(column(QStringLiteral("Status"), status, valueSheet + statusColour,
                              QStringLiteral("staffRowStatus")),
                       1);
    columns->addWidget(rule(true));
    columns->addWidget(column(QStringLiteral("Work Time"),
                              row_.totalWorkTime.value_or(AttendanceController::kZeroDuration),
                              valueSheet + QStringLiteral("color: @strongText;"),
                              QStringLiteral("staffRowWorkTime")),
                       1);
    columns->addWidget(rule(true));
    columns->addWidget(column(QStringLiteral("Check In"), firstCheckIn(row_),
                              valueSheet + QStringLiteral("color: @strongText;"),
                              QStringLiteral("staffRowCheckIn")),
                       1);
    layout->addLayout(columns);
    layout->addWidget(rule(false));

    mark_ = new NormalButton(QStringLiteral("Check In"));
    mark_->setObjectName(QStringLiteral("staffRowMarkButton"));
    mark_->setButtonHeight(40);
    mark_->setFontSize(14);
    // The button gets the address of busy_, and updateMarkButton only has to set that value to
    // start or stop the dots. The link must be cut before busy_ is destroyed.
    mark_->setIsLoading(&busy_);
    layout->addWidget(mark_);

    watches_.push_back(
        controller_->markingEmployees.listen([this](const auto&) { updateMarkButton(); }));
    watches_.push_back(controller_->isMarking.listen([this](bool) { updateMarkButton(); }));
    // Gives the button its first look and handler. It has to come after mark_ is created, since
    // updateMarkButton uses it without a check.
    updateMarkButton();
}

StaffAttendanceRowCard::~StaffAttendanceRowCard() {
    // The subscriptions capture this, so they end first; a flag that changes later no longer
    // reaches updateMarkButton.
    watches_.clear();
    // QWidget's destructor deletes the child button after the members of this class are gone, so
    // the button has to let go of busy_ here.
    mark_->setIsLoading(nullptr);
}

// Any other text counts as present: "Late" gives true, while "ABSENT" gives false because the
// comparison ignores case.
bool StaffAttendanceRowCard::isPresent(const std::optional<QString>& status) {
    return status && !status->isEmpty() && *status != u"-" &&
           status->compare(u"absent", Qt::CaseInsensitive) != 0;
}

QString StaffAttendanceRowCard::statusText(const Row& row) {
    return isPresent(row.status) ? *row.status : QStringLiteral("Absent");
}

QString StaffAttendanceRowCard::firstCheckIn(const Row& row) {
    // Only the first entry of the history is read, so the result relies on the list holding the
    // earliest session first. A missing list, an empty list and an entry without a time all give
    // "-".
    if (!row.checkInHistory || row.checkInHistory->isEmpty())
        return QStringLiteral("-");
    const std::optional<QString>& time = row.checkInHistory->first().checkInTime;
    if (!time || time->isEmpty())
        return QStringLiteral("-");
    return AttendanceController::formatTimeShort(time);
}

// This text is both the key looked up in markingEmployees and the argument of markAttendance, so
// the two must keep the same form: user id 42 becomes "42". An empty result disables the button.
QString StaffAttendanceRowCard::idText(const Row& row) {
    return row.userId ? QString::number(*row.userId) : QString();
}

void StaffAttendanceRowCard::updateMarkButton() {
    const QString id = idText(row_);
    // An employee without an entry in markingEmployees counts as not being marked. With id "42"
    // and an entry of true, busy is true and enabled false, so the button keeps its colour under
    // the dots. With no entry but isMarking true, both are false and the button turns grey.
    const bool busy = !id.isEmpty() && controller_->markingEmployees.value(id, false);
    const bool enabled = !id.isEmpty() && !busy && !controller_->isMarking.get();
    // Only the value 1 means checked in and offers "Check Out"; everything else offers "Check In".
    const bool checkedIn = row_.isCheckIn == 1;
    const QString text = checkedIn ? QStringLiteral("Check Out") : QStringLiteral("Check In");
    const QColor fill = checkedIn ? detail::argb(Shades::red500) : detail::argb(Shades::green600);
    busy_.set(busy);
    mark_->setText(text);
    // The visible text is the same on many rows, so the accessible name adds the employee to tell
    // the buttons apart.
    mark_->setAccessibleName(text + QStringLiteral(" ") +
                             row_.name.value_or(QStringLiteral("Unknown")));
    // While this employee's mark runs the button keeps its colour under the busy dots;
    // otherwise a button that cannot be pressed is light grey.
    const bool grey = !enabled && !busy;
    mark_->setIcon(NormalButtonIcon{checkedIn ? QStringLiteral("logout") : QStringLiteral("login"),
                                    18,
                                    grey ? ThemeColors::disabledText() : ThemeColors::onAccent()});
    mark_->setBackgroundColor(grey ? ThemeColors::disabledFill() : fill);
    mark_->setTextColor(grey ? ThemeColors::disabledText() : ThemeColors::onAccent());
    // The handler is replaced on each update, and an empty one is set when pressing is not
    // allowed, so a press cannot start a second mark while the flags show one running. The id is
    // captured by value because the local is gone by the time of the press.
    if (enabled) {
        mark_->setOnPressed([this, id] {
            ControllerRequest::startLogged(controller_->markAttendance(id),
                                           QStringLiteral("Error marking attendance: "), this);
        });
    } else {
        mark_->setOnPressed({});
    }
}

void StaffAttendanceRowCard::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // The release must be of the left button and still inside the card, so a press dragged off the
    // card opens nothing. An empty onOpen_ is allowed. The callback receives a reference to row_,
    // valid only as long as the card lives.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onOpen_)
        onOpen_(row_);
}

} // namespace corvane
