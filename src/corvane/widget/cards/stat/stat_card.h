// The dashboard statistic tile: a title, a large value and, when the tile acts, a small forward
// arrow. Its colours follow from its title unless the caller gives some; the text colour always
// comes from the title. A tile with an action is a button (focus, Enter and Space, its title and
// value as its accessible name) and shrinks to 95 % while pressed; one without is a plain tile.
#pragma once

#include "platform/async/timer.h"

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

#include <functional>
#include <optional>

namespace corvane {

class StatCard : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        QString title;
        // The value text, asked again on every refresh().
        std::function<QString()> getValue;
        std::function<void()> onTap;
        // A solid background instead of the title's gradient.
        std::optional<QColor> backgroundColor;
        std::optional<QColor> borderColor;
        // Take the whole width given; else the content's width (at least 120).
        bool fillWidth = false;
    };

    // The colours of a title, looked up trimmed and lower-cased.
    struct Colors {
        QColor text;
        QColor border;
        QColor gradientStart;
        QColor gradientEnd;
    };
    [[nodiscard]] static Colors colorsForTitle(const QString& title);

    explicit StatCard(Params params, QWidget* parent = nullptr);

    // Asks for the value again and redraws.
    void refresh();

    [[nodiscard]] bool isTappable() const { return static_cast<bool>(params_.onTap); }
    [[nodiscard]] bool showsArrow() const { return isTappable(); }
    [[nodiscard]] QColor textColor() const;
    [[nodiscard]] QColor borderColor() const;
    // The solid background, or none while the title's gradient is drawn.
    [[nodiscard]] std::optional<QColor> backgroundColor() const { return params_.backgroundColor; }
    [[nodiscard]] QString value() const { return value_; }
    // The value as drawn, on one line: whole, its font stepped down from the value size to the
    // smallest the theme allows when the tile is too narrow for it; cut with an ellipsis only
    // where even that size cannot hold it.
    [[nodiscard]] QString shownValue() const;
    // The pixel size the value is drawn at in the tile's present width.
    [[nodiscard]] int valuePixelSize() const;
    // The press scale: 1.0 at rest, down to 0.95 while pressed.
    [[nodiscard]] qreal pressScale() const { return scale_; }
    // The key of the kept picture of the resting tile's shadow, background and border (0 while
    // none is kept): the same key over two paints means they were not drawn again. A solid
    // tile's is the key of the parts shared by the tiles of its look.
    [[nodiscard]] qint64 keptFaceKey() const;
    // Whether solid tiles stretch the shared parts (on unless a test draws the two ways).
    static void setSolidFacesShared(bool shared);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Runs the press animation forward (pressed) or back (released).
    void runPress(bool forward);
    void tick();
    void updateAccessibleName();
    [[nodiscard]] QFont titleFont() const;
    [[nodiscard]] QFont valueFont() const;
    [[nodiscard]] QRect tileRect() const;
    [[nodiscard]] int fittedValuePixels() const;
    // The shadow, background and border around and on `tile`.
    void paintFace(QPainter& painter, const QRectF& tile) const;
    // The resting tile's face, drawn into face_ when its size or pixel ratio changed since.
    const QPixmap& keptFace();
    // A solid tile's face is the same at every size but for the length of its straight runs:
    // its parts are drawn once per look and pixel ratio (shared by every tile of that look) and
    // stretched to the tile. None for a gradient tile, a fractional pixel ratio or a tile too
    // small for the parts.
    [[nodiscard]] const QPixmap* solidFaceParts() const;
    void paintSolidFace(QPainter& painter, const QPixmap& parts) const;

    Params params_;
    QString value_;
    qreal scale_ = 1.0;
    // The animation's progress, 0 at rest and 1 fully pressed; the scale follows it along an
    // ease-in-out curve.
    qreal progress_ = 0.0;
    bool forward_ = false;
    qint64 lastTickMs_ = 0;
    platform::async::Timer animTimer_;
    bool keyboardFocus_ = false;
    // The resting tile's face as last drawn (its colours are fixed when the tile is made).
    QPixmap face_;
    // The value's pixel size for a value and width.
    struct ValuePixels {
        QString value;
        int width = 0;
        int largest = 0;
        int pixels = 0;
    };
    mutable std::optional<ValuePixels> valuePixels_;
};

} // namespace corvane
