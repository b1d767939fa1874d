// The confirmation before a review of the public business page is deleted, driven with the
// mouse and keys against the API double.
#include "support/test_registry.h"

#include "review_fixture.h"

#include "corvane/screens/garage/garage_review_controller.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/helper/review_dialog_helper.h"
#include "support/fake_answer.h"

#include <boost/json/parse.hpp>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using corvane::CustomLogoutDialog;
using corvane::GarageReviewController;
using corvane::ReviewDialogHelper;
using reviewtest::Environment;
using reviewtest::kDelete;
using testsupport::FakeAnswer;

namespace {

// The page's controller as the dialog sees it: its delete is the customer review delete.
struct ProfileController {
    // Each instance owns its own review controller, held by a shared pointer.
    std::shared_ptr<GarageReviewController> reviews = std::make_shared<GarageReviewController>();
    // Forwards to deleteUserReview(), which posts review_id. The controller's own deleteReview()
    // would post the id as replay_id, that of a reply.
    QCoro::Task<bool> deleteReview(QString id) { return reviews->deleteUserReview(std::move(id)); }
};

// Polls for up to five seconds while events keep running, so network answers and coroutines can
// advance; returns as soon as the condition holds, and false if it never does.
bool waitFor(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 5000);
}

// Waits until the dialog is on screen and not merely created, so that the mouse clicks that follow
// can reach its buttons. Null if none turned up in time.
CustomLogoutDialog* shownDialog(logouttest::AppWindow& app) {
    CustomLogoutDialog* dialog = nullptr;
    waitFor([&] {
        dialog = app.topDialog<CustomLogoutDialog>();
        return dialog != nullptr && dialog->isVisible();
    });
    return dialog;
}

} // namespace

class ReviewDeleteDialogTest : public QObject {
    Q_OBJECT
private slots:
    // A number becomes its decimal text, 11 to "11", and text is passed through as it is. A null
    // id and a missing one both give an empty string.
    void reviewId_data() {
        QTest::addColumn<QByteArray>("review");
        QTest::addColumn<QString>("id");
        QTest::newRow("number") << QByteArray(R"({"id":11})") << "11";
        QTest::newRow("text") << QByteArray(R"({"id":"r-7"})") << "r-7";
        QTest::newRow("null") << QByteArray(R"({"id":null})") << "";
        QTest::newRow("absent") << QByteArray(R"({"message":"ok"})") << "";
    }
    void reviewId() {
        QFETCH(QByteArray, review);
        QFETCH(QString, id);
        // The parsed value is a temporary that lives to the end of this full expression, so the
        // object inside it is valid throughout the call.
        QCOMPARE(
            ReviewDialogHelper::reviewIdOf(boost::json::parse(review.toStdString()).as_object()),
            id);
    }

    // Both rows send the same request; only the status in the answer decides whether the caller is
    // told of a deletion.
    void deleteAsksTheServer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("reported");
        QTest::newRow("deleted") << QByteArray(R"({"status":1,"message":"ok"})") << true;
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"no"})") << false;
    }
    void deleteAsksTheServer() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, reported);
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(kDelete, FakeAnswer::json(answer));
        // Needed for the "deleted" row, where the controller loads the list again after its
        // success.
        env.server->setAnswer(reviewtest::kList, FakeAnswer::json(reviewtest::emptyList()));
        auto profile = std::make_shared<ProfileController>();
        QStringList deleted;
        // The callback stores the id it is given, so the test can check both that it ran and for
        // which review.
        ReviewDialogHelper::showDeleteReviewDialog(
            &app.window, [&deleted](QString id) { deleted.append(id); }, profile,
            boost::json::parse(R"({"id":11,"message":"Quick service"})").as_object());
        CustomLogoutDialog* dialog = shownDialog(app);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text(),
                 QStringLiteral("Delete Review"));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text(),
                 QStringLiteral("Are you sure you want to delete this review?"));
        QCOMPARE(dialog->color(), QColor(0xF4, 0x43, 0x36));
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Delete"));
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        // The dialog closes at once, before the answer.
        QVERIFY(waitFor([&] { return app.overlays->modalCount() == 0; }));
        QVERIFY(env.server->waitForRequestsTo(kDelete, 1));
        // Raw bytes are compared here, so the exact spelling of the body counts, including that
        // the number 11 went out as a string.
        QCOMPARE(env.server->requestsTo(kDelete).first().body, QByteArray(R"({"review_id":"11"})"));
        if (reported) {
            // The callback depends on the server's answer and may come well after the dialog has
            // closed, so it is waited for.
            QVERIFY(waitFor([&] { return !deleted.isEmpty(); }));
            QCOMPARE(deleted, QStringList{QStringLiteral("11")});
        } else {
            // Nothing signals a callback that does not come, so a round trip with the server is
            // made first and the list is checked after it.
            QVERIFY(env.server->roundTrip());
            QVERIFY(deleted.isEmpty());
        }
    }

    // Cancel and Esc close the dialog. A click outside leaves it open, so that row has to finish
    // with Cancel.
    void cancelEscAndOutsideSendNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("click outside") << "outside";
    }
    void cancelEscAndOutsideSendNothing() {
        QFETCH(QString, how);
        Environment env;
        logouttest::AppWindow app;
        bool called = false;
        // This call passes a plain function and a ready id instead of a controller and a JSON
        // object. The function reports success without any request, so a delete started by mistake
        // would show up in called.
        ReviewDialogHelper::showDeleteReviewDialog(
            &app.window, [&called](QString) { called = true; },
            [](QString) -> QCoro::Task<bool> { co_return true; }, QStringLiteral("11"));
        CustomLogoutDialog* dialog = shownDialog(app);
        QVERIFY(dialog != nullptr);
        if (how == QLatin1String("cancel")) {
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        } else if (how == QLatin1String("esc")) {
            // The window is made active and the button focused so that Esc arrives as it would
            // from a user at the keyboard.
            QApplication::setActiveWindow(&app.window);
            dialog->cancelButton()->setFocus();
            QTest::keyClick(dialog->cancelButton(), Qt::Key_Escape);
        } else {
            // A point 3 pixels in from the layer's top left corner lies outside the dialog.
            QTest::mouseClick(app.overlays->topLayer(), Qt::LeftButton, {}, QPoint(3, 3));
            QVERIFY(env.server->roundTrip());
            // Still one modal after the click and a round trip: clicking beside the dialog neither
            // confirms nor dismisses it.
            QCOMPARE(app.overlays->modalCount(), 1);
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        }
        QVERIFY(waitFor([&] { return app.overlays->modalCount() == 0; }));
        // Gives a late callback or request the time to appear before the two checks that there was
        // none.
        QVERIFY(env.server->roundTrip());
        QVERIFY(!called);
        QCOMPARE(env.server->requests().size(), 0);
    }
};

VELKORA_TEST(ReviewDeleteDialogTest)
#include "tst_review_delete_dialog.moc"
