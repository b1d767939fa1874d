// An amount from an answer that does not read as money is no amount: it shows "--", never 0
// (platform/number/amount.h, unreadableAmountText). Money::fromNumberOrZero turns such an amount
// into 0, so its call sites outside platform/number are kept on the list below, each file with
// its number of calls: a new call fails this test, and a file that stops calling it leaves the
// list. The calls listed read amounts that the forms compute from typed or already-checked
// values, or amounts of records still to be moved to the unreadable rule.
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {

// Keys are paths below src/ with forward slashes, as zeroReadingsStayOnTheList computes them, and
// values are exact call counts, not upper limits. The test compares for equality, so
// jobsheet_bill.cpp at 14 fails with 15 calls and also with 13: removing a call means lowering the
// number here in the same change. A file whose last call goes must lose its entry, since a count
// of 0 against a listed 1 is a difference too.
const QHash<QString, int> kUnreadableAsZero{
    {QStringLiteral("corvane/models/entity/laundry_garment_item.cpp"), 2},
    {QStringLiteral("corvane/screens/garage/garage_home_frame.cpp"), 1},
    {QStringLiteral("corvane/screens/salesmen/report/sales_report_figures.cpp"), 2},
    {QStringLiteral("corvane/screens/salesmen/widgets/sales_metric_card.cpp"), 1},
    {QStringLiteral("corvane/screens/user/user_home/order_report/order_report_card.cpp"), 3},
    {QStringLiteral("corvane/utils/helper/jobsheet_bill_calculator.cpp"), 5},
    {QStringLiteral("corvane/utils/helper/jobsheet_bill_calculator.h"), 1},
    {QStringLiteral("corvane/widget/bottomsheets/services/generic/controllers/"
                    "generic_service_selection_controller.cpp"),
     1},
    {QStringLiteral("corvane/widget/cards/payment/bill_amount_card.cpp"), 4},
    {QStringLiteral("corvane/widget/cards/payment/round_off_edit_row.cpp"), 1},
    {QStringLiteral("corvane/widget/screen/account/controllers/vouchers/generic_entry_lines.cpp"),
     3},
    {QStringLiteral("corvane/widget/screen/account/controllers/vouchers/generic_entry_totals.cpp"),
     2},
    {QStringLiteral(
         "corvane/widget/screen/account/controllers/vouchers/generic_entry_validation.cpp"),
     1},
    {QStringLiteral(
         "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.cpp"),
     1},
    {QStringLiteral("corvane/widget/screen/account/generic/generic_entry_form_journal.cpp"), 1},
    {QStringLiteral("corvane/widget/screen/account/generic/generic_entry_form_loading.cpp"), 4},
    {QStringLiteral("corvane/widget/screen/account/generic/generic_entry_form_screen.cpp"), 1},
    {QStringLiteral("corvane/widget/screen/account/models/accounting_entry_data.cpp"), 1},
    {QStringLiteral("corvane/widget/screen/account/report/gst_report/gst_report_controller.cpp"),
     1},
    {QStringLiteral(
         "corvane/widget/screen/account/report/journal_report/journal_report_controller.cpp"),
     1},
    {QStringLiteral(
         "corvane/widget/screen/amc/controllers/plan_services/amc_controller_services.cpp"),
     1},
    {QStringLiteral("corvane/widget/screen/amc/ui/amc_form.cpp"), 1},
    {QStringLiteral("corvane/widget/screen/commission_report/generic/commission_report_rows.cpp"),
     2},
    {QStringLiteral("corvane/widget/screen/commission_report/generic/commission_report_rows.h"), 1},
    {QStringLiteral("corvane/widget/screen/commission_report/ui/commission_details_section.cpp"),
     2},
    {QStringLiteral("corvane/widget/screen/due_payment/generic/receive_payment_form.cpp"), 1},
    {QStringLiteral(
         "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.cpp"),
     3},
    {QStringLiteral("corvane/widget/screen/jobsheet/garage/controllers/jobsheet_bill.cpp"), 14},
    {QStringLiteral("corvane/widget/screen/jobsheet/garage/generic/widgets/"
                    "laundry_garment_details_section.cpp"),
     1},
    {QStringLiteral("corvane/widget/screen/manage_commission/controllers/commission_amounts.cpp"),
     2},
    {QStringLiteral("corvane/widget/screen/manage_commission/controllers/"
                    "general_manage_commission_controller.cpp"),
     2},
    {QStringLiteral(
         "corvane/widget/screen/report/controllers/payable_receivable_report_controller.cpp"),
     1},
    {QStringLiteral("corvane/widget/screen/report/generic/work_report_rows.cpp"), 1},
    {QStringLiteral("corvane/widget/screen/report/ui/employee_report_card.cpp"), 1},
};

// The calls of fromNumberOrZero in a source text; line comments are ignored.
int zeroReadings(const QString& text) {
    // The first group wants the start of the line or a character that cannot be part of a name, so
    // "Money::fromNumberOrZero(" matches through its colon while "myfromNumberOrZero(" does not.
    // The closing parenthesis pattern keeps a bare mention of the name, with no call, out of the
    // count.
    static const QRegularExpression call(QStringLiteral("(^|[^\\w])fromNumberOrZero\\s*\\("));
    int found = 0;
    // The loop variable is a copy, because the comment is cut off it below. Going line by line
    // also makes a "//" end its effect at the line break.
    for (QString line : text.split(QLatin1Char('\n'))) {
        const qsizetype comment = line.indexOf(QStringLiteral("//"));
        if (comment >= 0)
            line.truncate(comment);
        // QString::count also counts overlapping matches, so a nested
        // "fromNumberOrZero(fromNumberOrZero(x))" gives 2 although the inner match begins with the
        // parenthesis that ended the outer one.
        found += int(line.count(call));
    }
    return found;
}

} // namespace

// scan tries the counter on small texts with known results, and zeroReadingsStayOnTheList then
// applies the same counter to the real sources. When both fail, look at scan first: a broken
// pattern makes the counts of the second test meaningless.
class UnreadableAmountsTest : public QObject {
    Q_OBJECT
private slots:
    void scan_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        QTest::newRow("qualified call") << "Money::fromNumberOrZero(item.total)" << 1;
        // The blank before the second parenthesis is deliberate: both spellings are calls, and
        // both on one line must count.
        QTest::newRow("two on a line") << "a = fromNumberOrZero(x) + fromNumberOrZero (y);" << 2;
        QTest::newRow("in a comment") << "x = y; // was fromNumberOrZero(x)" << 0;
        // Covers two near misses: a longer name that ends in the searched one, and the sibling
        // function without the zero rule.
        QTest::newRow("another name") << "myfromNumberOrZero(x); fromNumber(y);" << 0;
    }
    void scan() {
        QFETCH(QString, text);
        QFETCH(int, found);
        QCOMPARE(zeroReadings(text), found);
    }

    void zeroReadingsStayOnTheList() {
        // No slash at the end, because the relative path below is cut at src.size() + 1: with
        // "/r/src", the path "/r/src/corvane/a.cpp" becomes "corvane/a.cpp", the form of the keys
        // in the list.
        const QString src = testsupport::sourceRoot() + QStringLiteral("/src");
        QDirIterator files(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QStringList differing;
        int scanned = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = path.mid(src.size() + 1);
            // Skipped before the file is opened, so these files are neither counted in scanned nor
            // compared with the list.
            if (relative.startsWith(QLatin1String("platform/number/")))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++scanned;
            const int found = zeroReadings(QString::fromUtf8(file.readAll()));
            // A file that is not listed is expected to have 0 calls. Most sources pass this way,
            // and a new call in one of them is reported as "1 calls, 0 listed".
            const int listed = kUnreadableAsZero.value(relative, 0);
            // Differences are collected instead of failing at the first one, so a single run names
            // each file that needs a change.
            if (found != listed)
                differing << QStringLiteral("%1: %2 calls, %3 listed")
                                 .arg(relative)
                                 .arg(found)
                                 .arg(listed);
        }
        // Stops a run that looked at too few files, for example because the source root is wrong.
        // It stands before the check for missing files, since a wrong root would otherwise report
        // the whole list as gone.
        QVERIFY(scanned > 100);
        // The walk above meets only files that exist, so an entry for a deleted or renamed file
        // would stay unnoticed without this second pass over the list.
        for (auto it = kUnreadableAsZero.cbegin(); it != kUnreadableAsZero.cend(); ++it)
            if (!QFile::exists(src + QLatin1Char('/') + it.key()))
                differing << it.key() + QStringLiteral(": listed, but gone");
        QVERIFY2(differing.isEmpty(),
                 qPrintable(QStringLiteral("an unreadable amount read as 0 (show it as unknown, "
                                           "or list the call with its reason): ") +
                            differing.join(QStringLiteral(", "))));
    }
};

VELKORA_TEST(UnreadableAmountsTest)
#include "tst_unreadable_amounts.moc"
