/*
 * Keeps a dropdown's items, selected value and highlighted row, and runs the popup that lists
 * them. Each open() builds a new popup over the one shared model and routes its clicks and keys
 * back here. A pick is only announced through picked(): the code here neither closes the list nor
 * changes the selection in response. Closing goes through close(), which reports
 * openChanged(false) only if the list was open.
 */
#include "corvane/widget/border_text_field_choice.h"

#include "corvane/widget/dropdown_item_model.h"
#include "corvane/widget/dropdown_popup.h"
#include "platform/async/next_turn.h"

#include <QKeyEvent>
#include <QWidget>

namespace corvane {

BorderTextFieldChoice::BorderTextFieldChoice(QWidget* field)
    : QObject(field)
    , field_(field)
    , model_(new DropdownItemModel(this)) {}

BorderTextFieldChoice::~BorderTextFieldChoice() {
    // The popup shows model_, a child of this object, so it must go before the QObject base
    // destructor deletes the model.
    if (popup_) {
        popup_->closeQuietly();
        delete popup_.data();
    }
}

void BorderTextFieldChoice::setItems(std::optional<QList<DropdownItem>> items) {
    items_ = std::move(items);
    // Only absent items close the list; an empty list leaves it open with no rows.
    if (!items_ && open_)
        close();
    model_->setItems(items_.value_or(QList<DropdownItem>{}));
}

void BorderTextFieldChoice::setSelectedValue(const QVariant& value) {
    selected_ = value;
    model_->setSelectedValue(value);
}

std::optional<QString> BorderTextFieldChoice::nameOf(const QVariant& value) const {
    if (!items_ || !value.isValid())
        return std::nullopt;
    // With duplicate values the first item's name wins.
    for (const DropdownItem& item : *items_) {
        if (item.value == value)
            return item.name;
    }
    return std::nullopt;
}

void BorderTextFieldChoice::setAddAction(const QString& label, std::function<void()> action) {
    addLabel_ = label;
    addAction_ = std::move(action);
}

void BorderTextFieldChoice::open(QWidget* anchor, const QString& title) {
    // An anchor that is null or is itself a window opens nothing and emits nothing.
    QWidget* window = anchor ? anchor->window() : nullptr;
    if (window == nullptr || window == anchor)
        return;
    if (popup_) {
        popup_->closeQuietly();
        popup_->deleteLater();
    }
    anchor_ = anchor;
    open_ = true;
    highlighted_ = -1;
    popup_ = new DropdownPopup(title, model_, addLabel_, field_);
    popup_->setKeyHandler([this](QKeyEvent* event) { return handleKey(event); });
    connect(popup_, &DropdownPopup::rowClicked, this, [this](int row) { emit picked(row, true); });
    connect(popup_, &DropdownPopup::addClicked, this, [this] {
        close();
        if (addAction_)
            addAction_();
    });
    connect(popup_, &DropdownPopup::dismissed, this, [this] {
        if (!open_)
            return;
        close();
        emit dismissed();
    });
    popup_->showAt(anchor);
    popup_->takeFocus();
    emit openChanged(true);
}

void BorderTextFieldChoice::reposition() {
    if (popup_)
        popup_->reposition();
}

void BorderTextFieldChoice::close() {
    const bool wasOpen = open_;
    open_ = false;
    highlighted_ = -1;
    if (popup_) {
        // Clearing popup_ first means a nested close() finds no popup to close twice. Deletion is
        // deferred because this can run inside the popup's own signal or key handler.
        DropdownPopup* popup = popup_;
        popup_ = nullptr;
        popup->closeQuietly();
        popup->deleteLater();
    }
    if (wasOpen)
        emit openChanged(false);
}

void BorderTextFieldChoice::moveHighlight(int step) {
    if (!items_ || items_->isEmpty())
        return;
    const int n = static_cast<int>(items_->size());
    // From no highlight (-1), Up needs its own case: with 5 rows the formula would give 3, not the
    // last row, 4. Otherwise it wraps: 4 + 1 gives 0, and 0 - 1 gives 4.
    if (highlighted_ < 0 && step < 0)
        highlighted_ = n - 1;
    else
        highlighted_ = ((highlighted_ + step) % n + n) % n;
    if (!popup_)
        return;
    popup_->setHighlightedRow(highlighted_);
    // The list may close before the next frame, so the guard turns the late scroll into a no-op.
    const QPointer<DropdownPopup> guard(popup_);
    const int row = highlighted_;
    platform::async::afterNextFrame(this, [guard, row] {
        if (guard)
            guard->scrollToRow(row);
    });
}

bool BorderTextFieldChoice::handleKey(QKeyEvent* event) {
    if (!open_ || !items_)
        return false;
    const int key = event->key();
    switch (key) {
    case Qt::Key_Down:
        moveHighlight(+1);
        return true;
    case Qt::Key_Up:
        moveHighlight(-1);
        return true;
    case Qt::Key_Escape:
        // Escape emits openChanged(false) but not dismissed().
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Without a highlight there is nothing to pick, so the key is reported as unhandled.
        if (highlighted_ < 0)
            return false;
        emit picked(highlighted_, false);
        return true;
    default:
        return false;
    }
}

} // namespace corvane
