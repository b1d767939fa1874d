#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/elided_label.h"
#include "corvane/widget/screen/account/utils/account_entry_type_helper.h"
#include "corvane/widget/whole_label.h"
#include "platform/number/money.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A colour at the given opacity.
QColor faded(QColor color, qreal alpha) {
    color.setAlphaF(alpha);
    return color;
}

// The rounded outline of `rect` with corner radius `radius`, the radius dropped when two
// corners would not fit side by side (as the style sheets' boxes do, so a tag lower than twice
// its radius keeps square corners).
void paintBox(QPainter& painter, const QRect& rect, qreal radius, const QColor& fill,
              const std::optional<QColor>& border) {
    if (2 * radius > rect.width() || 2 * radius > rect.height())
        radius = 0;
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    if (!border) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect), radius, radius);
        painter.fillPath(path, fill);
        return;
    }
    painter.setPen(QPen(*border, 1));
    painter.setBrush(fill);
    const QRectF inside = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (radius > 0)
        painter.drawRoundedRect(inside, radius - 0.5, radius - 0.5);
    else
        painter.drawRect(inside);
}

// A one-line label on a painted rounded fill (the tags, the type chip, the amount chips): no
// style sheet of its own, so building one costs what a plain label costs.
class BoxedLabel final : public QLabel {
public:
    BoxedLabel(const QString& text, QColor fill, std::optional<QColor> border, qreal radius,
               QMargins padding, bool elide, QWidget* parent)
        : QLabel(text, parent)
        , fill_(fill)
        , border_(border)
        , radius_(radius)
        , elide_(elide) {
        const int edge = border_ ? 1 : 0;
        // Kept here rather than as the label's contents margins, which a style sheet of an
        // ancestor resets when it polishes the label.
        padding_ = padding + QMargins(edge, edge, edge, edge);
    }

    [[nodiscard]] QSize sizeHint() const override { return QLabel::sizeHint() + padded(); }
    // A cut label may shrink to nothing, as ElidedLabel does.
    [[nodiscard]] QSize minimumSizeHint() const override {
        const QSize hint = QLabel::minimumSizeHint() + padded();
        return elide_ ? QSize(0, hint.height()) : hint;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintBox(painter, rect(), radius_, fill_, border_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        const QRect inside = contentsRect().marginsRemoved(padding_);
        painter.drawText(inside, int(alignment()) | Qt::TextSingleLine,
                         elide_ ? fontMetrics().elidedText(text(), Qt::ElideRight, inside.width())
                                : text());
    }

private:
    [[nodiscard]] QSize padded() const {
        return {padding_.left() + padding_.right(), padding_.top() + padding_.bottom()};
    }

    QColor fill_;
    std::optional<QColor> border_;
    qreal radius_;
    bool elide_;
    QMargins padding_;
};

// The card's white box with its 1-pixel border and rounded corners.
class CardBox final : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintBox(painter, rect(), 8, ThemeColors::surface(), ThemeColors::line());
    }
};

// The thin divider line.
class Hairline final : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeColors::line());
    }
};

void setLabelFont(QLabel* label, int pixelSize, QFont::Weight weight, const QColor& color);

QLabel* textLabel(const QString& text, int pixelSize, QFont::Weight weight, const QColor& color,
                  QWidget* parent, bool elide = true) {
    QLabel* label = elide ? static_cast<QLabel*>(new ElidedLabel(text, parent))
                          : static_cast<QLabel*>(new WholeLabel(text, parent));
    setLabelFont(label, pixelSize, weight, color);
    return label;
}

QLabel* iconLabel(const QString& name, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(platform::ui::materialIconPixmap(name, size, color));
    label->setFixedSize(size, size);
    return label;
}

// Sets the font of a label made here.
void setLabelFont(QLabel* label, int pixelSize, QFont::Weight weight, const QColor& color) {
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// A tag of the stacked layout and the footer: the quiet fill, optional border.
QLabel* quietTag(const QString& text, bool bordered, QWidget* parent) {
    auto* tag = new BoxedLabel(text, detail::argb(Shades::slate100),
                               bordered ? std::optional<QColor>(detail::argb(Shades::slate200))
                                        : std::nullopt,
                               6, QMargins(6, 2, 6, 2), false, parent);
    setLabelFont(tag, 10, QFont::Medium, detail::argb(Shades::slate500));
    tag->setObjectName(QStringLiteral("quietTag"));
    return tag;
}

QFrame* hairline(QWidget* parent) {
    auto* line = new Hairline(parent);
    line->setObjectName(QStringLiteral("cardDivider"));
    line->setFixedHeight(1);
    return line;
}

} // namespace

QLabel* accountTag(const QString& text, const QColor& color, QWidget* parent) {
    auto* tag = new BoxedLabel(text, faded(color, 0.1), faded(color, 0.3), 12, QMargins(8, 1, 8, 1),
                               false, parent);
    setLabelFont(tag, 10, QFont::DemiBold, color);
    tag->setObjectName(QStringLiteral("accountTag"));
    return tag;
}

GenericAccountMobileCard::Layout GenericAccountMobileCard::layoutOf(const AccountCardOptions& o) {
    if (o.useEntryLayout)
        return Layout::Entry;
    return o.useStackedLayout ? Layout::Stacked : Layout::Normal;
}

bool GenericAccountMobileCard::hasActions(const AccountCardOptions& o) {
    return o.onEdit || o.onDelete || o.onView || !o.actionItems.isEmpty();
}

GenericAccountMobileCard::ColumnLook GenericAccountMobileCard::columnLook(const QString& label,
                                                                          const QString& value) {
    static const QRegularExpression notNumber(QStringLiteral("[^0-9.\\-]"));
    QString digits = value;
    digits.remove(notNumber);
    const platform::number::Money number =
        platform::number::Money::fromText(digits).value_or(platform::number::Money{});
    auto [fill, text] = AccountEntryTypeHelper::getLedgerCellColors(label);
    const QString lower = label.toLower();
    if (number.isNegative() &&
        (lower == QLatin1String("balance") || lower.contains(QLatin1String("closing")) ||
         lower.contains(QLatin1String("opening")))) {
        fill = detail::argb(Shades::red50);
        text = detail::argb(Shades::alertRed);
    }
    const QString trimmed = value.trimmed();
    return {fill, text, !trimmed.isEmpty() && trimmed != QLatin1String("-")};
}

QColor GenericAccountMobileCard::chipColor(const AccountCardOptions& o) {
    std::optional<QColor> colour = !o.typeText.isEmpty() ? o.typeColor : o.badgeColor;
    if (!colour)
        colour = o.amountColor;
    return colour.value_or(ThemeColors::secondaryText());
}

GenericAccountMobileCard::GenericAccountMobileCard(AccountCardOptions options, QWidget* parent)
    : QFrame(parent)
    , options_(std::move(options))
    , layout_(layoutOf(options_)) {
    setObjectName(QStringLiteral("accountCard"));
    setAccessibleName(options_.title.isEmpty() ? QStringLiteral("Entry") : options_.title);
    setFocusPolicy(options_.onTap ? Qt::StrongFocus : Qt::NoFocus);
    if (options_.onTap)
        setCursor(Qt::PointingHandCursor);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 5, 12, 0);
    // Painted, never styled: a style sheet per box, tag and divider was most of the time a card
    // took to build.
    auto* box = new CardBox(this);
    box->setObjectName(QStringLiteral("accountCardBox"));
    outer->addWidget(box);
    auto* inner = new QVBoxLayout(box);
    // 12 and 8 inside the box's 1-pixel border.
    inner->setContentsMargins(13, 9, 13, 9);
    inner->setSpacing(6);
    switch (layout_) {
    case Layout::Entry:
        buildEntry(inner);
        break;
    case Layout::Stacked:
        buildStacked(inner);
        break;
    case Layout::Normal:
        buildNormal(inner);
        break;
    }
}

QWidget* GenericAccountMobileCard::buildMenu() {
    GenericActionMenuOptions menu;
    menu.onEdit = options_.onEdit;
    menu.editLabel = options_.editLabel;
    menu.onDelete = options_.onDelete;
    menu.onView = options_.onView;
    menu.viewLabel = options_.viewLabel;
    menu.customActions = options_.actionItems;
    menu_ = new GenericActionMenu(std::move(menu), this);
    return menu_;
}

QWidget* GenericAccountMobileCard::buildTopLine(bool withMenu) {
    const bool menuHere = withMenu && hasActions(options_);
    const QString chip = !options_.typeText.isEmpty() ? options_.typeText : options_.badgeText;
    if (!options_.dateText && !options_.numberText && options_.typeText.isEmpty() &&
        options_.badgeText.isEmpty() && !menuHere)
        return nullptr;
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const QColor grey = ThemeColors::secondaryText();
    if (options_.dateText) {
        row->addWidget(iconLabel(QStringLiteral("calendar_today"), 12, grey, line));
        row->addWidget(textLabel(*options_.dateText, 11, QFont::Medium, grey, line, false));
    }
    row->addStretch(1);
    if (options_.numberText) {
        row->addWidget(iconLabel(QStringLiteral("description"), 12, grey, line));
        row->addWidget(textLabel(*options_.numberText, 11, QFont::Medium, grey, line, false));
    }
    if (!chip.isEmpty()) {
        if (options_.numberText)
            row->addSpacing(6);
        QLabel* tag = accountTag(chip, chipColor(options_), line);
        tag->setObjectName(QStringLiteral("typeChip"));
        row->addWidget(tag);
    }
    if (menuHere)
        row->addWidget(buildMenu());
    return line;
}

QWidget* GenericAccountMobileCard::buildColumns(int maxColumns, bool equalWidths) {
    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(equalWidths ? 8 : 32);
    int shown = 0;
    for (const auto& [label, value] : options_.columns) {
        if (shown++ >= maxColumns)
            break;
        const ColumnLook look = columnLook(label, value);
        auto* column = new QWidget(strip);
        auto* stack = new QVBoxLayout(column);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(2);
        stack->addWidget(
            textLabel(label, 11, QFont::Normal, ThemeColors::secondaryText(), column, false));
        if (look.chip) {
            auto* chip = new BoxedLabel(value, look.fill, std::nullopt, 6, QMargins(6, 2, 6, 2),
                                        true, column);
            setLabelFont(chip, 12, QFont::DemiBold, look.text);
            chip->setObjectName(QStringLiteral("amountChip"));
            stack->addWidget(chip);
        } else {
            stack->addWidget(textLabel(QString(), 12, QFont::Normal, look.text, column));
        }
        row->addWidget(column, equalWidths ? 1 : 0);
    }
    if (!equalWidths)
        row->addStretch(1);
    return strip;
}

void GenericAccountMobileCard::buildEntry(QBoxLayout* box) {
    topLine_ = buildTopLine(true);
    if (topLine_)
        box->addWidget(topLine_);
    if (options_.dateText || options_.numberText || !options_.typeText.isEmpty() ||
        hasActions(options_)) {
        divider_ = hairline(this);
        box->addWidget(divider_);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    if (options_.leading) {
        options_.leading->setParent(this);
        row->addWidget(options_.leading, 0, Qt::AlignTop);
    }
    auto* block = new QVBoxLayout;
    block->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    auto* title = textLabel(options_.title, 14, QFont::DemiBold, ThemeColors::strongText(), this);
    title->setObjectName(QStringLiteral("cardTitle"));
    titleRow->addWidget(title);
    if (options_.titleTrailing) {
        options_.titleTrailing->setParent(this);
        titleRow->addWidget(options_.titleTrailing);
    }
    titleRow->addStretch(1);
    block->addLayout(titleRow);
    if (!options_.subtitle.isEmpty()) {
        auto* subtitleRow = new QHBoxLayout;
        subtitleRow->setSpacing(6);
        auto* subtitle =
            textLabel(options_.subtitle, 12, QFont::Normal, ThemeColors::secondaryText(), this);
        subtitle->setObjectName(QStringLiteral("cardSubtitle"));
        subtitleRow->addWidget(subtitle);
        if (options_.subtitleTrailing) {
            options_.subtitleTrailing->setParent(this);
            subtitleRow->addWidget(options_.subtitleTrailing);
        }
        subtitleRow->addStretch(1);
        block->addLayout(subtitleRow);
    } else if (options_.subtitleTrailing) {
        options_.subtitleTrailing->setParent(this);
        block->addWidget(options_.subtitleTrailing, 0, Qt::AlignLeft);
    }
    if (!options_.detail.isEmpty()) {
        auto* detailText = textLabel(options_.detail, 12, QFont::Normal,
                                     ThemeColors::secondaryText(), this, false);
        detailText->setObjectName(QStringLiteral("cardDetail"));
        detailText->setWordWrap(true);
        detailText->setMaximumHeight(detailText->fontMetrics().lineSpacing() * 2 + 2);
        block->addWidget(detailText);
    }
    row->addLayout(block, 1);
    if (options_.amountText) {
        auto* amount =
            textLabel(*options_.amountText, 14, QFont::Bold,
                      options_.amountColor.value_or(detail::argb(Shades::blueTone12)), this, false);
        amount->setObjectName(QStringLiteral("cardAmount"));
        row->addWidget(amount, 0, Qt::AlignTop);
    }
    box->addLayout(row);
}

void GenericAccountMobileCard::buildStacked(QBoxLayout* box) {
    topLine_ = buildTopLine(false);
    if (topLine_) {
        box->addWidget(topLine_);
        box->addSpacing(4);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    if (options_.leading) {
        options_.leading->setParent(this);
        row->addWidget(options_.leading);
    }
    auto* block = new QVBoxLayout;
    block->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    auto* title = textLabel(options_.title, 14, QFont::DemiBold, ThemeColors::strongText(), this);
    title->setObjectName(QStringLiteral("cardTitle"));
    titleRow->addWidget(title);
    if (!options_.detail.isEmpty())
        titleRow->addWidget(quietTag(options_.detail, false, this));
    titleRow->addStretch(1);
    block->addLayout(titleRow);
    if (!options_.subtitle.isEmpty())
        block->addWidget(
            textLabel(options_.subtitle, 12, QFont::Normal, ThemeColors::secondaryText(), this));
    row->addLayout(block, 1);
    if (hasActions(options_))
        row->addWidget(buildMenu());
    else
        row->addWidget(
            iconLabel(QStringLiteral("chevron_right"), 18, detail::argb(Shades::slate400), this));
    box->addLayout(row);
    box->addSpacing(12);
    box->addWidget(hairline(this));
    box->addSpacing(12);
    if (!options_.columns.isEmpty()) {
        auto* strip = new QHBoxLayout;
        auto* scroller = new QScrollArea(this);
        scroller->setObjectName(QStringLiteral("columnStrip"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setWidgetResizable(true);
        scroller->setFocusPolicy(Qt::NoFocus);
        QWidget* columns = buildColumns(6, false);
        scroller->setWidget(columns);
        // The strip shows the box through it.
        scroller->viewport()->setAutoFillBackground(false);
        columns->setAutoFillBackground(false);
        scroller->setFixedHeight(columns->sizeHint().height() + 2);
        strip->addWidget(scroller, 1);
        if (!options_.footerTag.isEmpty())
            strip->addWidget(quietTag(options_.footerTag, true, this));
        box->addLayout(strip);
    }
}

void GenericAccountMobileCard::buildNormal(QBoxLayout* box) {
    topLine_ = buildTopLine(false);
    if (topLine_) {
        box->addWidget(topLine_);
        box->addSpacing(4);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    if (options_.leading) {
        options_.leading->setParent(this);
        row->addWidget(options_.leading);
    }
    auto* title = textLabel(options_.title, 14, QFont::DemiBold, ThemeColors::strongText(), this);
    title->setObjectName(QStringLiteral("cardTitle"));
    row->addWidget(title, 1);
    if (!options_.badgeText.isEmpty())
        row->addWidget(accountTag(
            options_.badgeText, options_.badgeColor.value_or(ThemeColors::secondaryText()), this));
    if (hasActions(options_))
        row->addWidget(buildMenu());
    box->addLayout(row);

    auto* lower = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    const QColor missing = ThemeColors::subtleText();
    const auto line = [&](const QString& text, bool twoLines) {
        const bool absent = text.trimmed().isEmpty();
        auto* label = textLabel(absent ? QStringLiteral("Not Available") : text, 12, QFont::Normal,
                                absent ? missing : ThemeColors::secondaryText(), this, !twoLines);
        if (twoLines) {
            label->setWordWrap(true);
            label->setMaximumHeight(label->fontMetrics().lineSpacing() * 2 + 2);
        }
        left->addWidget(label);
    };
    line(options_.subtitle, false);
    line(options_.detail, true);
    lower->addLayout(left, 3);
    lower->addWidget(buildColumns(4, true), 5);
    box->addLayout(lower);
}

void GenericAccountMobileCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && options_.onTap &&
        rect().contains(event->position().toPoint())) {
        options_.onTap();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void GenericAccountMobileCard::keyPressEvent(QKeyEvent* event) {
    if (options_.onTap && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_Space)) {
        options_.onTap();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace corvane
