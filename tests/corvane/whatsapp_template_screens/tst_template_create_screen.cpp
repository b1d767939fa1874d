// The template create and edit screen offscreen, typing into its fields: what the name, body,
// header and samples let through, the body counter, the placeholder blocks and their mapping,
// the add-button dialogs, the limit of five buttons, and the submit with its checks.
#include "support/test_registry.h"

#include "corvane/whatsapp_templates/template_fixture.h"

#include "corvane/screens/whatsapp/templates/template_body_filter.h"
#include "corvane/screens/whatsapp/templates/whatsapp_template_create_screen.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/json/text_forms.h"
#include "platform/ui/modal_layer.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QVariantAnimation>

using corvane::BorderTextField;
using corvane::WhatsAppTemplateCreateScreen;
using corvane::WpButtonType;

// QTest keeps each data cell in a QVariant, so the enum has to be a known metatype before
// addColumn and QFETCH can carry it. The macro has to stand at global scope, outside the namespace
// below.
Q_DECLARE_METATYPE(WpButtonType)

namespace {

// The bare name goes to env.answer and env.requestsTo. The calls on env.server take the full path,
// so those put "/api/" in front.
const QString kCreate = QStringLiteral("whatsapp_template_create");

// Sends the text key by key, so the field's input filter sees every character as it would from a
// user; setting the controller's text would not test the same way in. The cursor goes to the end
// without selecting anything, so text already in the field is kept and the new text is added
// behind it.
void type(BorderTextField* field, const QString& text) {
    field->editor()->setFocus();
    field->editor()->end(false);
    QTest::keyClicks(field->editor(), text);
}

} // namespace

// Each test works on its own fixture, which brings the window with its navigator, the fake server
// and the form controller. Most tests open the screen, act through its fields or its controller,
// and then read both the widgets and the requests the server has seen.
class TemplateCreateScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<templatetest::Fixture> f;

    // Pushes the screen on the fixture's navigator and returns it, or null if the page on top is
    // of another type. The controller exists before the screen does, so a test that has already
    // loaded a template with initEditForm passes false; a reset here would come after that
    // loading.
    WhatsAppTemplateCreateScreen* open(bool resetFirst = true) {
        auto c = f->controller();
        if (resetFirst)
            c->resetForm();
        f->window.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new WhatsAppTemplateCreateScreen();
            },
            QStringLiteral("/whatsappTemplateForm"));
        auto* screen =
            qobject_cast<WhatsAppTemplateCreateScreen*>(f->window.navigator.currentPage());
        // The condition never holds, so this is a plain wait with the events running, which gives
        // the pushed page time to settle before a test types into it.
        hometest::spinUntil([] { return false; }, 30);
        return screen;
    }
    // The add dialog shown now (a closed one may wait for its deletion).
    QWidget* dialog() const {
        for (QWidget* d :
             f->window.window.findChildren<QWidget*>(QStringLiteral("templateAddButtonDialog")))
            if (d->isVisible())
                return d;
        // Null stands for "no dialog on show", so the tests wait on this one method both for a
        // dialog to open and for it to go away.
        return nullptr;
    }
    // Null means either that no dialog is shown or that the shown one lacks the field. Tests that
    // read a null as "not offered" therefore wait for the dialog first.
    BorderTextField* dialogField(const char* name) const {
        QWidget* d = dialog();
        return d ? d->findChild<BorderTextField*>(QString::fromLatin1(name)) : nullptr;
    }

private slots:
    // Runs before every test function and again before every data row, so no row sees the form or
    // the requests of the one before.
    void init() {
        f = std::make_unique<templatetest::Fixture>();
        // The lock belongs to the helper class and not to the fixture, so a new fixture does not
        // clear it. Left set by an earlier test, it would make openAddDialog refuse the first
        // dialog of the next one.
        corvane::AppDialogHelper::resetLock();
    }
    // Takes the window and server down between tests; without it the last fixture would live on
    // until the test object itself is destroyed.
    void cleanup() { f.reset(); }

    void nameLetsOnlyLowerCaseDigitsAndUnderscoreThrough_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Capitals are dropped, not turned into lower case: "Order" leaves "rder", the blank goes,
        // "Confirm" leaves "onfirm", the hyphen goes and the 1 stays.
        QTest::newRow("capitals, blank, hyphen") << "Order Confirm-1"
                                                 << "rderonfirm1";
        QTest::newRow("underscore and digits") << "job_ready_2"
                                               << "job_ready_2";
        QTest::newRow("braces and marks") << "a{b}!c"
                                          << "abc";
    }
    void nameLetsOnlyLowerCaseDigitsAndUnderscoreThrough() {
        QFETCH(QString, typed);
        WhatsAppTemplateCreateScreen* screen = open();
        type(screen->nameField(), typed);
        // QTEST compares with the cell named "kept" of the current row, so that column needs no
        // QFETCH.
        QTEST(screen->controller()->nameController.text(), "kept");
        QVERIFY(screen->controller()->nameTouched.get());
    }

    // The body filter drops what is outside its set from new text only and changes no case.
    void bodyFilter_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("kept");
        // The "!" and the capitals were there before the edit, so they stay although a typed "!"
        // is dropped in the next row. Only " is" is new here, and it passes whole.
        QTest::newRow("a loaded text stays") << "Hi! Your CAR"
                                             << "Hi! Your CAR is"
                                             << "Hi! Your CAR is";
        QTest::newRow("a typed mark goes") << "Hi"
                                           << "Hi!"
                                           << "Hi";
        QTest::newRow("braces pass") << "Hi "
                                     << "Hi {{1}}"
                                     << "Hi {{1}}";
        // The new part is "<b>x</b>". The angle brackets go, while the letters and the slash are
        // in the set, which leaves "bx/b" behind the old "A".
        QTest::newRow("pasted mixture") << "A"
                                        << "A<b>x</b>"
                                        << "Abx/b";
        // The new text "#@" lies between two old letters, so the filter has to keep what stands on
        // both sides of it; treating everything after the first difference as new would not be the
        // same edit.
        QTest::newRow("inserted in the middle") << "ab"
                                                << "a#@b"
                                                << "ab";
    }
    void bodyFilter() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        const corvane::TemplateBodyFilter filter;
        // Both carets are put at the end of their text, also in the row that inserts in the
        // middle. The result there has to come from comparing the texts, as the caret does not
        // point at the insertion.
        const auto out = filter.formatEditUpdate(
            corvane::TextEditingValue::withCaret(before, int(before.size())),
            corvane::TextEditingValue::withCaret(after, int(after.size())));
        QTEST(out.text, "kept");
    }

    // The same rule as in bodyFilter, now through the real field with a loaded template: the old
    // "!" and "SALE" survive each key press, and only the "!" typed at the end is lost.
    void typingIntoAnEditedBodyKeepsItsText() {
        auto c = f->controller();
        corvane::WhatsAppTemplateListItem item;
        item.id = 7;
        item.templateName = QStringLiteral("promo");
        item.templateBody = QStringLiteral("Hi {{1}}! Big SALE today");
        c->initEditForm(item);
        // The form already holds the template, so it must not be reset on opening.
        WhatsAppTemplateCreateScreen* screen = open(false);
        QCOMPARE(screen->bodyField()->text(), QStringLiteral("Hi {{1}}! Big SALE today"));
        type(screen->bodyField(), QStringLiteral(" only!"));
        QCOMPARE(c->bodyController.text(), QStringLiteral("Hi {{1}}! Big SALE today only"));
        // Braces pass in the body, and are dropped in the header, the footer and a sample.
        type(screen->headerField(), QStringLiteral("a{b}"));
        QCOMPARE(c->headerController.text(), QStringLiteral("ab"));
        // Only the braces are taken out; the digit between them passes, so "x{{1}}" becomes "x1"
        // and not "x".
        type(screen->footerField(), QStringLiteral("x{{1}}"));
        QCOMPARE(c->footerController.text(), QStringLiteral("x1"));
        // The single {{1}} in the body gives exactly one sample field, which the next lines type
        // into.
        QCOMPARE(screen->sampleFields().size(), 1);
        type(screen->sampleFields().first(), QStringLiteral("{r}"));
        QCOMPARE(c->bodySampleControllers.at(0)->text(), QStringLiteral("r"));
    }

    void theCounterTurnsRedAboveTheLimit() {
        WhatsAppTemplateCreateScreen* screen = open();
        auto c = screen->controller();
        // The text is set on the controller, so the counter has to follow changes that no key
        // press made. 1024 is the last length without the red state and 1025 the first with it,
        // which pins the limit on both sides.
        c->bodyController.setText(QString(1024, QLatin1Char('a')));
        QCOMPARE(screen->counter()->text(), QStringLiteral("1024 chars"));
        QVERIFY(!screen->counter()->property("overLimit").toBool());
        c->bodyController.setText(QString(1025, QLatin1Char('a')));
        QCOMPARE(screen->counter()->text(), QStringLiteral("1025 chars"));
        QVERIFY(screen->counter()->property("overLimit").toBool());
        // The long body still goes out.
        f->env.answer(kCreate, R"({"status":1,"message":"Created"})");
        c->nameController.setText(QStringLiteral("long_one"));
        c->selectedCategory.set(QStringLiteral("UTILITY"));
        c->selectedLanguage.set(QStringLiteral("en"));
        // The body now has 1028 characters, three for "Hi " and 1025 for the rest. The limit only
        // colours the counter and does not hold back the submit, so with the other required fields
        // filled the request must arrive.
        c->bodyController.setText(QStringLiteral("Hi ") + QString(1025, QLatin1Char('a')));
        QTest::mouseClick(screen->submitButton(), Qt::LeftButton);
        QVERIFY(f->env.server.waitForRequestsTo(QStringLiteral("/api/") + kCreate, 1));
    }

    void placeholdersFollowTheBody() {
        WhatsAppTemplateCreateScreen* screen = open();
        auto c = screen->controller();
        // isHidden reads the widget's own hidden state. Unlike isVisible it does not depend on
        // whether the parents are on show.
        QVERIFY(screen->placeholderSection()->isHidden());
        // The highest number decides how many blocks there are: {{1}} and {{3}} give three, with a
        // block for the 2 that the body never uses.
        type(screen->bodyField(), QStringLiteral("Hi {{1}} and {{3}} bye"));
        QCOMPARE(screen->placeholderTitles(),
                 QStringList({"Placeholder 1", "Placeholder 2", "Placeholder 3"}));
        QVERIFY(!screen->placeholderSection()->isHidden());
        // A picked field fills the sample and the preview; "— None —" empties it.
        c->setParameter(0, QStringLiteral("customer_name"));
        QCOMPARE(screen->sampleFields().at(0)->text(), QStringLiteral("Customer Name"));
        auto* preview = screen->preview();
        QVERIFY(preview);
        QVERIFY(preview->bodyText().contains(QStringLiteral("Customer Name")));
        // An empty key is how "no field" is passed. The sample field must then be empty again and
        // not keep the earlier name.
        c->setParameter(0, QString());
        QCOMPARE(screen->sampleFields().at(0)->text(), QString());
        // Deleting the placeholders removes the section.
        c->bodyController.setText(QStringLiteral("Hi there"));
        QVERIFY(screen->placeholderSection()->isHidden());
    }

    void addDialogsBuildTheirButton_data() {
        QTest::addColumn<WpButtonType>("kind");
        QTest::addColumn<QStringList>("typed");    // text, url, phone, example
        QTest::addColumn<QStringList>("expected"); // text, url, phone, example; "-" for none
        // The text is trimmed, so "yes " is stored as "yes". A quick reply has no url, phone or
        // example, hence three "-".
        QTest::newRow("quick reply") << WpButtonType::quickReply << QStringList{"yes ", "", "", ""}
                                     << QStringList{"yes", "-", "-", "-"};
        QTest::newRow("url") << WpButtonType::urlButton
                             << QStringList{"site", " https://a.in ", "", ""}
                             << QStringList{"site", "https://a.in", "-", "-"};
        // Blanks and hyphens are taken out of the number and the leading plus is kept: "+91 98-76"
        // becomes "+919876".
        QTest::newRow("phone") << WpButtonType::phoneNumber
                               << QStringList{"call", "", "+91 98-76", ""}
                               << QStringList{"call", "-", "+919876", "-"};
        QTest::newRow("dynamic url")
            << WpButtonType::dynamicUrl << QStringList{"track", "https://a.in/t/{{1}}", "", "abc"}
            << QStringList{"track", "https://a.in/t/{{1}}", "-", "abc"};
        // The code is turned into capitals and loses its blank, so "save 10" becomes "SAVE10". The
        // button's text is not optional, so for this kind it is expected empty and not as "-".
        QTest::newRow("copy code") << WpButtonType::copyCode << QStringList{"", "", "", "save 10"}
                                   << QStringList{"", "-", "-", "SAVE10"};
    }
    void addDialogsBuildTheirButton() {
        QFETCH(WpButtonType, kind);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, expected);
        WhatsAppTemplateCreateScreen* screen = open();
        screen->openAddDialog(kind);
        QVERIFY(hometest::spinUntil([this] { return dialog() != nullptr; }));
        // The order matches the columns "typed" and "expected", so one index serves all three
        // lists. A new field has to be added at the same place in each.
        const char* names[] = {"buttonTextField", "buttonUrlField", "buttonPhoneField",
                               "buttonExampleField"};
        for (int i = 0; i < 4; ++i) {
            // The text field is expected for every kind but copyCode. Each other field is expected
            // just where the row has a value other than "-"; a dynamic url, for example, offers
            // url and example but no phone.
            BorderTextField* field = dialogField(names[i]);
            // Only the kind's own fields are offered.
            QCOMPARE(field != nullptr, i == 0 ? kind != WpButtonType::copyCode
                                              : expected.at(i) != QLatin1String("-"));
            if (field && !typed.at(i).isEmpty())
                type(field, typed.at(i));
        }
        QTest::mouseClick(dialog()->findChild<QAbstractButton*>(QStringLiteral("buttonDialogAdd")),
                          Qt::LeftButton);
        QVERIFY(hometest::spinUntil([this] { return dialog() == nullptr; }));
        const auto buttons = screen->controller()->messageButtons.get();
        QCOMPARE(buttons.size(), 1);
        const corvane::WpMessageButton& button = buttons.first();
        // Turns an absent value into "-", so that a value left out and a value that is present but
        // empty do not compare as equal.
        const auto shown = [](const std::optional<QString>& value) {
            return value ? *value : QStringLiteral("-");
        };
        QCOMPARE(button.type, kind);
        // The outer parentheses keep the commas of the braced list from being read as further
        // arguments of the macro.
        QCOMPARE((QStringList{button.text, shown(button.url), shown(button.phoneNumber),
                              shown(button.example)}),
                 expected);
        // A copy-code button has no text, and its card entry must show the example as its only
        // detail, with no further line for the empty values.
        if (kind == WpButtonType::copyCode) {
            QStringList details;
            for (auto* label : screen->buttonsCard()->findChildren<QLabel*>(
                     QStringLiteral("templateButtonDetail")))
                details << label->text();
            QCOMPARE(details, QStringList({"Example: SAVE10"}));
        }
    }

    // Add is accepted with nothing typed: the button is stored, and its entry in the card gets no
    // detail label at all, not an empty one.
    void anEmptyQuickReplyListsOnlyItsLabel() {
        WhatsAppTemplateCreateScreen* screen = open();
        screen->openAddDialog(WpButtonType::quickReply);
        QVERIFY(hometest::spinUntil([this] { return dialog() != nullptr; }));
        QTest::mouseClick(dialog()->findChild<QAbstractButton*>(QStringLiteral("buttonDialogAdd")),
                          Qt::LeftButton);
        QVERIFY(hometest::spinUntil([this] { return dialog() == nullptr; }));
        QCOMPARE(screen->controller()->messageButtons.size(), 1);
        QVERIFY(screen->buttonsCard()
                    ->findChildren<QLabel*>(QStringLiteral("templateButtonDetail"))
                    .isEmpty());
    }

    void cancelAddsNothingAndOneDialogAtATime() {
        WhatsAppTemplateCreateScreen* screen = open();
        screen->openAddDialog(WpButtonType::urlButton);
        QVERIFY(hometest::spinUntil([this] { return dialog() != nullptr; }));
        screen->openAddDialog(WpButtonType::phoneNumber); // refused by the dialog lock
        // A full wait, so that a second dialog would have had time to appear before the count.
        hometest::spinUntil([] { return false; }, 50);
        // Counted by hand, since dialog() stops at the first visible one and could not tell one
        // from two.
        int open = 0;
        for (QWidget* d :
             f->window.window.findChildren<QWidget*>(QStringLiteral("templateAddButtonDialog")))
            open += d->isVisible() ? 1 : 0;
        QCOMPARE(open, 1);
        QTest::mouseClick(
            dialog()->findChild<QAbstractButton*>(QStringLiteral("buttonDialogCancel")),
            Qt::LeftButton);
        QVERIFY(hometest::spinUntil([this] { return dialog() == nullptr; }));
        // What the closing posted has run by the time a round trip is back.
        QVERIFY(f->env.server.roundTrip());
        QVERIFY(screen->controller()->messageButtons.isEmpty());
    }

    // Leaving a dialog by Esc (the window's back) or by a click on the dimmed area around it
    // adds no button, whatever was typed.
    void leavingAnAddDialogAddsNothing_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Esc") << true;
        QTest::newRow("click outside") << false;
    }
    void leavingAnAddDialogAddsNothing() {
        QFETCH(bool, byEscape);
        WhatsAppTemplateCreateScreen* screen = open();
        screen->openAddDialog(WpButtonType::quickReply);
        QVERIFY(hometest::spinUntil([this] { return dialog() != nullptr; }));
        BorderTextField* text = dialogField("buttonTextField");
        QVERIFY(text);
        type(text, QStringLiteral("Book now"));
        if (byEscape) {
            // The key goes to the editor that has the focus, so it has to find its way from there
            // up to the window.
            QTest::keyClick(text->editor(), Qt::Key_Escape);
        } else {
            // The layer is the widget around the dialog that takes clicks beside it. The point
            // near its top left corner has to lie outside the dialog, otherwise the click would
            // not count as leaving.
            auto* layer = platform::ui::ModalLayer::enclosing(dialog());
            QVERIFY(layer);
            QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QVERIFY(hometest::spinUntil([this] { return dialog() == nullptr; }));
        // What the closing posted has run by the time a round trip is back.
        QVERIFY(f->env.server.roundTrip());
        QVERIFY(screen->controller()->messageButtons.isEmpty());
        // The chips are still offered, so the form has not counted a button either.
        QCOMPARE(screen->chips().size(), 5);
    }

    // Two different fives meet here: the five chips, and the limit of five buttons. The chips do
    // not go one by one as buttons are added; they vanish together at the limit.
    void fiveButtonsReplaceTheChips() {
        WhatsAppTemplateCreateScreen* screen = open();
        QCOMPARE(screen->chips().size(), 5);
        for (int i = 0; i < 5; ++i)
            screen->controller()->addButton(
                {WpButtonType::quickReply, QStringLiteral("B%1").arg(i), {}, {}, {}});
        QVERIFY(screen->chips().isEmpty());
        QVERIFY(screen->limitLabel());
        QCOMPARE(screen->limitLabel()->text(), QStringLiteral("Maximum 5 buttons allowed."));
        // One button fewer is enough to bring all the chips back and take the label away. Both
        // changes follow the controller's list, without reopening the screen.
        screen->controller()->removeButton(2);
        QCOMPARE(screen->chips().size(), 5);
        QVERIFY(screen->limitLabel() == nullptr);
    }

    void anEmptySubmitMarksTheRequiredFieldsAndSendsNothing() {
        WhatsAppTemplateCreateScreen* screen = open();
        QCOMPARE(screen->submitButton()->text(), QStringLiteral("Submit Template"));
        // The name is the only field that was touched, so it shows its valid look before any
        // submit while the empty body still shows nothing.
        type(screen->nameField(), QStringLiteral("promo"));
        QVERIFY(screen->nameField()->validLook());
        QVERIFY(!screen->bodyField()->errorLook()); // untouched: no state yet
        QTest::mouseClick(screen->submitButton(), Qt::LeftButton);
        QTRY_VERIFY(screen->categoryField()->errorLook());
        // A request sent by the click would have reached the server before this round trip is
        // back, so the count of 0 below is not just taken too early.
        QVERIFY(f->env.server.roundTrip());
        QVERIFY(screen->nameField()->validLook());
        QVERIFY(screen->categoryField()->errorLook());
        QVERIFY(screen->languageField()->errorLook());
        QVERIFY(screen->bodyField()->errorLook());
        QCOMPARE(screen->controller()->nameController.text(), QStringLiteral("promo"));
        QCOMPARE(int(f->env.requestsTo(kCreate).size()), 0);
    }

    // A refused submit shakes the submit button and puts the cursor in the first red field
    // (the name, at the top), wherever it was before.
    void aRefusedSubmitShakesAndFocusesTheFirstRedField() {
        WhatsAppTemplateCreateScreen* screen = open();
        type(screen->bodyField(), QStringLiteral("Hello"));
        // Leaves the body focused and empty. It will be red as well, so the cursor has to leave
        // one red field for the one nearer the top, and cannot pass by simply staying where it
        // was.
        screen->controller()->bodyController.setText(QString());
        QVERIFY(screen->bodyField()->editor()->hasFocus());
        // Makes sure that the running animation seen below was started by the submit.
        QVERIFY(screen->shake()->animation()->state() != QAbstractAnimation::Running);
        QTest::mouseClick(screen->submitButton(), Qt::LeftButton);
        QVERIFY(hometest::spinUntil([screen] {
            return screen->shake()->animation()->state() == QAbstractAnimation::Running;
        }));
        QVERIFY(
            hometest::spinUntil([screen] { return screen->nameField()->editor()->hasFocus(); }));
        QVERIFY(screen->nameField()->errorLook());
        QCOMPARE(int(f->env.requestsTo(kCreate).size()), 0);
    }

    void aValidFormPostsOnceAndClosesWithTrue() {
        const QString path = QStringLiteral("/api/") + kCreate;
        // The answer is held back so that the first request is still open when the second click
        // comes; with an immediate answer the screen might be closed by then.
        f->env.server.setAnswer(
            path, testsupport::FakeAnswer::json(R"({"status":1,"message":"Created"})").heldBack());
        WhatsAppTemplateCreateScreen* screen = open();
        auto c = screen->controller();
        c->nameController.setText(QStringLiteral("promo"));
        c->selectedCategory.set(QStringLiteral("UTILITY"));
        c->selectedLanguage.set(QStringLiteral("en"));
        c->bodyController.setText(QStringLiteral("Hello there"));
        // The screen is deleted when it closes. The guarded pointer turns null at that moment,
        // which is how the test sees the closing; a raw pointer would dangle.
        QPointer<WhatsAppTemplateCreateScreen> alive(screen);
        QTest::mouseClick(screen->submitButton(), Qt::LeftButton);
        QTest::mouseClick(screen->submitButton(), Qt::LeftButton);
        // The second press, while the first one's answer is held, sends nothing.
        QVERIFY(f->env.server.waitForHeld(path, 1));
        // Gives a second request, had there been one, time to arrive before the count.
        QVERIFY(f->env.server.roundTrip());
        QCOMPARE(int(f->env.requestsTo(kCreate).size()), 1);
        QVERIFY(f->env.server.releaseHeld(path));
        QVERIFY(hometest::spinUntil([&alive] { return alive.isNull(); }));
        QCOMPARE(int(f->env.requestsTo(kCreate).size()), 1);
    }

    void editModeTexts() {
        auto c = f->controller();
        corvane::WhatsAppTemplateListItem item;
        item.id = 3;
        // Only the id is set, so the changed title and button text come from the edit mode itself
        // and not from any loaded content.
        c->initEditForm(item);
        WhatsAppTemplateCreateScreen* screen = open(false);
        QCOMPARE(screen->accessibleName(), QStringLiteral("Edit WhatsApp Template"));
        QCOMPARE(screen->submitButton()->text(), QStringLiteral("Update Template"));
    }
};

// Registers the class with the test runner. The include after it is needed because a Q_OBJECT
// class defined in a .cpp gets its meta-object code from the .moc generated for that same source.
VELKORA_TEST(TemplateCreateScreenTest)
#include "tst_template_create_screen.moc"
