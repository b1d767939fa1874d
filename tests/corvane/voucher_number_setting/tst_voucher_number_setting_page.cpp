// The voucher numbering page: which cards show and its title, the header and preview texts, the
// auto-save's comparison with the stored record, the switches (the voucher-number switch moving
// prefix and year, locked switches), a reload while typing, and the real page opened through
// its route and through the voucher screens' entry, driven by keys and clicks.
#include "support/test_registry.h"

#include "corvane/voucher_number_setting/vnsetting_page_host.h"

#include "corvane/pages/app_pages.h"
#include "corvane/utils/helper/voucher_setting_entry_helper.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/settings/voucher_number_setting/ui/voucher_number_setting_page.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

using corvane::VoucherNumberSettingData;
using corvane::VoucherNumberSettingPage;
using Flag = VoucherNumberSettingPage::Flag;

namespace {

using vnsettingtest::Host;
using vnsettingtest::kList;

// Fills in the id and the type alone and leaves the other fields at their defaults; the card
// filter test needs no more.
VoucherNumberSettingData record(qint64 id, const char* type) {
    VoucherNumberSettingData out;
    out.id = id;
    out.voucherType = QString::fromLatin1(type);
    return out;
}

// The small business's records with one more, id 7, of `type`.
QByteArray listWith(const QByteArray& type) {
    // The last two characters are the closing "]}". They are cut off, the record is added after a
    // comma, and both are written again, so kList must end in exactly these two and hold at least
    // one record.
    QByteArray list = kList;
    list.chop(2);
    return list + ",{\"id\":7,\"voucher_type\":\"" + type +
           "\",\"prefix\":\"X\",\"start_number\":1}]}";
}

QString titleOf(QWidget* page) {
    auto* title = page->findChild<QLabel*>(QStringLiteral("appBarTitle"));
    return title ? title->text() : QStringLiteral("<none>");
}

// Focuses the card's field and moves the focus away, as leaving it with the mouse does.
void leaveField(VoucherNumberSettingPage* page, qint64 id, const char* field) {
    // A failed QVERIFY in here returns from this helper only, so callers have to look at
    // QTest::currentTestFailed() before going on.
    QWidget* card = Host::cardOf(page, id);
    auto* box = card ? card->findChild<corvane::BorderTextField*>(QLatin1String(field)) : nullptr;
    QVERIFY(box);
    box->editor()->setFocus(Qt::TabFocusReason);
    // The focus must really have arrived: clearing it on a field that doesn't have it would cause
    // no focus-out, and the save on leaving would not be tested.
    QTRY_VERIFY(box->editor()->hasFocus());
    box->editor()->clearFocus();
}

} // namespace

class VoucherNumberSettingPageTest : public QObject {
    Q_OBJECT

private slots:
    // Ids 3 and 4, the GST expenses and the inquiry reference, are in the input but in none of the
    // expected lists: these two types get no card, whether or not they are the target.
    void filtersTheCards_data() {
        QTest::addColumn<QString>("target"); // "-": none
        QTest::addColumn<QList<qint64>>("shown");
        QTest::newRow("all types") << "-" << QList<qint64>{1, 2, 5};
        // The target and the stored type differ here: "purchase_invoice" has to find the record of
        // type "purchase_voucher".
        QTest::newRow("purchase invoice finds the purchase voucher")
            << "purchase_invoice" << QList<qint64>{2};
        QTest::newRow("a target matching nothing shows all")
            << "stock_journal" << QList<qint64>{1, 2, 5};
        // Naming a type that has no card matches nothing, so this falls back to all cards like the
        // row above and does not bring record 3 back.
        QTest::newRow("gst expenses as target") << "gst_expenses" << QList<qint64>{1, 2, 5};
        QTest::newRow("inquiry reference as target")
            << "inquiry_reference_no" << QList<qint64>{1, 2, 5};
    }
    void filtersTheCards() {
        QFETCH(QString, target);
        QFETCH(QList<qint64>, shown);
        const QList<VoucherNumberSettingData> all{
            record(1, "sales_invoice"), record(2, "purchase_voucher"), record(3, "gst_expenses"),
            record(4, "inquiry_reference_no"), record(5, "bank_voucher")};
        // "-" becomes nullopt, which keeps "no target" apart from a target that is an empty
        // string.
        const auto cards = VoucherNumberSettingPage::filterSettings(
            all, target == QLatin1String("-") ? std::nullopt : std::optional<QString>(target));
        QList<qint64> ids;
        // The id is optional in the record; reading it unchecked is fine here because record()
        // sets it on each one.
        for (const auto& card : cards)
            ids.append(*card.id);
        QCOMPARE(ids, shown); // server order kept
    }

    void titleAndTarget_data() {
        QTest::addColumn<QString>("pageType");
        QTest::addColumn<QString>("pageTitle");
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<qint64>>("shown"); // the cards of the target type, else all
        const QVariantMap args{{"voucher_type", "sales_invoice"}, {"title", "Sales Setting"}};
        // The cards of kList, 1, 2, 3 and 6, plus the cash voucher 7 that listWith() adds.
        const QList<qint64> all{1, 2, 3, 6, 7};
        QTest::newRow("defaults") << ""
                                  << "" << QVariant() << "Voucher Number Setting" << all;
        QTest::newRow("from the arguments")
            << ""
            << "" << QVariant(args) << "Sales Setting" << QList<qint64>{1};
        // Type and title both come from the page, though the arguments name others: card 7 is
        // shown instead of card 1, under "Cash" instead of "Sales Setting".
        QTest::newRow("the page's own win")
            << "cash_voucher"
            << "Cash" << QVariant(args) << "Cash" << QList<qint64>{7};
        // An empty title argument counts as none, so the default title stays.
        QTest::newRow("empty title argument")
            << ""
            << "" << QVariant(QVariantMap{{"title", ""}}) << "Voucher Number Setting" << all;
        // Arguments that aren't a map are ignored as a whole; they neither filter the cards nor
        // change the title.
        QTest::newRow("arguments not a map")
            << ""
            << "" << QVariant(QStringLiteral("x")) << "Voucher Number Setting" << all;
    }
    void titleAndTarget() {
        QFETCH(QString, pageType);
        QFETCH(QString, pageTitle);
        QFETCH(QVariant, arguments);
        QFETCH(QString, title);
        QFETCH(QList<qint64>, shown);
        hometest::ApiEnvironment env;
        env.answer(QStringLiteral("voucher_number_setting_list"), listWith("cash_voucher"));
        // Built directly, without the route, so the arguments can be given as any QVariant. It is
        // declared after env and so destroyed before it.
        VoucherNumberSettingPage page(pageType, pageTitle, arguments);
        QCOMPARE(titleOf(&page), title);
        // The title is there as soon as the page is built, but the cards need the fetched list,
        // hence the polling.
        QTRY_COMPARE(Host::shownIds(&page), shown);
    }

    void formatsTheType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        // This type gets slashes between its last three words, unlike the row below, where
        // underscores simply become spaces.
        QTest::newRow("three words") << "sales_order_performa_eastimate"
                                     << "Sales Order / Performa / Eastimate";
        QTest::newRow("words") << "credit_note_with_stock"
                               << "Credit Note With Stock";
        // Each word is lowered before its first letter is raised, so "GST" becomes "Gst" and
        // "VOUCHER" becomes "Voucher".
        QTest::newRow("mixed case") << "GST_expense_VOUCHER"
                                    << "Gst Expense Voucher";
    }
    // The heading of the type's card.
    void formatsTheType() {
        QFETCH(QString, type);
        QFETCH(QString, shown);
        Host h;
        h.env.answer(QStringLiteral("voucher_number_setting_list"), listWith(type.toLatin1()));
        VoucherNumberSettingPage* page = h.open();
        QVERIFY(page);
        QWidget* card = Host::cardOf(page, 7);
        QVERIFY(card);
        // All label texts are gathered first, so that a failure prints what the card really shows.
        QStringList texts;
        for (const QLabel* label : card->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains(shown), qPrintable(texts.join(QLatin1Char('|'))));
    }

    void preview_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("showPrefix");
        QTest::addColumn<bool>("showYear");
        QTest::addColumn<QString>("shown");
        // The year shown runs from April to March: 15 March 2026 still belongs to 25/26, while 1
        // April 2026 opens 26/27.
        const QDate march(2026, 3, 15);
        QTest::newRow("March: previous year") << march << "INV"
                                              << "7" << true << true << "Preview: INV-007-25/26";
        QTest::newRow("April: next year") << QDate(2026, 4, 1) << "INV"
                                          << "7" << true << true << "Preview: INV-007-26/27";
        QTest::newRow("two digits") << march << "INV"
                                    << "45" << true << true << "Preview: INV-045-25/26";
        // Text that isn't a number is shown as it stands, without padding.
        QTest::newRow("letters as typed") << march << "INV"
                                          << "abc" << true << true << "Preview: INV-abc-25/26";
        // An empty start is previewed as 1, the same value the auto-save sends for a cleared
        // field.
        QTest::newRow("empty start") << march << "INV"
                                     << "" << true << true << "Preview: INV-001-25/26";
        // Three digits are the least width, not a limit: 7 becomes 007 and 45 becomes 045, but
        // 12000 stays whole.
        QTest::newRow("long start") << march << "INV"
                                    << "12000" << true << true << "Preview: INV-12000-25/26";
        QTest::newRow("prefix off") << march << "INV"
                                    << "7" << false << true << "Preview: 007-25/26";
        QTest::newRow("year off") << march << "INV"
                                  << "7" << true << false << "Preview: INV-007";
        // February 2100 lies in the year begun in April 2099, so the two halves are 99 and 00;
        // each keeps two digits. The spaces around the prefix are dropped too.
        QTest::newRow("century turn") << QDate(2100, 2, 1) << " A "
                                      << "1" << true << true << "Preview: A-001-99/00";
    }
    void preview() {
        QFETCH(QDate, today);
        QFETCH(QString, prefix);
        QFETCH(QString, start);
        QFETCH(bool, showPrefix);
        QFETCH(bool, showYear);
        QFETCH(QString, shown);
        // The date is passed in, so these rows depend on neither the real clock nor the fake one.
        QCOMPARE(VoucherNumberSettingPage::previewText(prefix, start, showPrefix, showYear, today),
                 shown);
    }

    void pageShowsTheCardsAndTheClockYear() {
        Host h;
        VoucherNumberSettingPage* page = h.open();
        QVERIFY(page);
        QCOMPARE(Host::shownIds(page), (QList<qint64>{1, 2, 3, 6}));
        // The fake clock stands on 1 March 2024.
        QWidget* sales = Host::cardOf(page, 1);
        QVERIFY(sales);
        // Start 7 is padded to 007, and March 2024 still falls in the year that began in April
        // 2023, hence 23/24.
        QCOMPARE(sales->findChild<QLabel*>(QStringLiteral("previewLabel"))->text(),
                 QStringLiteral("Preview: INV-007-23/24"));
        QCOMPARE(sales->findChild<QLabel*>(QStringLiteral("lastNumberBadge"))->text(),
                 QStringLiteral("Last No: 12"));
        // The bank card has both cheque switches though the record lacks them.
        QWidget* bank = Host::cardOf(page, 3);
        QVERIFY(bank->findChild<corvane::CustomSwitch*>(QStringLiteral("flagSwitch4")));
        QVERIFY(bank->findChild<corvane::CustomSwitch*>(QStringLiteral("flagSwitch5")));
        // The cheque switches belong to the bank card; the sales card must not get them.
        QVERIFY(!sales->findChild<corvane::CustomSwitch*>(QStringLiteral("flagSwitch4")));
        // Typing letters in the start shows them in the preview.
        page->startController(1)->setText(QStringLiteral("ab"));
        // The preview follows the text at once, before the field is left and without waiting for a
        // save.
        QCOMPARE(sales->findChild<QLabel*>(QStringLiteral("previewLabel"))->text(),
                 QStringLiteral("Preview: INV-ab-23/24"));
    }

    void emptyListShowsTheNotice() {
        Host h;
        // The answer must be replaced before open(), which fetches the list.
        h.env.answer(QStringLiteral("voucher_number_setting_list"),
                     R"({"status":1,"voucher_number_settings":[]})");
        VoucherNumberSettingPage* page = h.open();
        QVERIFY(page);
        auto* notice = page->findChild<QLabel*>(QStringLiteral("voucherNumberSettingEmpty"));
        // The label's visibility is checked as well, since findChild also finds a hidden one.
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("No voucher settings found."));
        // F5 fetches again.
        h.env.answer(QStringLiteral("voucher_number_setting_list"), kList);
        QTest::keyClick(page, Qt::Key_F5);
        // Waits for the second load of the list; the first was the one made on opening.
        QVERIFY(h.loaded(2));
        QCOMPARE(Host::shownIds(page), (QList<qint64>{1, 2, 3, 6}));
    }

    void autoSave_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("value");
        // key=value pairs expected in the one request; empty: no request.
        QTest::addColumn<QStringList>("sent");
        // 7 is the stored start, so the comparison with the record finds no difference when the
        // field is left.
        QTest::newRow("no change sends nothing") << qint64(1) << "start"
                                                 << "7" << QStringList();
        // A cleared start falls back to 1. As the record holds 7, that is a change and goes out,
        // together with the untouched prefix.
        QTest::newRow("cleared start sends 1") << qint64(1) << "start"
                                               << "" << QStringList{"start_number=1", "prefix=INV"};
        QTest::newRow("letters send 1") << qint64(1) << "start"
                                        << "abc" << QStringList{"start_number=1"};
        // The spaces are trimmed before the value is sent: " 20 " becomes 20.
        QTest::newRow("start changed") << qint64(1) << "start"
                                       << " 20 " << QStringList{"start_number=20"};
        // Unlike the start, a cleared prefix has no fallback: it is sent empty.
        QTest::newRow("cleared prefix is sent empty")
            << qint64(1) << "prefix"
            << "" << QStringList{"prefix=", "start_number=7"};
        // Switching the voucher number off takes the prefix along, but this record's year is
        // "disable" and must keep that state instead of becoming "off".
        QTest::newRow("voucher number off moves prefix, keeps a locked year")
            << qint64(2) << "number"
            << "off"
            << QStringList{"show_voucher_number=off", "show_prefix=off", "show_year=disable",
                           "show_document_number_date=on"};
        QTest::newRow("voucher number off moves prefix and year")
            << qint64(1) << "number"
            << "off" << QStringList{"show_voucher_number=off", "show_prefix=off", "show_year=off"};
        // The record lacks both cheque flags. Turning one on sends the other as "off" rather than
        // leaving it out.
        QTest::newRow("bank cheque switch; the missing one sent off")
            << qint64(3) << "cheque"
            << "on"
            << QStringList{"cheque_number=on", "cheque_date=off", "show_year=off",
                           "show_document_number_date=off"};
        // The toggle is refused by the page itself, since this row calls it directly and no
        // disabled widget stands in between.
        QTest::newRow("a kept voucher number switch does not move") << qint64(6) << "number"
                                                                    << "off" << QStringList();
    }
    void autoSave() {
        QFETCH(qint64, id);
        QFETCH(QString, action);
        QFETCH(QString, value);
        QFETCH(QStringList, sent);
        Host h;
        VoucherNumberSettingPage* page = h.open();
        QVERIFY(page);
        // Setting the text is only half of the edit; for both text fields the save comes when the
        // field loses the focus.
        if (action == QLatin1String("start")) {
            page->startController(id)->setText(value);
            leaveField(page, id, "startNumberField");
        } else if (action == QLatin1String("prefix")) {
            page->prefixController(id)->setText(value);
            leaveField(page, id, "prefixField");
        } else if (action == QLatin1String("number")) {
            // Goes straight to the page's toggle; clicks and keys on the switches are covered by
            // the tests further down.
            page->toggle(id, VoucherNumberSettingPage::ShowVoucherNumber, value == "on");
        } else {
            page->toggle(id, VoucherNumberSettingPage::ChequeNumber, value == "on");
        }
        // A check that failed in leaveField() has ended only that helper, so the test stops here
        // by itself.
        if (QTest::currentTestFailed())
            return;
        // Gives an unwanted save the chance to go out before the rows without a request check that
        // there is none.
        h.settle();
        if (sent.isEmpty()) {
            QVERIFY(h.saves().isEmpty());
            return;
        }
        // The save goes out from the event loop: waited for, not assumed sent by now.
        QVERIFY(h.env.server.waitForRequestsTo(QStringLiteral("/api/voucher_number_setting_update"),
                                               1));
        // One request even when a single switch moves three flags: the moved prefix and year
        // travel in the same body.
        QCOMPARE(h.saves().size(), 1);
        const auto save = h.saves().first();
        QCOMPARE(hometest::textOf(save, "voucher_number_setting_id"), QString::number(id));
        for (const QString& pair : sent) {
            // Splits at the first "=": "prefix=" gives the key "prefix" and an empty value, which
            // is how a cleared field is written in the rows.
            const QString key = pair.section(QLatin1Char('='), 0, 0);
            // The key is looked for by itself first, so a missing one is reported by name and
            // isn't judged by its value alone.
            QVERIFY2(hometest::keysOf(save).contains(key), qPrintable(key));
            QCOMPARE(hometest::textOf(save, key.toLatin1().constData()),
                     pair.section(QLatin1Char('='), 1));
        }
    }

    void aRefusedSaveKeepsTheEdit() {
        Host h;
        h.env.answer(QStringLiteral("voucher_number_setting_update"),
                     R"({"status":0,"message":"Start below 1"})");
        VoucherNumberSettingPage* page = h.open();
        QVERIFY(page);
        // The stored start is 7, so 0 is a change and is sent; the double then refuses it.
        page->startController(1)->setText(QStringLiteral("0"));
        leaveField(page, 1, "startNumberField");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(h.env.server.waitForRequestsTo(QStringLiteral("/api/voucher_number_setting_update"),
                                               1));
        h.settle();
        QCOMPARE(h.saves().size(), 1);
        // The typed 0 stays for the user to correct. The list count of 1 below belongs to it: no
        // reload follows a refusal, so none can put the stored 7 back.
        QCOMPARE(page->startController(1)->text(), QStringLiteral("0"));
        QCOMPARE(h.env.requestsTo(QStringLiteral("voucher_number_setting_list")).size(), 1);
    }

    void aReloadKeepsTheFieldBeingTypedIn() {
        Host h;
        VoucherNumberSettingPage* page = h.open();
        QVERIFY(page);
        QWidget* purchase = Host::cardOf(page, 2);
        auto* field = purchase->findChild<corvane::BorderTextField*>(QStringLiteral("prefixField"));
        // This field must hold the focus during the reload, since that is what protects its text.
        field->editor()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->editor()->hasFocus());
        // End puts the cursor behind the stored text, so the typed x is appended; the field raises
        // it to a capital, giving PURX.
        QTest::keyClick(field->editor(), Qt::Key_End);
        QTest::keyClicks(field->editor(), QStringLiteral("x"));
        // The counterpart: a changed field without the focus, which the reload is expected to set
        // back to the stored 7.
        page->startController(1)->setText(QStringLiteral("99"));
        QTest::keyClick(page, Qt::Key_F5);
        QVERIFY(h.loaded(2));
        QCOMPARE(page->prefixController(2)->text(), QStringLiteral("PURX"));
        QCOMPARE(page->startController(1)->text(), QStringLiteral("7"));
        // Neither the edit still being typed nor the texts replaced by the reload may cause a
        // save; the prefix field has not been left yet.
        QVERIFY(h.saves().isEmpty());
    }

    void keysAndClicks_data() {
        QTest::addColumn<bool>("fromVoucherScreen");
        QTest::newRow("through the route") << false;
        QTest::newRow("through the voucher screen's entry") << true;
    }
    void keysAndClicks() {
        QFETCH(bool, fromVoucherScreen);
        Host h;
        VoucherNumberSettingPage* page = nullptr;
        if (fromVoucherScreen) {
            // The task is started and not waited for; the call to h.loaded() below picks up the
            // page once its list has arrived.
            platform::async::fireAndForget(corvane::VoucherSettingEntryHelper::openVoucherSetting(
                {QStringLiteral("sales"), QStringLiteral("sales_invoice"),
                 QStringLiteral("Sales Invoice Voucher Setting")}));
            page = h.loaded();
            QVERIFY(page);
            // The entry hands its voucher type on as the target, so just the sales card is shown,
            // under the title given here.
            QCOMPARE(Host::shownIds(page), QList<qint64>{1});
            QCOMPARE(titleOf(page), QStringLiteral("Sales Invoice Voucher Setting"));
        } else {
            page = h.open();
            QVERIFY(page);
        }
        QWidget* sales = Host::cardOf(page, 1);
        auto* prefix = sales->findChild<corvane::BorderTextField*>(QStringLiteral("prefixField"));
        auto* start =
            sales->findChild<corvane::BorderTextField*>(QStringLiteral("startNumberField"));
        start->editor()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(start->editor()->hasFocus());
        // Shift+Tab from the start must land on the prefix, so the tab order within the card is
        // checked along the way. The key goes to whichever widget really has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTRY_VERIFY(prefix->editor()->hasFocus());
        QVERIFY(h.saves().isEmpty()); // leaving unchanged
        // Selects the old prefix so that typing replaces it instead of adding to it.
        prefix->editor()->selectAll();
        // Lower-case letters are raised and the space is dropped while typing, so "inv 2" ends up
        // as INV2.
        QTest::keyClicks(prefix->editor(), QStringLiteral("inv 2"));
        QCOMPARE(prefix->text(), QStringLiteral("INV2"));
        QVERIFY(h.saves().isEmpty()); // not while typing
        // Leaving by Tab is what triggers the save; until here the changed text was only in the
        // field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(h.env.server.waitForRequestsTo(QStringLiteral("/api/voucher_number_setting_update"),
                                               1));
        h.settle();
        QCOMPARE(hometest::textOf(h.saves().first(), "prefix"), QStringLiteral("INV2"));

        // Space on the document switch: one request.
        auto* document = sales->findChild<corvane::CustomSwitch*>(QStringLiteral("flagSwitch3"));
        QVERIFY(document);
        document->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(document->hasFocus());
        QTest::keyClick(document, Qt::Key_Space);
        // The count runs over the whole test: the prefix save was the first, so the switch makes
        // it 2.
        QVERIFY(h.env.server.waitForRequestsTo(QStringLiteral("/api/voucher_number_setting_update"),
                                               2));
        h.settle();
        QCOMPARE(h.saves().size(), 2);
        // The switch was off before, so one press of Space sends "on".
        QCOMPARE(hometest::textOf(h.saves().at(1), "show_document_number_date"),
                 QStringLiteral("on"));
    }

    void lockedSwitchesIgnoreClicks() {
        Host h;
        VoucherNumberSettingPage* page = h.open();
        QVERIFY(page);
        // The purchase year ("disable") and the journal's kept voucher-number switch.
        for (const auto& [id, which] : {std::pair<qint64, int>{2, Flag::ShowYear},
                                        std::pair<qint64, int>{6, Flag::ShowVoucherNumber}}) {
            QWidget* card = Host::cardOf(page, id);
            auto* locked =
                card->findChild<corvane::CustomSwitch*>(QStringLiteral("flagSwitch%1").arg(which));
            QVERIFY(locked);
            QVERIFY(!locked->isSwitchEnabled());
            // Remembered before the input, since the two locked switches need not stand in the
            // same position.
            const bool before = locked->value();
            QTest::mouseClick(locked, Qt::LeftButton);
            // The keyboard is tried as well as the mouse, because a switch could ignore one and
            // still react to the other.
            QTest::keyClick(locked, Qt::Key_Space);
            QCOMPARE(locked->value(), before);
        }
        // Being unchanged is not enough for the purchase card: this switch must also stand at off.
        QVERIFY(!Host::cardOf(page, 2)
                     ->findChild<corvane::CustomSwitch*>(QStringLiteral("flagSwitch1"))
                     ->value());
        // Lets a save that was set off by mistake go out before the count is taken.
        h.settle();
        QVERIFY(h.saves().isEmpty());
    }
};

// As this class too is declared in a .cpp file, the moc output has to follow it for its slots to
// be run as tests.
VELKORA_TEST(VoucherNumberSettingPageTest)
#include "tst_voucher_number_setting_page.moc"
