// The app's own cropper: the picture on black with a frame that the user moves and resizes
// with the mouse (drag inside to move, drag the lower right corner to resize), arrows move it,
// + and - resize it in its shape, Enter keeps the framed pixels and Esc cancels. Given a
// width-to-height aspect, the frame keeps it. Otherwise it starts square with the ratio lock
// off: the corner, and Shift with the arrows, give it any shape at least as wide as tall (a
// document's), inside the picture. It is shown
// directly on the window's overlay host (the upload sections hold the dialog lock with their
// loading dialog while it is open).
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QPushButton;

namespace corvane {

class SquareCropDialog final : public QWidget {
    Q_OBJECT
public:
    // JPEG quality of the cropped file.
    static constexpr int kOutputQuality = 90;

    // Square at first, the ratio not locked.
    explicit SquareCropDialog(QImage image, QWidget* parent = nullptr);
    // A frame locked to `aspect` (width to height), with `title` on the bar.
    SquareCropDialog(QImage image, QSize aspect, const QString& title, QWidget* parent = nullptr);

    // Crops the picture at `path` in the window of `context` (null: the current navigator's
    // window). Gives the cropped JPEG, written in the cache folder, or nothing when the user
    // cancels, the picture cannot be read or there is no window to show in.
    [[nodiscard]] static QCoro::Task<std::optional<QString>> crop(QString path,
                                                                  QWidget* context = nullptr);
    // The same with the frame locked to `aspect` and `title` on the bar.
    [[nodiscard]] static QCoro::Task<std::optional<QString>>
    cropWithAspect(QString path, QSize aspect, QString title, QWidget* context = nullptr);

    // The frame, in pixels of the picture.
    [[nodiscard]] QRect frameRect() const { return m_frame; }
    void setFrameRect(const QRect& frame);
    [[nodiscard]] const QImage& image() const { return m_image; }
    // Where the picture is drawn inside the canvas, and its scale there.
    [[nodiscard]] QRectF imageArea() const;
    [[nodiscard]] QWidget* canvas() const { return m_canvas; }
    [[nodiscard]] QPushButton* doneButton() const { return m_done; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }

    // Writes the framed pixels to a new JPEG in the cache folder and closes with its path;
    // closes with nothing when it cannot be written.
    void accept();
    // Closes with nothing.
    void reject();

    [[nodiscard]] QSize sizeHint() const override;

    // Used by the canvas: the frame moved by a distance or resized by a side change, both in
    // picture pixels, kept in its shape and inside the picture.
    void moveFrameBy(int dx, int dy);
    // The width changed by `delta`, the height with it in the frame's shape.
    void resizeFrameBy(int delta);
    // The width and the height changed apart (the ratio not locked), from the upper left corner.
    void reshapeFrameBy(int dw, int dh);
    [[nodiscard]] bool isRatioLocked() const { return m_locked; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The crop flow of both: a frame locked to `aspect`, or free when none is given.
    [[nodiscard]] static QCoro::Task<std::optional<QString>>
    cropIn(QString path, std::optional<QSize> aspect, QString title, QWidget* context);
    [[nodiscard]] int step() const;
    [[nodiscard]] int minimumSide() const;
    // The largest frame width whose height (by the aspect) fits the picture.
    [[nodiscard]] int maximumWidth() const;
    [[nodiscard]] int heightFor(int width) const;
    // Grows (or shrinks, negative) the frame around its centre in its shape.
    void scaleFrameBy(int delta);
    void build(const QString& title);

    QImage m_image;
    QSize m_aspect{1, 1};
    bool m_locked = false;
    QRect m_frame;
    QWidget* m_canvas = nullptr;
    QPushButton* m_done = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_closed = false;
};

} // namespace corvane
