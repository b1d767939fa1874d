// Fixtures of the photo section tests: fake services and clock, the API double, a window with a
// navigator and overlays, a scripted square crop, and helpers that pick a photo through the
// picker sheet as a user does.
#pragma once

#include "support/fake_api_server.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/imageshandler/image_pipeline.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/bottomsheets/generic_image_picker_bottomsheet.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <optional>

namespace imagesectiontest {

inline void drain() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

struct Env {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::async::FakeClock clock;
    platform::async::ScopedClock clockScope{clock};
    testsupport::FakeApiServer server;
    platform::config::AppConfig::ScopedOverride config{server.baseUrl(), server.baseUrl()};
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;
    int cropCalls = 0;
    // Bytes of the cropped file; nothing: the user cancels the crop.
    std::optional<qint64> croppedBytes = 100 * 1024;

    Env() {
        corvane::AppDialogHelper::resetLock();
        platform::nav::RouteEntry root;
        root.name = QStringLiteral("/");
        root.page = [](const platform::nav::RouteSettings&) {
            return new QLabel(QStringLiteral("root"));
        };
        navigator.setRoutes({root});
        navigator.makeCurrent();
        navigator.pushNamed(QStringLiteral("/"));
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(600, 800);
        window.show();
        corvane::ImagePipeline::setCropper([this](QString) -> QCoro::Task<std::optional<QString>> {
            ++cropCalls;
            std::optional<QString> out;
            if (croppedBytes)
                out = fileOf(QStringLiteral("cropped_%1.jpg").arg(cropCalls), *croppedBytes);
            co_return out;
        });
    }
    ~Env() {
        corvane::ImagePipeline::setCropper({});
        while (overlays->closeTop()) {
        }
        window.takeCentralWidget();
        drain();
        platform::state::Registry::instance().removeAll();
        corvane::AppDialogHelper::resetLock();
        drain();
        platform::services::Services::instance().reset();
    }

    // A file of `bytes` bytes in the temporary folder.
    QString fileOf(const QString& name, qint64 bytes) const {
        const QString path = fakes.desktopPaths->temporaryDirectory() + u'/' + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    void answer(const QString& endpoint, const QByteArray& json) {
        server.setAnswer(QStringLiteral("/api/") + endpoint, testsupport::FakeAnswer::json(json));
    }

    [[nodiscard]] QString toast() const {
        return overlays->toast() != nullptr ? overlays->toast()->text() : QString();
    }

    [[nodiscard]] corvane::GenericImagePickerBottomSheet* pickerSheet() const {
        return qobject_cast<corvane::GenericImagePickerBottomSheet*>(overlays->topModalContent());
    }

    // Waits for the picker sheet, clicks "Gallery" and lets the dialog lock go, so the loading
    // dialog of the processing can open.
    bool chooseGallery() {
        if (!QTest::qWaitFor([this] { return pickerSheet() != nullptr; }, 3000))
            return false;
        corvane::KeyboardFocusHelper* stop = pickerSheet()->stopOf(QStringLiteral("Gallery"));
        if (stop == nullptr)
            return false;
        QTest::mouseClick(stop->child(), Qt::LeftButton);
        clock.advance(corvane::AppDialogHelper::releaseDelayMs);
        return true;
    }

    // Runs the event loop until the pick has ended: no page above the root and no dialog.
    bool settle() {
        const bool done = QTest::qWaitFor(
            [this] { return navigator.depth() == 1 && overlays->modalCount() == 0; }, 3000);
        // The lock goes 100 ms after the last dialog closed.
        drain();
        clock.advance(corvane::AppDialogHelper::releaseDelayMs);
        drain();
        return done;
    }
};

} // namespace imagesectiontest
