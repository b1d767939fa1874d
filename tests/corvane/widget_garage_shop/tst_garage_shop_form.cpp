// The real business form, offscreen, over the caller's test bindings with the API double
// installed: the two modes, typing with the field filters and the flags it sets, the looks
// while prefilling, the extra phone rows, the location tap, the follow-up card, and that the
// form sends nothing and logs no typed value.
#include "support/test_registry.h"

#include "corvane/widget_garage_shop/garage_shop_fixture.h"
#include "corvane/widget_history/panels_fixture.h"

#include "corvane/core/app_logger.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "support/log_capture.h"

#include <boost/json/parse.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

using corvane::BorderMobileTextField;
using corvane::BorderTextField;
using corvane::GenericGarageShopForm;
using garageshoptest::Caller;

namespace {

// processEvents() does not by itself carry out deleteLater() requests when no event loop is
// running, so they are sent explicitly. Several rounds are made because handling one event may
// post another; without this, findChild could still find a widget that is waiting for deletion.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Shows the form as well as building it, because isVisible() on a child is true only when its
// parents are shown too. The caller must outlive the returned form, which works on the caller's
// own members.
std::unique_ptr<GenericGarageShopForm> openForm(Caller& caller, bool withoutOtp) {
    auto form = std::make_unique<GenericGarageShopForm>(caller.bindings(withoutOtp));
    form->resize(480, 900);
    form->show();
    settle();
    return form;
}

// Gives null both when the form has no field under that label and when the field is of another
// class, so check it before use where the field may be missing.
BorderTextField* textField(GenericGarageShopForm& form, const QString& label) {
    return qobject_cast<BorderTextField*>(form.field(label));
}

} // namespace

// Each test creates the environment first, then the Caller, then the form. Locals are destroyed in
// reverse, so the form goes while the flags and controllers it points to still exist. Keep this
// order in new tests.
class GarageShopFormTest : public QObject {
    Q_OBJECT
private slots:
    void modes_data() {
        QTest::addColumn<bool>("withoutOtp");
        QTest::newRow("lead") << true;
        QTest::newRow("verified owner") << false;
    }
    void modes() {
        QFETCH(bool, withoutOtp);
        panelstest::Environment env(QStringLiteral("salesman"));
        Caller caller;
        auto form = openForm(caller, withoutOtp);
        // The lead's own fields and the verification block exclude each other: without OTP the
        // three lead fields exist and the block does not, and the owner mode is the exact reverse.
        for (const QString& label :
             {QStringLiteral("Enter phone number"), QStringLiteral("Enter lead name"),
              QStringLiteral("Enter lead email")})
            QCOMPARE(form->field(label) != nullptr, withoutOtp);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("otpBlock")) != nullptr, !withoutOtp);
        // These fields belong to both modes. QVERIFY2 prints the label, since the loop would
        // otherwise not tell which one was missing.
        for (const QString& label :
             {QStringLiteral("Business Name"), QStringLiteral("Website"),
              QStringLiteral("Location"), QStringLiteral("Address"),
              QStringLiteral("Business Email"), QStringLiteral("Business Phone No."),
              QStringLiteral("Enter PAN Number"), QStringLiteral("GST Number"),
              QStringLiteral("Call Status"), QStringLiteral("Follow-up Date"),
              QStringLiteral("Remark"), QStringLiteral("Demo Jobcard Provide")})
            QVERIFY2(form->field(label) != nullptr, qPrintable(label));
        // No options loaded: the nature, core and service fields are left out.
        QVERIFY(!form->field(QStringLiteral("Nature of Business")));
        QVERIFY(form->photoSection());
        QVERIFY(form->documentSection());
    }

    void typingSetsFlagsAndSendsNothing() {
        panelstest::Environment env(QStringLiteral("salesman"));
        testsupport::LogCapture log;
        Caller caller;
        auto form = openForm(caller, true);

        BorderTextField* name = textField(*form, QStringLiteral("Business Name"));
        QVERIFY(name);
        // Keyboard focus takes effect only in the active window, and an offscreen window may not
        // become active by itself, so the form is activated before the editor asks for focus.
        QApplication::setActiveWindow(form.get());
        name->editor()->setFocus();
        // Typed key by key, so the form handles every intermediate text. The checks that follow
        // cover the whole path: controller, valid flag, look of the field and the caller's
        // callback.
        QTest::keyClicks(name->editor(), QStringLiteral("Ravi Motors"));
        QCOMPARE(caller.businessName.text.text(), QStringLiteral("Ravi Motors"));
        QVERIFY(caller.businessName.valid.get());
        QVERIFY(name->validLook());
        QVERIFY(!name->errorLook());
        QVERIFY(caller.heard.contains(QStringLiteral("name=Ravi Motors")));

        BorderTextField* pan = textField(*form, QStringLiteral("Enter PAN Number"));
        // Lower case goes in and upper case must come out, so the field's filter works before the
        // text reaches the controller. Nine characters are one short of a full PAN, so the valid
        // flag stays off until the "f" below makes it "ABCDE1234F".
        QTest::keyClicks(pan->editor(), QStringLiteral("abcde1234"));
        QCOMPARE(caller.pan.text.text(), QStringLiteral("ABCDE1234"));
        QVERIFY(!caller.pan.valid.get());
        QTest::keyClicks(pan->editor(), QStringLiteral("f"));
        QCOMPARE(caller.pan.text.text(), QStringLiteral("ABCDE1234F"));
        QVERIFY(caller.pan.valid.get());

        BorderTextField* email = textField(*form, QStringLiteral("Enter lead email"));
        QTest::keyClicks(email->editor(), QStringLiteral("a@b"));
        QVERIFY(caller.leadEmail.error.get());
        QTest::keyClicks(email->editor(), QStringLiteral(".in"));
        QVERIFY(caller.leadEmail.valid.get());
        QVERIFY(!caller.leadEmail.error.get());

        // Lets queued work run first; a request posted for later would otherwise be missed by the
        // check that the server received none.
        settle();
        QVERIFY(env.server->requests().isEmpty());
        const QString logged = log.joined();
        // The line is expected only when the logger writes lines at all. It carries the length of
        // the PAN and not its characters.
        if (corvane::AppLogger::writesLines())
            QVERIFY(logged.contains(QStringLiteral("PAN edited (10 characters)")));
        // The comparison ignores case, and the nine-character piece also catches the full PAN,
        // which begins with it.
        for (const QString& secret :
             {QStringLiteral("ABCDE1234"), QStringLiteral("abcde1234"), QStringLiteral("a@b.in")})
            QVERIFY2(!logged.contains(secret, Qt::CaseInsensitive), qPrintable(logged));
    }

    void prefillHidesTheRequiredLook() {
        panelstest::Environment env(QStringLiteral("salesman"));
        Caller caller;
        // Both flags are set before the form opens, so the first look it takes must already
        // respect them. The name is empty with no error flag, while the PAN has its error flag
        // set.
        caller.prefill.set(true);
        caller.pan.error.set(true);
        auto form = openForm(caller, false);
        BorderTextField* name = textField(*form, QStringLiteral("Business Name"));
        BorderTextField* pan = textField(*form, QStringLiteral("Enter PAN Number"));
        QVERIFY(!name->errorLook());
        QVERIFY(pan->errorLook()); // the direct rule follows its flags throughout
        // No settle() follows: the field has to change its look at once when the flag changes.
        caller.prefill.set(false);
        QVERIFY(name->errorLook()); // empty, display off
        // Only the controller's text changes here and the test touches no flag, which shows that
        // the required look comes from the text being empty.
        caller.businessName.text.setText(QStringLiteral("Ravi Motors"));
        QVERIFY(!name->errorLook());
    }

    // Filled before the form opens, or by a load once it is open (a business opened for
    // editing): a filled row shows either way.
    void phoneRowsOpenWhenFilled_data() {
        QTest::addColumn<QString>("phone2");
        QTest::addColumn<QString>("phone3");
        QTest::addColumn<bool>("loadedLater");
        // Tells whether the button for another phone row is expected. It goes away only when rows
        // 2 and 3 are both open; with one row filled there is still a row to add.
        QTest::addColumn<bool>("addShown");
        QTest::newRow("none filled") << QString() << QString() << false << true;
        QTest::newRow("second filled")
            << QStringLiteral("9845011111") << QString() << false << true;
        QTest::newRow("both filled")
            << QStringLiteral("9845011111") << QStringLiteral("9845022222") << false << false;
        QTest::newRow("second loaded later")
            << QStringLiteral("9845011111") << QString() << true << true;
        QTest::newRow("both loaded later")
            << QStringLiteral("9845011111") << QStringLiteral("9845022222") << true << false;
    }
    void phoneRowsOpenWhenFilled() {
        QFETCH(QString, phone2);
        QFETCH(QString, phone3);
        QFETCH(bool, loadedLater);
        QFETCH(bool, addShown);
        panelstest::Environment env(QStringLiteral("salesman"));
        Caller caller;
        // The same numbers arrive by two paths. Before opening, the form finds them while it is
        // built; afterwards it must react to the controllers changing, and settle() gives it time
        // to rebuild its rows.
        if (!loadedLater) {
            caller.phone2.setText(phone2);
            caller.phone3.setText(phone3);
        }
        auto form = openForm(caller, false);
        if (loadedLater) {
            caller.phone2.setText(phone2);
            caller.phone3.setText(phone3);
            settle();
        }
        // Row 2 is checked both through the form's own state and through the field it shows, so
        // the two cannot drift apart unnoticed.
        QCOMPARE(form->isPhoneRowOpen(2), !phone2.isEmpty());
        QCOMPARE(form->field(QStringLiteral("Business Phone No. 2")) != nullptr, !phone2.isEmpty());
        QCOMPARE(form->field(QStringLiteral("Business Phone No. 3")) != nullptr, !phone3.isEmpty());
        QCOMPARE(form->addPhoneButton() != nullptr, addShown);
    }

    void removeRowThreeThenAddAgain() {
        panelstest::Environment env(QStringLiteral("salesman"));
        Caller caller;
        caller.phone2.setText(QStringLiteral("9845011111"));
        caller.phone3.setText(QStringLiteral("9845022222"));
        auto form = openForm(caller, false);
        // Found by object name, since the button for removing a row has no accessor on the form as
        // addPhoneButton() is for adding one.
        auto* remove = form->findChild<QAbstractButton*>(QStringLiteral("removePhone3"));
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        settle();
        // Removing the row must also empty the caller's text. A number left behind would count as
        // a filled row, and filled rows are opened.
        QVERIFY(caller.phone3.text().isEmpty());
        QVERIFY(!form->isPhoneRowOpen(3));
        QVERIFY(form->isPhoneRowOpen(2));
        QVERIFY(!form->field(QStringLiteral("Business Phone No. 3")));
        QAbstractButton* add = form->addPhoneButton();
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        settle();
        QVERIFY(form->isPhoneRowOpen(3));
        auto* third = qobject_cast<BorderMobileTextField*>(
            form->field(QStringLiteral("Business Phone No. 3")));
        QVERIFY(third);
        // The row that comes back is blank: the removed number must not return. With both rows
        // open again the add button is gone, and row 2 has kept its number throughout.
        QVERIFY(caller.phone3.text().isEmpty());
        QVERIFY(!form->addPhoneButton());
        QCOMPARE(caller.phone2.text(), QStringLiteral("9845011111"));

        // Clearing the images also closes extra phone rows that are open but empty. Row 3 was just
        // reopened without a number, so it closes, while row 2 holds one and stays.
        form->clearImages();
        settle();
        QVERIFY(!form->isPhoneRowOpen(3));
        QVERIFY(form->isPhoneRowOpen(2)); // still filled
    }

    void locationTapEmptiesThePlaceFirst() {
        panelstest::Environment env(QStringLiteral("salesman"));
        Caller caller;
        auto form = openForm(caller, false);
        // The form must empty all five place values before it calls back. Called the other way
        // round, the entry would read "location:PuneMHIndia18.573.8"; the exact list also shows
        // that nothing else was reported.
        form->tapLocation();
        QCOMPARE(caller.heard, QStringList{QStringLiteral("location:")});
    }

    void followUpCardRows_data() {
        QTest::addColumn<QByteArray>("json");
        // Each expected entry is a label's text joined to its value's text, the label bringing its
        // own colon: "Assigned:" and "N/A" give "Assigned:N/A". The first four rows have a
        // stand-by text when absent, while Remark and Urgency are dropped.
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("all absent") << QByteArray("{}")
                                    << QStringList{"Assigned:N/A", "Visit Date:No visit yet",
                                                   "Follow-up:Not scheduled", "Status:N/A"};
        QTest::newRow("all given")
            << QByteArray(R"({"assigned_employee":"Asha","last_visit_date":"2024-05-01",)"
                          R"("follow_up_date":"2024-05-20","call_status":"Interested",)"
                          R"("remark":"Call on Monday","days_since_last_visit":12})")
            << QStringList{"Assigned:Asha",     "Visit Date:2024-05-01", "Follow-up:2024-05-20",
                           "Status:Interested", "Remark:Call on Monday", "Urgency:12"};
        // An empty remark is treated like an absent one, but 0 days is a real value and keeps its
        // row. A check that took 0 for "not given" would lose it.
        QTest::newRow("empty remark left out")
            << QByteArray(R"({"remark":"","days_since_last_visit":0})")
            << QStringList{"Assigned:N/A", "Visit Date:No visit yet", "Follow-up:Not scheduled",
                           "Status:N/A", "Urgency:0"};
    }
    void followUpCardRows() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, rows);
        panelstest::Environment env(QStringLiteral("salesman"));
        Caller caller;
        auto form = openForm(caller, false);
        // The card must not exist until there is a follow-up, so finding it after the set below
        // proves that the new value created it in an open form.
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("lastFollowupCard")));
        caller.lastFollowup.set(corvane::SalesGarageAddListGarageLastFollowup::fromJson(
            boost::json::parse(json.constData()).as_object()));
        settle();
        QWidget* card = form->findChild<QWidget*>(QStringLiteral("lastFollowupCard"));
        QVERIFY(card);
        const QList<QLabel*> labels = card->findChildren<QLabel*>(QStringLiteral("followupLabel"));
        const QList<QLabel*> values = card->findChildren<QLabel*>(QStringLiteral("followupValue"));
        // Labels and values are found separately and paired by index. Unequal counts end the test
        // here, before the loop could read past the end of the values.
        QCOMPARE(labels.size(), values.size());
        QStringList shown;
        for (qsizetype i = 0; i < labels.size(); ++i)
            shown.append(labels.at(i)->text() + values.at(i)->text());
        QCOMPARE(shown, rows);
    }

    void busyLayerFollowsTheFlag() {
        panelstest::Environment env(QStringLiteral("salesman"));
        Caller caller;
        auto form = openForm(caller, false);
        QVERIFY(!form->busyOverlay()->isVisible());
        // The layer has to follow the flag immediately in both directions, so there is no settle()
        // between a change and its check.
        caller.busy.set(true);
        QVERIFY(form->busyOverlay()->isVisible());
        caller.busy.set(false);
        QVERIFY(!form->busyOverlay()->isVisible());
    }

    void imageOperationsOnEmptySections() {
        panelstest::Environment env(QStringLiteral("salesman"));
        Caller caller;
        auto form = openForm(caller, false);
        const std::optional<corvane::GarageShopImageData> data = form->getBusinessImageData();
        // With nothing picked the form still returns a data object, holding empty lists, and not
        // an absent value.
        QVERIFY(data);
        QVERIFY(data->imageFiles.isEmpty());
        QVERIFY(!form->hasCardBoardImage());
        // No list at all and an empty list are both accepted and must both leave the card photo
        // missing.
        form->loadImagesFromApi(std::nullopt);
        form->loadImagesFromApi(QList<corvane::BusinessImageApiData>{});
        QVERIFY(!form->hasCardBoardImage());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included in this same
// file, after the class; that is the line below.
VELKORA_TEST(GarageShopFormTest)
#include "tst_garage_shop_form.moc"
