// The phone number screen driven as a user does: keys into the field, a click on "Send OTP".
#include "sign_in_app.h"
#include "sign_in_bodies.h"

#include "corvane/screens/register/login.h"
#include "corvane/screens/register/login_controller.h"
#include "corvane/screens/register/login_otp.h"
#include "corvane/screens/register/sign_in_form_column.h"
#include "corvane/utils/country_list.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>

#include <boost/json.hpp>

using corvane::Login;
using signintest::q;
using signintest::SignInApp;
using signintest::textOf;
using testsupport::FakeAnswer;

// Works the phone number screen with real key and mouse events and checks what the controller, the
// error label and the fake server make of them. open() shows the screen and lets pending events
// finish, editor() gives the inner field that takes the keys, and press() clicks the send button.
// A click hands back no task to wait for, so tests that expect a result poll with waitUntil() or
// waitForRequestsTo(). Two further tests look at layout: the cached height of the terms line and
// the gap that follows the window height.
class LoginScreenTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<SignInApp> app;

    // settle() lets events still waiting after the navigation run, so the screen is laid out and
    // ready for focus and clicks when a test gets it.
    Login* open() {
        app->navigator.replaceAllNamed(QStringLiteral("/login"));
        SignInApp::settle();
        return app->page<Login>();
    }

    // Keys have to go to this inner editor and not to the surrounding field, since it is the
    // editor that limits the input and carries the focus.
    static corvane::FormattedLineEdit* editor(Login* login) {
        return login->mobileField()->editor();
    }

    // Returns as soon as the click is delivered; sending goes on in the event loop, so a check
    // right after it may come too early.
    static void press(Login* login) { QTest::mouseClick(login->sendButton(), Qt::LeftButton); }

private slots:
    void init() { app = std::make_unique<SignInApp>(); }
    void cleanup() { app.reset(); }

    // Covers the whole way from the keys to the next screen: typed digits reach the controller,
    // the click sends them with the calling code, and a good answer opens the code screen.
    void typingANumberAndPressingSendPostsStep1() {
        app->server.setAnswer(
            "/api/step1", FakeAnswer::json(q("{'status':1,'message':'OTP sent','user_id':42}")));
        Login* login = open();
        QVERIFY(login != nullptr);
        editor(login)->setFocus();
        QTest::keyClicks(editor(login), QStringLiteral("9876543210"));
        QCOMPARE(login->controller()->mobileController.text(), QStringLiteral("9876543210"));
        QVERIFY(login->controller()->mobileValid.get());

        press(login);

        QVERIFY(app->server.waitForRequestsTo("/api/step1", 1));
        const boost::json::value& body = app->server.requestsTo("/api/step1").first().json();
        QCOMPARE(textOf(body, "phoneno"), QStringLiteral("9876543210"));
        QCOMPARE(textOf(body, "countryCode"), QStringLiteral("+91"));
        // The request being seen by the server does not mean the answer has been handled, so the
        // code screen is waited for separately.
        QVERIFY(app->waitUntil([this] { return app->page<corvane::LoginOtp>() != nullptr; }));
    }

    void indiaTakesTenDigits() {
        Login* login = open();
        QCOMPARE(editor(login)->placeholderText(), QStringLiteral("Enter 10 digit number"));
        QCOMPARE(login->mobileField()->shownCallingCode(), QStringLiteral("+91"));
        editor(login)->setFocus();
        // Eleven digits are typed and the last one, 9, is dropped: the input stops at the
        // country's length and does not wait for validation.
        QTest::keyClicks(editor(login), QStringLiteral("98765432109"));
        QCOMPARE(login->controller()->mobileController.text(), QStringLiteral("9876543210"));
        // Letters are not taken.
        QTest::keyClicks(editor(login), QStringLiteral("ab"));
        QCOMPARE(login->controller()->mobileController.text(), QStringLiteral("9876543210"));
    }

    // Shows the fallback for a country with nothing given in its last member: the hint still
    // speaks of 10 digits, but the field takes up to 15, and a number of that length counts as
    // valid.
    void countryWithoutARule() {
        Login* login = open();
        corvane::CountryInfo nowhere{
            QStringLiteral("Andorra"), QStringLiteral("AD"), QStringLiteral("+376"), {}};
        // Set on the controller after the screen is open, so hint and length limit must follow a
        // change of country and not just the first one.
        login->controller()->selectedCountry.set(nowhere);
        QCOMPARE(editor(login)->placeholderText(), QStringLiteral("Enter 10 digit number"));
        editor(login)->setFocus();
        // Sixteen digits go in and fifteen stay, the final 6 being cut off.
        QTest::keyClicks(editor(login), QStringLiteral("1234567890123456"));
        QCOMPARE(login->controller()->mobileController.text(), QStringLiteral("123456789012345"));
        QVERIFY(login->controller()->mobileValid.get());
    }

    void typingFollowsTheRules() {
        Login* login = open();
        editor(login)->setFocus();
        // Ten digits, so the length is right, but an Indian number does not start with 5. The
        // format is the one rule broken here.
        QTest::keyClicks(editor(login), QStringLiteral("5876543210"));
        // The error waits until the field is left; from then on it follows the typing.
        QVERIFY(!login->controller()->mobileError.get());
        QVERIFY(login->errorLabel()->isHidden());
        // Losing the focus is what brings the error up. The focus is taken back at once, because
        // the Backspace below has to arrive in the field.
        editor(login)->clearFocus();
        editor(login)->setFocus();
        QVERIFY(login->controller()->mobileError.get());
        QVERIFY(login->mobileField()->hasError());
        QCOMPARE(login->errorLabel()->text(),
                 QStringLiteral("Invalid mobile number format for India"));
        QVERIFY(login->errorLabel()->isVisibleTo(login));
        // Leaves 587654321, nine digits that still start with 5. Both rules are broken now and the
        // label names the length, so the length is tested before the format.
        QTest::keyClick(editor(login), Qt::Key_Backspace);
        QCOMPARE(login->errorLabel()->text(),
                 QStringLiteral("Mobile number must be 10 digits for India"));
    }

    // A press with five digits must be answered on the screen alone: the field shakes, the label
    // gives the reason, and no request leaves.
    void wrongNumberShakesAndSendsNothing() {
        Login* login = open();
        editor(login)->setFocus();
        QTest::keyClicks(editor(login), QStringLiteral("98765"));
        auto* shake = login->findChild<corvane::ShakeWidget*>();
        QVERIFY(shake != nullptr);
        press(login);
        // Polled, as the animation is started by the handling of the click and not by the test
        // itself.
        QVERIFY(app->waitUntil(
            [shake] { return shake->animation()->state() == QAbstractAnimation::Running; }));
        QCOMPARE(login->errorLabel()->text(),
                 QStringLiteral("Mobile number must be 10 digits for India"));
        QCOMPARE(app->server.requests().size(), 0);
    }

    void clickOutsideTheFieldTakesTheFocus() {
        Login* login = open();
        editor(login)->setFocus();
        // Makes sure the field had the focus to begin with; otherwise the check at the end would
        // pass without the click doing anything.
        QVERIFY(editor(login)->hasFocus());
        auto* title = login->findChild<QLabel*>(QStringLiteral("signInTitle"));
        QVERIFY(title != nullptr);
        QTest::mouseClick(title, Qt::LeftButton);
        QVERIFY(!editor(login)->hasFocus());
    }

    // The signal is emitted directly, so the test does not depend on where the link text is drawn.
    // The terms go on top of "/login", which stays below to come back to.
    void termsOpenTheTermsScreen() {
        Login* login = open();
        emit login->termsLink()->linkActivated(QStringLiteral("link"));
        QCOMPARE(app->stack(), (QStringList{"/login", "/terms"}));
    }

    // The link line keeps its heights for the widths it was asked; after any change of what
    // its height depends on it answers as a fresh label set up the same way.
    void linkLineHeightFollowsItsLook_data() {
        QTest::addColumn<QString>("change");
        // The text is both row name and the switch read by apply() in the test. A new entry needs
        // a branch there; without one it behaves like "nothing".
        for (const char* change : {"nothing", "longer text", "larger font", "margin", "indent",
                                   "no wrapping", "padding"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void linkLineHeightFollowsItsLook() {
        QFETCH(QString, change);
        Login* login = open();
        QLabel* link = login->termsLink();
        const QList<int> widths{120, 200, 320};
        // Asks for the heights once so that they are kept. Without this the later calls would
        // compute them afresh, and a kept height that outlived a change would go unnoticed.
        for (const int width : widths)
            QVERIFY(link->heightForWidth(width) > 0); // kept before the change

        QLabel reference;
        reference.setTextFormat(link->textFormat());
        reference.setWordWrap(link->wordWrap());
        reference.setAlignment(link->alignment());
        // Makes the same change to whichever label it is given, starting from that label's own
        // text, font and style sheet.
        const auto apply = [&change](QLabel* label) {
            if (change == QLatin1String("longer text"))
                label->setText(label->text().repeated(3));
            else if (change == QLatin1String("larger font")) {
                QFont font = label->font();
                font.setPixelSize(font.pixelSize() * 2);
                label->setFont(font);
            } else if (change == QLatin1String("margin"))
                label->setMargin(20);
            else if (change == QLatin1String("indent"))
                label->setIndent(60);
            else if (change == QLatin1String("no wrapping"))
                label->setWordWrap(false);
            else if (change == QLatin1String("padding"))
                label->setStyleSheet(label->styleSheet() + QStringLiteral(" padding: 12px;"));
            // A style sheet takes effect on font and padding when the widget is polished, which
            // normally happens on showing. The reference label is never shown, so this has to be
            // asked for before its height is measured.
            label->ensurePolished();
        };
        // The look is copied before either label is changed. If apply(link) ran first, "longer
        // text" would reach the reference tripled and be tripled again, nine times the text
        // against three.
        reference.setFont(link->font());
        reference.setStyleSheet(link->styleSheet());
        reference.setText(link->text());
        apply(link);
        apply(&reference);
        for (const int width : widths)
            QCOMPARE(link->heightForWidth(width), reference.heightForWidth(width));
    }

    // The rows fit a height less 520, kept between 20 and 999: 900 leaves 380, 500 would go below
    // zero and gives 20, and 2000 would leave 1480 and gives 999.
    void gapFollowsTheWindowHeight_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("gap");
        QTest::newRow("short window") << 500 << 20;
        QTest::newRow("tall window") << 900 << 380;
        QTest::newRow("very tall window") << 2000 << 999;
    }
    // Tests the formula by itself first, then that the screen really uses it after a resize.
    void gapFollowsTheWindowHeight() {
        QFETCH(int, height);
        QFETCH(int, gap);
        QCOMPARE(corvane::SignInFormColumn::gapFor(height, Login::gapReserve), gap);
        Login* login = open();
        app->window.resize(420, height);
        SignInApp::settle();
        // Compared with the column's own height and not the window's, since the column need not
        // fill the window. settle() above lets the new layout take hold before either height is
        // read.
        QCOMPARE(login->column()->gapHeight(),
                 corvane::SignInFormColumn::gapFor(login->column()->height(), Login::gapReserve));
    }
};

VELKORA_TEST(LoginScreenTest)
#include "tst_login_screen.moc"
