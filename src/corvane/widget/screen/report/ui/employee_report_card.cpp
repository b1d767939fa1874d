#include "corvane/widget/screen/report/ui/employee_report_card.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/normal_button.h"
#include "platform/number/money.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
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

// Room around the card's texts, inside its rounded box, and between its lines.
constexpr int kSide = 14;
constexpr int kTop = 12;
constexpr int kBottom = 10;
constexpr int kGap = 8;
constexpr int kCaptionGap = 3;
constexpr int kRuleHeight = 3;
constexpr int kRadius = 12;

QFont sized(QFont font, int pixels, QFont::Weight weight = QFont::Normal) {
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// The "Detail" button: its eye and text in the accent colour, a tint under the pointer.
class DetailButton final : public QAbstractButton {
public:
    explicit DetailButton(QWidget* parent)
        : QAbstractButton(parent) {
        setAttribute(Qt::WA_Hover, true);
        setFocusPolicy(Qt::TabFocus);
    }

    [[nodiscard]] QSize sizeHint() const override {
        const QFontMetrics fm(textFont());
        return {8 + 16 + 4 + fm.horizontalAdvance(text()) + 8, std::max(16, fm.height()) + 11};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        if (underMouse() || isDown()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ThemeColors::hoverTint());
            painter.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        if (hasFocus()) {
            painter.setPen(QPen(ThemeColors::focusRing(), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        }
        const int iconTop = (height() - 16) / 2;
        painter.drawPixmap(8, iconTop, icon().pixmap(16, 16));
        painter.setPen(ThemeColors::accent());
        painter.setFont(textFont());
        painter.drawText(QRect(8 + 16 + 4, 0, width() - 8 - 16 - 4 - 8, height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    }

private:
    [[nodiscard]] QFont textFont() const { return sized(font(), 13, QFont::DemiBold); }
};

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

struct EmployeeReportCard::Metrics {
    QFont name;
    QFont chip;
    QFont caption;
    QFont value;
    int nameHeight = 0;
    int chipHeight = 0;
    int captionHeight = 0;
    int valueHeight = 0;
    int headerHeight = 0;
    int columnHeight = 0;
    int footerHeight = 0;
};

EmployeeReportCard::Metrics EmployeeReportCard::metrics() const {
    Metrics m;
    m.name = sized(font(), 15, QFont::Bold);
    m.chip = sized(font(), 11, QFont::DemiBold);
    m.caption = sized(font(), 12);
    m.value = sized(font(), 13, QFont::DemiBold);
    m.nameHeight = QFontMetrics(m.name).height();
    m.chipHeight = QFontMetrics(m.chip).height() + 4;
    m.captionHeight = QFontMetrics(m.caption).height();
    m.valueHeight = QFontMetrics(m.value).height();
    m.headerHeight = std::max(m.nameHeight, m.chipHeight);
    m.columnHeight = m.captionHeight + kCaptionGap + m.valueHeight;
    m.footerHeight = std::max(m.captionHeight, detail_ ? detail_->sizeHint().height() : 0);
    return m;
}

EmployeeReportCard::EmployeeReportCard(Row row, std::function<void(const Row&)> onDetail,
                                       QWidget* parent)
    : QWidget(parent)
    , row_(std::move(row)) {
    setObjectName(QStringLiteral("employeeReportCard"));
    columns_ = {
        {QStringLiteral("Attendance"), attendanceLine(row_)},
        {QStringLiteral("Jobs"), jobsLine(row_)},
        {QStringLiteral("Collection"), amountText(row_.totalCollection)},
        {QStringLiteral("Commission"), amountText(row_.commissionAmount)},
        {QStringLiteral("Delivery"), countText(row_.deliveryCount)},
    };
    // What the painted texts say, for assistive tools.
    setAccessibleName(text(row_.employeeName));
    QStringList said{text(row_.jobTitle), contactLine(row_)};
    for (const auto& [caption, value] : columns_)
        said.append(caption + QStringLiteral(": ") + value);
    said.append(QStringLiteral("Last Activity: ") + text(row_.lastActivityDate));
    setAccessibleDescription(said.join(QStringLiteral(", ")));

    auto* detail = new DetailButton(this);
    detail->setObjectName(QStringLiteral("employeeReportDetail"));
    detail->setText(QStringLiteral("Detail"));
    detail->setAccessibleName(QStringLiteral("Detail ") + text(row_.employeeName));
    detail->setIcon(detailIcon());
    detail->setCursor(Qt::PointingHandCursor);
    connect(detail, &QAbstractButton::clicked, this, [this, onDetail] {
        if (onDetail)
            onDetail(row_);
    });
    detail_ = detail;
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString EmployeeReportCard::valueText(const QString& caption) const {
    for (const auto& [shown, value] : columns_)
        if (shown == caption)
            return value;
    return {};
}

QSize EmployeeReportCard::sizeHint() const {
    const Metrics m = metrics();
    const int height = kTop + m.headerHeight + kGap + m.captionHeight + kGap + kRuleHeight + kGap +
                       m.columnHeight + kGap + m.columnHeight + kGap + m.footerHeight + kBottom;
    return {360, height};
}

QSize EmployeeReportCard::minimumSizeHint() const {
    return {2 * kSide + 120, sizeHint().height()};
}

void EmployeeReportCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const Metrics m = metrics();
    const QSize button = detail_->sizeHint();
    const int footerTop = height() - kBottom - m.footerHeight;
    detail_->setGeometry(width() - kSide - button.width(),
                         footerTop + (m.footerHeight - button.height()) / 2, button.width(),
                         button.height());
}

void EmployeeReportCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        update();
    }
}

void EmployeeReportCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Metrics m = metrics();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ThemeColors::line(), 1));
    painter.setBrush(ThemeColors::surface());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 0.5,
                            kRadius - 0.5);

    const int left = kSide;
    const int width = this->width() - 2 * kSide;
    const auto draw = [&painter](const QRect& box, const QFont& font, const QColor& colour,
                                 const QString& shown, int align = Qt::AlignLeft) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(box, align | Qt::AlignVCenter | Qt::TextSingleLine,
                         QFontMetrics(font).elidedText(shown, Qt::ElideRight, box.width()));
    };
    int y = kTop;

    // The name, and the job title in its chip at the right.
    const QString title = text(row_.jobTitle);
    const int chipWidth = QFontMetrics(m.chip).horizontalAdvance(title) + 16;
    const QRect chip(left + width - chipWidth, y + (m.headerHeight - m.chipHeight) / 2, chipWidth,
                     m.chipHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeColors::rowHighlight());
    painter.drawRoundedRect(QRectF(chip), 8, 8);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(chip.adjusted(8, 0, -8, 0), m.chip, ThemeColors::accent(), title);
    draw(QRect(left, y, width - chipWidth - kGap, m.headerHeight), m.name,
         ThemeColors::strongText(), text(row_.employeeName));
    y += m.headerHeight + kGap;

    draw(QRect(left, y, width, m.captionHeight), m.caption, ThemeColors::mutedText(),
         contactLine(row_));
    y += m.captionHeight + kGap;

    painter.fillRect(QRect(left, y + kRuleHeight / 2, width, 1), ThemeColors::line());
    y += kRuleHeight + kGap;

    // Two rows of captions over values: two columns, then three, each an equal share.
    const auto columnRow = [&](int first, int count) {
        const int each = (width - (count - 1) * kGap) / count;
        for (int i = 0; i < count; ++i) {
            const int x = left + i * (each + kGap);
            const auto& [caption, value] = columns_.at(first + i);
            draw(QRect(x, y, each, m.captionHeight), m.caption, ThemeColors::mutedText(), caption);
            draw(QRect(x, y + m.captionHeight + kCaptionGap, each, m.valueHeight), m.value,
                 ThemeColors::strongText(), value);
        }
        y += m.columnHeight + kGap;
    };
    columnRow(0, 2);
    columnRow(2, 3);

    draw(QRect(left, y, width - detail_->width() - kGap, m.footerHeight), m.caption,
         ThemeColors::mutedText(), QStringLiteral("Last Activity: ") + text(row_.lastActivityDate));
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
