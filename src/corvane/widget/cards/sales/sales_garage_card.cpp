#include "corvane/widget/cards/sales/sales_garage_card.h"

#include "corvane/utils/app_colors.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/custom_network_image.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHash>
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

// A card's text line, measured once for all cards. The list's layout asks each card's lines
// for their sizes and heights at its width on every pass, and a wrapped QLabel shapes its text
// from scratch for each answer (about five times for its size hints alone); the cards of a list
// repeat most of their lines (category, place, rating, reviews). A measure depends only on the
// text, the font, the wrapping, the margins and the width asked, so one measure serves every
// line that has them all alike.
class CardLine final : public QLabel {
public:
    using QLabel::QLabel;

    [[nodiscard]] QSize sizeHint() const override {
        return measured(-1, [this] { return QLabel::sizeHint(); });
    }
    [[nodiscard]] QSize minimumSizeHint() const override {
        return measured(-2, [this] { return QLabel::minimumSizeHint(); });
    }
    [[nodiscard]] int heightForWidth(int width) const override {
        return measured(width, [this, width] { return QSize(0, QLabel::heightForWidth(width)); })
            .height();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange)
            fontKey_.clear();
        QLabel::changeEvent(event);
    }

private:
    struct Key {
        QString font;
        QString text;
        int what = 0;
        bool wrap = false;
        QMargins margins;
        int margin = 0;
        int indent = 0;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0) {
            return qHashMulti(seed, key.font, key.text, key.what, key.wrap, key.margin, key.indent,
                              key.margins.left(), key.margins.top(), key.margins.right(),
                              key.margins.bottom());
        }
    };

    // `what`: -1 the size hint, -2 the least size hint, else the width of a height.
    template <class Measure>
    QSize measured(int what, Measure measure) const {
        ensurePolished();
        static QHash<Key, QSize> known;
        if (fontKey_.isEmpty())
            fontKey_ = font().key();
        const Key key{fontKey_, text(), what, wordWrap(), contentsMargins(), margin(), indent()};
        if (const auto found = known.constFind(key); found != known.cend())
            return *found;
        if (known.size() > 4096) // the texts of a long session: start again
            known.clear();
        const QSize size = measure();
        known.insert(key, size);
        return size;
    }

    mutable QString fontKey_; // the font's key, made once per font
};

// The picture's stand-in: the image icon on a light grey fill, painted (no style sheet of its
// own, which would be worked out again for every card the list builds).
class PicturePlaceholder final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter painter(this);
            painter.fillRect(rect(), AppColors::grey200);
        }
        QLabel::paintEvent(event);
    }
};

// The rating badge's white rounded face, painted for the same reason.
class RatingBadge final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

// The WhatsApp logo at the buttons' icon size, scaled once.
const QPixmap& whatsAppLogo() {
    static const QPixmap logo = [] {
        const QPixmap asset(QStringLiteral(":/corvane/assets/images/whatsapp.png"));
        return asset.isNull() ? asset
                              : asset.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }();
    return logo;
}

QLabel* line(const QString& name, const QString& text, int size, int weight, QRgb color,
             QWidget* parent, bool wrap = true) {
    auto* label = new CardLine(text, parent);
    label->setObjectName(name);
    label->setWordWrap(wrap);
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
    if (params_.layout == Layout::Business)
        buildBusiness();
    else
        buildBranch();
}

void SalesGarageCard::buildBranch() {
    const Values& v = params_.values;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(6);

    if (!v.images.isEmpty()) {
        picture_ = new CustomNetworkImage(v.images.first(), std::nullopt, kImageHeight,
                                          CustomNetworkImage::Fit::Cover, nullptr, this);
    } else {
        placeholder_ = new PicturePlaceholder(this);
        placeholder_->setObjectName(QStringLiteral("cardPlaceholder"));
        placeholder_->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("image"), 40,
                                                                 detail::argb(Shades::grey500)));
        placeholder_->setAlignment(Qt::AlignCenter);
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
                                      .onTap = [this] { run(params_.onCall, Busy::Call); },
                                      .isDisabled = noPhone},
                                     this);
        call_->setObjectName(QStringLiteral("callButton"));
        actions->addWidget(call_);
    }
    if (params_.onWhatsApp) {
        whatsApp_ =
            new ActionIconButton({.icon = QStringLiteral("chat"),
                                  .color = detail::argb(Shades::whatsAppTeal),
                                  .onTap = [this] { run(params_.onWhatsApp, Busy::WhatsApp); },
                                  .isDisabled = noPhone},
                                 this);
        whatsApp_->setObjectName(QStringLiteral("whatsAppButton"));
        actions->addWidget(whatsApp_);
    }
    column->addLayout(actions);
}

void SalesGarageCard::buildBusiness() {
    const Values& v = params_.values;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(6);

    // The picture header with the rating badge in its top-right corner.
    const bool hasPicture = !v.images.isEmpty() && !v.images.constFirst().trimmed().isEmpty();
    if (hasPicture) {
        picture_ =
            new CustomNetworkImage(v.images.constFirst().trimmed(), std::nullopt, kImageHeight,
                                   CustomNetworkImage::Fit::Cover, nullptr, this);
    } else {
        placeholder_ = new PicturePlaceholder(this);
        placeholder_->setObjectName(QStringLiteral("cardPlaceholder"));
        placeholder_->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("image"), 40,
                                                                 detail::argb(Shades::grey500)));
        placeholder_->setAlignment(Qt::AlignCenter);
        picture_ = placeholder_;
    }
    picture_->setFixedHeight(kImageHeight);
    // A child of the card laid over the picture (the picture's own children may cover it).
    auto* badge = new RatingBadge(this);
    badge->setObjectName(QStringLiteral("ratingBadge"));
    auto* badgeColumn = new QVBoxLayout(badge);
    badgeColumn->setContentsMargins(8, 4, 8, 4);
    badgeColumn->setSpacing(0);
    auto* ratingRow = new QHBoxLayout;
    ratingRow->setSpacing(3);
    auto* star = new QLabel(badge);
    star->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("star"), 14,
                                                     detail::argb(Shades::amber500)));
    ratingRow->addWidget(star);
    // The badge's texts are one short line each.
    ratingRow->addWidget(line(QStringLiteral("ratingValue"), ratingText(v.rating), 12, 700,
                              Shades::neutralTone10, badge, false));
    badgeColumn->addLayout(ratingRow);
    badgeColumn->addWidget(line(QStringLiteral("ratingReviews"), reviewsText(v.reviewCount), 10,
                                400, Shades::grey600, badge, false));
    badge->adjustSize();
    badge_ = badge;
    picture_->installEventFilter(this);
    column->addWidget(picture_);

    auto* text = new QVBoxLayout;
    text->setContentsMargins(14, 0, 14, 0);
    text->setSpacing(4);
    QLabel* name = line(QStringLiteral("cardName"), businessName(v.name), 16, 700,
                        Shades::neutralTone10, this);
    name->setWordWrap(false);
    name->setMinimumWidth(0);
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    name->setToolTip(name->text());
    text->addWidget(name);
    text->addWidget(line(QStringLiteral("cardType"), categoryTag(v), 12, 600,
                         ThemeColors::accent().rgba(), this));
    const QString services = hasText(v.services) ? v.services.trimmed() : QString();
    text->addWidget(
        line(QStringLiteral("cardServices"), services, 13, 400, Shades::neutralTone33, this));
    QLabel* place =
        line(QStringLiteral("cardPlace"), businessPlaceLine(v), 13, 400, Shades::grey600, this);
    place->setVisible(true);
    text->addWidget(place);
    column->addLayout(text);

    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(14, 0, 14, 0);
    actions->setSpacing(8);
    if (params_.onCall) {
        call_ = makeCall(false);
        actions->addWidget(call_);
    }
    if (params_.onWhatsApp) {
        whatsApp_ = makeWhatsApp(false);
        actions->addWidget(whatsApp_);
    }
    history_ = new ActionIconButton({.icon = QStringLiteral("timeline"),
                                     .color = detail::argb(Shades::indigo600),
                                     .onTap =
                                         [this] {
                                             if (params_.onHistory)
                                                 params_.onHistory(this);
                                         },
                                     .tooltip = QStringLiteral("Visit history"),
                                     .size = 32,
                                     .iconSize = 16},
                                    this);
    history_->setObjectName(QStringLiteral("historyButton"));
    history_->setAccessibleName(QStringLiteral("Visit history"));
    actions->addWidget(history_);
    if (v.repairCount && *v.repairCount > 0)
        actions->addWidget(line(QStringLiteral("cardRepairs"),
                                QStringLiteral("%1 Repairs").arg(*v.repairCount), 12, 600,
                                Shades::materialGreen800, this));
    actions->addStretch(1);
    auto* chevron = new QLabel(this);
    chevron->setObjectName(QStringLiteral("cardChevron"));
    chevron->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("chevron_right"), 20,
                                                        detail::argb(Shades::grey500)));
    actions->addWidget(chevron);
    column->addLayout(actions);
}

ActionIconButton* SalesGarageCard::makeCall(bool loading) {
    auto* button = new ActionIconButton({.icon = QStringLiteral("phone"),
                                         .color = detail::argb(Shades::materialGreen800),
                                         .onTap = [this] { run(params_.onCall, Busy::Call); },
                                         .tooltip = QStringLiteral("Call"),
                                         .size = 32,
                                         .iconSize = 16,
                                         .isLoading = loading,
                                         .isDisabled = !hasText(params_.values.phone)},
                                        this);
    button->setObjectName(QStringLiteral("callButton"));
    button->setAccessibleName(QStringLiteral("Call"));
    return button;
}

ActionIconButton* SalesGarageCard::makeWhatsApp(bool loading) {
    QWidget* logo = nullptr;
    if (!whatsAppLogo().isNull()) {
        auto* image = new QLabel;
        image->setPixmap(whatsAppLogo());
        logo = image;
    }
    auto* button =
        new ActionIconButton({.icon = QStringLiteral("chat"),
                              .child = logo,
                              .color = detail::argb(Shades::materialGreen800),
                              .onTap = [this] { run(params_.onWhatsApp, Busy::WhatsApp); },
                              .tooltip = QStringLiteral("WhatsApp"),
                              .size = 32,
                              .iconSize = 16,
                              .isLoading = loading,
                              .isDisabled = !hasText(params_.values.phone)},
                             this);
    button->setObjectName(QStringLiteral("whatsAppButton"));
    button->setAccessibleName(QStringLiteral("WhatsApp"));
    return button;
}

bool SalesGarageCard::hasText(const QString& text) {
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed.compare(QLatin1String("null"), Qt::CaseInsensitive) != 0;
}

QString SalesGarageCard::businessName(const QString& name) {
    return hasText(name) ? name.trimmed() : QStringLiteral("Garage name unavailable");
}

QString SalesGarageCard::ratingText(const std::optional<double>& rating) {
    return QString::number(rating.value_or(0.0), 'f', 1);
}

QString SalesGarageCard::reviewsText(const std::optional<qint64>& count) {
    return QStringLiteral("(%1 Reviews)").arg(count.value_or(0));
}

QString SalesGarageCard::categoryTag(const Values& values) {
    QStringList parts;
    for (const QString& part : {values.category, values.subCategory})
        if (hasText(part))
            parts.append(part.trimmed());
    return parts.join(QStringLiteral(" • "));
}

QString SalesGarageCard::businessPlaceLine(const Values& values) {
    QString place;
    if (values.city.isNull() && values.state.isNull() && values.country.isNull()) {
        place = hasText(values.address) ? values.address.trimmed() : QString();
    } else {
        QStringList region;
        for (const QString& part : {values.city, values.state, values.country})
            if (hasText(part))
                region.append(part.trimmed());
        place = region.join(QStringLiteral(", "));
    }
    QStringList parts;
    if (hasText(values.distance))
        parts.append(values.distance.trimmed());
    if (!place.isEmpty())
        parts.append(place);
    return parts.join(QStringLiteral(" • "));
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

void SalesGarageCard::run(const Action& action, Busy busy) {
    if (!action)
        return;
    if ((busy == Busy::Call && isCalling_) || (busy == Busy::WhatsApp && isSendingWhatsApp_))
        return;
    setBusy(busy, true);
    const QPointer<SalesGarageCard> self(this);
    auto task = [](Action act, QPointer<SalesGarageCard> card, Busy which) -> QCoro::Task<> {
        // A failing action clears its busy state first and is logged: it never reaches the
        // event loop.
        QString failure;
        try {
            QCoro::Task<> running = act();
            co_await std::move(running);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        } catch (...) {
            failure = QStringLiteral("unknown error");
        }
        if (card)
            card->setBusy(which, false);
        if (!failure.isNull())
            AppLogger::e(QStringLiteral("Business card action failed: "), failure);
    };
    platform::async::fireAndForget(task(action, self, busy));
}

void SalesGarageCard::setBusy(Busy busy, bool on) {
    if (busy == Busy::None)
        return;
    const bool call = busy == Busy::Call;
    (call ? isCalling_ : isSendingWhatsApp_) = on;
    if (params_.layout != Layout::Business)
        return;
    // The button is made again with its spinner (or without it) in the same place.
    ActionIconButton*& button = call ? call_ : whatsApp_;
    if (button == nullptr)
        return;
    ActionIconButton* replacement = call ? makeCall(on) : makeWhatsApp(on);
    if (QLayout* row = button->parentWidget()->layout()) {
        if (QLayoutItem* item = row->replaceWidget(button, replacement))
            delete item;
    }
    button->hide();
    button->deleteLater();
    button = replacement;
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

bool SalesGarageCard::eventFilter(QObject* watched, QEvent* event) {
    // The rating badge keeps to the picture's top-right corner.
    if (watched == picture_ && badge_ != nullptr &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        badge_->move(picture_->x() + picture_->width() - badge_->width() - 8, picture_->y() + 8);
        badge_->raise();
    }
    return QWidget::eventFilter(watched, event);
}

void SalesGarageCard::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A click on a button (a busy one passes its clicks on) is not a tap on the card.
    for (QWidget* hit = childAt(at); hit != nullptr && hit != this; hit = hit->parentWidget())
        if (qobject_cast<QAbstractButton*>(hit) != nullptr) {
            QWidget::mouseReleaseEvent(event);
            return;
        }
    if (event->button() == Qt::LeftButton && rect().contains(at))
        run(params_.onTap, Busy::None);
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
