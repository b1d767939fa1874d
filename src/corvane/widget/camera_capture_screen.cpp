#include "corvane/widget/camera_capture_screen.h"

#include "corvane/core/app_logger.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/services/file_picker.h"
#include "platform/services/services.h"

#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

CameraCaptureScreen::CameraCaptureScreen(CustomImageSource source, QWidget* parent)
    : QWidget(parent)
    , m_source(source) {
    setObjectName(QStringLiteral("cameraCaptureScreen"));
    auto* layout = new QVBoxLayout(this);
    auto* spinner = new ScrollToLoadSpinner(true, 0, 24, Qt::white);
    spinner->setObjectName(QStringLiteral("cameraCaptureSpinner"));
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    platform::async::fireAndForget(pick(), this);
}

std::shared_ptr<platform::async::PendingResult>
CameraCaptureScreen::show(CustomImageSource source) {
    auto* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr)
        return nullptr;
    return navigator->push(
        [source](const platform::nav::RouteSettings&) -> QWidget* {
            return new CameraCaptureScreen(source);
        },
        QStringLiteral("/camera-capture"));
}

QCoro::Task<> CameraCaptureScreen::pick() {
    QPointer<CameraCaptureScreen> self(this);
    if (m_source == CustomImageSource::camera) {
        // The desktop pickers offer no camera: nothing to capture.
        AppLogger::d(QStringLiteral("[CameraCaptureScreen] No camera on this device"));
        closeWith(QString());
        co_return;
    }
    QString path;
    try {
        platform::services::FilePickRequest request;
        request.type = platform::services::FilePickType::Image;
        request.allowMultiple = false;
        // The file is handed back as picked, never re-encoded.
        auto picking = platform::services::Services::instance().filePicker().pickFiles(request);
        const QStringList paths = co_await picking;
        if (!paths.isEmpty())
            path = paths.constFirst();
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("[CameraCaptureScreen] Picking failed: "),
                     QString::fromUtf8(error.what()));
    }
    if (self == nullptr)
        co_return;
    closeWith(path);
}

void CameraCaptureScreen::closeWith(QString path) {
    QPointer<CameraCaptureScreen> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, path] {
            if (self == nullptr || self->m_closed)
                return;
            auto* navigator = platform::nav::Navigator::current();
            // Only while this page is still the one shown: a page popped or covered meanwhile
            // must not take another page down with it.
            if (navigator == nullptr || navigator->currentPage() != self.data())
                return;
            self->m_closed = true;
            navigator->back(path.isEmpty() ? QVariant() : QVariant(path));
        },
        Qt::QueuedConnection);
}

void CameraCaptureScreen::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

} // namespace corvane
