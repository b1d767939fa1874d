#include "corvane/widget/screen/report/ui/employee_report_card.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/normal_button.h"
#include "platform/number/money.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLabel* label(const QString& text, const QString& sheet, const QString& name = {}) {
    auto* shown = new QLabel(text);
    shown->setTextFormat(Qt::PlainText);
    shown->setStyleSheet(themed(sheet));
    if (!name.isEmpty())
        shown->setObjectName(name);
    return shown;
}

QFrame* rule() {
    auto* line = new QFrame();
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(themed(QStringLiteral("color: @line;")));
    return line;
}

// The card's one style sheet: each of its labels and its button take their looks from it by
// name or role, so that a card parses one sheet instead of one per label.
QString cardSheet() {
    return themed(QStringLiteral(
        "#employeeReportCard { background: @surface; border: 1px solid @line; "
        "border-radius: 12px; } "
        "QLabel { font-size: 12px; color: @mutedText; } "
        "QLabel[cardRole=\"value\"] { font-size: 13px; font-weight: 600; color: @strongText; } "
        "QLabel#employeeReportName { font-size: 15px; font-weight: 700; color: @strongText; } "
        "QLabel#employeeReportJobTitle { font-size: 11px; font-weight: 600; padding: 2px 8px; "
        "border-radius: 8px; background: @rowHighlight; color: @accent; } "
        "QFrame#employeeReportRule { color: @line; } "
        "QToolButton { color: @accent; font-size: 13px; font-weight: 600; border: none; "
        "padding: 4px 8px; } "
        "QToolButton:hover { background: @hoverTint; border-radius: 6px; }"));
}

// A plain label of the card; its looks come from the card's sheet.
QLabel* cardLabel(const QString& text, QWidget* parent, const QString& name = {}) {
    auto* shown = new QLabel(parent);
    shown->setTextFormat(Qt::PlainText);
    shown->setText(text);
    if (!name.isEmpty())
        shown->setObjectName(name);
    return shown;
}

// A caption over its value.
QWidget* column(const QString& caption, const QString& value, const QString& name,
                QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(cardLabel(caption, box));
    QLabel* shown = cardLabel(value, box, name);
    shown->setProperty("cardRole", QStringLiteral("value"));
    layout->addWidget(shown);
    return box;
}

// The detail button's eye, drawn once for each accent colour.
QIcon detailIcon() {
    static QRgb drawnFor = 0;
    static QIcon icon;
    const QColor accent = ThemeColors::accent();
    if (icon.isNull() || drawnFor != accent.rgba()) {
        icon = QIcon(platform::ui::materialIconPixmap(QStringLiteral("visibility"), 16, accent));
        drawnFor = accent.rgba();
    }
    return icon;
}

} // namespace

EmployeeReportCard::EmployeeReportCard(Row row, std::function<void(const Row&)> onDetail,
                                       QWidget* parent)
    : QWidget(parent)
    , row_(std::move(row)) {
    setObjectName(QStringLiteral("employeeReportCard"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(cardSheet());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 10);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout();
    header->setSpacing(8);
    QLabel* name = cardLabel(text(row_.employeeName), this, QStringLiteral("employeeReportName"));
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    header->addWidget(name, 1);
    header->addWidget(
        cardLabel(text(row_.jobTitle), this, QStringLiteral("employeeReportJobTitle")), 0,
        Qt::AlignVCenter);
    layout->addLayout(header);
    layout->addWidget(cardLabel(contactLine(row_), this, QStringLiteral("employeeReportContact")));
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("employeeReportRule"));
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);

    auto* work = new QHBoxLayout();
    work->addWidget(column(QStringLiteral("Attendance"), attendanceLine(row_),
                           QStringLiteral("employeeReportAttendance"), this),
                    1);
    work->addWidget(
        column(QStringLiteral("Jobs"), jobsLine(row_), QStringLiteral("employeeReportJobs"), this),
        1);
    layout->addLayout(work);

    auto* money = new QHBoxLayout();
    money->addWidget(column(QStringLiteral("Collection"), amountText(row_.totalCollection),
                            QStringLiteral("employeeReportCollection"), this),
                     1);
    money->addWidget(column(QStringLiteral("Commission"), amountText(row_.commissionAmount),
                            QStringLiteral("employeeReportCommission"), this),
                     1);
    money->addWidget(column(QStringLiteral("Delivery"), countText(row_.deliveryCount),
                            QStringLiteral("employeeReportDelivery"), this),
                     1);
    layout->addLayout(money);

    auto* footer = new QHBoxLayout();
    QLabel* last = cardLabel(QStringLiteral("Last Activity: ") + text(row_.lastActivityDate), this,
                             QStringLiteral("employeeReportLastActivity"));
    footer->addWidget(last, 1);
    auto* detail = new QToolButton(this);
    detail->setObjectName(QStringLiteral("employeeReportDetail"));
    detail->setText(QStringLiteral("Detail"));
    detail->setAccessibleName(QStringLiteral("Detail ") + text(row_.employeeName));
    detail->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    detail->setIcon(detailIcon());
    detail->setAutoRaise(true);
    detail->setCursor(Qt::PointingHandCursor);
    connect(detail, &QToolButton::clicked, this, [this, onDetail] {
        if (onDetail)
            onDetail(row_);
    });
    footer->addWidget(detail, 0, Qt::AlignRight);
    layout->addLayout(footer);
}

QString EmployeeReportCard::amountText(const std::optional<double>& amount) {
    return QStringLiteral("₹") + platform::number::Money::fromNumberOrZero(amount).toFixed2();
}

QString EmployeeReportCard::countText(const std::optional<qint64>& count) {
    return QString::number(count.value_or(0));
}

QString EmployeeReportCard::text(const std::optional<QString>& value) {
    return value && !value->isEmpty() ? *value : QStringLiteral("-");
}

QString EmployeeReportCard::attendanceLine(const Row& row) {
    return QStringLiteral("P: ") + countText(row.presentDays) + QStringLiteral("  A: ") +
           countText(row.absentDays) + QStringLiteral("  H: ") + countText(row.halfDays);
}

QString EmployeeReportCard::jobsLine(const Row& row) {
    return QStringLiteral("Tot: ") + countText(row.totalJobs) + QStringLiteral("  Comp: ") +
           countText(row.completedJobs) + QStringLiteral("  Pend: ") + countText(row.pendingJobs);
}

QString EmployeeReportCard::contactLine(const Row& row) {
    return text(row.mobile) + QStringLiteral("  •  ") + text(row.email);
}

EmployeeReportDetailSheet::EmployeeReportDetailSheet(const Row& row, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("employeeReportDetailSheet"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#employeeReportDetailSheet { background: @surface; "
                                        "border-top-left-radius: 16px; "
                                        "border-top-right-radius: 16px; }")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 20);
    layout->setSpacing(10);

    auto* header = new QHBoxLayout();
    QLabel* title = label(EmployeeReportCard::text(row.employeeName) + QStringLiteral(" - ") +
                              QStringLiteral("View Detail"),
                          QStringLiteral("font-size: 16px; font-weight: 700; color: @strongText;"),
                          QStringLiteral("employeeReportDetailTitle"));
    header->addWidget(title, 1);
    auto* close = new QToolButton();
    close->setObjectName(QStringLiteral("employeeReportDetailCloseIcon"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setToolTip(QStringLiteral("Close"));
    close->setAutoRaise(true);
    close->setIcon(QIcon(
        platform::ui::materialIconPixmap(QStringLiteral("close"), 22, ThemeColors::strongText())));
    connect(close, &QToolButton::clicked, this,
            [this] { platform::ui::OverlayHost::closeEnclosing(this, QVariant()); });
    header->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(header);
    layout->addWidget(rule());

    for (const auto& [caption, value] : detailRows(row)) {
        auto* line = new QHBoxLayout();
        line->addWidget(label(caption, QStringLiteral("font-size: 13px; color: @mutedText;")));
        QLabel* shown = label(value,
                              QStringLiteral("font-size: 13px; font-weight: 600; "
                                             "color: @strongText;"),
                              QStringLiteral("employeeReportDetailValue"));
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shown->setAccessibleName(caption);
        line->addWidget(shown, 1);
        layout->addLayout(line);
    }

    auto* closeButton = new NormalButton(QStringLiteral("Close"));
    closeButton->setObjectName(QStringLiteral("employeeReportDetailClose"));
    closeButton->setAccessibleName(QStringLiteral("Close"));
    closeButton->setOnPressed(
        [this] { platform::ui::OverlayHost::closeEnclosing(this, QVariant()); });
    layout->addSpacing(6);
    layout->addWidget(closeButton);
}

QList<std::pair<QString, QString>> EmployeeReportDetailSheet::detailRows(const Row& row) {
    using Card = EmployeeReportCard;
    return {
        {QStringLiteral("Job Title"), Card::text(row.jobTitle)},
        {QStringLiteral("Mobile"), Card::text(row.mobile)},
        {QStringLiteral("Email"), Card::text(row.email)},
        {QStringLiteral("Attendance (P / A / H)"),
         Card::countText(row.presentDays) + QStringLiteral(" Present / ") +
             Card::countText(row.absentDays) + QStringLiteral(" Absent / ") +
             Card::countText(row.halfDays) + QStringLiteral(" Half Day")},
        {QStringLiteral("Jobs (Total / Comp / Pend)"),
         Card::countText(row.totalJobs) + QStringLiteral(" Total / ") +
             Card::countText(row.completedJobs) + QStringLiteral(" Completed / ") +
             Card::countText(row.pendingJobs) + QStringLiteral(" Pending")},
        {QStringLiteral("Total Collection"), Card::amountText(row.totalCollection)},
        {QStringLiteral("Commission Amount"), Card::amountText(row.commissionAmount)},
        {QStringLiteral("Deliveries"), Card::countText(row.deliveryCount)},
        {QStringLiteral("Last Activity Date"), Card::text(row.lastActivityDate)},
    };
}

} // namespace corvane
