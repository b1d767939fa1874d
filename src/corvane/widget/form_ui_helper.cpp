/*
 * Builds the parts of the entry forms: cards, rows, section headers, collapsible sections, buttons
 * and choice pickers. The builders return new widgets for the caller to place in a layout, and
 * layouts take over the children passed in. The three choice views share one path: choiceHeader
 * makes the title, each option becomes a chip or swatch wrapped in a focus stop, and choiceColumn
 * stacks the parts. An option is known by its index in the list, which is what `choose` receives.
 * The chosen mark comes from the specs when the view is built.
 */
#include "corvane/widget/form_ui_helper.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/choice_chip.h"
#include "corvane/widget/choice_focus_stop.h"
#include "corvane/widget/color_swatch.h"
#include "platform/async/clock.h"
#include "platform/ui/material_icon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Shared by the collapsible and the plain section headers, so the two look alike. Absolute spacing
// is a fixed number of pixels and does not grow with the font.
QFont sectionTitleFont() {
    QFont font = getAppTextStyle(ThemeColors::strongText(), 700, 12).font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.72);
    return font;
}

// Fixes the thickness only, leaving the layout free to stretch the line along its length. The fill
// comes from the palette's Window role, which autoFillBackground paints; the colour is
// translucent, so it blends with what lies beneath.
QWidget* hairLine(Qt::Orientation orientation) {
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("hairLine"));
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, FormUIHelper::hairLineColor());
    line->setPalette(pal);
    return line;
}

// The white rounded card; clips its children to the rounded shape.
class RedesignCard final : public QWidget {
public:
    RedesignCard() { setObjectName(QStringLiteral("redesignCard")); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 14, 14);
        p.fillPath(path, ThemeColors::surface());
    }
    // Painting a rounded shape does not clip child widgets, so the mask cuts the corners for them.
    // It is tied to the size and has to be rebuilt on each resize, with the same radius of 14 as
    // in paintEvent.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 14, 14);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
};

// The header of a collapsible section: a checkable button (checked while the section is
// open) showing the capitalised title and an up or down arrow; it does not change by itself.
class SectionToggle final : public QAbstractButton {
public:
    // The click handler calls onTap_ without testing it, so the caller must pass a callable. The
    // accessible name keeps the title's own case, while the shown text is in capitals.
    SectionToggle(const QString& title, std::function<void()> onTap)
        : onTap_(std::move(onTap)) {
        setText(title.toUpper());
        setAccessibleName(title);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFont(sectionTitleFont());
        setContentsMargins(ThemeMetrics::px(12), ThemeMetrics::px(16), ThemeMetrics::px(12),
                           ThemeMetrics::px(8));
        connect(this, &QAbstractButton::clicked, this, [this] { onTap_(); });
    }
    // Sets the state from outside, following the real flag. setChecked does not emit clicked, so
    // this cannot call onTap_ and start a loop.
    void showOpen(bool open) {
        setChecked(open);
        setProperty("open", open);
        update();
    }
    // The 28 extra pixels are the arrow (20) and the gap before it (8) that paintEvent sets aside,
    // so a change there belongs here too. Unscaled, a text 100 wide asks for 100 + 28 + 12 + 12 =
    // 152, and a font lower than 20 gives a height of 20 + 16 + 8 = 44.
    [[nodiscard]] QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        return QSize(fontMetrics().horizontalAdvance(text()) + ThemeMetrics::px(28) + m.left() +
                         m.right(),
                     qMax(fontMetrics().height(), ThemeMetrics::px(20)) + m.top() + m.bottom());
    }

protected:
    // QAbstractButton flips a checkable button here on a click. The empty body stops that, so the
    // arrow turns when showOpen reports the new state and not before.
    void nextCheckState() override {}
    void checkStateSet() override {}
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect inner = contentsRect();
        if (hasFocus()) {
            QColor tint = ThemeColors::accent();
            tint.setAlphaF(0.08F);
            p.setPen(Qt::NoPen);
            p.setBrush(tint);
            p.drawRoundedRect(QRectF(rect()).adjusted(4, 2, -4, -2), 8, 8);
        }
        const int arrow = ThemeMetrics::px(20);
        p.setFont(font());
        p.setPen(ThemeColors::strongText());
        p.drawText(inner.adjusted(0, 0, -arrow - ThemeMetrics::px(8), 0),
                   Qt::AlignLeft | Qt::AlignVCenter, text());
        // QRect::right() is one less than the true edge, hence the + 1: with right() at 99 a 20
        // wide arrow starts at 80 and fills the columns 80 to 99.
        p.drawPixmap(inner.right() + 1 - arrow, inner.center().y() - arrow / 2,
                     platform::ui::materialIconPixmap(
                         isChecked() ? QStringLiteral("keyboard_arrow_up")
                                     : QStringLiteral("keyboard_arrow_down"),
                         arrow, ThemeColors::fieldIdleLabel(), devicePixelRatioF()));
    }

private:
    std::function<void()> onTap_;
};

// --- Choice builders -------------------------------------------------------------------------

QColor choiceNeutralText() {

    return ThemeColors::fieldIdleLabel();
}
QColor choiceErrorColor() {
    return ThemeColors::fieldError();
}
QColor choiceHintColor() {
    return ThemeColors::fieldHint();
}
// Besides parting the chips, this is the margin revealInRow keeps beside a focused stop.
constexpr int chipGap = 8;
constexpr int closingGap = 8;

QLabel* headerLabel(const QString& text, const QColor& color, int weight, qreal size,
                    const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    getAppTextStyle(color, weight, size).applyTo(label);
    return label;
}

// The title over the hint, each only when not empty; null when neither is shown.
QWidget* choiceHeader(const QString& title, const std::optional<QString>& hint,
                      const QColor& titleColor, const QColor& hintColor) {
    const bool hasHint = hint.has_value() && !hint->isEmpty();
    // Null also tells choiceColumn to leave out the closing gap, so a body without title and hint
    // gets no extra space.
    if (title.isEmpty() && !hasHint)
        return nullptr;
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("choiceHeader"));
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(2);
    if (!title.isEmpty())
        column->addWidget(headerLabel(title, titleColor, 600, 13, QStringLiteral("choiceTitle")));
    if (hasHint)
        column->addWidget(headerLabel(*hint, hintColor, 400, 12, QStringLiteral("choiceHint")));
    return header;
}

// A column: the header when there is one, the body, the error line when given, and the
// closing gap under a header.
QWidget* choiceColumn(QWidget* header, QWidget* body, QWidget* errorLine, const QString& name) {
    auto* column = new QWidget;
    column->setObjectName(name);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (header != nullptr)
        layout->addWidget(header);
    layout->addWidget(body);
    if (errorLine != nullptr)
        layout->addWidget(errorLine);
    if (header != nullptr) {
        auto* gap = new QWidget;
        gap->setObjectName(QStringLiteral("choiceClosingGap"));
        gap->setFixedHeight(closingGap);
        layout->addWidget(gap);
    }
    return column;
}

// A horizontally scrolling row of `stops`, as high as they are, with room for its bar.
QScrollArea* scrollingRow(const QList<QWidget*>& stops, const QString& name) {
    auto* row = new QWidget;
    row->setObjectName(name);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(chipGap);
    for (QWidget* stop : stops)
        layout->addWidget(stop, 0, Qt::AlignTop);
    // Takes the leftover width, so a few stops keep their own width at the left instead of
    // spreading over the row.
    layout->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(name + QStringLiteral("Scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The stops take the keyboard focus themselves; a focusable scroll area would add an empty
    // step to the Tab order.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(row);
    AppTheme::clearScrollBackground(scroll);
    // Read after the stops are in the row, since the size hint comes from them. The bar's height
    // is reserved even while the bar is hidden, so its appearance neither covers the stops nor
    // moves the form: a row of 36 with a bar of 12 gives 48. The height is fixed from here on and
    // does not follow stops that grow later.
    scroll->setFixedHeight(row->sizeHint().height() +
                           scroll->horizontalScrollBar()->sizeHint().height());
    return scroll;
}

// Keeps a focused stop of a scrolling row in view.
void revealInRow(QWidget* stop) {
    // The stop sits in the row, the row in the viewport and the viewport in the scroll area, so
    // the search climbs the parents. It ends at the nearest scroll area, which is the row's own
    // and not the one around the form. Without any scroll area nothing happens.
    for (QWidget* w = stop->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            scroll->ensureWidgetVisible(stop, chipGap, 0);
            return;
        }
    }
}

// The edit line of a form section: a pencil and the label in the primary colour, tinted
// while the keyboard focus is on it.
class EditLine final : public QWidget {
public:
    EditLine(const QString& label, std::function<void()> onTap)
        : label_(label)
        , onTap_(std::move(onTap)) {
        setObjectName(QStringLiteral("redesignEditLine"));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(40);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The focus itself is held by the stop around this line, which passes its state on through
    // this call; QWidget::hasFocus() would not tell it here.
    void setFocused(bool focused) {
        focused_ = focused;
        setProperty("focused", focused);
        update();
    }
    [[nodiscard]] bool isFocused() const { return focused_; }
    [[nodiscard]] QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(label_) + 56, 40};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (focused_) {
            QColor tint = ThemeColors::accent();
            tint.setAlphaF(0.08F);
            p.setPen(Qt::NoPen);
            p.setBrush(tint);
            p.drawRoundedRect(QRectF(rect()), 8, 8);
        }
        const int icon = 18;
        p.drawPixmap(12, (height() - icon) / 2,
                     platform::ui::materialIconPixmap(QStringLiteral("edit_outlined"), icon,
                                                      ThemeColors::accent(), devicePixelRatioF()));
        p.setFont(getAppTextStyle(ThemeColors::accent(), 600, 13).font);
        p.setPen(ThemeColors::accent());
        // The text starts after the left inset, the icon and a gap, 12 + 18 + 8 = 38, and its box
        // ends 8 before the right edge. At a width of 200 the box is 200 - 46 = 154 wide and runs
        // from 38 to 192.
        p.drawText(QRect(12 + icon + 8, 0, width() - icon - 28, height()),
                   Qt::AlignLeft | Qt::AlignVCenter, label_);
    }
    // Accepting the press keeps it from the widgets behind. A press of another button clears
    // pressed_, which cancels a left click already begun.
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    // A click needs a left press and a left release inside the line, so dragging out before
    // letting go cancels it. pressed_ is cleared before onTap_ runs, so the callback finds the
    // line at rest even if it starts an event loop of its own.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click && onTap_)
            onTap_();
    }

private:
    QString label_;
    std::function<void()> onTap_;
    bool focused_ = false;
    bool pressed_ = false;
};

} // namespace

QColor FormUIHelper::hairLineColor() {
    QColor color = AppColors::redesignSectionBorder;
    color.setAlphaF(0.2F);
    return color;
}

// Does nothing when either pointer is null, so callers may pass an optional label.
void FormUIHelper::tieLabel(QLabel* label, QWidget* field) {
    if (label == nullptr || field == nullptr)
        return;
    label->setBuddy(field);
    // A composite field hands its focus to an inner editor through the proxy. Assistive tools
    // announce the widget that has the focus, so the name goes there, while the buddy stays the
    // field itself.
    QWidget* target = field->focusProxy() != nullptr ? field->focusProxy() : field;
    QString name = label->text();
    // Drops the mnemonic mark and any star, so "&Amount *" is announced as "Amount"; the trim
    // removes the blank left before the star.
    name.remove(QLatin1Char('&')).remove(QLatin1Char('*'));
    target->setAccessibleName(name.trimmed());
    // The field's own label or hint no longer renames it.
    target->setProperty("labelledBy", QVariant::fromValue(static_cast<QObject*>(label)));
}

QWidget* FormUIHelper::buildRedesignAddButton(std::function<void()> onTap, const QString& label) {
    auto* button = new AppButton(label);
    button->setObjectName(QStringLiteral("redesignAddButton"));
    button->setAccessibleName(label);
    AppButton::Look look;
    look.text = ThemeColors::accent();
    look.hoverTint = ThemeColors::hoverTint();
    look.radius = ThemeMetrics::px(8);
    look.inset = ThemeMetrics::px(14);
    look.spacing = ThemeMetrics::px(8);
    look.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    look.boxHeight = ThemeMetrics::px(36);
    look.greyWhenDisabled = false;
    button->setLook(look);
    button->setTextFont(getAppTextStyle(ThemeColors::accent(), 500, 12.5).font);
    button->setMaterialIcon(QStringLiteral("add"), ThemeMetrics::px(15), ThemeColors::accent());
    // The button is also the connection's context, so the stored callback goes when the button
    // does. An empty callback leaves a button that shows but does nothing.
    QObject::connect(button, &QPushButton::clicked, button, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    return button;
}

QWidget* FormUIHelper::buildRedesignSectionHeader(const QString& title, int topPadding) {
    // An empty title gives a widget of no size instead of null, so the caller can add the result
    // to a layout without a test.
    if (title.isEmpty()) {
        auto* empty = new QWidget;
        empty->setFixedSize(0, 0);
        return empty;
    }
    auto* label = new QLabel(title.toUpper());
    label->setObjectName(QStringLiteral("redesignSectionHeader"));
    getAppTextStyle(ThemeColors::strongText(), 700, 12).applyTo(label);
    // Set after applyTo, so that the style's plain font cannot replace the letter-spaced one.
    label->setFont(sectionTitleFont());
    label->setContentsMargins(ThemeMetrics::px(12), ThemeMetrics::px(topPadding),
                              ThemeMetrics::px(12), ThemeMetrics::px(8));
    return label;
}

QScrollArea* FormUIHelper::buildRedesignFormWrapper(QWidget* content, bool /*fullWidth*/,
                                                    bool isExpanded, QMargins padding) {
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("redesignFormContent"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(padding);
    column->setSpacing(0);
    if (content)
        column->addWidget(content);
    // The scroll area stretches the holder to at least the height of the view. This stretch takes
    // the spare part, so a short form stays at the top instead of being pulled apart.
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("redesignFormWrapper"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The holder follows the width of the view, so the form scrolls up and down only. Content with
    // a larger minimum width is cut off at the right, with no bar to reach it.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(holder);
    AppTheme::clearScrollBackground(scroll);
    // The fields are the stops; the form follows the focused one.
    scroll->setFocusPolicy(Qt::NoFocus);
    // An expanded form claims the spare height of its parent layout; otherwise it asks for its
    // size hint and leaves the spare height to widgets that want it.
    scroll->setSizePolicy(QSizePolicy::Expanding,
                          isExpanded ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    return scroll;
}

QWidget* FormUIHelper::buildRedesignCard(const QList<QWidget*>& children) {
    // The side margins need a widget of their own, because the card paints and masks its whole
    // rectangle.
    auto* outer = new QWidget;
    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(12, 0, 12, 0);
    auto* card = new RedesignCard;
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int i = 0; i < children.size(); ++i) {
        // Lines go between children, not around them: three children get two lines and a single
        // child none.
        if (i > 0)
            column->addWidget(hairLine(Qt::Horizontal));
        column->addWidget(children.at(i));
    }
    outerLayout->addWidget(card);
    return outer;
}

QWidget* FormUIHelper::buildRedesignRow(const QList<QWidget*>& children, const QList<int>& flexes,
                                        bool hideBorder) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("redesignRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < children.size(); ++i) {
        if (i > 0 && !hideBorder)
            layout->addWidget(hairLine(Qt::Vertical));
        // With an ignored width hint the flexes alone share out the width, whatever the children
        // hold. Flexes 2 and 1 in a row of 300 without a line give 200 and 100. An explicit
        // minimum width on a child still counts.
        children.at(i)->setSizePolicy(QSizePolicy::Ignored,
                                      children.at(i)->sizePolicy().verticalPolicy());
        // A child beyond the end of `flexes` gets 1, so three children with the single flex 2 are
        // shared 2, 1, 1. Children of unequal height line up at the top, while the line between
        // them has no alignment and spans the full height of the row.
        layout->addWidget(children.at(i), i < flexes.size() ? flexes.at(i) : 1, Qt::AlignTop);
    }
    return row;
}

QWidget* FormUIHelper::buildRedesignExpandableSection(const QList<QWidget*>& children,
                                                      BoolFlagRef expanded, const QString& title) {
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("redesignExpandableSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A click only flips the flag. The section then reports expandedChanged, and that signal turns
    // the arrow, so a change of the flag made elsewhere reaches the header in the same way.
    auto* header = new SectionToggle(title, [expanded] { expanded.set(!expanded.get()); });
    header->setObjectName(QStringLiteral("redesignSectionToggle"));
    column->addWidget(header);
    auto* meta = new ExpandableSectionMeta(expanded, buildRedesignCard(children), section);
    column->addWidget(meta);
    // The connection below is made after the section is built and brings later changes only, so
    // the starting state is shown by hand.
    header->showOpen(expanded.get());
    QObject::connect(meta, &ExpandableSectionMeta::expandedChanged, header,
                     [header](bool open) { header->showOpen(open); });
    return section;
}

// Looks up the label in capitals only: "Active" finds the key "ACTIVE", but a map keyed "Active"
// gives the default colour. A missing map gives the default as well.
QColor FormUIHelper::paletteItemColor(const QString& label,
                                      const std::optional<ItemColors>& itemColors) {
    if (itemColors.has_value()) {
        if (const auto it = itemColors->constFind(label.toUpper()); it != itemColors->cend())
            return *it;
    }
    return defaultItemColor();
}

// Unlike paletteItemColor this tries the label as written after the capitals, so a map keyed
// "Active" works too. When both spellings are keys, the one in capitals wins.
QColor FormUIHelper::fieldItemColor(const QString& label,
                                    const std::optional<ItemColors>& itemColors) {
    if (itemColors.has_value()) {
        if (const auto it = itemColors->constFind(label.toUpper()); it != itemColors->cend())
            return *it;
        if (const auto it = itemColors->constFind(label); it != itemColors->cend())
            return *it;
    }
    return defaultItemColor();
}

// Lays the options out as equal chips across the full width, without scrolling. On an error the
// title, the hint and the chips all change their look, and an error line can follow the row.
QWidget* FormUIHelper::selectionPaletteView(const QList<ChipSpec>& chips, const QString& title,
                                            Choose choose, const SelectionPaletteOptions& options) {
    QColor hintColor = choiceErrorColor();
    hintColor.setAlphaF(0.7F);
    QWidget* header = choiceHeader(title, options.hint,
                                   options.isError ? choiceErrorColor() : choiceNeutralText(),
                                   options.isError ? hintColor : choiceHintColor());
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("selectionPaletteRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(chipGap);
    // The callbacks keep the index and a copy of `choose`, not `spec`, which refers into the
    // caller's list and may be gone by the time of a click.
    for (int i = 0; i < chips.size(); ++i) {
        const ChipSpec& spec = chips.at(i);
        auto* chip = new ChoiceChip(ChoiceChip::Kind::palette, spec.label, spec.color, spec.chosen,
                                    options.isError);
        // The callback given to the stop reports at once; only the chip's own click below takes
        // the delayed path.
        auto* stop = makeChoiceFocusStop(
            chip, [choose, i] { choose(i); }, spec.label, QAccessible::RadioButton,
            [](QWidget* child, bool focused) {
                static_cast<ChoiceChip*>(child)->setFocused(focused);
            },
            spec.chosen);
        stop->setObjectName(QStringLiteral("selectionPaletteStop"));
        // Ignored width and a stretch of 1 make the stops equally wide whatever their labels: four
        // in a row of 344 with three gaps of 8 get (344 - 24) / 4 = 80 each.
        stop->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // A click first takes the keyboard focus from whatever holds it (a text field's
        // keyboard goes away), then reports once that has settled.
        chip->setOnClick([chip, choose, i] {
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            // The window, not the chip: a rebuild of the palette in between (the focus
            // change can trigger one) must not lose the choice.
            platform::async::Clock::instance().callAfter(paletteClickDelayMs, chip->window(),
                                                         [choose, i] { choose(i); });
        });
        layout->addWidget(stop, 1);
    }
    QLabel* errorLine = nullptr;
    // The text shows only together with the error flag, so options may carry a text in advance. A
    // flag without a text still colours the chips and the title.
    if (options.isError && options.errorText.has_value() && !options.errorText->isEmpty()) {
        errorLine = headerLabel(*options.errorText, choiceErrorColor(), 400, 12,
                                QStringLiteral("choiceErrorLine"));
        errorLine->setContentsMargins(4, 6, 0, 0);
    }
    return choiceColumn(header, row, errorLine, QStringLiteral("selectionPalette"));
}

// The scrolling counterpart of selectionPaletteView: chips keep their own width and the row
// scrolls when they do not fit. On an error the hint keeps its normal colour and no error line is
// added. A click reports at once, without clearing the focus first.
QWidget* FormUIHelper::selectionFieldView(const QList<ChipSpec>& chips, const QString& title,
                                          Choose choose, const SelectionFieldOptions& options) {
    QWidget* header =
        choiceHeader(title, options.hint,
                     options.isError ? choiceErrorColor() : choiceNeutralText(), choiceHintColor());
    QList<QWidget*> stops;
    for (int i = 0; i < chips.size(); ++i) {
        const ChipSpec& spec = chips.at(i);
        auto* chip = new ChoiceChip(ChoiceChip::Kind::field, spec.label, spec.color, spec.chosen,
                                    options.isError);
        // `child` is the chip passed in just above, which is what makes the static_cast valid. Its
        // parent is taken to be the stop and is scrolled into view, so moving through the row by
        // keyboard does not leave the focus on a hidden chip.
        auto* stop = makeChoiceFocusStop(
            chip, [choose, i] { choose(i); }, spec.label, QAccessible::RadioButton,
            [](QWidget* child, bool focused) {
                static_cast<ChoiceChip*>(child)->setFocused(focused);
                if (focused)
                    revealInRow(child->parentWidget());
            },
            spec.chosen);
        stop->setObjectName(QStringLiteral("selectionFieldStop"));
        chip->setOnClick([choose, i] { choose(i); });
        stops.append(stop);
    }
    return choiceColumn(header, scrollingRow(stops, QStringLiteral("selectionFieldRow")), nullptr,
                        QStringLiteral("selectionField"));
}

// Takes neither a hint nor an error state, so an empty title means no header and no closing gap.
// The label serves as the accessible name of the stop, since a colour alone tells a screen reader
// nothing.
QWidget* FormUIHelper::colorPaletteView(const QList<ChipSpec>& swatches, const QString& title,
                                        Choose choose) {
    QWidget* header = choiceHeader(title, std::nullopt, choiceNeutralText(), choiceHintColor());
    QList<QWidget*> stops;
    for (int i = 0; i < swatches.size(); ++i) {
        const ChipSpec& spec = swatches.at(i);
        auto* swatch = new ColorSwatch(spec.label, spec.color, spec.chosen);
        auto* stop = makeChoiceFocusStop(
            swatch, [choose, i] { choose(i); }, spec.label, QAccessible::RadioButton,
            [](QWidget* child, bool focused) {
                static_cast<ColorSwatch*>(child)->setFocused(focused);
                if (focused)
                    revealInRow(child->parentWidget());
            },
            spec.chosen);
        stop->setObjectName(QStringLiteral("colorSwatchStop"));
        swatch->setOnClick([choose, i] { choose(i); });
        stops.append(stop);
    }
    return choiceColumn(header, scrollingRow(stops, QStringLiteral("colorPaletteRow")), nullptr,
                        QStringLiteral("colorPalette"));
}

QWidget*
FormUIHelper::buildDebitCreditSelection(std::function<void(std::optional<QString>)> onSelected,
                                        const std::optional<QString>& selected) {
    SelectionPaletteOptions options;
    // Keys are in capitals, the form paletteItemColor looks up. Both the short and the long
    // spelling are listed, so the colour is found for "Dr" as well as for "Debit".
    options.itemColors = ItemColors{{QStringLiteral("DR"), detail::argb(Shades::redTone41)},
                                    {QStringLiteral("DEBIT"), detail::argb(Shades::redTone41)},
                                    {QStringLiteral("CR"), detail::argb(Shades::greenTone25)},
                                    {QStringLiteral("CREDIT"), detail::argb(Shades::greenTone25)}};
    return buildRedesignSelectionPalette<QString>(
        [](const QString& item) {
            // Everything but "Dr" reads as Credit, which holds because the list below has just the
            // two items. The items are the short forms; the long ones are display text.
            return item == QStringLiteral("Dr") ? QStringLiteral("Debit")
                                                : QStringLiteral("Credit");
        },
        {QStringLiteral("Dr"), QStringLiteral("Cr")}, QStringLiteral("Balance Type"),
        std::move(onSelected), selected, options);
}

QWidget* FormUIHelper::buildResponsiveRow(const QList<QWidget*>& children) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("responsiveRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QWidget* child : children) {
        // Ignoring the width hints gives equal shares: three children in 316 with two gaps of 8
        // get (316 - 16) / 3 = 100 each. The vertical policy is kept, so each child still decides
        // its own height.
        child->setSizePolicy(QSizePolicy::Ignored, child->sizePolicy().verticalPolicy());
        layout->addWidget(child, 1, Qt::AlignTop);
    }
    return row;
}

QWidget* FormUIHelper::buildRedesignEditButton(std::function<void()> onTap, const QString& label) {
    // The callback is handed over twice: the line runs it for mouse clicks, and the stop holds it
    // for its own activation. The stop is returned, being the outer widget that takes the focus
    // and passes it on to the line's tint.
    auto* line = new EditLine(label, onTap);
    auto* stop = makeChoiceFocusStop(
        line, onTap, label, QAccessible::Button,
        [](QWidget* child, bool focused) { static_cast<EditLine*>(child)->setFocused(focused); });
    stop->setObjectName(QStringLiteral("redesignEditButton"));
    return stop;
}

} // namespace corvane
