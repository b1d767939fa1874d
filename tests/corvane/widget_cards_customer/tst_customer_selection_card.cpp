/*
 * Drives a customer selection card as a user would, with key presses and mouse clicks on child
 * widgets found by object name, then checks the controller, the widgets and the requests that
 * reached a fake server. CardFixture puts the card in a shown window on top of the shared Fixture
 * and waits out the start-up grade fetch before a test body runs. The search delay runs on a clock
 * the tests advance by hand, while answers and widget rebuilds need real turns of the event loop.
 * Server answers must therefore be in place before the action that asks for them. Two start-up
 * tests use a bare Fixture instead, because they preset controller state before the card is built.
 */
#include "support/test_registry.h"

#include "customer_selection_fixture.h"

#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/customer/customer_selection_card.h"
#include "corvane/widget/cards/customer/tag_selector_widget.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/location/location_search_screen.h"
#include "support/app_network.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using corvane::BorderMobileTextField;
using corvane::BorderTextField;
using corvane::CategoryData;
using corvane::CustomerSelectionCard;
using corvane::CustomerSelectionCardOptions;
using corvane::TagSelectorWidget;
using custseltest::customers;
using custseltest::Fixture;
using custseltest::kCustomerList;
using custseltest::record;
using custseltest::WithUi;

namespace {

const QString kGrades = QStringLiteral("/api/customer_grade_list");

// The fixture with the card shown in a window of its own.
struct CardFixture : Fixture {
    // Members are destroyed in reverse order and before the base class, so the window takes the
    // card down while ui and the Fixture's controller still exist. Keep the window declared last
    // among the owners.
    WithUi ui;
    QWidget window;
    CustomerSelectionCard* card = nullptr;

    explicit CardFixture(CustomerSelectionCardOptions options = {}) {
        // Set before the card is built, because building it starts the grade fetch. The empty list
        // leaves each test to supply its own grades.
        env.server.setAnswer(kGrades, testsupport::FakeAnswer::json("{\"status\":1,\"data\":[]}"));
        card = new CustomerSelectionCard(*c, std::move(options), &window);
        window.resize(700, 1400);
        window.show();
        // The start-up's grade fetch has ended, so that a test's own grades stay.
        [[maybe_unused]] const bool asked = env.server.waitForRequestsTo(kGrades, 1);
        // Waiting for the request first matters: before it is sent nothing is awaited and the
        // loading flag may still be false, so this condition alone could pass too early.
        [[maybe_unused]] const bool answered = QTest::qWaitFor([this] {
            return testsupport::appAwaitsNoAnswer(env.server.baseUrl()) &&
                   !lists->isCustomerGradeLoading.get();
        });
        settle();
    }

    // Gives null when the card has no child with this name and type, so a wrong type argument
    // looks the same as a missing field.
    template <typename T = BorderTextField>
    T* field(const char* name) const {
        return card->findChild<T*>(QString::fromLatin1(name));
    }
    // The mobile number sits in a different widget type, whose line edit is looked up as a child;
    // other fields hand out their own. The name must belong to one of the two types, since the
    // second lookup is dereferenced unchecked.
    QLineEdit* editor(const char* name) const {
        if (auto* mobile = field<BorderMobileTextField>(name))
            return mobile->findChild<QLineEdit*>();
        return field(name)->editor();
    }
    QString shownText(const char* name) const { return editor(name)->text(); }
    // Adds to what the field already holds: typing "987654321" and later "0" leaves ten digits.
    // The keys arrive one at a time, so the card reacts to each intermediate text as well.
    void typeInto(const char* name, const QString& text) const {
        QLineEdit* line = editor(name);
        line->setFocus();
        QTest::keyClicks(line, text);
    }
    // Selects the text and types over it (no empty text in between).
    void replaceText(const char* name, const QString& text) const {
        QLineEdit* line = editor(name);
        line->setFocus();
        // Clearing the field first would set off the card's reaction to an empty text, which for a
        // required mobile number wipes the owner name too.
        line->selectAll();
        QTest::keyClicks(line, text);
    }
    // One Backspace on the full selection empties the field in a single change, without passing
    // through shorter texts that have validation results of their own.
    void clearField(const char* name) const {
        QLineEdit* line = editor(name);
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
    }
    QToolButton* button(const char* name) const {
        return card->findChild<QToolButton*>(QString::fromLatin1(name));
    }
    // Visibility is taken relative to the card, so it does not depend on the window being on
    // screen. A widget that was never created counts as not visible, so a negative check accepts
    // both hidden and absent.
    bool visible(const char* name) const {
        auto* widget = card->findChild<QWidget*>(QString::fromLatin1(name));
        return widget != nullptr && widget->isVisibleTo(card);
    }
    // Lets the card catch up with the controller: posted work and deferred deletes.
    static void settle() {
        // processEvents alone does not carry out deleteLater calls made at this loop level, hence
        // the explicit DeferredDelete pass. Several rounds are run because handling one event may
        // post another. This neither moves the fake clock nor waits for an answer still on its
        // way.
        for (int i = 0; i < 6; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

// The default colour is the foreground the "silver" row of gradeLook_data expects back, so the two
// must change together.
CategoryData grade(qint64 id, const QString& name,
                   const QString& color = QStringLiteral("#6A1B9A")) {
    CategoryData out;
    out.id = id;
    out.name = name;
    out.color = color;
    return out;
}

// Hidden labels are skipped so that chips the card no longer shows do not count. The result
// follows child order, which the tests rely on to match the order of the grade list.
QList<QLabel*> gradeChips(const CustomerSelectionCard* card) {
    QList<QLabel*> chips;
    for (QLabel* chip : card->findChildren<QLabel*>(QStringLiteral("gradeChip")))
        if (chip->isVisibleTo(card))
            chips.append(chip);
    return chips;
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus "_data". Tests that need a
// card build their own fixture, so controller state does not carry over between rows.
class CustomerSelectionCardTest : public QObject {
    Q_OBJECT

private slots:
    // --- mobile number and search ------------------------------------------------------------

    void tenDigitsSearchAndFillTheCard() {
        CardFixture f;
        // Queued before any typing, so it is ready when the tenth digit sets off the search. A
        // customer added by the business keeps a plain, editable e-mail, which the checks at the
        // end depend on.
        f.env.server.queueAnswer(kCustomerList, customers({record(R"({"add_by":"business"})")}));
        f.typeInto("mobileField", QStringLiteral("987654321"));
        f.env.clock.advance(500);
        // The round trip gives a request sent by mistake time to reach the server, so that the
        // count of zero means something.
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.requestCount(), 0);
        f.typeInto("mobileField", QStringLiteral("0"));
        f.env.clock.advance(499);
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.requestCount(), 0);
        // The tenth digit started a 500 ms delay: at 499 ms nothing was sent, and this last
        // millisecond completes it.
        f.env.clock.advance(1);
        QVERIFY(f.env.server.waitForRequestsTo(kCustomerList, 1));
        QVERIFY(QTest::qWaitFor([&] { return !f.c->isSearching.get(); }));
        QTRY_COMPARE(f.shownText("ownerNameField"), QStringLiteral("Ravi Kumar"));
        f.settle();
        QCOMPARE(f.shownText("emailField"), QStringLiteral("ravi@example.com"));
        QCOMPARE(f.shownText("cityField"), QStringLiteral("Pune"));
        QVERIFY(f.visible("emailField"));
        QVERIFY(!f.editor("emailField")->isReadOnly());
        QVERIFY(!f.visible("maskedEmailField"));
        // A picked customer's number is read-only, with the pencil offered.
        QVERIFY(f.editor("mobileField")->isReadOnly());
        QVERIFY(f.visible("mobileEditButton"));
    }

    // Every part of the card is built inside it: none may flash up as a window of its own
    // (that takes the keyboard away from the page the card sits on).
    void buildingTheCardOpensNoWindows() {
        // Notes widgets that receive a Show event while being windows. It filters the whole
        // application because a stray window is not known beforehand and may be gone again once
        // the card is finished.
        struct WindowWatch : QObject {
            QWidget* allowed = nullptr;
            QStringList shown;
            bool eventFilter(QObject* watched, QEvent* event) override {
                auto* widget = qobject_cast<QWidget*>(watched);
                if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow() &&
                    widget != allowed)
                    shown << QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                                 widget->objectName();
                // Returning false lets the event go on to its receiver, so watching does not
                // change what is shown.
                return false;
            }
        } watch;
        qApp->installEventFilter(&watch);
        {
            CardFixture f;
            // The window is shown inside the fixture's constructor, before its address can be
            // given here, so it has already been noted as class name, space and empty object name:
            // "QWidget ". That is the exact text removed next.
            watch.allowed = &f.window;
            // The fixture's own window is shown after the card is built; only it may appear.
            watch.shown.removeAll(QStringLiteral("QWidget "));
            // Watching ends before the fixture goes out of scope, so its tear-down is not
            // recorded.
            qApp->removeEventFilter(&watch);
        }
        QVERIFY2(watch.shown.isEmpty(), qPrintable(watch.shown.join(u", ")));
    }

    void clearingTheMobile_data() {
        QTest::addColumn<bool>("optional");
        QTest::newRow("required") << false;
        QTest::newRow("optional") << true;
    }
    void clearingTheMobile() {
        QFETCH(bool, optional);
        CardFixture f({.isMobileOptional = optional});
        f.typeInto("ownerNameField", QStringLiteral("Asha"));
        // Five digits are too few to start a search, so whatever happens next comes from the
        // clearing alone.
        f.typeInto("mobileField", QStringLiteral("98765"));
        f.clearField("mobileField");
        f.settle();
        // Emptying a required number is an error and also wipes the typed name, whose own field
        // then shows an error. Emptying an optional number raises no error and leaves the name
        // alone.
        QCOMPARE(f.c->mobileError.get(), !optional);
        QVERIFY(!f.c->mobileSuccess.get());
        if (optional) {
            QCOMPARE(f.shownText("ownerNameField"), QStringLiteral("Asha"));
        } else {
            QCOMPARE(f.shownText("ownerNameField"), QString());
            QVERIFY(f.c->ownerNameError.get());
            QVERIFY(f.field("ownerNameField")->isError());
        }
    }

    void changingAPickedCustomersMobile() {
        CardFixture f;
        QVERIFY(f.search(QStringLiteral("9876543210"), customers({record()})));
        f.settle();
        // The lookup that picked the customer is request number one; the later counts are measured
        // against it.
        QCOMPARE(f.requestCount(), 1);
        QTest::mouseClick(f.button("mobileEditButton"), Qt::LeftButton);
        QVERIFY(f.c->isEditingMobile.get());
        QVERIFY(f.visible("mobileSearchButton") && f.visible("mobileCloseButton"));
        f.replaceText("mobileField", QStringLiteral("9123456780"));
        f.env.clock.advance(500);
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.requestCount(), 1); // typing while changing searches nothing

        // Nine digits with an explicit press of the search button: no request goes out and change
        // mode stays on, so the user can finish the number.
        f.replaceText("mobileField", QStringLiteral("912345678"));
        QTest::mouseClick(f.button("mobileSearchButton"), Qt::LeftButton);
        f.env.clock.advance(500);
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.requestCount(), 1); // nine digits: ignored
        QVERIFY(f.c->isEditingMobile.get());

        // Closing drops the half-typed "912345678" and brings back the picked customer's number.
        QTest::mouseClick(f.button("mobileCloseButton"), Qt::LeftButton);
        QCOMPARE(f.shownText("mobileField"), QStringLiteral("9876543210"));
        QVERIFY(!f.c->isEditingMobile.get());

        QTest::mouseClick(f.button("mobileEditButton"), Qt::LeftButton);
        // The empty customer list means change mode has to end even though the new number matches
        // nobody.
        f.env.server.queueAnswer(kCustomerList, customers({}));
        f.replaceText("mobileField", QStringLiteral("9123456780"));
        QTest::mouseClick(f.button("mobileSearchButton"), Qt::LeftButton);
        f.env.clock.advance(500);
        QVERIFY(f.env.server.waitForRequestsTo(kCustomerList, 2));
        QVERIFY(!f.c->isEditingMobile.get());
    }

    void selfRegisteredEmailIsMaskedAndLocked_data() {
        QTest::addColumn<QByteArray>("addBy");
        QTest::addColumn<bool>("masked");
        QTest::newRow("self-registered") << QByteArray("user") << true;
        QTest::newRow("business-created") << QByteArray("business") << false;
    }
    void selfRegisteredEmailIsMaskedAndLocked() {
        QFETCH(QByteArray, addBy);
        QFETCH(bool, masked);
        CardFixture f;
        // The row's value is spliced into the record's JSON, so the two rows differ in add_by and
        // nothing else.
        QVERIFY(f.search(QStringLiteral("9876543210"),
                         customers({record("{\"add_by\":\"" + addBy + "\"}")})));
        f.settle();
        QCOMPARE(f.visible("maskedEmailField"), masked);
        QCOMPARE(f.visible("emailField"), !masked);
        if (masked) {
            // Compared with the controller's text instead of a written-out mask, so the mask's
            // form can change freely. The next check makes sure the full address is not what is
            // shown.
            QCOMPARE(f.shownText("maskedEmailField"), f.c->maskedEmailController.text());
            QVERIFY(f.shownText("maskedEmailField") != QStringLiteral("ravi@example.com"));
            QVERIFY(f.editor("maskedEmailField")->isReadOnly());
            QVERIFY(f.editor("ownerNameField")->isReadOnly()); // stored name locked too
        } else {
            QVERIFY(!f.editor("emailField")->isReadOnly());
            QVERIFY(!f.editor("ownerNameField")->isReadOnly());
        }
    }

    // --- field rules --------------------------------------------------------------------------

    void typedFields_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("success");
        QTest::newRow("name of two") << QByteArray("ownerNameField") << "Ab" << true << false;
        QTest::newRow("name of three") << QByteArray("ownerNameField") << "Abc" << false << true;
        QTest::newRow("pincode of five") << QByteArray("pincodeField") << "41100" << true << false;
        QTest::newRow("pincode of six") << QByteArray("pincodeField") << "411001" << false << true;
        QTest::newRow("bad e-mail") << QByteArray("emailField") << "ravi@x" << true << false;
        QTest::newRow("e-mail") << QByteArray("emailField") << "ravi@x.in" << false << true;
        QTest::newRow("aadhaar short") << QByteArray("aadhaarField") << "12345" << true << false;
        QTest::newRow("aadhaar") << QByteArray("aadhaarField") << "123456789012" << false << true;
    }
    void typedFields() {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QFETCH(bool, error);
        QFETCH(bool, success);
        CardFixture f;
        f.typeInto(field.constData(), text);
        f.settle();
        // The look is read from the widget and not from the controller's flags, so the test also
        // covers the card passing the result on to its field.
        BorderTextField* shown = f.field(field.constData());
        QCOMPARE(shown->isError(), error);
        QCOMPARE(shown->validLook(), success);
    }

    void emptyingThePincodeKeepsTheErrorAndClearsSuccess() {
        CardFixture f;
        f.typeInto("pincodeField", QStringLiteral("4110"));
        QVERIFY(f.c->pincodeError.get());
        // The error here comes from the four digits typed before; emptying the field leaves it
        // standing.
        f.clearField("pincodeField");
        QVERIFY(f.c->pincodeError.get());
        QVERIFY(!f.c->pincodeSuccess.get());
        // The sixth digit clears the error, and emptying afterwards does not raise it again. An
        // empty pincode thus resets the success flag without touching the error flag.
        f.typeInto("pincodeField", QStringLiteral("411001"));
        f.clearField("pincodeField");
        QVERIFY(!f.c->pincodeError.get());
        QVERIFY(!f.c->pincodeSuccess.get());
    }

    void gradeLook_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("foreground");
        // Platinum and bronze match in either letter case and get a fixed label and colour.
        // Another name, such as "Silver", keeps its own text and takes the grade's own colour.
        QTest::newRow("platinum") << "PLATINUM" << QStringLiteral("A \u2014 Premium")
                                  << QColor(0xFF3B6D11);
        QTest::newRow("bronze") << "bronze" << QStringLiteral("B \u2014 Standard")
                                << QColor(0xFF185FA5);
        QTest::newRow("silver") << "Silver"
                                << "Silver" << QColor(0xFF6A1B9A);
    }
    void gradeLook() {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QColor, foreground);
        const CustomerSelectionCard::GradeLook look =
            CustomerSelectionCard::gradeLook(grade(1, name));
        QCOMPARE(look.label, label);
        QCOMPARE(look.foreground, foreground);
    }

    void hexToColor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        // Six digits give an opaque colour, and eight put alpha first, so "80FF0000" is
        // half-transparent red. Text that cannot be read falls back to 0xFF3E3C98, including
        // "#GG0000", which has the right length but the wrong digits.
        QTest::newRow("#RRGGBB") << "#FF0000" << QColor(0xFFFF0000);
        // fromRgba is needed here because the QColor constructor taking a QRgb ignores alpha and
        // would give opaque red.
        QTest::newRow("AARRGGBB") << "80FF0000" << QColor::fromRgba(0x80FF0000);
        QTest::newRow("not a colour") << "xyz" << QColor(0xFF3E3C98);
        QTest::newRow("bad digits") << "#GG0000" << QColor(0xFF3E3C98);
    }
    void hexToColor() {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QCOMPARE(CustomerSelectionCard::hexToColor(text), color);
    }

    void gradeChipsToggle() {
        CardFixture f;
        f.lists->customerGradeList.assignAll({grade(7, "PLATINUM"), grade(8, "Silver")});
        // The chips are rebuilt on a later turn of the event loop.
        QTRY_COMPARE(gradeChips(f.card).size(), 2);
        // The same pointers serve for the rest of the test, which relies on choosing a grade not
        // rebuilding the chips.
        QList<QLabel*> chips = gradeChips(f.card);
        QCOMPARE(chips.at(0)->text(), QStringLiteral("A \u2014 Premium"));
        QTest::mouseClick(chips.at(1), Qt::LeftButton);
        QCOMPARE(f.c->customerGradeId.get(), 8);
        QCOMPARE(f.c->customerGradeName.get(), QStringLiteral("Silver"));
        // Keyboard focus belongs to the chip's parent widget, so the keys are sent there and not
        // to the label.
        chips.at(0)->parentWidget()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(chips.at(0)->parentWidget(), Qt::Key_Space);
        QCOMPARE(f.c->customerGradeId.get(), 7);
        // Choosing the grade that is already chosen takes it back. The id goes from 8 by click to
        // 7 by Space, with no stop at 0, and then to 0 with an empty name by Return.
        QTest::keyClick(chips.at(0)->parentWidget(), Qt::Key_Return);
        QCOMPARE(f.c->customerGradeId.get(), 0);
        QCOMPARE(f.c->customerGradeName.get(), QString());
    }

    // --- tags ---------------------------------------------------------------------------------

    void tagForm_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Outer blanks go and the first letter of each word is raised; other letters stay as
        // typed, so "mcDonald" keeps its inner D. Text of blanks alone becomes empty.
        QTest::newRow("blanks around") << " brake pads "
                                       << "Brake Pads";
        QTest::newRow("inner capitals kept") << "mcDonald"
                                             << "McDonald";
        QTest::newRow("blank") << "   "
                               << "";
    }
    void tagForm() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(TagSelectorWidget::tagForm(typed), stored);
    }

    void tagsAreAddedAndShown() {
        CardFixture f;
        // The blank entry checks that such a tag stays in the controller's list but gets no chip.
        f.c->selectedTagNames.assignAll({QStringLiteral("VIP"), QStringLiteral("  ")});
        f.settle();
        auto* selector = f.card->findChild<TagSelectorWidget*>();
        // An existing tag in another case: no add row.
        f.typeInto("tagField", QStringLiteral("vip"));
        // The selector has to have taken in the text first; otherwise the missing add row would
        // prove nothing.
        QVERIFY(QTest::qWaitFor([&] { return selector->typedText() == QStringLiteral("vip"); }));
        f.settle();
        QVERIFY(!f.visible("tagAddRow"));

        f.clearField("tagField");
        f.typeInto("tagField", QStringLiteral(" brake pads "));
        QVERIFY(QTest::qWaitFor([&] { return f.visible("tagAddRow"); }));
        QTest::mouseClick(f.card->findChild<QWidget*>(QStringLiteral("tagAddRow")), Qt::LeftButton);
        f.settle();
        // The tag is stored in its tidied form at the end of the list, while the chips below show
        // tags in capitals and leave the blank one out.
        QCOMPARE(f.c->selectedTagNames.get(), (QList<QString>{"VIP", "  ", "Brake Pads"}));
        QCOMPARE(f.shownText("tagField"), QString());
        QStringList chips;
        for (QLabel* label : f.card->findChildren<QLabel*>(QStringLiteral("tagChipLabel")))
            if (label->isVisibleTo(f.card))
                chips.append(label->text());
        QCOMPARE(chips, (QStringList{"VIP", "BRAKE PADS"}));

        // The add row is a keyboard focus stop.
        f.typeInto("tagField", QStringLiteral("mcDonald"));
        QVERIFY(QTest::qWaitFor([&] { return f.visible("tagAddRow"); }));
        QWidget* stop = f.card->findChild<QWidget*>(QStringLiteral("tagAddRow"))->parentWidget();
        stop->setFocus(Qt::TabFocusReason);
        QTest::keyClick(stop, Qt::Key_Return);
        QCOMPARE(f.c->selectedTagNames.get().last(), QStringLiteral("McDonald"));
        // Taken out directly through the controller, so the list is back to "VIP", the blank entry
        // and "Brake Pads" for the removal check.
        f.c->selectedTagNames.removeWhere(
            [](const QString& tag) { return tag == QLatin1String("McDonald"); });

        // The first remove button belongs to "VIP". Its click must leave the blank entry in place,
        // although that entry has no visible chip.
        QTest::mouseClick(
            f.card->findChildren<QToolButton*>(QStringLiteral("tagChipRemove")).first(),
            Qt::LeftButton);
        QCOMPARE(f.c->selectedTagNames.get(), (QList<QString>{"  ", "Brake Pads"}));
    }

    // --- location -----------------------------------------------------------------------------

    void locationResult_data() {
        QTest::addColumn<bool>("laundry");
        QTest::addColumn<QString>("area");
        QTest::newRow("not laundry") << false << "";
        QTest::newRow("laundry") << true << "Koregaon Park";
    }
    void locationResult() {
        QFETCH(bool, laundry);
        QFETCH(QString, area);
        CardFixture f;
        f.c->isLaundryFlow.set(laundry);
        // Preset because the chosen place carries an empty pincode, which must not overwrite one
        // already entered.
        f.c->pincodeController.setText(QStringLiteral("411000"));
        const QList<corvane::SearchLocationPlaces> popular =
            corvane::LocationSearchScreen::builtInPopularPlaces();
        QVariantMap map = corvane::LocationSearchScreen::placeResult(popular.at(1));
        // Both rows get a sublocality, so the laundry flag alone decides whether it reaches the
        // area field.
        map.insert(QStringLiteral("sublocality"), QStringLiteral("Koregaon Park"));
        f.card->applyLocationResult(map);
        QCOMPARE(f.c->locationController.text(), QStringLiteral("Surat, Gujarat, India"));
        QCOMPARE(f.c->addressController.text(), QStringLiteral("Surat, Gujarat, India"));
        QCOMPARE(f.c->cityController.text(), QStringLiteral("Surat"));
        QCOMPARE(f.c->stateController.text(), QStringLiteral("Gujarat"));
        QCOMPARE(f.c->pincodeController.text(), QStringLiteral("411000")); // "" keeps it
        QCOMPARE(f.c->areaController.text(), area);
        QVERIFY(f.c->locationSuccess.get() && f.c->citySuccess.get());
        QCOMPARE(f.visible("laundryAddress"), laundry);
        // A missing result stands for no place chosen, and the fields filled above must survive
        // it.
        f.card->applyLocationResult(std::nullopt); // nothing changes
        QCOMPARE(f.c->cityController.text(), QStringLiteral("Surat"));
    }

    // --- disabled card ------------------------------------------------------------------------

    void disabledCard() {
        CardFixture f({.isDisabled = true});
        f.lists->customerGradeList.assignAll({grade(7, "PLATINUM")});
        // The chips are rebuilt on a later turn of the event loop.
        QTRY_COMPARE(gradeChips(f.card).size(), 1);
        // Taken before the click, so an unchanged depth shows that no page was opened on top.
        const int depth = f.ui.navigator.depth();
        QTest::mouseClick(f.field("locationField")->editor(), Qt::LeftButton);
        f.settle();
        QCOMPARE(f.ui.navigator.depth(), depth);
        QVERIFY(!corvane::LocationSearchScreen::isOpen());
        QTest::mouseClick(gradeChips(f.card).first(), Qt::LeftButton);
        QCOMPARE(f.c->customerGradeId.get(), 0);
        // In a disabled card the tag input is not created at all, whereas the date field exists in
        // a disabled state and the name field turns read-only.
        QVERIFY(f.card->findChild<BorderTextField*>(QStringLiteral("tagField")) == nullptr);
        QVERIFY(f.card->findChild<corvane::CustomDateTimePicker*>(QStringLiteral("birthDateField"))
                    ->isFieldDisabled());
        QVERIFY(f.editor("ownerNameField")->isReadOnly());
        // The extra phone rows stay usable.
        QTest::mouseClick(f.card->findChild<QWidget*>(QStringLiteral("addPhoneButton")),
                          Qt::LeftButton);
        QVERIFY(f.c->mobilephone2Visible.get());
        QVERIFY(f.visible("phone2Row"));
        QTest::mouseClick(f.button("phone2Remove"), Qt::LeftButton);
        QVERIFY(!f.c->mobilephone2Visible.get());
    }

    // --- start-up -----------------------------------------------------------------------------

    void startUpKeepsCachedGradesAndCountries() {
        Fixture base;
        // An answer is prepared although no request is expected, so an unwanted fetch would
        // complete normally and be caught by the request check at the end.
        base.env.server.setAnswer(kGrades,
                                  testsupport::FakeAnswer::json("{\"status\":1,\"data\":[]}"));
        base.lists->customerGradeList.assignAll({grade(7, "Gold")});
        // Start-up fills in missing countries and nothing more: the unset mobile country becomes
        // "IN" while this preset "AE" stays.
        base.c->mobilephone2Country.set(corvane::CountryList::byIsoCode(QStringLiteral("AE")));
        QWidget window;
        // Resetting is switched off so that the preset values meet the default filling alone.
        auto* card = new CustomerSelectionCard(*base.c, {.resetOnInit = false}, &window);
        window.show();
        // The filled-in country is the sign that start-up has run. Checking for grade requests
        // earlier could pass simply because nothing had happened yet.
        QVERIFY(QTest::qWaitFor([&] { return base.c->mobileCountry.get().has_value(); }));
        QVERIFY(base.env.server.roundTrip());
        QCOMPARE(base.c->mobileCountry.get()->isoCode, QStringLiteral("IN"));
        QCOMPARE(base.c->mobilephone2Country.get()->isoCode, QStringLiteral("AE"));
        QVERIFY(base.env.server.requestsTo(kGrades).isEmpty());
        Q_UNUSED(card);
    }

    void startUpFetchesGradesWhenNoneAreCached() {
        // The grade list starts out empty here, unlike in the test above, so building the card has
        // to ask the server.
        CardFixture f;
        QVERIFY(f.env.server.waitForRequestsTo(kGrades, 1));
    }

    void startUpPreparesTheController_data() {
        QTest::addColumn<bool>("resetOnInit");
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("searched");
        // A reset wipes the name and raises the mobile error. Edit mode wins over resetOnInit: the
        // name is kept and the customer counts as already searched.
        QTest::newRow("new record") << true << false << true << false;
        QTest::newRow("edit mode") << true << true << false << true;
        QTest::newRow("no reset") << false << false << false << false;
    }
    void startUpPreparesTheController() {
        QFETCH(bool, resetOnInit);
        QFETCH(bool, editMode);
        QFETCH(bool, reset);
        QFETCH(bool, searched);
        Fixture base;
        base.c->ownerName.setText(QStringLiteral("Kept"));
        QWidget window;
        // The checks follow with no turn of the event loop in between, so this preparation must
        // happen inside the card's constructor. The window owns the card.
        new CustomerSelectionCard(*base.c, {.isEditMode = editMode, .resetOnInit = resetOnInit},
                                  &window);
        QCOMPARE(base.c->ownerName.text().isEmpty(), reset);
        QCOMPARE(base.c->mobileError.get(), reset);
        QCOMPARE(base.c->hasSearched.get(), searched);
    }

    void nameLabel_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::newRow("given") << "Account Name"
                               << "Account Name";
        QTest::newRow("default") << ""
                                 << "Customer Name";
    }
    void nameLabel() {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        CustomerSelectionCardOptions options;
        // An empty row leaves the option untouched, so the default label is tested and not an
        // empty one.
        if (!given.isEmpty())
            options.nameLabel = given;
        CardFixture f(options);
        // Only the start is compared, which leaves the field free to add something after the
        // label.
        QVERIFY2(f.editor("ownerNameField")->accessibleName().startsWith(shown),
                 qPrintable(f.editor("ownerNameField")->accessibleName()));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file.
VELKORA_TEST(CustomerSelectionCardTest)
#include "tst_customer_selection_card.moc"
