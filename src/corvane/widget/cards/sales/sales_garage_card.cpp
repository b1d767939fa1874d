#include "corvane/widget/cards/sales/sales_garage_card.h"

#include "corvane/utils/app_colors.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/custom_network_image.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int kImageHeight = 120;
constexpr int kRadius = 16;

QLabel* line(const QString& name, const QString& text, int size, int weight, QRgb color,
             QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(size);
    font.setWeight(static_cast<QFont::Weight>(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(color));
    label->setPalette(palette);
    label->setVisible(!text.isEmpty());
    return label;
}

} // namespace

SalesGarageCard::SalesGarageCard(Params params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("salesGarageCard"));
    setCursor(Qt::PointingHandCursor);
    const Values& v = params_.values;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(6);

    if (!v.images.isEmpty()) {
        picture_ = new CustomNetworkImage(v.images.first(), std::nullopt, kImageHeight,
                                          CustomNetworkImage::Fit::Cover, nullptr, this);
    } else {
        placeholder_ = new QLabel(this);
        placeholder_->setObjectName(QStringLiteral("cardPlaceholder"));
        placeholder_->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("image"), 40,
                                                                 detail::argb(Shades::grey500)));
        placeholder_->setAlignment(Qt::AlignCenter);
        placeholder_->setStyleSheet(
            QStringLiteral("background:%1;").arg(AppColors::grey200.name()));
        picture_ = placeholder_;
    }
    picture_->setFixedHeight(kImageHeight);
    column->addWidget(picture_);
    if (v.rating) {
        QString badge = QString::number(*v.rating, 'f', 1);
        if (v.reviewCount)
            badge += QStringLiteral(" (%1 Reviews)").arg(*v.reviewCount);
        column->addWidget(
            line(QStringLiteral("ratingBadge"), badge, 12, 600, Shades::neutralTone10, this));
    }

    auto* text = new QVBoxLayout;
    text->setContentsMargins(14, 0, 14, 0);
    text->setSpacing(4);
    text->addWidget(
        line(QStringLiteral("cardName"), nameText(v.name), 16, 700, Shades::neutralTone10, this));
    text->addWidget(line(QStringLiteral("cardType"), typeLine(v.typeLabel, v.category), 13, 500,
                         ThemeColors::accent().rgba(), this));
    text->addWidget(line(QStringLiteral("cardServices"), v.services.trimmed(), 13, 400,
                         Shades::neutralTone33, this));
    text->addWidget(
        line(QStringLiteral("cardPlace"), placeLine(v), 13, 400, Shades::grey600, this));
    if (v.repairCount && *v.repairCount > 0)
        text->addWidget(line(QStringLiteral("cardRepairs"),
                             QStringLiteral("%1 Repairs").arg(*v.repairCount), 12, 600,
                             Shades::materialGreen800, this));
    column->addLayout(text);

    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(14, 0, 14, 0);
    actions->addStretch(1);
    const bool noPhone = v.phone.trimmed().isEmpty();
    if (params_.onCall) {
        call_ = new ActionIconButton({.icon = QStringLiteral("phone"),
                                      .color = detail::argb(Shades::materialGreen800),
                                      .onTap = [this] { run(params_.onCall); },
                                      .isDisabled = noPhone},
                                     this);
        call_->setObjectName(QStringLiteral("callButton"));
        actions->addWidget(call_);
    }
    if (params_.onWhatsApp) {
        whatsApp_ = new ActionIconButton({.icon = QStringLiteral("chat"),
                                          .color = detail::argb(Shades::whatsAppTeal),
                                          .onTap = [this] { run(params_.onWhatsApp); },
                                          .isDisabled = noPhone},
                                         this);
        whatsApp_->setObjectName(QStringLiteral("whatsAppButton"));
        actions->addWidget(whatsApp_);
    }
    column->addLayout(actions);
}

SalesGarageCard::~SalesGarageCard() = default;

QString SalesGarageCard::nameText(const QString& name) {
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("Garage name unavailable") : trimmed;
}

QString SalesGarageCard::typeLine(const QString& typeLabel, const QString& category) {
    QStringList parts;
    for (const QString& part : {typeLabel.trimmed(), category.trimmed()})
        if (!part.isEmpty())
            parts.append(part);
    return parts.join(QStringLiteral(" • "));
}

QString SalesGarageCard::placeLine(const Values& values) {
    QStringList region;
    for (const QString& part :
         {values.city.trimmed(), values.state.trimmed(), values.country.trimmed()})
        if (!part.isEmpty())
            region.append(part);
    QStringList parts;
    if (!values.address.trimmed().isEmpty())
        parts.append(values.address.trimmed());
    if (!region.isEmpty())
        parts.append(region.join(QStringLiteral(", ")));
    else if (!values.location.trimmed().isEmpty())
        parts.append(values.location.trimmed());
    return parts.join(QStringLiteral(" • "));
}

void SalesGarageCard::run(const Action& action) {
    if (!action || running_)
        return;
    running_ = true;
    const QPointer<SalesGarageCard> self(this);
    auto task = [](Action act, QPointer<SalesGarageCard> card) -> QCoro::Task<> {
        try {
            QCoro::Task<> running = act();
            co_await std::move(running);
        } catch (const std::exception& error) {
            AppLogger::e(QStringLiteral("Business card action failed: "),
                         QString::fromUtf8(error.what()));
        }
        if (card)
            card->running_ = false;
    };
    platform::async::fireAndForget(task(action, self));
}

void SalesGarageCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.fillPath(path, Qt::white);
    painter.setPen(detail::argb(Shades::hairline));
    painter.drawPath(path);
}

void SalesGarageCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        run(params_.onTap);
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
