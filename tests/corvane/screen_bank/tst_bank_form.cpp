// The bank form block: what its fields accept, its UPI rows and their buttons, a picked bank
// suggestion, and its error looks following the row's flags.
#include "support/test_registry.h"

#include "bank_fixture.h"

#include "corvane/widget/bank/common_bank_details_form.h"
#include "corvane/widget/bank/multiple_upi_fields.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/suggestion_row.h"

#include <QTest>
#include <QToolButton>

using banktest::Fixture;
using corvane::BorderTextField;
using corvane::CommonBankDetailsForm;
using corvane::FetchBranchNameBank;

namespace {

// The order of members matters. The fixture comes first because row is bound from it, and members
// are destroyed in reverse, so host and the form inside it go while the controllers and flags the
// form points at are still alive.
struct FormHost {
    Fixture f;
    corvane::BankDetailFormState& row = f.row(0);
    QWidget host;
    CommonBankDetailsForm* form = nullptr;
    // removed and primaries hold the indices the form reports. Those two callbacks only record and
    // never change the controller, so a click on delete or set primary leaves the UPI list as it
    // was.
    QList<int> removed;
    QList<int> primaries;
    QStringList picks;

    FormHost() {
        // The form gets addresses of the row's fields rather than their values. A test therefore
        // changes the form by setting the row, and reads typed or picked input back from it.
        form = new CommonBankDetailsForm(
            {.bankNameController = &row.bankNameController,
             .ifscController = &row.ifscController,
             .branchController = &row.branchController,
             .accountNumberController = &row.accountNumberController,
             .bankSuggestions = &f.c->bankNameSuggestions,
             .onBankSuggestionSelected =
                 [this](const FetchBranchNameBank& bank, corvane::TextEditingController&) {
                     // The pick is noted before the controller handles it, so a test can check
                     // both the reported bank and its effect on the row. A bank without a name is
                     // recorded as an empty string.
                     picks.append(bank.name.value_or(QString()));
                     f.c->onBankNameSuggestionTap(bank);
                 },
             .upiDetails = &row.upiDetails,
             .onAddUpi = [this] { f.c->addUpiField(); },
             .onRemoveUpi = [this](int i) { removed.append(i); },
             .onSetPrimaryUpi = [this](int i) { primaries.append(i); },
             .bankNameError = &row.bankNameError,
             .bankNameValid = &row.bankNameValid,
             .ifscError = &row.ifscError,
             .ifscValid = &row.ifscValid,
             .branchError = &row.branchError,
             .branchValid = &row.branchValid,
             .accountNumberError = &row.accountNumberError,
             .accountNumberValid = &row.accountNumberValid},
            &host);
        host.resize(460, 500);
        form->setGeometry(0, 0, 460, 500);
        host.show();
        QCoreApplication::processEvents();
    }
    // Finds a child by object name and type, and gives null when either does not match. Use
    // another T when the named widget is not a BorderTextField.
    template <typename T = BorderTextField>
    T* field(const char* name) const {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    // The fields shown now (rows replaced by a rebuild are deleted first).
    QList<BorderTextField*> upiFields() const {
        // Widgets released with deleteLater remain children of the form until this event is
        // delivered. Without the flush, a search for upiField0 could return a row that is already
        // replaced. The null receiver covers all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<BorderTextField*> out;
        // Counts up from upiField0 and stops at the first number not found: with 0 and 1 present,
        // the search for upiField2 gives null and two fields are returned. The numbering must have
        // no gaps, or later rows are missed.
        for (int i = 0; auto* one = field(QStringLiteral("upiField%1").arg(i).toLatin1()); ++i)
            out.append(one);
        return out;
    }
    // Sends one key event per character to the inner editor, so the field's input rules see each
    // keystroke, as they would with a user typing.
    void type(const char* name, const QString& text) {
        auto* editor = field(name)->findChild<corvane::FormattedLineEdit*>();
        editor->setFocus();
        QTest::keyClicks(editor, text);
        QCoreApplication::processEvents();
    }
};

} // namespace

class BankFormTest : public QObject {
    Q_OBJECT
private slots:
    void whatTheFieldsAccept_data() {
        QTest::addColumn<QByteArray>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The letters and the dash are dropped one by one while the digits around them stay:
        // 50a1-2b becomes 5012.
        QTest::newRow("account number: letters refused")
            << QByteArray("accountNumberField") << "50a1-2b"
            << "5012";
        // Nineteen digits are typed and the first eighteen stay. The last 9 is refused and nothing
        // already typed is pushed out.
        QTest::newRow("account number: a 19th digit refused")
            << QByteArray("accountNumberField") << "1234567890123456789"
            << "123456789012345678";
        QTest::newRow("IFSC: capitals, no blanks") << QByteArray("ifscField") << "hdfc 0001 234"
                                                   << "HDFC0001234";
        QTest::newRow("branch: as typed") << QByteArray("branchField") << "andheri east: 2"
                                          << "andheri east: 2";
    }
    void whatTheFieldsAccept() {
        QFETCH(QByteArray, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        FormHost h;
        h.type(fieldName.constData(), typed);
        QCOMPARE(h.field(fieldName.constData())->findChild<corvane::FormattedLineEdit*>()->text(),
                 kept);
    }

    // A lone row cannot be deleted and already carries the primary mark. Once there are two, both
    // have a delete button, and the one that is not primary offers to become it.
    void oneUpiRowThenTwo() {
        FormHost h;
        QCOMPARE(h.upiFields().size(), 1);
        QCOMPARE(
            h.upiFields().first()->findChildren<QToolButton*>(QStringLiteral("upiDelete")).size(),
            0);
        QVERIFY(h.form->findChild<QWidget*>(QStringLiteral("upiPrimaryMark")));
        QVERIFY(!h.form->findChild<QWidget*>(QStringLiteral("upiSetPrimary")));

        QTest::mouseClick(h.form->findChild<QWidget*>(QStringLiteral("addUpiButton")),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        // Fetched again after the click, since adding a row can replace the widgets found earlier.
        const QList<BorderTextField*> fields = h.upiFields();
        QCOMPARE(fields.size(), 2);
        QCOMPARE(h.form->findChildren<QToolButton*>(QStringLiteral("upiDelete")).size(), 2);

        auto* setPrimary =
            fields.at(1)->findChild<QAbstractButton*>(QStringLiteral("upiSetPrimary"));
        QVERIFY(setPrimary);
        setPrimary->click();
        // This works after the set primary click because the host only records that call, so no
        // rebuild has replaced fields.at(1).
        fields.at(1)->findChild<QToolButton*>(QStringLiteral("upiDelete"))->click();
        QCOMPARE(h.primaries, QList<int>{1});
        QCOMPARE(h.removed, QList<int>{1});
        auto* mark = fields.at(0)->findChild<QAbstractButton*>(QStringLiteral("upiPrimaryMark"));
        QVERIFY(mark);
        // The mark is a disabled button, so a click on it cannot take the primary state away.
        QVERIFY(!mark->isEnabled());
    }

    // The label goes by position: one starting row and two added ones give indices 0 to 2, and
    // those after the first are named as additional.
    void upiLabels() {
        FormHost h;
        h.f.c->addUpiField();
        h.f.c->addUpiField();
        QCoreApplication::processEvents();
        const QList<BorderTextField*> fields = h.upiFields();
        QCOMPARE(fields.size(), 3);
        QVERIFY(fields.at(0)->findChild<corvane::FormattedLineEdit*>()->accessibleName().contains(
            QStringLiteral("UPI ID")));
        for (int i = 1; i < 3; ++i)
            QVERIFY(
                fields.at(i)->findChild<corvane::FormattedLineEdit*>()->accessibleName().contains(
                    QStringLiteral("Additional UPI ID")));
    }

    void anEmptyUpiListShowsNothing() {
        FormHost h;
        // Clearing the observable list is enough to make the form rebuild; no method of the form
        // is called. The add button disappears along with the rows.
        h.row.upiDetails.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(h.upiFields().isEmpty());
        QVERIFY(!h.form->findChild<QWidget*>(QStringLiteral("addUpiButton")));
    }

    void aPickedBankSuggestion() {
        FormHost h;
        // The list is filled directly, so no search request is needed before the overlay can open.
        h.f.c->bankNameSuggestions.assignAll({FetchBranchNameBank{QStringLiteral("HDFC Bank")},
                                              FetchBranchNameBank{QStringLiteral("ICICI Bank")}});
        auto* bank = h.field<corvane::ModernSuggestionField<FetchBranchNameBank>>("bankNameField");
        QVERIFY(bank);
        QCOMPARE(bank->suggestions().size(), 2);
        bank->editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(bank->editor(), QStringLiteral("i"));
        QCoreApplication::processEvents();
        QVERIFY(bank->overlay());
        const auto rows = bank->overlay()->rows();
        // Both banks are listed although HDFC Bank has no "i" in it: the overlay shows the
        // suggestions it was given and does not filter them by the typed text.
        QCOMPARE(rows.size(), 2);
        QTest::mouseClick(rows.at(1), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(h.picks, QStringList{QStringLiteral("ICICI Bank")});
        QCOMPARE(h.row.bankNameController.text(), QStringLiteral("ICICI Bank"));
        // The controller's tap handler fills in the name and empties the list. The editor also
        // gives up the focus after a pick.
        QVERIFY(h.f.c->bankNameSuggestions.get().isEmpty());
        QVERIFY(!bank->editor()->hasFocus());
    }

    // No events are processed between set and the check, so the field must change its look within
    // the set call itself, in both directions.
    void errorLooksFollowTheFlags() {
        FormHost h;
        QVERIFY(!h.field("ifscField")->hasError());
        h.row.ifscError.set(true);
        QVERIFY(h.field("ifscField")->hasError());
        h.row.ifscError.set(false);
        QVERIFY(!h.field("ifscField")->hasError());
    }
};

VELKORA_TEST(BankFormTest)
#include "tst_bank_form.moc"
