/*
 * Checks what the input formatters do to text, caret and composing range, first by calling them
 * directly and then through a line edit driven by key presses. The main table names its formatter
 * by a short string, which a helper turns into an object, so a new case is one more row. Each
 * direct call passes an old and a new editing value and compares the value that comes back. The
 * log test also shares a file-level string with a message handler, so that string has to be
 * cleared before each capture. The line edit tests then repeat some table cases with real key
 * events, to show that the widget feeds the formatter the same values.
 */
#include "support/log_rules.h"
#include "support/test_registry.h"

#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/text_editing_controller.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using corvane::TextEditingValue;
using corvane::TextRange;

namespace {

// Maps the strings used in the data tables to formatter objects. An unknown name gives a null
// pointer, which formatsTextAndCaret catches with QVERIFY, so a misspelt row fails there instead
// of being dereferenced. A formatter that needs a constructor argument, such as the length limit,
// is built in its own test.
std::shared_ptr<const corvane::TextInputFormatter> formatterNamed(const QString& name) {
    if (name == QLatin1String("capitalizing"))
        return std::make_shared<corvane::CapitalizingTextInputFormatter>();
    if (name == QLatin1String("capsNoSpace"))
        return std::make_shared<corvane::AllCapsNoSpaceInputFormatter>();
    if (name == QLatin1String("capsWithSpace"))
        return std::make_shared<corvane::AllCapsWithSpaceInputFormatter>();
    if (name == QLatin1String("inquiry"))
        return std::make_shared<corvane::AllCapsForInquiryWithSpaceInputFormatter>();
    if (name == QLatin1String("address"))
        return std::make_shared<corvane::AddressTextInputFormatter>();
    if (name == QLatin1String("digits"))
        return std::make_shared<corvane::DigitsOnlyPreservingComposingFormatter>();
    if (name == QLatin1String("date"))
        return std::make_shared<corvane::DateMaskInputFormatter>();
    return nullptr;
}

// Lives at file level because a Qt message handler is a plain function pointer and cannot capture
// a local variable. It holds only the latest matching line, so a test has to clear it first to
// tell "nothing logged" from an older line.
QString lastLogLine;

// Lets through only the one logging category, so that unrelated Qt messages arriving while the
// handler is installed cannot overwrite the line under test. Wrapping the category in QByteArray
// compares contents rather than pointers and also copes with a null category.
void captureLog(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QByteArray(context.category) == "MobileSuggestions")
        lastLogLine = message;
}

} // namespace

class InputFormattersTest : public QObject {
    Q_OBJECT
private slots:
    // Each row: formatter, old text, new text, caret in the new text, expected text, caret.
    void formatsTextAndCaret_data() {
        // The order of the columns must match the order of the << values in each row below, and
        // their names and types must match the QFETCH calls in formatsTextAndCaret. A mismatch
        // shows up only when the test runs, not when it is compiled.
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCaret");

        // Free text is kept as typed: case, punctuation and spaces; only control characters go.
        QTest::newRow("cap: question kept") << "capitalizing"
                                            << ""
                                            << "Customer asks: when will it be ready?" << 37
                                            << "Customer asks: when will it be ready?" << 37;
        QTest::newRow("cap: apostrophe kept") << "capitalizing"
                                              << ""
                                              << "D'Souza" << 7 << "D'Souza" << 7;
        QTest::newRow("cap: semicolon kept") << "capitalizing"
                                             << ""
                                             << "met at 5; ok?" << 13 << "met at 5; ok?" << 13;
        QTest::newRow("cap: two spaces, lower case")
            << "capitalizing"
            << ""
            << "hello  world" << 12 << "hello  world" << 12;
        // The caret at 2 stands just after the tab. One removed character lies before it, so it
        // moves back by one: 2 - 1 = 1, between "a" and "b".
        QTest::newRow("cap: tab before caret removed") << "capitalizing"
                                                       << "ab"
                                                       << "a\tb" << 2 << "ab" << 1;
        QTest::newRow("cap: line break removed") << "capitalizing"
                                                 << ""
                                                 << "a\nb" << 3 << "ab" << 2;
        // A caret of -1 stands for no caret. The result still has a usable position, the start of
        // the text, rather than handing -1 on.
        QTest::newRow("cap: no caret") << "capitalizing"
                                       << ""
                                       << "abc" << -1 << "abc" << 0;
        // Eight characters with the caret at the end; the one space before it goes, which leaves
        // the caret at 7. Changing the case does not move it, as the length stays the same.
        QTest::newRow("nospace: gst-like") << "capsNoSpace"
                                           << ""
                                           << "24ab cde" << 8 << "24ABCDE" << 7;
        QTest::newRow("nospace: unchanged keeps caret") << "capsNoSpace"
                                                        << ""
                                                        << "24AB-C/D" << 3 << "24AB-C/D" << 3;
        // The space sits at index 2, after the caret, so its removal must not shift the caret. A
        // formatter that just put the caret at the end would give 4 here.
        QTest::newRow("nospace: removed after caret") << "capsNoSpace"
                                                      << ""
                                                      << "ab cd" << 2 << "ABCD" << 2;
        // Leading spaces go completely and the inner run of three becomes one. Of 9 characters 5
        // remain, and the caret follows to the new end.
        QTest::newRow("withspace: runs collapse") << "capsWithSpace"
                                                  << ""
                                                  << "  ab   cd" << 9 << "AB CD" << 5;
        // A single trailing space has to survive, since the formatter runs after each key: if it
        // were trimmed, a second word could not be typed with a space before it.
        QTest::newRow("withspace: trailing space stays") << "capsWithSpace"
                                                         << ""
                                                         << "ab " << 3 << "AB " << 3;
        QTest::newRow("withspace: keeps . / _ -") << "capsWithSpace"
                                                  << ""
                                                  << "a.b/c_d-e#" << 10 << "A.B/C_D-E" << 9;
        QTest::newRow("inquiry: oil change!") << "inquiry"
                                              << ""
                                              << "oil  change!" << 12 << "OIL CHANGE" << 10;
        // The inquiry formatter is stricter than the one above: the slash that "capsWithSpace"
        // keeps is dropped here, and the caret moves from 3 to 2.
        QTest::newRow("inquiry: slash removed") << "inquiry"
                                                << ""
                                                << "a/b" << 3 << "AB" << 2;
        // The address formatter treats the line break as content, while the "capitalizing" one
        // removes it. The text is 10 + 1 + 9 = 20 characters long, so the caret stays at the end.
        QTest::newRow("address: line break stays")
            << "address"
            << ""
            << "12 main st\nnear park" << 20 << "12 main st\nnear park" << 20;
        QTest::newRow("address: hash and colon kept")
            << "address"
            << ""
            << "flat #4: D'Souza" << 16 << "flat #4: D'Souza" << 16;
        // The semicolon also ends the hex escape in the literal. With "b" directly after it the
        // compiler would read \x1bb as one escape. The input is thus four characters, and removing
        // the escape character moves the caret from 4 to 3.
        QTest::newRow("address: escape removed") << "address"
                                                 << ""
                                                 << "a\x1b;b" << 4 << "a;b" << 3;
        // Values with a fixed form keep their formatters.
        QTest::newRow("nospace: gstin upper-cased")
            << "capsNoSpace"
            << ""
            << "24aaacb1234f1z5" << 15 << "24AAACB1234F1Z5" << 15;
        QTest::newRow("nospace: pan upper-cased") << "capsNoSpace"
                                                  << ""
                                                  << "abcde1234f" << 10 << "ABCDE1234F" << 10;
        QTest::newRow("digits: plus, space removed") << "digits"
                                                     << ""
                                                     << "+12 34" << 6 << "1234" << 4;
        // The caret counts the digits kept before it: of "12a" two remain, so it ends at 2 and not
        // at the end of the text.
        QTest::newRow("digits: caret mid text") << "digits"
                                                << "1234"
                                                << "12a34" << 3 << "1234" << 2;
        QTest::newRow("date: 1") << "date"
                                 << ""
                                 << "1" << 1 << "1" << 1;
        QTest::newRow("date: 12") << "date"
                                  << "1"
                                  << "12" << 2 << "12" << 2;
        // The dash appears with the third digit and not right after the second. The caret counts
        // it too: three digits plus one dash give 4.
        QTest::newRow("date: 123") << "date"
                                   << "12"
                                   << "123" << 3 << "12-3" << 4;
        QTest::newRow("date: 1234") << "date"
                                    << "12-3"
                                    << "12-34" << 5 << "12-34" << 5;
        QTest::newRow("date: 12345") << "date"
                                     << "12-34"
                                     << "12-345" << 6 << "12-34-5" << 7;
        QTest::newRow("date: 123456") << "date"
                                      << "12-34-5"
                                      << "12-34-56" << 8 << "12-34-56" << 8;
        QTest::newRow("date: 1234567") << "date"
                                       << "12-34-56"
                                       << "12-34-567" << 9 << "12-34-567" << 9;
        QTest::newRow("date: 12345678") << "date"
                                        << "12-34-567"
                                        << "12-34-5678" << 10 << "12-34-5678" << 10;
        // The mask holds at most eight digits. The ninth is cut off at the end, and the caret is
        // held at the length of the result, 10, instead of 11.
        QTest::newRow("date: ninth digit dropped") << "date"
                                                   << "12-34-5678"
                                                   << "12-34-56789" << 11 << "12-34-5678" << 10;
        // The digits are regrouped from scratch: 129345678 is cut to 12934567 and becomes
        // 12-93-4567, so the former last digit falls off. Three digits stood before the caret, and
        // with the dash now among them it lands at 4.
        QTest::newRow("date: insert in the middle") << "date"
                                                    << "12-34-5678"
                                                    << "129-34-5678" << 3 << "12-93-4567" << 4;
        // A deletion is left as it is. If the mask ran here, "1234" would turn back into "12-34"
        // at once and the dash could not be removed with a backspace.
        QTest::newRow("date: deleting a dash passes") << "date"
                                                      << "12-34"
                                                      << "1234" << 2 << "1234" << 2;
        QTest::newRow("date: deleting a digit passes") << "date"
                                                       << "12-34"
                                                       << "12-4" << 3 << "12-4" << 3;
    }
    // Runs one row. The old value gets its caret at the end of its text, while the new one takes
    // the caret from the row. Both ends of the resulting selection must equal the expected caret,
    // so a formatter that moved only one end would fail.
    void formatsTextAndCaret() {
        QFETCH(QString, formatter);
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(int, caret);
        QFETCH(QString, expected);
        QFETCH(int, expectedCaret);
        const auto f = formatterNamed(formatter);
        QVERIFY(f);
        const TextEditingValue result = f->formatEditUpdate(
            TextEditingValue::withCaret(oldText, static_cast<int>(oldText.size())),
            TextEditingValue::withCaret(newText, caret));
        QCOMPARE(result.text, expected);
        QCOMPARE(result.selectionBase, expectedCaret);
        QCOMPARE(result.selectionExtent, expectedCaret);
    }

    // The text needs no change here, so only the selection is tested. It runs from base 1 to
    // extent 3, and the result must be a plain caret at 1; collapsing to the extent would give 3.
    void selectedRangeCollapsesToBase() {
        const corvane::AllCapsNoSpaceInputFormatter f;
        const TextEditingValue result =
            f.formatEditUpdate({}, TextEditingValue{QStringLiteral("ABC"), 1, 3, {}});
        QCOMPARE(result.selectionBase, 1);
        QCOMPARE(result.selectionExtent, 1);
    }

    // The composing range survives only an edit that the formatter leaves untouched.
    void composingRange_data() {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        QTest::newRow("cap: already capitalised") << "capitalizing"
                                                  << "Hello" << true;
        QTest::newRow("cap: lower case kept") << "capitalizing"
                                              << "hello" << true;
        QTest::newRow("cap: removes a control character") << "capitalizing"
                                                          << "Hel\tlo" << false;
        QTest::newRow("digits: all kept") << "digits"
                                          << "98765" << true;
        QTest::newRow("digits: one removed") << "digits"
                                             << "987-65" << false;
        // "ABC" is already in its final form, yet the composing range is dropped: this formatter
        // clears it whether or not the text changes, unlike the free-text and digit ones.
        QTest::newRow("caps: never kept") << "capsWithSpace"
                                          << "ABC" << false;
        QTest::newRow("address: kept as typed") << "address"
                                                << "a;c" << true;
    }
    void composingRange() {
        QFETCH(QString, formatter);
        QFETCH(QString, text);
        QFETCH(bool, kept);
        // Covers the first three characters. The shortest text in the table has exactly three, so
        // the range is a valid one in every row and is lost only if the formatter drops it.
        const TextRange composing{0, 3};
        const TextEditingValue result = formatterNamed(formatter)->formatEditUpdate(
            {}, TextEditingValue::withCaret(text, static_cast<int>(text.size()), composing));
        // One comparison serves both outcomes. When the range is not kept it must also be invalid,
        // because a range that was merely shifted would differ from the original too.
        QCOMPARE(result.composing == composing, kept);
        if (!kept)
            QVERIFY(!result.composing.isValid());
    }

    void digitsLogLineNamesLengthsNeverDigits() {
        // Debug output of the category has to be switched on first; otherwise no line might reach
        // the handler and the checks below would have nothing to look at.
        testsupport::setLogRules(QStringLiteral("MobileSuggestions.debug=true"));
        lastLogLine.clear();
        const auto previous = qInstallMessageHandler(captureLog);
        const corvane::DigitsOnlyPreservingComposingFormatter f;
        const auto result =
            f.formatEditUpdate(TextEditingValue::withCaret(QStringLiteral("98"), 2),
                               TextEditingValue::withCaret(QStringLiteral("98x7"), 4));
        // The former handler goes back before the checks, because a failing QCOMPARE leaves the
        // function at once and would otherwise keep captureLog installed for later tests.
        qInstallMessageHandler(previous);
        QCOMPARE(result.text, QStringLiteral("987"));
        QVERIFY(lastLogLine.startsWith(
            QStringLiteral("DigitsOnlyPreservingComposingFormatter: textChanged=true")));
        QVERIFY(lastLogLine.contains(QStringLiteral("newTextLength=3")));
        QVERIFY(!lastLogLine.contains(QStringLiteral("987")));
        // "98" begins the old text, the raw input "98x7" and the result "987", so its absence
        // shows that none of the three was written to the log. Only the length, 3, may appear.
        QVERIFY(!lastLogLine.contains(QStringLiteral("98")));

        // Nothing removed and no composing: no line.
        lastLogLine.clear();
        qInstallMessageHandler(captureLog);
        (void)f.formatEditUpdate({}, TextEditingValue::withCaret(QStringLiteral("12"), 2));
        qInstallMessageHandler(previous);
        QVERIFY(lastLogLine.isEmpty());
    }

    void lengthLimit_data() {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("under the limit") << "12"
                                         << "123"
                                         << "123";
        QTest::newRow("paste cut at the limit") << ""
                                                << "123456"
                                                << "1234";
        QTest::newRow("full: typing keeps old") << "1234"
                                                << "12345"
                                                << "1234";
    }
    void lengthLimit() {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, expected);
        // With a limit of 4, three characters pass and "123456" is cut to its first four.
        const corvane::LengthLimitingTextInputFormatter f(4);
        const auto result = f.formatEditUpdate(
            TextEditingValue::withCaret(oldText, static_cast<int>(oldText.size())),
            TextEditingValue::withCaret(newText, static_cast<int>(newText.size())));
        QCOMPARE(result.text, expected);
    }

    // The line edit runs the formatters on typed text and keeps the caret they give.
    void lineEditAppliesFormattersOnEdit() {
        corvane::TextEditingController controller;
        corvane::FormattedLineEdit edit;
        // Formatters and controller are both in place before the first key, so that every key
        // press goes through the mask and on to the controller.
        edit.setInputFormatters({std::make_shared<corvane::DateMaskInputFormatter>()});
        edit.setController(&controller);
        QSignalSpy edited(&edit, &corvane::FormattedLineEdit::userEdited);
        // Goes key by key because the mask works on the difference between the old and new text.
        // Looping over a QByteArray gives exactly the eight digits; looping over a plain string
        // literal would include its closing zero as well.
        for (const char digit : QByteArrayLiteral("12345678"))
            QTest::keyClick(&edit, digit);
        QCOMPARE(edit.text(), QStringLiteral("12-34-5678"));
        QCOMPARE(edit.cursorPosition(), 10);
        QCOMPARE(controller.text(), QStringLiteral("12-34-5678"));
        // One signal for each key, also for the third and fifth, where the formatter adds a dash
        // of its own: rewriting the text must not report a second edit.
        QCOMPARE(edited.count(), 8);
        QCOMPARE(edited.last().at(0).toString(), QStringLiteral("12-34-5678"));

        // Insert in the middle: caret after the inserted digit.
        edit.setCursorPosition(2);
        // The widget now sees "129-34-5678" with the caret at 3, the same case as the "insert in
        // the middle" row. Qt puts the caret at the end when text is replaced, so reading 4 shows
        // that the formatter's caret was applied afterwards.
        QTest::keyClick(&edit, '9');
        QCOMPARE(edit.text(), QStringLiteral("12-93-4567"));
        QCOMPARE(edit.cursorPosition(), 4);

        // Text set by code shows without formatting or an edit signal.
        controller.setText(QStringLiteral("abc"));
        QCOMPARE(edit.text(), QStringLiteral("abc"));
        // Nine is the eight keys plus the inserted digit; the call to setText adds none.
        QCOMPARE(edited.count(), 9);
    }

    // Typed key by key, free text stays as typed in a field with either free-text formatter.
    void lineEditKeepsTypedFreeText() {
        const QString typed = QStringLiteral("Customer asks: when will it be ready?");
        for (const auto& formatter : {formatterNamed(QStringLiteral("capitalizing")),
                                      formatterNamed(QStringLiteral("address"))}) {
            // Declared before the edit and so destroyed after it, which matters because the edit
            // is given its address. Each pass builds a fresh pair, so no text carries over between
            // the formatters.
            corvane::TextEditingController controller;
            corvane::FormattedLineEdit edit;
            edit.setInputFormatters({formatter});
            edit.setController(&controller);
            QTest::keyClicks(&edit, typed);
            QCOMPARE(edit.text(), typed);
            QCOMPARE(controller.text(), typed);
        }
    }
};

// The moc output is included below because the Q_OBJECT class is defined in a source file and not
// in a header; the generated code needs the full class definition above it.
VELKORA_TEST(InputFormattersTest)
#include "tst_input_formatters.moc"
