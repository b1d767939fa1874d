/*
 * Edits the controller's selectedTagNames from two parts that are rebuilt whenever a value they
 * watch changes: a wrapping row of chips and, unless read-only, a one-row suggestion under a text
 * field. Typing reaches typedText_ and suggestionAllowed_ one frame late through onTagTextChanged,
 * and buildSuggestion decides from these two and the tag list whether to offer the text. A click
 * or key on the suggestion runs addCustomTag, which stores the tag and resets the field; a chip's
 * close button takes its tag out of the list. Both write to the controller's list alone, and the
 * chips follow from watching it, so the controller must outlive the widget.
 */
#include "corvane/widget/cards/customer/tag_selector_widget.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/next_turn.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace corvane {

namespace {

// Lays its items out left to right and starts a new row where the next one does not fit.
class WrapLayout final : public QLayout {
public:
    WrapLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
        : QLayout(parent)
        , hSpacing_(horizontalSpacing)
        , vSpacing_(verticalSpacing) {
        setContentsMargins(0, 0, 0, 0);
    }
    ~WrapLayout() override {
        // takeAt gives null once the list is empty, which ends the loop. The items belong to the
        // layout and are deleted here; the widgets they stand for belong to their parent widget.
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }
    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return int(items_.size()); }
    // An index outside the list gives null, the sign by which Qt's walk over a layout's items
    // ends.
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // Measures with the same walk that setGeometry uses to place the items, so the height asked
    // for and the rows laid out agree.
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        place(rect, true);
    }
    // Wide enough for the widest item and high enough for the tallest; the real height for several
    // rows comes from heightForWidth.
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override {
        QSize size;
        for (const QLayoutItem* item : items_)
            size = size.expandedTo(item->minimumSize());
        return size;
    }

private:
    // Walks the items once and returns the height used, moving them only when apply is true. With
    // width 100, spacing 8 and items 40 wide, the first two start at 0 and 48; the third would
    // start at 96 and end at 136, so it opens a new row. No items give 0.
    int place(const QRect& rect, bool apply) const {
        int x = rect.x();
        int y = rect.y();
        int rowHeight = 0;
        for (QLayoutItem* item : items_) {
            const QSize hint = item->sizeHint();
            // The first test keeps an item wider than the whole row at the row's start instead of
            // leaving an empty row above it. QRect::right() is one less than the true edge, hence
            // the + 1: an item that ends exactly at the edge still fits.
            if (x > rect.x() && x + hint.width() > rect.right() + 1) {
                x = rect.x();
                y += rowHeight + vSpacing_;
                rowHeight = 0;
            }
            if (apply)
                item->setGeometry(QRect(QPoint(x, y), hint));
            x += hint.width() + hSpacing_;
            rowHeight = qMax(rowHeight, hint.height());
        }
        return y + rowHeight - rect.y();
    }

    QList<QLayoutItem*> items_;
    int hSpacing_;
    int vSpacing_;
};

// The add suggestion's one row: a click adds the tag.
class SuggestionRow final : public QFrame {
public:
    // The callback is called without a check on a click, so it must not be empty.
    SuggestionRow(std::function<void()> onClick, QWidget* parent)
        : QFrame(parent)
        , onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A press that is dragged off the row before the release does not count. The callback
        // comes last, as it changes the values from which this row was built.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

// Splitting at single blanks keeps empty pieces, so double blanks survive the join: "vip  client"
// becomes "Vip  Client". Letters after the first of a piece stay as they are.
QString capitalisedPieces(const QString& text) {
    QStringList pieces = text.split(QLatin1Char(' '));
    for (QString& piece : pieces)
        if (!piece.isEmpty())
            piece[0] = piece.at(0).toUpper();
    return pieces.join(QLatin1Char(' '));
}

} // namespace

TagSelectorWidget::TagSelectorWidget(CustomerSelectionController& controller, bool readOnly,
                                     QWidget* parent)
    : QWidget(parent)
    , controller_(controller)
    , readOnly_(readOnly) {
    setObjectName(QStringLiteral("tagSelector"));
    text_ = new TextEditingController(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* chips = new platform::ui::RxRebuilder([this] { return buildChips(); }, this);
    chips->setObjectName(QStringLiteral("tagChips"));
    chips->watch(controller_.selectedTagNames);
    column->addWidget(chips);

    // A read-only selector ends here with the chips alone, so field() stays null and the
    // suggestion values keep their initial state.
    if (readOnly_)
        return;
    field_ = new BorderTextField(this);
    field_->setObjectName(QStringLiteral("tagField"));
    field_->setController(text_);
    field_->setLabel(QStringLiteral("Add Tag"));
    field_->setHint(QStringLiteral("Search or type a tag name"));
    field_->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    // Brings the suggestion back for text that is still in the field; with a blank field
    // buildSuggestion shows nothing even so.
    field_->setOnTap([this] { suggestionAllowed_.set(true); });
    column->addWidget(field_);
    connect(text_, &TextEditingController::textChanged, this, [this] { onTagTextChanged(); });

    auto* suggestion = new platform::ui::RxRebuilder([this] { return buildSuggestion(); }, this);
    suggestion->setObjectName(QStringLiteral("tagSuggestion"));
    // These three are the values buildSuggestion reads; one left out would let the row go stale
    // when it changes.
    suggestion->watch(typedText_);
    suggestion->watch(suggestionAllowed_);
    suggestion->watch(controller_.selectedTagNames);
    column->addWidget(suggestion);
}

TagSelectorWidget::~TagSelectorWidget() = default;

QString TagSelectorWidget::tagForm(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QString() : capitalisedPieces(trimmed);
}

bool TagSelectorWidget::exactMatchExists(const QStringList& tags, const QString& typed) {
    // The tags themselves are not trimmed, so a stored tag with outer blanks does not match. "vip
    // CLIENT" becomes "Vip Client" and matches a stored "VIP client".
    const QString wanted = capitalisedPieces(typed.toLower().trimmed());
    for (const QString& tag : tags)
        if (tag.compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TagSelectorWidget::addCustomTag(const QString& text) {
    const QString tag = tagForm(text);
    if (tag.isEmpty())
        return;
    // Compared without case because tagForm keeps the later letters: "VIP" and "Vip" differ as
    // text but count as one tag. A duplicate is not added, yet the field is still cleared below.
    bool exists = false;
    for (const QString& present : controller_.selectedTagNames.get())
        exists = exists || present.compare(tag, Qt::CaseInsensitive) == 0;
    if (!exists)
        controller_.selectedTagNames.add(tag);
    // The two values are set here as well, since onTagTextChanged would bring them up to date one
    // frame later and the suggestion would stay open until then.
    text_->clear();
    typedText_.set(QString());
    suggestionAllowed_.set(false);
}

void TagSelectorWidget::onTagTextChanged() {
    // After the frame of the change, as the field settles its own text first.
    const QPointer<TagSelectorWidget> self(this);
    platform::async::afterNextFrame(this, [self] {
        if (!self)
            return;
        // Read when the callback runs, not when the change came, so several changes within one
        // frame all end at the latest text.
        const QString text = self->text_->text();
        self->typedText_.set(text);
        self->suggestionAllowed_.set(!text.isEmpty());
    });
}

// Tags that are blank get no chip but stay in the list. With nothing to show it returns null
// instead of an empty box.
QWidget* TagSelectorWidget::buildChips() {
    QStringList shown;
    for (const QString& tag : controller_.selectedTagNames.get())
        if (!tag.trimmed().isEmpty())
            shown.append(tag);
    if (shown.isEmpty())
        return nullptr;
    auto* box = new QWidget;
    auto* wrap = new WrapLayout(box, 8, 6);
    for (const QString& tag : shown) {
        auto* chip = new QFrame(box);
        chip->setObjectName(QStringLiteral("tagChip"));
        chip->setStyleSheet(
            QStringLiteral("QFrame#tagChip { background: %1; border-radius: 14px; }")
                .arg(AppColors::blue50.name(QColor::HexArgb)));
        auto* row = new QHBoxLayout(chip);
        row->setContentsMargins(10, 4, readOnly_ ? 10 : 6, 4);
        row->setSpacing(4);
        // Upper case is for display; the tooltip and the removal below use the tag as stored.
        auto* label = new QLabel(tag.toUpper(), chip);
        label->setObjectName(QStringLiteral("tagChipLabel"));
        QFont font = label->font();
        font.setPixelSize(12);
        font.setBold(true);
        label->setFont(font);
        label->setStyleSheet(
            QStringLiteral("color: %1;").arg(ThemeColors::accent().name(QColor::HexArgb)));
        row->addWidget(label);
        if (!readOnly_) {
            auto* close = new QToolButton(chip);
            close->setObjectName(QStringLiteral("tagChipRemove"));
            close->setAutoRaise(true);
            close->setCursor(Qt::PointingHandCursor);
            close->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 14,
                                                                  ThemeColors::accent())));
            close->setIconSize(QSize(14, 14));
            close->setToolTip(QStringLiteral("Remove ") + tag);
            // The handler holds the controller and a copy of the tag, not this widget or a
            // position in the list.
            CustomerSelectionController* owner = &controller_;
            connect(close, &QToolButton::clicked, close, [owner, tag] {
                QList<QString> tags = owner->selectedTagNames.get();
                // Looked up at the click, since the list may have changed after the chip was
                // built. The match is exact, the first one goes, and a tag no longer there leaves
                // the list alone.
                const qsizetype index = tags.indexOf(tag);
                if (index >= 0) {
                    tags.removeAt(index);
                    owner->selectedTagNames.assignAll(tags);
                }
            });
            row->addWidget(close);
        }
        wrap->addWidget(chip);
    }
    return box;
}

QWidget* TagSelectorWidget::buildSuggestion() {
    const QString trimmed = typedText_.get().trimmed();
    if (!suggestionAllowed_.get() || trimmed.isEmpty() ||
        exactMatchExists(controller_.selectedTagNames.get(), typedText_.get()))
        return nullptr;
    // Holds the text the row was built for, so the click adds what the row shows. Mouse and
    // keyboard share this one function.
    const auto add = [this, trimmed] { addCustomTag(trimmed); };
    auto* box = new SuggestionRow(add, nullptr);
    box->setObjectName(QStringLiteral("tagAddRow"));
    box->setStyleSheet(
        AppTheme::cardSheet(QStringLiteral("QFrame#tagAddRow"), CardLook().withRadius(10)));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(8);
    row->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("add_circle"), 18,
                                                  ThemeColors::accent(), box));
    // Shows the text as typed, while addCustomTag stores its tagForm: the row may read Add "vip"
    // and the new tag is "Vip".
    auto* label = new QLabel(QStringLiteral("Add \"%1\"").arg(trimmed), box);
    label->setObjectName(QStringLiteral("tagAddText"));
    label->setStyleSheet(QStringLiteral("color: %1; border: none;")
                             .arg(ThemeColors::accent().name(QColor::HexArgb)));
    row->addWidget(label, 1);
    // On the desktop the row is a keyboard focus stop: Enter or Space adds the tag.
    return new KeyboardFocusHelper(box, add);
}

} // namespace corvane
