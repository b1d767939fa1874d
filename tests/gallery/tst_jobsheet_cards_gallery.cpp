// Renders the job sheet, due payment and reminder cards to gallery/jobsheet_cards_*.png beside
// this test program, for people to check the looks: a business job sheet card with its status
// chip and delete action, a customer's card with its remark panel open (a stub panel), a due
// payment card with its form closed and open (a sample form), and a reminder card with its
// remark panel open.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card_config.h"
#include "corvane/widget/cards/jobsheet/remark_fold_panel.h"
#include "corvane/widget/cards/payment/due_payment_card.h"
#include "corvane/widget/cards/payment/due_payment_card_config.h"
#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/cards/reminder/reminders_card.h"
#include "corvane/widget/cards/reminder/reminders_card_config.h"
#include "corvane/widget/text_editing_controller.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The added prefix keeps this test's pictures apart from those of other galleries: "due_open" goes
// to galleryPath() as "jobsheet_cards_due_open".
QString jobsheetCardsPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("jobsheet_cards_") + name);
}

// The card configs are templates that read their item through getter functions, so a row with an
// id and a status is enough; the other values shown come from the getters as constants. The due
// payment and reminder tests leave the status empty because their getters don't read it.
struct JobSheetRow {
    QString id;
    QString status;
};

// Wraps a literal in a filled optional, the form the text getters hand back. It can't express a
// missing value; for that a getter returns std::optional<QString>(), as the reminder card's
// getStatus does.
std::optional<QString> text(const char* value) {
    return QString::fromUtf8(value);
}

// The co_return makes this a coroutine, so a card that runs one of its actions gets a task that
// finishes at once instead of one that never ends.
QCoro::Task<> noSheetAction(std::shared_ptr<const JobSheetRow>) {
    co_return;
}

// Stands in for the remark panel while init() has it set as the factory's builder. The owner id in
// the text shows in the picture which item the panel was opened for, and the label belongs to the
// parent passed in.
QWidget* stubPanel(const corvane::RemarkPanelRequest& request, QWidget* parent) {
    auto* stub = new QLabel(QStringLiteral("Remarks of job sheet ") + request.ownerId, parent);
    // The panel tests wait for a height above 130, so this minimum must stay larger than that or
    // their waits would have nothing to rely on.
    stub->setMinimumHeight(140);
    stub->setAlignment(Qt::AlignCenter);
    return stub;
}

// Both job sheet tests share this config and differ in the id and status they pass. The getters
// capture nothing and read the row they are given, so they stay valid after the local sheet has
// been moved into the shared item.
corvane::JobsheetCardConfig<JobSheetRow> jobsheetConfig(JobSheetRow sheet) {
    corvane::JobsheetCardConfig<JobSheetRow> config;
    config.item = std::make_shared<const JobSheetRow>(std::move(sheet));
    config.getId = [](const JobSheetRow& s) { return s.id; };
    config.getStatus = [](const JobSheetRow& s) { return std::optional<QString>(s.status); };
    config.getVehicleNumber = [](const JobSheetRow&) { return text("MH12AB1234"); };
    config.getVehicleName = [](const JobSheetRow&) { return text("Splendor Plus"); };
    config.getCompanyBrand = [](const JobSheetRow&) { return text("Hero"); };
    config.getOwnerName = [](const JobSheetRow&) { return text("Ravi Kumar"); };
    config.getOwnerMobileNumber = [](const JobSheetRow&) { return text("9876543210"); };
    config.getBillAmount = [](const JobSheetRow&) { return text("4600"); };
    config.onCall = noSheetAction;
    config.onWhatsApp = noSheetAction;
    config.onPdfView = noSheetAction;
    config.onHistory = noSheetAction;
    return config;
}

} // namespace

class JobsheetCardsGalleryTest : public QObject {
    Q_OBJECT
private:
    // Declared before host so that, when the test object itself is destroyed, members going in
    // reverse order still take the widgets down before the environment.
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<QWidget> host;

    // The cast is unchecked and holds because init() gives the host a QVBoxLayout. It must not be
    // called before init() or after cleanup(), when host is null.
    QVBoxLayout* column() const { return static_cast<QVBoxLayout*>(host->layout()); }
    // Pending layout and paint events are handled first, so the grab shows the current state. A
    // failed QVERIFY leaves this helper and marks the test failed, but the calling test goes on
    // with its next line.
    void save(const QString& name) {
        QCoreApplication::processEvents();
        QVERIFY(host->grab().save(jobsheetCardsPath(name)));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    // Runs before each test function, so preferences and widgets set by one test don't reach the
    // next.
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        host = std::make_unique<QWidget>();
        host->resize(420, 520);
        // Constructing the layout with the host as parent installs it there and hands over
        // ownership; column() later fetches it from the host.
        new QVBoxLayout(host.get());
        // The builder is shared by the whole program, so it is set before a card exists and put
        // back in cleanup().
        corvane::RemarkPanelFactory::setBuilder(&stubPanel);
    }
    // The order matters: the cards are children of the host and go first, while the stub builder
    // and the environment they were made with are still in place.
    void cleanup() {
        host.reset();
        corvane::RemarkPanelFactory::resetBuilder();
        env.reset();
    }

    void businessJobsheetCard() {
        // The login type is stored before the card is made, so the card finds it whenever it reads
        // the preference. The customer test stores another value at the same point.
        env->fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                          QStringLiteral("garage"));
        auto config = jobsheetConfig({QStringLiteral("41"), QStringLiteral("In Process")});
        // The chip is made without a parent and takes its text from the status it is given; the
        // second argument is ignored. The escape is a small down-pointing triangle, so "In
        // Process" is followed by two spaces and that mark.
        config.buildStatusDropdown = [](QString status, QString) -> QWidget* {
            auto* chip = new QPushButton(status + QStringLiteral("  \u25BE"));
            chip->setStyleSheet(QStringLiteral("QPushButton { background: #FFF7ED; color: #C2410C;"
                                               " border: 1px solid #FDBA74; border-radius: 12px;"
                                               " padding: 4px 10px; }"));
            return chip;
        };
        column()->addWidget(corvane::makeJobsheetCard(config, host.get()));
        // The stretch takes the height left over in the 520 pixel host, so the card keeps its
        // natural height at the top instead of being pulled tall.
        column()->addStretch(1);
        host->show();
        save(QStringLiteral("business"));
    }

    void customerJobsheetCardWithPanel() {
        env->fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                          QStringLiteral("customer"));
        corvane::JobsheetCard* card = corvane::makeJobsheetCard(
            jobsheetConfig({QStringLiteral("42"), QStringLiteral("Ready")}), host.get());
        column()->addWidget(card);
        column()->addStretch(1);
        host->show();
        QTest::mouseClick(card->statusPill(), Qt::LeftButton);
        // Both conditions are needed. An animation that hasn't started is also stopped, so the
        // height proves the panel opened; the height alone could pass 130 midway, so the stopped
        // state proves it has reached its full size.
        QTRY_VERIFY(card->panel()->height() > 130 &&
                    card->panel()->animation()->state() == QAbstractAnimation::Stopped);
        save(QStringLiteral("customer_panel"));
        // This second click on the same pill comes after the grab, so the saved picture shows the
        // panel open.
        QTest::mouseClick(card->statusPill(), Qt::LeftButton);
    }

    // The form's state lives in local variables that the config points to or captures by
    // reference, so they have to outlive the card. One card gives two pictures, before and after
    // its form is opened.
    void duePaymentCard() {
        // Holds the id of the item whose form is open and is empty when none is. As it is a single
        // value, opening one item's form would close another's.
        platform::state::Rx<QString> openId;
        corvane::TextEditingController amount;
        corvane::TextEditingController discount;
        platform::state::Rx<QString> method;
        platform::state::Rx<std::optional<QDateTime>> date;
        platform::state::Rx<QString> dateText;
        platform::state::Rx<bool> submitting{false};
        corvane::DuePaymentCardConfig<JobSheetRow> config;
        config.item =
            std::make_shared<const JobSheetRow>(JobSheetRow{QStringLiteral("43"), QString()});
        config.getId = [](const JobSheetRow& s) { return s.id; };
        config.getVehicleNumber = [](const JobSheetRow&) { return text("MH14CD5678"); };
        config.getVehicleName = [](const JobSheetRow&) { return text("Swift"); };
        config.getOwnerName = [](const JobSheetRow&) { return text("Asha Patel"); };
        config.getDueAmount = [](const JobSheetRow&) { return text("3600"); };
        config.getBillingDate = [](const JobSheetRow&) { return text("10-06-2024"); };
        // Agrees with the other dates: from the billing date 10-06-2024 to the payment date of 28
        // June 2024 picked below is 18 days. The number is handed over as text; nothing here
        // computes it.
        config.getDueDays = [](const JobSheetRow&) { return text("18"); };
        config.onCall = noSheetAction;
        config.onWhatsApp = noSheetAction;
        config.onPdfView = noSheetAction;
        config.isPaymentFormOpen = [&openId](QString id) { return openId.get() == id; };
        // With id "43", the first call finds openId empty and sets it to "43"; a second call finds
        // it equal and clears it. The change reaches the card through watchPaymentForms.
        config.onTogglePaymentForm = [&openId](QString id) {
            openId.set(openId.get() == id ? QString() : id);
        };
        // The callback is copied into the listener because it must outlive this call. The new id
        // is dropped, so whoever is notified has to ask isPaymentFormOpen again for its own id.
        config.watchPaymentForms = [&openId](std::function<void()> changed) {
            return openId.listen([changed](const QString&) { changed(); });
        };
        // Builds a sample form from the arguments. The texts are copied at build time, so the
        // fields and the date label don't follow later changes by themselves.
        config.buildPaymentForm = [](const JobSheetRow&,
                                     const corvane::DuePaymentFormArgs& args) -> QWidget* {
            auto* form = new QWidget;
            form->setStyleSheet(QStringLiteral("background: white;"));
            auto* layout = new QVBoxLayout(form);
            layout->addWidget(new QLabel(QStringLiteral("PAYMENT DETAILS")));
            auto* mode = new QLineEdit(args.selectedPaymentMethod);
            mode->setPlaceholderText(QStringLiteral("Payment mode"));
            layout->addWidget(mode);
            auto* amountField = new QLineEdit(args.amountController->text());
            amountField->setPlaceholderText(QStringLiteral("Amount"));
            layout->addWidget(amountField);
            layout->addWidget(new QLabel(QStringLiteral("Date & Time *  ") + args.paymentDateText));
            auto* submit = new QPushButton(QStringLiteral("Receipt Payment"));
            // The button is wrapped and the wrapper goes into the layout. Its address is written
            // through args.shakeKey, which must therefore point to a valid slot when the form is
            // built.
            auto* shake = new corvane::ShakeWidget(submit, form);
            *args.shakeKey = shake;
            layout->addWidget(shake);
            return form;
        };
        // From here the config receives plain addresses of the locals above, without taking
        // ownership.
        config.amountController = &amount;
        config.discountController = &discount;
        config.selectedPaymentMethod = &method;
        config.selectedPaymentDate = &date;
        config.paymentDateText = &dateText;
        config.isSubmitting = &submitting;
        corvane::DuePaymentCard* card = corvane::makeDuePaymentCard(config, host.get());
        column()->addWidget(card);
        column()->addStretch(1);
        host->show();
        save(QStringLiteral("due_closed"));
        // The click sets openId to "43" through onTogglePaymentForm. The closed picture has to be
        // saved before this line.
        QTest::mouseClick(card->toggleButton(), Qt::LeftButton);
        card->selectPaymentDate(QDateTime(QDate(2024, 6, 28), QTime(9, 7)));
        // As with the remark panels, the height shows that the form opened and the stopped
        // animation that it is no longer growing, so the picture isn't taken halfway.
        QTRY_VERIFY(card->formArea()->height() > 100 &&
                    card->formAnimation()->state() == QAbstractAnimation::Stopped);
        save(QStringLiteral("due_open"));
        // The host would otherwise delete the card in cleanup(), after openId, the controllers and
        // the other locals are gone. Deleting it here ends its use of them first, and Qt removes
        // it from its parent.
        delete card;
    }

    void reminderCardWithPanel() {
        corvane::RemindersCardConfig<JobSheetRow> config;
        config.item =
            std::make_shared<const JobSheetRow>(JobSheetRow{QStringLiteral("44"), QString()});
        config.getId = [](const JobSheetRow& s) { return s.id; };
        // An empty optional, not an empty text: this item has no status to show.
        config.getStatus = [](const JobSheetRow&) { return std::optional<QString>(); };
        config.getVehicleNumber = [](const JobSheetRow&) { return text("MH12EF9012"); };
        config.getVehicleName = [](const JobSheetRow&) { return text("Activa"); };
        config.getOwnerName = [](const JobSheetRow&) { return text("Kiran Rao"); };
        config.getBillAmount = [](const JobSheetRow&) { return text("1200"); };
        config.getDaysUntilReminder = [](const JobSheetRow&) { return text("5"); };
        config.getNextReminderKm = [](const JobSheetRow&) { return std::optional<qint64>(1500); };
        config.onCall = noSheetAction;
        config.onWhatsApp = noSheetAction;
        corvane::RemindersCard* card = corvane::makeRemindersCard(config, host.get());
        column()->addWidget(card);
        column()->addStretch(1);
        host->show();
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        // The stub is at least 140 pixels high, so a height above 130 with the animation stopped
        // means the panel is open and at rest.
        QTRY_VERIFY(card->panel()->height() > 130 &&
                    card->panel()->animation()->state() == QAbstractAnimation::Stopped);
        save(QStringLiteral("reminder_panel"));
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
    }
};

VELKORA_TEST(JobsheetCardsGalleryTest)
#include "tst_jobsheet_cards_gallery.moc"
