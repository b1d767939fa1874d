// The customer's favourite businesses on "/userFavourites" against the API double: the load and
// its failure, the bookmark toggle by the server's answer (and never twice at once), the card's
// review stars, its picture carousel and where a click leads.
#include "customer_answers.h"
#include "customer_fixture.h"

#include "corvane/screens/user/favourites/controller/user_faviourite_controller.h"
#include "corvane/screens/user/favourites/user_faviourite.h"
#include "corvane/screens/user/favourites/user_garage_faviourite_card.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/config/app_config.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using corvane::UserFaviourite;
using corvane::UserGarageFaviouriteCard;
using customertest::CustomerWindow;
using customertest::account::spinUntil;
using Star = UserGarageFaviouriteCard::Star;

// The rating table keeps a QList<Star> column, and QTest stores columns by meta-type, so the enum
// is declared to Qt here. The macro has to stand outside every namespace and before the first use
// of the type.
Q_DECLARE_METATYPE(Star)

namespace {

const QString kFavouritesRoute = QStringLiteral("/userFavourites");

// The answer is registered before any page exists, because the page is built by the route's
// factory when the test pushes it and a late answer would miss its first load. The window comes
// back by pointer, and its destruction ends the test's whole environment.
std::unique_ptr<CustomerWindow> windowWithFavourites(const QByteArray& favourites) {
    auto f =
        std::make_unique<CustomerWindow>(kFavouritesRoute, [] { return new UserFaviourite(); });
    f->env.answer(QStringLiteral("customer_favourite_garage_list"), favourites);
    return f;
}

// Pushes the route and drives the event loop until the first load is over. It returns null when
// the page did not appear or was destroyed meanwhile, so a caller checks the pointer before using
// it.
UserFaviourite* openFavourites(CustomerWindow& f) {
    f.navigator.pushNamed(kFavouritesRoute);
    f.settle();
    // The page can be deleted while the loops below run events. QPointer then turns null, where a
    // plain pointer would dangle.
    QPointer<UserFaviourite> page = f.current<UserFaviourite>();
    if (!page)
        return nullptr;
    // Both halves are needed: a lowered loading flag alone is also what a page shows before its
    // load has begun, so one recorded request is asked for as well. A page that went away ends the
    // wait at once instead of running into the timeout.
    spinUntil([&] {
        return !page || (f.requests("customer_favourite_garage_list") >= 1 &&
                         !page->controller()->isLoadingFavourites.get());
    });
    f.settle();
    if (!page)
        qWarning("the favourites page went away: %s",
                 qPrintable(f.navigator.stackNames().join(",")));
    return page.data();
}

// Each text is parsed as a whole JSON value, so a review may also be a bare number such as 5,
// which the rating table uses. Malformed text makes boost throw.
QList<platform::json::Json> reviews(std::initializer_list<const char*> jsonTexts) {
    QList<platform::json::Json> out;
    for (const char* text : jsonTexts)
        out.append(boost::json::parse(text));
    return out;
}

// The image entries are default-built, so a card made from this record depends on their number and
// not on a URL. A count of 0 still sets the list, which is then present but empty.
corvane::SalesGarageAddListGarage withPictures(int count) {
    corvane::SalesGarageAddListGarage record;
    record.id = 9;
    record.businessName = QStringLiteral("Picture Garage");
    QList<corvane::SalesGarageAddListGarageBusinessImage> images;
    for (int i = 0; i < count; ++i)
        images.append(corvane::SalesGarageAddListGarageBusinessImage{});
    record.businessImage = images;
    return record;
}

} // namespace

class UserFaviouriteTest : public QObject {
    Q_OBJECT
private slots:
    // The dialog lock is static and would outlive the window that took it. QTest calls this after
    // each test function and each data row, so one row's toast or dialog cannot block the next.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void loadShowsTheCards() {
        auto f = windowWithFavourites(customertest::kTwoFavourites);
        UserFaviourite* page = openFavourites(*f);
        QVERIFY(page);
        QCOMPARE(page->shown(), UserFaviourite::Shown::Cards);
        QCOMPARE(page->controller()->favouriteGarages.size(), 2);
        const auto body = f->env.requestsTo(QStringLiteral("customer_favourite_garage_list"));
        // The list is asked for without any field; the customer is not named in the body.
        QCOMPARE(hometest::bodyOf(body.first()).size(), std::size_t(0));
        // Two records in the controller do not yet prove that two widgets exist, so the test waits
        // for the last index before it reads either card.
        QVERIFY(spinUntil([&] { return page->cardAt(1) != nullptr; }));
        UserGarageFaviouriteCard* first = page->cardAt(0);
        QCOMPARE(first->findChild<QLabel*>(QStringLiteral("favouriteName"))->text(),
                 QStringLiteral("Shree Auto Works"));
        QCOMPARE(first->findChild<QLabel*>(QStringLiteral("favouriteRepairs"))->text(),
                 QStringLiteral("18 repairs"));
        QCOMPARE(first->findChild<QLabel*>(QStringLiteral("favouriteDistance"))->text(),
                 QStringLiteral("2.4 km"));
        QCOMPARE(first->findChild<QLabel*>(QStringLiteral("favouriteAddress"))->text(),
                 QStringLiteral("MG Road, Pune"));
        QCOMPARE(first->bookmark()->accessibleName(), QStringLiteral("Remove from favourites"));
        UserGarageFaviouriteCard* second = page->cardAt(1);
        // The second card covers the fallbacks: category and subcategory each have their own
        // replacement text, joined by the bar, and the repair count reads 0 instead of being left
        // out.
        QCOMPARE(second->findChild<QLabel*>(QStringLiteral("favouriteCategory"))->text(),
                 QStringLiteral("Category not provided | Subcategory not provided"));
        QCOMPARE(second->findChild<QLabel*>(QStringLiteral("favouriteRepairs"))->text(),
                 QStringLiteral("0 repairs"));
        QCOMPARE(second->findChild<QLabel*>(QStringLiteral("favouriteAddress"))->text(),
                 QStringLiteral("Baner"));
        // A click on the card opens the business's page with the record.
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(40, 200));
        QVERIFY(spinUntil(
            [&] { return f->navigator.currentRoute() == QLatin1String("/garageShopProfile"); }));
        const QVariantMap arguments = f->navigator.arguments().toMap();
        // value<T>() gives a default record when the variant holds another type, so comparing the
        // id with 41 checks the argument's type as well as its content.
        QCOMPARE(
            arguments.value(QStringLiteral("garage")).value<corvane::SalesGarageAddListGarage>().id,
            std::optional<qint64>(41));
        // The key must be there while its value is invalid. value() also returns an invalid
        // variant for a missing key, which is why contains() is asked first.
        QVERIFY(arguments.contains(QStringLiteral("tabIndex")));
        QVERIFY(!arguments.value(QStringLiteral("tabIndex")).isValid());
    }

    void emptyAndFailedLoads() {
        // Status 1 without any list is a successful answer with nothing in it, so the page shows
        // its empty state and not an error.
        auto f = windowWithFavourites(R"({"status":1})");
        UserFaviourite* page = openFavourites(*f);
        QVERIFY(page);
        QCOMPARE(page->shown(), UserFaviourite::Shown::Empty);
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("favouritesEmptyTitle"))->text(),
                 QStringLiteral("No Favourites Yet"));
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("favouritesEmptyText"))->text(),
                 QStringLiteral("Garages you favourite will appear here"));
        // A list, then a failing reload: the list stays and the spinner ends.
        f->env.answer(QStringLiteral("customer_favourite_garage_list"),
                      customertest::kTwoFavourites);
        auto loading = page->controller()->fetchGarageFaviouriteList();
        Q_UNUSED(loading);
        QVERIFY(spinUntil([&] { return page->shown() == UserFaviourite::Shown::Cards; }));
        f->env.answer(QStringLiteral("customer_favourite_garage_list"), R"({"status":0})", 500);
        auto failing = page->refresh();
        Q_UNUSED(failing);
        // The wait is on the error flag because the two records and the Cards state are the same
        // before and after the failing reload, so neither could tell when it ended.
        QVERIFY(spinUntil([&] { return page->controller()->hasFavouritesError.get(); }));
        QCOMPARE(page->controller()->favouritesErrorMessage.get(),
                 QStringLiteral("Failed to load favourites"));
        QVERIFY(!page->controller()->isLoadingFavourites.get());
        QCOMPARE(page->controller()->favouriteGarages.size(), 2);
        QCOMPARE(page->shown(), UserFaviourite::Shown::Cards);
    }

    // The toast column is matched as a part of what the window shows. The reloaded column says
    // whether the toggle must fetch both the favourites and the home list again.
    void toggle_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("status 1 with a message")
            << QByteArray(R"({"status":1,"message":"Garage removed"})") << 200 << false
            << "Garage removed" << true;
        QTest::newRow("status 1 without a message")
            << QByteArray(R"({"status":1})") << 200 << false << "Removed from favourites" << true;
        QTest::newRow("status 0") << QByteArray(R"({"status":0,"message":"Not allowed"})") << 200
                                  << false << "Not allowed" << false;
        QTest::newRow("status 0 without a message")
            << QByteArray(R"({"status":0})") << 200 << false << "Something went wrong" << false;
        // The body claims success and carries a message, yet the HTTP status decides: the general
        // text is shown, the message is ignored and nothing is reloaded.
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":1,"message":"Garage removed"})") << 500
                                  << false << "Something went wrong" << false;
        // With refused set, toggle() registers no answer, so the empty body and the 200 of this
        // row are not used.
        QTest::newRow("refused") << QByteArray() << 200 << true << "Something went wrong" << false;
    }
    void toggle() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, refused);
        QFETCH(QString, toast);
        QFETCH(bool, reloaded);
        auto f = windowWithFavourites(customertest::kTwoFavourites);
        UserFaviourite* page = openFavourites(*f);
        QVERIFY(page);
        QVERIFY(spinUntil([&] { return page->cardAt(0) != nullptr; }));
        // The first load is done, so this shorter list can reach the page by a reload alone. A
        // reload thus shows as two records becoming one.
        f->env.answer(QStringLiteral("customer_favourite_garage_list"),
                      customertest::kSecondFavourite);
        // Counts are taken right before the click. The loads so far are included, so later checks
        // compare against these numbers and not against fixed ones.
        const int lists = f->requests("customer_favourite_garage_list");
        const int homes = f->requests("user_garage_list");
        // The override uses the port's address, so the port is declared first: locals are
        // destroyed in reverse order, and a failed QVERIFY that returns early still lifts the
        // override before the port goes.
        std::unique_ptr<testsupport::RefusedPort> port;
        std::unique_ptr<platform::config::AppConfig::ScopedOverride> elsewhere;
        if (refused) {
            port = std::make_unique<testsupport::RefusedPort>();
            elsewhere = std::make_unique<platform::config::AppConfig::ScopedOverride>(
                port->baseUrl(), port->baseUrl());
        } else {
            f->env.answer(QStringLiteral("customer_favourite_garage_add_remove"), answer,
                          httpStatus);
        }
        // Created after the set-up, so that the error line looked for below belongs to the click
        // and not to the first load.
        testsupport::LogCapture log;
        QTest::mouseClick(page->cardAt(0)->bookmark(), Qt::LeftButton);
        QVERIFY(spinUntil([&] { return f->toast().contains(toast); }));
        // The toast may appear while the toggle is still finishing. Waiting for the in-flight set
        // to empty keeps the address override in place until the request is over; it is lifted
        // right after.
        QVERIFY(spinUntil([&] { return page->controller()->togglesInFlight.isEmpty(); }));
        elsewhere.reset();
        if (!refused) {
            const auto sent =
                f->env.requestsTo(QStringLiteral("customer_favourite_garage_add_remove"));
            QCOMPARE(sent.size(), 1);
            // The id travels as text, and one request is enough for a click: the server, not the
            // client, decides whether it adds or removes.
            QCOMPARE(hometest::textOf(sent.first(), "garage_id"), QStringLiteral("41"));
        } else {
            QVERIFY(log.joined().contains(QStringLiteral("Error: ")));
        }
        if (reloaded) {
            // A saved toggle reaches two lists: the favourites shrink to one and the home list is
            // requested again. Both are awaited together because the order of their answers is
            // left open.
            QVERIFY(spinUntil([&] {
                return page->controller()->favouriteGarages.size() == 1 &&
                       f->requests("user_garage_list") > homes;
            }));
            QCOMPARE(page->controller()->favouriteGarages.at(0).id, std::optional<qint64>(42));
        } else {
            // The events are given time to run first, since a wrong reload would start a little
            // later and equal counts read too early would prove nothing.
            f->settle();
            QCOMPARE(f->requests("customer_favourite_garage_list"), lists);
            QCOMPARE(f->requests("user_garage_list"), homes);
            QCOMPARE(page->controller()->favouriteGarages.size(), 2);
        }
    }

    // Two quick clicks: the bookmark is busy until the answer, one request goes.
    void noDoubleToggle() {
        auto f = windowWithFavourites(customertest::kTwoFavourites);
        UserFaviourite* page = openFavourites(*f);
        QVERIFY(spinUntil([&] { return page->cardAt(0) != nullptr; }));
        // Holding the answer back keeps the toggle in flight for as long as the test wants. The
        // path is given with its /api/ prefix because the server is addressed directly here.
        f->env.server.setAnswer(QStringLiteral("/api/customer_favourite_garage_add_remove"),
                                testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        QToolButton* bookmark = page->cardAt(0)->bookmark();
        QTest::mouseClick(bookmark, Qt::LeftButton);
        QVERIFY(f->env.server.waitForHeld(1));
        QVERIFY(!bookmark->isEnabled());
        QTest::mouseClick(bookmark, Qt::LeftButton);
        // The second click meets a disabled button, so it cannot test the controller. This direct
        // call passes by the button and shows that the controller itself refuses a business whose
        // toggle is in flight.
        auto again = page->controller()->garageFaviourite(QStringLiteral("41"));
        Q_UNUSED(again);
        f->settle();
        QCOMPARE(f->requests("customer_favourite_garage_add_remove"), 1);
        // The held answer is let go and awaited, so no toggle is still pending when the window is
        // torn down.
        QVERIFY(f->env.server.releaseHeld());
        QVERIFY(spinUntil([&] { return page->controller()->togglesInFlight.isEmpty(); }));
    }

    void rating_data() {
        QTest::addColumn<QList<platform::json::Json>>("given");
        QTest::addColumn<bool>("none");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Star>>("stars");
        // (4 + 5) / 2 = 4.5, which fills four stars and leaves the fifth half.
        QTest::newRow("4 and 5") << reviews({R"({"rating":4})", R"({"rating":5})"}) << false
                                 << "4.5 • 2 reviews"
                                 << QList<Star>{Star::Full, Star::Full, Star::Full, Star::Full,
                                                Star::Half};
        // A rating sent as text is read as a number, and a single review takes the singular word.
        QTest::newRow("one 3") << reviews({R"({"rating":"3"})"}) << false << "3.0 • 1 review"
                               << QList<Star>{Star::Full, Star::Full, Star::Full, Star::Empty,
                                              Star::Empty};
        // The missing rating adds 0 but its review still divides, and 4.9 counts as 4: (4 + 0) / 2
        // = 2.0.
        QTest::newRow("a review without rating counts 0")
            << reviews({R"({"rating":4.9})", R"({"comment":"ok"})"}) << false << "2.0 • 2 reviews"
            << QList<Star>{Star::Full, Star::Full, Star::Empty, Star::Empty, Star::Empty};
        // Neither the word nor the bare number 5 yields a rating, but both count as reviews, so
        // the average is 0 / 2 and not the text for no reviews.
        QTest::newRow("an unreadable rating adds nothing")
            << reviews({R"({"rating":"good"})", R"(5)"}) << false << "0.0 • 2 reviews"
            << QList<Star>{Star::Empty, Star::Empty, Star::Empty, Star::Empty, Star::Empty};
        QTest::newRow("none") << QList<platform::json::Json>{} << true << "No reviews yet"
                              << QList<Star>{Star::Empty, Star::Empty, Star::Empty, Star::Empty,
                                             Star::Empty};
    }
    void rating() {
        QFETCH(QList<platform::json::Json>, given);
        QFETCH(bool, none);
        QFETCH(QString, text);
        QFETCH(QList<Star>, stars);
        const auto rating = UserGarageFaviouriteCard::ratingOf(
            none ? std::nullopt : std::optional<QList<platform::json::Json>>(given));
        QCOMPARE(rating.text, text);
        QCOMPARE(QList<Star>(rating.stars.cbegin(), rating.stars.cend()), stars);
        // An absent list and an empty one must read the same, so the empty one is tried here too
        // and no division by zero reviews takes place.
        if (none)
            QCOMPARE(UserGarageFaviouriteCard::ratingOf(QList<platform::json::Json>{}).text,
                     QStringLiteral("No reviews yet"));
    }

    void carousel() {
        // The environment brings the fake clock that drives the cards' turning. It is declared
        // before them and therefore outlives them.
        hometest::ApiEnvironment env;
        // Three pictures: no turning by itself, no wrapping.
        UserGarageFaviouriteCard three(withPictures(3), nullptr, true);
        QCOMPARE(three.dots().size(), 3);
        QVERIFY(!three.turnsByItself());
        env.clock.advance(UserGarageFaviouriteCard::kAutoTurnMs * 2);
        QCOMPARE(three.currentPicture(), 0);
        // Valid indexes are 0 to 2, so asking for 3 stops at the last picture. The Right key below
        // has to stop there too.
        three.showPicture(3);
        QCOMPARE(three.currentPicture(), 2);
        QTest::keyClick(&three, Qt::Key_Right);
        QCOMPARE(three.currentPicture(), 2);
        QTest::mouseClick(three.dots().at(1), Qt::LeftButton);
        QCOMPARE(three.currentPicture(), 1);
        QVERIFY(three.dots().at(1)->property("current").toBool());
        // Four: turns every 3 s and wraps around.
        UserGarageFaviouriteCard four(withPictures(4), nullptr, false);
        QVERIFY(four.turnsByItself());
        // One millisecond before the period ends nothing has moved; the next one turns the card,
        // which pins the exact moment.
        env.clock.advance(UserGarageFaviouriteCard::kAutoTurnMs - 1);
        QCOMPARE(four.currentPicture(), 0);
        env.clock.advance(1);
        QCOMPARE(four.currentPicture(), 1);
        // Three more periods from picture 1 go 2, 3 and then 0. The Left key afterwards steps from
        // 0 back to 3, so wrapping works both ways.
        env.clock.advance(UserGarageFaviouriteCard::kAutoTurnMs * 3);
        QCOMPARE(four.currentPicture(), 0);
        QTest::keyClick(&four, Qt::Key_Left);
        QCOMPARE(four.currentPicture(), 3);
        QCOMPARE(four.bookmark()->accessibleName(), QStringLiteral("Add to favourites"));
        // One picture: no dots; none: the placeholder.
        UserGarageFaviouriteCard one(withPictures(1), nullptr, true);
        QVERIFY(one.dots().isEmpty());
        UserGarageFaviouriteCard empty(withPictures(0), nullptr, true);
        QVERIFY(empty.findChild<QLabel*>(QStringLiteral("favouriteImagePlaceholder")));
        QCOMPARE(empty.findChild<QLabel*>(QStringLiteral("favouriteName"))->text(),
                 QStringLiteral("Picture Garage"));
    }
};

VELKORA_TEST(UserFaviouriteTest)

#include "tst_user_faviourite.moc"
