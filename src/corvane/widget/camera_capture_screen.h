// The black page with the "Loading…" spinner shown while a picture is picked. It starts the
// pick as it is made and closes itself once with the picked file's path, or with nothing
// (cancel, failure, or the camera: this desktop has none). An answer that comes after the page
// left the top of the stack is dropped.
#pragma once

#include "corvane/utils/imageshandler/custom_image_source.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

namespace platform::async {
class PendingResult;
}

namespace corvane {

class CameraCaptureScreen final : public QWidget {
    Q_OBJECT
public:
    explicit CameraCaptureScreen(CustomImageSource source, QWidget* parent = nullptr);

    // Pushes the page on the current navigator; its result is the picked path (a QString) or
    // an invalid QVariant. Null without a navigator.
    static std::shared_ptr<platform::async::PendingResult> show(CustomImageSource source);

    [[nodiscard]] CustomImageSource source() const { return m_source; }
    [[nodiscard]] bool hasClosed() const { return m_closed; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> pick();
    // Closes the page with `path` (empty: nothing) on a later turn of the event loop, so that
    // an answer that came at once still finds the page on the stack.
    void closeWith(QString path);

    CustomImageSource m_source;
    bool m_closed = false;
};

} // namespace corvane
