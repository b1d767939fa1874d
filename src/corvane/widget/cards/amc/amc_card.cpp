/*
 * Shows one maintenance plan as a card with pictures, name, badge, prices and a details part that
 * folds out. The constructor builds every widget once from the plan it owns; later changes touch
 * just the selection look and the folding. Selection is driven from outside: a tap runs the
 * callback and leaves isSelected_ alone, so the owner has to call setSelected. Whether the plan is
 * held decides its accent colour, its badge and, while choosing, whether it takes taps.
 */
#include "corvane/widget/cards/amc/amc_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_network_image.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/ui/material_icon.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

namespace {

constexpr int kImageHeight = 140;
constexpr int kImageWidth = 200;
constexpr int kImageRadius = 8;
// Twice the 10 px radius written in the sheets of drawSelectionMark, which makes the mark a
// circle; change them together.
constexpr int kMarkSize = 20;

// The label is made without a parent; the layout that receives it hands it to its widget, which
// then owns it.
QLabel* label(const QString& text, const char* name, const QString& style) {
    auto* made = new QLabel(text);
    made->setObjectName(QString::fromLatin1(name));
    made->setStyleSheet(style);
    return made;
}

// A titled block of the details: the title with ":" in its colour role, the text below.
QWidget* infoBlock(const QString& title, const QString& colourRole, const QString& text,
                   const char* name) {
    auto* block = new QWidget;
    block->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(2);
    // The role name is put into the sheet before themed() runs, so a caller can pass a role such
    // as @fieldError instead of a fixed colour.
    column->addWidget(label(title + QLatin1Char(':'), "amcPlanCardInfoTitle",
                            themed(QStringLiteral("color: %1; font-size: 12px; font-weight: 600; "
                                                  "background: transparent; border: none;")
                                       .arg(colourRole))));
    QLabel* body = label(text, "amcPlanCardInfoText",
                         themed(QStringLiteral("color: @grey700; font-size: 12px; background: "
                                               "transparent; border: none;")));
    body->setWordWrap(true);
    column->addWidget(body);
    return block;
}

} // namespace

// The member values must be in place before the body runs, since takesTaps, applyLook and
// buildSelectionMark read them. The first look is applied directly, without animation.
AmcCard::AmcCard(AmcListPlans plan, bool isSelected, bool isSelectable, std::function<void()> onTap,
                 PriceFormat formatPrice, QMargins margin, QWidget* parent)
    : QFrame(parent)
    , plan_(std::move(plan))
    , isSelected_(isSelected)
    , isSelectable_(isSelectable)
    , onTap_(std::move(onTap))
    , formatPrice_(std::move(formatPrice)) {
    // Set before the first applyLook, whose style sheet finds the card by this name.
    setObjectName(QStringLiteral("amcPlanCard"));
    setProperty("selected", isSelected_);
    setAccessibleName(plan_.name.value_or(kUnnamed));
    // Decided once, here: a card that takes no taps also stays out of the keyboard's focus order
    // and keeps the normal cursor.
    if (takesTaps()) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }
    applyLook(isSelected_ ? 1.0 : 0.0);
    setContentsMargins(margin);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(6);

    const QStringList images = imageUrls(plan_);
    if (!images.isEmpty())
        column->addWidget(buildImageStrip(images));

    auto* top = new QHBoxLayout;
    // Without selection no mark is made, and setSelected checks for that before it redraws one.
    if (isSelectable_) {
        mark_ = buildSelectionMark();
        top->addWidget(mark_, 0, Qt::AlignTop);
    }
    QLabel* name =
        label(plan_.name.value_or(kUnnamed), "amcPlanCardName",
              themed(QStringLiteral("font-size: 15px; font-weight: 600; color: @grey900; "
                                    "background: transparent; border: none;")));
    // Ignoring the text's own width lets a long name be cut instead of widening the card or
    // pushing the badge out.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    top->addWidget(name, 1);
    // One badge at most, and the held state wins over the status. A missing status counts as
    // "Active" and shows nothing, while "Expired" shows as "EXPIRED".
    if (isHeld(plan_))
        top->addWidget(
            label(QStringLiteral("PURCHASED"), "amcPlanPurchasedBadge",
                  themed(QStringLiteral(
                      "color: @materialGreen700; background: @materialGreen50; border: 1px "
                      "solid @materialGreen200; border-radius: 8px; padding: 1px 6px; "
                      "font-size: 10px; font-weight: 600;"))));
    else if (const QString status = plan_.status.value_or(QStringLiteral("Active"));
             status.toLower() != QLatin1String("active"))
        top->addWidget(label(
            status.toUpper(), "amcPlanStatusBadge",
            themed(QStringLiteral("color: @fieldError; background: @fieldErrorFill; border: 1px "
                                  "solid @fieldError; border-radius: 8px; padding: 1px 6px; "
                                  "font-size: 10px; font-weight: 600;"))));
    column->addLayout(top);

    const QList<AmcListPlansServices> services =
        plan_.services.value_or(QList<AmcListPlansServices>());
    column->addWidget(
        label(QString::number(services.size()) +
                  (services.size() == 1 ? QStringLiteral(" Service") : QStringLiteral(" Services")),
              "amcPlanCardServiceCount",
              themed(QStringLiteral("color: @grey600; font-size: 12px; background: "
                                    "transparent; border: none;"))));

    auto* prices = new QHBoxLayout;
    // The price the plan sells at; the list price struck beside it while on offer.
    const std::optional<QString> priceText =
        plan_.effectivePrice ? plan_.effectivePrice : plan_.priceInr;
    // With an effective price of "800", a list price of "1,000" and no formatter, these become
    // "800" and "1000".
    const QString price = formatPriceText(priceText, formatPrice_);
    const QString listPrice = formatPriceText(plan_.priceInr, formatPrice_);
    prices->addWidget(label(QStringLiteral("₹") + price, "amcPlanCardPrice",
                            QStringLiteral("color: %1; font-size: 16px; font-weight: 700; "
                                           "background: transparent; border: none;")
                                .arg(accentOf(plan_).name())));
    const QString shownPrice = priceText.value_or(QStringLiteral("0"));
    const QString shownList = plan_.priceInr.value_or(QStringLiteral("0"));
    // When there is no effective price both texts come from priceInr and are equal, so nothing is
    // struck out even if the plan is marked as on offer.
    if (plan_.isOnOffer.value_or(false) && shownList != shownPrice)
        prices->addWidget(label(QStringLiteral("₹") + listPrice, "amcPlanCardRegularPrice",
                                themed(QStringLiteral("color: @grey500; font-size: 12px; "
                                                      "text-decoration: line-through; background: "
                                                      "transparent; border: none;"))));
    prices->addStretch(1);
    detailsButton_ = new QPushButton(QStringLiteral("View Details"), this);
    detailsButton_->setObjectName(QStringLiteral("amcPlanCardDetails"));
    detailsButton_->setFlat(true);
    detailsButton_->setCursor(Qt::PointingHandCursor);
    // The button handles its own mouse clicks, so opening the details does not also run the card's
    // tap.
    connect(detailsButton_, &QPushButton::clicked, this, [this] { setExpanded(!expanded_); });
    prices->addWidget(detailsButton_);
    column->addLayout(prices);

    // Filled now and merely hidden, so that setExpanded has nothing to load or build.
    details_ = new QWidget(this);
    details_->setObjectName(QStringLiteral("amcPlanCardDetailsBody"));
    auto* lines = new QVBoxLayout(details_);
    lines->setContentsMargins(0, 4, 0, 0);
    lines->setSpacing(2);
    if (!services.isEmpty())
        lines->addWidget(label(QStringLiteral("Included Services:"), "amcPlanCardServicesTitle",
                               themed(QStringLiteral("color: @grey800; font-size: 12px; "
                                                     "font-weight: 600; background: transparent; "
                                                     "border: none;"))));
    // A missing quantity counts as one and a missing price as "0": such a service reads "(x1)"
    // with "₹0" beside it.
    for (const AmcListPlansServices& service : services) {
        auto* line = new QHBoxLayout;
        line->addWidget(label(QStringLiteral("• ") +
                                  service.serviceName.value_or(QStringLiteral("N/A")) +
                                  QStringLiteral(" (x") +
                                  QString::number(service.quantity.value_or(1)) + QLatin1Char(')'),
                              "amcPlanCardServiceLine",
                              themed(QStringLiteral("color: @grey700; font-size: 12px; "
                                                    "background: transparent; border: none;"))),
                        1);
        line->addWidget(label(QStringLiteral("₹") + formatPriceText(service.price, formatPrice_),
                              "amcPlanCardServicePrice",
                              themed(QStringLiteral("color: @grey700; font-size: 12px; "
                                                    "background: transparent; border: none;"))));
        lines->addLayout(line);
    }
    const QString included = plan_.includedServices.value_or(QString());
    if (!included.isEmpty())
        lines->addWidget(infoBlock(QStringLiteral("Extra Included Benefits"),
                                   QStringLiteral("@materialGreen700"), included,
                                   "amcPlanCardBenefits"));
    const QString excluded = plan_.excludedServices.value_or(QString());
    if (!excluded.isEmpty())
        lines->addWidget(infoBlock(QStringLiteral("Excluded Services"),
                                   QStringLiteral("@fieldError"), excluded,
                                   "amcPlanCardExclusions"));
    // The description may be any JSON value. A string is taken as it is, since it needs no
    // conversion, and other values are turned into text; blank results get no block.
    if (plan_.description && !plan_.description->is_null()) {
        const QString description = plan_.description->is_string()
                                        ? platform::json::toQString(plan_.description->as_string())
                                        : platform::json::anyAsText(*plan_.description);
        if (!description.trimmed().isEmpty())
            lines->addWidget(infoBlock(QStringLiteral("Description"), QStringLiteral("@mutedText"),
                                       description, "amcPlanCardDescription"));
    }
    details_->setVisible(false);
    column->addWidget(details_);
}

AmcCard::~AmcCard() = default;

// Accepts three shapes of entry: an object with "image_url", a plain string, or another value
// turned into text. Nulls, blanks and objects without the key are dropped, while order and
// duplicates stay. For example {"image_url": " a.png "}, null and "b.png" give "a.png" and
// "b.png".
QStringList AmcCard::imageUrls(const AmcListPlans& plan) {
    QStringList urls;
    for (const platform::json::Json& entry : plan.images.value_or(QList<platform::json::Json>())) {
        QString url;
        if (entry.is_object()) {
            const auto& object = entry.as_object();
            if (const auto* found = object.if_contains("image_url"); found && !found->is_null())
                url = found->is_string() ? platform::json::toQString(found->as_string())
                                         : platform::json::anyAsText(*found);
        } else if (entry.is_string()) {
            url = platform::json::toQString(entry.as_string());
        } else if (!entry.is_null()) {
            url = platform::json::anyAsText(entry);
        }
        if (!url.trimmed().isEmpty())
            urls.append(url.trimmed());
    }
    return urls;
}

// Colours the price, the selection mark, the outline and the shadow, so a held plan is green in
// all of them.
QColor AmcCard::accentOf(const AmcListPlans& plan) {
    return isHeld(plan) ? StandardShades::green : ThemeColors::accent();
}

// Returns the scroll area without a parent; the card's column takes it over, and the scroll area
// in turn owns the strip. Tiles keep their size, so three of them need 3 * 200 + 2 * 8 = 616 px
// and a narrower card scrolls.
QWidget* AmcCard::buildImageStrip(const QStringList& urls) {
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("amcPlanCardImages"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (const QString& url : urls) {
        auto* tile = new CustomNetworkImage(url, kImageWidth, kImageHeight);
        tile->setObjectName(QStringLiteral("amcPlanCardImage"));
        tile->setFixedSize(kImageWidth, kImageHeight);
        tile->setCornerRadius(kImageRadius);
        row->addWidget(tile);
    }
    // Takes the spare width when the tiles are fewer than the card can hold, which keeps them on
    // the left.
    row->addStretch(1);
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("amcPlanCardImageStrip"));
    scroller->setAccessibleName(QStringLiteral("Plan pictures"));
    // The strip must have its layout by now: Qt does not show a widget whose layout is added after
    // setWidget.
    scroller->setWidget(strip);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    // A scroll area takes focus by default; this keeps it from being an extra stop for the Tab key
    // inside the card.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A sheet without a selector reaches the child widgets too, so the card's tint shows through
    // behind the pictures.
    scroller->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    scroller->setFixedHeight(kImageHeight);
    return scroller;
}

QLabel* AmcCard::buildSelectionMark() {
    auto* mark = new QLabel;
    mark->setObjectName(QStringLiteral("amcPlanSelectionMark"));
    mark->setFixedSize(kMarkSize, kMarkSize);
    mark->setAlignment(Qt::AlignCenter);
    drawSelectionMark(mark);
    return mark;
}

// Draws the mark for the current isSelected_, both when it is built and after each change, so the
// field must be updated before the call.
void AmcCard::drawSelectionMark(QLabel* mark) const {
    mark->setProperty("checked", isSelected_);
    if (isSelected_) {
        mark->setPixmap(
            platform::ui::materialIconPixmap(QStringLiteral("check"), 14, ThemeColors::onAccent()));
        mark->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px; border: none;")
                                .arg(accentOf(plan_).name()));
    } else {
        // An empty pixmap removes the tick, which would otherwise stay inside the plain ring.
        mark->setPixmap(QPixmap());
        mark->setStyleSheet(themed(QStringLiteral(
            "background: transparent; border: 2px solid @grey400; border-radius: 10px;")));
    }
}

// Chosen (1): tinted, outlined 2 wide in the plan's accent and lifted by a shadow of it; plain
// (0): outlined 1 wide in light grey, no shadow. Between the two while the choice changes. The
// accent outline shows keyboard focus too.
void AmcCard::applyLook(qreal chosen) {
    // Remembered so that a change made halfway through the animation can start from the look now
    // on screen.
    chosen_ = chosen;
    const QColor accent = accentOf(plan_);
    // Each channel moves in a straight line from the first colour to the second: 0 gives the
    // first, 1 the second, 0.5 the middle.
    const auto mix = [chosen](const QColor& from, const QColor& to) {
        return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * chosen,
                                from.greenF() + (to.greenF() - from.greenF()) * chosen,
                                from.blueF() + (to.blueF() - from.blueF()) * chosen,
                                from.alphaF() + (to.alphaF() - from.alphaF()) * chosen);
    };
    const CardLook plain =
        CardLook().withFocusOutline(isSelected_ ? accent : ThemeColors::accent());
    // At 0.5 the outline is 1.5 wide; the shadow below then has an opacity of 0.15 and a blur of
    // 6.
    const CardLook look = plain.withFill(mix(plain.fill, QColor::fromRgba(Shades::brand50)))
                              .withOutline(mix(AppColors::grey300, accent), 1.0 + chosen);
    // The name in the selector matters: labels are frames as well, and a bare QFrame rule would
    // outline each of them.
    setStyleSheet(AppTheme::cardSheet(QStringLiteral("QFrame#amcPlanCard"), look));
    if (chosen <= 0.0) {
        // Qt deletes the installed effect here. That is why the shadow is looked up through
        // graphicsEffect() each time and not kept in a field.
        setGraphicsEffect(nullptr);
        return;
    }
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(graphicsEffect());
    // Made on the first step away from plain and reused by the following steps, which just change
    // its colour and blur.
    if (shadow == nullptr) {
        shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 3);
        setGraphicsEffect(shadow);
    }
    QColor tint = accent;
    tint.setAlphaF(0.3 * chosen);
    shadow->setColor(tint);
    shadow->setBlurRadius(12 * chosen);
}

// The mark and the "selected" property switch at once, while the frame glides to its new look.
// Setting the value it already has does nothing, so a running animation is not restarted.
void AmcCard::setSelected(bool selected) {
    if (selected == isSelected_)
        return;
    isSelected_ = selected;
    setProperty("selected", isSelected_);
    if (mark_ != nullptr)
        drawSelectionMark(mark_);
    if (lookAnimation_ == nullptr) {
        lookAnimation_ = new QVariantAnimation(this);
        lookAnimation_->setDuration(kLookChangeMs);
        connect(lookAnimation_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { applyLook(value.toReal()); });
    }
    // start() has no effect on a running animation, so it is stopped first. Deselecting a card
    // that has reached 0.4 then runs from 0.4 to 0 without a jump, over the full kLookChangeMs.
    lookAnimation_->stop();
    lookAnimation_->setStartValue(chosen_);
    lookAnimation_->setEndValue(isSelected_ ? 1.0 : 0.0);
    lookAnimation_->start();
}

// An absent or empty text gives "0" without passing through the formatter. Grouping commas are
// removed in either case: "1,250" becomes "1250", returned as it is or given to the formatter as
// Money.
QString AmcCard::formatPriceText(const std::optional<QString>& text, const PriceFormat& format) {
    if (!text || text->isEmpty())
        return QStringLiteral("0");
    QString plain = *text;
    plain.remove(QLatin1Char(','));
    if (!format)
        return plain;
    return format(platform::number::Money::fromTextOrZero(plain));
}

// Either sign is enough: isActive of exactly 1, or a customerActivePlan that reads "active" after
// trimming and in any letter case. With both absent the plan is not held.
bool AmcCard::isHeld(const AmcListPlans& plan) {
    return plan.isActive.value_or(0) == 1 ||
           plan.customerActivePlan.value_or(QString()).trimmed().toLower() ==
               QStringLiteral("active");
}

// Keeps the flag, the visible body and the button's text in step; the button toggles by reading
// the flag, so change it nowhere else.
void AmcCard::setExpanded(bool expanded) {
    expanded_ = expanded;
    details_->setVisible(expanded);
    detailsButton_->setText(expanded ? QStringLiteral("Show Less")
                                     : QStringLiteral("View Details"));
}

bool AmcCard::takesTaps() const {
    // A held plan cannot be chosen again; outside the choosing (the plan list) every card
    // opens its plan.
    return onTap_ && (!isSelectable_ || !isHeld(plan_));
}

// The shared end of mouse and keyboard input. The callback runs inside the event handler, before
// that handler returns.
void AmcCard::tap() {
    if (takesTaps() && onTap_)
        onTap_();
}

void AmcCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && takesTaps()) {
        // A click moves the keyboard focus here as well, so Return or Space then acts on the same
        // card.
        setFocus(Qt::MouseFocusReason);
        // Accepting the press makes Qt send the matching release to this card; presses it does not
        // want go on to the base class.
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void AmcCard::mouseReleaseEvent(QMouseEvent* event) {
    // The release arrives even when the pointer has left the card, so its position is checked:
    // dragging out before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && takesTaps() &&
        rect().contains(event->position().toPoint())) {
        event->accept();
        tap();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void AmcCard::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Automatic repeats are left out, so holding the key down taps once. Keys act on the press,
    // the mouse on the release.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !event->isAutoRepeat() && takesTaps()) {
        event->accept();
        tap();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace corvane
