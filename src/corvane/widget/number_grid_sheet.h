// The sheet of the month and year pickers: a header (previous arrow, title, next arrow), a
// grid of at most twelve numbers in three columns (cells 2.2 times as wide as high, 12 apart)
// and the footer "Cancel" / "Select". A cell click closes at once with its number; "Select"
// closes with the selection. An inactive arrow is light grey and does nothing. The arrows move
// the window only, never the selection.
//
// Keyboard: Tab reaches the arrows, the cells and the footer; the arrow keys move between
// cells; Enter or Space presses what has the focus; Escape cancels.
#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace corvane {

class AppButton;
class NormalButton;

class NumberGridSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int cornerRadius = 20;
    static constexpr int cellGap = 12;
    static constexpr qreal cellAspect = 2.2;
    static constexpr int maxGridWidth = 480;

    [[nodiscard]] int selected() const { return selected_; }
    [[nodiscard]] int displayStart() const { return start_; }
    [[nodiscard]] int displayEnd() const { return end_; }
    [[nodiscard]] virtual bool canPrevious() const = 0;
    [[nodiscard]] virtual bool canNext() const = 0;
    [[nodiscard]] virtual QString title() const = 0;

    // Move the window (only while the arrow is active).
    void navigatePrevious();
    void navigateNext();
    // A cell's action: closes with `value`.
    void selectValue(int value);
    // "Select": closes with the selection.
    void confirmSelection();

    [[nodiscard]] const QList<AppButton*>& cells() const { return cells_; }
    [[nodiscard]] AppButton* cellFor(int value) const;
    [[nodiscard]] AppButton* previousButton() const { return previous_; }
    [[nodiscard]] AppButton* nextButton() const { return next_; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] NormalButton* cancelButton() const { return cancel_; }
    [[nodiscard]] NormalButton* confirmButton() const { return confirm_; }

    enum class CellKind { Plain, Selected, Outlined };
    [[nodiscard]] virtual CellKind cellKind(int value) const;

protected:
    NumberGridSheet(int selected, int start, int end, QWidget* parent);

    // The window after a step; the sheet stores it and redraws.
    [[nodiscard]] virtual std::pair<int, int> previousWindow() const = 0;
    [[nodiscard]] virtual std::pair<int, int> nextWindow() const = 0;
    // Call once from the subclass constructor, when the window and title rules are ready.
    void build();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();
    void fitCells();
    void refreshArrows();

    int selected_;
    int start_;
    int end_;
    QLabel* title_ = nullptr;
    AppButton* previous_ = nullptr;
    AppButton* next_ = nullptr;
    QWidget* grid_ = nullptr;
    QGridLayout* gridLayout_ = nullptr;
    QList<AppButton*> cells_;
    QWidget* footer_ = nullptr;
    int placedGridHeight_ = -1;
    NormalButton* cancel_ = nullptr;
    NormalButton* confirm_ = nullptr;
};

} // namespace corvane
