// The chat inbox screen: what a row shows (name, initials, preview, tick, time, badge), the body's
// cases (the list with its search, a search without matches keeping the field, the empty inbox,
// the error with "Retry"), the row click opening the conversation with its arguments, and the
// screen without its app bar.
#include "support/test_registry.h"

#include "inbox_fixture.h"

#include "corvane/whatsapp_chat/widgets/whatsapp_contact_tile.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "platform/json/json.h"

#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

using corvane::WhatsAppChatContactListController;
using corvane::WhatsAppChatContactListScreen;
using corvane::WhatsAppContact;
using corvane::WhatsAppContactRowText;
using inboxtest::contact;
using inboxtest::page;

// QTest::addColumn and QFETCH carry their values in a QVariant, so a column of optional texts
// compiles only once the type is declared to Qt's meta-type system. The macro specialises a Qt
// template and therefore stands at global scope.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Takes the same route as a contact from the service, JSON text to object to fromJson, so the row
// tests cover the reading of the keys together with the texts made from them.
WhatsAppContact readContact(const QByteArray& json) {
    return WhatsAppContact::fromJson(platform::json::parseJsonObject(json));
}

// Fills three fields and leaves the rest at their defaults, so two contacts made with the same
// arguments compare equal and a difference in a test comes from what it changed.
WhatsAppContact person(const QString& uid, const QString& name, int unread = 0) {
    WhatsAppContact c;
    c.uid = uid;
    c.contactName = name;
    c.unreadCount = unread;
    return c;
}

// What the rows are given after showing "a" and "b".
enum class NextRows { Same, EqualCopy, OneChanged, FurtherPage, Other };

} // namespace

// Has to follow the enum and stay outside the unnamed namespace; the enum's name is still visible
// here because an unnamed namespace's members can be used in the scope around it.
Q_DECLARE_METATYPE(NextRows)

class InboxScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot named with _data first and then calls the slot without the suffix once
    // for each row added here. The values in a row must follow the order and types of the columns.
    void shownTime_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Kept whole: cutting to the last word, as in the rows further down, would leave just
        // "ago".
        QTest::newRow("ago") << "5 min ago"
                             << "5 min ago";
        // With a clock before am or pm the last two words stay together, since "am" alone would
        // tell nothing.
        QTest::newRow("clock am") << "07 Mar 2025 10:30 am"
                                  << "10:30 am";
        QTest::newRow("seconds, capital PM") << "07 Mar 2025 10:30:15 PM"
                                             << "10:30:15 PM";
        // The letters "am" occur inside "Jamie", but no clock goes with them, so the text is cut
        // to its last word instead of its last two.
        QTest::newRow("am without a clock: last word") << "Jamie wrote"
                                                       << "wrote";
        QTest::newRow("a date only: its last word") << "07 Mar 2025"
                                                    << "2025";
        QTest::newRow("one word") << "Yesterday"
                                  << "Yesterday";
        // The 24-hour clock has no am or pm after it, so the last word is already the full time.
        QTest::newRow("a stored time") << "2025-03-07 10:30:00"
                                       << "10:30:00";
    }
    void shownTime() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(WhatsAppContactRowText::formatDate(text), shown);
    }

    // The row's texts from the contact as the service sends it.
    void rowTexts_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        // An optional column tells a missing preview from an empty one. Its values are spelled out
        // as std::optional<QString> because the streamed type must match the column, while a plain
        // literal is accepted for a QString column.
        QTest::addColumn<std::optional<QString>>("preview");
        QTest::addColumn<QString>("tick"); // "", "grey" or "blue"
        QTest::addColumn<std::optional<QString>>("time");
        // Here last_message is a bare string instead of an object. Its text "hello" is not shown:
        // the row falls back to the template wording with a grey tick. Without name_initials,
        // "Ravi Kumar" gives the single letter "R".
        QTest::newRow("plain-text last message")
            << QByteArray(R"({"_uid":"a","full_name":"Ravi Kumar","last_message":"hello"})")
            << "Ravi Kumar"
            << "R" << std::optional<QString>("Template message sent") << "grey"
            << std::optional<QString>();
        // The initials sent by the service win over the "P" the name would give. The flag
        // is_incoming counts although it is the string "true", so there is no tick, and the time
        // is found inside last_message and shortened. The adjacent raw literals join into one JSON
        // text.
        QTest::newRow("incoming image without caption")
            << QByteArray(R"({"_uid":"a","name_initials":"PS","full_name":"Priya",)"
                          R"("last_message":{"is_incoming":"true","message":{"imageMessage":{}},)"
                          R"("formatted_updated_time":"07 Mar 2025 10:30 am"}})")
            << "Priya"
            << "PS" << std::optional<QString>(QStringLiteral("📷 Photo")) << ""
            << std::optional<QString>("10:30 am");
        // Without an incoming flag the message counts as outgoing and gets a tick, blue for the
        // status "read". The preview is trimmed, and the time comes from latest_message beside
        // last_message, not from inside it.
        QTest::newRow("outgoing read")
            << QByteArray(R"({"_uid":"a","full_name":"Anita","latest_message":"5 min ago",)"
                          R"("last_message":{"status":"read","message":"  See you  "}})")
            << "Anita"
            << "A" << std::optional<QString>("See you") << "blue"
            << std::optional<QString>("5 min ago");
        // The status is compared with its case, so "Read" leaves the tick grey. The empty text of
        // an outgoing message gives the template wording.
        QTest::newRow("status Read is not read")
            << QByteArray(R"({"_uid":"a","full_name":"Anita",)"
                          R"("last_message":{"status":"Read","message":""}})")
            << "Anita"
            << "A" << std::optional<QString>("Template message sent") << "grey"
            << std::optional<QString>();
        // The flag is also accepted under the key "incoming" and as the number 1. The same empty
        // text as in the row above now reads "Media/Attachment", because the direction picks the
        // fallback.
        QTest::newRow("incoming without text")
            << QByteArray(R"({"_uid":"a","full_name":"Anita",)"
                          R"("last_message":{"incoming":1,"message":""}})")
            << "Anita"
            << "A" << std::optional<QString>("Media/Attachment") << "" << std::optional<QString>();
        // The number stands in for the name but gives no initial, hence "?" and not "9". With no
        // last message there is neither preview nor tick.
        QTest::newRow("number only")
            << QByteArray(R"({"wa_id":"919800000000"})") << "919800000000"
            << "?" << std::optional<QString>() << "" << std::optional<QString>();
        QTest::newRow("nothing") << QByteArray(R"({})") << "Unknown"
                                 << "?" << std::optional<QString>() << ""
                                 << std::optional<QString>();
    }
    void rowTexts() {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QFETCH(std::optional<QString>, preview);
        QFETCH(QString, tick);
        QFETCH(std::optional<QString>, time);
        const WhatsAppContact c = readContact(json);
        QCOMPARE(WhatsAppContactRowText::name(c), name);
        QCOMPARE(WhatsAppContactRowText::initials(c), initials);
        QCOMPARE(WhatsAppContactRowText::preview(c), preview);
        // Folds two yes/no answers into one word to compare with the column. The read state is
        // asked for only when a tick is shown, so it plays no part for an incoming message.
        const QString shownTick = !WhatsAppContactRowText::showsTick(c)   ? QString()
                                  : WhatsAppContactRowText::tickIsRead(c) ? QStringLiteral("blue")
                                                                          : QStringLiteral("grey");
        QCOMPARE(shownTick, tick);
        QCOMPARE(WhatsAppContactRowText::time(c), time);
    }

    void badge_data() {
        QTest::addColumn<int>("unread");
        QTest::addColumn<QString>("badge");
        // Zero gives an empty text, not "0".
        QTest::newRow("none") << 0 << "";
        QTest::newRow("7") << 7 << "7";
        // The last count shown as it is; from 100 on the text stays "99+".
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100") << 100 << "99+";
        QTest::newRow("150") << 150 << "99+";
    }
    void badge() {
        QFETCH(int, unread);
        QFETCH(QString, badge);
        QCOMPARE(WhatsAppContactRowText::badge(unread), badge);
    }

    // The rows announce what changed, and only that: the very list shown again (a load's end
    // presents it a second time) changes nothing but the progress row; a copy is compared row
    // by row; a further page is inserted; other contacts reset the rows.
    void rowsAnnounceWhatChanged_data() {
        // The four counts are the signals sent by the second setRows alone; "rows" is the row
        // count afterwards, with the progress row included when loadingAfter is true.
        QTest::addColumn<NextRows>("next");
        QTest::addColumn<bool>("loadingBefore");
        QTest::addColumn<bool>("loadingAfter");
        QTest::addColumn<int>("resets");
        QTest::addColumn<int>("inserts");
        QTest::addColumn<int>("removes");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("rows");
        QTest::newRow("same list") << NextRows::Same << false << false << 0 << 0 << 0 << 0 << 2;
        // Two contacts plus the progress row make 3, announced as one insertion and not as a
        // reset.
        QTest::newRow("same list, progress row on")
            << NextRows::Same << false << true << 0 << 1 << 0 << 0 << 3;
        QTest::newRow("same list, progress row off")
            << NextRows::Same << true << false << 0 << 0 << 1 << 0 << 2;
        QTest::newRow("equal copy")
            << NextRows::EqualCopy << false << false << 0 << 0 << 0 << 0 << 2;
        QTest::newRow("copy, one row changed")
            << NextRows::OneChanged << false << false << 0 << 0 << 0 << 1 << 2;
        // Starts as a, b and the progress row. The progress row goes (one removal) and c comes in
        // (one insertion), which again makes 3 rows, this time all contacts.
        QTest::newRow("further page")
            << NextRows::FurtherPage << true << false << 0 << 1 << 1 << 0 << 3;
        // A reset stands for the whole exchange, so no insertion or removal is announced beside
        // it.
        QTest::newRow("other contacts")
            << NextRows::Other << false << false << 1 << 0 << 0 << 0 << 1;
    }
    void rowsAnnounceWhatChanged() {
        QFETCH(NextRows, next);
        QFETCH(bool, loadingBefore);
        QFETCH(bool, loadingAfter);
        QFETCH(int, resets);
        QFETCH(int, inserts);
        QFETCH(int, removes);
        QFETCH(int, changes);
        QFETCH(int, rows);
        corvane::WhatsAppContactListModel model;
        const QList<WhatsAppContact> shown{person("a", "Priya", 2), person("b", "Ravi")};
        // Filling the empty model counts as a reset. This spy takes that one, so it does not mix
        // with the counts checked for the second call.
        QSignalSpy firstFill(&model, &QAbstractItemModel::modelReset);
        model.setRows(shown, loadingBefore);
        QCOMPARE(firstFill.size(), 1);
        // QList is implicitly shared: until it is written to, this copy points at the same data as
        // "shown", which is what the Same case hands over.
        QList<WhatsAppContact> given = shown;
        switch (next) {
        case NextRows::Same:
            break;
        case NextRows::EqualCopy:
            // Forces a deep copy, giving equal contacts in other memory. The model then can't
            // recognise the list by its data and has to find by comparison that nothing changed.
            given.detach();
            break;
        case NextRows::OneChanged:
            // The non-const access detaches the list first, so "shown" keeps its count of 0. Row 1
            // goes from 0 to 5 and row 0 stays equal, hence one dataChanged.
            given[1].unreadCount = 5;
            break;
        case NextRows::FurtherPage:
            given.append(person("c", "Anil"));
            break;
        case NextRows::Other:
            // No contact is shared with a and b, so this can't pass as a continuation of the rows
            // shown.
            given = {person("c", "Anil")};
            break;
        }
        // The spies are created after the first fill and before the second call; created earlier,
        // they would also count the signals of the first.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setRows(given, loadingAfter);
        QCOMPARE(reset.size(), resets);
        QCOMPARE(inserted.size(), inserts);
        QCOMPARE(removed.size(), removes);
        QCOMPARE(changed.size(), changes);
        QCOMPARE(model.rowCount(), rows);
        // Runs over the contacts given, not over rowCount, because the progress row has no contact
        // to compare. The signal counts alone would not prove that the model holds the new
        // contacts.
        for (int row = 0; row < int(given.size()); ++row)
            QCOMPARE(*model.contactAt(row), given.at(row));
    }

    // A contact's row and the row of a further page loading have their own heights, told
    // from the inbox's rows, or through any other model (a proxy) by its role.
    void rowHeights_data() {
        QTest::addColumn<bool>("loadingMore");
        QTest::addColumn<bool>("proxied");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("height");
        const int contactRow = corvane::WhatsAppContactTile::kRowHeight;
        const int moreRow = corvane::WhatsAppContactTile::kMoreRowHeight;
        QTest::newRow("first contact") << true << false << 0 << contactRow;
        QTest::newRow("last contact") << true << false << 1 << contactRow;
        // Two contacts take rows 0 and 1, so with loadingMore on, row 2 is the progress row.
        QTest::newRow("further page loading") << true << false << 2 << moreRow;
        // With loadingMore off there is no row 2; index() gives an invalid index, and the tile
        // answers with the contact height.
        QTest::newRow("past the rows") << false << false << 2 << contactRow;
        QTest::newRow("proxy: contact") << true << true << 1 << contactRow;
        QTest::newRow("proxy: further page loading") << true << true << 2 << moreRow;
    }
    void rowHeights() {
        QFETCH(bool, loadingMore);
        QFETCH(bool, proxied);
        QFETCH(int, row);
        QFETCH(int, height);
        corvane::WhatsAppContactListModel model;
        model.setRows({person("a", "Priya Sharma"), person("b", "Ravi Kumar")}, loadingMore);
        // With no filter or sorting set, the proxy maps the rows one to one, so the row numbers
        // mean the same in both variants.
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        // The cast gives both branches a common base type, which the two sibling classes lack for
        // the conditional operator. The result is a reference, so no model is copied.
        const QAbstractItemModel& rows =
            proxied ? static_cast<const QAbstractItemModel&>(proxy) : model;
        corvane::WhatsAppContactTile tile;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 320, 10);
        QCOMPARE(tile.sizeHint(option, rows.index(row, 0)).height(), height);
    }

    void listShowsRowsUnderTheSearch() {
        inboxtest::Fixture f;
        // The answer is set before open() because opening the screen loads the list. The null uid
        // makes a contact without one, checked at the end through has_value().
        f.env.answer(inboxtest::kEndpoint,
                     page({contact("a", "Priya Sharma", 150), contact(nullptr, "Walk-in", 0)}));
        WhatsAppChatContactListScreen* screen = f.open();
        // QVERIFY leaves the slot when it fails, so the pointer is not used below if the screen
        // did not open.
        QVERIFY(screen);
        QCOMPARE(screen->shownCase(), QStringLiteral("list"));
        QVERIFY(screen->appBar() && screen->appBar()->isVisible());
        QVERIFY(screen->searchBand()->isVisible());
        QCOMPARE(screen->rows()->rowCount(), 2);
        // Follows the count 150 from the service's answer through the model to the badge text.
        QCOMPARE(WhatsAppContactRowText::badge(screen->rows()->contactAt(0)->unreadCount),
                 QStringLiteral("99+"));
        QVERIFY(!screen->rows()->contactAt(1)->uid.has_value());
        f.app.snapshot(QStringLiteral("whatsapp_inbox_list"));
    }

    // A search without matches keeps the field (the search can be changed or cleared) and says
    // so under it; an inbox without any contact says "No chats found" without the field.
    void searchWithoutMatchesKeepsTheField() {
        inboxtest::Fixture f;
        f.env.answer(inboxtest::kEndpoint, page({contact("a", "Priya Sharma")}));
        WhatsAppChatContactListScreen* screen = f.open();
        QVERIFY(screen);
        // Replaced after the first load has shown a contact, so the empty page answers the search
        // and not the opening.
        f.env.answer(inboxtest::kEndpoint, page({}));
        // The keys go to the inner line edit, since the search field is a widget built around it.
        QTest::keyClicks(screen->searchField()->editor(), QStringLiteral("zz"));
        // The search waits for typing to pause, timed by the fixture's clock. Moving that clock by
        // the full delay lets the request go out without a real wait.
        f.env.clock.advance(WhatsAppChatContactListController::kSearchDebounceMs);
        // The answer comes in through the event loop, so the case is polled for up to 5 seconds
        // instead of being compared once.
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("noMatches"), 5000);
        QVERIFY(screen->searchBand()->isVisible());
        QCOMPARE(screen->messageLabel()->text(), WhatsAppChatContactListScreen::kNoMatches);
        QVERIFY(!screen->retryButton()->isVisible());
        // Read after the case has changed, when the search request is sure to have been sent. The
        // last one must carry the whole "zz", not a first "z".
        const auto sent = f.env.requestsTo(inboxtest::kEndpoint);
        QCOMPARE(QString::fromStdString(std::string(sent.last().json().at("search").as_string())),
                 QStringLiteral("zz"));
        f.app.snapshot(QStringLiteral("whatsapp_inbox_no_matches"));

        // The answer is still the empty page. What turns "noMatches" into "empty" is that this
        // request has no search text, and the field goes with it.
        screen->searchField()->clear();
        f.env.clock.advance(WhatsAppChatContactListController::kSearchDebounceMs);
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("empty"), 5000);
        QVERIFY(!screen->searchBand()->isVisible());
        QCOMPARE(screen->messageLabel()->text(), WhatsAppChatContactListScreen::kNoChats);
    }

    void errorOffersRetry() {
        inboxtest::Fixture f;
        // The failure is told in the body by success 0, and the service's own message becomes the
        // text on the screen.
        f.env.answer(inboxtest::kEndpoint, R"({"success":0,"message":"Account not linked"})");
        WhatsAppChatContactListScreen* screen = f.open();
        QVERIFY(screen);
        QCOMPARE(screen->shownCase(), QStringLiteral("error"));
        QCOMPARE(screen->messageLabel()->text(), QStringLiteral("Account not linked"));
        QVERIFY(screen->retryButton()->isVisible());
        // The good answer must be in place before the click, because the click starts the next
        // load.
        f.env.answer(inboxtest::kEndpoint, page({contact("a", "Priya Sharma")}));
        QTest::mouseClick(screen->retryButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("list"), 5000);
        // One request from opening and one from the button: the retry loads once and nothing else
        // asks in between.
        QCOMPARE(f.env.requestsTo(inboxtest::kEndpoint).size(), 2);
    }

    // A click opens the conversation with the contact's uid (null without one) and its name,
    // else its number, else "Unknown".
    void rowClickOpensTheConversation_data() {
        QTest::addColumn<QByteArray>("json");
        // A QVariant column, so that a row can expect no uid at all by way of an invalid QVariant.
        QTest::addColumn<QVariant>("uid");
        QTest::addColumn<QString>("name");
        QTest::newRow("named") << QByteArray(R"({"_uid":"c-1","full_name":"Priya Sharma"})")
                               << QVariant(QStringLiteral("c-1")) << "Priya Sharma";
        QTest::newRow("number only, no uid")
            << QByteArray(R"({"wa_id":"919800000000"})") << QVariant() << "919800000000";
        QTest::newRow("nothing") << QByteArray(R"({"_uid":"c-3"})")
                                 << QVariant(QStringLiteral("c-3")) << "Unknown";
    }
    void rowClickOpensTheConversation() {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, uid);
        QFETCH(QString, name);
        inboxtest::Fixture f;
        f.env.answer(inboxtest::kEndpoint, page({platform::json::parseJsonObject(json)}));
        WhatsAppChatContactListScreen* screen = f.open();
        QVERIFY(screen);
        // An item view takes its mouse events on the viewport, and visualRect is in the viewport's
        // coordinates, so the click goes there and not to the list itself.
        QListView* list = screen->listView();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(screen->rows()->index(0)).center());
        QTRY_COMPARE_WITH_TIMEOUT(f.app.navigator.currentRoute(),
                                  QStringLiteral("/whatsappChatDetail"), 5000);
        // The opened page carries its route arguments as a dynamic or declared property named
        // "arguments", from which both values are read back.
        const QVariantMap arguments = f.app.navigator.currentPage()->property("arguments").toMap();
        QCOMPARE(arguments.value(QStringLiteral("contact_uid")), uid);
        QCOMPARE(arguments.value(QStringLiteral("contact_name")).toString(), name);
    }

    // Without its app bar (the dashboard's tab) the inbox still refreshes with F5.
    void withoutAppBarF5Refreshes() {
        inboxtest::Fixture f;
        f.env.answer(inboxtest::kEndpoint, page({contact("a", "Priya Sharma")}));
        // Pushed by hand instead of through open(), because the screen has to be built with the
        // argument true, which leaves out the app bar.
        f.app.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new WhatsAppChatContactListScreen(true);
            },
            QStringLiteral("/tab"));
        auto* screen = qobject_cast<WhatsAppChatContactListScreen*>(f.app.navigator.currentPage());
        QVERIFY(screen);
        // Waits for the first load to end and its rows to show, so that F5 starts a second load of
        // its own and the count of 2 below means the refresh.
        QTRY_VERIFY_WITH_TIMEOUT(!screen->controller()->isLoading.get() &&
                                     screen->shownCase() == QLatin1String("list"),
                                 5000);
        QVERIFY(screen->appBar() == nullptr);
        // The key is sent to the list, where the focus is while the inbox is in use, so the
        // refresh has to work from a child widget and not just from the screen itself.
        screen->listView()->setFocus();
        QTest::keyClick(screen->listView(), Qt::Key_F5);
        QTRY_COMPARE_WITH_TIMEOUT(f.env.requestsTo(inboxtest::kEndpoint).size(), 2, 5000);
        f.app.snapshot(QStringLiteral("whatsapp_inbox_tab"));
    }
};

// Hands the class to the test registry. The moc include after it is needed because a Q_OBJECT
// class defined in a .cpp has its generated code compiled in the same file, after the class
// definition.
VELKORA_TEST(InboxScreenTest)
#include "tst_inbox_screen.moc"
