/*
 * Shows a picture with a crop frame on a window's overlay host and gives back the path of a JPEG
 * holding the framed pixels. cropIn loads the picture, opens the dialog and waits for its closing
 * value; accept supplies a path, reject supplies none. The frame is kept in picture pixels and
 * scaled to the screen only for drawing and hit tests. Mouse drags on the canvas and keys on the
 * dialog both become frame changes in picture pixels, and these end in setFrameRect, which
 * enforces the limits and repaints.
 */
#include "corvane/utils/imageshandler/square_crop_dialog.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "platform/async/clock.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/desktop_paths.h"
#include "platform/services/services.h"
#include "platform/ui/overlay_host.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// The corner handle answers presses this far (screen pixels) around the lower right corner.
constexpr int kHandleReach = 18;

// Draws the dialog's picture and frame and turns drags into frame changes. It keeps only the state
// of the current drag; picture, frame and limits stay with the dialog, whose setFrameRect asks for
// the repaint.
class CropCanvas final : public QWidget {
public:
    explicit CropCanvas(SquareCropDialog* dialog)
        : QWidget(dialog)
        , m_dialog(dialog) {
        setObjectName(QStringLiteral("cropCanvas"));
        setMinimumSize(200, 200);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMouseTracking(true); // moves count only between a press and its release
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        const QRectF area = m_dialog->imageArea();
        // Empty for a null picture, or when the canvas has no room left inside its margins; the
        // black background is then the whole drawing.
        if (area.isEmpty())
            return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, m_dialog->image());
        const QRectF frame = toView(m_dialog->frameRect());

        // Dim what falls outside the frame.
        QPainterPath outside;
        outside.addRect(area);
        QPainterPath inside;
        inside.addRect(frame);
        // Only the picture outside the frame is dimmed, since the path starts from the picture's
        // area and not from the whole canvas. Grid, border and handle are painted afterwards so
        // that they stay at full strength.
        painter.fillPath(outside.subtracted(inside), detail::argb(Shades::blackA140));

        QColor grid = ThemeColors::accent();
        grid.setAlphaF(0.5);
        painter.setPen(QPen(grid, 1));
        // Two lines each way, at one and two thirds: a frame 300 wide on screen has them 100 and
        // 200 from its left side.
        for (int i = 1; i < 3; ++i) {
            const qreal x = frame.left() + frame.width() * i / 3.0;
            const qreal y = frame.top() + frame.height() * i / 3.0;
            painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
            painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        }
        painter.setPen(QPen(ThemeColors::accent(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        // The resize handle.
        painter.setBrush(ThemeColors::accent());
        // A 12 by 12 square centred on the corner, so it reaches 6 pixels past the frame. The area
        // that answers a press is larger, see kHandleReach.
        painter.drawRect(QRectF(frame.bottomRight() - QPointF(6, 6), QSizeF(12, 12)));
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        const QRectF frame = toView(m_dialog->frameRect());
        const QPointF at = event->position();
        m_last = at;
        // A fraction left from the previous drag must not shift the start of this one.
        m_carry = QPointF();
        // The corner is tested before the inside, because the handle's reach overlaps the frame;
        // the other way round, a press just inside the corner would move the frame. The reach also
        // covers points just outside it.
        if (QLineF(at, frame.bottomRight()).length() <= kHandleReach)
            m_mode = Mode::Resize;
        else if (frame.contains(at))
            m_mode = Mode::Move;
        else
            m_mode = Mode::None;
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (m_mode == Mode::None)
            return;
        const qreal scale = scaleOf();
        if (scale <= 0)
            return;
        // Screen distance becomes picture pixels, plus the fraction the last event could not use.
        // At scale 0.4, one screen pixel is 2.5 picture pixels: the first event moves 2 and
        // carries 0.5, the next has 3.0 and moves 3. Without the carry the frame would fall behind
        // the pointer, and in a strongly enlarged picture slow drags would not move it at all.
        const QPointF moved = (event->position() - m_last) / scale + m_carry;
        m_last = event->position();
        const int dx = static_cast<int>(moved.x());
        const int dy = static_cast<int>(moved.y());
        m_carry = QPointF(moved.x() - dx, moved.y() - dy);
        if (m_mode == Mode::Move)
            m_dialog->moveFrameBy(dx, dy);
        else if (m_dialog->isRatioLocked())
            m_dialog->resizeFrameBy(std::abs(dx) > std::abs(dy) ? dx : dy);
        else
            m_dialog->reshapeFrameBy(dx, dy);
    }

    void mouseReleaseEvent(QMouseEvent* /*event*/) override { m_mode = Mode::None; }

private:
    enum class Mode { None, Move, Resize };

    // Screen pixels per picture pixel. The width alone is enough because imageArea scales both
    // axes by the same factor. Zero stands for a null picture, and mouseMoveEvent stops on it
    // before dividing.
    [[nodiscard]] qreal scaleOf() const {
        const QImage& image = m_dialog->image();
        return image.width() > 0 ? m_dialog->imageArea().width() / image.width() : 0.0;
    }

    [[nodiscard]] QRectF toView(const QRect& frame) const {
        const QRectF area = m_dialog->imageArea();
        const qreal scale = scaleOf();
        return {area.left() + frame.x() * scale, area.top() + frame.y() * scale,
                frame.width() * scale, frame.height() * scale};
    }

    SquareCropDialog* m_dialog;
    Mode m_mode = Mode::None;
    QPointF m_last;
    // The part of a movement below one picture pixel, in picture pixels; m_last is in canvas
    // coordinates.
    QPointF m_carry;
};

QPushButton* barButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // The buttons never take the keyboard focus, so arrows, Enter and Esc keep reaching the
    // dialog's keyPressEvent after a click.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; font-weight: 600; "
                                         "padding: 8px 16px; border: none; }"));
    return button;
}

} // namespace

// Leaves m_aspect at 1:1 and the ratio unlocked. The aspect then shapes only the first frame and,
// through maximumWidth, the smallest side.
SquareCropDialog::SquareCropDialog(QImage image, QWidget* parent)
    : QWidget(parent)
    , m_image(std::move(image)) {
    build(QStringLiteral("Crop Image"));
}

SquareCropDialog::SquareCropDialog(QImage image, QSize aspect, const QString& title,
                                   QWidget* parent)
    : QWidget(parent)
    , m_image(std::move(image))
    , m_aspect(aspect.width() > 0 && aspect.height() > 0 ? aspect : QSize(1, 1))
    , m_locked(true) {
    build(title);
}

// Runs last in both constructors, since the first frame is computed from the picture and the
// aspect.
void SquareCropDialog::build(const QString& titleText) {
    setObjectName(QStringLiteral("squareCropDialog"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, ThemeColors::accent());
    bar->setPalette(barPalette);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(8, 6, 8, 6);
    m_cancel = barButton(QStringLiteral("Cancel"), bar);
    auto* title = new QLabel(titleText, bar);
    title->setObjectName(QStringLiteral("cropTitle"));
    title->setStyleSheet(QStringLiteral("color: white; font-size: 16px; font-weight: 600;"));
    title->setAlignment(Qt::AlignCenter);
    m_done = barButton(QStringLiteral("Done"), bar);
    barRow->addWidget(m_cancel);
    barRow->addWidget(title, 1);
    barRow->addWidget(m_done);
    column->addWidget(bar);

    m_canvas = new CropCanvas(this);
    column->addWidget(m_canvas, 1);

    connect(m_cancel, &QPushButton::clicked, this, &SquareCropDialog::reject);
    connect(m_done, &QPushButton::clicked, this, &SquareCropDialog::accept);

    // The largest centred frame of the locked shape.
    const int width = maximumWidth();
    const int height = heightFor(width);
    // Set directly, as the size already comes from the limits. A 1000 by 800 picture with a square
    // frame gives 800 by 800 at (100, 0).
    m_frame = QRect((m_image.width() - width) / 2, (m_image.height() - height) / 2, width, height);
}

// Rounds to the nearest pixel and never gives less than 1: at 16:9, a width of 100 gives 56.25, so
// 56.
int SquareCropDialog::heightFor(int width) const {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * m_aspect.height() /
                                                    m_aspect.width())));
}

int SquareCropDialog::maximumWidth() const {
    if (m_image.isNull())
        return 0;
    // The product is taken in 64 bits so that a large picture and aspect cannot overflow it. For
    // 1600 by 1000 at 4:3 the height allows 1000 * 4 / 3 = 1333, less than the picture's width,
    // and heightFor(1333) is 1000, which fits.
    int width = std::min(m_image.width(), static_cast<int>(static_cast<qint64>(m_image.height()) *
                                                           m_aspect.width() / m_aspect.height()));
    while (width > 1 && heightFor(width) > m_image.height())
        --width;
    return std::max(1, width);
}

QSize SquareCropDialog::sizeHint() const {
    // As large as the window allows; the overlay caps a dialog at the window's insets.
    return {900, 1000};
}

QRectF SquareCropDialog::imageArea() const {
    if (m_image.isNull() || m_canvas == nullptr)
        return {};
    // The margin of 12 leaves room for the handle, which sticks out when the frame touches the
    // picture's edge.
    const QRectF space = QRectF(m_canvas->rect()).adjusted(12, 12, -12, -12);
    if (space.width() <= 0 || space.height() <= 0)
        return {};
    // The smaller ratio lets the whole picture fit; small pictures are enlarged too. A canvas of
    // 824 by 624 leaves 800 by 600, so a 1600 by 1000 picture gets scale 0.5 and is drawn 800 by
    // 500 at (12, 62).
    const qreal scale =
        std::min(space.width() / m_image.width(), space.height() / m_image.height());
    const QSizeF size(m_image.width() * scale, m_image.height() * scale);
    return {space.left() + (space.width() - size.width()) / 2,
            space.top() + (space.height() - size.height()) / 2, size.width(), size.height()};
}

int SquareCropDialog::minimumSide() const {
    // Capped by maximumWidth so that pictures under 32 pixels still give the clamps a lower bound
    // that is not above the upper one.
    return std::min(32, maximumWidth());
}

int SquareCropDialog::step() const {
    // A fiftieth of the shorter side, at least 1 so that keys still work on tiny pictures: 1000 by
    // 600 gives 12.
    return std::max(1, std::min(m_image.width(), m_image.height()) / 50);
}

// After build, every frame change passes through here. The size is settled before the position,
// because the room left for x and y depends on it.
void SquareCropDialog::setFrameRect(const QRect& frame) {
    int width = 0;
    int height = 0;
    if (m_locked) {
        width = std::clamp(frame.width(), minimumSide(), maximumWidth());
        height = heightFor(width);
    } else {
        // Any shape at least as wide as tall, inside the picture.
        width = std::clamp(frame.width(), minimumSide(), std::max(1, m_image.width()));
        // The height is limited by the width just settled, so the frame never gets taller than
        // wide: in a 1000 by 600 picture a request for 400 by 500 becomes 400 by 400.
        height = std::clamp(frame.height(), std::min(minimumSide(), width),
                            std::max(1, std::min(width, m_image.height())));
    }
    const int x = std::clamp(frame.x(), 0, m_image.width() - width);
    // With a very tall locked aspect, the minimum width of 1 can give a height above the
    // picture's; the inner max then keeps the clamp's range valid and y at 0.
    const int y = std::clamp(frame.y(), 0, std::max(0, m_image.height() - height));
    m_frame = QRect(x, y, width, height);
    if (m_canvas != nullptr)
        m_canvas->update();
}

void SquareCropDialog::moveFrameBy(int dx, int dy) {
    // The size is already within the limits, so only the position is clamped and the frame stops
    // at the picture's edges.
    setFrameRect(m_frame.translated(dx, dy));
}

void SquareCropDialog::reshapeFrameBy(int dw, int dh) {
    if (m_locked) {
        // This call and the one in resizeFrameBy go opposite ways, one only when locked and the
        // other only when unlocked, so they cannot call each other endlessly.
        resizeFrameBy(std::abs(dw) > std::abs(dh) ? dw : dh);
        return;
    }
    // From the upper left corner, each side as far as the picture allows.
    const int width = std::min(m_frame.width() + dw, m_image.width() - m_frame.x());
    const int height = std::min(m_frame.height() + dh, m_image.height() - m_frame.y());
    setFrameRect(QRect(m_frame.topLeft(), QSize(width, height)));
}

void SquareCropDialog::scaleFrameBy(int delta) {
    // Around its centre, in its shape, as far as the picture allows.
    const QPoint centre = m_frame.center();
    int width = 0;
    int height = 0;
    if (m_locked) {
        width = std::clamp(m_frame.width() + delta, minimumSide(), maximumWidth());
        height = heightFor(width);
    } else {
        const double shape = static_cast<double>(m_frame.height()) / std::max(1, m_frame.width());
        width = std::clamp(m_frame.width() + delta, minimumSide(), m_image.width());
        height = static_cast<int>(std::lround(width * shape));
        // The height hit the picture first, so the width is derived back from it to keep the
        // shape. A 500 by 400 frame grown by 16 in a 1000 by 404 picture would be 516 by 413 and
        // becomes 505 by 404.
        if (height > m_image.height()) {
            height = m_image.height();
            width = static_cast<int>(std::lround(height / shape));
        }
    }
    setFrameRect(QRect(centre.x() - width / 2, centre.y() - height / 2, width, height));
}

void SquareCropDialog::resizeFrameBy(int delta) {
    if (!m_locked) {
        const double shape = static_cast<double>(m_frame.height()) / std::max(1, m_frame.width());
        reshapeFrameBy(delta, static_cast<int>(std::lround(delta * shape)));
        return;
    }
    // From the upper left corner: the frame grows up to what fits right and below.
    int width = std::clamp(m_frame.width() + delta, minimumSide(),
                           std::min(maximumWidth(), m_image.width() - m_frame.x()));
    // The clamp covers the room on the right, this loop the room below. A square of 200 at (100,
    // 500) in a 1000 by 800 picture, grown by 200, passes the clamp at 400 and is cut to 300 here.
    while (width > minimumSide() && m_frame.y() + heightFor(width) > m_image.height())
        --width;
    setFrameRect(QRect(m_frame.topLeft(), QSize(width, heightFor(width))));
}

void SquareCropDialog::keyPressEvent(QKeyEvent* event) {
    const int s = step();
    // With Shift, the arrows change the frame's shape while the ratio is not locked.
    if (!m_locked && (event->modifiers() & Qt::ShiftModifier) != 0) {
        const QPoint change = event->key() == Qt::Key_Left    ? QPoint(-s, 0)
                              : event->key() == Qt::Key_Right ? QPoint(s, 0)
                              : event->key() == Qt::Key_Up    ? QPoint(0, -s)
                              : event->key() == Qt::Key_Down  ? QPoint(0, s)
                                                              : QPoint();
        // The step is at least 1, so a null point means the key was no arrow. It then goes on to
        // the switch, which matters for a plus sign typed with Shift.
        if (!change.isNull()) {
            reshapeFrameBy(change.x(), change.y());
            event->accept();
            return;
        }
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveFrameBy(-s, 0);
        break;
    case Qt::Key_Right:
        moveFrameBy(s, 0);
        break;
    case Qt::Key_Up:
        moveFrameBy(0, -s);
        break;
    case Qt::Key_Down:
        moveFrameBy(0, s);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        scaleFrameBy(2 * s);
        break;
    case Qt::Key_Minus:
        scaleFrameBy(-2 * s);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        break;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        // The base class ignores the event, so that unused keys travel on to the parent widget.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SquareCropDialog::accept() {
    // Whichever of Done, Enter, Cancel or Esc comes first wins; a second one must not write
    // another file or close the overlay again.
    if (m_closed)
        return;
    m_closed = true;
    QString written;
    try {
        const QString folder =
            platform::services::Services::instance().desktopPaths().cacheDirectory();
        QDir().mkpath(folder);
        const QString path =
            QDir(folder).filePath(QStringLiteral("crop_%1_%2.jpg")
                                      .arg(platform::async::Clock::instance().nowMs())
                                      .arg(QRandomGenerator::global()->bounded(100000)));
        // A failed save leaves the path empty, so a folder that could not be created also ends
        // like a cancel.
        if (m_image.copy(m_frame).save(path, "JPEG", kOutputQuality))
            written = path;
    } catch (const std::exception&) {
        // No cache folder: the same as a cancel.
    }
    if (written.isEmpty())
        platform::ui::OverlayHost::closeEnclosing(this);
    else
        platform::ui::OverlayHost::closeEnclosing(this, written);
}

void SquareCropDialog::reject() {
    if (m_closed)
        return;
    m_closed = true;
    platform::ui::OverlayHost::closeEnclosing(this);
}

QCoro::Task<std::optional<QString>> SquareCropDialog::crop(QString path, QWidget* context) {
    // Passing no aspect selects the constructor that leaves the ratio unlocked.
    auto cropping = cropIn(std::move(path), std::nullopt, QStringLiteral("Crop Image"), context);
    std::optional<QString> cropped = co_await std::move(cropping);
    co_return cropped;
}

QCoro::Task<std::optional<QString>>
SquareCropDialog::cropWithAspect(QString path, QSize aspect, QString title, QWidget* context) {
    auto cropping = cropIn(std::move(path), aspect, std::move(title), context);
    std::optional<QString> cropped = co_await std::move(cropping);
    co_return cropped;
}

QCoro::Task<std::optional<QString>> SquareCropDialog::cropIn(QString path,
                                                             std::optional<QSize> aspect,
                                                             QString title, QWidget* context) {
    QImageReader reader(path);
    // Applies the orientation stored in the file, so that the frame's coordinates refer to the
    // picture as the user sees it and the crop is saved upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        co_return std::nullopt;

    QWidget* window = context;
    if (window == nullptr) {
        if (auto* navigator = platform::nav::Navigator::current(); navigator != nullptr)
            window = navigator->host();
    }
    platform::ui::OverlayHost* host =
        window != nullptr ? platform::ui::OverlayHost::of(window) : nullptr;
    if (host == nullptr)
        co_return std::nullopt;

    auto* dialog = aspect ? new SquareCropDialog(std::move(image), *aspect, title)
                          : new SquareCropDialog(std::move(image));
    platform::ui::DialogOptions options;
    options.barrierDismissible = false;
    auto pending = host->showDialog(dialog, options);
    // The keys are handled by the dialog itself, so it needs the focus as soon as it is shown.
    dialog->setFocus(Qt::OtherFocusReason);
    auto waiting = platform::async::PendingResult::wait(pending);
    const QVariant value = co_await waiting;
    // A cancel and a failed write both arrive without a path and become the same empty result for
    // the caller.
    if (!value.isValid() || value.isNull() || value.toString().isEmpty())
        co_return std::nullopt;
    std::optional<QString> cropped = value.toString();
    co_return cropped;
}

} // namespace corvane
