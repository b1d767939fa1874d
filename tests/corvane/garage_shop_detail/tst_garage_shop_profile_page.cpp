// The public business page offscreen: the empty page, what the record shows (title fallbacks,
// the category line, the status cards, contacts), the bottom bar by viewer, the edit form's
// arguments by tab, and a customer's review written, edited and deleted through the sheet and
// the confirmation against the API double.
#include "support/test_registry.h"

#include "profile_fixture.h"

#include "corvane/screens/user/favourites/user_faviourite.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/review/review_input_widget.h"
#include "corvane/widget/review/reviews_card.h"
#include "corvane/widget/screen/garage_shop_detail/garage_shop_profile_page.h"
#include "support/run_task.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using corvane::GarageShopProfilePage;
using corvane::ReviewInputWidget;
using corvane::ReviewsCard;
using profiletest::Environment;
using testsupport::FakeAnswer;

namespace {

const QString kRoute = QStringLiteral("/garageShopProfile");
// This must be the same name that the page pushes for its edit form. With another name editOpened
// would stay 0.
const QString kEditRoute = QStringLiteral("/salesgarageeditlist");

// A window with the page's route and an edit form that records its arguments.
struct Window {
    // The edit route's lambda writes to these two members through this. They are declared before
    // app so that they exist before the navigator and outlive it, and a Window must not be copied
    // or moved once it is built.
    QVariantMap editArguments;
    int editOpened = 0;
    logouttest::AppWindow app{routes()};

    QList<platform::nav::RouteEntry> routes() {
        platform::nav::RouteEntry page;
        page.name = kRoute;
        page.page = [](const platform::nav::RouteSettings&) { return new GarageShopProfilePage(); };
        platform::nav::RouteEntry edit;
        edit.name = kEditRoute;
        // The real form is not needed, because the tests look at the arguments passed to it and at
        // how often it is opened.
        edit.page = [this](const platform::nav::RouteSettings& settings) {
            editArguments = settings.arguments.toMap();
            ++editOpened;
            return new QLabel(QStringLiteral("edit form"));
        };
        return {page, edit};
    }

    // Shows the record the way the program does, by pushing the route with its arguments. The
    // environment with the viewer's role has to exist before this call. The result is null if the
    // page on top is not the profile page.
    GarageShopProfilePage* open(const boost::json::object& record, std::optional<int> tab = {}) {
        QVariantMap arguments{
            {QStringLiteral("garage"), QVariant::fromValue(profiletest::garageOf(record))}};
        if (tab)
            arguments.insert(QStringLiteral("tabIndex"), *tab);
        app.navigator.pushNamed(kRoute, arguments);
        logouttest::drainEvents();
        return qobject_cast<GarageShopProfilePage*>(app.navigator.currentPage());
    }
};

QString textOf(QWidget* root, const QString& name) {
    auto* label = root ? root->findChild<QLabel*>(name) : nullptr;
    return label ? label->text() : QStringLiteral("<none>");
}

QString cardValue(QWidget* page, const QString& card, const QString& part) {
    return textOf(page->findChild<QWidget*>(card), part);
}

// Reads the captions from the real widgets in child order. A page without a bar gives an empty
// list.
QStringList barButtons(QWidget* page) {
    QStringList texts;
    if (QWidget* bar = page->findChild<QWidget*>(QStringLiteral("profileBottomBar")))
        for (auto* button : bar->findChildren<QPushButton*>())
            texts << button->text();
    return texts;
}

// Star Motors with its reviews replaced. The second value is the viewer's own mark as text: "1"
// when he has already reviewed the business, "0" when he may still write.
boost::json::object withReviews(boost::json::array reviews, const char* addedByMe) {
    boost::json::object record = profiletest::starMotors();
    record["garage_reviews"] = std::move(reviews);
    record["review_add_by_check"] = addedByMe;
    return record;
}

} // namespace

// Each test builds its own environment and window. Most checks find widgets by object name, so
// those names must be kept when the page changes.
class GarageShopProfilePageTest : public QObject {
    Q_OBJECT
private slots:
    void withoutARecord() {
        Environment env;
        Window window;
        // The route is pushed without arguments. The page must still open, with a text in place of
        // the content and without a bottom bar.
        window.app.navigator.pushNamed(kRoute);
        logouttest::drainEvents();
        auto* page = qobject_cast<GarageShopProfilePage*>(window.app.navigator.currentPage());
        QVERIFY(page);
        QCOMPARE(textOf(page, "emptyText"), QStringLiteral("Garage data not available"));
        QVERIFY(!page->findChild<QWidget*>("profileBottomBar"));
    }

    // The partner's user id is 7, and a tab of -1 means that none is passed. An owner gets the
    // edit bar even on tab 2, whereas a salesman needs tab 0 for it.
    void bottomBarByViewer_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("reviews");
        const QStringList edit{"Edit Profile", "Activity"};
        const QStringList request{"Request Access", "Activity"};
        const QStringList book{"Book Appointment"};
        QTest::newRow("garage partner, any tab") << "garage" << qint64(7) << 2 << edit << false;
        // A garage that is no partner gets the customer's booking button but not the reviews,
        // which just the customer row expects.
        QTest::newRow("garage, not a partner") << "garage" << qint64(8) << -1 << book << false;
        QTest::newRow("salesman, My List") << "salesman" << qint64(3) << 0 << edit << false;
        QTest::newRow("salesman, Near me") << "salesman" << qint64(3) << 1 << request << false;
        QTest::newRow("salesman, Lead") << "salesman" << qint64(3) << 2 << request << false;
        // Without a tab a salesman is treated as on the tabs other than My List: he can request
        // access, not edit.
        QTest::newRow("salesman, no tab") << "salesman" << qint64(3) << -1 << request << false;
        QTest::newRow("customer") << "customer" << qint64(5) << -1 << book << true;
    }
    void bottomBarByViewer() {
        QFETCH(QString, loginType);
        QFETCH(qint64, userId);
        QFETCH(int, tab);
        QFETCH(QStringList, buttons);
        QFETCH(bool, reviews);
        Environment env(loginType, userId);
        Window window;
        auto* page = window.open(profiletest::starMotors(),
                                 tab < 0 ? std::nullopt : std::optional<int>(tab));
        // The labels the page works out and the buttons in the bar are compared separately, so a
        // bar that was not rebuilt would be noticed.
        QCOMPARE(page->bottomBarLabels(), buttons);
        QCOMPARE(barButtons(page), buttons);
        QCOMPARE(page->findChild<ReviewsCard*>() != nullptr, reviews);
    }

    void whatTheRecordShows() {
        // A salesman is used because the access card is checked below, and no other viewer gets
        // it.
        Environment env(QStringLiteral("salesman"), 3);
        Window window;
        auto* page = window.open(profiletest::starMotors());
        QCOMPARE(textOf(page, "titleText"), QStringLiteral("Star Motors"));
        QCOMPARE(textOf(page, "categoryText"), QStringLiteral("Garage \u2022 Car Repair"));
        QCOMPARE(textOf(page, "openedText"), QStringLiteral("Opened 2 years ago"));
        // The average of 4 and 5, shown with one decimal.
        QCOMPARE(cardValue(page, "ratingCard", "value"), QStringLiteral("4.5"));
        QCOMPARE(cardValue(page, "ratingCard", "footer"), QStringLiteral("2 Reviews"));
        QCOMPARE(cardValue(page, "vehiclesCard", "value"), QStringLiteral("12"));
        QCOMPARE(cardValue(page, "accessCard", "value"), QStringLiteral("Granted"));
        QCOMPARE(cardValue(page, "statusCard", "value"), QStringLiteral("Active"));
        QCOMPARE(cardValue(page, "distancePill", "value"), QStringLiteral("3.4 AWAY"));
        QCOMPARE(textOf(page, "addressText"), QStringLiteral("Pune, Maharashtra"));
        QCOMPARE(page->findChildren<QWidget*>("servicePill").size(), 1);
        QCOMPARE(textOf(page, "aboutText"), QStringLiteral("Engines and brakes."));
        QCOMPARE(textOf(page, "partnerName"), QStringLiteral("Ravi"));
        QVERIFY(page->findChild<QToolButton*>("phoneButton"));
    }

    // A customer's heart adds the business to his favourites and takes it out again; a refused
    // toggle leaves the heart as it was; a salesman's heart only shows.
    void heartToggles() {
        Environment env;
        // Installed before the page is opened, so that the heart has the favourites call behind it
        // when it is clicked.
        corvane::UserFaviourite::installFavouriteToggle();
        const QString toggle = QStringLiteral("/api/customer_favourite_garage_add_remove");
        env.server->setAnswer(toggle, FakeAnswer::json(R"({"status":1})"));
        env.server->setAnswer(QStringLiteral("/api/customer_favourite_garage_list"),
                              FakeAnswer::json(R"({"status":1,"data":[]})"));
        Window window;
        boost::json::object record = profiletest::starMotors();
        // The mark is stored as text, and "0" starts the page with an empty heart.
        record["is_favourite"] = "0";
        auto* page = window.open(record);
        // The button is looked up again at each use, so a rebuild of the page that replaces it
        // cannot leave the test with a dead pointer.
        const auto heart = [&page] {
            return page->findChild<QToolButton*>(QStringLiteral("favouriteMark"));
        };
        // A missing heart also reads as not marked. That is why the checks for an empty heart test
        // heart() as well.
        const auto marked = [&heart] { return heart() && heart()->property("favourite").toBool(); };
        QVERIFY(heart() && heart()->isEnabled() && !marked());
        QTest::mouseClick(heart(), Qt::LeftButton);
        QTRY_VERIFY(marked());
        QCOMPARE(env.server->requestsTo(toggle).size(), 1);
        QCOMPARE(heart()->accessibleName(), QStringLiteral("Remove from favourites"));
        QTest::mouseClick(heart(), Qt::LeftButton);
        // The second click sends to the same endpoint, so the request count shows that removing
        // went to the server and was not just drawn.
        QTRY_VERIFY(heart() && !marked() && env.server->requestsTo(toggle).size() == 2);
        env.server->setAnswer(toggle, FakeAnswer::json(R"({"status":0,"message":"No"})"));
        QTest::mouseClick(heart(), Qt::LeftButton);
        // The heart is already empty before this click, so checking it at once would prove
        // nothing. The test waits until the refused request has arrived and the heart can be
        // clicked again.
        QVERIFY(env.server->waitForRequestsTo(toggle, 3));
        logouttest::drainEvents();
        QTRY_VERIFY(heart() && heart()->isEnabled());
        QVERIFY(!marked());
    }

    void heartOfASalesmanOnlyShows() {
        Environment env(QStringLiteral("salesman"), 3);
        corvane::UserFaviourite::installFavouriteToggle();
        Window window;
        auto* page = window.open(profiletest::starMotors(), 1);
        auto* heart = page->findChild<QToolButton*>(QStringLiteral("favouriteMark"));
        // The heart is present but disabled, even with the favourites call installed.
        QVERIFY(heart && !heart->isEnabled());
    }

    // The title is the business name, then the first partner's name, then "Garage". The category
    // line keeps its separator even when both sides are empty.
    void fallbacks_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QString>("access");
        QTest::newRow("no name, no partners") << QByteArray(R"json({"id":1})json") << "Garage"
                                              << " \u2022 "
                                              << "N/A"
                                              << "No Reviews"
                                              << "Not requested";
        // An empty name is still a name: the title stays empty and does not fall back to "Garage".
        // Just a missing name does.
        QTest::newRow("empty name") << QByteArray(R"json({"id":1,"business_name":""})json") << ""
                                    << " \u2022 "
                                    << "N/A"
                                    << "No Reviews"
                                    << "Not requested";
        QTest::newRow("no name: the first partner")
            << QByteArray(R"json({"id":1,"partner":[{"id":2,"username":"Asha"}]})json") << "Asha"
            << " \u2022 "
            << "N/A"
            << "No Reviews"
            << "Not requested";
        // The rating has one decimal, so 3 is shown as 3.0, and the footer says "Reviews" for a
        // single one too.
        QTest::newRow("one review")
            << QByteArray(R"json({"id":1,"garage_reviews":[{"id":4,"rating":3}]})json") << "Garage"
            << " \u2022 "
            << "3.0"
            << "1 Reviews"
            << "Not requested";
        // The rating "x" passes the filter and is counted, but adds 0, so the average is 0 / 1 =
        // 0. The card shows N/A for that average while the footer still counts one review.
        QTest::newRow("reviews averaging 0")
            << QByteArray(R"json({"id":1,"garage_reviews":[{"id":4,"rating":"x"}]})json")
            << "Garage"
            << " \u2022 "
            << "N/A"
            << "1 Reviews"
            << "Not requested";
    }
    void fallbacks() {
        QFETCH(QByteArray, record);
        QFETCH(QString, title);
        QFETCH(QString, category);
        QFETCH(QString, rating);
        QFETCH(QString, footer);
        QFETCH(QString, access);
        Environment env(QStringLiteral("salesman"), 3);
        Window window;
        auto* page = window.open(platform::json::parseJsonObject(record));
        QCOMPARE(textOf(page, "titleText"), title);
        QCOMPARE(textOf(page, "categoryText"), category);
        QCOMPARE(cardValue(page, "ratingCard", "value"), rating);
        QCOMPARE(cardValue(page, "ratingCard", "footer"), footer);
        QCOMPARE(cardValue(page, "accessCard", "value"), access);
        // Records without an opening date or a distance must not leave an empty label or pill
        // behind.
        QVERIFY(!page->findChild<QWidget*>("openedText"));
        QVERIFY(!page->findChild<QWidget*>("distancePill"));
    }

    // The access tile is the salesman's own: no other viewer sees it, whatever the record holds.
    void onlyASalesmanSeesTheAccess_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<bool>("shown");
        QTest::newRow("salesman") << "salesman" << qint64(3) << true;
        QTest::newRow("customer") << "customer" << qint64(5) << false;
        QTest::newRow("garage partner") << "garage" << qint64(7) << false;
        QTest::newRow("another garage") << "garage" << qint64(8) << false;
    }
    void onlyASalesmanSeesTheAccess() {
        QFETCH(QString, loginType);
        QFETCH(qint64, userId);
        QFETCH(bool, shown);
        Environment env(loginType, userId);
        Window window;
        auto* page = window.open(profiletest::starMotors());
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("accessCard")) != nullptr, shown);
        // The neighbouring status card is checked for all viewers, so a missing access card cannot
        // come from a page that drew no cards.
        QCOMPARE(cardValue(page, "statusCard", "value"), QStringLiteral("Active"));
    }

    void aPartnerWithoutPhoneOrName() {
        Environment env;
        Window window;
        auto* page = window.open(platform::json::parseJsonObject(
            QByteArray(R"json({"id":1,"partner":[{"id":2}]})json")));
        // The letter on the avatar belongs to the name that is shown, so the fallback "Partner"
        // gives P.
        QCOMPARE(textOf(page, "partnerName"), QStringLiteral("Partner"));
        QCOMPARE(textOf(page, "avatarLetter"), QStringLiteral("P"));
        QVERIFY(!page->findChild<QToolButton*>("phoneButton"));
    }

    // With exactly one partner the form opens directly. Tab 1 sets isFromAlreadyAddedTab, tab 2
    // sets withoutOtp, and tab 0 sets neither.
    void editProfile_data() {
        QTest::addColumn<int>("partners");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("alreadyAdded");
        QTest::addColumn<bool>("withoutOtp");
        QTest::newRow("no partners")
            << 0 << 0 << "No partners available for this garage" << false << false;
        QTest::newRow("My List") << 1 << 0 << "" << false << false;
        QTest::newRow("Near me") << 1 << 1 << "" << true << false;
        QTest::newRow("Lead") << 1 << 2 << "" << false << true;
        // With two partners it is not clear whom to edit, so the form must not open by itself, and
        // no toast is shown either.
        QTest::newRow("two partners: nothing opens") << 2 << 0 << "" << false << false;
    }
    void editProfile() {
        QFETCH(int, partners);
        QFETCH(int, tab);
        QFETCH(QString, toast);
        QFETCH(bool, alreadyAdded);
        QFETCH(bool, withoutOtp);
        Environment env(QStringLiteral("salesman"), 3);
        Window window;
        boost::json::object record = profiletest::starMotors();
        boost::json::array list;
        // Ids count up from 7, so a single partner has the id 7 that is expected below. For 0
        // partners the record holds an empty list, not a missing key.
        for (int i = 0; i < partners; ++i)
            list.push_back(boost::json::object{{"id", 7 + i}, {"username", "P"}});
        record["partner"] = std::move(list);
        auto* page = window.open(record, tab);
        // The task is kept but not run to its end, because this test does not close the edit form.
        // Draining the events is enough for the form to open.
        auto pending = page->navigateToEdit();
        logouttest::drainEvents();
        QCOMPARE(window.app.toastText(), toast);
        QCOMPARE(window.editOpened, partners == 1 ? 1 : 0);
        if (partners != 1)
            return;
        // The maps are compared as a whole, so an extra key fails too: isFromAccessRequest must
        // not be sent on this path. Both ids are passed as text.
        const QVariantMap expected{{"garageId", "40"},
                                   {"partnerId", "7"},
                                   {"isFromAlreadyAddedTab", alreadyAdded},
                                   {"withoutOtp", withoutOtp}};
        QCOMPARE(window.editArguments, expected);
    }

    void requestAccessWithoutPartners() {
        Environment env(QStringLiteral("salesman"), 3);
        Window window;
        boost::json::object record = profiletest::starMotors();
        // The key is removed here, unlike the empty list in editProfile, and both must lead to the
        // same toast.
        record.erase("partner");
        auto* page = window.open(record, 2);
        testsupport::runTask(page->requestAccess());
        QCOMPARE(window.app.toastText(), QStringLiteral("No partners available for this garage"));
    }

    // With the salesman's app running, "Request Access" hands the business's id and partners
    // to his access flow; once a code is accepted the lead form opens for that partner, and
    // the page reloads from the salesman's lists when the form closes saved (not when it
    // closes otherwise).
    void requestAccessRunsTheSalesmansFlow_data() {
        // The form's result decides: true means saved, and an invalid variant is a return without
        // a result.
        QTest::addColumn<QVariant>("closedWith");
        QTest::addColumn<int>("reloads");
        QTest::newRow("saved") << QVariant(true) << 1;
        QTest::newRow("back without a save") << QVariant() << 0;
    }
    void requestAccessRunsTheSalesmansFlow() {
        QFETCH(QVariant, closedWith);
        QFETCH(int, reloads);
        Environment env(QStringLiteral("salesman"), 3);
        Window window;
        const auto previous = corvane::GarageShopProfileController::salesmanLists();
        // The lists are bound for the whole program and the lambdas below refer to local
        // variables. The destructor binds the earlier lists again however the test ends, including
        // the early return of a failing check.
        struct Restore {
            corvane::GarageShopProfileController::SalesmanLists lists;
            ~Restore() { corvane::GarageShopProfileController::bindSalesmanLists(lists); }
        } restore{previous};
        QString askedFor;
        QStringList partnerIds;
        std::function<void(QString)> granted;
        int refreshed = 0;
        corvane::GarageShopProfileController::SalesmanLists lists;
        lists.isActive = [] { return true; };
        lists.refresh = [&refreshed]() -> QCoro::Task<> {
            ++refreshed;
            co_return;
        };
        // The callback is stored and not called, so the test can look at the page before access is
        // granted and then play the accepted code itself. The second callback is not used.
        lists.showAccessChoice =
            [&](QString garageId, std::function<void(QString)> onAccessGranted,
                std::function<void()>,
                QList<corvane::SalesGarageAddListGaragePartner> partners) -> QCoro::Task<> {
            askedFor = garageId;
            for (const auto& partner : partners)
                partnerIds.append(partner.id ? QString::number(*partner.id) : QString());
            granted = std::move(onAccessGranted);
            co_return;
        };
        corvane::GarageShopProfileController::bindSalesmanLists(lists);
        auto* page = window.open(profiletest::starMotors(), 1);
        QVERIFY(page);
        testsupport::runTask(page->requestAccess());
        QCOMPARE(askedFor, QStringLiteral("40"));
        QCOMPARE(partnerIds, QStringList{QStringLiteral("7")});
        // Asking for access must not open the form yet; that is left to the callback.
        QCOMPARE(window.editOpened, 0);
        QVERIFY(granted);
        // The flow hands back the partner for whom the code was accepted, and this id becomes
        // partnerId in the form's arguments.
        granted(QStringLiteral("7"));
        logouttest::drainEvents();
        QCOMPARE(window.editOpened, 1);
        // The same arguments as from navigateToEdit plus isFromAccessRequest. The page was opened
        // on tab 1, so isFromAlreadyAddedTab is true.
        const QVariantMap expected{{"garageId", "40"},
                                   {"partnerId", "7"},
                                   {"isFromAlreadyAddedTab", true},
                                   {"isFromAccessRequest", true},
                                   {"withoutOtp", false}};
        QCOMPARE(window.editArguments, expected);
        // Closes the form with the row's result, which the page is waiting for.
        QVERIFY(window.app.navigator.back(closedWith));
        logouttest::drainEvents();
        QCOMPARE(refreshed, reloads);
        // The same page object must be on top again; the reload refreshes it in place.
        QCOMPARE(window.app.navigator.currentPage(), page);
    }

    // A business that does not take this customer's review refuses both actions.
    void reviewsNotAllowed_data() {
        QTest::addColumn<QString>("check");
        QTest::newRow("absent") << QString();
        QTest::newRow("false") << QStringLiteral("false");
    }
    void reviewsNotAllowed() {
        QFETCH(QString, check);
        Environment env;
        Window window;
        boost::json::object record = withReviews({}, "1");
        // An empty value in the row stands for a record without the key. Both that and the text
        // "false" must be refused.
        if (check.isEmpty())
            record.erase("customer_review_add_check");
        else
            record["customer_review_add_check"] = check.toStdString();
        auto* page = window.open(record);
        page->showWriteReviewDialog();
        logouttest::drainEvents();
        QCOMPARE(window.app.toastText(),
                 QStringLiteral("Customer can only add review when their vehicle is repaired at "
                                "this garage"));
        // The refusal comes before the sheet is opened, so nothing may be left on top of the page.
        QVERIFY(!window.app.overlays->topModalContent());
    }

    // The customer writes a review in the sheet: stars, text, submit; the page reloads.
    void aCustomerWritesAReview() {
        // User 6 has no review in the record, so he is offered a new one.
        Environment env(QStringLiteral("customer"), 6);
        Window window;
        env.server->setAnswer(profiletest::kReviewAdd, FakeAnswer::json(R"({"status":1})"));
        // The answer to the reload: the business now marks the customer as having reviewed it and
        // lists his review. The count of 1 checked further down can come just from here, since the
        // page starts with no reviews.
        boost::json::object reloaded = withReviews({}, "1");
        reloaded["garage_reviews"] = boost::json::array{boost::json::object{
            {"id", 903}, {"userId", 6}, {"rating", 4}, {"message", "Fine job"}}};
        env.server->setAnswer(profiletest::kGarageList,
                              FakeAnswer::json(profiletest::listAnswer(reloaded)));
        // The mark "0" is what gives the card its write button.
        auto* page = window.open(withReviews({}, "0"));
        auto* card = page->findChild<ReviewsCard*>();
        QVERIFY(card && card->writeButton());
        QTest::mouseClick(card->writeButton(), Qt::LeftButton);
        logouttest::drainEvents();
        // The sheet may be shown as modal content or as a dialog of its own, so both places are
        // searched before the test gives up.
        auto* sheet = window.app.overlays->topModalContent()
                          ? window.app.overlays->topModalContent()->findChild<ReviewInputWidget*>()
                          : nullptr;
        if (!sheet)
            sheet = window.app.topDialog<ReviewInputWidget>();
        QVERIFY(sheet);
        QCOMPARE(sheet->submitButton()->text(), QStringLiteral("Submit Review"));
        // Star buttons count from 0, so button 3 is the fourth star and the request carries "4.0".
        QTest::mouseClick(sheet->starButton(3), Qt::LeftButton);
        QTest::keyClicks(sheet->messageField()->editor(), QStringLiteral("Fine Job"));
        QTest::mouseClick(sheet->submitButton(), Qt::LeftButton);
        // The reload follows an accepted write, so once it has arrived the add request must have
        // been sent as well.
        QVERIFY(env.server->waitForRequestsTo(profiletest::kGarageList, 1));
        QTRY_COMPARE(page->controller()->reviewCount.get(), qint64(1));
        const auto sent = env.server->requestsTo(profiletest::kReviewAdd);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromStdString(boost::json::serialize(sent.first().json())),
                 QStringLiteral(R"({"profile_id":"40","message":"Fine Job","rating":"4.0"})"));
        QTRY_VERIFY(!window.app.overlays->topModalContent());
        QCOMPARE(cardValue(page, "ratingCard", "footer"), QStringLiteral("1 Reviews"));
    }

    // Marked as having reviewed, but only another customer's review is listed: a new review.
    void editWithOnlyAnotherUsersReviewAddsOne() {
        Environment env(QStringLiteral("customer"), 6);
        Window window;
        env.server->setAnswer(profiletest::kReviewAdd, FakeAnswer::json(R"({"status":1})"));
        env.server->setAnswer(profiletest::kGarageList,
                              FakeAnswer::json(profiletest::listAnswer(profiletest::starMotors())));
        auto* page = window.open(
            withReviews(profiletest::starMotors().at("garage_reviews").as_array(), "1"));
        // The third argument asks for an edit, but no review in the list belongs to user 6. The
        // page has to add a new one; an update would need the id of somebody else's review.
        QVERIFY(testsupport::runTask(
            page->submitReview(5, QStringLiteral("Great"), true, std::nullopt)));
        QCOMPARE(env.server->requestsTo(profiletest::kReviewAdd).size(), 1);
        QVERIFY(env.server->requestsTo(profiletest::kReviewUpdate).isEmpty());
    }

    // The viewer's own review is edited: its entry takes the whole-star rating and the text.
    void editOwnReview() {
        Environment env(QStringLiteral("customer"), 5);
        Window window;
        env.server->setAnswer(profiletest::kReviewUpdate, FakeAnswer::json(R"({"status":1})"));
        // The reload deliberately returns the old record, with the viewer's rating still at 4. The
        // checks at the end therefore show that the edit is applied to the list on the page.
        env.server->setAnswer(profiletest::kGarageList,
                              FakeAnswer::json(profiletest::listAnswer(profiletest::starMotors())));
        auto* page = window.open(
            withReviews(profiletest::starMotors().at("garage_reviews").as_array(), "1"));
        page->showWriteReviewDialog();
        logouttest::drainEvents();
        auto* sheet = window.app.overlays->topModalContent()
                          ? window.app.overlays->topModalContent()->findChild<ReviewInputWidget*>()
                          : nullptr;
        if (!sheet)
            sheet = window.app.topDialog<ReviewInputWidget>();
        QVERIFY(sheet);
        QCOMPARE(sheet->submitButton()->text(), QStringLiteral("Update Review"));
        // The sheet opens with the values of the viewer's own review, not with the first or newest
        // one by chance: user 5 wrote the 4-star "Quick work".
        QCOMPARE(sheet->rating(), 4.0);
        QCOMPARE(sheet->message(), QStringLiteral("Quick work"));
        // Button 1 is the second star. The text is left alone, so the request repeats the old
        // message with the new rating.
        QTest::mouseClick(sheet->starButton(1), Qt::LeftButton);
        QTest::mouseClick(sheet->submitButton(), Qt::LeftButton);
        QVERIFY(env.server->waitForRequestsTo(profiletest::kReviewUpdate, 1));
        QTRY_VERIFY(!window.app.overlays->topModalContent());
        QCOMPARE(QString::fromStdString(boost::json::serialize(
                     env.server->requestsTo(profiletest::kReviewUpdate).first().json())),
                 QStringLiteral(R"({"replay_id":"901","message":"Quick work","rating":"2.0"})"));
        const auto own = page->controller()->reviews.at(*page->controller()->ownReviewIndex());
        // The stored rating must be the integer 2. A decimal 2.0 would not be read by as_int64.
        QCOMPARE(corvane::GarageShopProfileController::getReviewRating(own)->as_int64(), 2);
        // The other review has 5 stars, so the average goes from (4 + 5) / 2 = 4.5 to (2 + 5) / 2
        // = 3.5, which shows that the statistics were worked out again after the edit.
        QCOMPARE(page->controller()->averageRating.get(), 3.5);
    }

    // Deleting the only review while the reloaded list still holds it: gone locally, and the
    // write button is back.
    void deleteTheOnlyReview() {
        Environment env(QStringLiteral("customer"), 5);
        Window window;
        boost::json::array one{boost::json::object{
            {"id", 901}, {"userId", 5}, {"rating", 4}, {"message", "Quick work"}}};
        env.server->setAnswer(profiletest::kReviewDelete, FakeAnswer::json(R"({"status":1})"));
        env.server->setAnswer(profiletest::kGarageList,
                              FakeAnswer::json(profiletest::listAnswer(withReviews(one, "1"))));
        auto* page = window.open(withReviews(one, "1"));
        // The mark "1" hides the write button, so its return at the end is a real change.
        QVERIFY(!page->findChild<ReviewsCard*>()->writeButton());
        page->showDeleteReviewDialog(page, page->controller()->reviews.at(0));
        logouttest::drainEvents();
        auto* dialog = window.app.topDialog<corvane::CustomLogoutDialog>();
        QVERIFY(dialog);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QVERIFY(env.server->waitForRequestsTo(profiletest::kReviewDelete, 1));
        // The removal comes after the request has been answered and the business reloaded, so it
        // is polled. The reloaded list still holds review 901, which the page has to take out
        // itself.
        QTRY_VERIFY(page->controller()->reviews.isEmpty());
        // The reloaded record says "1", so the page must set the mark back to "0" itself. Without
        // that the customer would have no review and no button to write one.
        QCOMPARE(page->controller()->garage.get()->reviewAddByCheck,
                 std::optional<QString>(QStringLiteral("0")));
        // The card is looked up again each time and tested for null, because it may be replaced
        // while the page redraws.
        QTRY_VERIFY(page->findChild<ReviewsCard*>() &&
                    page->findChild<ReviewsCard*>()->writeButton());
        QCOMPARE(cardValue(page, "ratingCard", "footer"), QStringLiteral("No Reviews"));
    }
};

// As in any .cpp file with a Q_OBJECT class, the moc include below must follow the class, or the
// meta-object code would be missing at link time.
VELKORA_TEST(GarageShopProfilePageTest)
#include "tst_garage_shop_profile_page.moc"
