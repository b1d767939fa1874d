// "Contact Us": the e-mail rule, the whole-form check, the send and each of its answers, the
// pre-fill that keeps typed text, one send at a time, the helpline rows shared with the menu, and
// the page driven with the keyboard and mouse.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/profile_controller/load_on_clock.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/screen/contact_us/contact_us_page.h"
#include "corvane/widget/screen/contact_us/helpline_rows.h"
#include "platform/async/fire_and_forget.h"
#include "platform/services/fakes/fake_url_launcher.h"
#include "support/fake_answer.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

using corvane::ContactUsController;
using corvane::ContactUsPage;

namespace {

// Two phone numbers share one comma-separated text, and the manager's number is ten bare digits
// without a country code. The "user" block is what the form is pre-filled from.
const QByteArray kContact = R"({"office_helpline":{"Contact Phone":"020 4000 1000, 020 4000 2000",
    "Whatsapp No":"9800012345","Opening Hours":"Mon-Sat 9:00 AM - 7:00 PM"},
    "relationship_manager":{"Name":"Priya Kulkarni","Contact Phone":"9800054321"},
    "user":{"name":"Ravi Kumar","countryCode":"+91","phoneno":"9812345678",
            "email":"ravi@example.com"}})";

// The business name arrives with this second answer and not with the contact data. The key's
// spelling is part of the data format and has to stay as it is.
const QByteArray kProfile = R"({"status":1,"profile":{"id":7,
    "bussiness_profile_data":{"business_name":"Ravi Motors"}}})";

// Members are destroyed in reverse order, so the navigator and the window go before `env`, and the
// API double outlives the pages that talk to it.
struct Host {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    Host() {
        // The lock is static and outlives a single Host. It is reset here and again in the
        // destructor, so that a dialog from one test cannot block one in the next.
        corvane::AppDialogHelper::resetLock();
        // `build` is captured by value because the route keeps the function long after this helper
        // has returned.
        const auto entry = [](const char* name, std::function<QWidget*()> build) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [build](const platform::nav::RouteSettings&) { return build(); };
            return route;
        };
        navigator.setRoutes({entry("/home", [] { return new QLabel("home"); }),
                             entry("/contactus", [] { return new ContactUsPage(); })});
        navigator.makeCurrent();
        // Without animations a push or a close takes effect without a transition having to run
        // first.
        navigator.host()->setAnimationsEnabled(false);
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(900, 1400);
        window.show();
        navigator.replaceAllNamed(QStringLiteral("/home"));
        // These are defaults: a test that needs another answer sets it again for the same name
        // before it calls open(), as send() and blankManagerHidden() do.
        env.answer(QStringLiteral("contact_us"), kContact);
        env.answer(QStringLiteral("getprofile"), kProfile);
        env.answer(QStringLiteral("contact_us_store"),
                   R"({"status":1,"message":"We will call you back"})");
    }
    ~Host() {
        // closeTop() is repeated until it reports that nothing was left to close, so no dialog or
        // toast is still up when the window goes.
        while (overlays->closeTop()) {
        }
        // A QMainWindow deletes its central widget. Taking the widget back keeps the navigator's
        // host out of the window's clean-up.
        window.takeCentralWidget();
        corvane::AppDialogHelper::resetLock();
    }

    // Pushes the page and runs until its data is in. Null means that the page was not created or
    // that the load did not end in time, which is why callers check the result before using it.
    ContactUsPage* open() {
        navigator.pushNamed(QStringLiteral("/contactus"));
        auto* page = qobject_cast<ContactUsPage*>(navigator.currentPage());
        if (page == nullptr)
            return nullptr;
        // Both conditions are needed: a lowered loading flag alone cannot tell a finished load
        // from one that has not begun.
        const bool loaded = hometest::spinWithClock(env.clock, [&] {
            return page->controller()->contactUsData.get().has_value() &&
                   !page->controller()->isLoading.get();
        });
        // A few more rounds let work queued by the end of the load run before a test touches the
        // form.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return loaded ? page : nullptr;
    }
    // An empty text stands for "no toast", so waits can poll this without a null check.
    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
};

// Types key by key, so the text passes through the field's own input handling, unlike setText on a
// controller. A field without a QLineEdit is served through its child named "editor".
void typeInto(corvane::BorderTextField* field, const QString& text) {
    auto* edit = field->findChild<QLineEdit*>();
    if (edit == nullptr) {
        QTest::keyClicks(field->findChild<QWidget*>(QStringLiteral("editor")), text);
        return;
    }
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

} // namespace

// Input reaches the form in two ways. Tests of the rules and the request set the controllers' text
// directly; tests of the page type and click through its widgets. Except for the e-mail rule and
// the helpline rows, which need no page, the tests build their own Host, so the request lists
// start empty.
class ContactUsTest : public QObject {
    Q_OBJECT

private slots:
    void emailRule_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "a@b.co" << true;
        QTest::newRow("dotted local part") << "first.last@mail.example.in" << true;
        QTest::newRow("quoted local part") << "\"john doe\"@x.org" << true;
        QTest::newRow("bracketed address") << "user@[192.168.1.1]" << true;
        QTest::newRow("one-letter end") << "a@b.c" << false;
        QTest::newRow("leading blank") << " a@b.co" << false;
        QTest::newRow("two at signs") << "a@@b.co" << false;
        QTest::newRow("two dots") << "a..b@c.io" << false;
        QTest::newRow("empty") << "" << false;
    }
    void emailRule() {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(ContactUsController::isEmailAddress(email), valid);
    }

    // One failing rule per row: the whole check fails, that field's error flag is set.
    void wholeFormCheck_data() {
        // `field` names the one input to spoil, and an empty name leaves the form good. A filled
        // `toast` marks the row that also has to raise a message on screen.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("toast");
        QTest::newRow("all good") << ""
                                  << ""
                                  << "";
        QTest::newRow("one-letter name") << "name"
                                         << "R"
                                         << "";
        // The name rule counts characters, blanks included, so two blanks are long enough. The
        // business rule differs: three blanks count as nothing.
        QTest::newRow("two blanks pass the name rule") << "name"
                                                       << "  "
                                                       << "";
        QTest::newRow("nine digits") << "mobile"
                                     << "981234567"
                                     << "Please enter a valid 10-digit mobile number";
        QTest::newRow("bad e-mail") << "email"
                                    << "ravi@"
                                    << "";
        QTest::newRow("no message") << "message"
                                    << ""
                                    << "";
        QTest::newRow("blank business") << "business"
                                        << "   "
                                        << "";
        QTest::newRow("no feedback type") << "type"
                                          << ""
                                          << "";
    }
    void wholeFormCheck() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, toast);
        Host h;
        ContactUsPage* page = h.open();
        QVERIFY(page);
        ContactUsController* c = page->controller();
        // The pre-fill supplies the other fields, so after this line the form is complete and the
        // row's single change decides the result.
        c->messageController.setText(QStringLiteral("Please call"));
        if (field == "name")
            c->nameController.setText(value);
        else if (field == "mobile")
            c->mobileController.setText(value);
        else if (field == "email")
            c->emailController.setText(value);
        else if (field == "message")
            c->messageController.setText(value);
        else if (field == "business")
            c->businessNameController.setText(value);
        else if (field == "type")
            c->selectedFeedbackType.set(std::nullopt);
        // Of the spoiled rows just the two-blank name still passes: "R" has size 1 and fails, "  "
        // has size 2 and passes.
        const bool passes = field.isEmpty() || (field == "name" && value.size() >= 2);
        QCOMPARE(c->validateAllFields(page), passes);
        // Compared in both directions because the name occurs in a failing and in a passing row;
        // the flags below belong to rows that fail.
        if (field == "name")
            QCOMPARE(c->nameError.get(), !passes);
        if (field == "email")
            QVERIFY(c->emailError.get());
        if (field == "business")
            QVERIFY(c->businessNameError.get());
        if (field == "type")
            QVERIFY(c->feedbackTypeError.get());
        if (!toast.isEmpty()) {
            QVERIFY(c->mobileError.get());
            QVERIFY(!h.toast().isEmpty());
        }
    }

    // The send and each answer: the toast, the form cleared and the page closed on success, the
    // form kept otherwise.
    void send_data() {
        // The server's message wins when there is one, otherwise a default text for success or
        // failure is shown. Of these answers, those with status 1 close the page.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("closed");
        QTest::newRow("status 1 with message")
            << QByteArray(R"({"status":1,"message":"Thanks"})") << 200 << "Thanks" << true;
        QTest::newRow("status 1 without message")
            << QByteArray(R"({"status":1})") << 200 << "Message sent successfully" << true;
        QTest::newRow("status 0 with message")
            << QByteArray(R"({"status":0,"message":"Try later"})") << 200 << "Try later" << false;
        QTest::newRow("status 0 without message")
            << QByteArray(R"({"status":0})") << 200 << "Failed to send message" << false;
        // The body is an empty object, so "Service Unavailable" has to come from the HTTP status
        // and not from the answer's text.
        QTest::newRow("HTTP 503") << QByteArray(R"({})") << 503
                                  << "Failed to send message: Service Unavailable" << false;
    }
    void send() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(QString, toast);
        QFETCH(bool, closed);
        Host h;
        // Replaces the default from Host before the page is opened.
        h.env.answer(QStringLiteral("contact_us_store"), answer, http);
        ContactUsPage* page = h.open();
        QVERIFY(page);
        ContactUsController* c = page->controller();
        // The blanks around the message and after the name are there on purpose: the request has
        // to carry both texts trimmed.
        c->messageController.setText(QStringLiteral("  Please call me  "));
        c->nameController.setText(QStringLiteral("Ravi Kumar "));
        page->pressSend();
        // Waits for the toast as well as the request, since the request reaches the server before
        // its answer is handled.
        QVERIFY(hometest::spinWithClock(h.env.clock, [&] {
            return h.env.requestsTo(QStringLiteral("contact_us_store")).size() == 1 &&
                   !h.toast().isEmpty();
        }));
        QCOMPARE(h.toast(), toast);
        const auto body =
            hometest::bodyOf(h.env.requestsTo(QStringLiteral("contact_us_store")).first());
        // No chip was chosen in this test, so "General" is the type the form starts with.
        QCOMPARE(QString::fromStdString(std::string(body.at("feedback_type").as_string())),
                 QStringLiteral("General"));
        QCOMPARE(QString::fromStdString(std::string(body.at("name").as_string())),
                 QStringLiteral("Ravi Kumar"));
        QCOMPARE(QString::fromStdString(std::string(body.at("message").as_string())),
                 QStringLiteral("Please call me"));
        QCOMPARE(QString::fromStdString(std::string(body.at("countryCode").as_string())),
                 QStringLiteral("+91"));
        // Nothing here typed a business name; it reached the request from the profile answer
        // through the pre-fill.
        QCOMPARE(QString::fromStdString(std::string(body.at("business_name").as_string())),
                 QStringLiteral("Ravi Motors"));
        // One compare covers both outcomes: on success the route has to be "/home", and on failure
        // it must not be.
        QCOMPARE(h.navigator.currentRoute() == QStringLiteral("/home"), closed);
        // The kept text still has its outer blanks, so trimming applies to what is sent and not to
        // the field.
        if (!closed)
            QCOMPARE(c->messageController.text(), QStringLiteral("  Please call me  "));
        QVERIFY(!c->isSending.get());
    }

    // A failed request: the log line and "Something went wrong. Please try again.".
    void sendFailsOnTheWay() {
        Host h;
        ContactUsPage* page = h.open();
        QVERIFY(page);
        page->controller()->messageController.setText(QStringLiteral("Hello"));
        // Set after open(), so the page loads normally and only the send goes to a local port that
        // is not the API double. It is declared after the Host and is therefore undone before the
        // Host is taken down.
        platform::config::AppConfig::ScopedOverride closed(QStringLiteral("http://127.0.0.1:1"));
        page->pressSend();
        QTRY_COMPARE(h.toast(), QStringLiteral("Something went wrong. Please try again."));
        QVERIFY(!page->controller()->isSending.get());
    }

    // One send at a time: a second press while the first is held sends nothing, also when the
    // contact data's load ends meanwhile.
    void oneSendAtATime() {
        Host h;
        ContactUsPage* page = h.open();
        QVERIFY(page);
        page->controller()->messageController.setText(QStringLiteral("Hello"));
        // The server takes the request but does not reply, so the first send stays under way for
        // the rest of the test. The queue wants the full path, while requestsTo() takes the bare
        // name.
        h.env.server.queueAnswer(QStringLiteral("/api/contact_us_store"),
                                 testsupport::FakeAnswer::silent());
        page->pressSend();
        // The second press must come after the first request has really arrived, or the count at
        // the end would prove little.
        QTRY_COMPARE(h.env.requestsTo(QStringLiteral("contact_us_store")).size(), 1);
        // A reload runs from start to end during the send. Its end lowers the loading flag and
        // must not release the send guard along with it.
        platform::async::fireAndForget(page->controller()->fetchContactUsData(),
                                       page->controller());
        QTRY_VERIFY(!page->controller()->isLoading.get());
        // Pressed in two ways: the direct call does not go through the button, so the guard behind
        // it is tested, and the mouse click tests the button itself.
        page->pressSend();
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        // Gives a wrongly started second request time to go out before the requests are counted.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(h.env.requestsTo(QStringLiteral("contact_us_store")).size(), 1);
        // Either sign of a busy button is accepted: the dots are showing or the button cannot be
        // pressed.
        QVERIFY(page->sendButton()->dots() != nullptr || !page->sendButton()->isPressable());
    }

    // The pre-fill: the "user" block and the business name; a field typed into before a late
    // answer keeps what was typed while the untouched ones are filled.
    void prefillKeepsTypedText() {
        Host h;
        // open() cannot be used here, because it waits for data and the page's first request gets
        // no reply. The push below is therefore done by hand.
        h.env.server.queueAnswer(QStringLiteral("/api/contact_us"),
                                 testsupport::FakeAnswer::silent());
        h.navigator.pushNamed(QStringLiteral("/contactus"));
        auto* page = qobject_cast<ContactUsPage*>(h.navigator.currentPage());
        QVERIFY(page);
        QTRY_COMPARE(h.env.requestsTo(QStringLiteral("contact_us")).size(), 1);
        typeInto(page->field(QStringLiteral("Your Name")), QStringLiteral("Asha"));
        // Makes sure that the typed name has reached the controller before the data arrives;
        // otherwise the later check could fail for the wrong reason.
        QCOMPARE(page->controller()->nameController.text(), QStringLiteral("Asha"));
        // This second request gets the normal answer and plays the part of the late one, arriving
        // after the name was typed.
        platform::async::fireAndForget(page->controller()->fetchContactUsData(),
                                       page->controller());
        QVERIFY(hometest::spinWithClock(h.env.clock, [&] {
            return page->controller()->contactUsData.get().has_value() &&
                   !page->controller()->isLoading.get();
        }));
        // The answer's name is "Ravi Kumar", so "Asha" surviving shows that a field already typed
        // into is skipped, while the three below were untouched and take the loaded values.
        QCOMPARE(page->controller()->nameController.text(), QStringLiteral("Asha"));
        QCOMPARE(page->controller()->emailController.text(), QStringLiteral("ravi@example.com"));
        QCOMPARE(page->controller()->mobileController.text(), QStringLiteral("9812345678"));
        QCOMPARE(page->controller()->businessNameController.text(), QStringLiteral("Ravi Motors"));
    }

    // The page: the manager and helpline sections from the data, digits dropped from the name,
    // a chip chosen, an empty message shaking the button without a request.
    void pageDrivenByTheUser() {
        Host h;
        ContactUsPage* page = h.open();
        QVERIFY(page);
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("contactManager")));
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("contactHelplineCard")));
        ContactUsController* c = page->controller();
        // The pre-filled name has to go first, or it would be mixed with the typed text.
        c->nameController.clear();
        // The digits 1 and 2 are dropped and the blank stays: "Ra1vi 2K" becomes "Ravi K".
        typeInto(page->field(QStringLiteral("Your Name")), QStringLiteral("Ra1vi 2K"));
        QCOMPARE(c->nameController.text(), QStringLiteral("Ravi K"));
        // The chips share one object name, so the wanted one is picked by its text.
        QPushButton* support = nullptr;
        for (auto* chip : page->findChildren<QPushButton*>(QStringLiteral("feedbackChip")))
            if (chip->text() == QLatin1String("Support"))
                support = chip;
        QVERIFY(support);
        QTest::mouseClick(support, Qt::LeftButton);
        QCOMPARE(c->selectedFeedbackType.get(), std::optional<QString>(QStringLiteral("Support")));
        // The pre-fill does not supply a message and none was typed, so this click has to stop at
        // the form check.
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(h.env.requestsTo(QStringLiteral("contact_us_store")).size(), 0);
        QVERIFY(c->messageError.get());
        // A send refused by the check must not leave the flag up, as that would block the next
        // attempt.
        QVERIFY(!c->isSending.get());
    }

    // The manager's WhatsApp: digits only, "91" before ten digits.
    void managerChat() {
        Host h;
        ContactUsPage* page = h.open();
        QVERIFY(page);
        auto* chat = page->findChild<QPushButton*>(QStringLiteral("contactManagerChat"));
        QVERIFY(chat);
        QTest::mouseClick(chat, Qt::LeftButton);
        // Read straight after the click without waiting, so the link has to be launched while the
        // click is handled.
        const auto& sent = h.env.fakes.urlLauncher->launched();
        QCOMPARE(sent.size(), 1);
        // The manager's 9800054321 has ten digits, so 91 goes in front and the link ends in
        // 919800054321.
        QVERIFY(sent.first().toString().endsWith(QStringLiteral("/919800054321")));
    }

    // A manager with a blank name and phone hides the section.
    void blankManagerHidden() {
        Host h;
        // The name is a single blank, not an empty text, so blanks have to count as nothing. The
        // answer also lacks the helpline and user blocks, and the page must still finish loading.
        h.env.answer(QStringLiteral("contact_us"),
                     R"({"relationship_manager":{"Name":" ","Contact Phone":""}})");
        ContactUsPage* page = h.open();
        QVERIFY(page);
        QVERIFY(!page->findChild<QWidget*>(QStringLiteral("contactManager")));
    }

    // The rows the menu and the page share: lines per number, "+91 " before a bare number, the
    // stored form of one with "+", no row for an empty value.
    void helplineRows_data() {
        // `dialled` holds the links in the order of the numbers, `shownChat` is the text on the
        // WhatsApp line, and `chat` is the number at the end of its link.
        QTest::addColumn<QString>("phones");
        QTest::addColumn<QString>("whatsapp");
        QTest::addColumn<QStringList>("dialled");
        QTest::addColumn<QString>("shownChat");
        QTest::addColumn<QString>("chat");
        // The text is split at the comma and loses its blanks: "020 4000 1000" is dialled as
        // tel:02040001000. The bare WhatsApp number is shown with "+91 " and linked with 91 in
        // front.
        QTest::newRow("two numbers, bare WhatsApp")
            << "020 4000 1000, 020 4000 2000"
            << "9800012345" << QStringList{"tel:02040001000", "tel:02040002000"} << "+91 9800012345"
            << "919800012345";
        // A number with its own "+" is shown unchanged, and its link keeps just the digits,
        // 447700900123, with no 91 added. With no phone numbers there must be no phone line.
        QTest::newRow("WhatsApp with its own code")
            << ""
            << "+44 7700 900123" << QStringList{} << "+44 7700 900123"
            << "447700900123";
    }
    void helplineRows() {
        QFETCH(QString, phones);
        QFETCH(QString, whatsapp);
        QFETCH(QStringList, dialled);
        QFETCH(QString, shownChat);
        QFETCH(QString, chat);
        // No page is opened here; the environment is needed for its fake launcher, which records
        // the links.
        hometest::ApiEnvironment env;
        corvane::ContactUsListOfficeHelpline office;
        if (!phones.isEmpty())
            office.contactPhone = phones;
        office.whatsappNo = whatsapp;
        // The card gets no parent widget here, so the unique_ptr is what deletes it.
        std::unique_ptr<QWidget> card(corvane::HelplineRows::buildCard(
            office, QStringLiteral("card"), QStringLiteral("line"), false));
        QVERIFY(card);
        // The "line" given to buildCard is a prefix for the object names: linePhone, lineWhatsapp
        // and lineHours are built from it.
        const auto lines = card->findChildren<QPushButton*>(QStringLiteral("linePhone"));
        QCOMPARE(lines.size(), dialled.size());
        // The lines are clicked in the order they are found, and the links are compared in that
        // same order, so the card has to create them in the order of the numbers.
        for (auto* line : lines)
            QTest::mouseClick(line, Qt::LeftButton);
        auto* chatLine = card->findChild<QPushButton*>(QStringLiteral("lineWhatsapp"));
        QVERIFY(chatLine);
        QCOMPARE(chatLine->text(), shownChat);
        QTest::mouseClick(chatLine, Qt::LeftButton);
        QStringList sent;
        for (const QUrl& url : env.fakes.urlLauncher->launched())
            sent << url.toString();
        // The chat line is clicked after the phone lines, so the first links are the calls and the
        // last is the chat. With no numbers, mid(0, 0) is an empty list and matches the empty
        // expectation.
        QCOMPARE(sent.mid(0, dialled.size()), dialled);
        QVERIFY(sent.last().endsWith(QLatin1Char('/') + chat));
        // The opening hours were not set on `office`, so their line must not exist.
        QVERIFY(!card->findChild<QWidget*>(QStringLiteral("lineHours")));
    }
};

VELKORA_TEST(ContactUsTest)
#include "tst_contact_us.moc"
