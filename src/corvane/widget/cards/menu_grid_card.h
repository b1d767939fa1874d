// One tile of the menu grid: an icon or a small picture in a tinted rounded square above a
// label of at most two lines. A tile given no colour takes one from its label, so a module keeps
// its colour wherever it appears. The tile is a button: it takes the keyboard focus, Enter and
// Space run its action, and its label is its accessible name.
#pragma once

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <optional>

namespace corvane {

class MenuGridCard : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        QString title;
        // A Material icon name; shown when no picture is given.
        QString icon;
        // A picture path (resource or file); used instead of the icon when given.
        QString imageAsset;
        std::function<void()> onTap;
        std::optional<QColor> color;
    };

    explicit MenuGridCard(Params params, QWidget* parent = nullptr);

    // The palette colour of a label: the sum of its UTF-16 code units modulo 12.
    [[nodiscard]] static QColor colorForTitle(const QString& title);

    // The accent: the given colour, else the label's.
    [[nodiscard]] QColor accent() const;
    // The square's fill: the accent at 12 %, 25 % under a dark palette.
    [[nodiscard]] QColor squareFill() const;
    // The icon drawn in the square ("help_outline" when neither icon nor picture is given).
    [[nodiscard]] QString shownIcon() const;
    // The label as drawn: at most two lines, the second cut with an ellipsis.
    [[nodiscard]] QStringList shownTitleLines() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] bool isDark() const;
    [[nodiscard]] QFont titleFont() const;

    Params params_;
    bool keyboardFocus_ = false;
};

} // namespace corvane
