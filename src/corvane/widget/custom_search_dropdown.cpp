/*
 * Shows a read-only field and opens a list of its items in an overlay. Every new parameter that
 * changes the field's content ends in rebuildAreas, which lays out the leading widget, editor and
 * trailing buttons again; setItems and setValue also refresh the text and refill an open list.
 * Clicks on the field come through eventFilter to toggleDropdown, and a click on a row comes
 * through pick to onChanged. pick never stores the value itself: value_ changes only through
 * setValue, so the owner must call it for the choice to show. overlay_ and open_ are set and
 * cleared together by openDropdown and closeDropdown.
 */
#include "corvane/widget/custom_search_dropdown.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/overlay_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/chevron_icon.h"
#include "corvane/widget/field_list_overlay.h"
#include "corvane/widget/field_look.h"
#include "platform/ui/material_icon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A function rather than a constant like kLightGrey, so the accent is asked for at each use.
QColor kPrimary() {

    return ThemeColors::accent();
}
constexpr QColor kLightGrey = AppColors::grey400;

// The field's box: white, rounded 12, a hairline outline (primary while focused).
class SelectBox final : public QWidget {
public:
    explicit SelectBox(QWidget* parent)
        : QWidget(parent) {
        setCursor(Qt::PointingHandCursor);
    }
    // The widget whose focus colours the outline. Not owned; while it is null the box paints as
    // unfocused, and the dropdown's event filter must call for the repaint when that focus
    // changes.
    QWidget* focusSource = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool focused = focusSource != nullptr && focusSource->hasFocus();
        QPainterPath path;
        // The half-point inset puts the middle of a 1-wide stroke at 0.5, so the focused outline
        // covers 0 to 1 and is not clipped at the widget's edge.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        p.fillPath(path, ThemeColors::surface());
        p.setPen(QPen(focused ? kPrimary() : kLightGrey, focused ? 1.0 : 0.2));
        p.drawPath(path);
    }
};

// One row of the list; a click picks it.
class ChoiceRow final : public QWidget {
public:
    ChoiceRow(const DropdownItem& item, bool selected, std::function<void()> onClick)
        : selected_(selected)
        , onClick_(std::move(onClick)) {
        // CustomSearchDropdown::rows finds the rows by this name, so the two must change together.
        setObjectName(QStringLiteral("selectBoxRow"));
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(item.name);
        setProperty("selected", selected);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 10, 16, 10);
        row->setSpacing(0);
        if (item.leading) {
            // The item holds a function that makes the widget, as one widget cannot sit in several
            // places: each row, and the field itself, asks for its own. It may return null, and
            // then the row has neither the widget nor its gap. The layout gives the widget to the
            // row.
            if (QWidget* leading = item.leading()) {
                row->addWidget(leading);
                row->addSpacing(12);
            }
        }
        auto* name = new QLabel(item.name, this);
        name->setObjectName(QStringLiteral("selectBoxRowName"));
        (selected ? getAppTextStyle(kPrimary(), 700, 14)
                  : getAppTextStyle(AppColors::blackText, 500, 14))
            .applyTo(name);
        // The stretch gives the name all the spare width and so pushes the check mark to the right
        // edge.
        row->addWidget(name, 1);
        if (selected) {
            auto* check =
                platform::ui::makeMaterialIcon(QStringLiteral("check"), 18, kPrimary(), this);
            check->setObjectName(QStringLiteral("selectBoxRowCheck"));
            row->addWidget(check);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!selected_)
            return;
        QPainter p(this);
        p.fillRect(rect(), field_look::withOpacity(kPrimary(), 0.05));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it. The rect test lets the user drag off a row to cancel.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick_) {
            // The row goes with the list that the pick closes: run from a copy.
            const auto onClick = onClick_;
            onClick();
        }
    }

private:
    bool selected_;
    std::function<void()> onClick_;
};

} // namespace

CustomSearchDropdown::CustomSearchDropdown(const QString& hint, QList<DropdownItem> items,
                                           QVariant value,
                                           std::function<void(const QVariant&)> onChanged,
                                           QWidget* parent)
    : QWidget(parent)
    , hint_(hint)
    , items_(std::move(items))
    , value_(std::move(value))
    , onChanged_(std::move(onChanged)) {
    setObjectName(QStringLiteral("customSearchDropdown"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    caption_ = new QLabel(hint_.toUpper(), this);
    caption_->setObjectName(QStringLiteral("selectBoxCaption"));
    getAppTextStyle(ThemeColors::secondaryText(), 600, 11, false, 0.8).applyTo(caption_);
    caption_->setContentsMargins(4, 0, 0, 0);
    caption_->hide();
    column->addWidget(caption_);

    auto* box = new SelectBox(this);
    box_ = box;
    box_->setObjectName(QStringLiteral("selectBoxField"));
    boxLayout_ = new QHBoxLayout(box_);
    boxLayout_->setContentsMargins(0, 0, 0, 0);
    boxLayout_->setSpacing(0);
    editor_ = new QLineEdit(box_);
    editor_->setObjectName(QStringLiteral("selectBoxEditor"));
    AppTheme::embedLineEdit(editor_);
    editor_->setReadOnly(true);
    editor_->setPlaceholderText(hint_);
    editor_->setAccessibleName(hint_);
    editor_->setCursor(Qt::PointingHandCursor);
    getAppTextStyle(ThemeColors::headingText(), 600, 13.5).applyTo(editor_);
    {
        QPalette pal = editor_->palette();
        pal.setColor(QPalette::PlaceholderText, kLightGrey);
        editor_->setPalette(pal);
    }
    // Both are watched, because the editor covers much of the box and takes the mouse there, while
    // the leading and trailing areas leave their clicks to the box.
    editor_->installEventFilter(this);
    box_->installEventFilter(this);
    box->focusSource = editor_;
    column->addWidget(box_);

    clear_ = new QToolButton(box_);
    clear_->setObjectName(QStringLiteral("selectBoxClear"));
    AppTheme::makeIconButton(clear_);
    clear_->setToolTip(QStringLiteral("Clear"));
    clear_->setAccessibleName(QStringLiteral("Clear"));
    clear_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 18,
                                                           ThemeColors::subtleText(), 2.0)));
    clear_->setIconSize(QSize(18, 18));
    // Pressing the button must not take the keyboard focus to itself.
    clear_->setFocusPolicy(Qt::NoFocus);
    connect(clear_, &QToolButton::clicked, this, &CustomSearchDropdown::pressClear);
    arrow_ = new ChevronIcon(22, kPrimary(), box_);
    arrow_->setObjectName(QStringLiteral("selectBoxArrow"));

    // These come last: rebuildAreas places the editor, clear button and arrow, so all three must
    // exist by now.
    updateText();
    rebuildAreas();
}

// The overlay is deleted at once and not later, since its rows hold callbacks that point to this
// box.
CustomSearchDropdown::~CustomSearchDropdown() {
    if (overlay_) {
        overlay_->closeQuietly();
        delete overlay_.data();
    }
}

// The selected value stays, but its name and leading widget may differ in the new items, or the
// value may no longer be among them, so the field is refreshed along with the list.
void CustomSearchDropdown::setItems(QList<DropdownItem> items) {
    items_ = std::move(items);
    updateText();
    rebuildAreas();
    if (overlay_) {
        overlay_->setContent(buildList());
        // Another number of rows can change the list's height, so its place is worked out again.
        overlay_->reposition();
    }
}

void CustomSearchDropdown::setValue(const QVariant& value) {
    value_ = value;
    updateText();
    rebuildAreas();
    if (overlay_) {
        overlay_->setContent(buildList());
        overlay_->reposition();
    }
}

void CustomSearchDropdown::setOnChanged(std::function<void(const QVariant&)> onChanged) {
    onChanged_ = std::move(onChanged);
}

void CustomSearchDropdown::setHeight(std::optional<int> height) {
    height_ = height;
    rebuildAreas();
}

void CustomSearchDropdown::setPrefixIcon(const QString& icon) {
    prefixIcon_ = icon;
    rebuildAreas();
}

void CustomSearchDropdown::setOnClear(std::function<void()> onClear) {
    onClear_ = std::move(onClear);
    rebuildAreas();
}

void CustomSearchDropdown::setShowArrow(bool show) {
    showArrow_ = show;
    rebuildAreas();
}

void CustomSearchDropdown::setShowLabel(bool show) {
    showLabel_ = show;
    caption_->setVisible(show);
}

QString CustomSearchDropdown::text() const {
    return editor_->text();
}

int CustomSearchDropdown::fieldHeight() const {
    return height_.value_or(defaultHeight);
}

int CustomSearchDropdown::verticalPadding() const {
    // The default height of 44 gives (44 - 18) / 2 = 13 above and below; a height of 10 would give
    // -4 and is held at 0.
    return qMax(0, (fieldHeight() - 18) / 2);
}

bool CustomSearchDropdown::hasTrailingArea() const {
    return showArrow_ || (onClear_ && value_.isValid());
}

// Returns a pointer into items_, good only until the items are replaced. With duplicate values the
// first item wins. A valid value that matches no item gives null: the field then shows the hint,
// yet the clear button still stands, as that asks only whether the value is valid.
const DropdownItem* CustomSearchDropdown::selectedItem() const {
    if (!value_.isValid())
        return nullptr;
    for (const DropdownItem& item : items_) {
        if (item.value == value_)
            return &item;
    }
    return nullptr;
}

void CustomSearchDropdown::updateText() {
    const DropdownItem* item = selectedItem();
    editor_->setText(item != nullptr ? item->name : QString());
    // The name at 600, the hint at 500.
    editor_->setFont(
        getAppTextStyle(ThemeColors::headingText(), item != nullptr ? 600 : 500, 13.5).font);
}

// Can be called any number of times. The leading area is made anew on each call, while the editor
// and the trailing area are kept and only put back into the row.
void CustomSearchDropdown::rebuildAreas() {
    const int h = fieldHeight();
    box_->setFixedHeight(h);
    // Take the areas out and build them again for the present parameters.
    while (boxLayout_->count() > 0) {
        // takeAt hands over the layout item, which must be deleted here; the widget it stood for
        // lives on.
        QLayoutItem* it = boxLayout_->takeAt(0);
        delete it;
    }
    if (leading_ != nullptr) {
        // Hidden at once, because deleteLater leaves the old area alive until the event loop runs
        // and it would otherwise still show in the box.
        leading_->hide();
        leading_->deleteLater();
        leading_ = nullptr;
    }
    const DropdownItem* item = selectedItem();
    QWidget* leadingContent = nullptr;
    int before = 0;
    int after = 0;
    if (item != nullptr && item->leading) {
        leadingContent = item->leading();
        before = 16;
        after = 10;
    }
    // Also reached when the item's function returned null, so the icon stands in for it and its
    // padding of 10 replaces the 16 set above.
    if (leadingContent == nullptr && !prefixIcon_.isEmpty()) {
        leadingContent =
            platform::ui::makeMaterialIcon(prefixIcon_, 20, ThemeColors::secondaryText(), nullptr);
        before = 10;
        after = 10;
    }
    if (leadingContent != nullptr) {
        leading_ = new QWidget(box_);
        leading_->setObjectName(QStringLiteral("selectBoxLeading"));
        // A 20-wide icon with 10 on each side needs only 40, so this minimum rules; a leading
        // widget 30 wide needs 16 + 30 + 10 = 56 and goes beyond it.
        leading_->setMinimumWidth(48);
        leading_->setFixedHeight(h);
        auto* l = new QHBoxLayout(leading_);
        l->setContentsMargins(before, 0, after, 0);
        l->setSpacing(0);
        leadingContent->setParent(leading_);
        l->addWidget(leadingContent, 0, Qt::AlignVCenter);
        boxLayout_->addWidget(leading_);
    }
    const int v = verticalPadding();
    // With a leading area the gap before the text is already in that area's right margin, so the
    // editor adds none.
    editor_->setTextMargins(leading_ != nullptr ? 0 : 16, v, 16, v);
    editor_->setFixedHeight(h);
    boxLayout_->addWidget(editor_, 1);

    // Built once. The layout takes the clear button and the arrow over from the box, and the
    // spacer between them has index 1, which the code below relies on.
    if (trailing_ == nullptr) {
        trailing_ = new QWidget(box_);
        trailing_->setObjectName(QStringLiteral("selectBoxTrailing"));
        auto* t = new QHBoxLayout(trailing_);
        t->setContentsMargins(0, 0, 14, 0);
        t->setSpacing(0);
        t->addWidget(clear_, 0, Qt::AlignVCenter);
        t->addSpacing(4);
        t->addWidget(arrow_, 0, Qt::AlignVCenter);
    }
    trailing_->setMinimumWidth(36);
    trailing_->setFixedHeight(h);
    const bool showClear = onClear_ && value_.isValid();
    clear_->setVisible(showClear);
    arrow_->setVisible(showArrow_);
    // The 4 points before the arrow only stand with the arrow.
    if (auto* spacer = trailing_->layout()->itemAt(1)->spacerItem())
        spacer->changeSize(showArrow_ ? 4 : 0, 0);
    // A layout does not notice a spacer's changed size until it is invalidated.
    trailing_->layout()->invalidate();
    trailing_->setVisible(hasTrailingArea());
    boxLayout_->addWidget(trailing_);
}

bool CustomSearchDropdown::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == editor_ || watched == box_)) {
        // The list toggles on the release of the left button. The editor's release ends here,
        // while the box's goes on to its usual handling.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            toggleDropdown();
            return watched == editor_;
        }
        // The box paints its outline from the editor's focus and gets no repaint of its own when
        // that changes.
        if (watched == editor_ &&
            (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            box_->update();
    }
    return QWidget::eventFilter(watched, event);
}

void CustomSearchDropdown::pressClear() {
    // The same click must not also open the list: the flag stands until the next turn.
    clearing_ = true;
    if (onClear_) {
        const auto onClear = onClear_;
        onClear();
    }
    // Runs once control is back in the event loop, so the flag covers the rest of the present
    // click and cannot swallow a later one for good.
    QTimer::singleShot(0, this, [this] { clearing_ = false; });
}

void CustomSearchDropdown::toggleDropdown() {
    // The flag is used up by the first toggle it stops, so the next one works even if the timer
    // has not fired yet.
    if (clearing_) {
        clearing_ = false;
        return;
    }
    if (open_)
        closeDropdown();
    else
        openDropdown();
}

// Returns a widget without a parent, which the caller must hand to the overlay. Rows carry their
// index, not their item, so the list has to be built again whenever items_ changes, as setItems
// does.
QWidget* CustomSearchDropdown::buildList() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("selectBoxList"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (items_.isEmpty()) {
        auto* empty = new QLabel(QStringLiteral("No Options"), content);
        empty->setObjectName(QStringLiteral("selectBoxEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        getAppTextStyle(AppColors::grey, 500, 15).applyTo(empty);
        empty->setContentsMargins(16, 12, 16, 12);
        column->addWidget(empty);
    }
    for (int i = 0; i < items_.size(); ++i) {
        const bool selected = value_.isValid() && items_.at(i).value == value_;
        column->addWidget(new ChoiceRow(items_.at(i), selected, [this, i] { pick(i); }));
    }
    // Takes up any height left over, so that the rows stay together at the top.
    column->addStretch(1);
    return content;
}

FieldListOverlay* CustomSearchDropdown::overlay() const {
    return overlay_;
}

QList<QWidget*> CustomSearchDropdown::rows() const {
    QList<QWidget*> result;
    if (!overlay_)
        return result;
    for (QWidget* w : overlay_->findChildren<QWidget*>(QStringLiteral("selectBoxRow")))
        result.append(w);
    return result;
}

void CustomSearchDropdown::openDropdown() {
    OverlayFocusHelper::dismissKeyboardAndUnfocus(this);
    QWidget* win = window();
    // A box that is itself the window has no surrounding window to show a list in. Returning
    // before open_ is set keeps the state closed.
    if (win == nullptr || win == this)
        return;
    open_ = true;
    arrow_->setOpen(true);
    auto* overlay = new FieldListOverlay(this);
    overlay->setObjectName(QStringLiteral("selectBoxOverlay"));
    overlay->setAccessibleName(hint_);
    FieldListOverlay::Look look;
    look.maxHeight = maxListHeight;
    look.radius = 12;
    look.border = 1.5;
    look.borderColor = AppColors::grey300;
    look.fill = ThemeColors::surface();
    overlay->setLook(look);
    overlay->setContent(buildList());
    // Brings open_, the arrow and overlay_ back in step when the list is dismissed from the
    // overlay's side; otherwise the next click would try to close a list already gone.
    connect(overlay, &FieldListOverlay::dismissed, this, [this] {
        closeDropdown();
        OverlayFocusHelper::dismissKeyboardAndUnfocus(this);
    });
    overlay_ = overlay;
    overlay->showAt(box_);
    OverlayFocusHelper::scrollToReveal(box_);
}

// Harmless when nothing is open: the arrow turns only if the list was open, and the rest needs an
// overlay.
void CustomSearchDropdown::closeDropdown() {
    const bool wasOpen = open_;
    open_ = false;
    if (wasOpen)
        arrow_->setOpen(false);
    if (overlay_) {
        FieldListOverlay* overlay = overlay_;
        // Cleared before the overlay is told to close, so a nested call would find nothing left to
        // do. The deletion waits for the event loop because a pick gets here from the mouse
        // handler of a row inside this very overlay.
        overlay_ = nullptr;
        overlay->closeQuietly();
        overlay->deleteLater();
    }
}

void CustomSearchDropdown::pick(int index) {
    if (index < 0 || index >= items_.size())
        return;
    // Copied before the callback, which may call setItems and replace the list this value lives
    // in.
    const QVariant value = items_.at(index).value;
    const QPointer<CustomSearchDropdown> self(this);
    if (onChanged_) {
        const auto onChanged = onChanged_;
        onChanged(value);
    }
    // The owner may have deleted the box in onChanged, and then no member may be touched.
    // Otherwise the list closes after the owner has been told, whether or not it took the new
    // value.
    if (!self)
        return;
    closeDropdown();
    OverlayFocusHelper::dismissKeyboardAndUnfocus(this);
}

} // namespace corvane
