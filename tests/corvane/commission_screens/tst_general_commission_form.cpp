// The "General Commission" screen offscreen against the API double: an empty and a saved table,
// each visit rebuilt from the server, nothing sent while the table loads, and a failed load
// that shows itself with "Retry" instead of offering a save that would wipe the stored table.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "commission_screen_fixture.h"

#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/manage_commission/generic/general_manage_commission_form.h"

#include <QPushButton>

using namespace commissionscreentest;
using corvane::GeneralManageCommissionForm;

namespace {

// `services` is spliced in as raw JSON, so it must be a complete array. The text is copied into
// the result, so the caller's buffer need not outlive the call.
QByteArray savedTable(const char* services) {
    return QByteArray(R"({"status":1,"service_commission":)") + services +
           R"(,"product_commission":[]})";
}

// One whole and one fractional amount, to cover both ways of showing them: 50 appears as "₹50" and
// 20.5 as "₹20.50". Polish has a price of 0 and must still be listed.
const char* kWashAndPolish =
    R"([{"service_id":12,"service_name":"Wash","service_price":"500","commission":50},
        {"service_id":57,"service_name":"Polish","service_price":"0","commission":20.5}])";

} // namespace

class GeneralCommissionFormTest : public QObject {
    Q_OBJECT
private:
    // The page is returned as soon as the push has settled, which can be before its table has
    // arrived. Callers therefore wait for loaded() before they look at the card or the title.
    static GeneralManageCommissionForm* open(Screens& s) {
        return s.push<GeneralManageCommissionForm>(QString(GeneralManageCommissionForm::kRoute));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void noSavedTableShowsAnEmptyAddForm() {
        Screens s;
        GeneralManageCommissionForm* page = open(s);
        QTRY_VERIFY(page->loaded());
        QCOMPARE(appBarTitle(page), u"Add Commission"_qs);
        QCOMPARE(page->submitButton()->text(), u"Add Commission"_qs);
        QVERIFY(page->submitButton()->isEnabled());
        QVERIFY(page->servicesCard() != nullptr);
        QVERIFY(!page->servicesCard()->hasItems());
        QCOMPARE(page->servicesCard()->getButtonText(), u"Add Complaints & Services"_qs);
    }

    // The first visit asks for the saved table once: the screen's load joins the one its new
    // controller started.
    void aSavedTableIsShownForUpdate() {
        Screens s;
        s.env.answer(kGeneralList, savedTable(kWashAndPolish));
        GeneralManageCommissionForm* page = open(s);
        QTRY_VERIFY(page->loaded());
        // Lets requests already on their way reach the server before counting, so that a second
        // list request would be seen and not missed by an early count.
        QVERIFY(s.env.server.roundTrip());
        QCOMPARE(s.count(kGeneralList), 1);
        QCOMPARE(appBarTitle(page), u"Update Commission"_qs);
        QCOMPARE(page->submitButton()->text(), u"Update Commission"_qs);
        const QStringList texts = shownTexts(page->servicesCard());
        QVERIFY2(texts.contains(u"Wash"_qs), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(u"Polish"_qs));
        QVERIFY(texts.contains(u"Commission: ₹50"_qs));
        QVERIFY(texts.contains(u"Commission: ₹20.50"_qs));
    }

    // The two answers differ in both amount and rows: Wash goes from 50 to 75 and Polish
    // disappears. Neither the cleared form nor the first table could therefore pass for a fresh
    // load.
    void eachVisitRebuildsFromTheServer() {
        Screens s;
        s.env.answer(kGeneralList, savedTable(kWashAndPolish));
        GeneralManageCommissionForm* page = open(s);
        QTRY_VERIFY(page->loaded());
        // An unsaved change, then the screen is left.
        page->controller()->clearServicesAndPartsOnly();
        s.window.navigator.back();
        s.settle();

        s.env.answer(kGeneralList, savedTable(
                                       R"([{"service_id":12,"service_name":"Wash",
                                            "service_price":"500","commission":75}])"));
        // Counted after the first visit is over, so the difference belongs to the second visit
        // alone.
        const int lists = s.count(kGeneralList);
        page = open(s);
        QTRY_VERIFY(page->loaded());
        QCOMPARE(s.count(kGeneralList), lists + 1);
        const QStringList texts = shownTexts(page->servicesCard());
        QVERIFY2(texts.contains(u"Commission: ₹75"_qs), qPrintable(texts.join(u'|')));
        QVERIFY(!texts.contains(u"Polish"_qs));
    }

    void nothingIsSentWhileTheCatalogueLoads() {
        Screens s;
        // Held before the page opens, which keeps the load unfinished for as long as the test
        // needs. The saved table alone is not enough to build the card; the catalogue must be
        // there too.
        s.held(kServices, catalogueServices());
        GeneralManageCommissionForm* page = open(s);
        QVERIFY(s.waitForHeld(kServices));
        s.settle();
        QVERIFY(page->servicesCard() == nullptr);
        QVERIFY(page->findChild<QWidget*>(u"generalCommissionLoading"_qs) != nullptr);
        QVERIFY(page->submitButton()->isVisible());
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        // The mouse click depends on where the event lands, while click() goes straight to the
        // button. Both ways must leave the save count at 0.
        page->submitButton()->click();
        s.settle();
        QCOMPARE(s.count(kGeneralSave), 0);
        s.release(kServices);
        QTRY_VERIFY(page->loaded());
        QVERIFY(page->submitButton()->isEnabled());
    }

    void aFailedLoadShowsItselfAndRetries() {
        Screens s;
        s.env.answer(kGeneralList, R"({"status":0})", 500);
        GeneralManageCommissionForm* page = open(s);
        // loaded() means that the load has ended, not that it succeeded: it also turns true after
        // the error answer.
        QTRY_VERIFY(page->loaded());
        QTRY_VERIFY(page->findChild<QPushButton*>(u"generalCommissionRetry"_qs) != nullptr);
        QVERIFY(shownTexts(page).contains(QString(GeneralManageCommissionForm::kLoadError)));
        QVERIFY(!page->submitButton()->isEnabled());
        // click() does nothing on a disabled button, so the count below confirms that no save
        // request gets out after a failed load.
        page->submitButton()->click();
        s.settle();
        QCOMPARE(s.count(kGeneralSave), 0);

        s.env.answer(kGeneralList, savedTable(kWashAndPolish));
        // Taken just before the retry, so the check below asks for exactly one more list request
        // whatever the failed load sent.
        const int lists = s.count(kGeneralList);
        click(page->findChild<QPushButton*>(u"generalCommissionRetry"_qs));
        QTRY_COMPARE(s.count(kGeneralList), lists + 1);
        QTRY_VERIFY(page->loaded());
        // loaded() was already true before the retry, so the title is polled as the sign that the
        // new table is on show.
        QTRY_COMPARE(appBarTitle(page), u"Update Commission"_qs);
        QVERIFY(page->findChild<QPushButton*>(u"generalCommissionRetry"_qs) == nullptr);
        QVERIFY(page->submitButton()->isEnabled());
    }

    void savingSendsTheTable() {
        Screens s;
        s.env.answer(kGeneralList, savedTable(kWashAndPolish));
        s.env.answer(kGeneralSave, R"({"status":1,"message":"ok"})");
        GeneralManageCommissionForm* page = open(s);
        QTRY_VERIFY(page->loaded());
        click(page->submitButton());
        QTRY_COMPARE(s.count(kGeneralSave), 1);
        // The ids were numbers in the answer and go back as strings, while the commissions stay
        // numbers. Rows keep the order of the saved table.
        QCOMPARE(
            nestedAt(s.body(kGeneralSave), "service_id"),
            uR"([{"service_id":"12","commission":50.0},{"service_id":"57","commission":20.5}])"_qs);
        // current() casts the navigator's page, so null here means that another page, or none, is
        // on top: the form has closed after the save.
        QTRY_VERIFY(s.current<GeneralManageCommissionForm>() == nullptr);
    }

    void formatCurrency_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("150") << 150.0 << u"150"_qs;
        QTest::newRow("150.5") << 150.5 << u"150.50"_qs;
        QTest::newRow("0") << 0.0 << u"0"_qs;
        QTest::newRow("99.995") << 99.995 << u"100"_qs;
    }
    // A saved commission as the table shows it.
    void formatCurrency() {
        // Goes the whole way from the server's JSON to the label. For 99.995 the answer holds
        // 99.995, rounding to two decimals gives 100.00, and cutting the ".00" leaves "Commission:
        // ₹100".
        QFETCH(double, amount);
        QFETCH(QString, text);
        Screens s;
        // Ten significant digits write these amounts in their short decimal form, such as 150.5 or
        // 99.995, without the tail of the binary value.
        const QByteArray services =
            R"([{"service_id":12,"service_name":"Wash","service_price":"500","commission":)" +
            QByteArray::number(amount, 'g', 10) + "}]";
        s.env.answer(kGeneralList, savedTable(services.constData()));
        GeneralManageCommissionForm* page = open(s);
        QTRY_VERIFY(page->loaded());
        const QStringList texts = shownTexts(page->servicesCard());
        QVERIFY2(texts.contains(u"Commission: ₹"_qs + text), qPrintable(texts.join(u'|')));
    }
};

VELKORA_TEST(GeneralCommissionFormTest)
#include "tst_general_commission_form.moc"
