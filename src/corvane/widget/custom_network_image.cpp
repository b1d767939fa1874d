#include "corvane/widget/custom_network_image.h"

#include "corvane/api/api_log_text.h"
#include "corvane/api/document_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/picture_decoder.h"
#include "corvane/widget/image_loading_placeholder.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/shared_operation.h"
#include "platform/ui/material_icon.h"

#include <QCache>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

// Decoded pictures by address and decoded size, the least recently shown dropped first once
// they hold more than 64 MB: a counter app runs all day and sees many pictures.
constexpr qsizetype kCacheKilobytes = 64 * 1024;

QCache<QString, QImage>& imageCache() {
    static QCache<QString, QImage> cache(kCacheKilobytes);
    return cache;
}

// A picture's key: its address and the size it is held at, so that two cards that show it at
// the same size share it, whatever box and fit gave that size.
QString cacheKey(const QString& url, QSize decoded) {
    return QStringLiteral("%1x%2 ").arg(decoded.width()).arg(decoded.height()) + url;
}

// The own sizes of the pictures seen, by address: what a new card needs of one is known
// before its bytes are.
QHash<QString, QSize>& ownSizes() {
    static QHash<QString, QSize> sizes;
    return sizes;
}

PictureDecoder::Fit decoderFit(CustomNetworkImage::Fit fit) {
    return fit == CustomNetworkImage::Fit::Cover ? PictureDecoder::Fit::Cover
                                                 : PictureDecoder::Fit::Contain;
}

// The downloads on their way, by address: every card showing the address waits for the one.
using PictureDownload = platform::async::SharedOperation<DocumentAnswer>;
QHash<QString, std::shared_ptr<PictureDownload>>& downloads() {
    static QHash<QString, std::shared_ptr<PictureDownload>> running;
    return running;
}

QCoro::Task<DocumentAnswer> downloadOnce(QString url) {
    std::shared_ptr<PictureDownload>& slot = downloads()[url];
    if (!slot)
        slot = std::make_shared<PictureDownload>();
    const std::shared_ptr<PictureDownload> download = slot;
    // Without the app's headers: the picture host never sees the token.
    const auto fetch = [url] { return DocumentRequest::getPicture(url, false); };
    std::exception_ptr failure;
    DocumentAnswer answer;
    try {
        QCoro::Task<DocumentAnswer> waiting = download->run(fetch);
        answer = co_await std::move(waiting);
    } catch (...) {
        failure = std::current_exception();
    }
    const auto it = downloads().constFind(url);
    if (it != downloads().cend() && it.value() == download && !download->isRunning())
        downloads().erase(it);
    if (failure)
        std::rethrow_exception(failure);
    co_return answer;
}

} // namespace

CustomNetworkImage::CustomNetworkImage(QString url, std::optional<int> width,
                                       std::optional<int> height, Fit fit, QWidget* errorWidget,
                                       QWidget* parent)
    : QWidget(parent)
    , m_url(std::move(url))
    , m_width(width)
    , m_height(height)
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
    const QSize box = decodeBox();
    const qreal ratio = devicePixelRatioF();
    if (const auto own = ownSizes().constFind(m_url); own != ownSizes().cend()) {
        const QSize decoded = PictureDecoder::decodedSize(*own, box, ratio, decoderFit(m_fit));
        if (const QImage* cached = imageCache().object(cacheKey(m_url, decoded))) {
            showLoaded(*cached);
            return;
        }
    }
    replaceChild(new ImageLoadingPlaceholder(width, height));
    platform::async::fireAndForget(load(m_url, box, ratio), this);
}

QSize CustomNetworkImage::decodeBox() const {
    // Without a given size, at most the screen: the widget is never drawn larger.
    QSize screen(1920, 1080);
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screen = primary->size();
    return {m_width.value_or(screen.width()), m_height.value_or(screen.height())};
}

qint64 CustomNetworkImage::cachedBytes() {
    qint64 total = 0;
    const auto& cache = imageCache();
    for (const QString& key : cache.keys())
        if (const QImage* image = cache.object(key))
            total += image->sizeInBytes();
    return total;
}

int CustomNetworkImage::failureIconSize(std::optional<int> width) {
    return (!width || *width >= 40) ? 30 : 20;
}

void CustomNetworkImage::clearCache() {
    imageCache().clear();
    ownSizes().clear();
}

QCoro::Task<> CustomNetworkImage::load(QString url, QSize box, qreal ratio) {
    QPointer<CustomNetworkImage> self(this);
    const PictureDecoder::Fit fit = decoderFit(m_fit);
    QString key;
    QImage image;
    QString error;
    try {
        QCoro::Task<DocumentAnswer> fetching = downloadOnce(url);
        const DocumentAnswer answer = co_await std::move(fetching);
        const QSize own = PictureDecoder::pictureSize(answer.body);
        if (answer.statusCode < 200 || answer.statusCode >= 300) {
            error = QStringLiteral("HTTP status %1").arg(answer.statusCode);
        } else if (!own.isValid()) {
            error = QStringLiteral("The data is not a picture");
        } else {
            // A bounded record: an address seen once more is only a decode, not a download.
            if (ownSizes().size() > 4096)
                ownSizes().clear();
            ownSizes().insert(url, own);
            key = cacheKey(url, PictureDecoder::decodedSize(own, box, ratio, fit));
            if (const QImage* cached = imageCache().object(key))
                image = *cached; // another card of the same size decoded it meanwhile
            else if ((image = PictureDecoder::decode(answer.body, box, ratio, fit)).isNull())
                error = QStringLiteral("The data is not a picture");
        }
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
    }
    // The decoded picture is kept even when its widget has left the screen meanwhile (a
    // card scrolled away or closed): the next card of the address is drawn from it.
    if (error.isEmpty() && !imageCache().contains(key))
        imageCache().insert(key, new QImage(image),
                            std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    // A widget that left the screen no longer cares about its picture.
    if (self == nullptr)
        co_return;
    if (!error.isEmpty()) {
        AppLogger::d(QStringLiteral("[CustomNetworkImage] Failed to load image: ") +
                     ApiLogText::urlText(url) + QStringLiteral(". Error: ") + error);
        showFailure();
        co_return;
    }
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
