// A rounded box painted in one fill (and an optional outline) for the catalogue item card's
// tile, badges and chips: painted directly rather than through a style sheet, so that a long
// list can build many cards per frame.
#pragma once

#include <QColor>
#include <QFrame>

#include <optional>

namespace corvane {

class ProductCardChip final : public QFrame {
    Q_OBJECT
public:
    ProductCardChip(QColor fill, qreal radius, std::optional<QColor> outline = std::nullopt,
                    QWidget* parent = nullptr);

    [[nodiscard]] QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    qreal radius_;
    std::optional<QColor> outline_;
};

} // namespace corvane
