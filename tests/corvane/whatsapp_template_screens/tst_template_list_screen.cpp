// The template list screen offscreen: what a card shows and offers, the spinner, the empty
// texts, paging by scrolling, the sync spinner, delete after confirming and a send to the
// customers ticked in the dialog.
#include "customer_answers.h"
#include "support/open_requests.h"
#include "support/test_registry.h"

#include "corvane/whatsapp_templates/template_fixture.h"

#include "corvane/screens/whatsapp/templates/whatsapp_customer_select_dialog.h"
#include "corvane/screens/whatsapp/templates/whatsapp_template_list_screen.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_badge_colours.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_list_card.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/yes_no_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using corvane::WhatsAppTemplateListItem;
using corvane::WhatsAppTemplateListScreen;
using templatetest::kList;
using templatetest::listAnswer;
using templatetest::templates;
using testsupport::FakeAnswer;

namespace {

// Bare names, as env.answer and env.requestsTo take them; calls on env.server need "/api/" in
// front.
const QString kDelete = QStringLiteral("whatsapp_template_delete");
const QString kSend = QStringLiteral("user_whatsapp_template_send_msg");
const QString kTemplateSync = QStringLiteral("whatsapp_template_sync");

} // namespace

// Each test sets the fake server's answers first and opens the screen afterwards, since opening
// already asks for the first page. The checks then read the built cards, the controller and the
// requests that arrived.
class TemplateListScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<templatetest::Fixture> f;

    // Returns once the first load has ended and what followed it has settled, so callers find the
    // rows in place. It does not suit a test that holds back the list answer, because the loading
    // would not end while this waits; such a test pushes the screen itself.
    WhatsAppTemplateListScreen* open() {
        f->window.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new WhatsAppTemplateListScreen();
            },
            QStringLiteral("/whatsappTemplates"));
        auto* screen = qobject_cast<WhatsAppTemplateListScreen*>(f->window.navigator.currentPage());
        hometest::spinUntil([screen] { return !screen->controller()->isLoading.get(); });
        f->settle();
        return screen;
    }
    // Finds a card's action button by its object name, which equals the action's title. The layout
    // is forced first because cards are built by it. Null means that the card lacks the action, or
    // that the row has no card yet, so the row should be one in view.
    QAbstractButton* action(WhatsAppTemplateListScreen* screen, int row, const char* name) {
        screen->list()->layoutNow();
        QWidget* card = screen->list()->cardAt(row);
        return card ? card->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
    }

private slots:
    void init() {
        f = std::make_unique<templatetest::Fixture>();
        // The dialog lock is kept by the helper class and outlives the fixture, so a test that
        // ended with a dialog open would otherwise block the dialogs of the next.
        corvane::AppDialogHelper::resetLock();
    }
    void cleanup() { f.reset(); }

    void cardModel_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("isDelete");
        QTest::addColumn<bool>("body");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QStringList>("actions");
        // Holds a status whose badge colours the row's own status must share. The test compares
        // the two results, so no colour value is written down here.
        QTest::addColumn<QString>("colourOf");
        // Case does not matter for what is offered or for the colour: "approved" gets Send
        // Template and the colours of "APPROVED". The badge still shows the spelling that came in.
        QTest::newRow("approved lower case")
            << "approved" << true << true << "approved"
            << QStringList{"Send Template", "View Report", "Edit Template", "Delete Template"}
            << "APPROVED";
        // A missing status is shown and coloured as PENDING, and without the delete flag only the
        // report is left.
        QTest::newRow("no status")
            << "" << false << true << "PENDING" << QStringList{"View Report"} << "PENDING";
        // The delete flag brings both Edit and Delete, whatever the status; Send Template stays
        // away as the template is not approved.
        QTest::newRow("in review, deletable, no body")
            << "IN_REVIEW" << true << false << "IN_REVIEW"
            << QStringList{"View Report", "Edit Template", "Delete Template"} << "PENDING";
        QTest::newRow("rejected") << "REJECTED" << false << true << "REJECTED"
                                  << QStringList{"View Report"} << "REJECTED";
        // Two unknown words must get the same colours, which shows that both fall back to one
        // default.
        QTest::newRow("other") << "PAUSED" << false << true << "PAUSED"
                               << QStringList{"View Report"} << "anything";
    }
    void cardModel() {
        QFETCH(QString, status);
        QFETCH(bool, isDelete);
        QFETCH(bool, body);
        QFETCH(QString, badge);
        QFETCH(QStringList, actions);
        QFETCH(QString, colourOf);
        WhatsAppTemplateListItem item;
        item.id = 3;
        // The empty cell stands for a status that was never set, so the field is left alone and
        // not filled with an empty text.
        if (!status.isEmpty())
            item.templateStatus = status;
        item.isDelete = isDelete;
        if (body)
            item.templateBody = QStringLiteral("Hi {{1}}");
        const auto model = WhatsAppTemplateListScreen::cardModel(item);
        // The item has no name, category or language, so the title, "UTILITY" and "en" checked
        // here are the defaults.
        QCOMPARE(model.title, QStringLiteral("Unnamed Template"));
        QCOMPARE(model.badgeText, badge);
        QCOMPARE(model.actions, actions);
        QCOMPARE(model.hasPreview, body);
        QCOMPARE(model.category, QStringLiteral("UTILITY"));
        QCOMPARE(model.language, QStringLiteral("en"));
        // Without a status the colours are looked up by the badge text, "PENDING".
        QCOMPARE(corvane::WhatsAppBadgeColours::ofTemplateStatus(status.isEmpty() ? badge : status),
                 corvane::WhatsAppBadgeColours::ofTemplateStatus(colourOf));
        // The built card shows the same.
        WhatsAppTemplateListScreen* screen = open();
        // The test owns the card it had built. The pointer deletes it when the function ends,
        // before cleanup() takes the screen down.
        std::unique_ptr<corvane::WhatsAppListCard> card(screen->buildCard(item));
        QCOMPARE(card->badgeLabel()->text(), badge);
        QCOMPARE(card->preview() != nullptr, body);
        QStringList shown;
        // Children are found in the order they were added, so the comparison below checks the
        // order of the actions as well as their names.
        for (auto* button : card->footer()->findChildren<QAbstractButton*>())
            shown << button->accessibleName();
        QCOMPARE(shown, actions);
    }

    // Works without a screen or a server. The question uses the same default name as the card, so
    // an unnamed template does not leave empty quotes.
    void deleteMessageNamesTheTemplate() {
        WhatsAppTemplateListItem item;
        QCOMPARE(WhatsAppTemplateListScreen::deleteMessage(item),
                 QStringLiteral("Are you sure you want to delete \"Unnamed Template\"? This "
                                "action cannot be undone."));
    }

    void emptyTexts_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("text");
        QTest::newRow("no search") << ""
                                   << "No Templates Found";
        QTest::newRow("a search") << "zz"
                                  << "No message templates match your search.";
    }
    void emptyTexts() {
        QFETCH(QString, search);
        // Both rows get the same empty list, so the text can differ only through the search.
        f->env.answer(kList, listAnswer(templates(0)));
        WhatsAppTemplateListScreen* screen = open();
        if (!search.isEmpty()) {
            screen->controller()->updateSearch(search);
            // The search does not run at once but after a delay measured on the fixture's clock.
            // Moving that clock on by 500 lets it run without a real wait, and settling then lets
            // its answer come in.
            f->env.clock.advance(500);
            f->settle();
        }
        auto* empty = qobject_cast<corvane::EmptyStateWidget*>(screen->list()->placeholder());
        QVERIFY(empty);
        QTEST(empty->shownText(), "text");
    }

    void aFirstLoadShowsOnlyTheSpinner() {
        // Holding the answer keeps the first load open for as long as the checks need. That rules
        // out open(), which waits for the load to end, hence the push by hand.
        f->env.server.setAnswer(QStringLiteral("/api/") + kList,
                                FakeAnswer::json(listAnswer(templates(2))).heldBack());
        f->window.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new WhatsAppTemplateListScreen();
            },
            QStringLiteral("/whatsappTemplates"));
        auto* screen = qobject_cast<WhatsAppTemplateListScreen*>(f->window.navigator.currentPage());
        // The request has reached the server and its answer has not gone out, so the spinner
        // checked next belongs to a load that is truly under way.
        QVERIFY(hometest::spinUntil([this] { return f->listRequests() == 1; }));
        QVERIFY(screen->showsSpinner());
        f->env.server.releaseHeld();
        QVERIFY(hometest::spinUntil([screen] { return !screen->showsSpinner(); }));
        QCOMPARE(screen->list()->rowCount(), 2);
    }

    // "pages" is the number of pages the server reports, and "requests" the total expected after
    // scrolling, the first load included.
    void scrollingLoadsTheNextPageOnlyWhileThereIsOne_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("requests");
        QTest::newRow("more pages") << 2 << 2;
        QTest::newRow("last page") << 1 << 1;
    }
    void scrollingLoadsTheNextPageOnlyWhileThereIsOne() {
        QFETCH(int, pages);
        f->env.answer(kList, listAnswer(templates(12), pages));
        WhatsAppTemplateListScreen* screen = open();
        QCOMPARE(f->listRequests(), 1);
        // Set only after the first page is in, so these three rows can be used by nothing but the
        // request that the scrolling makes.
        f->env.answer(kList, listAnswer(templates(3, 100), pages));
        screen->list()->layoutNow();
        QScrollBar* bar = screen->list()->verticalScrollBar();
        // Twelve rows have to overflow the view. If they did not, setting the bar to its maximum
        // would move nothing and the case with one page would pass without testing anything.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QFETCH(int, requests);
        // With a single page no second request is due, so there is nothing to wait for; the checks
        // below make sure that none comes.
        if (requests > 1)
            QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kList, requests));
        // Every answer is read and a round trip is back: no further page follows.
        QTRY_VERIFY(testsupport::noOpenRequests());
        f->settle();
        QCOMPARE(f->listRequests(), requests);
        if (pages == 2) {
            // The next page is asked for by number, sent as a JSON integer and not as text.
            QCOMPARE(hometest::bodyOf(f->env.requestsTo(kList).last()).at("page").as_int64(), 2);
            // The new rows are added to the old ones, 12 + 3 = 15; replacing them would leave 3.
            QTRY_COMPARE(screen->controller()->templates.size(), 15);
        }
    }

    // A row's card (with its preview) is built only once the row shows; until then the row
    // stands in at the height measured before, and the card comes when the row is scrolled to.
    void cardsAreBuiltOnlyForRowsInView() {
        f->env.answer(kList, listAnswer(templates(12)));
        WhatsAppTemplateListScreen* screen = open();
        corvane::PagedListView* list = screen->list();
        list->layoutNow();
        const QRect view = list->viewport()->rect();
        int shown = 0, standing = 0;
        for (int row = 0; row < list->rowCount(); ++row) {
            // A row may have no widget at all yet. Such rows count neither as shown nor as
            // standing in.
            QWidget* holder = list->cardAt(row);
            if (holder == nullptr)
                continue;
            const bool inView = holder->geometry().intersects(view);
            const bool hasCard = holder->findChild<corvane::WhatsAppListCard*>() != nullptr;
            // Checks both directions at once: a row in view must have its card, and a holder out
            // of view must not. The row number is printed if it fails.
            QVERIFY2(hasCard == inView, qPrintable(QString::number(row)));
            (inView ? shown : standing) += 1;
        }
        // Both kinds must have occurred. If every holder were in view, or none, the loop above
        // would have tested only half of the rule.
        QVERIFY(shown > 0);
        QVERIFY(standing > 0);
        const int last = list->rowCount() - 1;
        // Scrolling alone is not relied on to build the card; the layout forced right after it
        // does that before the checks.
        list->ensureRowVisible(last);
        list->layoutNow();
        QVERIFY(list->cardAt(last) != nullptr);
        QVERIFY(list->cardAt(last)->findChild<corvane::WhatsAppListCard*>() != nullptr);
        // Its place is its measured height: the next row starts where the card ends.
        QCOMPARE(list->cardAt(last)->height(),
                 list->cardAt(last)->heightForWidth(list->cardAt(last)->width()));
        // Below the last row only the end gap follows, so its top plus its height must be the
        // content height less that gap. A row still counted at an estimated height would break the
        // sum.
        QCOMPARE(list->rowTop(last) + list->cardAt(last)->height(),
                 list->contentHeight() - corvane::PagedListView::endGap);
    }

    // A page landing on the list: right after the list's layout, before any further event, the
    // cards in view are at their own size (a card used to be painted at 100 x 30, empty, and
    // laid out a turn later), each row as high as its card with the gap, and the rows placed
    // as they stay once the events have run.
    void cardsInViewHaveTheirSizeInTheFrameThatShowsThem() {
        f->env.answer(kList, listAnswer(templates(12)));
        WhatsAppTemplateListScreen* screen = open();
        corvane::WhatsAppTemplateController* c = screen->controller();
        const QList<WhatsAppTemplateListItem> rows = c->templates.get();
        // The rows are taken out and put back through the controller, with no request in between.
        // The layout after assignAll is therefore the first one that sees them, and nothing may
        // run the events before the sizes are read.
        c->templates.clear();
        f->settle();
        c->templates.assignAll(rows);
        corvane::PagedListView* list = screen->list();
        list->layoutNow();
        const QRect view = list->viewport()->rect();
        // Notes the top and height of each row in view. It is taken once before the events run and
        // once after, so any later shift or resize shows up as a difference.
        const auto placed = [list, view] {
            QList<QPair<int, int>> tops;
            for (int row = 0; row < list->rowCount(); ++row) {
                QWidget* holder = list->cardAt(row);
                if (holder != nullptr && holder->geometry().intersects(view))
                    tops.append({list->rowTop(row), holder->height()});
            }
            return tops;
        };
        int shown = 0;
        for (int row = 0; row < list->rowCount(); ++row) {
            QWidget* holder = list->cardAt(row);
            if (holder == nullptr || !holder->geometry().intersects(view))
                continue;
            auto* card = holder->findChild<corvane::WhatsAppListCard*>();
            QVERIFY2(card != nullptr && card->isVisible(), qPrintable(QString::number(row)));
            QCOMPARE(card->width(), holder->width());
            // A card whose height depends on its width has to be measured at the width it really
            // got; the size hint counts only for one without that dependence.
            QCOMPARE(card->height(), card->hasHeightForWidth() ? card->heightForWidth(card->width())
                                                               : card->sizeHint().height());
            // The preview must already follow the card's width, 34 less than it: a card 400 wide
            // has a preview of 366. A card without a body has no preview to measure.
            if (card->preview() != nullptr)
                QCOMPARE(card->preview()->width(), card->width() - 34);
            QCOMPARE(holder->height(), holder->heightForWidth(holder->width()));
            // The gap is part of the holder's height, so rows follow each other with nothing in
            // between. The last row has no next one to compare with.
            if (row + 1 < list->rowCount())
                QCOMPARE(list->rowTop(row + 1), list->rowTop(row) + holder->height());
            ++shown;
        }
        // Without a single row in view the loop would have checked nothing.
        QVERIFY(shown > 0);
        const auto painted = placed();
        f->settle();
        QCOMPARE(placed(), painted);
    }

    // The "+" button floats over the rows; a scroll step must still copy what stays in view:
    // only the cards in the exposed strip or under the button are painted, and what the screen
    // shows afterwards is what a full paint draws (no trace of the button where the copy moved
    // its pixels). The button stays on top, in its place, and keeps the keyboard focus.
    void aScrollStepPaintsOnlyWhatItExposes_data() {
        // Positive steps scroll down and negative ones up, in the units of the scroll bar.
        QTest::addColumn<int>("by");
        QTest::addColumn<bool>("buttonFocused");
        QTest::newRow("a wheel notch down") << 100 << false;
        QTest::newRow("a short step down") << 40 << false;
        QTest::newRow("a wheel notch up") << -100 << false;
        QTest::newRow("a short step up") << -40 << false;
        QTest::newRow("with the button focused") << 100 << true;
    }
    void aScrollStepPaintsOnlyWhatItExposes() {
        QFETCH(int, by);
        QFETCH(bool, buttonFocused);
        f->env.answer(kList, listAnswer(templates(40)));
        WhatsAppTemplateListScreen* screen = open();
        corvane::PagedListView* list = screen->list();
        QScrollBar* bar = list->verticalScrollBar();
        // A step as the event loop runs it: the scroll, what it posted, then the paint.
        const auto step = [&](int delta) {
            bar->setValue(bar->value() + delta);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        };
        // Scrolled notch by notch past the totals, as a reader does: every row above has been
        // in view and has its measured height (a jump leaves them at the mean, and each row
        // measured then moves them all).
        for (int i = 0; i < 12; ++i)
            step(100);
        // The position is noted after the warm-up, so that the button can be shown to stay put
        // while the rows move under it.
        QWidget* button = screen->addButton();
        const QPoint place = button->pos();
        if (buttonFocused) {
            // A widget has the keyboard focus only in the active window, and offscreen nothing
            // activates the window by itself.
            QApplication::setActiveWindow(&f->window.window);
            button->setFocus(Qt::TabFocusReason);
            QVERIFY(button->hasFocus());
        }
        // Counts paint events per widget and returns false, so every event still reaches its
        // widget and the painting is not changed by the counting.
        struct PaintCounter : QObject {
            QHash<QObject*, int> paints;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    ++paints[watched];
                return false;
            }
        } counter;
        QWidget* page = list->viewport();
        // Collected after the warm-up steps, so their paints are not counted. A card built during
        // the measured step is not in this list either, and has to be painted anyway.
        QList<corvane::WhatsAppListCard*> cards = page->findChildren<corvane::WhatsAppListCard*>();
        QVERIFY(!cards.isEmpty());
        for (corvane::WhatsAppListCard* card : cards)
            card->installEventFilter(&counter);
        step(by);
        // The button is not a child of the viewport, so its place is mapped into the viewport's
        // coordinates, where the cards are compared with it.
        const QRect underButton(page->mapFrom(button->parentWidget(), button->pos()),
                                button->size());
        // The strip that the step brings into view. With a page 600 high, a step of 100 exposes y
        // 500 to 599 at the bottom, and a step of -40 exposes y 0 to 39 at the top.
        const QRect exposed = by > 0 ? QRect(0, page->height() - by, page->width(), by)
                                     : QRect(0, 0, page->width(), -by);
        int untouched = 0;
        for (corvane::WhatsAppListCard* card : cards) {
            const QRect onPage(card->mapTo(page, QPoint()), card->size());
            // Cards out of view, in the strip or near the button may be painted. The button counts
            // twice: where it is, and where the copy took its pixels. After a step of 100 its
            // image lands 100 higher, and the cards there must be painted over it.
            if (!onPage.intersects(page->rect()) || onPage.intersects(exposed) ||
                onPage.intersects(underButton.united(underButton.translated(0, -by))))
                continue;
            ++untouched;
            QVERIFY2(counter.paints.value(card) == 0, qPrintable(card->accessibleName()));
        }
        // At least one card must have been left to the copy, or the check above was never made.
        QVERIFY(untouched > 0);
        QCOMPARE(button->pos(), place);
        QVERIFY(button->isVisible());
        // Among siblings the last child is drawn on top, so this shows that the button was not
        // covered or restacked.
        QCOMPARE(button->parentWidget()->children().last(), button);
        QCOMPARE(button->hasFocus(), buttonFocused);
        QWidget& window = f->window.window;
        // Reads the pixels as the step left them on the screen, while grab() below has every
        // widget draw itself anew. Both are brought to one format so that only the picture can
        // differ.
        const QImage shown = window.screen()
                                 ->grabWindow(window.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), drawn.size());
        QVERIFY(shown == drawn);
    }

    // The column is the HTTP status of the answer. A failed sync must bring the button back just
    // as a successful one does, or the user could not try again.
    void syncShowsTheSpinnerUntilItEnds_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("success") << 200;
        QTest::newRow("failure") << 500;
    }
    void syncShowsTheSpinnerUntilItEnds() {
        QFETCH(int, status);
        // Held back so that the spinner stays long enough to be seen.
        f->env.server.setAnswer(
            QStringLiteral("/api/") + kTemplateSync,
            FakeAnswer::json(R"({"status":1,"message":"ok"})", status).heldBack());
        WhatsAppTemplateListScreen* screen = open();
        QVERIFY(screen->syncButton()->isVisible());
        QTest::mouseClick(qobject_cast<QAbstractButton*>(screen->syncButton()), Qt::LeftButton);
        QVERIFY(hometest::spinUntil([screen] { return screen->syncSpinner()->isVisible(); }));
        // The spinner takes the button's place; the two are not on show together.
        QVERIFY(!screen->syncButton()->isVisible());
        QVERIFY(f->env.server.waitForRequestsTo(QStringLiteral("/api/") + kTemplateSync, 1));
        // releaseHeld tells whether there was an answer to let go. It is tried again until there
        // was one, since a request that is counted need not have its answer waiting yet.
        hometest::spinUntil([this] { return f->env.server.releaseHeld(); });
        QVERIFY(hometest::spinUntil([screen] { return !screen->controller()->isSyncing.get(); }));
        QVERIFY(hometest::spinUntil([screen] { return screen->syncButton()->isVisible(); }));
        QVERIFY(!screen->syncSpinner()->isVisible());
    }

    void deletePostsTheIdAndReloadsOnce_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("delete") << true;
        QTest::newRow("cancel") << false;
    }
    void deletePostsTheIdAndReloadsOnce() {
        QFETCH(bool, confirm);
        auto rows = templates(2);
        // Only the first row may be deleted, so the second one shows that the button depends on
        // the flag of its own row.
        rows.at(0).as_object()["is_delete"] = true;
        f->env.answer(kList, listAnswer(rows));
        f->env.answer(kDelete, R"({"status":1,"message":"Deleted"})");
        WhatsAppTemplateListScreen* screen = open();
        QAbstractButton* remove = action(screen, 0, "Delete Template");
        QVERIFY(remove);
        QVERIFY(action(screen, 1, "Delete Template") == nullptr);
        QTest::mouseClick(remove, Qt::LeftButton);
        corvane::YesNoDialog* dialog = nullptr;
        // The dialog is looked up in the whole window until it is there, and the pointer is kept
        // for the clicks below.
        QVERIFY(hometest::spinUntil([&] {
            dialog = f->window.window.findChild<corvane::YesNoDialog*>();
            return dialog != nullptr;
        }));
        // Counted with the dialog open, so that a list request seen later can only be the reload
        // after the delete.
        const int before = f->listRequests();
        QTest::mouseClick(confirm ? dialog->dialog()->confirmButton()
                                  : dialog->dialog()->cancelButton(),
                          Qt::LeftButton);
        if (confirm)
            QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kDelete, 1));
        // The delete is followed by the reload, so the counts are taken only once no request is
        // open and the screen has settled. For "cancel" this also gives an unwanted request time
        // to show.
        QTRY_VERIFY(testsupport::noOpenRequests());
        f->settle();
        QCOMPARE(int(f->env.requestsTo(kDelete).size()), confirm ? 1 : 0);
        if (confirm)
            QCOMPARE(hometest::textOf(f->env.requestsTo(kDelete).first(), "id"),
                     QStringLiteral("1"));
        // Exactly one reload after a delete, and none after a cancel.
        QCOMPARE(f->listRequests(), before + (confirm ? 1 : 0));
    }

    void sendPostsTheTickedCustomersWithTheTemplate_data() {
        QTest::addColumn<bool>("send");
        QTest::newRow("two ticked") << true;
        QTest::newRow("dismissed") << false;
    }
    void sendPostsTheTickedCustomersWithTheTemplate() {
        QFETCH(bool, send);
        // Three customers with the ids 20, 21 and 22.
        f->env.answer(QStringLiteral("customer_list"), customertest::page(3, 20));
        f->env.answer(kSend, R"({"status":1,"message":"Sent"})");
        WhatsAppTemplateListScreen* screen = open();
        const int before = f->listRequests();
        QTest::mouseClick(action(screen, 1, "Send Template"), Qt::LeftButton);
        corvane::WhatsAppCustomerSelectDialog* dialog = nullptr;
        QVERIFY(hometest::spinUntil([&] {
            dialog = f->window.window.findChild<corvane::WhatsAppCustomerSelectDialog*>();
            // The dialog appears before its customers do. Ticking has to wait until all three rows
            // are loaded, because it goes by row index.
            return dialog != nullptr && dialog->loadedCount() == 3;
        }));
        // Ticked from the bottom up on purpose of the check below: the ids are sent in the order
        // of ticking, so rows 2 and 0 give "22,20" and not "20,22".
        dialog->setTicked(2, true);
        dialog->setTicked(0, true);
        // The ticks are made in both cases, so after a cancel the missing request is due to the
        // button and not to an empty choice.
        QTest::mouseClick(send ? dialog->sendButton() : dialog->cancelButton(), Qt::LeftButton);
        if (send)
            QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kSend, 1));
        QTRY_VERIFY(testsupport::noOpenRequests());
        f->settle();
        const auto sends = f->env.requestsTo(kSend);
        QCOMPARE(int(sends.size()), send ? 1 : 0);
        if (send) {
            QCOMPARE(hometest::textOf(sends.first(), "customer_id"), QStringLiteral("22,20"));
            QCOMPARE(hometest::textOf(sends.first(), "template_id"), QStringLiteral("2"));
        }
        // Sending changes no template, so the list is not loaded again.
        QCOMPARE(f->listRequests(), before);
    }
};

// Registers the class with the test runner; the .moc include behind it supplies the meta-object
// code for the Q_OBJECT class defined above.
VELKORA_TEST(TemplateListScreenTest)
#include "tst_template_list_screen.moc"
