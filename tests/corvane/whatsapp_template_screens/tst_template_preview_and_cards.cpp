// The template preview (its runs, what it hides, markup drawn as text, button rows and their
// dividers), the totals' amount texts, and the shapes of the two WhatsApp cards.
#include "preview_answers.h"
#include "support/test_registry.h"

#include "corvane/screens/whatsapp/widgets/whatsapp_mobile_card.h"
#include "corvane/screens/whatsapp/widgets/whatsapp_report_summary_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_list_card.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/cards/stat/stat_cards_row_widget.h"
#include "platform/json/json.h"

#include <QLabel>
#include <QTest>

#include <boost/json/parse.hpp>

#include <memory>

using corvane::WhatsAppTemplatePreview;
using corvane::WpButtonType;
using corvane::WpMessageButton;
using Run = WhatsAppTemplatePreview::Run;
using Kind = WhatsAppTemplatePreview::Run::Kind;

Q_DECLARE_METATYPE(QList<Run>)

namespace {

QList<Run> runs(std::initializer_list<std::pair<const char*, Kind>> parts) {
    QList<Run> out;
    for (const auto& [text, kind] : parts)
        out.append({QString::fromUtf8(text), kind});
    return out;
}

} // namespace

class TemplatePreviewAndCardsTest : public QObject {
    Q_OBJECT
private slots:
    void previewRuns_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("samples");
        QTest::addColumn<QList<Run>>("expected");
        QTest::newRow("no placeholder")
            << "Hello there" << QStringList{"x"} << runs({{"Hello there", Kind::Text}});
        QTest::newRow("with sample")
            << "Hi {{1}}!" << QStringList{"Ravi"}
            << runs({{"Hi ", Kind::Text}, {"Ravi", Kind::Sample}, {"!", Kind::Text}});
        QTest::newRow("empty sample") << "Hi {{1}}, code {{2}}" << QStringList{"Ravi", ""}
                                      << runs({{"Hi ", Kind::Text},
                                               {"Ravi", Kind::Sample},
                                               {", code ", Kind::Text},
                                               {"{{2}}", Kind::Placeholder}});
        QTest::newRow("blank sample counts")
            << "a{{1}}b" << QStringList{" "}
            << runs({{"a", Kind::Text}, {" ", Kind::Sample}, {"b", Kind::Text}});
        QTest::newRow("{{0}}") << "x {{0}}" << QStringList{"a"}
                               << runs({{"x ", Kind::Text}, {"{{0}}", Kind::Placeholder}});
        QTest::newRow("past the samples")
            << "{{5}} y" << QStringList{"a", "b", "c"}
            << runs({{"{{5}}", Kind::Placeholder}, {" y", Kind::Text}});
        QTest::newRow("adjacent") << "{{1}}{{2}}" << QStringList{"a", "b"}
                                  << runs({{"a", Kind::Sample}, {"b", Kind::Sample}});
        QTest::newRow("no samples")
            << "{{1}}" << QStringList{} << runs({{"{{1}}", Kind::Placeholder}});
    }
    void previewRuns() {
        QFETCH(QString, body);
        QFETCH(QStringList, samples);
        QFETCH(QList<Run>, expected);
        QCOMPARE(WhatsAppTemplatePreview::previewRuns(body, samples), expected);
    }

    void blankHeaderAndFooterAreHiddenAndButtonsHaveDividers() {
        const QList<WpMessageButton> buttons{
            {WpButtonType::quickReply, QStringLiteral("Yes"), {}, {}, {}},
            {WpButtonType::copyCode, QStringLiteral("ignored"), {}, {}, QStringLiteral("SAVE")}};
        WhatsAppTemplatePreview preview(QStringLiteral("   "), QStringLiteral("Body"),
                                        QStringLiteral(" "), buttons, QStringList{});
        preview.resize(500, 300);
        preview.show();
        QVERIFY(!preview.headerText());
        QVERIFY(!preview.footerText());
        QCOMPARE(preview.buttonTexts(), (QStringList{"Yes", "Copy Code"}));
        QCOMPARE(preview.dividerCount(), 2);
        // Each button row is a 40-high stand-in in the bubble with the label as its name.
        QCOMPARE(preview.buttonRows().size(), 2);
        QCOMPARE(preview.buttonRows().at(1)->accessibleName(), QStringLiteral("Copy Code"));
        QCOMPARE(preview.buttonRows().at(0)->height(), WhatsAppTemplatePreview::kButtonRowHeight);
        QVERIFY(preview.bubbleRect().contains(preview.buttonRows().at(1)->geometry()));
        QVERIFY(preview.bubbleRect().width() <= WhatsAppTemplatePreview::kMaxBubbleWidth);
        // No buttons, or an empty list: no divider.
        WhatsAppTemplatePreview bare(std::nullopt, QStringLiteral("Body"), std::nullopt,
                                     QList<WpMessageButton>{}, std::nullopt);
        QCOMPARE(bare.dividerCount(), 0);
        QVERIFY(bare.buttonRows().isEmpty());
        // Each button adds its divider and row; the body keeps 6 below it with buttons after
        // it, 10 with nothing after it.
        QCOMPARE(preview.heightForWidth(500),
                 bare.heightForWidth(500) + 2 * (1 + WhatsAppTemplatePreview::kButtonRowHeight) -
                     4);
    }

    // The bubble takes what its texts ask, never more than the room nor 420: a narrower
    // preview wraps its texts into more lines, and a word longer than the bubble is broken
    // inside the bubble rather than drawn past it.
    void bubbleFitsItsRoom_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("width");
        QTest::newRow("short body, wide room") << "Hi there" << 600;
        QTest::newRow("long body, wide room") << QString(60, QLatin1Char('w')) + " end" << 900;
        QTest::newRow("long body, narrow room")
            << "Your vehicle is ready for pickup at our garage today" << 160;
        QTest::newRow("one long word, narrow room") << QString(80, QLatin1Char('m')) << 200;
    }
    void bubbleFitsItsRoom() {
        QFETCH(QString, body);
        QFETCH(int, width);
        WhatsAppTemplatePreview preview(std::nullopt, body, std::nullopt, std::nullopt,
                                        std::nullopt);
        preview.resize(width, preview.heightForWidth(width));
        const QRect bubble = preview.bubbleRect();
        QVERIFY(bubble.width() <= WhatsAppTemplatePreview::kMaxBubbleWidth);
        QVERIFY2(bubble.right() < width - 16 + 1, qPrintable(QString::number(bubble.right())));
        QVERIFY(bubble.bottom() < preview.height());
        // More room never makes it taller; a text that wraps here is shorter with more room.
        const bool wraps = body.contains(QLatin1Char(' ')) && width < 300;
        if (wraps)
            QVERIFY(preview.heightForWidth(900) < preview.heightForWidth(width));
        else
            QVERIFY(preview.heightForWidth(2 * width) <= preview.heightForWidth(width));
    }

    // Markup in any text shows literally: every part is drawn as the text it holds, and the
    // escaped rich text of the runs keeps the markup as text.
    void markupIsDrawnAsText() {
        const QString markup = QStringLiteral("<b>bold</b>");
        WhatsAppTemplatePreview preview(
            markup, markup + QStringLiteral(" {{1}}"), markup,
            QList<WpMessageButton>{{WpButtonType::quickReply, markup, {}, {}, {}}},
            QStringList{QStringLiteral("<i>x</i>")});
        QCOMPARE(preview.headerText(), std::optional<QString>(markup));
        QCOMPARE(preview.footerText(), std::optional<QString>(markup));
        QCOMPARE(preview.buttonTexts(), QStringList{markup});
        QCOMPARE(preview.bodyText(), QStringLiteral("<b>bold</b> <i>x</i>"));
        QVERIFY(preview.accessibleDescription().contains(QStringLiteral("<b>bold</b> <i>x</i>")));
        const QString html = WhatsAppTemplatePreview::runsToHtml(preview.bodyRuns());
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));
        QVERIFY(html.contains(QStringLiteral("&lt;i&gt;x&lt;/i&gt;")));
        QVERIFY(!html.contains(QStringLiteral("<b>")));
    }

    void tileAmounts_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("value");
        QTest::newRow("3.5") << "Total"
                             << "3 - ₹3.50";
        QTest::newRow("0.004 is above 0") << "Sent"
                                          << "1 - ₹0.00";
        QTest::newRow("2.675 half paisa up") << "Delivered"
                                             << "4 - ₹2.68";
        QTest::newRow("0: the count alone") << "Read"
                                            << "5";
        QTest::newRow("charge, no count") << "Pending"
                                          << "0 - ₹1.20";
        QTest::newRow("negative: the count alone") << "Failed"
                                                   << "6";
    }
    void tileAmounts() {
        QFETCH(QString, title);
        QFETCH(QString, value);
        const auto summary = corvane::WhatsAppTemplateReportSummary::fromJson(
            boost::json::parse(previewtest::kCharges.toStdString()).as_object());
        corvane::WhatsAppReportSummaryWidget widget(summary);
        widget.resize(420, 300);
        QCOMPARE(widget.tile(title)->value(), value);
        corvane::WhatsAppReportSummaryWidget absent(std::nullopt);
        QCOMPARE(absent.tile(title)->value(), QStringLiteral("0"));
        QVERIFY(!widget.tile(title)->isTappable());
    }

    // The totals keep their tiles when their width changes (a list lays its header out several
    // times as it fills): the right tile of each row is sized against the new width.
    void theTotalsKeepTheirTilesAsTheWidthChanges_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("wider") << 420 << 700;
        QTest::newRow("narrower") << 700 << 420;
        QTest::newRow("below the least row width") << 500 << 200;
    }
    void theTotalsKeepTheirTilesAsTheWidthChanges() {
        QFETCH(int, from);
        QFETCH(int, to);
        const auto summary = corvane::WhatsAppTemplateReportSummary::fromJson(
            boost::json::parse(previewtest::kCharges.toStdString()).as_object());
        corvane::WhatsAppReportSummaryWidget widget(summary);
        widget.resize(from, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        corvane::StatCard* const sent = widget.tile(QStringLiteral("Sent"));
        corvane::StatCard* const total = widget.tile(QStringLiteral("Total"));
        widget.resize(to, 300);
        QCoreApplication::processEvents();
        QCOMPARE(widget.tile(QStringLiteral("Sent")), sent);
        QCOMPARE(widget.tile(QStringLiteral("Total")), total);
        const auto* row = qobject_cast<corvane::StatCardsRowWidget*>(
            sent->parentWidget()->parentWidget()->parentWidget());
        QVERIFY(row != nullptr);
        QCOMPARE(sent->width(), corvane::StatCardsRowWidget::secondWidthFor(
                                    qMax(to, 320), row->measuredFirstWidth()));
        QCOMPARE(sent->value(), QStringLiteral("1 - ₹0.00"));
    }

    void listCardWithoutTagsKeepsItsActionsAtTheRightEnd() {
        auto* action = new QLabel(QStringLiteral("A"));
        corvane::WhatsAppListCard card({QStringLiteral("Title"),
                                        QStringLiteral("APPROVED"),
                                        QColor(Qt::white),
                                        QColor(Qt::black),
                                        nullptr,
                                        {},
                                        {action}});
        card.resize(400, 120);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        const QPoint right = action->mapTo(card.footer(), QPoint(action->width(), 0));
        QVERIFY2(card.footer()->width() - right.x() <= 2,
                 qPrintable(QString::number(card.footer()->width() - right.x())));
        QVERIFY(card.preview() == nullptr);
    }

    // The badge and the tags paint their own rounded fill and take their text colour from
    // their palette; each asks for its text's room with its padding and half an "x" at both
    // ends, on one line.
    void pillsPaintTheirFillAndText_data() {
        QTest::addColumn<bool>("badge");
        QTest::addColumn<int>("padding");
        QTest::newRow("status badge") << true << 10;
        QTest::newRow("footer tag") << false << 8;
    }
    void pillsPaintTheirFillAndText() {
        QFETCH(bool, badge);
        QFETCH(int, padding);
        const QColor fill(0xFFD1FAE5);
        const QColor text(0xFF065F46);
        std::unique_ptr<QLabel> pill(
            badge ? corvane::whatsAppBadge(QStringLiteral("APPROVED"), fill, text)
                  : corvane::whatsAppMetaTag(QStringLiteral("APPROVED")));
        QVERIFY(pill->styleSheet().isEmpty());
        const QFontMetrics metrics(pill->font());
        QCOMPARE(pill->font().pixelSize(), 11);
        // The text's own extent may pass its advance by a pixel.
        const int room = metrics.horizontalAdvance(QStringLiteral("APPROVED")) + 2 * padding +
                         2 * (metrics.horizontalAdvance(QLatin1Char('x')) / 2);
        QVERIFY2(pill->sizeHint().width() >= room && pill->sizeHint().width() <= room + 1,
                 qPrintable(QString::number(pill->sizeHint().width() - room)));
        QCOMPARE(pill->sizeHint().height(), metrics.height() + 6);
        pill->resize(pill->sizeHint());
        const QImage face = pill->grab().toImage();
        const QColor expected = badge ? fill : corvane::ThemeColors::neutralFill();
        // Inside the padding, clear of the rounded ends and the text.
        QCOMPARE(face.pixelColor(padding + 1, 1).rgb(), expected.rgb());
        QCOMPARE(pill->palette().color(QPalette::WindowText).rgb(),
                 (badge ? text : corvane::ThemeColors::neutralText()).rgb());
    }

    // The pills keep their size hints by text and look: after a change of text, font or
    // padding a pill asks for the room a label of that text and look asks for (plus its
    // indent at the far end), not for what an earlier pill of another text or look asked.
    void pillHintsFollowTextAndLook_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("padding");
        QTest::newRow("as built") << QStringLiteral("UTILITY") << 11 << 8;
        QTest::newRow("another text") << QStringLiteral("MARKETING") << 11 << 8;
        QTest::newRow("larger font") << QStringLiteral("UTILITY") << 15 << 8;
        QTest::newRow("wider padding") << QStringLiteral("UTILITY") << 11 << 20;
    }
    void pillHintsFollowTextAndLook() {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(int, padding);
        // Two pills: the first fills the kept hints for the built look, the second is changed.
        std::unique_ptr<QLabel> first(corvane::whatsAppMetaTag(QStringLiteral("UTILITY")));
        (void)first->sizeHint();
        std::unique_ptr<QLabel> pill(corvane::whatsAppMetaTag(QStringLiteral("UTILITY")));
        (void)pill->sizeHint();
        pill->setText(text);
        QFont font = pill->font();
        font.setPixelSize(pixels);
        pill->setFont(font);
        pill->setContentsMargins(padding, 3, padding, 3);
        QLabel plain(text);
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(font);
        plain.setContentsMargins(padding, 3, padding, 3);
        plain.setIndent(pill->indent());
        QCOMPARE(pill->sizeHint(), plain.sizeHint() + QSize(pill->indent(), 0));
        QCOMPARE(pill->minimumSizeHint(), plain.minimumSizeHint() + QSize(pill->indent(), 0));
    }

    void mobileCardDividerAndVeil() {
        corvane::WhatsAppMobileCard bare({QStringLiteral("Campaign"), nullptr, {}, {}, {}, false});
        QVERIFY(bare.divider() == nullptr);
        QVERIFY(bare.actionRow() == nullptr);
        QVERIFY(bare.veil() == nullptr);
        corvane::WhatsAppMobileCard busy(
            {QStringLiteral("Campaign"), nullptr, {}, {}, {new QLabel(QStringLiteral("x"))}, true});
        busy.resize(300, 160);
        busy.show();
        QVERIFY(QTest::qWaitForWindowExposed(&busy));
        QVERIFY(busy.divider() != nullptr);
        QVERIFY(busy.veil() != nullptr);
        QCOMPARE(busy.veil()->geometry(), busy.rect());
    }
};

VELKORA_TEST(TemplatePreviewAndCardsTest)
#include "tst_template_preview_and_cards.moc"
