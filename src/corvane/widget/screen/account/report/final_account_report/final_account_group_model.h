// The group list of one side of a final account as rows of a list model, painted by
// FinalAccountRowDelegate (a few thousand accounts stay cheap: no widget per row). Each shown
// group is a row (bold name, amount as "₹" + its own text in the accent colour, an arrow when it
// has accounts: up when open); an open group is followed by one row per account (an indent
// arrow, the name and the amount).
#pragma once

#include "corvane/models/entity/final_account_report_entity.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_controller.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QStyledItemDelegate>

namespace corvane {

class FinalAccountGroupModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IsGroupRole = Qt::UserRole + 1,
        AmountRole,
        KeyRole,
        HasAccountsRole,
        OpenRole,
        GroupIndexRole,
        AccountIndexRole,
    };

    struct Row {
        bool isGroup = true;
        int groupIndex = 0;
        int accountIndex = -1;
        QString key;
        QString name;
        QString amount;
        bool hasAccounts = false;
        bool open = false;
    };

    using QAbstractListModel::QAbstractListModel;

    // The rows of `groups` (the shown groups of `side`) with the open ones' accounts.
    [[nodiscard]] static QList<Row> rowsOf(FinalAccountReportController::Side side,
                                           const QList<FinalAccountGroup>& groups,
                                           const QSet<QString>& expanded);
    void setGroups(FinalAccountReportController::Side side, QList<FinalAccountGroup> groups,
                   const QSet<QString>& expanded);

    [[nodiscard]] const QList<FinalAccountGroup>& groups() const { return groups_; }
    [[nodiscard]] const Row& rowAt(int row) const { return rows_.at(row); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<FinalAccountGroup> groups_;
    QList<Row> rows_;
};

class FinalAccountRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kGroupHeight = 52;
    static constexpr int kAccountHeight = 36;
    static constexpr int kGap = 6;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;
};

} // namespace corvane
