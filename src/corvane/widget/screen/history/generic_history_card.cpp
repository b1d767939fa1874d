#include "corvane/widget/screen/history/generic_history_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "platform/number/amount.h"
#include "platform/ui/material_icon.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QWidget* column(const QString& name, const QString& caption, const QString& value,
                QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* top = new QLabel(caption, box);
    top->setStyleSheet(
        QStringLiteral("font-size: 12px; color: %1;").arg(AppColors::grey600.name()));
    layout->addWidget(top);
    auto* text = new QLabel(value, box);
    text->setObjectName(name);
    text->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600; color: black;"));
    layout->addWidget(text);
    return box;
}

} // namespace

QString GenericHistoryCard::amountText(const std::optional<double>& amount) {
    return QStringLiteral("₹") +
           (amount ? platform::number::textWithoutPointZero(*amount) : QStringLiteral("0"));
}

QString GenericHistoryCard::reminderLine(const std::optional<QString>& dueDays,
                                         const std::optional<qint64>& nextReminderKm) {
    const bool hasDays = dueDays && !dueDays->isEmpty();
    const bool hasKm = nextReminderKm && *nextReminderKm > 0;
    QString line;
    if (hasDays)
        line += QStringLiteral("Due Days: ") + *dueDays;
    if (hasDays && hasKm)
        line += QStringLiteral(" - ");
    if (hasKm)
        line += QStringLiteral("KM: ") + QString::number(*nextReminderKm);
    return line;
}

GenericHistoryCard::GenericHistoryCard(Data data, std::function<void()> onOpenInvoice,
                                       QWidget* parent)
    : QFrame(parent)
    , data_(std::move(data))
    , onOpenInvoice_(std::move(onOpenInvoice)) {
    setObjectName(QStringLiteral("historyCard"));
    setStyleSheet(AppTheme::cardSheet(QStringLiteral("#historyCard"),
                                      CardLook().withOutline(AppColors::grey200)));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 2);
    shadow->setColor(detail::argb(Shades::blackA20));
    setGraphicsEffect(shadow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);
    auto* facts = new QHBoxLayout;
    facts->setSpacing(12);
    facts->addWidget(column(QStringLiteral("dateText"), QStringLiteral("Date"),
                            data_.date.value_or(QStringLiteral("N/A")), this),
                     1);
    facts->addWidget(column(QStringLiteral("readingText"), QStringLiteral("Reading"),
                            data_.reading.value_or(QStringLiteral("N/A")), this),
                     1);
    facts->addWidget(column(QStringLiteral("amountText"), QStringLiteral("Amount"),
                            amountText(data_.amount), this),
                     1);
    layout->addLayout(facts);
    layout->addWidget(column(QStringLiteral("reminderText"),
                             QStringLiteral("Next Service Reminder"),
                             reminderLine(data_.dueDays, data_.nextReminderKm), this));

    if (hasInvoice()) {
        setCursor(Qt::PointingHandCursor);
        viewInvoice_ = new QPushButton(QStringLiteral("View Invoice"), this);
        viewInvoice_->setObjectName(QStringLiteral("viewInvoice"));
        viewInvoice_->setFlat(true);
        viewInvoice_->setCursor(Qt::PointingHandCursor);
        viewInvoice_->setIcon(QIcon(platform::ui::materialIconPixmap(
            QStringLiteral("picture_as_pdf"), 18, ThemeColors::accent(), 1.0)));
        viewInvoice_->setStyleSheet(
            QStringLiteral("QPushButton { border: none; background: transparent; color: %1; "
                           "font-weight: 600; text-align: left; }")
                .arg(ThemeColors::accent().name()));
        connect(viewInvoice_, &QPushButton::clicked, this, &GenericHistoryCard::open);
        layout->addWidget(viewInvoice_, 0, Qt::AlignLeft);
    }
}

bool GenericHistoryCard::hasInvoice() const {
    return data_.invoiceUrl && !data_.invoiceUrl->isEmpty();
}

void GenericHistoryCard::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

void GenericHistoryCard::open() {
    if (hasInvoice() && onOpenInvoice_)
        onOpenInvoice_();
}

} // namespace corvane
