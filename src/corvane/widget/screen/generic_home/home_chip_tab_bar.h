// The chip row over GenericHome's pages: one chip per tab (icon and title) in a horizontally
// scrolling row 48 high on white (the home draws the light border under it). The current tab's chip
// is filled with the brand colour, white icon and label and a soft shadow; the others are white
// with a light grey border and a grey label. A change of selection blends over 200 ms.
#pragma once

#include <QList>
#include <QPair>
#include <QScrollArea>

class QAbstractButton;
class QVariantAnimation;

namespace corvane {

class HomeChipTabBar final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int barHeight = 48;
    static constexpr int selectionMs = 200;

    // The chips' icons (Material names) and titles, in order.
    explicit HomeChipTabBar(const QList<QPair<QString, QString>>& chips, QWidget* parent = nullptr);

    void setCurrentIndex(int index);
    [[nodiscard]] int currentIndex() const { return current_; }
    // How far the selection has moved to the current chip, 0 to 1.
    [[nodiscard]] qreal selectionProgress() const { return progress_; }
    // Relabels the chips (descriptions rebuilt with other titles); the count stays.
    void setChips(const QList<QPair<QString, QString>>& chips);
    [[nodiscard]] QList<QAbstractButton*> chips() const { return chips_; }

signals:
    // A chip other than the current one was clicked.
    void chipClicked(int index);

private:
    QList<QAbstractButton*> chips_;
    int current_ = 0;
    int previous_ = 0;
    qreal progress_ = 1.0;
    QVariantAnimation* blend_ = nullptr;
};

} // namespace corvane
