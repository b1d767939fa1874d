// Paints one choice of a dropdown list: a round selection mark (a ring, with a dot on the
// selected value), the leading picture when there is one and the name; the keyboard
// highlight as a tint with a bar at the left edge; a hairline under every row but the last.
#pragma once

#include <QStyledItemDelegate>

namespace corvane {

class DropdownItemDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DropdownItemDelegate(QObject* parent = nullptr);

    // The highlighted row (-1: none).
    void setHighlightedRow(int row) { highlighted_ = row; }
    [[nodiscard]] int highlightedRow() const { return highlighted_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;

private:
    int highlighted_ = -1;
};

} // namespace corvane
