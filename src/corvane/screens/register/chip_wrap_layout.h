// Lays its items out in rows, left to right, starting a new row when the next item would not
// fit: the chips of the selection blocks.
#pragma once

#include <QLayout>
#include <QList>

namespace corvane {

class ChipWrapLayout final : public QLayout {
public:
    explicit ChipWrapLayout(QWidget* parent = nullptr, int spacing = 8);
    ~ChipWrapLayout() override;

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override;
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

    // Removes every item; their widgets are hidden and deleted on the next event-loop turn.
    void clear();

private:
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int gap_;
};

} // namespace corvane
