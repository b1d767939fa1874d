// A Qt item model over an RxList: one row per item, following the list's change notices, so a
// QListView inserts, removes and repaints only the rows that changed (no reset on every page
// that is appended, no lost scroll position or selection).
//
//     auto rows = std::shared_ptr<RxList<LoginDevice>>(controller, &controller->devices);
//     auto* model = new RxListModel<LoginDevice>(rows, [](const LoginDevice& d, int role) {
//         return role == Qt::DisplayRole ? QVariant(d.deviceName.value_or(QString())) : QVariant();
//     }, view);
//
// The shared pointer keeps the list alive as long as the model (pass an aliasing pointer to
// the list inside its controller, as above). Any RxList-backed list works the same way (a paged
// list hands out its RxList). The model is read-only: rows change through the list.
#pragma once

#include "platform/state/rx_list.h"
#include "platform/state/rx_list_change.h"
#include "platform/state/subscription.h"

#include <QAbstractListModel>
#include <QHash>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>

namespace platform::ui {

// The part of a list model that follows an RxList's change notices row by row; the followed
// list's rows are the model's first rows (a model with a row of its own after them, a spinner
// row say, derives from it too).
class RxListFollowingModel : public QAbstractListModel {
protected:
    using QAbstractListModel::QAbstractListModel;

    // Tells the views of one change of the followed list, before and after it.
    void follow(const state::RxListChange& change) {
        using Kind = state::RxListChange::Kind;
        const bool before = change.isBefore();
        const int first = static_cast<int>(change.first);
        const int last = static_cast<int>(change.last);
        switch (change.kind) {
        case Kind::Insert:
            before ? beginInsertRows({}, first, last) : endInsertRows();
            break;
        case Kind::Remove:
            before ? beginRemoveRows({}, first, last) : endRemoveRows();
            break;
        case Kind::Change:
            if (!before)
                emit dataChanged(index(first), index(last));
            break;
        case Kind::Reset:
            before ? beginResetModel() : endResetModel();
            break;
        }
    }
};

template <typename T>
class RxListModel final : public RxListFollowingModel {
public:
    // The value of one role of an item; an invalid QVariant for a role it has no value for.
    using RoleData = std::function<QVariant(const T& item, int role)>;

    RxListModel(std::shared_ptr<state::RxList<T>> list, RoleData data, QObject* parent = nullptr)
        : RxListFollowingModel(parent)
        , list_(std::move(list))
        , data_(std::move(data)) {
        if (list_)
            changes_ =
                list_->listenChanges([this](const state::RxListChange& change) { follow(change); });
    }
    ~RxListModel() override = default;

    // Names of the roles (for views and tools that ask by name).
    void setRoleNames(QHash<int, QByteArray> names) { roleNames_ = std::move(names); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid() || !list_)
            return 0;
        return static_cast<int>(list_->size());
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.parent().isValid() || !list_ || index.column() != 0 ||
            index.row() >= list_->size() || !data_)
            return {};
        return data_(list_->at(index.row()), role);
    }
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override {
        return roleNames_.isEmpty() ? QAbstractListModel::roleNames() : roleNames_;
    }

    // Tells the views that every row's values changed, for roles that read state kept beside
    // the items (which device is this one, say).
    void rowsChanged() {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1));
    }

    // The item of a row; the row must exist.
    [[nodiscard]] const T& itemAt(int row) const { return list_->at(row); }
    [[nodiscard]] const state::RxList<T>& list() const { return *list_; }

private:
    std::shared_ptr<state::RxList<T>> list_;
    RoleData data_;
    QHash<int, QByteArray> roleNames_;
    state::Subscription changes_;
};

} // namespace platform::ui
