/*
 * Opens the reviews page through the app's route table and works it with mouse and keys against
 * the API double, checking the buttons, sheets, dialogs and requests that follow. A test sets the
 * list answer first, because openScreen() returns only after the first list has been asked for and
 * loaded. After each later action the test waits for the request to reach the server and then
 * calls settle(), so the checks see the redrawn page. cardActions() is the exception: it tests the
 * rule for the card's buttons without a window.
 */
#include "support/test_registry.h"

#include "review_fixture.h"

#include "corvane/pages/app_pages.h"
#include "corvane/screens/garage/garage_review.h"
#include "corvane/screens/garage/garage_review_controller.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/review/review_item_card.h"
#include "corvane/widget/review/review_reply_item.h"
#include "platform/ui/overlay_host.h"

#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using corvane::GarageReview;
using corvane::GarageReviewController;
using corvane::ReviewItemCard;
using reviewtest::Environment;
using testsupport::FakeAnswer;

namespace {

// Waits until the controller's requests have ended, then lets the screen redraw.
void settle(GarageReviewController* controller) {
    // If loading has already ended, no further change would come to stop the loop, so the loop
    // runs only while the flag is on.
    if (controller->isLoading.get()) {
        QEventLoop loop;
        // The listener captures loop by reference. Its handle is declared after loop and is
        // therefore destroyed before it.
        const auto done = controller->isLoading.listen([&loop](bool busy) {
            if (!busy)
                loop.quit();
        });
        loop.exec();
    }
    logouttest::drainEvents();
}

// Opens "/garagereviews" through the app's route table and waits for the first list.
GarageReview* openScreen(logouttest::AppWindow& app, Environment& env) {
    // The garage page goes underneath, so that the reviews page is opened on top of another page.
    app.navigator.replaceAllNamed(QStringLiteral("/garage"));
    app.navigator.pushNamed(QStringLiteral("/garagereviews"));
    // Null if the route produced some other kind of page; callers check for null before they use
    // the screen.
    auto* screen = qobject_cast<GarageReview*>(app.navigator.currentPage());
    if (screen == nullptr)
        return nullptr;
    // Waiting for the request first ensures that the load has begun; otherwise settle() could find
    // the flag still off and return too early. This is list request number 1, so tests that reload
    // wait for 2 and up.
    if (!env.server->waitForRequestsTo(reviewtest::kList, 1))
        return nullptr;
    settle(screen->controller());
    return screen;
}

QList<ReviewItemCard*> cardsOf(GarageReview* screen) {
    // Tests index the result in list order: with twoReviews(), 0 is Asha's review 11 and 1 is the
    // replied review 12.
    return screen->findChildren<ReviewItemCard*>();
}

// A hidden button counts as missing, so a null result means that the user cannot see such a
// button, whether or not the widget exists.
QPushButton* buttonIn(QWidget* parent, const QString& text) {
    for (auto* button : parent->findChildren<QPushButton*>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

// Writes a PNG into a "gallery" folder next to the test program, for people to look at; no test
// compares it. Events are drained first so that the picture shows the finished layout.
void saveGallery(logouttest::AppWindow& app, const QString& name) {
    logouttest::drainEvents();
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    app.window.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Builds a review for the button rule alone, with just the fields that vary: the id, the replied
// flag and the replies.
corvane::ReviewListReview review(std::optional<qint64> id, bool withReplies, bool replied) {
    corvane::ReviewListReview r;
    r.id = id;
    r.replayAddByCheck = replied ? QStringLiteral("1") : QStringLiteral("0");
    QList<corvane::ReviewListReviewReplyList> replies;
    if (withReplies) {
        corvane::ReviewListReviewReplyList reply;
        reply.id = 7;
        reply.message = QStringLiteral("Thanks");
        replies.append(reply);
    }
    // Set in both cases, so "no replies" means an empty list here, not an unset one.
    r.replyList = replies;
    return r;
}

} // namespace

class GarageReviewScreenTest : public QObject {
    Q_OBJECT
private slots:
    // The card actions by viewer, replies and the replied flag.
    void cardActions_data() {
        // The first three columns are the input and the last four the expected buttons. The rows
        // amount to this: a customer gets only the review delete; a business can always manage
        // replies, gets "Reply" while the flag is 0, and gets "Reply to this review" only if there
        // are no replies either.
        QTest::addColumn<bool>("customer");
        QTest::addColumn<bool>("withReplies");
        QTest::addColumn<bool>("replied");
        QTest::addColumn<bool>("reply");
        QTest::addColumn<bool>("deleteReview");
        QTest::addColumn<bool>("manage");
        QTest::addColumn<bool>("replyToReview");
        QTest::newRow("business, no replies, not replied")
            << false << false << false << true << false << true << true;
        QTest::newRow("business, no replies, replied")
            << false << false << true << false << false << true << false;
        // The flag and the list are separate inputs: a reply is present but the flag is 0, so
        // "Reply" stays while "Reply to this review" goes.
        QTest::newRow("business, replies of others, not replied")
            << false << true << false << true << false << true << false;
        QTest::newRow("business, replies, replied")
            << false << true << true << false << false << true << false;
        QTest::newRow("customer, no replies, not replied")
            << true << false << false << false << true << false << false;
        QTest::newRow("customer, replies, replied")
            << true << true << true << false << true << false << false;
    }
    void cardActions() {
        QFETCH(bool, customer);
        QFETCH(bool, withReplies);
        QFETCH(bool, replied);
        QFETCH(bool, reply);
        QFETCH(bool, deleteReview);
        QFETCH(bool, manage);
        QFETCH(bool, replyToReview);
        // Each row runs with id 11 and with no id, and expects the same buttons: a missing id does
        // not hide an action. What such a button does when pressed is tested in
        // actionsWithoutIdsOpenNothing().
        for (const std::optional<qint64> id :
             {std::optional<qint64>(11), std::optional<qint64>()}) {
            const auto actions =
                GarageReview::cardActionsFor(review(id, withReplies, replied), customer);
            QCOMPARE(actions.reply, reply);
            QCOMPARE(actions.deleteReview, deleteReview);
            QCOMPARE(actions.manageReplies, manage);
            QCOMPARE(actions.replyToReview, replyToReview);
        }
    }

    // A business replies: the trimmed text goes out once, however often the button is pressed.
    void businessReplies() {
        Environment env;
        env.server->setAnswer(reviewtest::kList, FakeAnswer::json(reviewtest::twoReviews()));
        // The real route table is needed here, since openScreen() opens pages by their route
        // names.
        logouttest::AppWindow app(corvane::AppPages::routes());
        GarageReview* screen = openScreen(app, env);
        QVERIFY(screen != nullptr);
        QVERIFY(!screen->viewerIsCustomer());
        QCOMPARE(screen->shownState(), QStringLiteral("list"));
        const auto cards = cardsOf(screen);
        QCOMPARE(cards.size(), 2);
        // Review 12 came without a user name, so the card falls back to this text.
        QCOMPARE(cards.at(1)->params().userName, QStringLiteral("Unknown User"));
        QCOMPARE(cards.at(1)->replyItems().size(), 1);
        QCOMPARE(cards.at(1)->replyItems().at(0)->menuEntries(),
                 (QStringList{QStringLiteral("Edit"), QStringLiteral("Delete")}));
        // Review 12 has its replied flag at "1", so it offers no further reply, while review 11
        // offers both ways to reply.
        QVERIFY(buttonIn(cards.at(1), QStringLiteral("Reply")) == nullptr);
        QVERIFY(buttonIn(cards.at(0), QStringLiteral("Reply to this review")) != nullptr);
        saveGallery(app, QStringLiteral("reviews_business"));

        QPushButton* reply = buttonIn(cards.at(0), QStringLiteral("Reply"));
        QVERIFY(reply != nullptr);
        QTest::mouseClick(reply, Qt::LeftButton);
        logouttest::drainEvents();
        QWidget* sheet = app.overlays->topModalContent();
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->objectName(), QStringLiteral("replySheet"));
        QPushButton* send = buttonIn(sheet, QStringLiteral("Send Reply"));
        QVERIFY(send != nullptr);
        // The field is still empty, so there is nothing to send yet.
        QVERIFY(!send->isEnabled());
        auto* field = sheet->findChild<corvane::BorderTextField*>();
        QVERIFY(field != nullptr);
        QTest::keyClicks(field->editor(), QStringLiteral("   "));
        QVERIFY(!send->isEnabled()); // blank text is not sent
        QTest::keyClicks(field->editor(), QStringLiteral("thanks for visiting  "));
        QVERIFY(send->isEnabled());
        saveGallery(app, QStringLiteral("reviews_reply_sheet"));
        // The field now holds the three leading blanks, the text and two trailing blanks; the
        // request must carry only the text between them.
        const QString expected = field->text().trimmed();
        QCOMPARE(expected, QStringLiteral("thanks for visiting"));

        // Holding the answer back keeps the request open for as long as the test needs, so the
        // second press surely falls within it.
        env.server->setAnswer(reviewtest::kAdd, FakeAnswer::json(R"({"status":1})").heldBack());
        QTest::mouseClick(send, Qt::LeftButton);
        QVERIFY(env.server->waitForHeld(reviewtest::kAdd, 1));
        QVERIFY(!send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton); // a second press during the request
        // Still one request after two presses: the disabled button ignored the second.
        QCOMPARE(env.server->requestsTo(reviewtest::kAdd).size(), 1);
        // The id is the string "11", though the list gave the number 11. The extra parentheses
        // keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(env.server->requestsTo(reviewtest::kAdd).first().json(),
                 (boost::json::value(boost::json::object{{"review_id", "11"},
                                                         {"message", expected.toStdString()}})));
        QVERIFY(env.server->releaseHeld(reviewtest::kAdd));
        // The reload follows a successful write, so a second list request shows that the released
        // answer was taken as a success.
        QVERIFY(env.server->waitForRequestsTo(reviewtest::kList, 2));
        settle(screen->controller());
        QCOMPARE(app.overlays->modalCount(), 0); // the sheet closed on success
        // Only the sheet may close; the reviews page itself has to remain on top.
        QCOMPARE(app.navigator.currentPage(), screen);
    }

    // A refused reply leaves the sheet open with its text.
    void aRefusedReplyKeepsTheSheet() {
        Environment env;
        env.server->setAnswer(reviewtest::kList, FakeAnswer::json(reviewtest::twoReviews()));
        // Status 0 without a message, so the toast at the end is the fixed failure text.
        env.server->setAnswer(reviewtest::kAdd, FakeAnswer::json(R"({"status":0})"));
        logouttest::AppWindow app(corvane::AppPages::routes());
        GarageReview* screen = openScreen(app, env);
        QVERIFY(screen != nullptr);
        // Opens the sheet directly with review id 11; the way there through a card's button is
        // covered by businessReplies().
        screen->showReplySheet(QStringLiteral("11"));
        logouttest::drainEvents();
        QWidget* sheet = app.overlays->topModalContent();
        QVERIFY(sheet != nullptr);
        auto* field = sheet->findChild<corvane::BorderTextField*>();
        QTest::keyClicks(field->editor(), QStringLiteral("Noted"));
        QTest::mouseClick(buttonIn(sheet, QStringLiteral("Send Reply")), Qt::LeftButton);
        // Once the request has arrived the write is under way, so settle() waits for its end and
        // not for an earlier idle moment.
        QVERIFY(env.server->waitForRequestsTo(reviewtest::kAdd, 1));
        settle(screen->controller());
        // Comparing the pointer shows that it is the same sheet, not a new one opened in its
        // place.
        QCOMPARE(app.overlays->topModalContent(), sheet);
        QCOMPARE(field->text(), QStringLiteral("Noted"));
        // The button was off during the request and has to come back, so that the user can try
        // again with the text still there.
        QVERIFY(buttonIn(sheet, QStringLiteral("Send Reply"))->isEnabled());
        QCOMPARE(app.toastText(), QStringLiteral("Failed to add reply"));
    }

    // A customer sees only "Delete", and deleting posts the review's id.
    void customerDeletesAReview() {
        Environment env(QStringLiteral("customer"));
        env.server->setAnswer(reviewtest::kList, FakeAnswer::json(reviewtest::twoReviews()));
        env.server->setAnswer(reviewtest::kDelete, FakeAnswer::json(R"({"status":1})"));
        logouttest::AppWindow app(corvane::AppPages::routes());
        GarageReview* screen = openScreen(app, env);
        QVERIFY(screen != nullptr);
        QVERIFY(screen->viewerIsCustomer());
        const auto cards = cardsOf(screen);
        QCOMPARE(cards.size(), 2);
        QVERIFY(buttonIn(cards.at(0), QStringLiteral("Reply")) == nullptr);
        QVERIFY(buttonIn(cards.at(0), QStringLiteral("Reply to this review")) == nullptr);
        // A customer sees the reply on review 12 but gets no "Edit" or "Delete" for it.
        QVERIFY(cards.at(1)->replyItems().at(0)->menuEntries().isEmpty());
        saveGallery(app, QStringLiteral("reviews_customer"));

        QPushButton* del = buttonIn(cards.at(0), QStringLiteral("Delete"));
        QVERIFY(del != nullptr);
        QTest::mouseClick(del, Qt::LeftButton);
        logouttest::drainEvents();
        // The click on the card only asks; the request goes out after the dialog's own "Delete"
        // button is pressed.
        auto* dialog = app.topDialog<corvane::CustomLogoutDialog>();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Delete"));
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QVERIFY(env.server->waitForRequestsTo(reviewtest::kDelete, 1));
        // The key is review_id. With replay_id the same endpoint would be asked to delete a reply.
        QCOMPARE(env.server->requestsTo(reviewtest::kDelete).first().json(),
                 (boost::json::value(boost::json::object{{"review_id", "11"}})));
        settle(screen->controller());
        QCOMPARE(app.toastText(), QStringLiteral("Review deleted"));
        QCOMPARE(app.navigator.currentPage(), screen);
    }

    // A review or reply without an id: its actions show but open nothing, except "Edit".
    void actionsWithoutIdsOpenNothing_data() {
        QTest::addColumn<QString>("loginType");
        QTest::newRow("business") << QStringLiteral("garage");
        QTest::newRow("customer") << QStringLiteral("customer");
    }
    void actionsWithoutIdsOpenNothing() {
        QFETCH(QString, loginType);
        Environment env(loginType);
        // Neither the review nor its reply has an id, but both have text to show, so the card and
        // its buttons appear as usual.
        env.server->setAnswer(
            reviewtest::kList,
            FakeAnswer::json(R"({"status":1,"review":[{"user_name":"Ravi","rating":3,)"
                             R"("replay_add_by_check":"0","reply_list":[{"message":"Hello"}]}]})"));
        logouttest::AppWindow app(corvane::AppPages::routes());
        GarageReview* screen = openScreen(app, env);
        QVERIFY(screen != nullptr);
        const auto cards = cardsOf(screen);
        QCOMPARE(cards.size(), 1);
        const bool customer = loginType == QLatin1String("customer");
        // Each viewer is tested with the button that viewer has: "Delete" for a customer, "Reply"
        // for a business.
        QPushButton* action =
            buttonIn(cards.at(0), customer ? QStringLiteral("Delete") : QStringLiteral("Reply"));
        QVERIFY(action != nullptr);
        QTest::mouseClick(action, Qt::LeftButton);
        logouttest::drainEvents();
        QCOMPARE(app.overlays->modalCount(), 0);
        // The rest concerns the reply's menu, which has no entries for a customer.
        if (customer)
            return;
        auto* reply = cards.at(0)->replyItems().at(0);
        // True means that the menu has the entry and it was triggered, so the missing dialog is
        // due to the missing id and not to a missing entry.
        QVERIFY(reply->triggerMenuEntry(QStringLiteral("Delete")));
        logouttest::drainEvents();
        QCOMPARE(app.overlays->modalCount(), 0);
        // "Edit" does open its sheet without an id, filled with the reply's present text, "Hello".
        QVERIFY(reply->triggerMenuEntry(QStringLiteral("Edit")));
        logouttest::drainEvents();
        QWidget* sheet = app.overlays->topModalContent();
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("sheetHeading"))->text(),
                 QStringLiteral("Edit reply"));
        QVERIFY(buttonIn(sheet, QStringLiteral("Update Reply")) != nullptr);
        QCOMPARE(sheet->findChild<corvane::BorderTextField*>()->text(), QStringLiteral("Hello"));
    }

    // No reviews: the empty state, and the refresh button (and F5) load again.
    void emptyStateRefreshes() {
        Environment env;
        env.server->setAnswer(reviewtest::kList, FakeAnswer::json(reviewtest::emptyList()));
        logouttest::AppWindow app(corvane::AppPages::routes());
        GarageReview* screen = openScreen(app, env);
        QVERIFY(screen != nullptr);
        QCOMPARE(screen->shownState(), QStringLiteral("empty"));
        QVERIFY(screen->findChild<QLabel*>(QStringLiteral("emptyTitle")) != nullptr);
        saveGallery(app, QStringLiteral("reviews_empty"));
        // Changing the answer after the first load means that the page can reach the "list" state
        // only by loading again.
        env.server->setAnswer(reviewtest::kList, FakeAnswer::json(reviewtest::twoReviews()));
        QTest::mouseClick(buttonIn(screen, QStringLiteral("Refresh")), Qt::LeftButton);
        // Counts run from the start of the test: the first request came from openScreen(), the
        // second from the button and the third from F5.
        QVERIFY(env.server->waitForRequestsTo(reviewtest::kList, 2));
        settle(screen->controller());
        QCOMPARE(screen->shownState(), QStringLiteral("list"));
        // The key goes to the page itself, with no child widget picked out as the target.
        QTest::keyClick(screen, Qt::Key_F5);
        QVERIFY(env.server->waitForRequestsTo(reviewtest::kList, 3));
        settle(screen->controller());
    }
};

VELKORA_TEST(GarageReviewScreenTest)
#include "tst_garage_review_screen.moc"
