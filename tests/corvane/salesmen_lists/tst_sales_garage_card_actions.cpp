// The business card's painted round buttons ("Call", "WhatsApp", "Visit history"): where a
// click counts (the circle, not the square's corners nor the card around it), the keyboard
// (Tab through the available buttons, Shift+Tab back, Enter and Space run the one it is on, a
// busy button passes the keyboard on), the cursor and tooltip under the mouse, and what
// assistive tools read (a child button per action with its name, disabled without a phone,
// pressed through its action).
#include "support/test_registry.h"

#include "corvane/widget/cards/sales/sales_garage_card.h"
#include "platform/async/completion.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>

using corvane::SalesGarageCard;
using CardAction = SalesGarageCard::CardAction;

Q_DECLARE_METATYPE(CardAction)

namespace {

void settle() {
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// A business card between two plain buttons in a shown window, counting what its actions ran.
struct Host {
    QWidget window;
    QPushButton* before = nullptr;
    QPushButton* after = nullptr;
    SalesGarageCard* card = nullptr;
    int calls = 0;
    int messages = 0;
    int histories = 0;
    int taps = 0;
    // While set, a call runs until it is completed.
    std::shared_ptr<platform::async::detail::Completion> holdCall;

    explicit Host(bool phone, bool holdCalls = false) {
        if (holdCalls)
            holdCall = std::make_shared<platform::async::detail::Completion>();
        SalesGarageCard::Params params;
        params.layout = SalesGarageCard::Layout::Business;
        params.values.name = QStringLiteral("Shree Ganesh Auto Works");
        params.values.category = QStringLiteral("Garage");
        if (phone)
            params.values.phone = QStringLiteral("9800000000");
        params.onCall = [this, hold = holdCall]() -> QCoro::Task<> {
            ++calls;
            if (hold)
                co_await platform::async::detail::Completion::wait(hold);
        };
        params.onWhatsApp = [this]() -> QCoro::Task<> {
            ++messages;
            co_return;
        };
        params.onTap = [this]() -> QCoro::Task<> {
            ++taps;
            co_return;
        };
        params.onHistory = [this](QWidget*) { ++histories; };
        auto* column = new QVBoxLayout(&window);
        before = new QPushButton(QStringLiteral("Before"));
        card = new SalesGarageCard(std::move(params));
        after = new QPushButton(QStringLiteral("After"));
        column->addWidget(before);
        column->addWidget(card);
        column->addWidget(after);
        window.resize(400, 420);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("The card's window did not become active");
        settle();
    }
    ~Host() {
        if (holdCall)
            holdCall->complete();
        settle();
    }

    [[nodiscard]] QList<int> counts() const { return {calls, messages, histories, taps}; }
};

QPoint placeOn(const SalesGarageCard& card, const QString& place) {
    const QRect call = card.actionRect(CardAction::Call);
    if (place == QLatin1String("call"))
        return call.center();
    if (place == QLatin1String("call corner"))
        return call.topLeft() + QPoint(1, 1);
    if (place == QLatin1String("whatsapp"))
        return card.actionRect(CardAction::WhatsApp).center();
    if (place == QLatin1String("history"))
        return card.actionRect(CardAction::History).center();
    if (place == QLatin1String("between"))
        return QPoint(call.right() + 4, call.center().y());
    return QPoint(20, 150); // the texts
}

} // namespace

class SalesGarageCardActionsTest : public QObject {
    Q_OBJECT
private slots:
    // Counts: calls, messages, histories, card taps.
    void clicksByPlace_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("call") << u"call"_qs << true << QList<int>{1, 0, 0, 0};
        QTest::newRow("whatsapp") << u"whatsapp"_qs << true << QList<int>{0, 1, 0, 0};
        QTest::newRow("history") << u"history"_qs << true << QList<int>{0, 0, 1, 0};
        QTest::newRow("history without phone") << u"history"_qs << false << QList<int>{0, 0, 1, 0};
        // The square's corner is outside the circle: neither the button nor the card.
        QTest::newRow("corner of the call square")
            << u"call corner"_qs << true << QList<int>{0, 0, 0, 0};
        QTest::newRow("disabled call") << u"call"_qs << false << QList<int>{0, 0, 0, 0};
        QTest::newRow("disabled whatsapp") << u"whatsapp"_qs << false << QList<int>{0, 0, 0, 0};
        QTest::newRow("between two buttons") << u"between"_qs << true << QList<int>{0, 0, 0, 1};
        QTest::newRow("the texts") << u"texts"_qs << true << QList<int>{0, 0, 0, 1};
    }
    void clicksByPlace() {
        QFETCH(QString, place);
        QFETCH(bool, phone);
        QFETCH(QList<int>, counts);
        Host host(phone);
        QTest::mouseClick(host.card, Qt::LeftButton, {}, placeOn(*host.card, place));
        settle();
        QCOMPARE(host.counts(), counts);
    }

    // A press on a button and the release off it (on the card) runs nothing.
    void aPressDraggedOffTheButtonRunsNothing() {
        Host host(true);
        QTest::mousePress(host.card, Qt::LeftButton, {}, placeOn(*host.card, u"call"_qs));
        QTest::mouseRelease(host.card, Qt::LeftButton, {}, placeOn(*host.card, u"texts"_qs));
        settle();
        QCOMPARE(host.counts(), (QList<int>{0, 0, 0, 1}));
        host.taps = 0;
        QTest::mousePress(host.card, Qt::LeftButton, {}, placeOn(*host.card, u"texts"_qs));
        QTest::mouseRelease(host.card, Qt::LeftButton, {}, placeOn(*host.card, u"whatsapp"_qs));
        settle();
        QCOMPARE(host.counts(), (QList<int>{0, 0, 0, 0}));
    }

    void tabOrder_data() {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QList<CardAction>>("stops");
        QTest::newRow("tab") << true << false
                             << QList<CardAction>{CardAction::Call, CardAction::WhatsApp,
                                                  CardAction::History};
        QTest::newRow("shift+tab")
            << true << true
            << QList<CardAction>{CardAction::History, CardAction::WhatsApp, CardAction::Call};
        QTest::newRow("tab without phone")
            << false << false << QList<CardAction>{CardAction::History};
        QTest::newRow("shift+tab without phone")
            << false << true << QList<CardAction>{CardAction::History};
    }
    void tabOrder() {
        QFETCH(bool, phone);
        QFETCH(bool, backwards);
        QFETCH(QList<CardAction>, stops);
        Host host(phone);
        QWidget* start = backwards ? host.after : host.before;
        QWidget* end = backwards ? host.before : host.after;
        start->setFocus(Qt::OtherFocusReason);
        const Qt::Key key = backwards ? Qt::Key_Backtab : Qt::Key_Tab;
        QList<CardAction> seen;
        for (int i = 0; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY2(host.card->hasFocus(), qPrintable(QString::number(i)));
            seen.append(*host.card->focusedAction());
        }
        QCOMPARE(seen, stops);
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(QApplication::focusWidget(), end);
    }

    // The key runs the button the keyboard is on; counts as in clicksByPlace.
    void keysRunTheButton_data() {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("space on call") << 1 << int(Qt::Key_Space) << QList<int>{1, 0, 0, 0};
        QTest::newRow("enter on whatsapp") << 2 << int(Qt::Key_Enter) << QList<int>{0, 1, 0, 0};
        QTest::newRow("return on history") << 3 << int(Qt::Key_Return) << QList<int>{0, 0, 1, 0};
        QTest::newRow("a letter") << 1 << int(Qt::Key_A) << QList<int>{0, 0, 0, 0};
    }
    void keysRunTheButton() {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QList<int>, counts);
        Host host(true);
        host.before->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(host.card->hasFocus());
        QTest::keyClick(host.card, Qt::Key(key));
        settle();
        QCOMPARE(host.counts(), counts);
    }

    // A button that turns busy passes the keyboard on to the next one; the busy one is
    // skipped by Tab until its action ends.
    void aBusyButtonPassesTheKeyboardOn() {
        Host host(true, true);
        host.before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(host.card->focusedAction(), CardAction::Call);
        QTest::keyClick(host.card, Qt::Key_Space);
        settle();
        QVERIFY(host.card->isActionBusy(CardAction::Call));
        QCOMPARE(host.card->focusedAction(), CardAction::WhatsApp);
        QTest::keyClick(host.card, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), host.before);
        QTest::keyClick(host.before, Qt::Key_Tab);
        QCOMPARE(host.card->focusedAction(), CardAction::WhatsApp);
        host.holdCall->complete();
        settle();
        QVERIFY(!host.card->isActionBusy(CardAction::Call));
        QTest::keyClick(host.card, Qt::Key_Backtab);
        QCOMPARE(host.card->focusedAction(), CardAction::Call);
        QCOMPARE(host.calls, 1);
    }

    // The cursor is the hand over the card and its available buttons, the arrow over a
    // disabled one; each button shows its name as its tooltip.
    void cursorAndTooltipFollowTheButton_data() {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<CardAction>("action");
        QTest::addColumn<int>("cursor");
        QTest::newRow("call") << true << CardAction::Call << int(Qt::PointingHandCursor);
        QTest::newRow("disabled call") << false << CardAction::Call << int(Qt::ArrowCursor);
        QTest::newRow("disabled whatsapp") << false << CardAction::WhatsApp << int(Qt::ArrowCursor);
        QTest::newRow("history") << false << CardAction::History << int(Qt::PointingHandCursor);
    }
    void cursorAndTooltipFollowTheButton() {
        QFETCH(bool, phone);
        QFETCH(CardAction, action);
        QFETCH(int, cursor);
        Host host(phone);
        const QPoint at = host.card->actionRect(action).center();
        QTest::mouseMove(host.card, at);
        settle();
        QCOMPARE(int(host.card->cursor().shape()), cursor);
        QTest::mouseMove(host.card, placeOn(*host.card, u"texts"_qs));
        settle();
        QCOMPARE(int(host.card->cursor().shape()), int(Qt::PointingHandCursor));
        QHelpEvent help(QEvent::ToolTip, at, host.card->mapToGlobal(at));
        QApplication::sendEvent(host.card, &help);
        QCOMPARE(QToolTip::text(), SalesGarageCard::actionName(action));
        QToolTip::hideText();
    }

    // A card built under the mouse takes the hand, or the arrow over a disabled button, as the
    // mouse comes onto it (its cursor and mouse moves are taken then, not when it is built).
    void cursorOnEnteringTheCard_data() {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("cursor");
        QTest::newRow("texts") << true << u"texts"_qs << int(Qt::PointingHandCursor);
        QTest::newRow("call") << true << u"call"_qs << int(Qt::PointingHandCursor);
        QTest::newRow("disabled call") << false << u"call"_qs << int(Qt::ArrowCursor);
    }
    void cursorOnEnteringTheCard() {
        QFETCH(bool, phone);
        QFETCH(QString, place);
        QFETCH(int, cursor);
        Host host(phone);
        const QPoint at = placeOn(*host.card, place);
        QEnterEvent enter(at, host.card->mapTo(&host.window, at), host.card->mapToGlobal(at));
        QApplication::sendEvent(host.card, &enter);
        QCOMPARE(int(host.card->cursor().shape()), cursor);
        QVERIFY(host.card->hasMouseTracking());
    }

    // The style's polish of a card is taken as done only after a card under the same style
    // and app sheet was polished without change: a sheet that gives the card a font (the
    // app's or an ancestor's) reaches every card, and one that names nothing leaves each
    // card as the first.
    void sheetsReachEveryCard_data() {
        QTest::addColumn<QString>("appSheet");
        QTest::addColumn<QString>("hostSheet");
        QTest::addColumn<int>("pixelSize"); // -1: the host's font
        QTest::newRow("app sheet naming nothing")
            << u"QPushButton { color: red; }"_qs << QString() << -1;
        QTest::newRow("app sheet naming the card")
            << u"#salesGarageCard { font-size: 31px; }"_qs << QString() << 31;
        QTest::newRow("host sheet naming the card")
            << u"QPushButton { color: red; }"_qs << u"#salesGarageCard { font-size: 29px; }"_qs
            << 29;
    }
    void sheetsReachEveryCard() {
        QFETCH(QString, appSheet);
        QFETCH(QString, hostSheet);
        QFETCH(int, pixelSize);
        const QString before = qApp->styleSheet();
        qApp->setStyleSheet(appSheet);
        {
            QWidget window;
            window.setStyleSheet(hostSheet);
            auto* column = new QVBoxLayout(&window);
            QList<SalesGarageCard*> cards;
            for (int i = 0; i < 3; ++i) {
                SalesGarageCard::Params params;
                params.layout = SalesGarageCard::Layout::Business;
                params.values.name = QStringLiteral("Card %1").arg(i);
                cards.append(new SalesGarageCard(std::move(params)));
                column->addWidget(cards.constLast());
            }
            window.resize(400, 900);
            window.show();
            settle();
            const int expected = pixelSize < 0 ? window.font().pixelSize() : pixelSize;
            for (SalesGarageCard* card : std::as_const(cards)) {
                QCOMPARE(card->font().pixelSize(), expected);
                QCOMPARE(card->font(), cards.constFirst()->font());
                QCOMPARE(card->heightForWidth(400), cards.constFirst()->heightForWidth(400));
            }
        }
        qApp->setStyleSheet(before);
    }

    // Assistive tools read one child button per action with its name and state, at the
    // button's place, and can press it.
    void namesForAssistiveTools_data() {
        QTest::addColumn<bool>("phone");
        QTest::newRow("with phone") << true;
        QTest::newRow("without phone") << false;
    }
    void namesForAssistiveTools() {
        QFETCH(bool, phone);
        Host host(phone);
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(host.card);
        QVERIFY(card != nullptr);
        QCOMPARE(card->text(QAccessible::Name), u"Shree Ganesh Auto Works"_qs);
        QCOMPARE(card->text(QAccessible::Description), u"Garage, 0.0 (0 Reviews)"_qs);
        QStringList names;
        QList<QAccessibleInterface*> buttons;
        for (int i = 0; i < card->childCount(); ++i) {
            QAccessibleInterface* child = card->child(i);
            QVERIFY(child != nullptr);
            if (child->role() != QAccessible::Button)
                continue;
            QCOMPARE(card->indexOfChild(child), i);
            QCOMPARE(child->parent(), card);
            names.append(child->text(QAccessible::Name));
            buttons.append(child);
        }
        QCOMPARE(names, (QStringList{u"Call"_qs, u"WhatsApp"_qs, u"Visit history"_qs}));
        const QList<CardAction> actions{CardAction::Call, CardAction::WhatsApp,
                                        CardAction::History};
        for (int i = 0; i < buttons.size(); ++i) {
            const QRect place = host.card->actionRect(actions.at(i));
            QCOMPARE(buttons.at(i)->rect(),
                     QRect(host.card->mapToGlobal(place.topLeft()), place.size()));
            const bool disabled = !phone && actions.at(i) != CardAction::History;
            QCOMPARE(bool(buttons.at(i)->state().disabled), disabled);
            QCOMPARE(bool(buttons.at(i)->state().focusable), !disabled);
            const QPoint middle = host.card->mapToGlobal(place.center());
            QCOMPARE(card->childAt(middle.x(), middle.y()), buttons.at(i));
        }
        auto* press = buttons.constLast()->actionInterface();
        QVERIFY(press != nullptr);
        QCOMPARE(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        press->doAction(QAccessibleActionInterface::pressAction());
        buttons.constFirst()->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        settle();
        QCOMPARE(host.histories, 1);
        QCOMPARE(host.calls, phone ? 1 : 0);

        host.card->setFocus(Qt::TabFocusReason);
        QCOMPARE(card->focusChild(), phone ? buttons.constFirst() : buttons.constLast());
        QVERIFY(card->focusChild()->state().focused);
    }
};

VELKORA_TEST(SalesGarageCardActionsTest)
#include "tst_sales_garage_card_actions.moc"
