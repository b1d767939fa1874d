// A journal on the voucher form: its line cards (side, account, amounts), adding lines that lean
// to the short side, deleting down to two, and the summary of both sides in exact money.
#include "corvane/account_screens/voucher_form_host.h"

#include "corvane/utils/app_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using voucherformtest::Host;
using voucherformtest::okWith;

namespace {

using AccountField = ModernSuggestionField<CustomerListData>;

QList<QWidget*> cards(QWidget* form) {
    QList<QWidget*> out;
    for (auto* card : form->findChildren<QWidget*>(QStringLiteral("journalLineCard")))
        if (card->isVisibleTo(form))
            out.append(card);
    return out;
}

template <typename T>
T* in(QWidget* card, const char* name) {
    return card->findChild<T*>(QString::fromLatin1(name));
}

void settleCards() {
    customertest::settle(20);
}

void typeAmount(QWidget* card, const char* name, const QString& text) {
    auto* field = in<BorderTextField>(card, name);
    QVERIFY2(field, name);
    field->editor()->setFocus();
    QTest::keyClicks(field->editor(), text);
}

// The shown label of that name (a rebuilt one may still wait for its deletion).
QLabel* shownLabel(QWidget* root, const char* name) {
    for (auto* label : root->findChildren<QLabel*>(QString::fromLatin1(name)))
        if (label->isVisibleTo(root))
            return label;
    return nullptr;
}

QString labelText(QWidget* root, const char* name) {
    QLabel* label = shownLabel(root, name);
    return label != nullptr ? label->text() : QStringLiteral("<none>");
}

QString labelColour(QWidget* root, const char* name) {
    QLabel* label = shownLabel(root, name);
    return label != nullptr ? label->styleSheet() : QString();
}

GenericEntryFormScreen* openJournal(Host& host, std::shared_ptr<GenericEntryController>& journal) {
    journal = vouchertest::makeKind(host.f, "Journal");
    auto* form = host.open(journal);
    if (form != nullptr)
        settleCards();
    return form;
}

} // namespace

class VoucherFormJournalTest : public QObject {
    Q_OBJECT

private slots:
    void amountTexts_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 750.0 << true << "750.0";
        QTest::newRow("half") << 12.5 << true << "12.5";
        QTest::newRow("paise") << 12.05 << true << "12.05";
        QTest::newRow("zero") << 0.0 << true << "";
        QTest::newRow("none") << 0.0 << false << "";
    }
    void amountTexts() {
        QFETCH(double, rate);
        QFETCH(bool, given);
        QFETCH(QString, text);
        QCOMPARE(GenericEntryFormScreen::journalAmountText(given ? std::optional<double>(rate)
                                                                 : std::nullopt),
                 text);
    }

    // Two lines without delete buttons; a third with them; a new line leans to the short side.
    void addingLines() {
        Host host;
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournal(host, journal);
        QVERIFY(form);
        QCOMPARE(cards(form).size(), 2);
        QVERIFY(in<QToolButton>(cards(form).at(0), "journalDeleteButton") == nullptr);
        typeAmount(cards(form).at(0), "journalDebitField", QStringLiteral("100"));
        // "Add Line": debit 100 against no credit gives a credit line.
        auto* button = form->findChild<QAbstractButton*>(QStringLiteral("journalAddLineButton"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        settleCards();
        QCOMPARE(journal->items.size(), 3);
        QCOMPARE(journal->items.at(2).itemType.value_or(QString()), QStringLiteral("Cr"));
        QCOMPARE(cards(form).size(), 3);
        for (QWidget* card : cards(form))
            QVERIFY(in<QToolButton>(card, "journalDeleteButton") != nullptr);
        // Equal totals: a debit line.
        typeAmount(cards(form).at(2), "journalCreditField", QStringLiteral("100"));
        QCOMPARE(journal->totalCredit.get(), vouchertest::money("100"));
        QTest::mouseClick(button, Qt::LeftButton);
        settleCards();
        QCOMPARE(journal->items.at(3).itemType.value_or(QString()), QStringLiteral("Dr"));
    }

    // A side choice empties both amounts; the other side's field takes no keys.
    void sidesAndAmounts() {
        Host host;
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournal(host, journal);
        QVERIFY(form);
        QWidget* first = cards(form).at(0);
        QCOMPARE(journal->items.at(0).itemType.value_or(QString()), QStringLiteral("Dr"));
        auto* credit = in<BorderTextField>(first, "journalCreditField");
        QVERIFY(credit && !credit->isEnabled());
        QCOMPARE(credit->editor()->placeholderText(), QStringLiteral("—"));
        QTest::keyClicks(credit->editor(), QStringLiteral("55"));
        QVERIFY(credit->editor()->text().isEmpty());
        typeAmount(first, "journalDebitField", QStringLiteral("250"));
        QCOMPARE(journal->items.at(0).rate.value_or(0), 250.0);
        QVERIFY(journal->items.at(0).isAmountValid);
        form->chooseJournalSide(0, QStringLiteral("Cr"));
        settleCards();
        QCOMPARE(journal->items.at(0).itemType.value_or(QString()), QStringLiteral("Cr"));
        QCOMPARE(journal->items.at(0).rate.value_or(-1), 0.0);
        QVERIFY(journal->getJournalDebitController(0, QString())->text().isEmpty());
        QVERIFY(journal->getJournalCreditController(0, QString())->text().isEmpty());
        first = cards(form).at(0);
        QVERIFY(in<BorderTextField>(first, "journalCreditField")->isEnabled());
        QVERIFY(!in<BorderTextField>(first, "journalDebitField")->isEnabled());
        QCOMPARE(in<QPushButton>(first, "journalSideButton")->text(),
                 QStringLiteral("Cr — Credit"));
    }

    // A chosen account gives the line its id; another text drops it.
    void accountChoice() {
        Host host;
        host.f.env.answer(
            QStringLiteral("customer_list"),
            okWith(boost::json::array{boost::json::object{{"id", 31},
                                                          {"company_name", "Office Expenses"},
                                                          {"group_name", "Expenses (Indirect)"}},
                                      boost::json::object{{"id", 32}, {"username", "Cash"}}}));
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournal(host, journal);
        QVERIFY(form);
        QTRY_COMPARE(host.f.parties->accountCustomerList.size(), 2);
        auto* field = dynamic_cast<AccountField*>(
            cards(form).at(0)->findChild<QWidget*>(QStringLiteral("journalAccountField")));
        QVERIFY(field);
        field->editor()->setFocus();
        QTRY_VERIFY(field->isOverlayShown());
        QTRY_COMPARE(field->suggestions().size(), 2);
        QTest::keyClick(field->editor(), Qt::Key_Down);
        QTest::keyClick(field->editor(), Qt::Key_Return);
        QTRY_COMPARE(journal->items.at(0).quantity.value_or(0), 31.0);
        QCOMPARE(journal->items.at(0).itemName.value_or(QString()),
                 QStringLiteral("Office Expenses"));
        QVERIFY(journal->items.at(0).isAccountValid);
        settleCards();
        QCOMPARE(labelText(cards(form).at(0), "journalGroupText"),
                 QStringLiteral("Group: Expenses (Indirect)"));
        QVERIFY(in<QToolButton>(cards(form).at(0), "journalAccountEditButton") != nullptr);
        // The same text keeps it; another drops it.
        auto* again = dynamic_cast<AccountField*>(
            cards(form).at(0)->findChild<QWidget*>(QStringLiteral("journalAccountField")));
        QVERIFY(again);
        journal->getJournalPartyController(0, QString())->setText(QStringLiteral("OFFICE"));
        QTest::keyClick(again->editor(), Qt::Key_E);
        host.f.env.clock->advance(600);
        customertest::settle(20);
        QTRY_VERIFY(!journal->items.at(0).quantity.has_value());
        QCOMPARE(journal->items.at(0).itemName.value_or(QString()), QStringLiteral("OFFICEE"));
    }

    // Deleting the second of four lines moves the later lines' texts up with them.
    void deletingAMiddleLine() {
        Host host;
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournal(host, journal);
        QVERIFY(form);
        auto* button = form->findChild<QAbstractButton*>(QStringLiteral("journalAddLineButton"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        settleCards();
        QTest::mouseClick(button, Qt::LeftButton);
        settleCards();
        QCOMPARE(cards(form).size(), 4);
        const QStringList amounts{"10", "20", "30", "40"};
        for (int i = 0; i < 4; ++i) {
            const bool debit = journal->items.at(i).itemType == QStringLiteral("Dr");
            typeAmount(cards(form).at(i), debit ? "journalDebitField" : "journalCreditField",
                       amounts.at(i));
        }
        const auto shown = [form, journal] {
            QStringList out;
            for (int i = 0; i < cards(form).size(); ++i) {
                const bool debit = journal->items.at(i).itemType == QStringLiteral("Dr");
                out.append(in<BorderTextField>(cards(form).at(i),
                                               debit ? "journalDebitField" : "journalCreditField")
                               ->editor()
                               ->text());
            }
            return out;
        };
        QCOMPARE(shown(), amounts);
        QTest::mouseClick(in<QToolButton>(cards(form).at(1), "journalDeleteButton"),
                          Qt::LeftButton);
        settleCards();
        QCOMPARE(cards(form).size(), 3);
        QCOMPARE(shown(), (QStringList{"10", "30", "40"}));
    }

    // The summary: red while the sides differ by a paisa or more, green when they balance;
    // sums are exact money.
    void summary_data() {
        QTest::addColumn<QStringList>("debits");
        QTest::addColumn<QStringList>("credits");
        QTest::addColumn<QString>("totalDebit");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<bool>("balanced");
        QTest::newRow("equal") << QStringList{"100"} << QStringList{"100"} << "₹100.00"
                               << "₹0.00" << true;
        QTest::newRow("two paise apart") << QStringList{"100.02"} << QStringList{"100"} << "₹100.02"
                                         << "₹0.02" << false;
        QTest::newRow("tenths that add up")
            << QStringList{"0.10", "0.20"} << QStringList{"0.30"} << "₹0.30"
            << "₹0.00" << true;
        QTest::newRow("half a paisa")
            << QStringList{"100.005"} << QStringList{"100.01"} << "₹100.01"
            << "₹0.00" << true;
    }
    void summary() {
        QFETCH(QStringList, debits);
        QFETCH(QStringList, credits);
        QFETCH(QString, totalDebit);
        QFETCH(QString, difference);
        QFETCH(bool, balanced);
        Host host;
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournal(host, journal);
        QVERIFY(form);
        QList<AccountingEntryItem> lines;
        for (const QString& amount : debits) {
            AccountingEntryItem line;
            line.itemType = QStringLiteral("Dr");
            line.rate = amount.toDouble();
            lines.append(line);
        }
        for (const QString& amount : credits) {
            AccountingEntryItem line;
            line.itemType = QStringLiteral("Cr");
            line.rate = amount.toDouble();
            lines.append(line);
        }
        journal->items.assignAll(lines);
        journal->calculateJournalTotals();
        customertest::settle(10);
        QCOMPARE(labelText(form, "journalTotalDebit"), totalDebit);
        QCOMPARE(labelText(form, "journalDifference"), difference);
        const QString green = QColor(Shades::green700).name();
        QCOMPARE(labelColour(form, "journalDifference").contains(green), balanced);
    }
};

VELKORA_TEST(VoucherFormJournalTest)
#include "tst_voucher_form_journal.moc"
