// The partner screen: an existing partner whose number is verified and e-mail is not opens
// with the mobile badge, the name and e-mail filled and "Send Email OTP"; verifying the e-mail
// closes the screen, empties the shared fields, reloads the partner list and leaves no block
// registered; a new partner's screen resets its block 50 ms after it shows.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"

#include "corvane/models/entity/partner_list_partners.h"
#include "corvane/screens/register/sms_consent_helper.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "corvane/widget/screen/mobileemailaddupdate/generic_otp_verification_view.h"
#include "corvane/widget/screen/profile/controllers/partner_profile_controller.h"
#include "corvane/widget/screen/profile/ui/partner_profile.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/delay.h"
#include "platform/state/registry.h"

#include <QTest>

using corvane::GenericOtpController;
using corvane::PartnerListPartners;
using corvane::PartnerProfile;
using corvane::PartnerProfileController;
using platform::state::Registry;

namespace {

PartnerListPartners halfVerifiedPartner() {
    PartnerListPartners partner;
    partner.id = 61;
    partner.username = QStringLiteral("Meena Rao");
    partner.countryCode = QStringLiteral("+971");
    partner.phoneno = QStringLiteral("501234567");
    partner.email = QStringLiteral("meena@example.com");
    partner.verifySms = 1;
    partner.verifyEmail = 0;
    return partner;
}

} // namespace

class PartnerProfileScreenTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    PartnerProfile* page() const {
        return qobject_cast<PartnerProfile*>(app->navigator.currentPage());
    }
    bool open(std::optional<PartnerListPartners> partner) {
        app->navigator.push(
            [partner](const platform::nav::RouteSettings&) { return new PartnerProfile(partner); },
            u"/partnerprofile"_qs);
        return QTest::qWaitFor([this] { return page() != nullptr && page()->isVisible(); });
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<logouttest::AppWindow>();
        QVERIFY(app->navigator.pushNamed(u"/garage"_qs));
    }
    void cleanup() {
        corvane::SmsConsentHelper::setRetriever({});
        app.reset();
        env.reset();
    }

    void partnerWithAVerifiedNumberOnly() {
        env->answer(u"verify_email"_qs, R"({"status":1,"message":"Email verified","user_id":61})");
        env->answer(u"partner_list"_qs, R"({"status":1,"partners":[]})");
        QVERIFY(open(halfVerifiedPartner()));
        PartnerProfile* screen = page();
        const QString tag = screen->otpTag();
        QVERIFY(tag.startsWith(u"partner_otp_"_qs));
        QVERIFY(Registry::instance().isRegistered<GenericOtpController>(tag));
        corvane::GenericOtpVerificationView* view = screen->otpView();
        QTRY_VERIFY(view->mobileBadge()->isVisible());
        // The partner's own calling code shows on the badge; the block's country stays India.
        QCOMPARE(view->mobileBadgeValue()->text(), u"+971 501234567"_qs);
        QCOMPARE(screen->otpController()->selectedCountry.get()->isoCode, u"IN"_qs);
        QVERIFY(view->nameField()->isVisible());
        QCOMPARE(view->nameField()->editor()->text(), u"Meena Rao"_qs);
        QCOMPARE(view->emailField()->editor()->text(), u"meena@example.com"_qs);
        QCOMPARE(view->actionButton()->text(), u"Send Email OTP"_qs);
        QCOMPARE(screen->controller()->partnerId.get(), u"61"_qs);
        // No reset for an existing partner.
        env->clock.advance(100);
        QCOMPARE(screen->otpController()->userId.get(), u"61"_qs);

        // The e-mail code sent and verified: the screen closes, the list reloads, the shared
        // fields are empty and no block stays registered.
        screen->otpController()->showEmailOtpSection.set(true);
        QTRY_VERIFY(view->emailOtpInput()->isVisible());
        view->emailOtpInput()->editor()->setFocus();
        QTest::keyClicks(view->emailOtpInput()->editor(), u"4321"_qs);
        QTRY_VERIFY(page() == nullptr);
        QTRY_COMPARE(env->requestsTo(u"partner_list"_qs).size(), 1);
        const std::shared_ptr<PartnerProfileController> partners =
            Registry::instance().tryFind<PartnerProfileController>();
        QVERIFY(partners != nullptr);
        QCOMPARE(partners->partnerId.get(), QString());
        QCOMPARE(partners->username->text(), QString());
        QCOMPARE(partners->mobile->text(), QString());
        QCOMPARE(partners->email->text(), QString());
        QVERIFY(!Registry::instance().isRegistered<GenericOtpController>(tag));
        QCOMPARE(env->requestsTo(u"verify_email"_qs).size(), 1);
    }

    void bothVerifiedShowTwoBadges() {
        PartnerListPartners partner = halfVerifiedPartner();
        partner.verifyEmail = 1;
        QVERIFY(open(partner));
        corvane::GenericOtpVerificationView* view = page()->otpView();
        QTRY_VERIFY(view->emailBadge()->isVisible());
        QVERIFY(view->mobileBadge()->isVisible());
        QVERIFY(!view->actionButton()->isVisible());
    }

    // A new partner: the block and the shared fields are emptied 50 ms after the screen shows.
    void addModeResetsAfterItShows() {
        const auto partners = PartnerProfileController::findOrPut();
        partners->partnerId.set(u"9"_qs);
        partners->username->setText(u"Old"_qs);
        QVERIFY(open(std::nullopt));
        GenericOtpController* block = page()->otpController();
        block->userId.set(u"3"_qs);
        env->clock.advance(49);
        QCOMPARE(block->userId.get(), u"3"_qs);
        env->clock.advance(1);
        QCOMPARE(block->userId.get(), QString());
        QCOMPARE(partners->partnerId.get(), QString());
        QCOMPARE(partners->username->text(), QString());
        QCOMPARE(block->selectedCountry.get()->isoCode, u"IN"_qs);
        QVERIFY(page()->otpView()->mobileField()->isVisible());
        QCOMPARE(page()->otpView()->actionButton()->text(), u"Send Mobile OTP"_qs);

        // Closing the screen removes its block.
        const QString tag = page()->otpTag();
        QVERIFY(app->navigator.back());
        QTRY_VERIFY(!Registry::instance().isRegistered<GenericOtpController>(tag));
    }

    // A code that arrives by SMS while the screen is open lands in the mobile code boxes.
    void smsCodeFillsTheMobileCode() {
        corvane::SmsConsentHelper::setRetriever([]() -> QCoro::Task<corvane::SmsConsentResult> {
            co_await platform::async::delay(2000);
            co_return corvane::SmsConsentResult{.outcome =
                                                    corvane::SmsConsentResult::Outcome::Received,
                                                .code = QStringLiteral("4321"),
                                                .detail = {}};
        });
        QVERIFY(open(std::nullopt));
        env->clock.advance(PartnerProfile::resetDelayMs);
        GenericOtpController* block = page()->otpController();
        QCOMPARE(block->phoneOtp->text(), QString());
        env->clock.advance(2000);
        QTRY_COMPARE(block->phoneOtp->text(), u"4321"_qs);
        // No code was sent yet, so the complete code asks for one first and sends nothing.
        QTRY_COMPARE(app->toastText(), u"Please send OTP first"_qs);
        QVERIFY(env->server.requests().isEmpty());
    }
};

VELKORA_TEST(PartnerProfileScreenTest)
#include "tst_partner_profile_screen.moc"
