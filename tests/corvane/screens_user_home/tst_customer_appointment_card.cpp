// The customer's appointment card: what it shows for each status and record, the age text, the
// status sheet's rows, and the cancel, call and WhatsApp actions against the API double.
#include "user_home_fixture.h"

#include "corvane/screens/user/user_home/appointment_card.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/json/json.h"
#include "support/test_registry.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using corvane::UserHome;
using corvane::userhome::AppointmentCard;
using corvane::userhome::AppointmentStatusSheet;
using corvane::userhome::CompactStatusChip;
using userhometest::HomeWindow;
using userhometest::spinUntil;

namespace {

// Whether `widget` as drawn has a pixel of exactly `colour` (the chip's text and arrow are in
// its status colour).
bool paintsIn(QWidget* widget, const QColor& colour) {
    // The pixels are converted to ARGB32 so that image.pixel() and colour.rgba() use the same
    // layout. The comparison covers all four channels, so a glyph edge blended with the background
    // does not count as a match.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgba())
                return true;
    return false;
}

// The record goes through the card's own fromJson, so the test rows also cover how absent, null
// and blank keys are read.
AppointmentCard::Appointment appointmentOf(const QByteArray& json) {
    return AppointmentCard::Appointment::fromJson(platform::json::parseJsonObject(json));
}

// The opening brace has to stay the first character, because bookingDateAndRemark splices extra
// keys in at index 1. The id 81 and the phone number come back in the expected request field and
// in the tel: address further down.
const QByteArray kCreated = R"({"id":81,"status":"Created","time_ago":"2 hours ago",
"garage_info":{"business_name":"Shree Auto Works","phone":"9000000001"},
"draft_Job_Sheet":{"vehicle_number":"GJ01 KL 4455","vehicle_name":"Swift","vehicle_variant":"VXI",
"company_brand":"Maruti"}})";

} // namespace

// The "Cancel this appointment?" confirmation on top, or null.
template <typename Window>
corvane::YesNoDialog* confirmation(Window& w) {
    // The confirmation may be the top overlay itself or a named descendant of it, so both are
    // tried. Null means it is not up yet, and callers poll until it is.
    QWidget* top = w.top();
    if (top == nullptr)
        return nullptr;
    if (auto* dialog = qobject_cast<corvane::YesNoDialog*>(top))
        return dialog;
    return top->findChild<corvane::YesNoDialog*>(QStringLiteral("cancelAppointmentDialog"));
}

// The tests that need overlays, toasts or requests build their own HomeWindow. The age text and
// the booking lines are checked without one, through static functions and a card that has no
// parent.
class CustomerAppointmentCardTest : public QObject {
    Q_OBJECT

    // The card on the home's window (its overlays, the registered home controller).
    AppointmentCard* place(HomeWindow& w, const QByteArray& json) {
        // The home is passed as the parent, and no test deletes the card itself. The pointer must
        // not be used once the HomeWindow is gone.
        auto* card = new AppointmentCard(appointmentOf(json), w.home());
        // No layout places this card, so it gets its size here. The clicks and the pixel grab need
        // real geometry.
        card->resize(420, card->sizeHint().height());
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        card->show();
        w.settle();
        return card;
    }
    // Clicks the chip and polls for the sheet. The result of spinUntil is dropped, so a sheet that
    // never appears comes back as null and the caller has to check for it.
    AppointmentStatusSheet* openSheet(HomeWindow& w, AppointmentCard* card) {
        QTest::mouseClick(card->chip(), Qt::LeftButton);
        AppointmentStatusSheet* sheet = nullptr;
        spinUntil([&] {
            w.settle();
            // The cast gives null both when there is no overlay and when the overlay is of another
            // type, so the loop goes on in either case.
            sheet = qobject_cast<AppointmentStatusSheet*>(w.top());
            return sheet != nullptr;
        });
        return sheet;
    }

private slots:
    // QtTest calls this after each test function and each data row. The dialog lock is shared
    // through static calls, so a lock left by one row would otherwise carry over into the next.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // "checked" names the ticked row of the sheet and is empty when none is ticked. "buttons"
    // covers the call and WhatsApp buttons together, as they come and go with the phone number.
    void whatTheCardShows_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<bool>("green");
        QTest::addColumn<bool>("tinted");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("cancelEnabled");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("business");
        // Two spaces count as no status: the card falls back to Pending and ticks that row. Cancel
        // stays disabled although the record has an id.
        QTest::newRow("blank status")
            << QByteArray(R"({"id":1,"status":"  ","garage_info":{"business_name":"A","phone":"9"},
"draft_Job_Sheet":{"vehicle_number":"GJ1","vehicle_name":"Swift"}})")
            << "Pending" << false << false << "Pending" << false << true << "GJ1"
            << "Swift"
            << "A";
        // Created ticks no row, yet it can be cancelled. The info line joins name, variant and
        // brand with " - ".
        QTest::newRow("created") << kCreated << "Created" << false << false << "" << true << true
                                 << "GJ01 KL 4455"
                                 << "Swift - VXI - Maruti"
                                 << "Shree Auto Works";
        // An accepted appointment can still be cancelled. Without a phone there are no buttons,
        // and without a draft job sheet both vehicle lines show their placeholders.
        QTest::newRow("accept")
            << QByteArray(R"({"id":2,"status":"Accept","garage_info":{"business_name":"B"}})")
            << "Accept" << true << false << "Accept" << true << false << "No Vehicle Number"
            << "No Vehicle Info"
            << "B";
        // Once cancelled, the Cancel row is ticked and disabled, so the same cancellation cannot
        // be sent again from the sheet.
        QTest::newRow("cancel") << QByteArray(R"({"id":3,"status":"Cancel"})") << "Cancel" << false
                                << true << "Cancel" << false << false << "No Vehicle Number"
                                << "No Vehicle Info"
                                << "Unknown Garage";
        // The status is shown in the case it was received. In lower case it ticks no row, and it
        // leaves Cancel disabled.
        QTest::newRow("reject in lower case")
            << QByteArray(R"({"id":4,"status":"reject"})") << "reject" << false << false << ""
            << false << false << "No Vehicle Number"
            << "No Vehicle Info"
            << "Unknown Garage";
        // A business name or vehicle number made only of spaces is treated as absent. With the
        // brand alone, the info line has no separator around it.
        QTest::newRow("no phone, brand only")
            << QByteArray(R"({"id":5,"status":"Created","garage_info":{"business_name":" ",
"phone":""},"draft_Job_Sheet":{"vehicle_number":" ","company_brand":"Honda"}})")
            << "Created" << false << false << "" << true << false << "No Vehicle Number"
            << "Honda"
            << "Unknown Garage";
        // The status is the same as in the Created row, but without an id there is no appointment
        // to name in the request, so Cancel is disabled.
        QTest::newRow("no id") << QByteArray(R"({"status":"Created"})") << "Created" << false
                               << false << "" << false << false << "No Vehicle Number"
                               << "No Vehicle Info"
                               << "Unknown Garage";
    }
    void whatTheCardShows() {
        QFETCH(QByteArray, record);
        QFETCH(QString, chip);
        QFETCH(bool, green);
        QFETCH(bool, tinted);
        QFETCH(QString, checked);
        QFETCH(bool, cancelEnabled);
        QFETCH(bool, buttons);
        QFETCH(QString, number);
        QFETCH(QString, info);
        QFETCH(QString, business);
        HomeWindow w;
        QVERIFY(w.loaded());
        AppointmentCard* card = place(w, record);
        QCOMPARE(card->chip()->status(), chip);
        QCOMPARE(paintsIn(card->chip(), QColor(corvane::StandardShades::green)), green);
        QCOMPARE(AppointmentCard::isTinted(card->status()), tinted);
        QCOMPARE(card->numberLabel()->text(), number);
        QCOMPARE(card->infoLabel()->text(), info);
        QCOMPARE(card->businessLabel()->text(), business);
        // The accessors return null when there is no phone: the buttons are not created at all,
        // rather than hidden or disabled.
        QCOMPARE(card->callButton() != nullptr, buttons);
        QCOMPARE(card->whatsAppButton() != nullptr, buttons);

        AppointmentStatusSheet* sheet = openSheet(w, card);
        QVERIFY(sheet != nullptr);
        // The sheet has the same four rows whatever the status; only the tick and the enabled
        // state change.
        QCOMPARE(sheet->rows().size(), 4);
        for (QAbstractButton* row : sheet->rows()) {
            // With an empty "checked" the right side is false for each row, so this also proves
            // that nothing is ticked.
            QCOMPARE(sheet->isChecked(row->text()), row->text() == checked);
            // Cancel is the one choice a customer may make; the other three rows stay disabled for
            // each record.
            QCOMPARE(row->isEnabled(), row->text() == QStringLiteral("Cancel") && cancelEnabled);
        }
        // A disabled row does nothing; Esc closes the sheet without a request.
        QTest::mouseClick(sheet->rowFor(QStringLiteral("Pending")), Qt::LeftButton);
        w.settle();
        // QCOMPARE needs both sides to have the same type, hence the cast to QWidget*.
        QCOMPARE(w.top(), static_cast<QWidget*>(sheet));
        QTest::keyClick(sheet, Qt::Key_Escape);
        QVERIFY(spinUntil([&] {
            w.settle();
            return w.top() == nullptr;
        }));
        QCOMPARE(w.requests("customer_book_appointment_status_update"), 0);
    }

    void ageText_data() {
        // The optional keeps an absent value apart from an empty one; both have to come out as an
        // empty text.
        QTest::addColumn<std::optional<QString>>("timeAgo");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date and time")
            << std::optional<QString>(QStringLiteral("2024-05-03 10:15 AM")) << "2024-05-03";
        // This text has spaces too, so cutting at the first space without looking further would
        // leave just "3". Only the dated form loses its second part.
        QTest::newRow("worded") << std::optional<QString>(QStringLiteral("3 days ago"))
                                << "3 days ago";
        QTest::newRow("one word with a dash")
            << std::optional<QString>(QStringLiteral("2024-05-03")) << "2024-05-03";
        QTest::newRow("empty") << std::optional<QString>(QString()) << "";
        QTest::newRow("none") << std::optional<QString>() << "";
    }
    void ageText() {
        QFETCH(std::optional<QString>, timeAgo);
        QFETCH(QString, shown);
        QCOMPARE(AppointmentCard::ageText(timeAgo), shown);
    }

    // The booking carries no date (the business confirms one): the card says when it was made
    // and what the customer wrote with it, each line only when there is something to show.
    void bookingDateAndRemark_data() {
        // "extra" is a fragment of JSON members that ends in a comma, ready to be spliced into
        // kCreated.
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("booked");
        QTest::addColumn<QString>("remark");
        // The time changes from 24 to 12 hours and the day moves to the front: 15:05 on 2026-12-30
        // reads 30-12-2026, 03:05 PM.
        QTest::newRow("both") << QByteArray(R"("created_at":"2026-12-30 15:05:00",)"
                                            R"("remark":"Please check the brakes; they squeak?",)")
                              << "Booked on 30-12-2026, 03:05 PM"
                              << "Remark: Please check the brakes; they squeak?";
        // A date without a time shows no clock part, so no midnight is invented. A null remark
        // counts as none.
        QTest::newRow("a date alone, no remark")
            << QByteArray(R"("created_at":"2026-01-09","remark":null,)") << "Booked on 09-01-2026"
            << "";
        // A date that cannot be read drops the whole line instead of showing the raw text.
        QTest::newRow("blank remark, unreadable date")
            << QByteArray(R"("created_at":"yesterday","remark":"   ",)") << ""
            << "";
        QTest::newRow("markup kept as written")
            << QByteArray(R"("remark":"<b>bring</b> the key",)") << ""
            << "Remark: <b>bring</b> the key";
        QTest::newRow("neither") << QByteArray() << ""
                                 << "";
    }
    void bookingDateAndRemark() {
        QFETCH(QByteArray, extra);
        QFETCH(QString, booked);
        QFETCH(QString, remark);
        QByteArray json = kCreated;
        // Index 1 is just after the opening brace, so the fragment's last comma joins it to "id".
        // The insert works on a copy, and kCreated stays as it was for the next row.
        json.insert(1, extra);
        const AppointmentCard::Appointment record = appointmentOf(json);
        QCOMPARE(AppointmentCard::bookedText(record), booked);
        QCOMPARE(AppointmentCard::remarkText(record), remark);
        AppointmentCard card(record);
        // A line without text has no label at all, so the accessor must return null.
        QCOMPARE(card.bookedLabel() != nullptr, !booked.isEmpty());
        QCOMPARE(card.remarkLabel() != nullptr, !remark.isEmpty());
        if (card.bookedLabel())
            QCOMPARE(card.bookedLabel()->text(), booked);
        if (card.remarkLabel()) {
            QCOMPARE(card.remarkLabel()->text(), remark);
            // By default QLabel guesses the format and would draw the customer's <b> as bold.
            // Plain text keeps it as typed.
            QCOMPARE(card.remarkLabel()->textFormat(), Qt::PlainText);
        }
    }

    // Cancel through the sheet: the keys reach the row, the sheet closes, "Cancel this
    // appointment?" is confirmed, the update is posted once (a second click meanwhile does
    // nothing), the list reloads on an accepted answer.
    void cancelFlow_data() {
        // "reloads" is the number of further list requests expected after the answer: one when
        // accepted, none when refused.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("reloads");
        // The toast is the card's own wording; the server's "Done" is not shown.
        QTest::newRow("accepted") << QByteArray(R"({"status":1,"message":"Done"})")
                                  << "Status updated successfully" << 1;
        QTest::newRow("refused") << QByteArray(R"({"status":0})") << "Failed to update status" << 0;
    }
    void cancelFlow() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        QFETCH(int, reloads);
        HomeWindow w;
        // An empty list keeps server appointments out of the home, so the card under test is the
        // one placed below.
        w.env.answer("customer_garage_book_appointment_list",
                     R"json({"status":1,"appointment_lists":[]})json");
        QVERIFY(w.loaded());
        // The reply is held back so that the state during the update can be checked before
        // releaseHeld() lets it finish.
        w.env.server.setAnswer(QStringLiteral("/api/customer_book_appointment_status_update"),
                               testsupport::FakeAnswer::json(answer).heldBack());
        // The baseline is taken after loading, so the home's own first requests are not mistaken
        // for a reload.
        const int listed = w.requests("customer_garage_book_appointment_list");
        AppointmentCard* card = place(w, kCreated);
        AppointmentStatusSheet* sheet = openSheet(w, card);
        QVERIFY(sheet != nullptr);
        // The only enabled row has the focus; Down keeps it there, Enter chooses it.
        QVERIFY(spinUntil([&] {
            w.settle();
            return sheet->rowFor(QStringLiteral("Cancel"))->hasFocus();
        }));
        QTest::keyClick(sheet, Qt::Key_Down);
        QVERIFY(sheet->rowFor(QStringLiteral("Cancel"))->hasFocus());
        QTest::keyClick(sheet, Qt::Key_Return);
        corvane::YesNoDialog* confirm = nullptr;
        QVERIFY(spinUntil([&] {
            w.settle();
            // Each pass moves the test clock beyond the dialog helper's release delay, so the
            // confirmation can open after the sheet has closed without waiting in real time.
            w.env.clock.advance(corvane::AppDialogHelper::releaseDelayMs + 1);
            return (confirm = confirmation(w)) != nullptr;
        }));
        QVERIFY(confirm->findChild<QLabel*>() != nullptr);
        QTest::mouseClick(confirm->dialog()->confirmButton(), Qt::LeftButton);
        // From here until releaseHeld() the update is under way: the request has reached the
        // server and has no answer.
        QVERIFY(w.env.server.waitForHeld(
            QStringLiteral("/api/customer_book_appointment_status_update"), 1));
        QVERIFY(w.top() == nullptr);
        QVERIFY(card->chip()->isUpdating());
        // A second click while the update runs opens nothing.
        QTest::mouseClick(card->chip(), Qt::LeftButton);
        w.settle();
        QVERIFY(w.top() == nullptr);
        w.env.server.releaseHeld();
        QVERIFY(spinUntil([&] {
            w.settle();
            return w.toast() == toast;
        }));
        QVERIFY(spinUntil([&] {
            w.settle();
            // An accepted answer has to raise the count by one, while a refused one must leave it
            // at the baseline.
            return w.requests("customer_garage_book_appointment_list") == listed + reloads;
        }));
        const auto sent =
            w.env.requestsTo(QStringLiteral("customer_book_appointment_status_update"));
        QCOMPARE(sent.size(), 1);
        // The numeric id 81 of the record is sent as text.
        QCOMPARE(hometest::textOf(sent.first(), "appointment_id"), QStringLiteral("81"));
        QCOMPARE(hometest::textOf(sent.first(), "status"), QStringLiteral("Cancel"));
        QVERIFY(!card->chip()->isUpdating());
    }

    // "No" to "Cancel this appointment?" sends nothing and leaves the chip as it was.
    void cancelDeclined() {
        HomeWindow w;
        w.env.answer("customer_garage_book_appointment_list",
                     R"json({"status":1,"appointment_lists":[]})json");
        QVERIFY(w.loaded());
        AppointmentCard* card = place(w, kCreated);
        AppointmentStatusSheet* sheet = openSheet(w, card);
        QVERIFY(sheet != nullptr);
        QTest::mouseClick(sheet->rowFor(QStringLiteral("Cancel")), Qt::LeftButton);
        corvane::YesNoDialog* confirm = nullptr;
        QVERIFY(spinUntil([&] {
            w.settle();
            w.env.clock.advance(corvane::AppDialogHelper::releaseDelayMs + 1);
            return (confirm = confirmation(w)) != nullptr;
        }));
        // The label texts are collected first so that a failure prints what the dialog did show.
        QStringList texts;
        for (const QLabel* label : confirm->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains(QStringLiteral("Cancel this appointment?")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QTest::mouseClick(confirm->dialog()->cancelButton(), Qt::LeftButton);
        QVERIFY(spinUntil([&] {
            w.settle();
            // Both conditions are awaited together, as the dialog has to be gone and the chip idle
            // again.
            return w.top() == nullptr && !card->chip()->isUpdating();
        }));
        QCOMPARE(w.requests("customer_book_appointment_status_update"), 0);
        QCOMPARE(card->status(), QStringLiteral("Created"));
    }

    // A second WhatsApp click while the first message is on its way sends nothing more; the call
    // button stays usable meanwhile. A call the system cannot place is logged only.
    void busyButtons() {
        HomeWindow w;
        QVERIFY(w.loaded());
        // The held reply is also a refusal, so the test shows that a failed send frees the button
        // again.
        w.env.server.setAnswer(
            QStringLiteral("/api/direct_whatsapp_send_message"),
            testsupport::FakeAnswer::json(R"({"status":0,"message":"No template"})").heldBack());
        AppointmentCard* card = place(w, kCreated);
        QTest::mouseClick(card->whatsAppButton(), Qt::LeftButton);
        QVERIFY(w.env.server.waitForHeld(QStringLiteral("/api/direct_whatsapp_send_message"), 1));
        QVERIFY(card->isWhatsAppBusy() && !card->whatsAppButton()->isEnabled());
        // Each button has its own busy state, so a message on its way does not block a call.
        QVERIFY(card->callButton()->isEnabled());
        QTest::mouseClick(card->whatsAppButton(), Qt::LeftButton);
        w.settle();
        QCOMPARE(w.requests("direct_whatsapp_send_message"), 1);
        w.env.server.releaseHeld();
        QVERIFY(spinUntil([&] {
            w.settle();
            return !card->isWhatsAppBusy() && card->whatsAppButton()->isEnabled();
        }));

        // The launcher double first refuses, as a system without a calling application would. The
        // button must end up idle and enabled.
        w.env.fakes.urlLauncher->setCanLaunch(false);
        QTest::mouseClick(card->callButton(), Qt::LeftButton);
        w.settle();
        QVERIFY(!card->isCallBusy() && card->callButton()->isEnabled());
        w.env.fakes.urlLauncher->setCanLaunch(true);
        QTest::mouseClick(card->callButton(), Qt::LeftButton);
        w.settle();
        // The refused attempt is not among the launched addresses, so the one entry belongs to the
        // second click.
        QCOMPARE(w.env.fakes.urlLauncher->launched().size(), 1);
        QCOMPARE(w.env.fakes.urlLauncher->launched().first().toString(),
                 QStringLiteral("tel:9000000001"));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated .moc has to be included after its
// declaration.
VELKORA_TEST(CustomerAppointmentCardTest)
#include "tst_customer_appointment_card.moc"
