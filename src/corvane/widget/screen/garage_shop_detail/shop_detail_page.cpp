/*
 * Builds the detail page of one product or service from the record given to open, which pushes the
 * page as a route. The constructor lays out the cards once from that record; afterwards only the
 * heart, the bottom bar and the folded description change. Clicks on the heart and the cart button
 * run as coroutines through the shared CustomListController, and the page alters its own record
 * only once the answer is true. The chosen quantity is kept in the page and goes with cart and
 * order calls. Static helpers such as hasText and _formatPrice decide which of the record's
 * loosely typed strings count as present and how they read.
 */
#include "corvane/widget/screen/garage_shop_detail/shop_detail_page.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/order_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/productservice/product_card_chip.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/quantity_selector_widget.h"
#include "corvane/widget/shop_bottom_action_bar_widget.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/text_forms.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace corvane {

namespace {

using platform::state::Registry;

// Used both as the outline of the cards and as the fill of the rule lines, so a change here alters
// both together.
const QColor kBorder = detail::argb(Shades::gray200);
const QColor kGreen = detail::argb(Shades::green600);
const QColor kDarkGreen = detail::argb(Shades::green800);
const QColor kDarkRed = detail::argb(Shades::red800);
const QColor kRose = detail::argb(Shades::rose600);
const QColor kSlate = detail::argb(Shades::slate700);
const QColor kGrey = detail::argb(Shades::gray500);
const QColor kDark = detail::argb(Shades::gray900);
const QColor kIndigo = detail::argb(Shades::indigo600);

const QString kRupee = QStringLiteral("\u20B9");
// Stands in for a missing value in infoItem and in the MRP and selling price cells.
const QString kDash = QStringLiteral("\u2014");

// The weight uses QFont's scale of 100 to 900, so 400 is normal and 700 is bold. A non-empty name
// becomes the object name by which the label can be found.
QLabel* textLabel(const QString& text, int pixelSize, int weight, const QColor& color,
                  QWidget* parent, const QString& name = {}) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // Much of the text comes from the record. Plain text keeps QLabel from detecting markup in it,
    // so a name holding "<b>" is shown with those characters instead of turning bold.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A small tag with an optional icon before its text; the icon is drawn one pixel larger than the
// text. The label inside is named "value", so the chip's own name tells one chip from another.
QFrame* chip(const QString& name, const QString& text, int pixelSize, const QColor& color,
             const QColor& fill, QWidget* parent, const QString& icon = {}) {
    auto* box = new ProductCardChip(fill, 6, std::nullopt, parent);
    box->setObjectName(name);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(6, 2, 6, 2);
    line->setSpacing(3);
    if (!icon.isEmpty())
        line->addWidget(platform::ui::makeMaterialIcon(icon, pixelSize + 1, color, box));
    line->addWidget(textLabel(text, pixelSize, 700, color, box, QStringLiteral("value")));
    // Maximum makes the size hint the upper limit of the width, so a layout with room to spare
    // doesn't stretch the chip.
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return box;
}

// A one-pixel divider. Only the thickness is fixed; the length comes from the layout it is put in.
QFrame* rule(Qt::Orientation orientation, QWidget* parent) {
    auto* line = new QFrame(parent);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    // A plain QFrame paints no background of its own here, so without the fill the palette colour
    // set below would not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kBorder);
    line->setPalette(palette);
    return line;
}

// A white rounded card with a bold title (when given) over its content.
QWidget* titledCard(const QString& name, const QString& title, QWidget* content, QWidget* parent,
                    QWidget* trailing = nullptr) {
    auto* card = new ProductCardChip(ThemeColors::surface(), 12, kBorder, parent);
    card->setObjectName(name);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    // The head row exists only with a title, so a trailing widget is placed only when a title is
    // given too. buildFacts passes an empty title and gets the bare card.
    if (!title.isEmpty()) {
        auto* head = new QHBoxLayout;
        head->addWidget(textLabel(title, 14, 700, kDark, card, name + QStringLiteral("Title")));
        head->addStretch(1);
        if (trailing) {
            trailing->setParent(card);
            head->addWidget(trailing);
        }
        column->addLayout(head);
    }
    // Builders such as buildFacts create their content without a parent; from here on the card
    // owns it and deletes it with itself.
    content->setParent(card);
    column->addWidget(content);
    return card;
}

// A label, and below it the value (or "—"), followed by an icon only when there is a value.
QWidget* infoItem(const QString& name, const QString& label, const std::optional<QString>& value,
                  QWidget* parent, const QString& icon = {}) {
    auto* item = new QWidget(parent);
    item->setObjectName(name);
    auto* column = new QVBoxLayout(item);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(textLabel(label, 11, 400, kGrey, item, QStringLiteral("label")));
    // The test is hasText, so a blank string or the word "null" gives the dash just as an absent
    // value does.
    const bool shown = ShopDetailPage::hasText(value);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    QLabel* text =
        textLabel(shown ? value->trimmed() : kDash, 13, 600, kDark, item, QStringLiteral("value"));
    text->setWordWrap(true);
    line->addWidget(text);
    if (shown && !icon.isEmpty())
        line->addWidget(platform::ui::makeMaterialIcon(icon, 14, kGreen, item));
    line->addStretch(1);
    column->addLayout(line);
    return item;
}

// The accessible name doubles as the tooltip, because the button shows an icon and no text.
QToolButton* iconButton(const QString& name, const QString& accessible, const QString& icon,
                        const QColor& color, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setToolTip(accessible);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 22, color, 2.0)));
    button->setIconSize(QSize(22, 22));
    return button;
}

// Reduces a stored amount to what a number parser can read by dropping currency signs, commas,
// spaces and units: "₹1,250.00" becomes "1250.00" and "12 pcs" becomes "12". The result may be
// empty or still not a number, so callers must check the parse.
QString numberChars(const QString& text) {
    QString kept;
    for (const QChar c : text)
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-'))
            kept.append(c);
    return kept;
}

} // namespace

// --- The description ---------------------------------------------------------------------------

// The text, laid out to the width; folded, its third line ends in an ellipsis when more follows.
class ExpandableDescription::Body final : public QWidget {
public:
    Body(QString text, QWidget* parent)
        : QWidget(parent)
        , text_(std::move(text)) {
        setObjectName(QStringLiteral("descriptionText"));
        QFont f = font();
        f.setPixelSize(13);
        setFont(f);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    // Folding changes the height needed at the same width, so the layout has to be told through
    // updateGeometry; update alone would repaint the text inside the old height.
    void setFolded(bool folded) {
        folded_ = folded;
        updateGeometry();
        update();
    }
    [[nodiscard]] QString text() const { return text_; }
    // The lines as drawn at `width`.
    [[nodiscard]] QStringList shownLines(int width) const {
        QStringList lines;
        QTextLayout layout(text_, font());
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // The width must be set before the line's range is read, since it decides how many
            // characters fit. Widths below one pixel are raised to one, as the widget may be
            // measured before it has a real size.
            line.setLineWidth(std::max(width, 1));
            lines << text_.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        // Exactly kFoldedLines lines are shown whole; the cut begins with one more. With a limit
        // of three and five lines laid out, the first two stay and the third to fifth are joined
        // and shortened into one.
        if (folded_ && lines.size() > kFoldedLines) {
            const QString rest = lines.mid(kFoldedLines - 1).join(QString());
            lines = lines.mid(0, kFoldedLines - 1);
            // The ellipsis is appended before eliding, so it is seen even when the joined rest
            // happens to fit the width. Simplifying first removes the spaces left at line ends.
            lines << QFontMetrics(font()).elidedText(rest.simplified() + QStringLiteral(" \u2026"),
                                                     Qt::ElideRight, std::max(width, 1));
        }
        return lines;
    }

    // Tells the layout that the height depends on the width, so it asks heightForWidth again after
    // a resize and wrapped lines are not cut off.
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override {
        return int(shownLines(width).size()) * QFontMetrics(font()).lineSpacing();
    }
    [[nodiscard]] QSize sizeHint() const override {
        // Before the first layout the current width means little, so the hint is worked out for at
        // least 200 pixels; a narrower guess would ask for too many lines.
        return {200, heightForWidth(std::max(width(), 200))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(ThemeColors::secondaryText());
        const QFontMetrics metrics(font());
        // drawText takes the baseline, not the top edge, so the first line starts one ascent down.
        // Each further line adds lineSpacing, the same step heightForWidth multiplies by.
        int y = metrics.ascent();
        for (const QString& line : shownLines(width())) {
            painter.drawText(0, y, line);
            y += metrics.lineSpacing();
        }
    }

private:
    QString text_;
    bool folded_ = true;
};

// Puts the folded text in a Body and, for text longer than kLinkAbove characters, a link under it
// that calls toggle. Text of exactly that length gets no link.
ExpandableDescription::ExpandableDescription(QString text, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("expandableDescription"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // Measured before the text is moved into the Body below; afterwards its size could no longer
    // be relied on.
    const bool long_ = text.size() > kLinkAbove;
    body_ = new Body(std::move(text), this);
    column->addWidget(body_);
    if (long_) {
        link_ = new QLabel(this);
        link_->setObjectName(QStringLiteral("readMoreLink"));
        link_->setText(QStringLiteral("Read More"));
        link_->setCursor(Qt::PointingHandCursor);
        // A QLabel has no click signal and takes no keyboard focus by default. The focus policy
        // lets Tab reach the link, and the event filter installed below turns clicks and keys into
        // toggle.
        link_->setFocusPolicy(Qt::StrongFocus);
        link_->setAccessibleName(QStringLiteral("Read More"));
        QFont f = link_->font();
        f.setPixelSize(13);
        f.setWeight(QFont::DemiBold);
        link_->setFont(f);
        QPalette palette = link_->palette();
        palette.setColor(QPalette::WindowText, ThemeColors::accent());
        link_->setPalette(palette);
        link_->installEventFilter(this);
        column->addWidget(link_, 0, Qt::AlignLeft);
    }
}

// Flips the state, then passes it on to the body and the link. The accessible name changes with
// the text, so a screen reader announces what the link does now.
void ExpandableDescription::toggle() {
    expanded_ = !expanded_;
    body_->setFolded(!expanded_);
    if (link_) {
        const QString text = expanded_ ? QStringLiteral("Show Less") : QStringLiteral("Read More");
        link_->setText(text);
        link_->setAccessibleName(text);
    }
    updateGeometry();
}

// Handles releases of the mouse and presses of Space, Return or Enter on the link. These are
// consumed by returning true; other events, and those of other objects, go on to QWidget.
bool ExpandableDescription::eventFilter(QObject* watched, QEvent* event) {
    if (watched == link_) {
        const bool click = event->type() == QEvent::MouseButtonRelease;
        // The cast to QKeyEvent is valid only for a key event, so the type is checked first and
        // key stays null otherwise.
        const auto* key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (click || (key && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                              key->key() == Qt::Key_Enter))) {
            toggle();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Texts of the record -----------------------------------------------------------------------

bool ShopDetailPage::hasText(const std::optional<QString>& text) {
    if (!text)
        return false;
    const QString trimmed = text->trimmed();
    return !trimmed.isEmpty() && trimmed.toLower() != QLatin1String("null");
}

QString ShopDetailPage::_safe(const std::optional<QString>& text) {
    return hasText(text) ? text->trimmed() : QString();
}

// Turns a stored price into digits without the currency sign, which the caller adds. Whole rupees
// lose their decimals and other amounts keep two: "₹1,250.00" is 125000 paise and gives "1250",
// while "99.5" gives "99.50". Missing, unreadable and zero amounts all give an empty string, which
// buildPrice shows as a dash.
QString ShopDetailPage::_formatPrice(const std::optional<QString>& text) {
    if (!hasText(text))
        return {};
    const auto amount = platform::number::Money::fromText(numberChars(*text));
    if (!amount || amount->isZero())
        return {};
    if (amount->paisePart().isZero())
        return QString::number(amount->paise() / 100);
    return amount->toFixed2();
}

// Reads the quantity out of free text and cuts it toward zero: "12.9 pcs" gives 12 and "0.5" gives
// 0. Absent text, text without a number and numbers too large for a double also give 0, which the
// page shows as out of stock.
qint64 ShopDetailPage::stockCount(const std::optional<QString>& text) {
    if (!text)
        return 0;
    bool ok = false;
    const double value = numberChars(*text).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    return static_cast<qint64>(std::trunc(value));
}

// Keeps the record's order and leaves out entries without a usable address, so the first result is
// the first image that can be tried. An absent image list gives an empty result.
QStringList ShopDetailPage::_getImageUrls(const Product& product) {
    QStringList urls;
    if (!product.productImage)
        return urls;
    for (const auto& image : *product.productImage) {
        if (hasText(image.imageUrl))
            urls << *image.imageUrl;
    }
    return urls;
}

// Adds the percent sign only when the stored text has none, so "18" and "18%" both read "GST 18%".
// An empty result, for absent, blank or "0", tells buildPrice to leave the chip out.
QString ShopDetailPage::gstChipText(const std::optional<QString>& tax) {
    const QString text = tax.value_or(QString()).trimmed();
    if (text.isEmpty() || text == QLatin1String("0"))
        return {};
    return QStringLiteral("GST ") + text +
           (text.contains(QLatin1Char('%')) ? QString() : QStringLiteral("%"));
}

// The record's own type name wins. Without one a service is still called "Service", while a
// product gives an empty string: buildHeader then drops the chip and buildFacts shows a dash.
QString ShopDetailPage::typeText(const Product& product, bool isService) {
    if (hasText(product.productTypeName))
        return product.productTypeName->trimmed();
    return isService ? QStringLiteral("Service") : QString();
}

QString ShopDetailPage::descriptionOf(const Product& product) {
    return _safe(product.description);
}

// --- The page ----------------------------------------------------------------------------------

void ShopDetailPage::open(Product product, bool isService) {
    platform::async::fireAndForget(AppNavigation::to(
        [product = std::move(product), isService](const platform::nav::RouteSettings&) {
            return new ShopDetailPage(product, isService);
        },
        QStringLiteral("ShopDetailPage")));
}

// The wishlist flag is read from product_, not from the parameter, which has been moved from by
// then. This relies on product_ being declared before isWishlist_, since members are initialised
// in declaration order.
ShopDetailPage::ShopDetailPage(Product product, bool isService, QWidget* parent)
    : QWidget(parent)
    , product_(std::move(product))
    , isService_(isService)
    , isWishlist_(product_.isWishlist.value_or(false)) {
    setObjectName(QStringLiteral("shopDetailPage"));
    auto& registry = Registry::instance();
    // Both controllers are registered before the rest is built. Only the list controller is kept,
    // because the page itself calls it for the heart, the cart and the two fetches below.
    lists_ =
        registry.put<CustomListController>([] { return std::make_shared<CustomListController>(); });
    (void)registry.put<CustomAddUpdateController>(
        [] { return std::make_shared<CustomAddUpdateController>(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    heart_ = iconButton(QStringLiteral("wishlistButton"), QStringLiteral("Wishlist"),
                        QStringLiteral("favorite_border"), kSlate, this);
    connect(heart_, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(toggleWishlist(), this); });
    // iconButton has drawn the outlined heart; this replaces it when the record is already on the
    // wishlist, so heart_ must be set first.
    refreshHeart();
    // What the page would share is not decided: the button is drawn, disabled.
    QToolButton* share = iconButton(QStringLiteral("shareButton"), QStringLiteral("Share"),
                                    QStringLiteral("share"), kSlate, this);
    share->setEnabled(false);
    AppBarOptions bar;
    bar.actions = {heart_, share};
    column->addWidget(customAppBar(isService_ ? QStringLiteral("Service Details")
                                              : QStringLiteral("Product Details"),
                                   bar, this));

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("shopDetailContent"));
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(12);
    body->addWidget(buildHeader(content));
    body->addWidget(buildPrice(content));
    body->addWidget(buildFacts(content));
    // The last three builders return null when the record has nothing for them. The section is
    // then left out, with no empty card or extra gap.
    if (QWidget* description = buildDescription(content))
        body->addWidget(description);
    if (QWidget* specifications = buildSpecifications(content))
        body->addWidget(specifications);
    if (QWidget* similar = buildSimilarSkus(content))
        body->addWidget(similar);
    // The stretch of 1 gives spare height to the content, so the bar added after it keeps to the
    // bottom of the page.
    column->addWidget(FormUIHelper::buildRedesignFormWrapper(content), 1);

    auto* barBox = new QWidget(this);
    barBox->setObjectName(QStringLiteral("bottomBarBox"));
    // Must be set before rebuildBar runs, which both inserts the bar into this layout and takes
    // the bar's parent from it.
    barHolder_ = new QVBoxLayout(barBox);
    barHolder_->setContentsMargins(12, 8, 12, 12);
    column->addWidget(barBox);
    rebuildBar();

    // The similar and shop products go to the shared lists; this page does not show them.
    const QString categoryId =
        product_.categoryId ? QString::number(*product_.categoryId) : QString();
    const QString productId = product_.id ? QString::number(*product_.id) : QString();
    const QString shopId = product_.profileId ? QString::number(*product_.profileId) : QString();
    // A similar search needs a category and is skipped without one; the product and shop ids are
    // passed even when empty. The shop fetch below likewise depends on a shop id alone. Neither
    // fetch holds up the page.
    if (!categoryId.isEmpty())
        platform::async::fireAndForget(lists_->fetchSimilarProducts(categoryId, productId, shopId),
                                       this);
    if (!shopId.isEmpty())
        platform::async::fireAndForget(lists_->fetchShopUnderProductServiceList(shopId), this);
}

ShopDetailPage::~ShopDetailPage() = default;

// A square of fixed size whose layout holds only the picture, or a box icon when no image is
// usable. The stock badge and the magnifier are placed by hand above it.
QWidget* ShopDetailPage::buildImageTile(QWidget* parent) {
    constexpr int kTile = 100;
    const bool inStock = stockCount(product_.stockQuantity) >= 1;
    auto* tile = new ProductCardChip(detail::argb(Shades::gray100), 12, std::nullopt, parent);
    tile->setObjectName(QStringLiteral("imageTile"));
    tile->setFixedSize(kTile, kTile);
    auto* fill = new QVBoxLayout(tile);
    fill->setContentsMargins(0, 0, 0, 0);
    // Makes a new, parentless icon on each call. It goes either to the network image as its
    // substitute widget or, without an image, straight into the tile.
    const auto boxIcon = [] {
        QLabel* icon = platform::ui::makeMaterialIcon(QStringLiteral("inventory_2"), 40,
                                                      detail::argb(Shades::gray400), nullptr);
        icon->setAlignment(Qt::AlignCenter);
        return icon;
    };
    const QStringList urls = _getImageUrls(product_);
    if (!urls.isEmpty()) {
        auto* image = new CustomNetworkImage(urls.first(), kTile, kTile,
                                             CustomNetworkImage::Fit::Contain, boxIcon(), tile);
        image->setObjectName(QStringLiteral("tileImage"));
        fill->addWidget(image);
    } else {
        QLabel* icon = boxIcon();
        icon->setParent(tile);
        fill->addWidget(icon, 0, Qt::AlignCenter);
    }
    QFrame* badge = inStock ? chip(QStringLiteral("stockBadge"), QStringLiteral("In Stock"), 9,
                                   kDarkGreen, detail::argb(Shades::green200), tile)
                            : chip(QStringLiteral("stockBadge"), QStringLiteral("Out of Stock"), 9,
                                   kDarkRed, detail::argb(Shades::red100), tile);
    badge->setProperty("inStock", inStock);
    // The badge is in no layout, so nothing else would size it to its text. It is created after
    // the picture and therefore lies above it, as later siblings do.
    badge->adjustSize();
    badge->move(4, 4);
    auto* lens = new ProductCardChip(ThemeColors::surface(), 11, kBorder, tile);
    lens->setObjectName(QStringLiteral("magnifier"));
    lens->setFixedSize(22, 22);
    auto* lensIcon = new QHBoxLayout(lens);
    lensIcon->setContentsMargins(0, 0, 0, 0);
    lensIcon->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("zoom_in"), 14, kSlate, lens),
                        0, Qt::AlignCenter);
    // The lens is 22 pixels wide and starts at 100 - 26 = 74, so it ends at 96 and leaves the same
    // 4-pixel margin as the badge in the opposite corner.
    lens->move(kTile - 26, kTile - 26);
    return tile;
}

QWidget* ShopDetailPage::buildHeader(QWidget* parent) {
    auto* card = new ProductCardChip(ThemeColors::surface(), 12, kBorder, parent);
    card->setObjectName(QStringLiteral("headerCard"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(buildImageTile(card), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    // The brand line is left out when there is no brand, so the name moves up to the top of the
    // column.
    if (hasText(product_.brandManufacturer))
        column->addWidget(textLabel(product_.brandManufacturer->trimmed().toUpper(), 11, 700,
                                    kIndigo, card, QStringLiteral("brandText")));
    QLabel* name = textLabel(product_.name.value_or(QString()), 16, 700, kDark, card,
                             QStringLiteral("nameText"));
    name->setWordWrap(true);
    // Limits the wrapped name to two lines plus two spare pixels; with a line spacing of 20 that
    // is 42. Longer names are clipped, which keeps the header's height bounded.
    name->setMaximumHeight(QFontMetrics(name->font()).lineSpacing() * 2 + 2);
    column->addWidget(name);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    const QString type = typeText(product_, isService_);
    if (!type.isEmpty())
        chips->addWidget(chip(QStringLiteral("typeChip"), type.toUpper(), 10, kIndigo,
                              detail::argb(Shades::indigo50), card));
    if (hasText(product_.skuProductCodeBarcode))
        chips->addWidget(
            textLabel(QStringLiteral("SKU: ") + product_.skuProductCodeBarcode->trimmed(), 11, 500,
                      kGrey, card, QStringLiteral("skuText")));
    chips->addStretch(1);
    column->addLayout(chips);
    column->addStretch(1);
    row->addLayout(column, 1);
    return card;
}

QWidget* ShopDetailPage::buildPrice(QWidget* parent) {
    // A service gets a single line in place of the four cells. Its price is shown as stored, so
    // "499.00" reads "₹499.00" here, where a product's would read "₹499".
    if (isService_) {
        const bool priced = product_.sellingPrice && !product_.sellingPrice->isEmpty();
        auto* box = new QWidget(parent);
        box->setObjectName(QStringLiteral("servicePrice"));
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(4, 0, 4, 0);
        line->addWidget(
            textLabel(priced ? kRupee + *product_.sellingPrice : QStringLiteral("Price not set"),
                      priced ? 20 : 14, priced ? 700 : 500, priced ? kDark : kGrey, box,
                      QStringLiteral("servicePriceText")));
        line->addStretch(1);
        return box;
    }
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("pricingBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(rule(Qt::Horizontal, block));
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // Makes a cell with its heading and returns both the box and its column, because each caller
    // adds different things below the heading: the selling price may get a GST chip, the stock a
    // state line.
    const auto cell = [block](const QString& name, const QString& label, const QString& icon) {
        auto* box = new QWidget(block);
        box->setObjectName(name);
        auto* inner = new QVBoxLayout(box);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->setSpacing(2);
        auto* head = new QHBoxLayout;
        head->setSpacing(3);
        head->addWidget(textLabel(label, 11, 500, kGrey, box, QStringLiteral("label")));
        if (!icon.isEmpty())
            head->addWidget(platform::ui::makeMaterialIcon(icon, 12, kGrey, box));
        head->addStretch(1);
        inner->addLayout(head);
        return std::pair{box, inner};
    };

    // The MRP is stored as a number, unlike the selling price. Turning it into text first lets
    // both go through _formatPrice and follow the same rules for zero and decimals.
    const QString mrp =
        product_.mrp
            ? _formatPrice(QString::fromStdString(platform::json::decimalText(*product_.mrp)))
            : QString();
    auto [mrpCell, mrpColumn] =
        cell(QStringLiteral("mrpCell"), QStringLiteral("MRP"), QStringLiteral("info_outline"));
    QLabel* mrpValue = textLabel(mrp.isEmpty() ? kDash : kRupee + mrp, 14, 600, kGrey, mrpCell,
                                 QStringLiteral("mrpValue"));
    // Only a real MRP is struck through; a line through the dash would make the missing value hard
    // to read.
    if (!mrp.isEmpty()) {
        QFont struck = mrpValue->font();
        struck.setStrikeOut(true);
        mrpValue->setFont(struck);
    }
    mrpColumn->addWidget(mrpValue);

    const QString selling = _formatPrice(product_.sellingPrice);
    auto [sellCell, sellColumn] =
        cell(QStringLiteral("sellingPriceCell"), QStringLiteral("Selling Price"), QString());
    sellColumn->addWidget(textLabel(selling.isEmpty() ? kDash : kRupee + selling, 16, 700, kDark,
                                    sellCell, QStringLiteral("sellingPriceValue")));
    const QString gst = gstChipText(product_.gstTax);
    if (!gst.isEmpty())
        sellColumn->addWidget(chip(QStringLiteral("gstChip"), gst, 9, kIndigo,
                                   detail::argb(Shades::indigo50), sellCell),
                              0, Qt::AlignLeft);

    const qint64 stock = stockCount(product_.stockQuantity);
    auto [stockCell, stockColumn] = cell(QStringLiteral("stockCell"), QStringLiteral("Stock Qty"),
                                         QStringLiteral("inventory_2"));
    stockColumn->addWidget(textLabel(QString::number(stock) + QStringLiteral(" Pcs"), 14, 600,
                                     kDark, stockCell, QStringLiteral("stockValue")));
    // The count is whole, so "above 0" here and "at least 1" in buildImageTile are the same test;
    // keep them in step or the badge and this line will disagree.
    stockColumn->addWidget(
        textLabel(stock > 0 ? QStringLiteral("In Stock") : QStringLiteral("Out of Stock"), 10, 600,
                  stock > 0 ? kGreen : kDarkRed, stockCell, QStringLiteral("stockState")));

    auto [unitCell, unitColumn] =
        cell(QStringLiteral("unitCell"), QStringLiteral("Unit"), QStringLiteral("straighten"));
    unitColumn->addWidget(textLabel(product_.unitOfMeasure.value_or(QStringLiteral("Piece")), 14,
                                    600, kDark, unitCell, QStringLiteral("unitValue")));

    const QList<QWidget*> cells{mrpCell, sellCell, stockCell, unitCell};
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // Dividers go only between cells, so four cells get three.
        if (i > 0)
            row->addWidget(rule(Qt::Vertical, block));
        // The cells differ in height, for example when the GST chip is present. The expanding
        // spacer at the bottom takes up the difference, so the headings stay level at the top.
        cells.at(i)->layout()->addItem(
            new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        row->addWidget(cells.at(i), 1);
    }
    column->addLayout(row);
    column->addWidget(rule(Qt::Horizontal, block));
    return block;
}

QWidget* ShopDetailPage::buildFacts(QWidget* parent) {
    auto* grid = new QWidget;
    auto* rows = new QVBoxLayout(grid);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    const QString minimum = hasText(product_.minStockQty)
                                ? product_.minStockQty->trimmed() + QStringLiteral(" Pcs")
                                : QStringLiteral("10 Pcs");
    const std::optional<QString> year =
        product_.manufacturingYear ? std::optional(QString::number(*product_.manufacturingYear))
                                   : std::nullopt;
    // The unit is joined only to a usable value. Added without the check, it would turn a missing
    // distance into " km", which infoItem would show as text instead of the dash.
    const std::optional<QString> distance =
        hasText(product_.distanceKm)
            ? std::optional(product_.distanceKm->trimmed() + QStringLiteral(" km"))
            : std::nullopt;
    const QList<QPair<QWidget*, QWidget*>> pairs{
        {infoItem(QStringLiteral("brandInfo"), QStringLiteral("Brand / Manufacturer"),
                  product_.brandManufacturer, grid),
         infoItem(QStringLiteral("hsnInfo"), QStringLiteral("HSN Code"), product_.hsnCode, grid)},
        {infoItem(QStringLiteral("typeInfo"), QStringLiteral("Product Type"),
                  typeText(product_, isService_), grid),
         infoItem(QStringLiteral("minimumStockInfo"), QStringLiteral("Mininum Stock"), minimum,
                  grid)},
        {infoItem(QStringLiteral("yearInfo"), QStringLiteral("Manufacturing Year"), year, grid),
         infoItem(QStringLiteral("distanceInfo"), QStringLiteral("Distance"), distance, grid,
                  QStringLiteral("location_on"))},
    };
    // Both sides of a pair get the same stretch, so the two columns share the width evenly.
    for (const auto& [left, right] : pairs) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(left, 1);
        row->addWidget(right, 1);
        rows->addLayout(row);
    }
    return titledCard(QStringLiteral("factsCard"), QString(), grid, parent);
}

QWidget* ShopDetailPage::buildDescription(QWidget* parent) {
    const QString text = descriptionOf(product_);
    if (text.isEmpty())
        return nullptr;
    return titledCard(QStringLiteral("descriptionCard"), QStringLiteral("Product Description"),
                      new ExpandableDescription(text), parent);
}

QWidget* ShopDetailPage::buildSpecifications(QWidget* parent) {
    // Both an absent list and an empty one mean no card, so the title never stands over nothing.
    if (!product_.productSpecification || product_.productSpecification->isEmpty())
        return nullptr;
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    for (const auto& entry : *product_.productSpecification) {
        auto* row = new QHBoxLayout;
        QLabel* key = textLabel(entry.key.value_or(QString()), 13, 500, kGrey, list,
                                QStringLiteral("specKey"));
        QLabel* value = textLabel(entry.value.value_or(QString()), 13, 600, kDark, list,
                                  QStringLiteral("specValue"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setWordWrap(true);
        row->addWidget(key, 1);
        row->addWidget(value, 1);
        rows->addLayout(row);
    }
    return titledCard(QStringLiteral("specificationsCard"), QStringLiteral("Specifications"), list,
                      parent);
}

QWidget* ShopDetailPage::buildSimilarSkus(QWidget* parent) {
    if (!product_.similarProductSku || product_.similarProductSku->isEmpty())
        return nullptr;
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    for (const QString& sku : *product_.similarProductSku) {
        auto* item = new ProductCardChip(ThemeColors::surface(), 8, kBorder, list);
        item->setObjectName(QStringLiteral("similarSkuItem"));
        auto* line = new QHBoxLayout(item);
        line->setContentsMargins(10, 8, 10, 8);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(textLabel(sku, 13, 600, kDark, item, QStringLiteral("skuText")));
        texts->addWidget(textLabel(QStringLiteral("Similar Product SKU"), 11, 400, kGrey, item));
        line->addLayout(texts, 1);
        line->addWidget(
            platform::ui::makeMaterialIcon(QStringLiteral("chevron_right"), 18, kGrey, item));
        rows->addWidget(item);
    }
    QLabel* viewAll = textLabel(QStringLiteral("View All"), 12, 600, ThemeColors::accent(), nullptr,
                                QStringLiteral("viewAllText"));
    // The label is made without a parent and passed as the trailing widget; titledCard takes it
    // over and places it at the right of the title.
    return titledCard(QStringLiteral("similarSkuCard"), QStringLiteral("Similar SKU"), list, parent,
                      viewAll);
}

// Replaces the whole bar, because the cart state is handed over only through the options at
// construction. The current quantity_ goes along, so the viewer's choice survives the change.
void ShopDetailPage::rebuildBar() {
    if (bar_) {
        barHolder_->removeWidget(bar_);
        // The rebuild can be started by a click inside this very bar, by way of toggleCart.
        // deleteLater waits for the event loop, so the bar isn't destroyed while its own handler
        // may still be running.
        bar_->deleteLater();
    }
    ShopBottomActionBarWidget::Options options;
    options.isService = isService_;
    options.isInCart = product_.isCart.value_or(false);
    options.quantity = quantity_;
    options.onDecrement = [this] { decreaseQuantity(); };
    options.onIncrement = [this] { increaseQuantity(); };
    options.onCartToggle = [this] { platform::async::fireAndForget(toggleCart(), this); };
    options.onOrderNow = [this] {
        // The callback reads product_ and quantity_ when it is clicked, so an order uses the
        // quantity shown at that moment and not the one the bar was built with.
        platform::async::fireAndForget(OrderHelper::handleOrderNow(this, product_, quantity_),
                                       this);
    };
    options.isLarge = true;
    bar_ = new ShopBottomActionBarWidget(std::move(options), barHolder_->parentWidget());
    bar_->setObjectName(QStringLiteral("shopBottomBar"));
    barHolder_->addWidget(bar_);
}

// Brings the icon, its colour and the "wished" property in line with isWishlist_; call it after
// each change of the flag. The pixmap is drawn for the current screen's pixel ratio.
void ShopDetailPage::refreshHeart() {
    heart_->setProperty("wished", isWishlist_);
    heart_->setIcon(QIcon(platform::ui::materialIconPixmap(
        isWishlist_ ? QStringLiteral("favorite") : QStringLiteral("favorite_border"), 22,
        isWishlist_ ? kRose : kSlate, devicePixelRatioF())));
}

// Updates the selector in place instead of rebuilding the bar. The page's quantity_ is the real
// value and the selector only shows it, so the number must be changed first.
void ShopDetailPage::increaseQuantity() {
    ++quantity_;
    if (bar_ && bar_->selector())
        bar_->selector()->setQuantity(quantity_);
}

void ShopDetailPage::decreaseQuantity() {
    // One is the lowest quantity; a further click on minus changes nothing.
    if (quantity_ <= 1)
        return;
    --quantity_;
    if (bar_ && bar_->selector())
        bar_->selector()->setQuantity(quantity_);
}

// Flips the wishlist state through the shared lists. A click made while an answer is pending is
// dropped, since two overlapping toggles could leave the heart at odds with the stored state.
QCoro::Task<> ShopDetailPage::toggleWishlist() {
    if (wishlistBusy_)
        co_return;
    wishlistBusy_ = true;
    const platform::async::Guard alive(this);
    // A local reference keeps the controller alive through the wait, even if the page and its
    // lists_ are destroyed in the meantime.
    const std::shared_ptr<CustomListController> lists = lists_;
    auto toggling = lists->toggleWishlist(product_);
    const bool done = co_await std::move(toggling);
    // The page may have been closed during the wait, so no member may be touched before this
    // check, not even the busy flag.
    if (!alive)
        co_return;
    wishlistBusy_ = false;
    if (!done)
        co_return; // the shared lists have put the flag back; the page stays as it was
    isWishlist_ = !isWishlist_;
    // The record is what the next toggle sends, so it has to follow the flag; otherwise the second
    // click would work from the old state.
    product_.isWishlist = isWishlist_;
    refreshHeart();
    ModernToast::showSuccess(isWishlist_ ? QStringLiteral("Added to Wishlist")
                                         : QStringLiteral("Removed from Wishlist"),
                             this);
}

// Works like toggleWishlist, with its own busy flag, so a pending heart click doesn't block the
// cart. The quantity chosen at the click is sent along.
QCoro::Task<> ShopDetailPage::toggleCart() {
    if (cartBusy_)
        co_return;
    cartBusy_ = true;
    const platform::async::Guard alive(this);
    const std::shared_ptr<CustomListController> lists = lists_;
    auto toggling = lists->toggleCart(product_, quantity_);
    const bool done = co_await std::move(toggling);
    if (!alive)
        co_return;
    // Released before the result is looked at, so the viewer can try again after a failure.
    cartBusy_ = false;
    if (!done)
        co_return;
    // An absent flag counts as not in the cart, so the first success sets it to true. The bar is
    // rebuilt only after this, because it reads the flag from the record.
    product_.isCart = !product_.isCart.value_or(false);
    rebuildBar();
    ModernToast::showSuccess(product_.isCart.value_or(false) ? QStringLiteral("Added to Cart")
                                                             : QStringLiteral("Removed from Cart"),
                             this);
}

} // namespace corvane
