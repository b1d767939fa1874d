// Renders "Contact Us" to PNG files under gallery/ beside this test program: the page with the
// relationship manager, the office helpline and a filled form, and the form after a send that
// failed its check (marks shown). Every focus stop has a name and a role for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/profile_controller/load_on_clock.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/screen/contact_us/contact_us_page.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTest>

using gallerytest::checkFocusStopsAreNamed;
using gallerytest::galleryDir;
using gallerytest::saveAfterEvents;

namespace {

// The canned answer to the "contact_us" request. It has all three blocks, so the helpline, the
// relationship manager and the user's own details can all be drawn. "Contact Phone" of the
// helpline packs two numbers into one string with a comma between them, while the manager has a
// single one.
const QByteArray kContact = R"({"office_helpline":{"Contact Phone":"020 4000 1000, 020 4000 2000",
    "Whatsapp No":"9800012345","Opening Hours":"Mon-Sat 9:00 AM - 7:00 PM"},
    "relationship_manager":{"Name":"Priya Kulkarni","Contact Phone":"9800054321"},
    "user":{"name":"Ravi Kumar","phoneno":"9812345678","email":"ravi@example.com"}})";

} // namespace

class ContactUsGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void page_data() {
        QTest::addColumn<bool>("failedSend");
        QTest::addColumn<QString>("picture");
        QTest::newRow("filled") << false << "contact_us";
        QTest::newRow("failed check") << true << "contact_us_marks";
    }
    // Runs once per row of page_data. The answers are set first, then the page is opened through
    // the navigator and awaited, the form is brought into the row's state, and the picture is
    // saved before the names are checked.
    void page() {
        QFETCH(bool, failedSend);
        QFETCH(QString, picture);
        // The dialog lock belongs to the class, not to a dialog object, so it outlives a test. It
        // is reset here and again at the end to keep one row from affecting the next.
        corvane::AppDialogHelper::resetLock();
        hometest::ApiEnvironment env;
        env.answer(QStringLiteral("contact_us"), kContact);
        env.answer(
            QStringLiteral("getprofile"),
            R"({"status":1,"profile":{"id":7,"bussiness_profile_data":{"business_name":"Ravi Motors"}}})");
        QMainWindow window;
        platform::nav::Navigator navigator;
        platform::nav::RouteEntry home;
        home.name = QStringLiteral("/home");
        home.page = [](const platform::nav::RouteSettings&) { return new QLabel("home"); };
        platform::nav::RouteEntry contact;
        contact.name = QStringLiteral("/contactus");
        contact.page = [](const platform::nav::RouteSettings&) -> QWidget* {
            return new corvane::ContactUsPage();
        };
        navigator.setRoutes({home, contact});
        navigator.makeCurrent();
        // With animations off, the picture cannot catch a page halfway through its transition.
        navigator.host()->setAnimationsEnabled(false);
        window.setCentralWidget(navigator.host());
        auto* overlays = platform::ui::OverlayHost::install(&window);
        window.resize(900, 1500);
        window.show();
        navigator.replaceAllNamed(QStringLiteral("/home"));
        navigator.pushNamed(QStringLiteral("/contactus"));
        auto* page = qobject_cast<corvane::ContactUsPage*>(navigator.currentPage());
        QVERIFY(page);
        // Three conditions must hold together: the contact data has come, loading is over and a
        // country is selected. Stopping at the first would allow a picture of a half-filled form.
        QVERIFY(hometest::spinWithClock(env.clock, [&] {
            return page->controller()->contactUsData.get().has_value() &&
                   !page->controller()->isLoading.get() &&
                   page->controller()->selectedCountry.get().has_value();
        }));
        if (failedSend) {
            // "ravi@" has no domain, so the address fails the form's check and the marks appear.
            // The wait for isSending to be false keeps the picture from being taken in the middle
            // of a send.
            page->controller()->emailController.setText(QStringLiteral("ravi@"));
            page->pressSend();
            QVERIFY(hometest::spinWithClock(env.clock,
                                            [&] { return !page->controller()->isSending.get(); }));
        } else {
            page->controller()->messageController.setText(QStringLiteral("Please call me"));
        }
        saveAfterEvents(page, picture);
        checkFocusStopsAreNamed(page);
        // Each closeTop takes one overlay away and the loop ends when it returns false, so no
        // dialog or message is left open when the window goes.
        while (overlays->closeTop()) {
        }
        // setCentralWidget gave the host to the window, which would delete it in its destructor.
        // Taking it back leaves the navigator's host out of that.
        window.takeCentralWidget();
        corvane::AppDialogHelper::resetLock();
    }
};

VELKORA_TEST(ContactUsGalleryTest)
#include "tst_contact_us_gallery.moc"
