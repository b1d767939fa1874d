/*
 * Builds one check-in session as a fixed card: a clock badge on the left, the two times side by
 * side, and the duration line under them. The constructor does all the work once. It asks isOpen
 * whether the session has ended, and that one answer picks the check-out text and both of its
 * colours. The times and the duration come ready formatted from static functions of
 * AttendanceController, and the session is not kept, so a changed session needs a new card.
 */
#include "corvane/widget/screen/attendance/widgets/attendance_history_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLabel* label(const QString& text, const QString& sheet, const QString& name = {}) {
    auto* shown = new QLabel(text);
    // QLabel by default guesses whether a text is rich text; plain format shows a value with
    // markup characters exactly as it is.
    shown->setTextFormat(Qt::PlainText);
    shown->setStyleSheet(themed(sheet));
    if (!name.isEmpty())
        shown->setObjectName(name);
    return shown;
}

// A dot, the caption and the time below it.
QWidget* timeColumn(const QString& caption, const QString& time, const QString& dotColour,
                    const QString& timeColour, const QString& name) {
    auto* column = new QWidget();
    auto* rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* top = new QHBoxLayout();
    top->setSpacing(6);
    auto* dot = new QLabel();
    dot->setFixedSize(8, 8);
    // A radius of 4 on the 8 by 8 square makes the dot round.
    dot->setStyleSheet(
        themed(QStringLiteral("background: %1; border-radius: 4px;").arg(dotColour)));
    top->addWidget(dot);
    top->addWidget(label(caption, QStringLiteral("font-size: 12px; color: @mutedText;")));
    top->addStretch(1);
    rows->addLayout(top);
    rows->addWidget(
        label(time, QStringLiteral("font-size: 14px; font-weight: 700; color: %1;").arg(timeColour),
              name));
    return column;
}

} // namespace

// The test for a missing value comes first because the comparison dereferences it. A check-out of
// "-" gives true, so the card reads "Active" and formatTimeShort is never called for it.
bool AttendanceHistoryCard::isOpen(const AttendenceEmlpoyeeListDataCheckInHistory& session) {
    return !session.checkOutTime || *session.checkOutTime == u"-";
}

AttendanceHistoryCard::AttendanceHistoryCard(
    const AttendenceEmlpoyeeListDataCheckInHistory& session, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("attendanceHistoryCard"));
    // A QWidget subclass paints the background and border of its style sheet only with this
    // attribute set. The sheet selects by object name, so the border does not spread to the labels
    // inside.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(
        QStringLiteral("#attendanceHistoryCard { background: @surface; border: 1px solid @line; "
                       "border-radius: 12px; }")));
    const bool open = isOpen(session);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    auto* badge = new QLabel();
    badge->setFixedSize(36, 36);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(themed(QStringLiteral("background: @blue50; border-radius: 18px;")));
    auto* badgeLayout = new QHBoxLayout(badge);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    badgeLayout->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("schedule"), 18,
                                                          detail::argb(Shades::blue600)),
                           0, Qt::AlignCenter);
    row->addWidget(badge, 0, Qt::AlignTop);

    auto* details = new QVBoxLayout();
    details->setSpacing(6);
    auto* times = new QHBoxLayout();
    times->setSpacing(12);
    times->addWidget(timeColumn(QStringLiteral("Check In"),
                                AttendanceController::formatTimeShort(session.checkInTime),
                                QStringLiteral("@green600"), QStringLiteral("@strongText"),
                                QStringLiteral("attendanceCheckInTime")),
                     1);
    // Both columns have stretch 1 and so share the width equally, whichever text is longer.
    times->addWidget(
        timeColumn(QStringLiteral("Check Out"),
                   open ? QStringLiteral("Active")
                        : AttendanceController::formatTimeShort(session.checkOutTime),
                   open ? QStringLiteral("@green600") : QStringLiteral("@materialDeepPurple"),
                   open ? QStringLiteral("@green600") : QStringLiteral("@strongText"),
                   QStringLiteral("attendanceCheckOutTime")),
        1);
    details->addLayout(times);
    // The raw check-out goes in here, not the "Active" shown above, so for an open session this
    // call receives a missing value or "-".
    details->addWidget(label(AttendanceController::computeDurationAndDayLabel(
                                 session.checkInTime, session.checkOutTime, session.totalWorkHours),
                             QStringLiteral("font-size: 12px; color: @mutedText;"),
                             QStringLiteral("attendanceDuration")));
    row->addLayout(details, 1);
}

} // namespace corvane
