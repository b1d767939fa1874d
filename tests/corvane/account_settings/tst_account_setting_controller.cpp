// Loading the accounting switches that the job sheet, the item selection and the catalogue
// form read.
#include "corvane/controllers_customer/customer_fixture.h"

#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::AccountSettingController;

namespace {
const QString kEndpoint = QStringLiteral("account_setting_list");
}

// Each case builds its own environment and its own controller, so neither answers nor loaded
// switches carry over from one to the next.
class AccountSettingLoadTest : public QObject {
    Q_OBJECT

private slots:
    // The rows cover the forms in which a switch may arrive: the texts "on", "off" and "1", and
    // the numbers 1 and 0. Each of them has to end up as the integer 1 or 0 for GST and as a bool
    // for the cheque number.
    void switches_data() {
        QTest::addColumn<QByteArray>("setting"); // the "account_setting" member
        QTest::addColumn<int>("gst");
        QTest::addColumn<int>("subGst");
        QTest::addColumn<bool>("cheque");
        QTest::newRow("on and 1") << QByteArray("{\"is_gst\":\"on\",\"is_sub_gst\":1,"
                                                "\"check_dd_number\":1}")
                                  << 1 << 1 << true;
        // This row leaves out check_dd_number, so the cheque switch is expected to stay false.
        QTest::newRow("texts 1") << QByteArray("{\"is_gst\":\"1\",\"is_sub_gst\":\"1\"}") << 1 << 1
                                 << false;
        QTest::newRow("off") << QByteArray("{\"is_gst\":\"off\",\"is_sub_gst\":0}") << 0 << 0
                             << false;
        // A missing switch keeps its value (both start at 1 here).
        QTest::newRow("missing") << QByteArray("{}") << 1 << 1 << false;
    }
    void switches() {
        QFETCH(QByteArray, setting);
        QFETCH(int, gst);
        QFETCH(int, subGst);
        QFETCH(bool, cheque);
        customertest::Environment env;
        AccountSettingController settings;
        // Starting from 1 makes the "off" row prove that the answer was applied, and lets the
        // "missing" row show that an absent key does not reset a switch to 0.
        settings.isGst.set(1);
        settings.isSubGst.set(1);
        env.answer(kEndpoint, "{\"status\":1,\"account_setting\":" + setting + "}");
        testsupport::runTask(settings.fetchAccountSettingList());
        QCOMPARE(settings.isGst.get(), gst);
        QCOMPARE(settings.isSubGst.get(), subGst);
        QCOMPARE(settings.showChequeNumber.get(), cheque);
        QVERIFY(settings.hasFetched);
        QVERIFY(!settings.isLoading.get());
    }

    void loadedOnceUnlessForced() {
        customertest::Environment env;
        AccountSettingController settings;
        // The answers are used up in this order, one for each request: a server error, a success
        // without settings, and a success with GST on.
        env.queue(kEndpoint, "{}", 500);
        env.queue(kEndpoint, "{\"status\":1}");
        env.queue(kEndpoint, "{\"status\":1,\"account_setting\":{\"is_gst\":\"on\"}}");
        testsupport::runTask(settings.fetchAccountSettingList());
        QVERIFY(!settings.hasFetched); // a failed load is tried again
        testsupport::runTask(settings.fetchAccountSettingList());
        QVERIFY(settings.hasFetched); // an answer without settings still counts
        testsupport::runTask(settings.fetchAccountSettingList());
        // Three calls but two requests: the third call found hasFetched set and sent nothing. Had
        // it asked, it would have used up the last queued answer and the count would be 3.
        QCOMPARE(env.countOf(kEndpoint), 2);
        // Passing true asks the server although hasFetched is set. This request gets the third
        // answer, the only one that carries a switch, which is where the GST value of 1 below is
        // read from.
        testsupport::runTask(settings.fetchAccountSettingList(true));
        QCOMPARE(env.countOf(kEndpoint), 3);
        QCOMPARE(settings.isGst.get(), 1);
        QVERIFY(!settings.isFetching.get());
    }
};

VELKORA_TEST(AccountSettingLoadTest)
#include "tst_account_setting_controller.moc"
