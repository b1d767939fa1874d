// The business shells' "Due Payments" tab: made and loaded when first opened, and loaded again
// from page 1 each time it is opened again after another tab (made anew or kept), as the
// route does.
#include "shell_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/screen/due_payment/ui/due_payments.h"
#include "support/test_registry.h"

using shelltest::ShellFixture;
using shelltest::spinUntil;

namespace {

constexpr int kDuePaymentsTab = 8;
const char* const kDueList = "garage_shop_jobcard_due_payment_list";

} // namespace

class DuePaymentsTabTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void openedAgainReloads() {
        ShellFixture f({}, 1100, QStringLiteral("/garage"), {}, [](hometest::ApiEnvironment& env) {
            env.answer(kDueList, R"({"status":1,"data":[],"total_page":1})");
        });
        QVERIFY(f.homeLoaded());
        f.changeIndex(kDuePaymentsTab);
        f.settle();
        QVERIFY(qobject_cast<corvane::DuePayments*>(f.shell()->screenAt(kDuePaymentsTab)));
        QVERIFY(spinUntil([&f] { return f.requests(kDueList) >= 1; }));
        QVERIFY(f.env.server.roundTrip());
        f.settle();
        const int first = f.requests(kDueList);

        f.changeIndex(0);
        f.settle();
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.requests(kDueList), first);
        f.changeIndex(kDuePaymentsTab);
        QVERIFY(spinUntil([&f, first] { return f.requests(kDueList) == first + 1; }));
        const QList<testsupport::RecordedRequest> sent =
            f.env.requestsTo(QString::fromLatin1(kDueList));
        QCOMPARE(hometest::textOf(sent.last(), "page"), QStringLiteral("1"));
    }
};

VELKORA_TEST(DuePaymentsTabTest)
#include "tst_due_payments_tab.moc"
