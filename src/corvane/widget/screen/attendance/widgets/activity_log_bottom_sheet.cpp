/*
 * Shows one employee's attendance day in a bottom sheet and offers that employee's report for
 * export. The static show builds the widget and hands it to the dialog helper in a detached task.
 * The constructor first folds the report entry and the row into one set of display texts through
 * valuesOf, and the build methods then read just those texts, so the choice between the two
 * sources is made in a single place. Exports do not use the texts: they look up the attendance
 * controller when a menu item is pressed and pass it the employee id.
 */
#include "corvane/widget/screen/attendance/widgets/activity_log_bottom_sheet.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::json::JsonObject;

// Stand in where neither the entry nor the row gives a value: the first for the status and a
// session's two times, the second for work time and a session's hours, the third for break time.
const QString kNotAvailable = QStringLiteral("N/A");
const QString kZeroHours = QStringLiteral("0h 0m");
const QString kZeroMinutes = QStringLiteral("0m");

// Plain text is forced because names, dates and times come from data; with Qt's automatic format a
// value containing something like "<b>" would be drawn as markup. The sheet text may hold "@"
// colour names, which themed resolves here. The label has no parent until a layout takes it.
QLabel* label(const QString& text, const QString& sheet, const QString& name = {}) {
    auto* shown = new QLabel(text);
    shown->setTextFormat(Qt::PlainText);
    shown->setStyleSheet(themed(sheet));
    if (!name.isEmpty())
        shown->setObjectName(name);
    return shown;
}

// The rule is bound to the object name, so the border and radius stay on this box and do not
// spread to the labels inside it. The name therefore has to be a valid style sheet id. The fill is
// an "@" colour name put in before themed runs, so it is resolved together with "@line".
QWidget* card(const QString& name, const QString& fill = QStringLiteral("@surface")) {
    auto* box = new QWidget();
    box->setObjectName(name);
    // A bare QWidget needs this attribute for the style sheet to paint its background and border.
    box->setAttribute(Qt::WA_StyledBackground, true);
    box->setStyleSheet(themed(
        QStringLiteral("#%1 { background: %2; border: 1px solid @line; border-radius: 12px; }")
            .arg(name, fill)));
    return box;
}

// A value of the day's entry as text; none when the key is missing or null.
std::optional<QString> textAt(const JsonObject& object, std::string_view key) {
    // Gives a null pointer for a missing key instead of throwing, so a missing key and a JSON null
    // end the same way and the caller's fallback applies to both.
    const auto* value = object.if_contains(key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    return platform::json::anyAsText(*value);
}

// A row's session as the entry writes it, a missing value as "-".
JsonObject sessionObject(const AttendenceEmlpoyeeListDataCheckInHistory& session) {
    const auto text = [](const std::optional<QString>& value) {
        return platform::json::toJsonString(value.value_or(QStringLiteral("-")));
    };
    JsonObject object;
    object["check_in_time"] = text(session.checkInTime);
    object["check_out_time"] = text(session.checkOutTime);
    object["total_work_hours"] = text(session.totalWorkHours);
    return object;
}

// Builds the four menu actions for one employee, or with no employee id when the row has none.
// Print and WhatsApp both ask for the pdf format and differ from the pdf download just in the
// mode, for example "pdf" with "print".
ExportMenuOptions exportOptions(std::optional<QString> employeeId) {
    const auto exporting = [employeeId](QString format, QString mode) {
        // Everything is captured by value, since the action runs long after this function has
        // returned. The controller is left out of the capture on purpose of lifetime: the menu
        // holds no reference to it and finds the registered one at the press.
        return [employeeId, format, mode] {
            auto controller = platform::state::Registry::instance().tryFind<AttendanceController>();
            // With no controller registered at the time of the press, the action logs the fact and
            // does nothing else.
            if (!controller) {
                AppLogger::d(QStringLiteral("Attendance export without a controller"));
                return;
            }
            // The export runs as a started request, so the menu action returns without waiting for
            // it; the text is the prefix for a failure in the log.
            ControllerRequest::startLogged(
                controller->exportAttendanceReport(format, employeeId, mode),
                QStringLiteral("Error exporting attendance report: "), controller.get());
        };
    };
    ExportMenuOptions options;
    options.onExcel = exporting(QStringLiteral("excel"), QStringLiteral("download"));
    options.onPdf = exporting(QStringLiteral("pdf"), QStringLiteral("download"));
    options.onPrint = exporting(QStringLiteral("pdf"), QStringLiteral("print"));
    options.onWhatsapp = exporting(QStringLiteral("pdf"), QStringLiteral("whatsapp"));
    return options;
}

QPushButton* actionButton(const QString& text, const QString& icon, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(42);
    // The icon is a pixmap tinted with the colour read at this moment, so it keeps that colour for
    // the life of the button.
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 18, ThemeColors::strongText())));
    button->setStyleSheet(themed(QStringLiteral(
        "QPushButton { background: @surface; color: @strongText; border: 1px solid @line; "
        "border-radius: 10px; font-size: 14px; font-weight: 600; padding: 0 12px; }"
        "QPushButton:hover { background: @grey100; }")));
    return button;
}

} // namespace

// The initialisers depend on the order in which the header declares the members: record_ comes
// before values_, so valuesOf reads the stored row and not the parameter, which has been moved
// from by then. Declaring values_ ahead of record_ would read a row that is not yet constructed.
// The body may call the build methods freely, as the fields they use are set before it starts.
ActivityLogBottomSheet::ActivityLogBottomSheet(QString date, Row record, QString name,
                                               std::optional<JsonObject> entry, QWidget* parent)
    : QWidget(parent)
    , date_(std::move(date))
    , record_(std::move(record))
    , name_(std::move(name))
    , values_(valuesOf(record_, entry)) {
    setObjectName(QStringLiteral("activityLogSheet"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#activityLogSheet { background: @surface; }")));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10, 20, 20);
    column->setSpacing(14);

    auto* handle = new QWidget();
    handle->setObjectName(QStringLiteral("activityLogHandle"));
    // The radius of 2 in the rule below is half of this height, which gives the handle round ends.
    handle->setFixedSize(40, 4);
    handle->setAttribute(Qt::WA_StyledBackground, true);
    handle->setStyleSheet(
        themed(QStringLiteral("#activityLogHandle { background: @dragHandle; border-radius: 2px; }")));
    column->addWidget(handle, 0, Qt::AlignHCenter);

    auto* titleRow = new QHBoxLayout();
    auto* heading = new QVBoxLayout();
    heading->setSpacing(2);
    heading->addWidget(label(QStringLiteral("Activity Log"),
                             QStringLiteral("font-size: 18px; font-weight: 700; color: "
                                            "@headingText;")));
    heading->addWidget(label(name_ + QStringLiteral(" • ") + date_,
                             QStringLiteral("font-size: 13px; color: @mutedText;"),
                             QStringLiteral("activityLogSubtitle")));
    titleRow->addLayout(heading, 1);
    auto* close = new QToolButton();
    close->setObjectName(QStringLiteral("activityLogClose"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setToolTip(QStringLiteral("Close"));
    close->setAutoRaise(true);
    close->setIcon(QIcon(
        platform::ui::materialIconPixmap(QStringLiteral("close"), 22, ThemeColors::strongText())));
    // Closes whichever overlay holds the sheet and passes an invalid QVariant, so the opener
    // receives no result. The sheet is the context object, which ends the connection with it.
    connect(close, &QToolButton::clicked, this,
            [this] { platform::ui::OverlayHost::closeEnclosing(this, QVariant()); });
    titleRow->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(titleRow);

    column->addWidget(buildStatusCard());
    column->addWidget(buildSummaryCards());
    column->addWidget(label(QStringLiteral("Work Sessions"),
                            QStringLiteral("font-size: 15px; font-weight: 700; color: "
                                           "@headingText;")));
    column->addWidget(buildSessions());
    column->addWidget(buildActionButtons());
}

// Shares its name with QWidget::show; the using declaration in the header keeps the inherited one
// callable beside this overload. The widget is created without a parent and is handed to the
// overlay as its content.
void ActivityLogBottomSheet::show(const QString& date, const Row& record, const QString& name,
                                  const std::optional<JsonObject>& entry) {
    auto* sheet = new ActivityLogBottomSheet(date, record, name, entry);
    // The sheet is passed as an argument and not captured: a coroutine keeps copies of its
    // parameters in its own frame, whereas captures live in the lambda object, a temporary that is
    // gone after this statement while the coroutine may still be suspended.
    platform::async::fireAndForget(
        [](QWidget* content) -> QCoro::Task<> {
            // Nobody awaits this task, so a failure to open is caught and logged here.
            try {
                auto opening = AppDialogHelper::getBottomSheet(content, std::nullopt, true);
                co_await std::move(opening);
            } catch (...) {
                ControllerRequest::logCaught(QStringLiteral("Error opening activity log: "));
            }
        }(sheet),
        nullptr);
}

// Picks each shown text from the entry or the row, and the rules differ by field. With an entry
// present, the status comes from the entry alone. Work and break time fall back to the row one by
// one: an entry with a null total_work_time and a row with "7h 30m" shows "7h 30m", even if the
// break time comes from the entry. The function is static and touches no widget, so it can be
// called without a sheet.
ActivityLogBottomSheet::Values
ActivityLogBottomSheet::valuesOf(const Row& record, const std::optional<JsonObject>& entry) {
    Values values;
    std::optional<QString> status = record.status;
    if (entry) {
        // This replaces the row's status even when the key is missing. The entry's "attendance" is
        // tried next, and if that is missing too the result is "N/A", whatever the row says.
        status = textAt(*entry, "status");
        if (!status)
            status = textAt(*entry, "attendance");
    }
    values.status = status.value_or(kNotAvailable);

    std::optional<QString> work = entry ? textAt(*entry, "total_work_time") : std::nullopt;
    values.workTime = work ? *work : record.totalWorkTime.value_or(kZeroHours);
    std::optional<QString> pause = entry ? textAt(*entry, "total_break_time") : std::nullopt;
    values.breakTime = pause ? *pause : record.totalBreakTime.value_or(kZeroMinutes);

    QList<JsonObject> sessions;
    const boost::json::value* history = entry ? entry->if_contains("check_in_history") : nullptr;
    // An array in the entry wins even when it is empty, so an entry with [] shows no sessions
    // although the row may list some. The row's history is used when there is no entry, or when
    // the key is missing, null or not an array.
    if (history != nullptr && history->is_array()) {
        for (const boost::json::value& item : history->as_array()) {
            // Items that are not objects are left out, as they have no keys to read.
            if (item.is_object())
                sessions.append(item.as_object());
        }
    } else if (record.checkInHistory) {
        for (const auto& session : *record.checkInHistory)
            sessions.append(sessionObject(session));
    }
    // From here the source no longer matters: each session yields three texts with its gaps
    // filled, so the tiles need no checks of their own. The order of the history is kept, and the
    // timeline draws it from top to bottom.
    for (const JsonObject& session : sessions) {
        values.sessions.append({textAt(session, "check_in_time").value_or(kNotAvailable),
                                textAt(session, "check_out_time").value_or(kNotAvailable),
                                textAt(session, "total_work_hours").value_or(kZeroHours)});
    }
    return values;
}

QString ActivityLogBottomSheet::reportTitle() const {
    return QStringLiteral("Attendance ") + name_ + QLatin1Char(' ') + date_;
}

// Shows the status text with a coloured dot before it. The comparison is exact and case-sensitive,
// so "present" or "Half Day" gets the orange dot.
QWidget* ActivityLogBottomSheet::buildStatusCard() {
    QWidget* box = card(QStringLiteral("activityLogStatusCard"), QStringLiteral("@grey50"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(10);
    // Green only for a day that is exactly "Present".
    const bool present = values_.status == u"Present";
    auto* dot = new QWidget();
    dot->setObjectName(QStringLiteral("activityLogStatusDot"));
    dot->setFixedSize(10, 10);
    dot->setAttribute(Qt::WA_StyledBackground, true);
    // Keeps the outcome of the comparison readable on the widget; the colour itself is chosen by
    // the argument to the style sheet below.
    dot->setProperty("present", present);
    dot->setStyleSheet(
        themed(QStringLiteral("#activityLogStatusDot { background: %1; "
                              "border-radius: 5px; }")
                   .arg(present ? QStringLiteral("@green600") : QStringLiteral("@orange500"))));
    row->addWidget(dot, 0, Qt::AlignVCenter);
    row->addWidget(label(values_.status,
                         QStringLiteral("font-size: 15px; font-weight: 600; color: @strongText;"),
                         QStringLiteral("activityLogStatus")),
                   1);
    row->addWidget(label(QStringLiteral("Approved"),
                         QStringLiteral("font-size: 12px; font-weight: 600; color: @emerald700; "
                                        "background: @emerald50; border: 1px solid @emerald200; "
                                        "border-radius: 10px; padding: 3px 10px;"),
                         QStringLiteral("activityLogChip")));
    return box;
}

QWidget* ActivityLogBottomSheet::buildSummaryCards() {
    auto* holder = new QWidget();
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // Builds one captioned value card. The name serves twice: as the card's object name, which its
    // style rule is bound to, and with "Value" added as the name of the text, as in
    // "activityLogWorkValue".
    const auto summary = [](const QString& name, const QString& icon, const QColor& colour,
                            const QString& caption, const QString& value) {
        QWidget* box = card(name);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(14, 12, 14, 12);
        column->setSpacing(4);
        auto* top = new QHBoxLayout();
        top->setSpacing(6);
        top->addWidget(platform::ui::makeMaterialIcon(icon, 18, colour));
        top->addWidget(label(caption, QStringLiteral("font-size: 12px; color: @mutedText;")), 1);
        column->addLayout(top);
        column->addWidget(
            label(value, QStringLiteral("font-size: 16px; font-weight: 700; color: @strongText;"),
                  name + QStringLiteral("Value")));
        return box;
    };
    row->addWidget(summary(QStringLiteral("activityLogWork"), QStringLiteral("hourglass_empty"),
                           detail::argb(Shades::blue500), QStringLiteral("Work Time"),
                           values_.workTime),
                   1);
    row->addWidget(summary(QStringLiteral("activityLogBreak"), QStringLiteral("coffee"),
                           detail::argb(Shades::orange500), QStringLiteral("Break Time"),
                           values_.breakTime),
                   1);
    return holder;
}

// Stacks one tile per session, or shows a single note when the day has none. The empty case
// returns early, so the loop below always has a first and a last tile to mark.
QWidget* ActivityLogBottomSheet::buildSessions() {
    auto* holder = new QWidget();
    holder->setObjectName(QStringLiteral("activityLogSessions"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    // Must stay 0: any spacing here would cut the rail between two tiles. The gap between the
    // cards is made inside each tile instead.
    column->setSpacing(0);
    if (values_.sessions.isEmpty()) {
        column->addWidget(label(QStringLiteral("No work sessions recorded."),
                                QStringLiteral("font-size: 14px; color: @mutedText; padding: "
                                               "16px;"),
                                QStringLiteral("activityLogNoSessions")),
                          0, Qt::AlignHCenter);
        return holder;
    }
    // With three sessions the flags run (true, false), (false, false), (false, true). A single
    // session is both first and last, so its dot stands without a line on either side.
    for (qsizetype i = 0; i < values_.sessions.size(); ++i)
        column->addWidget(
            buildSessionTile(values_.sessions.at(i), i == 0, i == values_.sessions.size() - 1));
    return holder;
}

// Lays out a rail with the dot on the left and the session's card on the right. The rail asks for
// little height itself and stretches to the card's, so the tile is as tall as its content.
QWidget* ActivityLogBottomSheet::buildSessionTile(const Session& session, bool first, bool last) {
    auto* tile = new QWidget();
    tile->setObjectName(QStringLiteral("activityLogSessionTile"));
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    // The rail: a line into the dot and one out of it; the first tile has nothing above and
    // the last nothing below, so the dots of the day join into one line.
    auto* rail = new QWidget();
    rail->setFixedWidth(14);
    auto* railColumn = new QVBoxLayout(rail);
    railColumn->setContentsMargins(0, 0, 0, 0);
    railColumn->setSpacing(0);
    const auto line = [](const QString& name, bool hidden) {
        auto* piece = new QWidget();
        piece->setObjectName(name);
        piece->setFixedWidth(2);
        piece->setAttribute(Qt::WA_StyledBackground, true);
        piece->setStyleSheet(themed(QStringLiteral("#%1 { background: @grey300; }").arg(name)));
        // Hidden lines keep their room so every dot sits at the same height in its tile.
        QSizePolicy policy = piece->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        policy.setVerticalPolicy(QSizePolicy::Expanding);
        piece->setSizePolicy(policy);
        piece->setVisible(!hidden);
        return piece;
    };
    // Both line pieces have stretch 1 around a dot of fixed height, so they share the rest equally
    // and the dot sits in the middle. In a tile 112 high, each piece gets (112 - 12) / 2 = 50.
    railColumn->addWidget(line(QStringLiteral("timelineLineAbove"), first), 1, Qt::AlignHCenter);
    auto* dot = new QWidget();
    dot->setObjectName(QStringLiteral("timelineDot"));
    dot->setFixedSize(12, 12);
    dot->setAttribute(Qt::WA_StyledBackground, true);
    dot->setStyleSheet(
        themed(QStringLiteral("#timelineDot { background: @indigo500; border-radius: 6px; }")));
    railColumn->addWidget(dot, 0, Qt::AlignHCenter);
    railColumn->addWidget(line(QStringLiteral("timelineLineBelow"), last), 1, Qt::AlignHCenter);
    row->addWidget(rail);

    auto* holder = new QWidget();
    auto* holderColumn = new QVBoxLayout(holder);
    // The 6 above and below each card make a gap of 12 between neighbouring cards while the rail
    // beside them runs through the full height of the tile.
    holderColumn->setContentsMargins(0, 6, 0, 6);
    QWidget* box = card(QStringLiteral("activityLogSessionCard"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    auto* times = new QHBoxLayout();
    // Returns a layout and not a widget, so the labels get their parent when the layouts above it
    // are finally installed on the card.
    const auto timeColumn = [](const QString& caption, const QString& icon, const QColor& colour,
                               const QString& time, const QString& name) {
        auto* part = new QVBoxLayout();
        part->setSpacing(2);
        auto* top = new QHBoxLayout();
        top->setSpacing(4);
        top->addWidget(platform::ui::makeMaterialIcon(icon, 16, colour));
        top->addWidget(label(caption, QStringLiteral("font-size: 12px; color: @mutedText;")), 1);
        part->addLayout(top);
        part->addWidget(label(
            time, QStringLiteral("font-size: 14px; font-weight: 600; color: @strongText;"), name));
        return part;
    };
    times->addLayout(timeColumn(QStringLiteral("Check-In"), QStringLiteral("arrow_downward"),
                                detail::argb(Shades::green600), session.checkIn,
                                QStringLiteral("sessionCheckIn")),
                     1);
    times->addLayout(timeColumn(QStringLiteral("Check-Out"), QStringLiteral("arrow_upward"),
                                detail::argb(Shades::red500), session.checkOut,
                                QStringLiteral("sessionCheckOut")),
                     1);
    column->addLayout(times);
    auto* rule = new QFrame();
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(themed(QStringLiteral("color: @line;")));
    column->addWidget(rule);
    auto* worked = new QHBoxLayout();
    worked->setSpacing(6);
    worked->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("schedule"), 16, ThemeColors::mutedText()));
    worked->addWidget(label(QStringLiteral("Worked: ") + session.worked,
                            QStringLiteral("font-size: 13px; color: @neutralText;"),
                            QStringLiteral("sessionWorked")),
                      1);
    column->addLayout(worked);
    holderColumn->addWidget(box);
    row->addWidget(holder, 1);
    return tile;
}

// Puts the report menu and the review button side by side at equal width. Both get stretch 1 and
// the same minimum height of 42.
QWidget* ActivityLogBottomSheet::buildActionButtons() {
    auto* holder = new QWidget();
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 6, 0, 0);
    row->setSpacing(12);

    // The id is turned into text for the export call, 42 becoming "42". A row without a user id
    // passes none.
    ExportMenuOptions options = exportOptions(
        record_.userId ? std::optional<QString>(QString::number(*record_.userId)) : std::nullopt);
    // The menu button arrives from the shared helper, so the calls below give it this sheet's
    // name, text and look.
    QToolButton* report = CardActionHelper::buildExportMenu(reportTitle(), std::move(options));
    report->setObjectName(QStringLiteral("activityLogReport"));
    report->setText(QStringLiteral("Report"));
    report->setAccessibleName(QStringLiteral("Report"));
    report->setToolTip(QStringLiteral("Report"));
    // A tool button shows just its icon by default; without this style the text "Report" would not
    // appear.
    report->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    report->setAutoRaise(false);
    report->setCursor(Qt::PointingHandCursor);
    report->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("download"), 18,
                                                           ThemeColors::strongText())));
    report->setIconSize(QSize(18, 18));
    report->setMinimumHeight(42);
    // Tool buttons do not grow sideways by default, so the stretch in the row would leave this one
    // at its natural width without the Expanding policy.
    report->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    report->setStyleSheet(themed(QStringLiteral(
        "QToolButton { background: @surface; color: @strongText; border: 1px solid @line; "
        "border-radius: 10px; font-size: 14px; font-weight: 600; padding: 0 12px; }"
        "QToolButton:hover { background: @grey100; }")));
    row->addWidget(report, 1);

    // Shown and pressable; reviewing a day records nothing yet, so a press changes nothing.
    QPushButton* reviewed = actionButton(QStringLiteral("Reviewed"), QStringLiteral("check"),
                                         QStringLiteral("activityLogReviewed"));
    row->addWidget(reviewed, 1);
    return holder;
}

} // namespace corvane
