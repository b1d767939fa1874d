/*
 * Fills its whole area with a light grey rounded box and keeps a spinner in the middle: the
 * constructor sets up the spinner, and paintEvent draws the box beneath it.
 */
#include "corvane/widget/image_loading_placeholder.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/scroll_to_load_spinner.h"

#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

ImageLoadingPlaceholder::ImageLoadingPlaceholder(std::optional<int> width,
                                                 std::optional<int> height, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("imageLoadingPlaceholder"));
    // A side passed as nullopt is not fixed, so the surrounding layout decides it.
    if (width)
        setFixedWidth(*width);
    if (height)
        setFixedHeight(*height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ScrollToLoadSpinner(false, 0, 20, detail::argb(Shades::gray400), 2.5), 0,
                      Qt::AlignCenter);
}

void ImageLoadingPlaceholder::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a pen the fill alone gives the shape, with no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(detail::argb(Shades::gray100));
    p.drawRoundedRect(rect(), 8, 8);
}

} // namespace corvane
