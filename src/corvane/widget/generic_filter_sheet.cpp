/*
 * Lays out a filter sheet: a header, a scrolling column of option sections and a Reset/Apply
 * footer, either embedded or shown as a modal bottom sheet. Each section sits in an RxRebuilder
 * that watches the tab's selected and offered options, so a click on a chip or check box only
 * writes a new list to selectedOptions and the rebuild draws it. shownSelections_ keeps the
 * selection drawn last, from which the new chips animate. Selections change at once, not on Apply;
 * the footer buttons run their callback and then close the sheet.
 */
#include "corvane/widget/generic_filter_sheet.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/date_filter_control.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/filter_suggestion_field.h"
#include "corvane/widget/filter_text_field.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

namespace {

// A tab with exactly this title gets the special treatment of "All" in chipClicked and
// checkboxToggled; under another title "All" is an option like the rest.
const QString kStatusType = QStringLiteral("Status Type");
const QString kAll = QStringLiteral("All");
// The dark fill of "Apply" and of a chosen chip.
QColor kDark() {
    return ThemeColors::headingText();
}
QColor kChipBorder() {
    return ThemeColors::line();
}
// The accent colour of the check boxes.
constexpr QColor kAccent = detail::argb(Shades::deepIndigo);

// Chips wrap across lines, `gap` apart both ways.
class WrapLayout final : public QLayout {
public:
    WrapLayout(QWidget* parent, int gap)
        : QLayout(parent)
        , gap_(gap) {
        setContentsMargins(0, 0, 0, 0);
    }
    ~WrapLayout() override {
        // A layout owns its items, so those still held are deleted here; takeAt gives null once
        // the list is empty, which ends the loop.
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }
    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    // value() gives null for an index out of range, as Qt expects from itemAt when it walks the
    // items of a layout.
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A dry run of the placement: it breaks the lines just as setGeometry does at the same width,
    // but moves nothing.
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), true); }
    QSize sizeHint() const override { return minimumSize(); }
    // Room for the widest and the tallest single item, since each can have a line to itself; the
    // height of all lines together comes from heightForWidth.
    QSize minimumSize() const override {
        QSize size;
        for (QLayoutItem* item : items_)
            size = size.expandedTo(item->minimumSize());
        return size;
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, false);
    }

private:
    // Places the items from left to right at their size hints and returns the height used. With
    // width 200, gap 8 and chips 80, 90 and 70 wide and 36 high, the first two start at 0 and 88;
    // the third would end at 186 + 70 = 256, so it opens a second line at y 44, and the result is
    // 80.
    int arrange(const QRect& rect, bool measureOnly) const {
        int x = rect.x();
        int y = rect.y();
        int line = 0;
        for (QLayoutItem* item : items_) {
            const QSize hint = item->sizeHint();
            // An item already at the left edge stays there however wide it is, so no line is left
            // empty. right() is the last column inside the rectangle, hence the + 1.
            if (x > rect.x() && x + hint.width() > rect.right() + 1) {
                x = rect.x();
                y += line + gap_;
                line = 0;
            }
            if (!measureOnly)
                item->setGeometry(QRect(QPoint(x, y), hint));
            x += hint.width() + gap_;
            line = qMax(line, hint.height());
        }
        return y + line - rect.y();
    }

    QList<QLayoutItem*> items_;
    int gap_;
};

// A pill-shaped option chip; its look moves between unchosen and chosen over 150 ms.
class FilterChip final : public QAbstractButton {
public:
    // `wasSelected` is the state drawn last for this option, `selected` the state now. A rebuild
    // makes new chips instead of changing the old ones, so a chip whose state changed starts in
    // the old look and animates to the new one.
    FilterChip(const QString& label, std::optional<int> count, bool wasSelected, bool selected,
               QWidget* parent)
        : QAbstractButton(parent)
        , label_(label)
        , count_(count)
        , selected_(selected)
        , shade_(wasSelected ? 1.0 : 0.0) {
        setObjectName(QStringLiteral("filterChip"));
        const QString full =
            count ? label + QStringLiteral(" (") + QString::number(*count) + QLatin1Char(')')
                  : label;
        setText(full);
        setAccessibleName(full);
        setProperty("selected", selected);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        font_ = getAppTextStyle(kDark(), 600, 13).font;
        if (wasSelected != selected) {
            auto* animation = new QVariantAnimation(this);
            animation->setDuration(GenericFilterSheet::chipAnimationMs);
            animation->setStartValue(shade_);
            animation->setEndValue(selected ? 1.0 : 0.0);
            connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
                shade_ = v.toReal();
                update();
            });
            // The animation is a child of the chip, so a rebuild in the middle of it deletes both
            // together and the handler never runs on a dead chip.
            animation->start(QAbstractAnimation::DeleteWhenStopped);
        } else {
            shade_ = selected ? 1.0 : 0.0;
        }
    }
    QSize sizeHint() const override {
        const QFontMetrics fm(font_);
        // The 32 leaves 16 on each side of the text, which paintEvent centres.
        return {fm.horizontalAdvance(text()) + 32, 36};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Mixes two colours channel by channel: a red of 0.2 going to 0.6 is 0.3 when shade_ is
        // 0.25.
        const auto blend = [this](QColor a, QColor b) {
            const qreal t = shade_;
            return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                                    static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                                    static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                                    static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
        };
        // Moved in by half a pixel so that the 1-px outline lies on whole pixels and is not cut
        // off at the edge.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(hasFocus() ? ThemeColors::focusRing() : blend(kChipBorder(), kDark()), 1));
        p.setBrush(blend(ThemeColors::surface(), kDark()));
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        p.setFont(font_);
        const QFontMetrics fm(font_);
        const QColor labelColor = blend(kDark(), ThemeColors::onAccent());
        QColor countColor = blend(ThemeColors::secondaryText(),
                                  field_look::withOpacity(ThemeColors::onAccent(), 0.7));
        // Label and count have different colours and are drawn apart, so the whole text is centred
        // first and the count starts where the label ends. This relies on text() beginning with
        // label_: "Open (3)" splits into "Open" and " (3)".
        const int textWidth = fm.horizontalAdvance(text());
        int x = (width() - textWidth) / 2;
        p.setPen(labelColor);
        p.drawText(QRect(x, 0, fm.horizontalAdvance(label_), height()), Qt::AlignVCenter, label_);
        if (count_) {
            x += fm.horizontalAdvance(label_);
            const QString rest = text().mid(label_.size());
            p.setPen(countColor);
            p.drawText(QRect(x, 0, fm.horizontalAdvance(rest) + 1, height()), Qt::AlignVCenter,
                       rest);
        }
    }

private:
    QString label_;
    std::optional<int> count_;
    bool selected_;
    // 0 is the unchosen look, 1 the chosen one; values between them occur only during the
    // animation.
    qreal shade_;
    QFont font_;
};

// The label of an option without its count.
QString displayName(const GenericFilterTab& tab, const QString& option) {
    // An option without an entry in the map, or a tab without a map, shows the raw option value.
    if (tab.optionLabels) {
        if (auto it = tab.optionLabels->constFind(option); it != tab.optionLabels->cend())
            return it.value();
    }
    return option;
}

// One row of the check-box list: a 24-point box in the accent colour, then the text
// (semi-bold; black when ticked, grey otherwise). A click anywhere on the row toggles it.
class FilterCheckRow final : public QCheckBox {
public:
    FilterCheckRow(const QString& text, QWidget* parent)
        : QCheckBox(text, parent) {
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(36);
    }
    QSize sizeHint() const override {
        // Measured in the ticked font; both states use the same weight and size, so a tick does
        // not change the width.
        const QFontMetrics fm(font(true));
        return {kBox + kSpacing + fm.horizontalAdvance(text()) + 4, 36};
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The box is 22 wide and high inside a 24-px slot; in a row 36 high its top is at (36 -
        // 24) / 2 + 1 = 7.
        const QRectF box(1, (height() - kBox) / 2.0 + 1, kBox - 2, kBox - 2);
        if (isChecked()) {
            p.setPen(Qt::NoPen);
            p.setBrush(kAccent);
            p.drawRoundedRect(box, 4, 4);
            p.drawPixmap(QPointF(box.center().x() - 9, box.center().y() - 9),
                         platform::ui::materialIconPixmap(QStringLiteral("check"), 18,
                                                          ThemeColors::onAccent()));
        } else {
            p.setPen(QPen(hasFocus() ? kAccent : ThemeColors::secondaryText(), 2));
            p.setBrush(ThemeColors::surface());
            // Moved in by half the pen width, so that the 2-px outline stays within the box.
            p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 3, 3);
        }
        // A ticked box has no outline to recolour, so focus gets a ring of its own; the unticked
        // box already shows focus in its pen.
        if (hasFocus() && isChecked()) {
            p.setPen(QPen(ThemeColors::focusRing(), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(box.adjusted(-1, -1, 1, 1), 5, 5);
        }
        p.setFont(font(isChecked()));
        p.setPen(isChecked() ? AppColors::blackText : ThemeColors::secondaryText());
        p.drawText(QRect(kBox + kSpacing, 0, width() - kBox - kSpacing, height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    static constexpr int kBox = 24;
    static constexpr int kSpacing = 12;
    // Hides QWidget::font(), so within this class font(...) means the row's text style and not the
    // widget's font.
    static QFont font(bool ticked) {
        return getAppTextStyle(ticked ? AppColors::blackText : ThemeColors::secondaryText(), 600,
                               14)
            .font;
    }
};

// The text itself is upper-cased, so the label's text() returns capitals; the title as written
// stays in the section's tabTitle property.
QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text.toUpper(), parent);
    label->setObjectName(QStringLiteral("filterCaption"));
    getAppTextStyle(ThemeColors::secondaryText(), 600, 11, false, 0.8).applyTo(label);
    return label;
}

} // namespace

GenericFilterSheet::GenericFilterSheet(Config config, QWidget* parent)
    : QWidget(parent)
    , config_(std::move(config)) {
    setObjectName(QStringLiteral("genericFilterSheet"));
    // As a modal sheet the area outside the rounded top corners has to stay see-through;
    // paintEvent fills the rest.
    setAttribute(Qt::WA_TranslucentBackground, !config_.embedded);
    setAutoFillBackground(false);
    // One entry for each tab, in tab order, must exist before any section is built, because the
    // section builders index this list. Starting from the present selection means that the first
    // build animates nothing.
    for (const GenericFilterTab& tab : config_.filterTabs)
        shownSelections_.append(tab.selectedOptions ? tab.selectedOptions->get() : QStringList{});

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, config_.embedded ? 8 : 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(buildHeader());
    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette pal = divider->palette();
    pal.setColor(QPalette::Window, ThemeColors::line());
    divider->setPalette(pal);
    outer->addWidget(divider);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("filterSheetScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    // Created without a parent: setWidget below hands it to the scroll area, which then owns it.
    column_ = new QWidget;
    column_->setObjectName(QStringLiteral("filterSheetSections"));
    auto* sections = new QVBoxLayout(column_);
    sections->setContentsMargins(16, 16, 16, 16);
    sections->setSpacing(0);
    const bool dateFirst = config_.showDateFilter && !config_.dateFilterAtBottom;
    const bool dateLast = config_.showDateFilter && config_.dateFilterAtBottom;
    if (dateFirst) {
        sections->addWidget(buildDateSection());
        sections->addSpacing(20);
    }
    for (int i = 0; i < config_.filterTabs.size(); ++i) {
        const GenericFilterTab& tab = config_.filterTabs.at(i);
        // The builder keeps the index and not the tab, because the same index finds both the tab
        // and its entry in shownSelections_. The tabs must therefore keep their number and order
        // while the sheet lives.
        auto* section = new platform::ui::RxRebuilder([this, i] { return buildFilterSection(i); });
        section->setObjectName(QStringLiteral("filterSection"));
        section->setProperty("tabTitle", tab.title);
        // A change of the selection or of the offered options rebuilds this section alone, so the
        // other sections keep their widgets.
        if (tab.selectedOptions)
            section->watch(*tab.selectedOptions);
        if (tab.observableOptions)
            section->watch(*tab.observableOptions);
        sections->addWidget(section);
    }
    if (dateLast) {
        sections->addSpacing(12);
        sections->addWidget(buildDateSection());
        sections->addSpacing(20);
    }
    // Takes up the spare height, so that a few short sections stay at the top instead of spreading
    // out.
    sections->addStretch(1);
    scroll->setWidget(column_);
    scroll->viewport()->setAutoFillBackground(false);
    // setWidget turns the widget's background fill on, so switching it off has to come after that
    // call; the surface painted by the sheet then shows through.
    column_->setAutoFillBackground(false);
    outer->addWidget(scroll, 1);
    outer->addWidget(buildFooter());
}

QWidget* GenericFilterSheet::buildHeader() {
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("filterSheetHeader"));
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(16, 10, 16, 10);
    column->setSpacing(10);
    // The handle appears only on the modal sheet; the embedded form starts with the title row.
    if (!config_.embedded) {
        auto* handle = new QWidget(header);
        handle->setObjectName(QStringLiteral("filterSheetHandle"));
        handle->setFixedSize(40, 4);
        handle->setStyleSheet(AppTheme::dragHandleSheet());
        column->addWidget(handle, 0, Qt::AlignHCenter);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* title = new QLabel(config_.title, header);
    title->setObjectName(QStringLiteral("filterSheetTitle"));
    getAppTextStyle(kDark(), 700, 18).applyTo(title);
    row->addWidget(title, 1);
    auto* close = new AppButton(QString(), header);
    close->setObjectName(QStringLiteral("filterSheetClose"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setToolTip(QStringLiteral("Close"));
    AppButton::Look look;
    look.fill = ThemeColors::closeFill();
    // Half of the 32-px box, which makes the button a circle.
    look.radius = 16;
    look.boxHeight = 32;
    look.inset = 0;
    look.hoverTint = ThemeColors::hoverTint();
    close->setLook(look);
    close->setMaterialIcon(QStringLiteral("close"), 18, kDark());
    close->setFixedSize(32, 32);
    connect(close, &QAbstractButton::clicked, this, &GenericFilterSheet::closeSheet);
    close_ = close;
    row->addWidget(close);
    column->addLayout(row);
    return header;
}

QWidget* GenericFilterSheet::buildFooter() {
    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("filterSheetFooter"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 12, 16, 16);
    row->setSpacing(16);
    auto* reset = new AppButton(QStringLiteral("Reset"), footer);
    reset->setObjectName(QStringLiteral("filterSheetReset"));
    reset->setAccessibleName(QStringLiteral("Reset"));
    AppButton::Look outlined;
    outlined.fill = ThemeColors::surface();
    outlined.text = kDark();
    outlined.outline = kChipBorder();
    outlined.hoverTint = ThemeColors::hoverTint();
    outlined.boxHeight = 46;
    reset->setLook(outlined);
    reset->setTextFont(getAppTextStyle(kDark(), 600, 15).font);
    auto* apply = new AppButton(QStringLiteral("Apply"), footer);
    apply->setObjectName(QStringLiteral("filterSheetApply"));
    apply->setAccessibleName(QStringLiteral("Apply"));
    AppButton::Look filled;
    filled.fill = kDark();
    filled.text = ThemeColors::onAccent();
    filled.hoverTint = detail::argb(Shades::whiteA24);
    filled.boxHeight = 46;
    apply->setLook(filled);
    apply->setTextFont(getAppTextStyle(ThemeColors::onAccent(), 600, 15).font);
    for (AppButton* b : {reset, apply}) {
        b->setFixedHeight(46);
        // Equal stretch gives both buttons the same share of the width.
        row->addWidget(b, 1);
    }
    // Reset changes no selection itself; clearing the tabs is left to onFilterReset.
    connect(reset, &QAbstractButton::clicked, this, [this] {
        const QPointer<GenericFilterSheet> self(this);
        if (config_.onFilterReset) {
            // The callback may destroy the sheet and config_ with it. It runs from a local copy so
            // that the function outlives its own call, and `self` tells afterwards whether there
            // is still a sheet to close.
            const auto onReset = config_.onFilterReset;
            onReset();
        }
        if (self)
            closeSheet();
    });
    // Nothing is passed to onFilterApply: chips and check boxes have already written their changes
    // to selectedOptions. The copy and the `self` check serve the same purpose as for Reset.
    connect(apply, &QAbstractButton::clicked, this, [this] {
        const QPointer<GenericFilterSheet> self(this);
        if (config_.onFilterApply) {
            const auto onApply = config_.onFilterApply;
            onApply();
        }
        if (self)
            closeSheet();
    });
    reset_ = reset;
    apply_ = apply;
    return footer;
}

// Called at most once by the constructor, above or below the filter sections, so dateControl_
// refers to one control. It is not inside an RxRebuilder, so changes of the options leave it
// alone.
QWidget* GenericFilterSheet::buildDateSection() {
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("filterDateSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(caption(QStringLiteral("DATE RANGE"), section));
    dateControl_ =
        new DateFilterControl(config_.date, QStringLiteral("Date Filter (F2)"), nullptr, section);
    column->addWidget(dateControl_, 0, Qt::AlignLeft);
    return section;
}

// A chip or check-box tab with no options is left out along with its caption. Text and suggestion
// fields, and tabs with a customWidget, show even when the option list is empty.
bool GenericFilterSheet::isSectionShown(const GenericFilterTab& tab) {
    const bool generatedList = tab.selectionType == FilterSelectionType::chip ||
                               tab.selectionType == FilterSelectionType::checkbox;
    return !(generatedList && !tab.customWidget && tab.currentOptions().isEmpty());
}

// Runs again on each rebuild of the section and returns a fresh widget without a parent, or null
// when the tab has nothing to show.
QWidget* GenericFilterSheet::buildFilterSection(int index) {
    const GenericFilterTab& tab = config_.filterTabs.at(index);
    if (!isSectionShown(tab)) {
        // Recorded for a hidden section too, so that when its options return the chips do not
        // animate from a selection older than this one.
        shownSelections_[index] = tab.selectedOptions ? tab.selectedOptions->get() : QStringList{};
        return nullptr;
    }
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const bool textual = tab.selectionType == FilterSelectionType::textField ||
                         tab.selectionType == FilterSelectionType::suggestion;
    if (!textual) {
        column->addWidget(caption(tab.title, section));
        column->addSpacing(8);
    }
    QWidget* body = nullptr;
    // customWidget wins over selectionType, and a type not named in this chain is shown as chips.
    if (tab.customWidget)
        body = tab.customWidget();
    else if (tab.selectionType == FilterSelectionType::checkbox)
        body = buildCheckboxList(index, section);
    else if (tab.selectionType == FilterSelectionType::textField)
        body = new FilterTextField(tab, section);
    else if (tab.selectionType == FilterSelectionType::suggestion)
        body = new FilterSuggestionField(tab, section);
    else
        body = buildChipList(index, section);
    // A custom builder may return null; the section then keeps just its caption, if it has one,
    // and the gap below.
    if (body != nullptr)
        column->addWidget(body);
    column->addSpacing(20);
    // Has to come after the body is built: buildChipList compares the new selection with the old
    // entry, and storing it earlier would leave no difference to animate.
    shownSelections_[index] = tab.selectedOptions ? tab.selectedOptions->get() : QStringList{};
    return section;
}

QWidget* GenericFilterSheet::buildChipList(int index, QWidget* parent) {
    const GenericFilterTab& tab = config_.filterTabs.at(index);
    auto* list = new QWidget(parent);
    list->setObjectName(QStringLiteral("filterChipList"));
    auto* wrap = new WrapLayout(list, 8);
    const QStringList selection = tab.selectedOptions->get();
    // If "A" was drawn as chosen and the selection is now "B", chip A is built with (true, false)
    // and fades out, while chip B gets (false, true) and fades in.
    const QStringList before = shownSelections_.at(index);
    for (const QString& option : tab.currentOptions()) {
        auto* chip = new FilterChip(displayName(tab, option), optionCount(tab, option),
                                    before.contains(option), selection.contains(option), list);
        chip->setProperty("option", option);
        const auto selected = tab.selectedOptions;
        const QString title = tab.title;
        const bool multi = tab.isMultiSelect;
        // The handler holds copies and no reference to the tab or the chip, and it reads the
        // selection at the time of the click, not the one this list was built from.
        connect(chip, &QAbstractButton::clicked, this, [selected, title, multi, option] {
            selected->assignAll(chipClicked(title, multi, selected->get(), option));
        });
        wrap->addWidget(chip);
    }
    return list;
}

QWidget* GenericFilterSheet::buildCheckboxList(int index, QWidget* parent) {
    const GenericFilterTab& tab = config_.filterTabs.at(index);
    auto* list = new QWidget(parent);
    list->setObjectName(QStringLiteral("filterCheckboxList"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const QStringList selection = tab.selectedOptions->get();
    for (const QString& option : tab.currentOptions()) {
        const bool ticked = selection.contains(option);
        const QString text = optionLabel(tab, option);
        auto* box = new FilterCheckRow(text, list);
        box->setObjectName(QStringLiteral("filterCheckbox"));
        box->setProperty("option", option);
        // Set before `toggled` is connected; otherwise building the list would count as a tick by
        // the user and write to the selection.
        box->setChecked(ticked);
        box->setAccessibleName(text);
        const auto selected = tab.selectedOptions;
        const QString title = tab.title;
        const bool multi = tab.isMultiSelect;
        connect(box, &QCheckBox::toggled, this, [selected, title, multi, option](bool checked) {
            selected->assignAll(checkboxToggled(title, multi, selected->get(), option, checked));
        });
        column->addWidget(box);
    }
    return list;
}

// Gives the selection after a click on a chip, which toggles the option; without multi-select a
// new option replaces the old one. In the "Status Type" tab "All" excludes the others and stands
// for no choice: from {All} a click on "Open" gives {Open}, and a second click gives {All} again.
// In other tabs the second click leaves an empty list.
QStringList GenericFilterSheet::chipClicked(const QString& title, bool isMultiSelect,
                                            QStringList selection, const QString& option) {
    if (title == kStatusType) {
        if (option == kAll)
            return {kAll};
        selection.removeAll(kAll);
        if (selection.contains(option)) {
            selection.removeAll(option);
        } else {
            if (!isMultiSelect)
                selection.clear();
            selection.append(option);
        }
        if (selection.isEmpty())
            selection.append(kAll);
        return selection;
    }
    if (selection.contains(option)) {
        selection.removeAll(option);
    } else {
        if (!isMultiSelect)
            selection.clear();
        selection.append(option);
    }
    return selection;
}

// Gives the selection after a box was ticked or unticked, with the direction taken from `checked`
// and not from the list. Unticking just removes the option, whatever the tab. Ticking "All" in
// "Status Type" drops the rest, and ticking another option there drops "All": {All} plus "Open"
// gives {Open}.
QStringList GenericFilterSheet::checkboxToggled(const QString& title, bool isMultiSelect,
                                                QStringList selection, const QString& option,
                                                bool checked) {
    if (!checked) {
        selection.removeAll(option);
        return selection;
    }
    if (title == kStatusType) {
        if (option == kAll)
            return {kAll};
        selection.removeAll(kAll);
        if (!isMultiSelect)
            selection.clear();
        selection.append(option);
        return selection;
    }
    if (!isMultiSelect)
        selection.clear();
    selection.append(option);
    return selection;
}

// Looks the option up as written, then in lower case, so counts of {"open": 4} give 4 for "Open".
// Null means that no count is shown, whereas a stored 0 is a count and appears as "(0)".
std::optional<int> GenericFilterSheet::optionCount(const GenericFilterTab& tab,
                                                   const QString& option) {
    if (!tab.optionCounts)
        return std::nullopt;
    if (auto it = tab.optionCounts->constFind(option); it != tab.optionCounts->cend())
        return it.value();
    if (auto it = tab.optionCounts->constFind(option.toLower()); it != tab.optionCounts->cend())
        return it.value();
    return std::nullopt;
}

// "Open" with a count of 4 becomes "Open (4)", the same form a chip shows.
QString GenericFilterSheet::optionLabel(const GenericFilterTab& tab, const QString& option) {
    QString label = displayName(tab, option);
    if (const auto count = optionCount(tab, option))
        label += QStringLiteral(" (") + QString::number(*count) + QLatin1Char(')');
    return label;
}

// An embedded sheet does not remove itself; it only tells its owner through onClose, again run
// from a copy in case the owner destroys the sheet. A modal one closes the overlay around it.
void GenericFilterSheet::closeSheet() {
    if (config_.embedded) {
        if (config_.onClose) {
            const auto onClose = config_.onClose;
            onClose();
        }
        return;
    }
    platform::ui::OverlayHost::closeEnclosing(this);
}

// `config` is taken by value, so the coroutine keeps its own copy while suspended. Embedded mode
// is always switched off here, whatever the caller set, and the task ends once the awaited sheet
// task has ended.
QCoro::Task<void> GenericFilterSheet::show(QWidget* context, Config config) {
    config.embedded = false;
    SheetStyle style;
    // The sheet paints its own surface, so a coloured background behind it would fill in the
    // rounded corners.
    style.backgroundColor = QColor(Qt::transparent);
    style.topCornerRadius = topCornerRadius;
    style.isScrollControlled = true;
    AppDialogHelper::ContentBuilder builder = [config]() -> QWidget* {
        return new GenericFilterSheet(config);
    };
    auto showing = AppDialogHelper::showModalBottomSheet(context, std::move(builder), style);
    co_await showing;
}

void GenericFilterSheet::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const QRectF box = rect();
    if (config_.embedded) {
        path.addRect(box);
    } else {
        // White with rounded top corners.
        const qreal r = topCornerRadius;
        path.moveTo(box.left(), box.bottom() + 1);
        path.lineTo(box.left(), box.top() + r);
        // Qt measures angles anticlockwise from three o'clock, so a start of 180 with a sweep of
        // -90 leads from the left side up to the top edge; the second arc leads from the top, at
        // 90, down to the right side.
        path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 180, -90);
        path.lineTo(box.right() - r, box.top());
        path.arcTo(QRectF(box.right() + 1 - 2 * r, box.top(), 2 * r, 2 * r), 90, -90);
        path.lineTo(box.right() + 1, box.bottom() + 1);
        path.closeSubpath();
    }
    p.fillPath(path, ThemeColors::surface());
}

} // namespace corvane
