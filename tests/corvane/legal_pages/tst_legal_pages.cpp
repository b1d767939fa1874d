// The privacy policy and terms pages: what each load outcome shows, the date of the last update,
// the links of the server's text (only web, mail and phone links leave the app; nothing the text
// names is fetched), and the controller that stays registered with its text.
#include "support/test_registry.h"

#include "legal_fixture.h"

#include "platform/services/fakes/fake_url_launcher.h"
#include "support/log_capture.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

using legaltest::labelTexts;
using legaltest::PageHost;
using LegalPageScreen = corvane::LegalPageScreen;

namespace {

// What differs between the two pages, so that one test body can serve both. title is the heading
// expected when the answer has none, emptyText the line shown when there is no page to show, and
// logText the start of the log line of a failed request. The test rows carry a route, and kindOf
// leads back from it to these values.
struct Kind {
    const char* route;
    const char* endpoint;
    const char* title;
    const char* emptyText;
    const char* logText;
};

// The values are matched to the fields of Kind by position, so a field added or moved there must
// be added or moved in both constants.
const Kind kPrivacy{"/privacy", "privacy-policy", "Privacy Policy", "No privacy policy available",
                    "Error fetching privacy: "};
const Kind kTerms{"/terms", "terms-conditions", "Terms & Conditions",
                  "No terms & conditions available", "Error fetching terms: "};

// Everything other than the privacy route counts as terms, so a mistyped route in a row is not
// noticed here but only when the page is opened.
const Kind& kindOf(const QString& route) {
    return route == QLatin1String(kPrivacy.route) ? kPrivacy : kTerms;
}

// The rectangle of the first anchor whose text is `text`, in the view's viewport.
QRect anchorRect(QTextBrowser* view, const QString& text) {
    // Walks the document's blocks and the fragments in each. A fragment is a run of text in one
    // format, so a link without inner formatting is a single fragment and can be compared with its
    // whole text.
    QTextDocument* doc = view->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor() && fragment.text() == text) {
                QTextCursor cursor(doc);
                // One character into the link: the cursor then stands between its first and second
                // letters. At fragment.position() it would stand on the border to the text before,
                // where a click may miss the link.
                cursor.setPosition(fragment.position() + 1);
                // cursorRect answers in viewport coordinates, which is what the click in links()
                // needs; no scroll offset has to be added.
                return view->cursorRect(cursor);
            }
        }
    }
    // A default QRect is not valid, so the caller can tell a missing link from a found one with
    // isValid().
    return {};
}

} // namespace

class LegalPagesTest : public QObject {
    Q_OBJECT

private slots:
    void loadOutcomes_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("logged");
        // Two kinds with five outcomes each make ten rows. The outcome word is read again in
        // loadOutcomes, where a word it does not know falls to the last branch and is treated as a
        // refused connection.
        for (const Kind* kind : {&kPrivacy, &kTerms}) {
            const QString r = QString::fromLatin1(kind->route);
            QTest::addRow("%s status 1 with data", kind->route) << r << "ok" << true << false;
            // The same data with status 0 is still shown, while status 1 without data is not: what
            // counts is the data and not the status field.
            QTest::addRow("%s status 0 with data", kind->route) << r << "zero" << true << false;
            QTest::addRow("%s no data", kind->route) << r << "nodata" << false << false;
            // The body is a complete page, so this row shows that the HTTP status alone is enough
            // to withhold it. Nothing is logged under the kind's prefix here, in contrast to the
            // refused connection.
            QTest::addRow("%s HTTP 500", kind->route) << r << "500" << false << false;
            QTest::addRow("%s refused port", kind->route) << r << "refused" << false << true;
        }
    }
    void loadOutcomes() {
        QFETCH(QString, route);
        QFETCH(QString, outcome);
        QFETCH(bool, shown);
        QFETCH(bool, logged);
        const Kind& kind = kindOf(route);
        PageHost h;
        const QString endpoint = QString::fromLatin1(kind.endpoint);
        const QString base = h.env.server.baseUrl();
        // The override lasts as long as the object in it, so it is kept in an optional that lives
        // to the end of the test. It stays empty for the other outcomes, which leaves their server
        // address alone.
        std::optional<platform::config::AppConfig::ScopedOverride> closed;
        if (outcome == "ok")
            h.env.answer(endpoint, legaltest::pageAnswer(base));
        else if (outcome == "zero")
            h.env.answer(endpoint, legaltest::pageAnswer(base, 0));
        else if (outcome == "nodata")
            h.env.answer(endpoint, R"({"status":1,"message":"none"})");
        else if (outcome == "500")
            h.env.answer(endpoint, legaltest::pageAnswer(base), 500);
        else
            closed.emplace(QStringLiteral("http://127.0.0.1:1"),
                           QStringLiteral("http://127.0.0.1:1"));
        // Created after the answers are set and before the page opens, so that it holds the log of
        // the load.
        testsupport::LogCapture log;
        // With a refused port the API double sees no request, and waiting for one would make
        // open() return null.
        auto* page = h.open<LegalPageScreen>(route, endpoint, outcome != "refused");
        QVERIFY(page);
        const QStringList texts = labelTexts(page);
        // "Our Policy" comes from the answer alone, so it proves that the data reached the page.
        // The next two texts must appear in exactly the opposite case.
        QCOMPARE(texts.contains(QStringLiteral("Our Policy")), shown);
        QCOMPARE(texts.contains(QString::fromUtf8(kind.emptyText)), !shown);
        QCOMPARE(texts.contains(QStringLiteral("Please try again later.")), !shown);
        QCOMPARE(!log.withStart(QString::fromLatin1(kind.logText)).isEmpty(), logged);
        if (outcome != "refused") {
            const auto sent = h.env.requestsTo(endpoint);
            // One request even after a 500, so a failed load is not repeated by itself. The empty
            // body shows that nothing is sent along with it.
            QCOMPARE(sent.size(), 1);
            QCOMPARE(hometest::bodyOf(sent.first()).size(), std::size_t(0));
        }
    }

    // The header: the page's own title or the kind's, the formatted date, the blue box only
    // with a description; a page without text says so inside its card.
    void headerAndDetails_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("withTitle");
        QTest::addColumn<QString>("meta");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("title");
        QTest::newRow("privacy, all there") << "/privacy" << true << "About data"
                                            << "<p>x</p>"
                                            << "Our Policy";
        // The empty html reaches pageAnswer as an empty string that is not null, so it is sent as
        // a page without text and the sample is not used.
        QTest::newRow("privacy, no title, no meta, no text") << "/privacy" << false << ""
                                                             << ""
                                                             << "Privacy Policy";
        QTest::newRow("terms, no title") << "/terms" << false << "m"
                                         << "<p>x</p>"
                                         << "Terms & Conditions";
    }
    void headerAndDetails() {
        QFETCH(QString, route);
        QFETCH(bool, withTitle);
        QFETCH(QString, meta);
        QFETCH(QString, html);
        QFETCH(QString, title);
        PageHost h;
        const QString endpoint = QString::fromLatin1(kindOf(route).endpoint);
        // The time is half an hour before midnight in UTC. If the page converted it to local time,
        // a zone such as +05:30 would show Jan 6, and the check of the date below would fail
        // there.
        h.env.answer(endpoint,
                     legaltest::pageAnswer(h.env.server.baseUrl(), 1, withTitle,
                                           QStringLiteral("2025-01-05T23:30:00.123Z"), meta, html));
        auto* page = h.open<LegalPageScreen>(route, endpoint);
        QVERIFY(page);
        const auto* titleLabel = page->findChild<QLabel*>(QStringLiteral("legalTitle"));
        QVERIFY(titleLabel);
        QCOMPARE(titleLabel->text(), title);
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("legalUpdated"))->text(),
                 QStringLiteral("Last updated: Jan 5, 2025"));
        // The box must not exist at all without a description; a hidden one would still be found
        // by findChild and fail the comparison.
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("legalMeta")) != nullptr,
                 !meta.isEmpty());
        // The view for the text follows the same rule: without text there is no QTextBrowser, and
        // the label checked next takes its place.
        QCOMPARE(page->findChild<QTextBrowser*>() != nullptr, !html.isEmpty());
        QCOMPARE(labelTexts(page).contains(QStringLiteral("No content available")), html.isEmpty());
    }

    void formatDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date and time with a blank") << "2024-03-09 14:05:00"
                                                    << "Mar 9, 2024";
        QTest::newRow("zone Z: no shift to local time") << "2025-01-05T23:30:00.123Z"
                                                        << "Jan 5, 2025";
        // Covers a time without seconds and an offset instead of Z. The day is the one written in
        // the text.
        QTest::newRow("offset zone, no seconds") << "2025-12-31T23:30+05:30"
                                                 << "Dec 31, 2025";
        QTest::newRow("date alone") << "2026-07-01"
                                    << "Jul 1, 2026";
        // A text that cannot be read as a date is shown as it came and not replaced by "Unknown".
        QTest::newRow("month 13") << "2024-13-40"
                                  << "2024-13-40";
        QTest::newRow("day first") << "09/03/2024"
                                   << "09/03/2024";
        // The date part alone would be valid, but the bad hour makes the whole text unreadable, so
        // no "Mar 9, 2024" is shown.
        QTest::newRow("hour 25") << "2024-03-09 25:00:00"
                                 << "2024-03-09 25:00:00";
        QTest::newRow("empty") << ""
                               << "Unknown";
    }
    void formatDate() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(LegalPageScreen::formatDate(text), shown);
        // A missing date cannot be written as a row of the QString column, so it is checked here,
        // again with each row.
        QCOMPARE(LegalPageScreen::formatDate(std::nullopt), QStringLiteral("Unknown"));
    }

    // Links clicked on the rendered text: only web, mail and phone links are handed to the
    // system; every other link is refused with a toast; a link the system cannot open is
    // reported with its address.
    void links_data() {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<bool>("canLaunch");
        QTest::addColumn<QString>("launched");
        QTest::addColumn<QString>("toast");
        QTest::newRow("web") << "web" << true << "https://velkora.example/more"
                             << "";
        QTest::newRow("mail") << "mail" << true << "mailto:help@velkora.example"
                              << "";
        QTest::newRow("phone") << "phone" << true << "tel:+912040001000"
                               << "";
        // canLaunch is true in the four refused rows, so the refusal has to come from the page
        // itself. Were it false, the launcher could be the cause and the rows would prove nothing
        // about the kind of link.
        QTest::newRow("script") << "script" << true << ""
                                << "This link cannot be opened.";
        QTest::newRow("file") << "file" << true << ""
                              << "This link cannot be opened.";
        QTest::newRow("data") << "data" << true << ""
                              << "This link cannot be opened.";
        QTest::newRow("relative") << "relative" << true << ""
                                  << "This link cannot be opened.";
        // A web link passes the page's own check and then meets a system that cannot open it.
        // Nothing is launched, and the toast differs from that of a refused link because it names
        // the address.
        QTest::newRow("no program for it") << "web" << false << ""
                                           << "Could not open link: https://velkora.example/more";
    }
    void links() {
        QFETCH(QString, anchor);
        QFETCH(bool, canLaunch);
        QFETCH(QString, launched);
        QFETCH(QString, toast);
        PageHost h;
        h.env.fakes.urlLauncher->setCanLaunch(canLaunch);
        h.env.answer(QStringLiteral("privacy-policy"),
                     legaltest::pageAnswer(h.env.server.baseUrl()));
        auto* page =
            h.open<LegalPageScreen>(QStringLiteral("/privacy"), QStringLiteral("privacy-policy"));
        QVERIFY(page);
        auto* view = page->findChild<QTextBrowser*>();
        QVERIFY(view);
        const QRect at = anchorRect(view, anchor);
        // Without this check a link missing from the text would lead to a click at some unrelated
        // point, and the rows that expect no launch could pass for the wrong reason.
        QVERIFY(at.isValid());
        // Sent to the viewport, since a scroll area takes its mouse events there and the rectangle
        // is in its coordinates.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at.center());
        QCoreApplication::processEvents();
        const auto& sent = h.env.fakes.urlLauncher->launched();
        // Compared before first() is called: a mismatch ends the test here, so first() is not
        // reached on an empty list.
        QCOMPARE(sent.isEmpty(), launched.isEmpty());
        if (!launched.isEmpty())
            QCOMPARE(sent.first().toString(), launched);
        QCOMPARE(h.toast(), toast);
    }

    // The image the text names is not fetched: the API double sees no request for it.
    void textFetchesNothing() {
        PageHost h;
        h.env.answer(QStringLiteral("privacy-policy"),
                     legaltest::pageAnswer(h.env.server.baseUrl()));
        QVERIFY(
            h.open<LegalPageScreen>(QStringLiteral("/privacy"), QStringLiteral("privacy-policy")));
        // Gives a request for the image time to reach the API double. Checking at once could pass
        // simply because the request was still on its way.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        // "tracker" is part of the image address in the sample text, so a change of that address
        // in pageAnswer must be repeated here, or the test would pass without checking anything.
        for (const auto& request : h.env.server.requests())
            QVERIFY2(!request.path.contains(QStringLiteral("tracker")), qPrintable(request.path));
    }

    // Tab moves to the links of the text and Enter opens the one reached.
    void keyboardReachesLinks() {
        PageHost h;
        h.env.answer(QStringLiteral("terms-conditions"),
                     legaltest::pageAnswer(h.env.server.baseUrl()));
        auto* page =
            h.open<LegalPageScreen>(QStringLiteral("/terms"), QStringLiteral("terms-conditions"));
        QVERIFY(page);
        auto* view = page->findChild<QTextBrowser*>();
        // The view must have the focus first, since Tab moves from link to link inside it only
        // then. The first Tab reaches the first link of the sample, the web one, and Return opens
        // it.
        view->setFocus(Qt::TabFocusReason);
        QTest::keyClick(view, Qt::Key_Tab);
        QTest::keyClick(view, Qt::Key_Return);
        QCoreApplication::processEvents();
        const auto& sent = h.env.fakes.urlLauncher->launched();
        // Exactly one launch: the key press must not open the link twice, and first() below needs
        // a list that is not empty.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toString(), QStringLiteral("https://velkora.example/more"));
    }

    // A second opening uses the registered controller with its text: nothing is sent again.
    void secondOpeningSendsNothing() {
        PageHost h;
        h.env.answer(QStringLiteral("privacy-policy"),
                     legaltest::pageAnswer(h.env.server.baseUrl()));
        QVERIFY(
            h.open<LegalPageScreen>(QStringLiteral("/privacy"), QStringLiteral("privacy-policy")));
        h.navigator.back();
        for (int i = 0; i < 5; ++i) {
            // processEvents() does not handle deferred deletions by itself, so they are sent
            // explicitly. A page released with deleteLater() is then gone before the second
            // opening, and the text seen there cannot come from the old widget.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        // The last argument is false because no new request is expected; with true, open() would
        // wait for a second one and return null.
        auto* again = h.open<LegalPageScreen>(QStringLiteral("/privacy"),
                                              QStringLiteral("privacy-policy"), false);
        QVERIFY(again);
        // The count covers both openings, so 1 means the first one sent the request and the second
        // sent none. The title checked next shows that the new page still has the loaded text.
        QCOMPARE(h.env.requestsTo(QStringLiteral("privacy-policy")).size(), 1);
        QVERIFY(labelTexts(again).contains(QStringLiteral("Our Policy")));
    }
};

VELKORA_TEST(LegalPagesTest)
#include "tst_legal_pages.moc"
