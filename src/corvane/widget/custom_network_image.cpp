#include "corvane/widget/custom_network_image.h"

#include "corvane/api/api_log_text.h"
#include "corvane/api/document_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/widget/image_loading_placeholder.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"

#include <QCache>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

// Decoded pictures by address, the least recently shown dropped first once they hold more
// than 64 MB: a counter app runs all day and sees many pictures.
constexpr qsizetype kCacheKilobytes = 64 * 1024;

QCache<QString, QImage>& imageCache() {
    static QCache<QString, QImage> cache(kCacheKilobytes);
    return cache;
}

} // namespace

CustomNetworkImage::CustomNetworkImage(QString url, std::optional<int> width,
                                       std::optional<int> height, Fit fit, QWidget* errorWidget,
                                       QWidget* parent)
    : QWidget(parent)
    , m_url(std::move(url))
    , m_width(width)
    , m_fit(fit)
    , m_errorWidget(errorWidget) {
    setObjectName(QStringLiteral("customNetworkImage"));
    if (width)
        setFixedWidth(*width);
    if (height)
        setFixedHeight(*height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_errorWidget != nullptr) {
        m_errorWidget->setParent(this);
        m_errorWidget->hide();
    }
    if (m_url.isEmpty()) {
        showFailure();
        return;
    }
    if (const QImage* cached = imageCache().object(m_url)) {
        showLoaded(*cached);
        return;
    }
    replaceChild(new ImageLoadingPlaceholder(width, height));
    platform::async::fireAndForget(load(m_url), this);
}

int CustomNetworkImage::failureIconSize(std::optional<int> width) {
    return (!width || *width >= 40) ? 30 : 20;
}

void CustomNetworkImage::clearCache() {
    imageCache().clear();
}

QCoro::Task<> CustomNetworkImage::load(QString url) {
    QPointer<CustomNetworkImage> self(this);
    QImage image;
    QString error;
    try {
        // Without the app's headers: the picture host never sees the token.
        auto fetching = DocumentRequest::getPicture(url, false);
        const DocumentAnswer answer = co_await fetching;
        if (answer.statusCode < 200 || answer.statusCode >= 300)
            error = QStringLiteral("HTTP status %1").arg(answer.statusCode);
        else if (!image.loadFromData(answer.body))
            error = QStringLiteral("The data is not a picture");
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
    }
    // A widget that left the screen no longer cares about its picture.
    if (self == nullptr)
        co_return;
    if (!error.isEmpty()) {
        AppLogger::d(QStringLiteral("[CustomNetworkImage] Failed to load image: ") +
                     ApiLogText::urlText(url) + QStringLiteral(". Error: ") + error);
        showFailure();
        co_return;
    }
    imageCache().insert(url, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    showLoaded(image);
}

void CustomNetworkImage::showLoaded(const QImage& image) {
    m_image = image;
    replaceChild(nullptr);
    m_state = State::Loaded;
    update();
    emit stateChanged(m_state);
}

void CustomNetworkImage::showFailure() {
    m_image = QImage();
    if (m_errorWidget != nullptr) {
        replaceChild(m_errorWidget);
    } else {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("customNetworkImageFailure"));
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, AppColors::grey200);
        box->setPalette(palette);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        const int iconSize = failureIconSize(m_width);
        auto* icon = platform::ui::makeMaterialIcon(QStringLiteral("broken_image"), iconSize,
                                                    AppColors::grey400);
        icon->setObjectName(QStringLiteral("customNetworkImageBrokenIcon"));
        icon->setFixedSize(iconSize, iconSize);
        column->addWidget(icon, 0, Qt::AlignCenter);
        replaceChild(box);
    }
    m_state = State::Failed;
    emit stateChanged(m_state);
}

void CustomNetworkImage::replaceChild(QWidget* child) {
    if (m_child != nullptr && m_child != child) {
        layout()->removeWidget(m_child);
        if (m_child == m_errorWidget) {
            m_child->hide();
        } else {
            m_child->hide();
            m_child->deleteLater();
        }
    }
    m_child = child;
    if (child != nullptr) {
        child->setParent(this);
        layout()->addWidget(child);
        child->show();
    }
}

void CustomNetworkImage::paintEvent(QPaintEvent* /*event*/) {
    if (m_state != State::Loaded || m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize target = size();
    const Qt::AspectRatioMode mode =
        m_fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    const QSize drawn = m_image.size().scaled(target, mode);
    const QRect place((target.width() - drawn.width()) / 2, (target.height() - drawn.height()) / 2,
                      drawn.width(), drawn.height());
    if (m_cornerRadius > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(rounded);
    } else {
        painter.setClipRect(rect());
    }
    painter.drawImage(place, m_image);
}

} // namespace corvane
