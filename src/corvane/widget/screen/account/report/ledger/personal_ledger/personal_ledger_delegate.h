// Paints one voucher line of the personal ledger as a card: the date and the voucher number on
// top with the voucher type as a tag and the "Edit Entry" action at the right, the line's name
// as title, then the three amounts "Credit", "Debit" and "Balance" in tinted boxes, coloured by
// their label (a negative balance red). A click anywhere on the card asks for the line's voucher
// through editRequested. Rows are of one height.
#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace corvane {

class PersonalLedgerDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The roles the delegate reads; Qt::DisplayRole is the line's name.
    enum Role {
        DateRole = Qt::UserRole + 1,
        NumberRole,
        TypeRole,
        CreditRole, // the amounts as shown ("₹" and the server's text; empty when none)
        DebitRole,
        BalanceRole,
    };

    static constexpr int kRowHeight = 132;

    explicit PersonalLedgerDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;

    // Where the "Edit Entry" action of a row painted in `rowRect` is drawn.
    [[nodiscard]] static QRect editRect(const QRect& rowRect);

signals:
    void editRequested(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

} // namespace corvane
