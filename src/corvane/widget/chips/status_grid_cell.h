// One status of the status dialog's grid: the status icon in a tinted box above its text, in a
// square cell. The cell of the current status has a strong border, semi-bold text and a check
// badge, and reads as checked to assistive tools. A status the list marks disabled is drawn
// like the others but cannot be activated.
#pragma once

#include "corvane/widget/chips/status_entry.h"

#include <QAbstractButton>
#include <QColor>

namespace corvane {

class StatusGridCell final : public QAbstractButton {
    Q_OBJECT
public:
    StatusGridCell(StatusEntry entry, const QColor& color, bool selected, bool compact,
                   QWidget* parent = nullptr);

    [[nodiscard]] const StatusEntry& entry() const { return entry_; }
    [[nodiscard]] bool isSelectedStatus() const { return selected_; }
    [[nodiscard]] QColor color() const { return color_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The check state is the status shown, not something a click toggles.
    void nextCheckState() override {}

private:
    StatusEntry entry_;
    QColor color_;
    bool selected_;
    bool compact_;
};

} // namespace corvane
