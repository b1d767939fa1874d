/*
 * Builds the card as a tree of child widgets from what its inputs return at that moment; of the
 * values shown, only the quantity is later updated in place. The constructor and setInputs both
 * settle the quantity first and then call build(), because the bottom bar starts from it. build()
 * fixes the service flag and reads the stock once, and the section builders work from those two.
 * Clicks on the heart, menu, cart and order go through inputs_ as it stands when the click comes.
 * The card itself paints only the box behind the body and turns a press and release into a tap.
 */
#include "corvane/widget/cards/productservice/product_service_list_card.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/productservice/product_card_chip.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/quantity_selector_widget.h"
#include "corvane/widget/shop_bottom_action_bar_widget.h"
#include "platform/number/amount.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

const QColor kBorder = detail::argb(Shades::gray200);
const QColor kIndigo = detail::argb(Shades::indigo600);
const QColor kGreen = detail::argb(Shades::green600);
// The two dark shades are for badge text on a light green or red fill; the plain kGreen and kRed
// colour the stock wording that stands directly on the white card.
const QColor kDarkGreen = detail::argb(Shades::green800);
const QColor kDarkRed = detail::argb(Shades::red800);
const QColor kRed = detail::argb(Shades::red600);
const QColor kRose = detail::argb(Shades::rose600);
const QColor kSlate = detail::argb(Shades::slate700);
const QColor kGrey = detail::argb(Shades::gray500);
const QColor kDark = detail::argb(Shades::gray900);

// Makes the label that the other helpers and the section builders start from. The size is in
// pixels, so it stays in step with the fixed pixel margins and the 100-pixel tile whatever the
// point-size scaling of the screen.
QLabel* textLabel(const QString& text, int pixelSize, int weight, const QColor& color,
                  QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // Record text is shown as it is written: with QLabel's automatic format a name containing
    // something like "<b>" would be rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A wrapped label of at most two lines.
QLabel* twoLineLabel(const QString& text, int pixelSize, int weight, const QColor& color,
                     QWidget* parent) {
    QLabel* label = textLabel(text, pixelSize, weight, color, parent);
    label->setWordWrap(true);
    // Room for two lines plus 2 pixels: with a line spacing of 18 the limit is 38. Longer text is
    // cut off at that height, without an ellipsis.
    label->setMaximumHeight(QFontMetrics(label->font()).lineSpacing() * 2 + 2);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

// A rounded, filled chip with an optional leading icon.
QFrame* chip(const QString& name, const QString& icon, const QString& text, int pixelSize,
             const QColor& color, const QColor& fill, QWidget* parent) {
    // The icon is made one pixel larger than the text, so a chip with 11-pixel text has a 12-pixel
    // icon. The object name goes on the chip, while its label is named "value" in every chip, so a
    // lookup of that label has to start from the chip.
    auto* box = new ProductCardChip(fill, 6, std::nullopt, parent);
    box->setObjectName(name);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(6, 2, 6, 2);
    line->setSpacing(3);
    if (!icon.isEmpty())
        line->addWidget(platform::ui::makeMaterialIcon(icon, pixelSize + 1, color, box));
    auto* label = textLabel(text, pixelSize, 700, color, box);
    label->setObjectName(QStringLiteral("value"));
    line->addWidget(label);
    // Maximum keeps the chip from growing past its size hint when the row has width to spare; the
    // fill then stays close around the text.
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return box;
}

// A plain one-pixel frame coloured through its Window role. Without autoFillBackground a child
// widget leaves its background unpainted and the line would not be seen.
QFrame* divider(QWidget* parent, const QString& name = QString()) {
    auto* line = new QFrame(parent);
    if (!name.isEmpty())
        line->setObjectName(name);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kBorder);
    line->setPalette(palette);
    return line;
}

// Every character other than a digit, the point and the minus sign left out.
QString numberChars(const QString& text) {
    // Drops currency signs, spaces and thousands separators before the text goes to the number
    // parser: "₹1,299.50" gives "1299.50" and "12 pcs" gives "12". Points and minus signs are kept
    // wherever they stand, and text without any of these characters gives "". The result is never
    // longer than the text, so the reserve covers it.
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-'))
            kept.append(c);
    return kept;
}

// A caption over a value, as the cells of the pricing strip and the service row.
QWidget* cell(const QString& name, const QString& icon, const QString& caption,
              const QColor& captionColor, QWidget* parent) {
    // Only the head row is made here; the caller appends the value through box->layout(), which
    // puts it under the caption. The outer layout is a QVBoxLayout whose item 0 is a QHBoxLayout,
    // and buildProductPricingAndInfo casts to exactly these types, so a change of structure here
    // must be carried over there.
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* head = new QHBoxLayout;
    head->setSpacing(3);
    if (!icon.isEmpty())
        head->addWidget(platform::ui::makeMaterialIcon(icon, 12, kGrey, box));
    auto* label = textLabel(caption, 11, 500, captionColor, box);
    label->setObjectName(QStringLiteral("caption"));
    head->addWidget(label);
    head->addStretch(1);
    column->addLayout(head);
    return box;
}

} // namespace

ProductServiceListCard::ProductServiceListCard(ProductServiceListCardInputs inputs, QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("productServiceListCard"));
    // build() casts layout() to this QVBoxLayout, so it has to exist before the first build. The
    // bottom margin is the gap to the next card and matches the strip that paintEvent leaves
    // unpainted.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, kSpacing);
    outer->setSpacing(0);
    initQuantity();
    build();
}

ProductServiceListCard::~ProductServiceListCard() = default;

void ProductServiceListCard::setInputs(ProductServiceListCardInputs inputs) {
    // Same order as in the constructor. The new body gets a new bar, if any, so a pointer taken
    // earlier from bottomBar() belongs to the old body and is deleted with it; ask again after
    // this call.
    inputs_ = std::move(inputs);
    initQuantity();
    build();
}

void ProductServiceListCard::initQuantity() {
    // A cart quantity of 0 or less, or no accessor, leaves the chosen quantity alone: with 3
    // chosen, a redraw with an empty cart keeps 3, while a cart of 5 makes it 5. No
    // quantityChanged is emitted, since the user did not change it.
    const int cartQuantity = inputs_.getCartQuantity ? inputs_.getCartQuantity() : 0;
    if (cartQuantity > 0)
        quantity_ = cartQuantity;
}

bool ProductServiceListCard::hasText(const std::optional<QString>& value) {
    if (!value)
        return false;
    // The trimming serves the test only; callers go on to show the untrimmed value. "0" counts as
    // text here and is sorted out later by formatPrice.
    const QString trimmed = value->trimmed();
    return !trimmed.isEmpty() && trimmed.compare(QLatin1String("null"), Qt::CaseInsensitive) != 0;
}

QString ProductServiceListCard::formatPrice(const std::optional<QString>& value) {
    if (!hasText(value))
        return {};
    const std::optional<double> number = platform::number::parsePriceText(numberChars(*value));
    // Zero is treated as no price, so "0.00" ends as the dash of priceText. Infinity has to be
    // turned away before the whole-number test, which it would pass, since truncating it changes
    // nothing.
    if (!number || *number == 0 || !std::isfinite(*number))
        return {};
    // The 'f' format with no decimals writes all digits; the default format of QString::number
    // would turn 1250000 into "1.25e+06". So 1250000 is shown as "1250000.00".
    if (std::trunc(*number) == *number)
        return QString::number(*number, 'f', 0) + QStringLiteral(".00");
    return platform::number::fixed2(*number);
}

QString ProductServiceListCard::priceText(const std::optional<QString>& value) {
    const QString price = formatPrice(value);
    // An empty result from formatPrice is the only sign of a missing price, so missing, unreadable
    // and zero prices all show the same dash, without the currency sign.
    return price.isEmpty() ? QStringLiteral("—") : QStringLiteral("₹") + price;
}

qint64 ProductServiceListCard::stockCount(const std::optional<QString>& value) {
    // None is read as empty text, so the caller can hand over the accessor's result without
    // testing it.
    const std::optional<double> number =
        platform::number::parsePriceText(numberChars(value.value_or(QString())));
    if (!number || !std::isfinite(*number))
        return 0;
    // Beyond what the count can hold the stock is plainly there (or plainly not).
    constexpr double kLimit = 9.0e18;
    // Casting a double outside the range of qint64 is undefined behaviour, so the value is clamped
    // first; 9.0e18 lies just under the largest qint64, about 9.22e18. Truncation means 12.9
    // counts as 12 and 0.5 as 0, which the card shows as out of stock.
    return static_cast<qint64>(std::clamp(std::trunc(*number), -kLimit, kLimit));
}

QString ProductServiceListCard::gstBadgeText(const std::optional<QString>& value) {
    if (!hasText(value))
        return {};
    QString text = QStringLiteral("GST ") + *value;
    if (!value->contains(QLatin1Char('%')))
        text += QLatin1Char('%');
    return text;
}

// Replaces the whole body. service_ has to be set before any section is built, because
// buildStatusIcon, buildImageSection and buildBottomActions read the member and not the input.
void ProductServiceListCard::build() {
    // The old body stays a child of the card until the event loop deletes it, so for that time
    // there can be two children named "cardBody". Hiding it takes it out of the layout's space at
    // once, so the two bodies are not stacked visibly.
    if (body_) {
        // A click inside the old body may still be running: it goes on the next turn.
        body_->hide();
        body_->deleteLater();
    }
    // The bar is a child of the old body and the new inputs may call for none. Left as it was, the
    // pointer would dangle once the body is deleted, and changeQuantity and setQuantity would
    // follow it.
    bar_ = nullptr;
    service_ = inputs_.isService && inputs_.isService();
    // Read once and passed on, so that the tile's badge and the stock cell cannot disagree within
    // one build.
    const qint64 stock =
        stockCount(inputs_.getStockQuantity ? inputs_.getStockQuantity() : std::nullopt);

    // Child widgets without a cursor of their own take this one, so the hand appears over the
    // labels too.
    setCursor(inputs_.onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("cardBody"));
    body_ = body;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(buildImageSection(body, stock), 0, Qt::AlignTop);
    top->addWidget(service_ ? buildServiceContent(body) : buildProductContentTop(body), 1);
    column->addLayout(top);

    if (!service_) {
        column->addWidget(divider(body));
        column->addWidget(buildProductPricingAndInfo(body, stock));
    }
    // Without a cart or order action there is neither a bar nor its divider, and bottomBar()
    // returns null.
    if (inputs_.onCartToggle || inputs_.onOrderNow) {
        column->addWidget(divider(body, QStringLiteral("bottomDivider")));
        column->addWidget(buildBottomActions(body));
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(body);
    // On a rebuild the card may already be on screen; showing the new body here brings it up in
    // the same turn in which the old one was hidden.
    body->show();
    // The new body can differ in height, for instance with or without the bar, so the surrounding
    // layout is told to ask for the size again.
    updateGeometry();
}

QWidget* ProductServiceListCard::buildStatusIcon(QWidget* parent) const {
    QLabel* icon = service_
                       ? platform::ui::makeMaterialIcon(QStringLiteral("build"), 40, kGreen, parent)
                       : platform::ui::makeMaterialIcon(QStringLiteral("inventory_2"), 40,
                                                        detail::argb(Shades::gray400), parent);
    icon->setObjectName(QStringLiteral("statusIcon"));
    icon->setAlignment(Qt::AlignCenter);
    return icon;
}

QWidget* ProductServiceListCard::buildImageSection(QWidget* parent, qint64 stock) {
    // The tile's colour and its "inStock" property follow the stock for services as well; only the
    // badge looks at the service flag first. A service with a stock of 0 therefore has a grey tile
    // with the "SERVICE" badge.
    const bool inStock = stock > 0;
    auto* tile = new ProductCardChip(inStock ? detail::argb(Shades::green100)
                                             : detail::argb(Shades::gray100),
                                     12, std::nullopt, parent);
    tile->setObjectName(QStringLiteral("imageTile"));
    tile->setFixedSize(kTileSize, kTileSize);
    tile->setProperty("inStock", inStock);
    auto* fill = new QVBoxLayout(tile);
    fill->setContentsMargins(0, 0, 0, 0);
    // Only the first picture is used. The status icon for it is made without a parent, unlike the
    // one in the other branch, which is a child of the tile from the start.
    const QStringList urls = inputs_.getImageUrls ? inputs_.getImageUrls() : QStringList();
    if (!urls.isEmpty()) {
        auto* image = new CustomNetworkImage(urls.first(), kTileSize, kTileSize,
                                             CustomNetworkImage::Fit::Contain,
                                             buildStatusIcon(nullptr), tile);
        image->setObjectName(QStringLiteral("tileImage"));
        fill->addWidget(image);
    } else {
        fill->addWidget(buildStatusIcon(tile), 0, Qt::AlignCenter);
    }

    QFrame* badge = nullptr;
    if (service_)
        badge = chip(QStringLiteral("tileBadge"), QStringLiteral("inventory_2"),
                     QStringLiteral("SERVICE"), 9, Qt::white, kIndigo, tile);
    else if (inStock)
        badge = chip(QStringLiteral("tileBadge"), QString(), QStringLiteral("In Stock"), 9,
                     kDarkGreen, detail::argb(Shades::green200), tile);
    else
        badge = chip(QStringLiteral("tileBadge"), QString(), QStringLiteral("Out of Stock"), 9,
                     kDarkRed, detail::argb(Shades::red100), tile);
    // The badge is not in the tile's layout, as it has to overlap the picture. Nothing else would
    // give it a size or place, so it is sized to its content, set 4 pixels from the corner and
    // raised above the picture.
    badge->adjustSize();
    badge->move(4, 4);
    badge->raise();
    return tile;
}

QWidget* ProductServiceListCard::buildWishlistButton(QWidget* parent, bool boxed) {
    // The wish state is read once per build. A click only calls the list and does not repaint the
    // heart; it changes when the list passes new inputs through setInputs.
    const bool wished = inputs_.isInWishlist && inputs_.isInWishlist();
    auto* heart = new QToolButton(parent);
    heart->setObjectName(QStringLiteral("wishlistButton"));
    heart->setProperty("wished", wished);
    heart->setIcon(QIcon(platform::ui::materialIconPixmap(
        wished ? QStringLiteral("favorite") : QStringLiteral("favorite_border"), 20,
        wished ? kRose : kSlate, devicePixelRatioF())));
    heart->setIconSize(QSize(20, 20));
    heart->setAutoRaise(true);
    heart->setCursor(Qt::PointingHandCursor);
    // The handler looks up inputs_ at the click and tests it again, because the inputs may have
    // been replaced since this button was made. With the card as context, the connection ends with
    // the card.
    connect(heart, &QToolButton::clicked, this, [this] {
        if (inputs_.onWishlistToggle)
            inputs_.onWishlistToggle();
    });
    if (!boxed)
        return heart;
    auto* box = new ProductCardChip(Qt::white, 8, kBorder, parent);
    box->setObjectName(QStringLiteral("wishlistBox"));
    auto* fill = new QHBoxLayout(box);
    fill->setContentsMargins(2, 2, 2, 2);
    // The heart was made as a child of the outer parent, which suits the unboxed case that
    // returned above; here it moves into the box, which then owns it.
    heart->setParent(box);
    fill->addWidget(heart);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

QWidget* ProductServiceListCard::buildMenuButton(QWidget* parent) {
    // Returns null when there would be nothing to list, so callers must test the result before
    // adding it to a layout.
    if (!inputs_.onEdit && !inputs_.onDelete)
        return nullptr;
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("menuButton"));
    button->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("more_vert"), 20, kSlate,
                                                           devicePixelRatioF())));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // Opened by hand rather than as the button's menu, so that the button draws no arrow.
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("cardMenu"));
    // popup() returns at once and does not wait for a choice; the choice arrives through the
    // actions' own signals. The menu opens at the button's lower left corner. The button owns the
    // menu, so both exist whenever this handler runs.
    connect(button, &QToolButton::clicked, menu,
            [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    if (inputs_.onEdit) {
        QAction* edit = menu->addAction(QStringLiteral("Edit"));
        edit->setData(QStringLiteral("edit"));
        connect(edit, &QAction::triggered, this, [this] {
            if (inputs_.onEdit)
                inputs_.onEdit();
        });
    }
    if (inputs_.onDelete) {
        QAction* remove = menu->addAction(QStringLiteral("Delete"));
        remove->setData(QStringLiteral("delete"));
        connect(remove, &QAction::triggered, this, [this] {
            if (inputs_.onDelete)
                inputs_.onDelete();
        });
    }
    return button;
}

QWidget* ProductServiceListCard::buildProductContentTop(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("productContent"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* first = new QHBoxLayout;
    const std::optional<QString> brand =
        inputs_.getBrandName ? inputs_.getBrandName() : std::nullopt;
    // The label is added even when there is no brand: its stretch of 1 fills the row and keeps the
    // heart and the menu at the right edge.
    auto* brandLabel = textLabel(brand.value_or(QString()).toUpper(), 11, 600, kGrey, box);
    brandLabel->setObjectName(QStringLiteral("brandLabel"));
    first->addWidget(brandLabel, 1);
    first->addWidget(buildWishlistButton(box, false));
    if (QWidget* menu = buildMenuButton(box))
        first->addWidget(menu);
    column->addLayout(first);

    // The default replaces only a missing name; a name that is present but empty is shown empty.
    const std::optional<QString> name = inputs_.getName ? inputs_.getName() : std::nullopt;
    auto* nameLabel =
        twoLineLabel(name.value_or(QStringLiteral("Product Name")), 15, 700, kDark, box);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    column->addWidget(nameLabel);

    auto* facts = new QHBoxLayout;
    facts->setSpacing(8);
    const std::optional<QString> type =
        inputs_.getProductTypeName ? inputs_.getProductTypeName() : std::nullopt;
    // Type and SKU are left out altogether when they have no text, where the name and unit fall
    // back to a default. The stretch after them keeps whatever remains at the left.
    if (hasText(type))
        facts->addWidget(chip(QStringLiteral("typeChip"), QString(), type->toUpper(), 10, kIndigo,
                              detail::argb(Shades::indigo50), box));
    const std::optional<QString> sku = inputs_.getSkuCode ? inputs_.getSkuCode() : std::nullopt;
    if (hasText(sku)) {
        auto* skuLabel = textLabel(QStringLiteral("SKU: ") + *sku, 11, 500, kGrey, box);
        skuLabel->setObjectName(QStringLiteral("skuLabel"));
        facts->addWidget(skuLabel);
    }
    facts->addStretch(1);
    column->addLayout(facts);
    // Takes up the spare height beside the fixed tile, so the lines stay together at the top.
    column->addStretch(1);
    return box;
}

QWidget* ProductServiceListCard::buildServiceContent(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("serviceContent"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* first = new QHBoxLayout;
    const std::optional<QString> name = inputs_.getName ? inputs_.getName() : std::nullopt;
    auto* nameLabel =
        twoLineLabel(name.value_or(QStringLiteral("Service Name")).toUpper(), 14, 700, kDark, box);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    first->addWidget(nameLabel, 1, Qt::AlignTop);
    first->addWidget(buildWishlistButton(box, true), 0, Qt::AlignTop);
    if (QWidget* menu = buildMenuButton(box))
        first->addWidget(menu, 0, Qt::AlignTop);
    column->addLayout(first);

    // In this layout the line under the name is filled from the category accessor; a fixed
    // sentence stands in when it returns none.
    const std::optional<QString> description =
        inputs_.getCategoryName ? inputs_.getCategoryName() : std::nullopt;
    auto* descriptionLabel = twoLineLabel(
        description.value_or(QStringLiteral("Premium quality service and inspection.")), 12, 400,
        kGrey, box);
    descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    column->addWidget(descriptionLabel);
    column->addWidget(divider(box));

    auto* prices = new QHBoxLayout;
    prices->setSpacing(10);
    QWidget* price = cell(QStringLiteral("sellingPriceCell"), QString(),
                          QStringLiteral("Selling Price"), kGrey, box);
    auto* priceValue =
        textLabel(priceText(inputs_.getSellingPrice ? inputs_.getSellingPrice() : std::nullopt), 15,
                  700, kIndigo, price);
    priceValue->setObjectName(QStringLiteral("sellingPriceValue"));
    // The layout of a cell is its column, so adding here puts the price below the caption. The
    // same step fills the other cells.
    price->layout()->addWidget(priceValue);
    prices->addWidget(price);
    // The upright counterpart of divider(): one pixel wide, with its height left to the row.
    auto* rule = new QFrame(box);
    rule->setFixedWidth(1);
    rule->setAutoFillBackground(true);
    QPalette rulePalette = rule->palette();
    rulePalette.setColor(QPalette::Window, kBorder);
    rule->setPalette(rulePalette);
    prices->addWidget(rule);
    QWidget* unit = cell(QStringLiteral("unitCell"), QString(), QStringLiteral("Unit"), kGrey, box);
    const std::optional<QString> unitText = inputs_.getUnit ? inputs_.getUnit() : std::nullopt;
    unit->layout()->addWidget(chip(QStringLiteral("unitChip"), QStringLiteral("inventory_2"),
                                   unitText.value_or(QStringLiteral("Per Service")), 11, kSlate,
                                   detail::argb(Shades::gray100), unit));
    prices->addWidget(unit);
    prices->addStretch(1);
    column->addLayout(prices);
    column->addWidget(divider(box));

    auto* tags = new QWidget(box);
    tags->setObjectName(QStringLiteral("featureTags"));
    auto* tagLine = new QHBoxLayout(tags);
    tagLine->setContentsMargins(0, 0, 0, 0);
    tagLine->setSpacing(12);
    // Adds one icon and text pair to the tag row. The three tags below are fixed wording, the same
    // for every service, and take nothing from the inputs.
    const auto tag = [tags, tagLine](const QString& icon, const QString& text) {
        auto* line = new QHBoxLayout;
        line->setSpacing(3);
        line->addWidget(platform::ui::makeMaterialIcon(icon, 13, kIndigo, tags));
        auto* label = textLabel(text, 11, 500, kGrey, tags);
        label->setObjectName(QStringLiteral("featureTag"));
        line->addWidget(label);
        tagLine->addLayout(line);
    };
    tag(QStringLiteral("verified"), QStringLiteral("Quality"));
    tag(QStringLiteral("engineering"), QStringLiteral("Expert"));
    tag(QStringLiteral("bolt"), QStringLiteral("Quick"));
    tagLine->addStretch(1);
    column->addWidget(tags);
    return box;
}

QWidget* ProductServiceListCard::buildProductPricingAndInfo(QWidget* parent, qint64 stock) {
    auto* strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("pricingStrip"));
    auto* line = new QHBoxLayout(strip);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);

    QWidget* mrp = cell(QStringLiteral("mrpCell"), QString(), QStringLiteral("MRP"), kGrey, strip);
    // Item 0 of the cell is its head row. This cell was made without a leading icon, so the
    // caption is at index 0 and the stretch at index 1; inserting at 1 puts the info icon right
    // after the caption. With a leading icon it would land before the caption instead.
    static_cast<QHBoxLayout*>(mrp->layout()->itemAt(0)->layout())
        ->insertWidget(
            1, platform::ui::makeMaterialIcon(QStringLiteral("info_outline"), 11, kGrey, mrp));
    auto* mrpValue =
        textLabel(priceText(inputs_.getMrp ? inputs_.getMrp() : std::nullopt), 12, 500, kGrey, mrp);
    mrpValue->setObjectName(QStringLiteral("mrpValue"));
    // The strike-through is set on a copy of the label's font, which keeps the size and weight
    // chosen by textLabel.
    QFont struck = mrpValue->font();
    struck.setStrikeOut(true);
    mrpValue->setFont(struck);
    mrp->layout()->addWidget(mrpValue);
    line->addWidget(mrp, 1);

    QWidget* selling = cell(QStringLiteral("sellingPriceCell"), QString(),
                            QStringLiteral("Selling Price"), kGreen, strip);
    // The price and the GST badge share a row of their own under the caption. The badge is left
    // out when gstBadgeText gives "", and the stretch keeps both at the left.
    auto* sellingLine = new QHBoxLayout;
    sellingLine->setSpacing(4);
    auto* sellingValue =
        textLabel(priceText(inputs_.getSellingPrice ? inputs_.getSellingPrice() : std::nullopt), 13,
                  700, kGreen, selling);
    sellingValue->setObjectName(QStringLiteral("sellingPriceValue"));
    sellingLine->addWidget(sellingValue);
    const QString gst = gstBadgeText(inputs_.getGstTax ? inputs_.getGstTax() : std::nullopt);
    if (!gst.isEmpty())
        sellingLine->addWidget(chip(QStringLiteral("gstBadge"), QString(), gst, 9,
                                    detail::argb(Shades::amber800), detail::argb(Shades::amber100),
                                    selling));
    sellingLine->addStretch(1);
    static_cast<QVBoxLayout*>(selling->layout())->addLayout(sellingLine);
    line->addWidget(selling, 1);

    QWidget* stockCell = cell(QStringLiteral("stockCell"), QStringLiteral("inventory_2"),
                              QStringLiteral("Stock Qty"), kGrey, strip);
    // The count is printed as read, so a negative one appears with its minus sign, and the wording
    // below uses the same test, above 0, as the tile's badge.
    auto* stockValue =
        textLabel(QString::number(stock) + QStringLiteral(" Pcs"), 12, 600, kDark, stockCell);
    stockValue->setObjectName(QStringLiteral("stockValue"));
    stockCell->layout()->addWidget(stockValue);
    auto* stockWord =
        textLabel(stock > 0 ? QStringLiteral("In Stock") : QStringLiteral("Out of Stock"), 10, 600,
                  stock > 0 ? kGreen : kRed, stockCell);
    stockWord->setObjectName(QStringLiteral("stockWord"));
    stockCell->layout()->addWidget(stockWord);
    line->addWidget(stockCell, 1);

    QWidget* unit = cell(QStringLiteral("unitCell"), QStringLiteral("straighten"),
                         QStringLiteral("Unit"), kGrey, strip);
    const std::optional<QString> unitText = inputs_.getUnit ? inputs_.getUnit() : std::nullopt;
    auto* unitValue = textLabel(unitText.value_or(QStringLiteral("Piece")), 12, 600, kDark, unit);
    unitValue->setObjectName(QStringLiteral("unitValue"));
    unit->layout()->addWidget(unitValue);
    line->addWidget(unit, 1);
    return strip;
}

QWidget* ProductServiceListCard::buildBottomActions(QWidget* parent) {
    // Gathers what the bar needs at its making. The quantity is a copy, so later changes have to
    // be pushed to the bar's selector, as changeQuantity and setQuantity do.
    ShopBottomActionBarWidget::Options options;
    options.isService = service_;
    options.isInCart = inputs_.isInCart && inputs_.isInCart();
    options.quantity = quantity_;
    options.onDecrement = [this] { changeQuantity(-1); };
    options.onIncrement = [this] { changeQuantity(1); };
    // A service gets no cart action even when the list supplies one. The handlers set here read
    // quantity_ when they run, so after two increments from 1 the list receives 3.
    if (inputs_.onCartToggle && !service_)
        options.onCartToggle = [this] {
            if (inputs_.onCartToggle)
                inputs_.onCartToggle(quantity_);
        };
    if (inputs_.onOrderNow)
        options.onOrderNow = [this] {
            if (inputs_.onOrderNow)
                inputs_.onOrderNow(quantity_);
        };
    bar_ = new ShopBottomActionBarWidget(std::move(options), parent);
    bar_->setObjectName(QStringLiteral("bottomBar"));
    return bar_;
}

void ProductServiceListCard::changeQuantity(int by) {
    // Stops at 1 without a signal, so listeners hear only of real changes.
    if (by < 0 && quantity_ <= 1)
        return;
    quantity_ += by;
    // A bar may be absent, and selector() is tested as well before use. The member is already
    // updated here, so the new quantity holds and is announced even when no selector shows it.
    if (bar_ && bar_->selector())
        bar_->selector()->setQuantity(quantity_);
    emit quantityChanged(quantity_);
}

void ProductServiceListCard::setQuantity(int quantity) {
    // Raises anything below 1 to 1, so 0 or -4 becomes 1. Unlike changeQuantity it emits nothing,
    // so a list restoring the quantity does not get its own change reported back.
    quantity_ = std::max(1, quantity);
    if (bar_ && bar_->selector())
        bar_->selector()->setQuantity(quantity_);
}

void ProductServiceListCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel pen on whole pixels and keeps the border sharp
    // and inside the widget. At a height of 200 the box runs from 0.5 to 191.5, its border ends at
    // 192, and the lowest 8 pixels stay free as the gap between cards.
    const QRectF box(0.5, 0.5, width() - 1.0, height() - kSpacing - 1.0);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(kBorder, 1));
    painter.drawRoundedRect(box, kRadius, kRadius);
}

void ProductServiceListCard::mousePressEvent(QMouseEvent* event) {
    // Remembers that a left press began on the card while it had a tap action. Plain labels let a
    // press travel up to here, while the tool buttons keep theirs, so a click on the heart or the
    // menu is not also a tap. Accepting the press makes the release come to this widget.
    pressed_ = inputs_.onTap && event->button() == Qt::LeftButton;
    if (pressed_)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void ProductServiceListCard::mouseReleaseEvent(QMouseEvent* event) {
    // A tap needs both halves: a left press seen here and a left release still inside the card.
    // Dragging out before letting go cancels it. rect() includes the gap below the painted box.
    const bool tapped = pressed_ && event->button() == Qt::LeftButton &&
                        rect().contains(event->position().toPoint());
    // Cleared before the action is called, so that no press is still pending if the handler opens
    // a dialog or gives the card new inputs.
    pressed_ = false;
    if (tapped && inputs_.onTap) {
        event->accept();
        inputs_.onTap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
