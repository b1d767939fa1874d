// Renders the salesman's lead form screen to gallery/lead_form_*.png beside this test program:
// a garage added with the owner's OTP before verification, a lead with its first marks, and a
// stored business opened for edit. Every shown control has an accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/salesmen_lead/lead_fixture.h"

#include "corvane/screens/salesmen/generic/garage_shop_add_update.h"
#include "corvane/screens/salesmen/helpers/salesmen_dialog_helper.h"
#include "corvane/utils/app_theme.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using corvane::GarageShopAddUpdate;
using gallerytest::galleryDir;

namespace {

// Shown buttons and text fields without an accessible name.
QStringList unnamedLeadControls(QWidget* root) {
    // Searches all descendants, at any depth. A result reads as class and object name, such as
    // "QPushButton#save", and ends in "#" when the object name is empty.
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // Asks whether the widget would show if root were shown, so controls in hidden parts are
        // passed over.
        if (!widget->isVisibleTo(root))
            continue;
        // The casts also accept subclasses, so check boxes, radio buttons and tool buttons count
        // as buttons.
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QLineEdit*>(widget) != nullptr;
        // Trimming makes a name of nothing but spaces count as missing.
        if (control && widget->accessibleName().trimmed().isEmpty())
            out.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                       widget->objectName());
    }
    return out;
}

// The screen opened with `arguments`, its loading run with the clock moving on.
void render(leadtest::Environment& env, const QVariantMap& arguments, const QString& name) {
    // Answers are registered before the screen is constructed, so that even its first requests
    // find them.
    leadtest::answerSharedLists(env);
    env.answer(leadtest::kAdd, leadtest::kStoredBusiness);
    GarageShopAddUpdate screen(arguments);
    screen.controller().latitude.set(QStringLiteral("23.02"));
    screen.resize(480, 2600);
    screen.show();
    // Forty rounds of 50 move the clock on by 2000 in total. Going in small steps lets a request
    // started by a timer in one round be answered in the next, before more time passes.
    for (int i = 0; i < 40; ++i) {
        QVERIFY(env.waitUntilAnswered());
        customertest::settle();
        env.clock->advance(50);
    }
    // The last round ends by moving the clock, which may start another request, so one more wait
    // is needed before the grab.
    QVERIFY(env.waitUntilAnswered());
    customertest::settle();
    QVERIFY(screen.grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    // Checked after the picture is saved, so a missing name still leaves a picture to look at.
    const QStringList unnamed = unnamedLeadControls(&screen);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

} // namespace

class LeadFormGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void ownerBeforeVerification() {
        leadtest::Environment env;
        render(env, {{"withoutOtp", false}}, QStringLiteral("lead_form_owner_otp"));
    }

    void leadWithFirstMarks() {
        leadtest::Environment env;
        render(env, {{"withoutOtp", true}, {"isFromAlreadyAddedTab", false}},
               QStringLiteral("lead_form_lead_marked"));
    }

    // Passes only an id; the stored business that render() prepared as an answer supplies the data
    // for the fields.
    void storedBusinessEdited() {
        leadtest::Environment env;
        render(env, {{"garageId", "41"}}, QStringLiteral("lead_form_edit"));
    }

    // The access flow's three dialogs over the window.
    void accessDialogs() {
        leadtest::Environment env;
        corvane::SalesmenDialogHelper helper;
        // Reports success at once, so the code dialog can be reached without a code being sent.
        helper.onSendOtp = [](QString) -> QCoro::Task<bool> { co_return true; };
        corvane::SalesGarageAddListGaragePartner first;
        first.id = 501;
        first.username = QStringLiteral("Ravi Patel");
        corvane::SalesGarageAddListGaragePartner second;
        second.id = 502;
        second.username = QStringLiteral("Meena Patel");
        // Pictures the topmost dialog, checks its names and closes it. Closing matters for the
        // next call, which again takes whatever is on top. A failed check leaves the lambda early,
        // with that dialog still open.
        const auto shoot = [&env](const QString& name) {
            customertest::settle();
            QWidget* dialog = env.app->overlays->topModalContent();
            QVERIFY(dialog);
            // Grabs the whole window, so the picture shows the dialog over what lies behind it.
            QVERIFY(env.app->window.grab().save(galleryDir() + QLatin1Char('/') + name +
                                                QStringLiteral(".png")));
            const QStringList unnamed = unnamedLeadControls(dialog);
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
            platform::ui::OverlayHost::closeEnclosing(dialog);
            customertest::settle();
            env.clock->advance(150);
        };
        // The dialog call is a coroutine that ends when its dialog closes. It is started without
        // waiting, so the test can take the picture in between; two partners give the dialog a
        // choice to show.
        leadtest::Started partners = leadtest::start(
            helper.showAccessChoiceDialog(QStringLiteral("41"), {}, {}, {first, second}));
        shoot(QStringLiteral("access_select_partner"));
        leadtest::Started method = leadtest::start(
            helper.showAccessMethodDialog(QStringLiteral("41"), QStringLiteral("501"), {}, {}));
        shoot(QStringLiteral("access_choose_method"));
        leadtest::Started code = leadtest::start(helper.showOtpDialog({}, QStringLiteral("501")));
        shoot(QStringLiteral("access_enter_otp"));
        // The dialogs were closed without a choice, and their calls must still come to an end.
        // Waiting here also keeps helper and env alive until all three have finished.
        QVERIFY(
            customertest::spinUntil([&] { return *partners.done && *method.done && *code.done; }));
    }
};

VELKORA_TEST(LeadFormGalleryTest)
#include "tst_lead_form_gallery.moc"
