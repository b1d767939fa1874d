// Lists use the one list view (PagedListView, cards near the view only) or a model with a
// painted delegate (ListScreen, RxListModel); a screen never builds its rows into a scroll
// area of its own. Forms, panels and strips scroll but are not lists: they are named below
// with what they are. The lists still built in a scroll area are named too, to move onto the
// list view; that list only shrinks (an entry whose file no longer makes a scroll area fails).
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

// The source without comments and string literals (newlines kept).
QString codeOnly(const QString& source) {
    QString code = source;
    enum class State { Code, Line, Block, String };
    State state = State::Code;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        const QChar next = i + 1 < code.size() ? code.at(i + 1) : QChar();
        switch (state) {
        case State::Code:
            if (c == u'/' && next == u'/')
                state = State::Line;
            else if (c == u'/' && next == u'*')
                state = State::Block;
            else if (c == u'"')
                state = State::String;
            else
                continue;
            code[i] = u' ';
            break;
        case State::Line:
            if (c == u'\n')
                state = State::Code;
            else
                code[i] = u' ';
            break;
        case State::Block:
            if (c == u'*' && next == u'/') {
                code[i] = code[i + 1] = u' ';
                ++i;
                state = State::Code;
            } else if (c != u'\n') {
                code[i] = u' ';
            }
            break;
        case State::String:
            if (c == u'\\' && i + 1 < code.size()) {
                code[i] = code[i + 1] = u' ';
                ++i;
            } else {
                if (c == u'"')
                    state = State::Code;
                if (c != u'\n')
                    code[i] = u' ';
            }
            break;
        }
    }
    return code;
}

// Whether the code makes a scroll area of its own: one made with new, held as an object, or a
// class of its own built on one.
bool makesScrollArea(const QString& source) {
    static const QRegularExpression made(
        QStringLiteral(R"(\bnew\s+QScrollArea\b|\bpublic\s+QScrollArea\b|)"
                       R"(\bQScrollArea\s+\w+\s*[;({])"));
    return made.match(codeOnly(source)).hasMatch();
}

// The list technologies themselves: the delegate list's empty state scrolls on a short window
// (the list view scrolls without a QScrollArea).
const QStringList kListTechnology = {
    QStringLiteral("corvane/widget/list_screen.cpp"),
};

// Scroll but are not lists: forms, dialogs, fixed menus, horizontal strips and bars.
const QMap<QString, QString> kNotLists = {
    {QStringLiteral("corvane/screens/whatsapp/whatsapp_dashboard_screen.cpp"),
     QStringLiteral("page of totals tiles and a fixed menu of five rows")},
    {QStringLiteral("corvane/screens/salesmen/salesmen_home/salesmen_home.cpp"),
     QStringLiteral("dashboard: the date filter and three count cards")},
    {QStringLiteral("corvane/widget/screen/report/ui/employee_report_screen.cpp"),
     QStringLiteral("summary strip")},
    {QStringLiteral("corvane/widget/custom_logout_dialog.cpp"), QStringLiteral("dialog")},
    {QStringLiteral("corvane/widget/form_ui_helper.cpp"), QStringLiteral("form")},
    {QStringLiteral("corvane/widget/screen/manage_commission/generic/"
                    "general_manage_commission_form.cpp"),
     QStringLiteral("form")},
    {QStringLiteral("corvane/widget/screen/manage_commission/generic/"
                    "generic_manage_commission_form.cpp"),
     QStringLiteral("form")},
    {QStringLiteral("corvane/widget/cards/amc/amc_card.cpp"),
     QStringLiteral("strip of the plan's pictures")},
    {QStringLiteral("corvane/widget/screen/amc/ui/amc_form.cpp"),
     QStringLiteral("strip of AMC type chips")},
    {QStringLiteral("corvane/widget/generic_filter_sheet.cpp"), QStringLiteral("form")},
    {QStringLiteral("corvane/widget/imagesection/generic_document_image_section.cpp"),
     QStringLiteral("picture strip")},
    {QStringLiteral("corvane/widget/imagesection/generic_business_image_section.cpp"),
     QStringLiteral("picture strip")},
    {QStringLiteral("corvane/widget/cards/customer/customer_selection_card.cpp"),
     QStringLiteral("chip strip")},
    {QStringLiteral("corvane/widget/cards/stat/stat_cards_row_widget.h"),
     QStringLiteral("strip of stat cards")},
    {QStringLiteral("corvane/screens/user/user_home/order_report/order_report_card.cpp"),
     QStringLiteral("strip of a card's action buttons")},
    {QStringLiteral("corvane/widget/screen/generic_profile_and_business_new/"
                    "generic_garage_shop_form.cpp"),
     QStringLiteral("form")},
    {QStringLiteral("corvane/widget/screen/bank/bank.cpp"), QStringLiteral("form")},
    {QStringLiteral("corvane/widget/screen/more/generic_more_screen.cpp"),
     QStringLiteral("fixed menu")},
    {QStringLiteral("corvane/widget/screen/jobsheet/selected_garage_card.cpp"),
     QStringLiteral("service strip")},
    {QStringLiteral("corvane/widget/screen/generic_home/home_chip_tab_bar.h"),
     QStringLiteral("tab bar")},
    {QStringLiteral("corvane/widget/custom_segmented_tab_bar.cpp"), QStringLiteral("tab bar")},
    {QStringLiteral("corvane/widget/bottomsheets/generic_employee_permissions_bottom_sheet.cpp"),
     QStringLiteral("form of permission switches")},
    {QStringLiteral("corvane/widget/bottomsheets/generic_bottom_sheet_wrapper.cpp"),
     QStringLiteral("panel frame")},
    {QStringLiteral("corvane/screens/register/sign_in_form_column.cpp"), QStringLiteral("form")},
    {QStringLiteral("corvane/whatsapp_connect/views/whatsapp_web_connect_screen.cpp"),
     QStringLiteral("instructions card and the QR or pairing card")},
    {QStringLiteral("corvane/screens/register/selection.cpp"),
     QStringLiteral("four fixed role cards")},
    {QStringLiteral("corvane/widget/screen/account/generic/account_setting_page.cpp"),
     QStringLiteral("two setting cards")},
    {QStringLiteral("corvane/widget/chips/status_selection_dialog.cpp"),
     QStringLiteral("grid of the fixed statuses of a record")},
    {QStringLiteral("corvane/widget/screen/settings/invoice_setting/invoice_setting_page.cpp"),
     QStringLiteral("nine setting cards and a strip of logo tiles")},
    {QStringLiteral("corvane/widget/screen/settings/voucher_number_setting/ui/"
                    "voucher_number_setting_page.cpp"),
     QStringLiteral("form cards of the fixed voucher types, each with a strip of switches")},
    {QStringLiteral("corvane/widget/screen/settings/ui/next_service_reminder_form.cpp"),
     QStringLiteral("form: two cards of option chips and a note")},
    {QStringLiteral("corvane/widget/screen/settings/ui/notification_setting_page.cpp"),
     QStringLiteral("form: one card of the fixed notification kinds' switches")},
    {QStringLiteral("corvane/widget/screen/settings/ui/whatsapp_setting_page.cpp"),
     QStringLiteral("form: ten fixed setting sections, and the preview dialog's message bubble")},
    {QStringLiteral(
         "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_review_sheet.cpp"),
     QStringLiteral("dialog panel: the fixed sections of a bill read from a PDF and the bill's few "
                    "lines, read only")},
    {QStringLiteral("corvane/widget/field_list_overlay.cpp"),
     QStringLiteral("popup frame: scrolls the content its owner puts in it (the choices of a "
                    "field, as tall as the field's cap)")},
};

// Lists still built in a scroll area; each is to move onto the list view or a delegate list.
const QStringList kListsToMove = {};

} // namespace

class ListTechnologyTest : public QObject {
    Q_OBJECT
private slots:
    void scanFindsScrollAreas_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("makes");
        QTest::newRow("made with new")
            << QStringLiteral("auto* scroll = new QScrollArea(this);\n"
                              "for (const auto& row : rows) column->addWidget(card(row));")
            << true;
        QTest::newRow("held as an object") << QStringLiteral("QScrollArea area;\n") << true;
        QTest::newRow("a class of its own")
            << QStringLiteral("class Rows final : public QScrollArea {};") << true;
        QTest::newRow("only included") << QStringLiteral("#include <QScrollArea>\n") << false;
        QTest::newRow("a pointer handed in")
            << QStringLiteral("void attach(QAbstractScrollArea* area);\nQScrollArea* area();")
            << false;
        QTest::newRow("in a comment or a text")
            << QStringLiteral("// new QScrollArea(this)\nauto s = \"new QScrollArea\";") << false;
    }
    void scanFindsScrollAreas() {
        QFETCH(QString, source);
        QFETCH(bool, makes);
        QCOMPARE(makesScrollArea(source), makes);
    }

    // Every scroll area of the app is a form, a panel or a strip, or a list named to move.
    void noListRowsInAScrollArea() {
        const QDir src(testsupport::sourceRoot() + QStringLiteral("/src"));
        QStringList unnamed;
        QStringList found;
        QDirIterator files(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            if (!makesScrollArea(QString::fromUtf8(file.readAll())))
                continue;
            const QString relative = src.relativeFilePath(path);
            found << relative;
            if (!kListTechnology.contains(relative) && !kNotLists.contains(relative) &&
                !kListsToMove.contains(relative))
                unnamed << relative;
        }
        QVERIFY2(unnamed.isEmpty(),
                 qPrintable(QStringLiteral("rows in a scroll area outside the list view (use "
                                           "PagedListView or a ListScreen delegate): ") +
                            unnamed.join(QStringLiteral(", "))));
        QStringList stale;
        for (const QString& named : kNotLists.keys() + kListsToMove)
            if (!found.contains(named))
                stale << named;
        QVERIFY2(
            stale.isEmpty(),
            qPrintable(QStringLiteral("named but making no scroll area now (take them off): ") +
                       stale.join(QStringLiteral(", "))));
    }
};

VELKORA_TEST(ListTechnologyTest)
#include "tst_list_technology.moc"
