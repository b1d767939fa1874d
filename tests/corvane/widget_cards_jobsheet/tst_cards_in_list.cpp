// The three cards as rows of the virtualised record card list: each kind is built by the
// list's factory, and a row whose remark panel or payment form unfolds pushes the next row down.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "jobsheet_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card_config.h"
#include "corvane/widget/cards/payment/due_payment_card.h"
#include "corvane/widget/cards/payment/due_payment_card_config.h"
#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/cards/reminder/reminders_card.h"
#include "corvane/widget/cards/reminder/reminders_card_config.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"
#include "platform/state/rx.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using jobsheettest::Job;

// Runs one test body over three card kinds built from the same small record. The kinds differ in
// the factory that builds them and in the button that unfolds them.
class CardsInListTest : public QObject {
    Q_OBJECT
private:
    // Id of the record whose payment form is open, or empty for none. One value shared by all due
    // payment cards means at most one form is open at a time.
    platform::state::Rx<QString> openForm;

    QWidget* build(const QString& kind, QWidget* parent, int index,
                   std::shared_ptr<corvane::RecordCardState> state) {
        // Ids are index plus one, the same text the list's key function gives, so row 0 is "1" in
        // both.
        const auto record = jobsheettest::job(QString::number(index + 1), u"Created"_qs);
        if (kind == QLatin1String("jobsheet")) {
            corvane::JobsheetCardConfig<Job> c;
            c.item = record;
            c.getId = [](const Job& j) { return j.id; };
            c.getStatus = [](const Job& j) { return j.status; };
            c.getVehicleNumber = [](const Job& j) { return j.number; };
            return corvane::makeJobsheetCard(c, parent, std::move(state));
        }
        if (kind == QLatin1String("reminder")) {
            corvane::RemindersCardConfig<Job> c;
            c.item = record;
            c.getId = [](const Job& j) { return j.id; };
            c.getStatus = [](const Job& j) { return j.status; };
            c.getVehicleNumber = [](const Job& j) { return j.number; };
            return corvane::makeRemindersCard(c, parent, std::move(state));
        }
        // Any kind other than the two above ends up here, including the "due" row.
        corvane::DuePaymentCardConfig<Job> c;
        c.item = record;
        c.getId = [](const Job& j) { return j.id; };
        c.getVehicleNumber = [](const Job& j) { return j.number; };
        c.getDueAmount = [](const Job& j) { return j.amount; };
        c.isPaymentFormOpen = [this](QString id) { return openForm.get() == id; };
        // Toggling "1" while nothing is open stores "1"; toggling it again stores the empty
        // string, and toggling another id moves the open form there.
        c.onTogglePaymentForm = [this](QString id) {
            openForm.set(openForm.get() == id ? QString() : id);
        };
        // The new value is not passed on; the callback just reports a change, and
        // isPaymentFormOpen gives the current answer. The returned handle belongs to the listener
        // just registered.
        c.watchPaymentForms = [this](std::function<void()> changed) {
            return openForm.listen([changed](const QString&) { changed(); });
        };
        c.buildPaymentForm = [](const Job&, const corvane::DuePaymentFormArgs&) -> QWidget* {
            auto* form = new QLabel(u"payment form"_qs);
            form->setMinimumHeight(160);
            return form;
        };
        return corvane::makeDuePaymentCard(c, parent, std::move(state));
    }

    // Gives null for an unknown card type, which the test checks before it clicks.
    static QPushButton* opener(QWidget* card) {
        if (auto* job = qobject_cast<corvane::JobsheetCard*>(card))
            return job->statusPill();
        if (auto* reminder = qobject_cast<corvane::RemindersCard*>(card))
            return reminder->statusButton();
        if (auto* due = qobject_cast<corvane::DuePaymentCard*>(card))
            return due->toggleButton();
        return nullptr;
    }

private slots:
    void unfoldingPushesTheNextRow_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("job sheet, customer view") << "jobsheet";
        QTest::newRow("reminder") << "reminder";
        QTest::newRow("due payment") << "due";
    }
    void unfoldingPushesTheNextRow() {
        QFETCH(QString, kind);
        hometest::ApiEnvironment env;
        // Selects the customer view that the job sheet row is about, so it has to be stored before
        // the list builds its cards.
        env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType, u"customer"_qs);
        openForm.set(QString());
        // Stands in for the real remark panel with a known minimum height of 160, matching the
        // stub payment form, so one threshold fits all three kinds.
        corvane::RemarkPanelFactory::setBuilder(
            [](const corvane::RemarkPanelRequest&, QWidget* parent) -> QWidget* {
                auto* stub = new QLabel(u"remarks"_qs, parent);
                stub->setMinimumHeight(160);
                return stub;
            });
        {
            // The inner scope destroys the list and its cards while the stub builder and the
            // environment are still in place.
            corvane::PagedListView list;
            list.setRecords([] { return 20; }, [](int index) { return QString::number(index + 1); },
                            [this, kind](QWidget* parent, int index,
                                         std::shared_ptr<corvane::RecordCardState> state) {
                                return build(kind, parent, index, std::move(state));
                            });
            list.resize(420, 900);
            list.show();
            // Lays the rows out at once, so the cards exist and their positions can be read.
            list.layoutNow();
            QWidget* first = list.cardAt(0);
            QWidget* second = list.cardAt(1);
            QVERIFY(first && second);
            QVERIFY(opener(first));
            const int before = second->y();
            QTest::mouseClick(opener(first), Qt::LeftButton);
            // The comma expression lays the list out again on every poll, and its extra
            // parentheses keep the macro from reading two arguments. The limit of 150 sits just
            // below the 160 that unfolds. The card is fetched anew each time instead of trusting
            // the earlier pointer.
            QTRY_VERIFY((list.layoutNow(), list.cardAt(1)->y() >= before + 150));
            QTest::mouseClick(opener(list.cardAt(0)), Qt::LeftButton);
            // Folding must bring the next row back to exactly its old position, with no gap left
            // behind.
            QTRY_VERIFY((list.layoutNow(), list.cardAt(1)->y() == before));
        }
        // The builder is shared by the whole process, so the stub is taken out before other tests
        // run.
        corvane::RemarkPanelFactory::resetBuilder();
    }
};

VELKORA_TEST(CardsInListTest)

#include "tst_cards_in_list.moc"
