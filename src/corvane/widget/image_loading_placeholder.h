// The grey box with a small spinner shown while a picture loads.
#pragma once

#include <QWidget>

#include <optional>

namespace corvane {

class ImageLoadingPlaceholder final : public QWidget {
    Q_OBJECT
public:
    explicit ImageLoadingPlaceholder(std::optional<int> width = std::nullopt,
                                     std::optional<int> height = std::nullopt,
                                     QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane
