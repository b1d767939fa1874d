// The "Invoice Setting" page offscreen: the spinner then the cards, each switch row clicked and
// driven by the keyboard, the logo card that comes with a logo found on return from a "Manage"
// screen, the picked header image and its cross, and the failed load with "Retry".
#include "support/test_registry.h"

#include "invoice_page_host.h"

#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/services/fakes/fake_file_picker.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using corvane::InvoiceMobileHelper;
using corvane::InvoiceSettingPage;
using corvane::KeyboardFocusHelper;
using invoicetest::formValue;
using invoicetest::PageHost;

namespace {

// The search goes through the whole widget tree by object name and gives null when nothing
// matches, so the tests use it to prove both that a card is there and that it is not. It says
// nothing about whether the widget is visible.
QWidget* named(QWidget* page, const QString& name) {
    return page->findChild<QWidget*>(name);
}

// The widget must exist, since its rectangle is read to find the centre. A test that is unsure
// looks the name up with QVERIFY first.
void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

class InvoiceSettingPageTest : public QObject {
    Q_OBJECT

private slots:
    void spinnerThenCards() {
        PageHost h;
        // Only the logo list is held back, which keeps the page in its loading state for as long
        // as the test needs. The answer has to be set before the page opens, because opening
        // starts the load.
        h.env.server.setAnswer(QStringLiteral("/api/invoice_footer_logo_list"),
                               testsupport::FakeAnswer::json(invoicetest::kLogos).heldBack());
        InvoiceSettingPage* page = h.open(false);
        QVERIFY(page);
        QVERIFY(page->showsSpinner());
        // The second spinner check counts only once the request has reached the server. Before
        // that, the spinner could be showing merely because nothing had been asked yet.
        QVERIFY(h.env.server.waitForHeld(QStringLiteral("/api/invoice_footer_logo_list"), 1));
        QVERIFY(page->showsSpinner());
        h.env.server.releaseHeld(QStringLiteral("/api/invoice_footer_logo_list"));
        QVERIFY(hometest::spinUntil([&] { return !page->showsSpinner(); }));
        h.settle();
        // The names count from 0, so these two are the third term and the second logo.
        QVERIFY(named(page, QStringLiteral("termFocus2")));
        QVERIFY(named(page, QStringLiteral("logoFocus1")));
        // No logo or signature image: neither card.
        QVERIFY(!named(page, QStringLiteral("logoRowFocus")));
        QVERIFY(!named(page, QStringLiteral("signatureRowFocus")));
        QVERIFY(!named(page, QStringLiteral("invoiceLoadFailed")));
    }

    // "row" is the object name to click, and "field" and "sent" are what the first save must
    // carry. Bank details expects "0" where the others expect "1": that switch starts on in the
    // default answers, so one click turns it off.
    void switchRowClicked_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("sent");
        QTest::newRow("header image") << "headerImageRow"
                                      << "invoice_header_image_check"
                                      << "1";
        QTest::newRow("employee name") << "employeeNameRow"
                                       << "is_employee_name_show"
                                       << "1";
        QTest::newRow("round off") << "roundOffRow"
                                   << "is_check_round_off"
                                   << "1";
        QTest::newRow("transportation") << "transportationRow"
                                        << "is_check_transportation"
                                        << "1";
        QTest::newRow("bank details") << "bankDetailRow"
                                      << "bank_detail_check"
                                      << "0";
    }
    void switchRowClicked() {
        QFETCH(QString, row);
        QFETCH(QString, field);
        QFETCH(QString, sent);
        PageHost h;
        InvoiceSettingPage* page = h.open();
        QVERIFY(page);
        click(named(page, row));
        QVERIFY(h.waitForSaves(1));
        // Each data row opens its own page, so the first save is the one this click caused.
        QCOMPARE(formValue(h.saves().first(), field), sent);
        // The switch is named after its row, as in "headerImageRowSwitch". Its value must have
        // moved to the state that was sent, so the screen and the save agree.
        auto* toggle = page->findChild<corvane::CustomSwitch*>(row + QStringLiteral("Switch"));
        QVERIFY(toggle);
        QCOMPARE(toggle->value(), sent == QLatin1String("1"));
        // The switch itself takes no click: the row is the one target.
        QVERIFY(toggle->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void keyboardWalksAndActs() {
        PageHost h;
        InvoiceSettingPage* page = h.open();
        QVERIFY(page);
        // The part of a row that takes the keyboard is a separate widget, named after the row with
        // "Focus" added.
        auto* first = named(page, QStringLiteral("headerImageRowFocus"));
        first->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(first->hasFocus());
        // Each Tab goes to whatever holds the focus at that moment, so the walk continues from
        // where the last key landed: the row, then the image area, then the first term. A new
        // focus stop between them breaks this order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("headerImageFocus"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("termFocus0"));

        auto* roundOff = named(page, QStringLiteral("roundOffRowFocus"));
        roundOff->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(roundOff->hasFocus());
        // Space and Return must both act on the row. The second key flips the value back, so the
        // saves read "1" and then "0". Waiting for the first save before pressing Return keeps
        // them in that order.
        QTest::keyClick(roundOff, Qt::Key_Space);
        QVERIFY(h.waitForSaves(1));
        QTest::keyClick(roundOff, Qt::Key_Return);
        QVERIFY(h.waitForSaves(2));
        QCOMPARE(formValue(h.saves().at(0), "is_check_round_off"), QStringLiteral("1"));
        QCOMPARE(formValue(h.saves().at(1), "is_check_round_off"), QStringLiteral("0"));
    }

    void termAndLogoTilesToggle() {
        PageHost h;
        InvoiceSettingPage* page = h.open();
        QVERIFY(page);
        click(named(page, QStringLiteral("termRow0"))); // term 1 was ticked: unticked
        // Waiting after each click fixes the order of the saves: index 0 is the term change and
        // index 1 the logo change.
        QVERIFY(h.waitForSaves(1));
        click(named(page, QStringLiteral("logoTile1")));
        QVERIFY(h.waitForSaves(2));
        QCOMPARE(formValue(h.saves().at(0), "invoice_term_id"), QString());
        QCOMPARE(formValue(h.saves().at(1), "invoice_footer_logo_id"), QStringLiteral("8"));
        // The tick is kept as a dynamic property on the label inside the row. Comparing with a
        // QVariant that holds false also fails if the property was never set.
        QCOMPARE(named(page, QStringLiteral("termRow0"))
                     ->findChild<QLabel*>("termBox")
                     ->property("checked"),
                 QVariant(false));
    }

    void logoCardComesBackFromManage() {
        PageHost h;
        // The stored setting does not name the logo switch.
        h.env.answer(QStringLiteral("invoice_setting_list"),
                     R"({"status":1,"invoice_setting":{"invoice_term_id":"1"}})");
        InvoiceSettingPage* page = h.open();
        QVERIFY(page);
        QVERIFY(!named(page, QStringLiteral("logoRowFocus")));
        click(named(page, QStringLiteral("bankDetailRowManage")));
        h.settle();
        // The route is checked before the profile changes, so the logo arrives while another
        // screen is on top and the page has to notice it on the way back.
        QCOMPARE(h.navigator.currentRoute(), QStringLiteral("/storebankdetails"));
        // Meanwhile the business profile gains a logo.
        auto profile =
            platform::state::Registry::instance().find<corvane::ProfileDetailController>();
        // This is a copy, so adding the image to it changes nothing in the controller. The new
        // list reaches the page's side only through assignAll below.
        auto business = profile->businessProfileData.at(0);
        corvane::GetAllProfileProfileBussinessProfileDataBusinessImages logo;
        logo.status = QStringLiteral("Logo");
        logo.imageUrl = QStringLiteral("img/logo.png");
        business.businessImages = QList{logo};
        profile->businessProfileData.assignAll({business});
        h.navigator.back();
        QVERIFY(hometest::spinUntil([&] { return named(page, QStringLiteral("logoRowFocus")); }));
        // Under the header image card, switched on by default (no save) with its preview.
        QVERIFY(named(page, QStringLiteral("logoRowPreview")));
        QCOMPARE(page->controller()->logoCheck.get(), QStringLiteral("1"));
        // Showing the card with its default must not count as a change by the user, so nothing may
        // be posted.
        QVERIFY(h.saves().isEmpty());
    }

    void pickedImageAndItsCross() {
        PageHost h;
        h.env.answer(QStringLiteral("invoice_setting_list"),
                     R"({"status":1,"invoice_setting":{"header_image_url":"img/stored.png"}})");
        QTemporaryDir dir;
        const QString picked = dir.filePath(QStringLiteral("photo.png"));
        // A real image is written to the temporary folder, so the picked path leads to a file that
        // can be read.
        QImage(375, 120, QImage::Format_RGB32).save(picked);
        const auto previous = InvoiceMobileHelper::setCropper(
            [picked](QString) -> QCoro::Task<std::optional<QString>> {
                std::optional<QString> out = picked;
                co_return out;
            });
        // The picker's result has to be queued before the click on the image area, which asks for
        // it.
        h.env.fakes.filePicker->queueResult({picked});
        InvoiceSettingPage* page = h.open();
        QVERIFY(page);
        QVERIFY(named(page, QStringLiteral("headerImageStored")));
        // With only the stored image there is nothing to undo, so the cross is absent until an
        // image is picked.
        QVERIFY(!named(page, QStringLiteral("headerImageClear")));
        click(named(page, QStringLiteral("headerImageArea")));
        QVERIFY(h.waitForSaves(1));
        QVERIFY(named(page, QStringLiteral("headerImagePicked")));
        click(named(page, QStringLiteral("headerImageClear")));
        h.settle();
        QVERIFY(named(page, QStringLiteral("headerImageStored")));
        QVERIFY(!named(page, QStringLiteral("headerImageClear")));
        // The cross brings back the stored image on the page alone: the count stays at the one
        // save made by picking.
        QCOMPARE(h.saves().size(), 1);
        InvoiceMobileHelper::setCropper(previous);
    }

    void failedLoadThenRetry() {
        PageHost h;
        // An answer with status 0 counts as a failed load, even though the request itself was
        // answered.
        h.env.answer(QStringLiteral("invoice_setting_list"), R"({"status":0})");
        InvoiceSettingPage* page = h.open();
        QVERIFY(page);
        QVERIFY(named(page, QStringLiteral("invoiceLoadFailed")));
        // The pointer is kept across the retry, so the later check is made on the same row widget
        // and shows that it was enabled again, not replaced.
        auto* row =
            qobject_cast<KeyboardFocusHelper*>(named(page, QStringLiteral("roundOffRowFocus")));
        QVERIFY(row->isDisabled());
        click(named(page, QStringLiteral("roundOffRow")));
        click(named(page, QStringLiteral("termRow1")));
        // Time is given for a save to arrive before the list is checked. Without it, an empty list
        // would prove little.
        h.settle();
        QVERIFY(h.saves().isEmpty());

        // The good answer must be in place before "Retry" is clicked, since the click sends the
        // request again.
        h.env.answer(QStringLiteral("invoice_setting_list"), invoicetest::kSetting);
        click(named(page, QStringLiteral("invoiceRetryButton")));
        // Both conditions are needed: the setting has been read and the spinner has gone. The
        // final click then proves that a row saves again.
        QVERIFY(hometest::spinUntil(
            [&] { return page->controller()->isSettingLoaded.get() && !page->showsSpinner(); }));
        h.settle();
        QVERIFY(!named(page, QStringLiteral("invoiceLoadFailed")));
        QVERIFY(!row->isDisabled());
        click(named(page, QStringLiteral("roundOffRow")));
        QVERIFY(h.waitForSaves(1));
    }
};

VELKORA_TEST(InvoiceSettingPageTest)
#include "tst_invoice_setting_page.moc"
