// Renders the employee assignment chip to PNG files under gallery/ beside this test program,
// for people to look at: the pill, the text-field look, both locked, the picker with rows
// selected and its empty state. The same pages are read the way assistive tools read them.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/chips/employee_assign_chip.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/state/rx.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using corvane::EmployeeAssignChip;
using corvane::EmployeeAssignChipConfig;
using corvane::EmployeeAssignDialog;
using gallerytest::galleryDir;
using gallerytest::runEvents;

namespace {

struct Member {
    qint64 id;
    QString name;
    QString role;
};

QList<Member> team() {
    return {{1, QStringLiteral("Asha Rao"), QStringLiteral("Senior mechanic")},
            {2, QStringLiteral("Ravi Kumar"), QStringLiteral("98450 11111")},
            {3, QStringLiteral("Meera Shah"), QString()},
            {4, QString(), QStringLiteral("Helper")}};
}

EmployeeAssignChipConfig<Member> configOf(QList<Member> selected) {
    EmployeeAssignChipConfig<Member> config;
    config.selectedEmployees = std::move(selected);
    config.onChanged = [](QList<Member>) {};
    config.getEmployees = [] { return team(); };
    config.getId = [](const Member& m) { return std::optional<qint64>(m.id); };
    config.getName = [](const Member& m) { return std::optional<QString>(m.name); };
    config.getSubtitle = [](const Member& m) { return std::optional<QString>(m.role); };
    return config;
}

std::unique_ptr<QWidget> chipsPage() {
    auto page = std::make_unique<QWidget>();
    page->setAutoFillBackground(true);
    page->setFixedWidth(420);
    auto* column = new QVBoxLayout(page.get());
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    auto add = [&](const QString& caption, QWidget* widget) {
        auto* label = new QLabel(caption);
        column->addWidget(label);
        column->addWidget(widget, 0, Qt::AlignLeft);
    };
    add(QStringLiteral("pill: none"), new EmployeeAssignChip(configOf({})));
    add(QStringLiteral("pill: one"), new EmployeeAssignChip(configOf({team().at(0)})));
    add(QStringLiteral("pill: three"),
        new EmployeeAssignChip(configOf({team().at(0), team().at(1), team().at(2)})));
    auto locked = configOf({team().at(1)});
    locked.isDisabled = true;
    add(QStringLiteral("pill: locked"), new EmployeeAssignChip(locked));
    auto field = configOf({});
    field.asTextField = true;
    field.fieldLabel = QStringLiteral("Employee Selection");
    auto* empty = new EmployeeAssignChip(field);
    empty->setFixedWidth(388);
    add(QStringLiteral("text field: hint"), empty);
    field.selectedEmployees = {team().at(0), team().at(2)};
    auto* filled = new EmployeeAssignChip(field);
    filled->setFixedWidth(388);
    add(QStringLiteral("text field: two"), filled);
    field.isDisabled = true;
    auto* lockedField = new EmployeeAssignChip(field);
    lockedField->setFixedWidth(388);
    add(QStringLiteral("text field: locked"), lockedField);
    return page;
}

// The picker with Asha and Meera selected; `empty`: no candidates at all.
std::unique_ptr<EmployeeAssignDialog> dialogPage(bool empty, bool singleSelect,
                                                 QSize window = QSize(900, 700)) {
    EmployeeAssignDialog::Params params;
    params.title = QStringLiteral("Select Employee");
    params.singleSelect = singleSelect;
    params.windowSize = window;
    params.candidates = [empty] {
        EmployeeAssignDialog::Entries out;
        if (!empty) {
            for (const Member& m : team())
                out.append(EmployeeAssignDialog::Entry(m));
        }
        return out;
    };
    params.name = [](const EmployeeAssignDialog::Entry& e) {
        return std::optional<QString>(std::any_cast<const Member&>(e).name);
    };
    params.subtitle = [](const EmployeeAssignDialog::Entry& e) {
        return std::optional<QString>(std::any_cast<const Member&>(e).role);
    };
    params.isSelected = [singleSelect](const EmployeeAssignDialog::Entry& e) {
        const qint64 id = std::any_cast<const Member&>(e).id;
        return singleSelect ? id == 2 : (id == 1 || id == 3);
    };
    return std::make_unique<EmployeeAssignDialog>(std::move(params));
}

void saveChip(QWidget* widget, const QString& name) {
    widget->adjustSize();
    widget->show();
    runEvents();
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

void checkChipFocusStops(QWidget* root, const QString& page) {
    int checked = 0;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            !widget->isVisible())
            continue;
        QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(info != nullptr, qPrintable(widget->metaObject()->className()));
        const QString what = QStringLiteral("%1 \"%2\" in %3")
                                 .arg(QString::fromLatin1(widget->metaObject()->className()),
                                      widget->objectName(), page);
        QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no name: ") + what));
        QVERIFY2(info->role() != QAccessible::NoRole && info->role() != QAccessible::Client,
                 qPrintable(QStringLiteral("no role: ") + what));
        ++checked;
    }
    QVERIFY2(checked > 0, "the page has no focus stop");
}

} // namespace

class EmployeeChipGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void chips() {
        auto page = chipsPage();
        saveChip(page.get(), QStringLiteral("employee_chips"));
        checkChipFocusStops(page.get(), QStringLiteral("employee_chips"));
    }

    void dialog_data() {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("singleSelect");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("name");
        QTest::newRow("multi, rows selected")
            << false << false << QSize(900, 700) << "employee_dialog_multi";
        QTest::newRow("single, phone width")
            << false << true << QSize(390, 700) << "employee_dialog_single_phone";
        QTest::newRow("empty state") << true << false << QSize(900, 700) << "employee_dialog_empty";
    }
    void dialog() {
        QFETCH(bool, empty);
        QFETCH(bool, singleSelect);
        QFETCH(QSize, window);
        QFETCH(QString, name);
        auto dialog = dialogPage(empty, singleSelect, window);
        saveChip(dialog.get(), name);
        QCOMPARE(dialog->width(), EmployeeAssignDialog::widthFor(window.width()));
        checkChipFocusStops(dialog.get(), name);
    }
};

VELKORA_TEST(EmployeeChipGalleryTest)

#include "tst_employee_chip_gallery.moc"
