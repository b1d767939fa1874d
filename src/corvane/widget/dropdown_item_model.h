// The choices of a dropdown field as a list model: one row per DropdownItem, with its name,
// whether it is the selected value and a picture of its leading widget.
#pragma once

#include "corvane/widget/dropdown_item.h"

#include <QAbstractListModel>
#include <QList>
#include <QPixmap>

namespace corvane {

class DropdownItemModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { SelectedRole = Qt::UserRole + 1, ValueRole };

    explicit DropdownItemModel(QObject* parent = nullptr);

    void setItems(const QList<DropdownItem>& items);
    void setSelectedValue(const QVariant& value);
    [[nodiscard]] const QList<DropdownItem>& items() const { return items_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<DropdownItem> items_;
    QList<QPixmap> leading_;
    QVariant selected_;
};

} // namespace corvane
