/*
 * Opens CameraCaptureScreen on a real navigator with a fake or held file picker and checks how the
 * PendingResult from show() ends. The init() slot makes the navigator current before a test calls
 * show(), which is handed a source but no navigator. A root page lies below the screen, so depth
 * is 2 while the screen is on top and 1 once it has closed. The tests cover a pick, a cancel, a
 * picker that throws, the camera source, and an answer that comes after the screen was left or
 * covered.
 */
#include "support/log_capture.h"
#include "support/test_registry.h"

#include "corvane/widget/camera_capture_screen.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/fakes/fake_file_picker.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <qcoro/qcorosignal.h>

#include <stdexcept>

using corvane::CameraCaptureScreen;
using corvane::CustomImageSource;
using platform::async::PendingResult;

namespace {

// Sends deferred deletes explicitly, because processEvents() does not by itself run those queued
// at the same loop level. Four rounds are made since handling one event can post another deletion
// or event.
void drain() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

// A picker whose answer the test gives later, or that fails.
class HeldFilePicker final : public QObject, public platform::services::FilePicker {
    Q_OBJECT
public:
    // Read when pickFiles() is called, so it has to be set before the screen opens.
    bool fail = false;
    // Goes up in the same uninterrupted run that reaches the co_await below. Once a test sees 1
    // here, the coroutine is already listening and an emitted answer is not lost.
    int asked = 0;
    QCoro::Task<QStringList> pickFiles(platform::services::FilePickRequest /*request*/) override {
        ++asked;
        // Inside a coroutine the exception is stored in the returned task and comes out where the
        // caller awaits it, not at the call itself.
        if (fail)
            throw std::runtime_error("picker broke");
        // Ties the wait to this object's own signal; the list passed to answered() becomes the
        // value of the co_await.
        auto answer = qCoro(this, &HeldFilePicker::answered);
        const QStringList paths = co_await answer;
        co_return paths;
    }
signals:
    void answered(QStringList paths);
};

class CameraCaptureScreenTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<platform::nav::Navigator> navigator;

    std::shared_ptr<PendingResult> openCamera(CustomImageSource source) {
        auto pending = CameraCaptureScreen::show(source);
        return pending;
    }

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        window = std::make_unique<QMainWindow>();
        navigator = std::make_unique<platform::nav::Navigator>();
        platform::nav::RouteEntry root;
        root.name = QStringLiteral("/");
        root.page = [](const platform::nav::RouteSettings&) {
            return new QLabel(QStringLiteral("root"));
        };
        navigator->setRoutes({root});
        navigator->makeCurrent();
        navigator->pushNamed(QStringLiteral("/"));
        window->setCentralWidget(navigator->host());
        window->resize(400, 600);
        window->show();
    }
    void cleanup() {
        // The host is taken out of the window first, so that destroying the window cannot delete
        // it along with its children. The first drain() finishes page deletions while the
        // navigator still exists, and the second handles what the two resets have queued.
        window->takeCentralWidget();
        drain();
        navigator.reset();
        window.reset();
        drain();
    }

    void galleryPickClosesWithResult_data() {
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QVariant>("result");
        QTest::newRow("a file") << QStringList{QStringLiteral("/tmp/front.jpg")}
                                << QVariant(QStringLiteral("/tmp/front.jpg"));
        // No answer is queued for this row, so the fake picker's reply to an unprepared request
        // plays the part of a cancel and must give an invalid QVariant.
        QTest::newRow("cancelled") << QStringList() << QVariant();
    }
    void galleryPickClosesWithResult() {
        QFETCH(QStringList, picked);
        QFETCH(QVariant, result);
        if (!picked.isEmpty())
            fakes.filePicker->queueResult(picked);
        auto pending = openCamera(CustomImageSource::gallery);
        QVERIFY(pending != nullptr);
        // Looked up before the event loop runs: show() must return with the screen still open,
        // even when an answer is already waiting.
        auto* page = qobject_cast<CameraCaptureScreen*>(navigator->currentPage());
        QVERIFY(page != nullptr);
        QTRY_VERIFY(pending->isDone());
        QCOMPARE(pending->value(), result);
        QCOMPARE(navigator->depth(), 1);
        QCOMPARE(fakes.filePicker->requests().size(), 1);
        const auto request = fakes.filePicker->requests().constFirst();
        QCOMPARE(request.type, platform::services::FilePickType::Image);
        QVERIFY(!request.allowMultiple);
    }

    void failingPickerClosesWithNothing() {
        auto picker = std::make_shared<HeldFilePicker>();
        picker->fail = true;
        // Replaces the picker from init() and has to come before the screen opens, or the request
        // would go to the old one.
        platform::services::Services::instance().setFilePicker(picker);
        testsupport::LogCapture log;
        auto pending = openCamera(CustomImageSource::gallery);
        QVERIFY(pending != nullptr);
        QTRY_VERIFY(pending->isDone());
        // A failure ends in the same empty result as a cancel; the log line checked below is what
        // tells them apart here.
        QCOMPARE(pending->value(), QVariant());
        QCOMPARE(navigator->depth(), 1);
        QVERIFY(log.joined().contains(QStringLiteral("picker broke")));
    }

    void cameraClosesWithNothingWithoutPicker() {
        testsupport::LogCapture log;
        auto pending = openCamera(CustomImageSource::camera);
        QVERIFY(pending != nullptr);
        QTRY_VERIFY(pending->isDone());
        QCOMPARE(pending->value(), QVariant());
        QCOMPARE(navigator->depth(), 1);
        // The camera source must close the screen without asking for a file, so the fake has
        // recorded no request.
        QCOMPARE(fakes.filePicker->requests().size(), 0);
        QVERIFY(log.joined().contains(QStringLiteral("[CameraCaptureScreen]")));
    }

    void lateAnswerAfterPopDoesNothing() {
        auto picker = std::make_shared<HeldFilePicker>();
        platform::services::Services::instance().setFilePicker(picker);
        auto pending = openCamera(CustomImageSource::gallery);
        QVERIFY(pending != nullptr);
        QTRY_COMPARE(picker->asked, 1);
        QPointer<QWidget> page = navigator->currentPage();
        // The user leaves the page, and another page is pushed in its place.
        QVERIFY(navigator->back(QStringLiteral("left")));
        QTRY_VERIFY(pending->isDone());
        // Brings the depth back to 2, as it was with the camera screen open. A late answer that
        // simply popped the top page would close this one, giving depth 1 and a finished next.
        auto next = navigator->push(
            [](const platform::nav::RouteSettings&) { return new QLabel(QStringLiteral("next")); },
            QStringLiteral("/next"));
        QCOMPARE(navigator->depth(), 2);
        emit picker->answered({QStringLiteral("/tmp/late.jpg")});
        drain();
        QCOMPARE(pending->value(), QVariant(QStringLiteral("left")));
        QCOMPARE(navigator->depth(), 2);
        QVERIFY(!next->isDone());
    }

    // Root, camera screen and the new page make depth 3. The camera screen is still open but no
    // longer on top, so popping the top page on its answer would close the wrong one. The test
    // expects the answer to move nothing and leave both results pending.
    void coveredPageIsNotClosedFromBelow() {
        auto picker = std::make_shared<HeldFilePicker>();
        platform::services::Services::instance().setFilePicker(picker);
        auto pending = openCamera(CustomImageSource::gallery);
        QTRY_COMPARE(picker->asked, 1);
        auto next = navigator->push(
            [](const platform::nav::RouteSettings&) { return new QLabel(QStringLiteral("next")); },
            QStringLiteral("/next"));
        emit picker->answered({QStringLiteral("/tmp/late.jpg")});
        drain();
        QCOMPARE(navigator->depth(), 3);
        QVERIFY(!pending->isDone());
        QVERIFY(!next->isDone());
    }
};

VELKORA_TEST(CameraCaptureScreenTest)
#include "tst_camera_capture_screen.moc"
