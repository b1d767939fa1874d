// A gateway message's links, delivery marks and what is handed to other programs: the web
// addresses cut out of a text (trailing stops and brackets given back, "https://" added,
// markup shown as written), the delivery mark of each status, and the opener that hands over
// links by the one link rule (any other is refused with a toast) and built telephone addresses.
#include "corvane/selection/selection_toast_window.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_message_links.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::DeliveryStatusIcon;
using corvane::ExternalLinkOpener;
using corvane::MessageTextRun;
using Runs = QList<MessageTextRun>;

// QtTest keeps column values by their meta-type, so the type in a column must be known to that
// system; declaring the run is enough for a QList of runs too.
Q_DECLARE_METATYPE(MessageTextRun)

class MessageLinksTest : public QObject {
    Q_OBJECT

private slots:
    // A run is the text shown and the address it opens, empty for plain text. In each row the
    // shown texts joined give the input back, so cutting out a link may not lose a letter.
    void links_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Runs>("runs");
        QTest::newRow("trailing stop")
            << "See example.com."
            << Runs{{"See ", ""}, {"example.com", "https://example.com"}, {".", ""}};
        QTest::newRow("bracket") << "(docs at https://a.example/x)"
                                 << Runs{{"(docs at ", ""},
                                         {"https://a.example/x", "https://a.example/x"},
                                         {")", ""}};
        QTest::newRow("www. and a comma")
            << "www.shop.in, then" << Runs{{"www.shop.in", "https://www.shop.in"}, {", then", ""}};
        QTest::newRow("a path") << "Bill: http://b.example/j/1021?x=1 ok"
                                << Runs{{"Bill: ", ""},
                                        {"http://b.example/j/1021?x=1",
                                         "http://b.example/j/1021?x=1"},
                                        {" ok", ""}};
        QTest::newRow("no link") << "javascript:alert(1)" << Runs{{"javascript:alert(1)", ""}};
        // A text is searched only when it may hold an address: "://", or a stop followed by
        // anything but a blank.
        QTest::newRow("stops before blanks only")
            << "Thank you. See you at 5 pm.\nBye."
            << Runs{{"Thank you. See you at 5 pm.\nBye.", ""}};
        QTest::newRow("a scheme without a dot")
            << "on http://localhost now"
            << Runs{{"on ", ""}, {"http://localhost", "http://localhost"}, {" now", ""}};
        QTest::newRow("www. before a digit")
            << "www.1 it is" << Runs{{"www.1", "https://www.1"}, {" it is", ""}};
        // The tab counts as a blank, so "one." is not the start of an address; the stop inside
        // "two.in" has a letter behind it and makes the text worth searching.
        QTest::newRow("a stop before a tab and a name")
            << "one.\ttwo.in" << Runs{{"one.\t", ""}, {"two.in", "https://two.in"}};
        // No run at all, rather than one empty run.
        QTest::newRow("empty") << "" << Runs{};
    }
    void links() {
        QFETCH(QString, text);
        QFETCH(Runs, runs);
        QCOMPARE(corvane::messageTextRuns(text), runs);
    }

    void markupShowsAsWritten() {
        const QString html =
            corvane::linkifyToHtml(QStringLiteral("<b>hi</b> & <a href=\"x\">go</a>\nx.example"));
        QVERIFY(!html.contains(QLatin1String("<b>")));
        QVERIFY(html.contains(QLatin1String("&lt;b&gt;hi&lt;/b&gt; &amp; &lt;a href=")));
        QVERIFY(html.contains(QLatin1String("<br>")));
        // After escaping, the typed tag reads "&lt;a href=" and does not match, so the single hit
        // is the anchor built for x.example.
        QCOMPARE(html.count(QLatin1String("<a href=")), 1);
        QVERIFY(html.contains(QLatin1String("<a href=\"https://x.example\"")));
        // A quote inside an address cannot leave its attribute.
        const QString quoted = corvane::linkifyToHtml(QStringLiteral("https://a.example/\"onx=1"));
        QVERIFY(quoted.contains(QLatin1String("href=\"https://a.example/&quot;onx=1\"")));
    }

    // The flag chooses between openPhone(), which builds a "tel:" address from a number, and
    // open(), which takes a finished address and hands on http, https, mailto and tel unchanged.
    void opener_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("handed"); // empty: nothing handed over
        QTest::newRow("http") << "http://a.example/x" << false << "http://a.example/x";
        QTest::newRow("https") << "https://a.example" << false << "https://a.example";
        QTest::newRow("mailto: as a link") << "mailto:a@b.example" << false << "mailto:a@b.example";
        QTest::newRow("tel: as a link") << "tel:+911234" << false << "tel:+911234";
        // Digits and a leading plus are kept and the rest is cut, so "+91 98-76" becomes
        // "tel:+919876". Without a digit there is nothing to dial, and nothing is handed over.
        QTest::newRow("tel") << "+91 98-76" << true << "tel:+919876";
        QTest::newRow("tel without plus") << "(0)98 76" << true << "tel:09876";
        QTest::newRow("no digit") << "call me" << true << "";
        QTest::newRow("ftp:") << "ftp://a.example/f" << false << "";
        QTest::newRow("file:") << "file:///etc/passwd" << false << "";
        QTest::newRow("smb:") << "smb://host/share/x.exe" << false << "";
        QTest::newRow("data:") << "data:text/html,hi" << false << "";
        QTest::newRow("whatsapp:") << "whatsapp://send?phone=91" << false << "";
        QTest::newRow("javascript:") << "javascript:alert(1)" << false << "";
    }
    void opener() {
        QFETCH(QString, address);
        QFETCH(bool, phone);
        QFETCH(QString, handed);
        // Installed before the opener is called, so an address is recorded by the fake launcher
        // instead of reaching another program. The window has to stand by then as well, since the
        // toast is read from it.
        platform::services::FakeServices fakes = platform::services::Services::installFakes();
        const selectiontest::ToastWindow window;
        const bool opened =
            phone ? ExternalLinkOpener::openPhone(address) : ExternalLinkOpener::open(address);
        // The opener's answer must agree with what it did: true when an address was handed over,
        // false when it was refused or had no digit.
        QCOMPARE(opened, !handed.isEmpty());
        const QList<QUrl> launched = fakes.urlLauncher->launched();
        QCOMPARE(launched.size(), handed.isEmpty() ? 0 : 1);
        if (!handed.isEmpty())
            QCOMPARE(launched.first().toString(), handed);
        // A link refused by the rule says so; a number without digits is no link.
        const bool refusedLink = handed.isEmpty() && !phone;
        QCOMPARE(window.toastText(),
                 refusedLink ? QStringLiteral("This link cannot be opened.") : QString());
        platform::services::Services::instance().reset();
    }

    // The kind travels as an int, so the enum needs no meta-type declaration of its own.
    void statusIcons_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("kind");
        using Kind = DeliveryStatusIcon::Kind;
        // Case and outer blanks do not matter, as " READ " shows, and an empty status is drawn as
        // read. The numbers rise with the delivery: 0 pending, 1 sent, 2 delivered, 3 and 4 read.
        for (const char* s : {"read", "3", "4", "played", " READ ", "seen", ""})
            QTest::newRow(s) << s << int(Kind::Read);
        for (const char* s : {"delivered", "DELIVERED", "2"})
            QTest::newRow(s) << s << int(Kind::Delivered);
        for (const char* s : {"sent", "server", "1"})
            QTest::newRow(s) << s << int(Kind::Sent);
        for (const char* s : {"pending", "clock", "0"})
            QTest::newRow(s) << s << int(Kind::Pending);
        for (const char* s : {"failed", "error"})
            QTest::newRow(s) << s << int(Kind::Failed);
    }
    void statusIcons() {
        QFETCH(QString, status);
        QFETCH(int, kind);
        const DeliveryStatusIcon icon = corvane::deliveryStatusIcon(status);
        QCOMPARE(int(icon.kind), kind);
        if (icon.kind == DeliveryStatusIcon::Kind::Read)
            QCOMPARE(icon.colour, corvane::detail::argb(corvane::Shades::green600));
        if (icon.kind == DeliveryStatusIcon::Kind::Delivered)
            QCOMPARE(icon.colour, corvane::ThemeColors::subtleText());
    }
};

VELKORA_TEST(MessageLinksTest)
#include "tst_message_links.moc"
