// Fixtures of the commission screen tests: the commission API double (its small catalogue and
// employee rows), a shown window whose navigator holds the screens, and helpers to reach what a
// screen shows.
#pragma once

#include "corvane/manage_commission/commission_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace commissionscreentest {

using namespace commissiontest;

inline const QString kEmployees = QStringLiteral("garage_shop_employee_list");

// The saved commission of one service: Wash (12) at 150.
inline const char* const kWash =
    R"([{"service_id":12,"service_name":"Wash","service_price":"500","commission":"150"}])";

// The employee list answer of the shared list: Ravi (3) and Meena (5).
inline QByteArray employeesAnswer() {
    return R"({"status":1,"total_page":1,"data":[
        {"id":3,"username":"Ravi","phoneno":"98765","countryCode":"+91"},
        {"id":5,"username":"Meena","phoneno":"98766","countryCode":"+91"}]})";
}

struct Screens : Fixture {
    std::shared_ptr<corvane::CustomListController> lists;

    explicit Screens(const char* loginType = "garage") {
        env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                         QString::fromLatin1(loginType));
        env.answer(kEmployees, employeesAnswer());
        lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); }, QString(), true);
        corvane::AppDialogHelper::resetLock();
        window.window.resize(520, 900);
        window.window.show();
    }
    ~Screens() { corvane::AppDialogHelper::resetLock(); }

    template <typename Page>
    Page* current() const {
        return qobject_cast<Page*>(window.navigator.currentPage());
    }
    template <typename Page>
    Page* push(const QString& name) {
        window.navigator.push([](const platform::nav::RouteSettings&) { return new Page(); }, name);
        settle();
        return current<Page>();
    }
    // Pushes an empty page over the current one and goes back.
    void visitAnotherPageAndReturn() {
        window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new QLabel(QStringLiteral("x")); },
            QStringLiteral("/other"));
        settle();
        window.navigator.back();
        settle();
    }
    void loadEmployees(QList<corvane::EmployeeListData> employees) {
        lists->employeeList.assignAll(std::move(employees));
    }
};

// The texts of the labels under `root` that are shown.
inline QStringList shownTexts(const QWidget* root) {
    QStringList out;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (label->isVisibleTo(root->window()) && !label->text().isEmpty())
            out.append(label->text());
    }
    return out;
}

// The title in the app bar of `page`; empty when it has none.
inline QString appBarTitle(const QWidget* page) {
    const auto* label = page->findChild<QLabel*>(QStringLiteral("appBarTitle"));
    return label ? label->text() : QString();
}

inline void click(QAbstractButton* button) {
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

} // namespace commissionscreentest
