// The rows of the customer select dialog: the customers paged in (only those with an id), the
// ticks in tick order, and while a further page may come one more row at the end for its
// spinner. A row's check state is Qt::CheckStateRole (Qt::ItemIsUserCheckable), so the view,
// the keyboard and assistive tools read and toggle it like a check box; the ticks stay when
// the rows are replaced by a reload.
#pragma once

#include "corvane/models/entity/customer_choice.h"
#include "corvane/widget/loading_row_model.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QStringList>

namespace corvane {

class CustomerChoiceModel final : public LoadingRowModel<QAbstractListModel> {
    Q_OBJECT
public:
    enum Role {
        // The lines under the name (QStringList).
        LinesRole = Qt::UserRole + 1,
        IsLoadingRowRole,
    };

    // The name or "Unnamed Customer".
    [[nodiscard]] static QString titleOf(const CustomerChoice& customer);
    // "Phone: " then "+", the country code and a blank only when a country code exists, then
    // the number; "Company: " and the company; each line only when not empty.
    [[nodiscard]] static QStringList linesOf(const CustomerChoice& customer);
    // The number of those lines, without building them.
    [[nodiscard]] static int lineCountOf(const CustomerChoice& customer);

    using LoadingRowModel::LoadingRowModel;

    // Appends the customers of a page that have an id, as inserted rows; gives how many.
    int appendPage(const QList<CustomerChoice>& page);
    // No customers any more (a reset load); the ticks stay.
    void clearRows();
    // The spinner row after the last customer (only while there are customers).
    void setLoadingRow(bool shown) { setLoadingRowShown(shown); }

    [[nodiscard]] int customerCount() const { return int(rows_.size()); }
    // The customer of a row; null for the spinner row or a row out of range.
    [[nodiscard]] const CustomerChoice* customerAt(int row) const;

    [[nodiscard]] bool isTicked(int row) const;
    // Ticks or unticks a customer's row; a customer ticked again goes to the end of the order.
    void setTicked(int row, bool ticked);
    // Ticks every customer held; those already ticked keep their place.
    void tickAll();
    void clearTicks();
    // The ticked ids in tick order.
    [[nodiscard]] QStringList tickOrder() const;
    [[nodiscard]] int tickCount() const { return int(order_.size()); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The ticks changed (their count, their order or a row's state).
    void ticksChanged();

private:
    [[nodiscard]] int recordRows() const override { return customerCount(); }
    void tick(qint64 id);
    void announceAllChecks();

    QList<CustomerChoice> rows_;
    QSet<qint64> ticked_;
    QList<qint64> order_;
};

} // namespace corvane
