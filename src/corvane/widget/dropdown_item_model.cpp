/*
 * Serves the dropdown's choices to a view, with each leading widget turned into a still picture
 * when the items are set. The selected value is stored apart from the items, so it survives
 * setItems() and may be set before or after it.
 */
#include "corvane/widget/dropdown_item_model.h"

#include <QWidget>

#include <memory>

namespace corvane {

DropdownItemModel::DropdownItemModel(QObject* parent)
    : QAbstractListModel(parent) {}

void DropdownItemModel::setItems(const QList<DropdownItem>& items) {
    beginResetModel();
    items_ = items;
    // leading_ runs parallel to items_: an item without a widget still gets a null pixmap, because
    // data() uses one row number for both lists.
    leading_.clear();
    for (const DropdownItem& item : items_) {
        QPixmap picture;
        if (item.leading) {
            // The row draws a picture of the caller's widget.
            std::unique_ptr<QWidget> widget(item.leading());
            if (widget) {
                // The widget was never shown, so it has to be given its size before it is grabbed.
                // It is deleted right afterwards; later changes to its look need another
                // setItems().
                widget->adjustSize();
                picture = widget->grab();
            }
        }
        leading_.append(picture);
    }
    endResetModel();
}

void DropdownItemModel::setSelectedValue(const QVariant& value) {
    selected_ = value;
    if (!items_.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
}

int DropdownItemModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant DropdownItemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items_.size())
        return {};
    const DropdownItem& item = items_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return item.name;
    case Qt::DecorationRole:
        return leading_.value(index.row()).isNull() ? QVariant() : leading_.value(index.row());
    case SelectedRole:
        // An invalid selected value means no selection. Without the first test it would match an
        // item whose own value is invalid.
        return selected_.isValid() && item.value == selected_;
    case ValueRole:
        return item.value;
    default:
        return {};
    }
}

} // namespace corvane
