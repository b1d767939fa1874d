// The access flow's dialogs: which partner is asked, the method dialog after the partner
// dialog (not refused by the one-dialog rule), the code dialog's countdown and checks, and the
// request naming the business.
#include "corvane/salesmen_lead/lead_fixture.h"

#include "corvane/screens/salesmen/helpers/salesmen_dialog_helper.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/formatted_line_edit.h"
#include "platform/ui/overlay_host.h"
#include "support/test_registry.h"

#include <QPushButton>
#include <QTest>

using namespace leadtest;
using corvane::AccessOtpDialog;
using corvane::SalesmenDialogHelper;
using customertest::settle;
using customertest::spinUntil;
using Partner = corvane::SalesGarageAddListGaragePartner;

namespace {

Partner partner(std::optional<qint64> id, const QString& name) {
    Partner p;
    p.id = id;
    p.username = name;
    return p;
}

// A helper whose requests are recorded and succeed.
struct Recorded {
    QStringList calls;
    SalesmenDialogHelper helper;
    Recorded() {
        helper.onSendOtp = [this](QString id) -> QCoro::Task<bool> {
            calls.append(QStringLiteral("send ") + id);
            co_return true;
        };
        helper.onVerifyOtp = [this](QString id, QString otp,
                                    std::function<void()> onSuccess) -> QCoro::Task<bool> {
            calls.append(QStringLiteral("verify ") + id + QLatin1Char(' ') + otp);
            if (onSuccess)
                onSuccess();
            co_return true;
        };
        helper.onSendRequest = [this](QString name, QString id) -> QCoro::Task<bool> {
            calls.append(QStringLiteral("request ") + name + QLatin1Char(' ') + id);
            co_return true;
        };
    }
};

QWidget* top(Environment& env) {
    return env.app->overlays->topModalContent();
}

} // namespace

class AccessDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Partners without an id are not offered; one left goes straight to the method dialog;
    // two are listed.
    void partners_data() {
        QTest::addColumn<QList<Partner>>("partners");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QList<Partner>{} << "";
        QTest::newRow("one without id") << QList<Partner>{partner(std::nullopt, "A")} << "";
        QTest::newRow("one with id")
            << QList<Partner>{partner(501, "Ravi")} << "accessMethodDialog";
        QTest::newRow("two") << QList<Partner>{partner(501, "Ravi"), partner(502, QString())}
                             << "partnerSelectionDialog";
    }
    void partners() {
        QFETCH(QList<Partner>, partners);
        QFETCH(QString, shown);
        Environment env;
        Recorded r;
        Started flow =
            start(r.helper.showAccessChoiceDialog(QStringLiteral("41"), {}, {}, partners));
        settle();
        if (shown.isEmpty()) {
            QVERIFY(*flow.done);
            QCOMPARE(env.app->toastText(), QStringLiteral("No partners available for this garage"));
            return;
        }
        QVERIFY(top(env));
        QCOMPARE(top(env)->objectName(), shown);
        if (shown == QLatin1String("partnerSelectionDialog")) {
            const auto rows = top(env)->findChildren<QPushButton*>(QStringLiteral("partnerRow"));
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows.at(1)->accessibleName(), QStringLiteral("Unknown"));
            QTest::mouseClick(rows.at(1), Qt::LeftButton);
            settle();
            env.clock->advance(150);
            QVERIFY(spinUntil([&] {
                return top(env) && top(env)->objectName() == QLatin1String("accessMethodDialog");
            }));
        }
        // "Access": the request names the business.
        auto* method = qobject_cast<corvane::CustomLogoutDialog*>(top(env));
        QVERIFY(method);
        QTest::mouseClick(method->cancelButton(), Qt::LeftButton);
        QVERIFY(spinUntil([&] { return *flow.done; }));
        QCOMPARE(r.calls.last().left(8), QStringLiteral("request "));
    }

    // "With OTP": the send, then the code dialog; the countdown, "Verify" with three digits,
    // "Resend" and a verified code granting access.
    void codeDialog() {
        Environment env;
        Recorded r;
        QString granted;
        Started flow =
            start(r.helper.showAccessMethodDialog(QStringLiteral("41"), QStringLiteral("501"),
                                                  [&granted](QString id) { granted = id; }, {}));
        settle();
        auto* method = qobject_cast<corvane::CustomLogoutDialog*>(top(env));
        QVERIFY(method);
        QTest::mouseClick(method->confirmButton(), Qt::LeftButton);
        settle();
        env.clock->advance(150);
        QVERIFY(spinUntil([&] { return qobject_cast<AccessOtpDialog*>(top(env)) != nullptr; }));
        QCOMPARE(r.calls, QStringList{QStringLiteral("send 501")});
        auto* dialog = qobject_cast<AccessOtpDialog*>(top(env));
        QCOMPARE(dialog->statusText(), QStringLiteral("Resend in 30s"));
        QVERIFY(!dialog->resendButton()->isVisible());
        env.clock->advance(30000);
        QCOMPARE(dialog->statusText(), QStringLiteral("Resend in 0s"));
        env.clock->advance(1000);
        QCOMPARE(dialog->statusText(), QStringLiteral("Didn't receive OTP?"));
        QVERIFY(dialog->resendButton()->isVisible());
        QTest::mouseClick(dialog->resendButton(), Qt::LeftButton);
        settle();
        QCOMPARE(r.calls.last(), QStringLiteral("send 501"));
        QCOMPARE(r.calls.size(), 2);
        QCOMPARE(dialog->statusText(), QStringLiteral("Resend in 30s"));

        QTest::keyClicks(dialog->otpInput()->editor(), QStringLiteral("123"));
        dialog->pressVerify();
        QCOMPARE(env.app->toastText(), QStringLiteral("Enter 4-digit OTP"));
        QCOMPARE(r.calls.size(), 2);
        QTest::keyClicks(dialog->otpInput()->editor(), QStringLiteral("4"));
        QVERIFY(spinUntil([&] { return *flow.done; }));
        QCOMPARE(r.calls.last(), QStringLiteral("verify 501 1234"));
        QCOMPARE(granted, QStringLiteral("501"));
    }

    // Closing the code dialog stops its countdown.
    void closingStopsTheCountdown() {
        Environment env;
        Recorded r;
        Started flow = start(r.helper.showOtpDialog({}, QStringLiteral("501")));
        settle();
        QPointer<AccessOtpDialog> dialog = qobject_cast<AccessOtpDialog*>(top(env));
        QVERIFY(dialog && dialog->timerRunning());
        platform::ui::OverlayHost::closeEnclosing(dialog);
        QVERIFY(spinUntil([&] { return *flow.done; }));
        settle();
        QVERIFY(!dialog || !dialog->timerRunning());
    }
};

VELKORA_TEST(AccessDialogsTest)
#include "tst_access_dialogs.moc"
