// The customer select dialog: its first page, the type filter, the debounced search, ticks
// kept across searches and in tick order, select-all without the customer lacking an id,
// paging until an empty page, the row texts and leaving without a result; the painted rows
// ticked by a click, by Space and through their accessible check state.
#include "customer_answers.h"
#include "support/open_requests.h"
#include "support/test_registry.h"

#include "corvane/screens/whatsapp/templates/customer_choice_delegate.h"
#include "corvane/screens/whatsapp/templates/customer_choice_model.h"
#include "corvane/screens/whatsapp/templates/whatsapp_customer_select_dialog.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "platform/async/fire_and_forget.h"
#include "support/app_network.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>

using corvane::CustomerChoice;
using corvane::CustomerChoiceModel;
using corvane::WhatsAppCustomerSelectDialog;
using testsupport::FakeAnswer;

namespace {

const QString kCustomerList = QStringLiteral("customer_list");

} // namespace

// Counts the events of one type an object receives.
class EventCounter final : public QObject {
public:
    EventCounter(QEvent::Type type, int* count)
        : type_(type)
        , count_(count) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_)
            ++*count_;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    int* count_;
};

// One customer's row painted by the dialog's delegate in a list view of its own, with the
// option the view gives a row 300 wide.
struct OneRow {
    QListView view;
    CustomerChoiceModel rows;
    corvane::CustomerChoiceDelegate delegate{&view};
    QStyleOptionViewItem option;

    explicit OneRow(const CustomerChoice& customer) {
        view.setModel(&rows);
        rows.appendPage({customer});
        option.rect = QRect(0, 0, 300, 10);
        option.rect.setHeight(delegate.sizeHint(option, rows.index(0)).height());
        option.palette = view.palette();
        option.widget = &view;
    }
};

class CustomerSelectDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> app;
    std::optional<QVariant> result;
    QPointer<WhatsAppCustomerSelectDialog> current;

    // Opens the dialog as the template list does; its result lands in `result`.
    WhatsAppCustomerSelectDialog* open() {
        result.reset();
        auto showing = corvane::AppDialogHelper::showDialog(
            &app->window, [] { return static_cast<QWidget*>(new WhatsAppCustomerSelectDialog()); },
            true);
        platform::async::fireAndForget(
            [](QCoro::Task<QVariant> task, std::optional<QVariant>* out) -> QCoro::Task<> {
                *out = co_await std::move(task);
            }(std::move(showing), &result));
        WhatsAppCustomerSelectDialog* dialog = nullptr;
        hometest::spinUntil([&] {
            dialog = app->window.findChild<WhatsAppCustomerSelectDialog*>();
            return dialog != nullptr;
        });
        current = dialog;
        settle();
        return dialog;
    }
    // Opens the dialog as the template list does (its result dropped), its first answer not
    // yet landed.
    WhatsAppCustomerSelectDialog* openUnsettled() {
        auto showing = corvane::AppDialogHelper::showDialog(
            &app->window, [] { return static_cast<QWidget*>(new WhatsAppCustomerSelectDialog()); },
            true);
        platform::async::fireAndForget([](QCoro::Task<QVariant> task) -> QCoro::Task<> {
            (void)co_await std::move(task);
        }(std::move(showing)));
        WhatsAppCustomerSelectDialog* dialog = nullptr;
        hometest::spinUntil([&] {
            dialog = app->window.findChild<WhatsAppCustomerSelectDialog*>();
            return dialog != nullptr;
        });
        current = dialog;
        return dialog;
    }
    // Lets the answers on their way land.
    void settle() {
        env->server.roundTrip();
        hometest::spinUntil([this] { return current && !current->isLoading(); });
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    QList<testsupport::RecordedRequest> requests() const { return env->requestsTo(kCustomerList); }
    static Qt::CheckState checkOf(WhatsAppCustomerSelectDialog* dialog, int row) {
        return Qt::CheckState(dialog->rows()->index(row).data(Qt::CheckStateRole).toInt());
    }
    // Clicks a painted row where the user sees it (`at` from its left edge, or its middle).
    static void clickRow(WhatsAppCustomerSelectDialog* dialog, int row, int at = -1) {
        const QRect rect = dialog->list()->visualRect(dialog->rows()->index(row));
        QVERIFY(rect.isValid());
        const QPoint point(at < 0 ? rect.center().x() : rect.left() + at, rect.center().y());
        QTest::mouseClick(dialog->list()->viewport(), Qt::LeftButton, {}, point);
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<hometest::AppWindow>();
        app->window.resize(600, 900);
        app->window.show();
        corvane::AppDialogHelper::resetLock();
        env->answer(kCustomerList, customertest::page(3));
    }
    void cleanup() {
        app.reset();
        env.reset();
    }

    void opensOnCustomersThenAllTypesSendsNoType() {
        WhatsAppCustomerSelectDialog* dialog = open();
        QCOMPARE(requests().size(), 1);
        const auto first = hometest::bodyOf(requests().first());
        QCOMPARE(first.at("page").as_int64(), 1);
        QCOMPARE(hometest::textOf(requests().first(), "type"), QStringLiteral("customer"));
        QVERIFY(!first.contains("search"));
        QCOMPARE(dialog->loadedCount(), 3);
        QCOMPARE(dialog->sizeHint(), QSize(int(600 * 0.95), int(900 * 0.85)));
        dialog->chooseType(QString());
        settle();
        QCOMPARE(requests().size(), 2);
        QVERIFY(!hometest::bodyOf(requests().last()).contains("type"));
    }

    void aSearchWaitsForTheLastKeyAndSendsItTrimmed() {
        WhatsAppCustomerSelectDialog* dialog = open();
        auto* editor = dialog->searchField()->editor();
        QTest::keyClicks(editor, QStringLiteral(" ab"));
        env->clock.advance(300);
        QTest::keyClicks(editor, QStringLiteral("c "));
        env->clock.advance(499);
        settle();
        QCOMPARE(requests().size(), 1);
        env->clock.advance(1);
        settle();
        QCOMPARE(requests().size(), 2);
        QCOMPARE(hometest::textOf(requests().last(), "search").toLower(), QStringLiteral("abc"));
    }

    // The clear cross drops a search still waiting for its pause: one reload of page 1 without
    // a search at once, and nothing when the pause would have ended. Closing the dialog drops
    // it too: nothing is sent after the dialog went.
    void clearAndCloseCancelAWaitingSearch() {
        WhatsAppCustomerSelectDialog* dialog = open();
        QTest::keyClicks(dialog->searchField()->editor(), QStringLiteral("ab"));
        env->clock.advance(300);
        QTest::mouseClick(dialog->searchField()->clearButton(), Qt::LeftButton);
        settle();
        QCOMPARE(requests().size(), 2);
        QVERIFY(!hometest::bodyOf(requests().last()).contains("search"));
        env->clock.advance(1000);
        settle();
        QCOMPARE(requests().size(), 2);

        QTest::keyClicks(dialog->searchField()->editor(), QStringLiteral("cd"));
        env->clock.advance(300);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QVERIFY(hometest::spinUntil([this] { return result.has_value(); }));
        env->clock.advance(1000);
        QTRY_VERIFY(testsupport::noOpenRequests());
        QVERIFY(env->server.roundTrip());
        QCOMPARE(requests().size(), 2);
    }

    void ticksSurviveASearchAndComeBackInTickOrder() {
        WhatsAppCustomerSelectDialog* dialog = open();
        dialog->setTicked(2, true);
        dialog->setTicked(0, true);
        dialog->setTicked(1, true);
        dialog->setTicked(2, false);
        dialog->setTicked(2, true); // unticked and ticked again: last
        QCOMPARE(dialog->countLabel()->text(), QStringLiteral("3 customer(s) selected"));
        env->answer(kCustomerList, customertest::page(2, 50));
        dialog->chooseType(QStringLiteral("customer_lead"));
        settle();
        QCOMPARE(dialog->loadedCount(), 2);
        QCOMPARE(dialog->result(), QStringLiteral("1,2,3"));
        env->answer(kCustomerList, customertest::page(3, 2));
        dialog->chooseType(QString());
        settle();
        // Ids 2, 3 and 4: the two ticked before show ticked.
        QCOMPARE(checkOf(dialog, 0), Qt::Checked);
        QCOMPARE(checkOf(dialog, 1), Qt::Checked);
        QCOMPARE(checkOf(dialog, 2), Qt::Unchecked);
        QVERIFY(dialog->sendButton()->isEnabled());
        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        QVERIFY(hometest::spinUntil([this] { return result.has_value(); }));
        QCOMPARE(result->toString(), QStringLiteral("1,2,3"));
    }

    void leavingGivesNoResult_data() {
        QTest::addColumn<int>("how"); // 0 Cancel, 1 close icon, 2 Esc
        QTest::newRow("cancel") << 0;
        QTest::newRow("close icon") << 1;
        QTest::newRow("escape") << 2;
    }
    void leavingGivesNoResult() {
        QFETCH(int, how);
        WhatsAppCustomerSelectDialog* dialog = open();
        dialog->setTicked(0, true);
        if (how == 0)
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        else if (how == 1)
            QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        else
            QTest::keyClick(dialog->searchField()->editor(), Qt::Key_Escape);
        QVERIFY(hometest::spinUntil([this] { return result.has_value(); }));
        QVERIFY(result->isNull());
    }

    void sendNeedsASelection() {
        WhatsAppCustomerSelectDialog* dialog = open();
        QVERIFY(!dialog->sendButton()->isEnabled());
        dialog->setTicked(1, true);
        QVERIFY(dialog->sendButton()->isEnabled());
        QTest::mouseClick(dialog->clearButton(), Qt::LeftButton);
        QVERIFY(!dialog->sendButton()->isEnabled());
        QCOMPARE(dialog->countLabel()->text(), QStringLiteral("0 customer(s) selected"));
    }

    void selectAllSkipsTheCustomerWithoutAnId() {
        env->answer(kCustomerList, customertest::page(3, 1, true));
        WhatsAppCustomerSelectDialog* dialog = open();
        QCOMPARE(dialog->loadedCount(), 3); // the one without an id is never shown
        dialog->setTicked(1, true);
        QTest::mouseClick(dialog->selectAllButton(), Qt::LeftButton);
        QCOMPARE(dialog->result(), QStringLiteral("2,1,3"));
        QCOMPARE(dialog->countLabel()->text(), QStringLiteral("3 customer(s) selected"));
    }

    // The last page is followed by one request; its empty answer ends paging and the spinner row
    // (whose ring turned while it showed) goes.
    void pagingEndsOnAnEmptyPage() {
        env->answer(kCustomerList, customertest::page(30));
        WhatsAppCustomerSelectDialog* dialog = open();
        QCOMPARE(requests().size(), 1);
        QVERIFY(dialog->hasMore());
        QVERIFY(dialog->showsLoadingRow());
        QVERIFY(dialog->spinnerTurns());
        QCOMPARE(dialog->rows()->rowCount(), 31);
        QVERIFY(dialog->rows()->index(30).data(CustomerChoiceModel::IsLoadingRowRole).toBool());
        env->answer(kCustomerList, customertest::kEmpty);
        dialog->layoutNow();
        QScrollBar* bar = dialog->list()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        settle();
        QCOMPARE(requests().size(), 2);
        QCOMPARE(hometest::bodyOf(requests().last()).at("page").as_int64(), 2);
        QVERIFY(!dialog->hasMore());
        QVERIFY(!dialog->showsLoadingRow());
        QVERIFY(!dialog->spinnerTurns());
        QCOMPARE(dialog->rows()->rowCount(), 30);
        bar->setValue(0);
        bar->setValue(bar->maximum());
        settle();
        QCOMPARE(requests().size(), 2);
    }

    // An older search's answer lands after a newer one: it neither appends nor ends paging.
    void anOlderResetAnswerIsDropped() {
        WhatsAppCustomerSelectDialog* dialog = open();
        const QString path = QStringLiteral("/api/") + kCustomerList;
        env->server.queueAnswer(path, FakeAnswer::json(customertest::kEmpty).heldBack());
        env->server.queueAnswer(path, FakeAnswer::json(customertest::page(2, 70)));
        dialog->chooseType(QStringLiteral("account_customer"));
        QVERIFY(env->server.waitForHeld(path, 1));
        dialog->chooseType(QStringLiteral("customer_lead"));
        QTRY_COMPARE(dialog->loadedCount(), 2);
        QVERIFY(env->server.releaseHeld(path));
        QTRY_VERIFY(testsupport::appAwaitsNoAnswer(env->server.baseUrl()));
        QCOMPARE(dialog->loadedCount(), 2);
        QVERIFY(dialog->hasMore());
    }

    // The body's pages change as answers land (the spinner, the list, the empty state): the
    // dialog is not laid out again for any of them, and the page shown fills the body.
    void aLandingPageLaysOutNothingElse_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("afterAReload");
        QTest::addColumn<bool>("listShown");
        QTest::newRow("a first page") << customertest::page(3) << false << true;
        QTest::newRow("an empty first page") << customertest::kEmpty << false << false;
        QTest::newRow("a page after a type change") << customertest::page(2, 40) << true << true;
        QTest::newRow("nothing after a type change") << customertest::kEmpty << true << false;
    }
    void aLandingPageLaysOutNothingElse() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, afterAReload);
        QFETCH(bool, listShown);
        const QString path = QStringLiteral("/api/") + kCustomerList;
        if (!afterAReload)
            env->server.setAnswer(path, FakeAnswer::json(answer).heldBack());
        WhatsAppCustomerSelectDialog* dialog = openUnsettled();
        QVERIFY(dialog);
        if (afterAReload) {
            settle();
            QCOMPARE(dialog->loadedCount(), 3);
            env->server.setAnswer(path, FakeAnswer::json(answer).heldBack());
            dialog->chooseType(QString());
        }
        QVERIFY(env->server.waitForHeld(path, 1));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(dialog->showsSpinner());

        int layouts = 0;
        EventCounter counter(QEvent::LayoutRequest, &layouts);
        dialog->installEventFilter(&counter);
        const QRect send = dialog->sendButton()->geometry();
        QVERIFY(env->server.releaseHeld(path));
        settle();
        QCOMPARE(dialog->showsEmptyState(), !listShown);
        QCOMPARE(dialog->list()->isVisible(), listShown);
        QCOMPARE(dialog->loadedCount(), listShown ? (afterAReload ? 2 : 3) : 0);
        const QWidget* page =
            listShown ? static_cast<QWidget*>(dialog->list())
                      : dialog->findChild<QWidget*>(QStringLiteral("whatsAppCustomerEmpty"))
                            ->parentWidget();
        QCOMPARE(page->geometry(), page->parentWidget()->rect());
        QCOMPARE(layouts, 0);
        QCOMPARE(dialog->sendButton()->geometry(), send);
    }

    // The rows' unticked box is drawn once the dialog shows, while its first page is on its
    // way, in the very look the rows' paint asks for: the frame the page lands in draws every
    // box from that picture, and a tick adds the one other look.
    void theFirstRowsDrawTheBoxKeptWhenTheDialogShowed() {
        const QString path = QStringLiteral("/api/") + kCustomerList;
        env->server.setAnswer(path, FakeAnswer::json(customertest::page(3)).heldBack());
        WhatsAppCustomerSelectDialog* dialog = openUnsettled();
        QVERIFY(dialog);
        QVERIFY(env->server.waitForHeld(path, 1));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(dialog->showsSpinner());
        QCOMPARE(dialog->rowDelegate()->keptBoxCount(), 1);
        QVERIFY(env->server.releaseHeld(path));
        settle();
        QCOMPARE(dialog->loadedCount(), 3);
        dialog->list()->viewport()->repaint();
        QCOMPARE(dialog->rowDelegate()->keptBoxCount(), 1);
        dialog->setTicked(1, true);
        dialog->list()->viewport()->repaint();
        QCOMPARE(dialog->rowDelegate()->keptBoxCount(), 2);
    }

    // What the screen shows after the dialog painted only what changed (a page landing on the
    // spinner, scroll steps that copy the rows and paint the strip they expose, a tick) is what
    // a paint of the whole dialog shows: the rows cut by a strip draw every line reaching into
    // it. The body's own face is the dialog's.
    void theScreenShowsWhatAWholePaintShows_data() {
        QTest::addColumn<int>("customers");
        QTest::addColumn<QList<int>>("scrollSteps");
        QTest::addColumn<int>("tickedRow");
        QTest::newRow("a first page of three") << 3 << QList<int>{} << -1;
        QTest::newRow("a first page of thirty") << 30 << QList<int>{} << -1;
        QTest::newRow("steps cutting the rows") << 30 << QList<int>{7, 13, 29, 33, 60} << -1;
        QTest::newRow("steps back up") << 30 << QList<int>{120, 117, 101, 95, 3} << -1;
        QTest::newRow("a tick on a cut row") << 30 << QList<int>{22} << 0;
    }
    void theScreenShowsWhatAWholePaintShows() {
        QFETCH(int, customers);
        QFETCH(QList<int>, scrollSteps);
        QFETCH(int, tickedRow);
        const QString path = QStringLiteral("/api/") + kCustomerList;
        env->server.setAnswer(path, FakeAnswer::json(customertest::page(customers)).heldBack());
        WhatsAppCustomerSelectDialog* dialog = openUnsettled();
        QVERIFY(dialog);
        QVERIFY(env->server.waitForHeld(path, 1));
        hometest::spinUntil([] { return false; }, 300);
        QVERIFY(dialog->showsSpinner());
        // The body's face (it shows around the spinner) is the dialog's own, just beside it.
        QWidget* body = dialog->list()->parentWidget();
        const QImage face = dialog->grab().toImage();
        const QPoint inBody = body->geometry().bottomRight();
        QCOMPARE(face.pixel(inBody), face.pixel(inBody + QPoint(4, 0)));
        QVERIFY(env->server.releaseHeld(path));
        settle();
        QCOMPARE(dialog->loadedCount(), customers);
        QScrollBar* bar = dialog->list()->verticalScrollBar();
        for (const int step : scrollSteps) {
            QVERIFY(step <= bar->maximum());
            bar->setValue(step);
            QCoreApplication::processEvents();
        }
        if (tickedRow >= 0)
            dialog->setTicked(tickedRow, true);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();

        // The body of the dialog, where the rows are: what the screen holds against a paint of
        // the whole window (the search field's caret stays out of it).
        const QRect area(body->mapTo(&app->window, QPoint(0, 0)), body->size());
        const QImage onScreen =
            app->window.screen()
                ->grabWindow(app->window.winId(), area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage whole = app->window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen.size(), area.size());
        QCOMPARE(onScreen, whole);
    }

    // The keyboard on the list stays in the body while a reload shows the spinner and comes
    // back to the list with the new page (it never lands on "Cancel" or "Send Template").
    void theListKeepsTheKeyboardOverAReload_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("listShown");
        QTest::newRow("a page") << customertest::page(2, 40) << true;
        QTest::newRow("no customers") << customertest::kEmpty << false;
    }
    void theListKeepsTheKeyboardOverAReload() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, listShown);
        WhatsAppCustomerSelectDialog* dialog = open();
        app->window.activateWindow();
        dialog->list()->setFocus();
        QVERIFY(dialog->list()->hasFocus());
        const QString path = QStringLiteral("/api/") + kCustomerList;
        env->server.setAnswer(path, FakeAnswer::json(answer).heldBack());
        dialog->chooseType(QString());
        QVERIFY(env->server.waitForHeld(path, 1));
        QVERIFY(dialog->showsSpinner());
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != dialog->cancelButton() && focused != dialog->sendButton());
        QVERIFY(focused && focused->isVisible());
        QVERIFY(env->server.releaseHeld(path));
        settle();
        QCOMPARE(dialog->list()->isVisible(), listShown);
        if (listShown)
            QVERIFY(dialog->list()->hasFocus());
        focused = QApplication::focusWidget();
        QVERIFY(focused != dialog->cancelButton() && focused != dialog->sendButton());
    }

    void rowTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("all") << "Ravi"
                             << "900"
                             << "91"
                             << "Acme"
                             << "Ravi" << QStringList{"Phone: +91 900", "Company: Acme"};
        QTest::newRow("no name") << ""
                                 << "900"
                                 << ""
                                 << ""
                                 << "Unnamed Customer" << QStringList{"Phone: 900"};
        QTest::newRow("no phone") << "Asha"
                                  << ""
                                  << "91"
                                  << ""
                                  << "Asha" << QStringList{};
    }
    void rowTexts() {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, code);
        QFETCH(QString, company);
        CustomerChoice customer;
        customer.id = 1;
        if (!name.isEmpty())
            customer.username = name;
        if (!phone.isEmpty())
            customer.phoneno = phone;
        if (!code.isEmpty())
            customer.countryCode = code;
        customer.companyName = company;
        QTEST(CustomerChoiceModel::titleOf(customer), "title");
        QTEST(CustomerChoiceModel::linesOf(customer), "lines");
        QFETCH(QStringList, lines);
        QCOMPARE(CustomerChoiceModel::lineCountOf(customer), int(lines.size()));
    }

    // A click anywhere on a row ticks it (the box or beside the name), a second one unticks it;
    // the spinner row takes no tick. The count, "Send Template" and the order follow.
    void aClickOnARowTogglesItsTick_data() {
        QTest::addColumn<int>("at"); // from the row's left edge; -1 its middle
        QTest::newRow("on the box") << corvane::CustomerChoiceDelegate::kSide + 4;
        QTest::newRow("on the name") << -1;
    }
    void aClickOnARowTogglesItsTick() {
        QFETCH(int, at);
        WhatsAppCustomerSelectDialog* dialog = open();
        dialog->layoutNow();
        clickRow(dialog, 2, at);
        clickRow(dialog, 0, at);
        QCOMPARE(checkOf(dialog, 2), Qt::Checked);
        QCOMPARE(checkOf(dialog, 1), Qt::Unchecked);
        QCOMPARE(dialog->result(), QStringLiteral("3,1"));
        QCOMPARE(dialog->countLabel()->text(), QStringLiteral("2 customer(s) selected"));
        QVERIFY(dialog->sendButton()->isEnabled());
        clickRow(dialog, 2, at);
        QCOMPARE(checkOf(dialog, 2), Qt::Unchecked);
        QCOMPARE(dialog->result(), QStringLiteral("1"));
        clickRow(dialog, 3); // the spinner row
        QCOMPARE(dialog->result(), QStringLiteral("1"));
        clickRow(dialog, 0, at);
        QVERIFY(!dialog->sendButton()->isEnabled());
        QCOMPARE(dialog->countLabel()->text(), QStringLiteral("0 customer(s) selected"));
    }

    // The keyboard: the arrows move the current row, Space ticks and unticks it.
    void spaceTogglesTheCurrentRow() {
        WhatsAppCustomerSelectDialog* dialog = open();
        dialog->layoutNow();
        QListView* list = dialog->list();
        list->setFocus();
        list->setCurrentIndex(dialog->rows()->index(0));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(dialog->result(), QStringLiteral("2"));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(dialog->result(), QStringLiteral("2,3"));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(dialog->result(), QStringLiteral("2"));
        QCOMPARE(dialog->countLabel()->text(), QStringLiteral("1 customer(s) selected"));
    }

    // Assistive tools read each row's name, its lines and its check state, which follows
    // "Select All (Visible)" and "Clear Selection"; no widget stands for a row.
    void rowsAreAccessibleCheckItems() {
        WhatsAppCustomerSelectDialog* dialog = open();
        dialog->layoutNow();
        QVERIFY(dialog->list()->viewport()->findChildren<QWidget*>().isEmpty());
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(dialog->list());
        QVERIFY(list);
        const auto cell = [&](int row) -> QAccessibleInterface* {
            for (int i = 0; i < list->childCount(); ++i) {
                QAccessibleInterface* child = list->child(i);
                if (child && child->text(QAccessible::Name) == QStringLiteral("C%1").arg(row + 1))
                    return child;
            }
            return nullptr;
        };
        dialog->setTicked(1, true);
        for (int row = 0; row < 3; ++row) {
            QAccessibleInterface* item = cell(row);
            QVERIFY2(item, qPrintable(QString::number(row)));
            QVERIFY(item->state().checkable);
            QCOMPARE(bool(item->state().checked), row == 1);
            QCOMPARE(item->text(QAccessible::Description),
                     QStringLiteral("Phone: +91 90000%1").arg(row + 1));
        }
        QTest::mouseClick(dialog->selectAllButton(), Qt::LeftButton);
        QVERIFY(cell(0)->state().checked && cell(2)->state().checked);
        QCOMPARE(dialog->result(), QStringLiteral("2,1,3"));
        QTest::mouseClick(dialog->clearButton(), Qt::LeftButton);
        QVERIFY(!cell(0)->state().checked && !cell(1)->state().checked);
    }

    // A name or a line wider than the row is cut with an ellipsis inside the row's margin; a
    // short one is drawn whole.
    void aLongTextIsCutWithinTheRow_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << 4 << false;
        QTest::newRow("long") << 200 << true;
    }
    void aLongTextIsCutWithinTheRow() {
        QFETCH(int, length);
        QFETCH(bool, cut);
        CustomerChoice customer;
        customer.id = 1;
        customer.username = QString(length, QLatin1Char('W'));
        customer.companyName = QString(length, QLatin1Char('M'));
        OneRow row(customer);
        auto& [view, rows, delegate, option] = row;
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            delegate.paint(&painter, option, rows.index(0));
        }
        const auto inkIn = [&image](int fromX, int toX) {
            for (int y = 0; y < image.height() - 1; ++y) // the divider is the last line
                for (int x = fromX; x < toX; ++x)
                    if (image.pixel(x, y) != qRgb(255, 255, 255))
                        return true;
            return false;
        };
        const int margin = image.width() - corvane::CustomerChoiceDelegate::kSide;
        QVERIFY(!inkIn(margin, image.width()));
        // A cut text reaches the last tenth of the row; four letters stay far from it.
        QCOMPARE(inkIn(margin - 30, margin), cut);
    }

    // A row's check box is drawn from a kept picture of its look: it is the box the style
    // draws for that state, palette and pixel ratio, painted a first and a second time.
    void theKeptCheckBoxIsTheStylesBox_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("otherPalette");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("unticked") << false << false << false << 1.0;
        QTest::newRow("ticked") << true << false << false << 1.0;
        QTest::newRow("ticked with focus") << true << true << false << 1.0;
        QTest::newRow("another palette") << true << false << true << 1.0;
        QTest::newRow("pixel ratio 2") << true << false << false << 2.0;
        QTest::newRow("pixel ratio 1.5, drawn in place") << true << false << false << 1.5;
    }
    void theKeptCheckBoxIsTheStylesBox() {
        QFETCH(bool, ticked);
        QFETCH(bool, focused);
        QFETCH(bool, otherPalette);
        QFETCH(qreal, ratio);
        CustomerChoice customer;
        customer.id = 1;
        customer.username = QStringLiteral("Ravi");
        OneRow row(customer);
        auto& [view, rows, delegate, option] = row;
        rows.setTicked(0, ticked);
        if (otherPalette) {
            // A first paint keeps the box of the view's palette.
            QImage first(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&first);
            delegate.paint(&painter, option, rows.index(0));
            option.palette.setColor(QPalette::Base, QColor(20, 90, 40));
            option.palette.setColor(QPalette::Text, QColor(250, 220, 0));
            option.palette.setColor(QPalette::Window, QColor(200, 30, 30));
        }
        if (focused)
            option.state |= QStyle::State_HasFocus;
        const QRect boxRect = delegate.checkBoxRect(option.rect);
        const auto blank = [&] {
            QImage image(option.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            return image;
        };
        QImage expected = blank();
        {
            QPainter painter(&expected);
            QStyleOptionButton box;
            box.rect = boxRect;
            box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
            if (focused)
                box.state |= QStyle::State_HasFocus;
            box.palette = option.palette;
            box.direction = option.direction;
            box.fontMetrics = option.fontMetrics;
            view.style()->drawControl(QStyle::CE_CheckBox, &box, &painter, &view);
        }
        const QRect inDevice(boxRect.topLeft() * ratio, boxRect.size() * ratio);
        const QImage want = expected.copy(inDevice);
        for (int round = 0; round < 2; ++round) {
            QImage image = blank();
            {
                QPainter painter(&image);
                delegate.paint(&painter, option, rows.index(0));
            }
            QCOMPARE(image.copy(inDevice), want);
        }
    }

    void typeEntries() {
        QStringList labels;
        for (const auto& entry : WhatsAppCustomerSelectDialog::typeEntries())
            labels << entry.second;
        QCOMPARE(labels,
                 QStringList({"All Types", "Customer", "Account customer", "Customer lead"}));
    }
};

VELKORA_TEST(CustomerSelectDialogTest)
#include "tst_customer_select_dialog.moc"
