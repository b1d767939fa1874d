// Renders the accounting reports' shared widgets to gallery/account_report_*.png beside this test
// program: a row of totals cards, one for each colour rule of a title (and one value that shows
// no card).
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_stat_card.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

using corvane::account_report::ReportStatCard;
using gallerytest::galleryPath;

// Lays out two rows of totals cards from fixed title and value pairs, counts the cards that have a
// value to show and saves one picture of the page. The cards are built directly from text, so no
// server, navigator or controller is involved. The theme has to be applied before the test,
// because the page takes its background colour from it.
class AccountReportGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void statCardRow() {
        QWidget page;
        page.setObjectName(QStringLiteral("galleryPage"));
        page.setAttribute(Qt::WA_StyledBackground, true);
        // The rule is tied to the object name, so it colours the page and is not applied to the
        // cards inside it.
        page.setStyleSheet(corvane::themed(QStringLiteral("#galleryPage { background: @panel; }")));
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(8, 8, 8, 8);
        const QList<QPair<QString, QString>> rows[] = {
            {{QStringLiteral("Total Taxable"), QStringLiteral("1,52,542.37")},
             {QStringLiteral("Total Tax"), QStringLiteral("27,457.63")},
             {QStringLiteral("Bill Amount"), QStringLiteral("180000.00")},
             {QStringLiteral("Total Amount"), QStringLiteral("-2.50")},
             {QStringLiteral("Debit"), QStringLiteral("12400")},
             {QStringLiteral("Credit"), QStringLiteral("9150.49")}},
            {{QStringLiteral("Opening"), QStringLiteral("5000")},
             {QStringLiteral("Inward Qty"), QStringLiteral("120")},
             {QStringLiteral("Outward Qty"), QStringLiteral("85")},
             {QStringLiteral("Closing Amt"), QStringLiteral("1234.50")},
             {QStringLiteral("Balance"), QStringLiteral("N/A")},
             {QStringLiteral("Vouchers"), QStringLiteral("₹ 12")},
             {QStringLiteral("Hidden"), QStringLiteral("-")}},
        };
        int shown = 0;
        for (const auto& row : rows) {
            auto* line = new QHBoxLayout;
            line->setSpacing(8);
            for (const auto& [title, value] : row) {
                auto* card = new ReportStatCard(title, value);
                line->addWidget(card);
                // Cards with an empty valueText() are laid out like the others but are not
                // counted.
                shown += card->valueText().isEmpty() ? 0 : 1;
            }
            line->addStretch(1);
            // The row gets its parent here, and with it the page becomes the owner of the cards.
            // That is why findChildren() below can find them.
            column->addLayout(line);
        }
        // Six pairs in the first row and seven in the second make 13, and the "-" value shows no
        // card, which leaves 12. "N/A" still counts as a value. A pair added above changes this
        // number.
        QCOMPARE(shown, 12);
        page.adjustSize();
        page.show();
        QCoreApplication::processEvents();
        for (auto* card : page.findChildren<ReportStatCard*>())
            QVERIFY(!card->accessibleName().isEmpty());
        QVERIFY(page.grab().save(galleryPath(QStringLiteral("account_report_stat_cards"))));
    }
};

VELKORA_TEST(AccountReportGalleryTest)
#include "tst_account_report_gallery.moc"
