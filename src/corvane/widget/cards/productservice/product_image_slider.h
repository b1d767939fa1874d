// The picture header of a business's public page: its pictures as pages covering the width,
// 300 high. On the desktop a horizontal drag, the left and right arrow keys and the wheel turn
// the pages. With two or more pictures a "n/N" chip sits in the top-right corner and a row of
// dots 12 above the bottom edge marks the page shown; with none, a grey box with a crossed-out
// picture.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QStackedWidget;

namespace corvane {

class ProductImageSlider final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 300;
    static constexpr int kDotsBottom = 12;
    static constexpr int kDragDistance = 40;

    explicit ProductImageSlider(QStringList urls, QWidget* parent = nullptr);

    // The slider of `item`'s pictures.
    template <typename T>
    [[nodiscard]] static ProductImageSlider*
    make(const T& item, const std::function<QStringList(const T&)>& getImageUrls,
         QWidget* parent = nullptr) {
        return new ProductImageSlider(getImageUrls ? getImageUrls(item) : QStringList(), parent);
    }

    [[nodiscard]] QStringList urls() const { return urls_; }
    [[nodiscard]] int currentIndex() const { return currentIndex_; }
    // Turns to page `index` (kept within the pages).
    void setCurrentIndex(int index);
    // "2/3"; "" with fewer than two pictures.
    [[nodiscard]] QString counterText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeOverlays();
    void updateOverlays();

    QStringList urls_;
    int currentIndex_ = 0;
    int wheelDelta_ = 0;
    std::optional<qreal> dragStart_;
    QStackedWidget* pages_ = nullptr;
    QLabel* counter_ = nullptr;
    QWidget* dots_ = nullptr;
};

} // namespace corvane
