// A picture from an address: a loading placeholder while its bytes arrive, the picture drawn
// with its fit once decoded, and a failure view (the given widget, or a grey box with a broken
// image icon) when the address is empty or the load fails. The request is a plain GET with no
// header of the app, so no token ever leaves with it. A picture is decoded at the size it is
// shown (its given width and height, else the screen, times the device pixel ratio); decoded
// pictures are shared in memory by address and size, and the cards that show one address at the
// same time share its one download. A failed load is not retried.
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class CustomNetworkImage final : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Cover, Contain };
    enum class State { Loading, Loaded, Failed };

    // `errorWidget` is taken over and shown instead of the built-in failure box.
    explicit CustomNetworkImage(QString url, std::optional<int> width = std::nullopt,
                                std::optional<int> height = std::nullopt, Fit fit = Fit::Cover,
                                QWidget* errorWidget = nullptr, QWidget* parent = nullptr);

    [[nodiscard]] QString url() const { return m_url; }
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] QImage image() const { return m_image; }
    [[nodiscard]] Fit fit() const { return m_fit; }
    // Rounds the drawn picture's corners (0, the default, draws it square).
    void setCornerRadius(int radius) {
        m_cornerRadius = radius;
        update();
    }
    [[nodiscard]] int cornerRadius() const { return m_cornerRadius; }
    // The broken-image icon's size: 30 when the width is absent or at least 40, else 20.
    [[nodiscard]] static int failureIconSize(std::optional<int> width);

    // Forgets every decoded picture (tests; a cache bounded by the session otherwise).
    static void clearCache();
    // The decoded pictures held, in bytes (at most 64 MB).
    [[nodiscard]] static qint64 cachedBytes();

signals:
    void stateChanged(corvane::CustomNetworkImage::State state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> load(QString url, QSize box, qreal ratio);
    // The box the picture is decoded for, in logical pixels.
    [[nodiscard]] QSize decodeBox() const;
    void showLoaded(const QImage& image);
    void showFailure();
    void replaceChild(QWidget* child);

    QString m_url;
    std::optional<int> m_width;
    std::optional<int> m_height;
    Fit m_fit;
    QPointer<QWidget> m_errorWidget;
    QPointer<QWidget> m_child;
    QImage m_image;
    State m_state = State::Loading;
    int m_cornerRadius = 0;
};

} // namespace corvane
