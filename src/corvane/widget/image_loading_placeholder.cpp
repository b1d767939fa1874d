#include "corvane/widget/image_loading_placeholder.h"

#include "corvane/widget/scroll_to_load_spinner.h"

#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

ImageLoadingPlaceholder::ImageLoadingPlaceholder(std::optional<int> width,
                                                 std::optional<int> height, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("imageLoadingPlaceholder"));
    if (width)
        setFixedWidth(*width);
    if (height)
        setFixedHeight(*height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ScrollToLoadSpinner(false, 0, 20, QColor(0x9C, 0xA3, 0xAF), 2.5), 0,
                      Qt::AlignCenter);
}

void ImageLoadingPlaceholder::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF3, 0xF4, 0xF6));
    p.drawRoundedRect(rect(), 8, 8);
}

} // namespace corvane
