// The customer card: its grade, vehicle and status rules, the status it takes from the lead's
// remark thread (API double), and the one-open-panel rule driven with the mouse.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/widget/cards/customer/customer_card.h"
#include "corvane/widget/cards/customer/customer_card_config.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/cards/remark_panel_group.h"
#include "corvane/widget/controllers/generic_remark_controller.h"
#include "platform/state/registry.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using corvane::CustomerCard;
using corvane::CustomerCardConfig;
using corvane::RemarkPanelGroup;
using corvane::RemarkPanelRequest;

namespace {

const QString kRemarkList = QStringLiteral("garage_shop_customer_lead_remark_list");
const QByteArray kNewThenInterested =
    R"({"status":1,"data":[{"id":1,"remark":"Walk-in","status":"New"},)"
    R"({"id":2,"remark":"Called back","status":"Interested"}]})";
const QByteArray kNoRemarks = R"({"status":1,"data":[]})";
// The last remark has no status key although the first has one, to show that the card does not
// fall back to an earlier remark.
const QByteArray kLastWithoutStatus =
    R"({"status":1,"data":[{"id":1,"remark":"a","status":"Hot"},{"id":2,"remark":"b"}]})";

// The item type the config template is filled with. The optional fields let a getter report a
// missing value as distinct from an empty text.
struct Person {
    QString id;
    std::optional<QString> name;
    std::optional<QString> owner;
    std::optional<QString> status;
    std::optional<QString> grade;
    std::optional<QString> summary;
    std::optional<QString> vehicleName;
    std::optional<qint64> vehicles;
    std::optional<QString> addBy;
};

using Config = CustomerCardConfig<Person>;

Person makePerson(QString id, std::optional<QString> name = std::nullopt,
                  std::optional<QString> status = std::nullopt) {
    Person person;
    person.id = std::move(id);
    person.name = std::move(name);
    person.status = std::move(status);
    return person;
}

// The person is copied into a shared const item, so changing the caller's Person afterwards needs
// a new config. With withStatus false the status getter is left unset, which is not the same as a
// getter that returns nothing.
Config config(Person person, bool withStatus = true) {
    Config c;
    c.item = std::make_shared<const Person>(std::move(person));
    c.getId = [](const Person& p) { return p.id; };
    c.getName = [](const Person& p) { return p.name; };
    c.getOwnerName = [](const Person& p) { return p.owner; };
    c.getVehicleName = [](const Person& p) { return p.vehicleName; };
    if (withStatus)
        c.getStatus = [](const Person& p) { return p.status; };
    c.getCustomerGrade = [](const Person& p) { return p.grade; };
    c.getVehicleSummary = [](const Person& p) { return p.summary; };
    c.getVehicleCount = [](const Person& p) { return p.vehicles; };
    c.getAddBy = [](const Person& p) { return p.addBy; };
    return c;
}

// Searches all descendants by object name. A missing label gives an empty list and a duplicated
// one two entries, so comparing with a list checks the number of labels as well as their text.
QStringList labelTexts(const QWidget* root, const QString& name) {
    QStringList out;
    for (const QLabel* label : root->findChildren<QLabel*>(name))
        out.append(label->text());
    return out;
}

// The group is shared by the customer cards and holds the id of the one with an open panel, so it
// carries state from card to card and must be empty again after each test.
RemarkPanelGroup& customerGroup() {
    return RemarkPanelGroup::of(RemarkPanelGroup::Kind::Customer);
}

} // namespace

// Runs without the API double: the rules are static functions called directly, and the cards built
// here leave showRemark unset.
class CustomerCardRulesTest : public QObject {
    Q_OBJECT
private slots:
    // A letter is looked for anywhere in the grade, ignoring case, and the earlier letter of the
    // alphabet wins: BC gives B, and DA gives A although D stands first in the text. Silver holds
    // none of the four letters, so its own text is kept and coloured grey.
    void grade_data() {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRgb>("text");
        QTest::newRow("lower a") << "a" << u"A \u2014 Premium"_qs << QRgb(0xFF3B6D11);
        QTest::newRow("BC") << "BC" << u"B \u2014 Standard"_qs << QRgb(0xFF185FA5);
        QTest::newRow("A tested first") << "DA" << u"A \u2014 Premium"_qs << QRgb(0xFF3B6D11);
        QTest::newRow("c padded") << " c " << u"C \u2014 Occasional"_qs << QRgb(0xFF854F0B);
        QTest::newRow("d") << "d" << u"D \u2014 Inactive"_qs << QRgb(0xFFA32D2D);
        QTest::newRow("Silver stays, grey") << "Silver"
                                            << "Silver" << QRgb(0xFF4B5563);
        // Any contained letter counts: the D of GOLD.
        QTest::newRow("Gold holds a D") << "Gold" << u"D \u2014 Inactive"_qs << QRgb(0xFFA32D2D);
    }
    void grade() {
        QFETCH(QString, grade);
        QFETCH(QString, label);
        QFETCH(QRgb, text);
        const CustomerCard::GradeBadge badge = CustomerCard::gradeBadge(grade);
        QCOMPARE(badge.label, label);
        QCOMPARE(badge.text.rgba(), text);
    }

    // The summary is split at the bars into number, variant and brand, and the details are put
    // together as brand, name, variant. The count includes the vehicle already shown, so 3 gives
    // "+2 more" and 1 gives no text. Without a number nothing of the row is filled in, whatever
    // the name, count or other parts say.
    void vehicle_data() {
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("more");
        QTest::newRow("all parts, three vehicles") << "N|V|B"
                                                   << "S" << 3 << true << "N"
                                                   << "B S V"
                                                   << "+2 more";
        // The empty middle part still holds its place; if empty parts were dropped, Hero would be
        // read as the variant. The blanks around it are trimmed.
        QTest::newRow("no variant keeps the brand third") << "MH12|| Hero "
                                                          << "" << 1 << true << "MH12"
                                                          << "Hero"
                                                          << "";
        QTest::newRow("empty summary") << ""
                                       << "S" << 2 << false << ""
                                       << ""
                                       << "";
        QTest::newRow("blank number") << " |V|B"
                                      << "" << 1 << false << ""
                                      << ""
                                      << "";
    }
    void vehicle() {
        QFETCH(QString, summary);
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(bool, registered);
        QFETCH(QString, number);
        QFETCH(QString, details);
        QFETCH(QString, more);
        const CustomerCard::VehicleRow row = CustomerCard::vehicleRow(
            summary, name.isEmpty() ? std::nullopt : std::optional<QString>(name), count);
        QCOMPARE(row.registered, registered);
        QCOMPARE(row.number, number);
        QCOMPARE(row.details, details);
        QCOMPARE(row.more, more);
    }

    void vehicleRowOnTheCard() {
        Person person = makePerson(u"1"_qs, u"Ravi"_qs);
        person.summary = u"N|V|B"_qs;
        person.vehicleName = u"S"_qs;
        person.vehicles = 3;
        std::unique_ptr<CustomerCard> card(corvane::makeCustomerCard(config(person)));
        QCOMPARE(labelTexts(card.get(), u"vehicleNumber"_qs), QStringList{u"N"_qs});
        QCOMPARE(labelTexts(card.get(), u"vehicleDetails"_qs), QStringList{u"B S V"_qs});
        QCOMPARE(labelTexts(card.get(), u"vehicleMore"_qs), QStringList{u"+2 more"_qs});

        // Name and count stay set, yet without a summary the card shows the placeholder. The
        // config holds its own copy of the person, so config and card are both made anew.
        person.summary.reset();
        card.reset(corvane::makeCustomerCard(config(person)));
        QCOMPARE(labelTexts(card.get(), u"noVehicle"_qs), QStringList{u"No vehicle registered"_qs});

        Config account = config(person);
        account.isAccountView = true;
        card.reset(corvane::makeCustomerCard(account));
        QVERIFY(!card->findChild<QWidget*>(u"vehicleRow"_qs));
    }

    // An empty text in status, addBy or grade means the field stays unset on the person. hideNew
    // drops a new status but not another such as Inquiry, and without it "new" is shown as
    // written. The user tag is tested with no status getter: USER gives User, admin gives nothing.
    void rightSide_data() {
        QTest::addColumn<bool>("withStatus");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("hideNew");
        QTest::addColumn<QString>("addBy");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QStringList>("badges");
        QTest::newRow("NEW hidden") << true << "NEW" << true << ""
                                    << "" << QStringList{};
        QTest::newRow("new shown without the option") << true << "new" << false << ""
                                                      << "" << QStringList{u"new"_qs};
        QTest::newRow("Inquiry shown") << true << "Inquiry" << true << ""
                                       << "" << QStringList{u"Inquiry"_qs};
        QTest::newRow("grade and status")
            << true << "Follow-up" << true << ""
            << "b" << QStringList{u"B \u2014 Standard"_qs, u"Follow-up"_qs};
        QTest::newRow("no status getter, user") << false << "" << false << "USER"
                                                << "" << QStringList{u"User"_qs};
        QTest::newRow("no status getter, admin") << false << "" << false << "admin"
                                                 << "" << QStringList{};
        QTest::newRow("nothing") << true << "" << false << ""
                                 << "" << QStringList{};
    }
    void rightSide() {
        QFETCH(bool, withStatus);
        QFETCH(QString, status);
        QFETCH(bool, hideNew);
        QFETCH(QString, addBy);
        QFETCH(QString, grade);
        QFETCH(QStringList, badges);
        Person person = makePerson(u"1"_qs, u"Ravi"_qs);
        if (!status.isEmpty())
            person.status = status;
        if (!addBy.isEmpty())
            person.addBy = addBy;
        if (!grade.isEmpty())
            person.grade = grade;
        Config c = config(person, withStatus);
        c.hideNewStatus = hideNew;
        std::unique_ptr<CustomerCard> card(corvane::makeCustomerCard(c));
        // Badges are gathered by kind, so the expected order is grade, status, user tag and says
        // nothing about their place on the card.
        QStringList shown = labelTexts(card.get(), u"gradeBadge"_qs) +
                            labelTexts(card.get(), u"statusBadge"_qs) +
                            labelTexts(card.get(), u"userTag"_qs);
        QCOMPARE(shown, badges);
        // The container is expected only when two badges have to share the side; a single badge
        // does without it.
        QCOMPARE(card->findChild<QWidget*>(u"customerBadges"_qs) != nullptr, badges.size() == 2);
        QVERIFY(!card->findChild<QWidget*>(u"statusChip"_qs));
    }

    void title_data() {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("owner first") << "Owner"
                                     << "Name"
                                     << "Owner";
        QTest::newRow("name") << QString() << "Name"
                              << "Name";
        QTest::newRow("neither") << QString() << QString() << "Unknown";
    }
    void title() {
        QFETCH(QString, owner);
        QFETCH(QString, name);
        QFETCH(QString, title);
        // Tests for null, not for empty: QString() in the table means no value, whereas an empty
        // text would be passed on as a given name.
        const auto given = [](const QString& v) {
            return v.isNull() ? std::nullopt : std::optional<QString>(v);
        };
        QCOMPARE(CustomerCard::titleText(given(owner), given(name)), title);
        Person person = makePerson(u"1"_qs, given(name));
        person.owner = given(owner);
        std::unique_ptr<CustomerCard> card(corvane::makeCustomerCard(config(person)));
        // The title reaches the inner card through its vehicle number getter, so that is where the
        // result of titleText is read back.
        QCOMPARE(card->card()->inputs().getVehicleNumber(), std::optional<QString>(title));
        QCOMPARE(card->card()->inputs().emptySubtitleMessage, u"No Location Info"_qs);
    }
};

// Cards with showRemark set load their status from the faked remark service and open panels. QTest
// calls init and cleanup around each test function and data row, so env, window and panelRequests
// start fresh every time.
class CustomerCardRemarksTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<QWidget> window;
    QList<RemarkPanelRequest> panelRequests;

    // The status passed in is an empty text, so what a card shows later comes from the remark
    // thread or its controller. The window is the card's parent and destroys it; the returned
    // pointer is not owned.
    CustomerCard* showCard(const QString& id, std::function<void(QString)> onChanged = {}) {
        Config c = config(makePerson(id, u"Ravi"_qs, u""_qs));
        c.showRemark = true;
        c.onStatusChanged = std::move(onChanged);
        CustomerCard* card = corvane::makeCustomerCard(c, window.get());
        window->layout()->addWidget(card);
        card->show();
        return card;
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        window = std::make_unique<QWidget>();
        new QVBoxLayout(window.get());
        window->resize(600, 900);
        window->show();
        panelRequests.clear();
        // Puts a plain label in place of the remark screen and records each request, so a test can
        // count how often a panel was built and with what. The lambda captures this, which is why
        // cleanup takes the builder out again.
        corvane::RemarkPanelFactory::setBuilder(
            [this](const RemarkPanelRequest& request, QWidget* parent) {
                panelRequests.append(request);
                auto* stub = new QLabel(u"stub remarks "_qs + request.ownerId, parent);
                stub->setObjectName(u"stubRemarkScreen"_qs);
                stub->setMinimumHeight(120);
                return stub;
            });
    }
    void cleanup() {
        // Cards go first, while the builder and the API double still exist. Their destruction must
        // also clear the group's open id, or the next test would begin with a panel counted as
        // open; the last check holds them to that.
        window.reset();
        corvane::RemarkPanelFactory::resetBuilder();
        env.reset();
        QVERIFY(!customerGroup().openId());
    }

    // An empty expected status means the card keeps the empty text it started with. That holds for
    // a missing status on the last remark and for an answer that cannot be parsed.
    void statusFromLastRemark_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("status");
        QTest::newRow("last remark wins") << kNewThenInterested << "Interested";
        QTest::newRow("no remarks") << kNoRemarks << "";
        QTest::newRow("empty last status leaves it") << kLastWithoutStatus << "";
        QTest::newRow("failure") << QByteArray("not json") << "";
    }
    void statusFromLastRemark() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, status);
        env->answer(kRemarkList, answer);
        int changes = 0;
        CustomerCard* card = showCard(u"41"_qs, [&changes](const QString&) { ++changes; });
        QVERIFY(env->server.waitForRequestsTo(u"/api/"_qs + kRemarkList, 1));
        const auto request = env->requestsTo(kRemarkList).constFirst();
        QCOMPARE(QString::fromStdString(std::string(request.json().at("lead_id").as_string())),
                 u"41"_qs);
        // The answer arrives through the event loop, so the count of finished loads is polled. A
        // failed load must count too, otherwise the failure row would run into the timeout.
        QTRY_COMPARE(card->statusLoadsDone(), 1);
        QCOMPARE(card->currentStatus(), status);
        QCOMPARE(card->statusButton()->text(), status.isEmpty() ? u"Select Status"_qs : status);
        QCOMPARE(changes, 0); // the first load is not a change
        QVERIFY(
            platform::state::Registry::instance().isRegistered<corvane::GenericRemarkController>(
                u"lead_41"_qs));
    }

    void chosenStatusShowsAndIsTold() {
        env->answer(kRemarkList, kNoRemarks);
        QStringList told;
        QStringList toldSecond;
        CustomerCard* first = showCard(u"7"_qs, [&told](const QString& s) { told.append(s); });
        CustomerCard* second =
            showCard(u"7"_qs, [&toldSecond](const QString& s) { toldSecond.append(s); });
        // Both cards have id 7 and therefore the tag lead_7, so they hold one controller. A single
        // set must reach both cards, each telling its own listener once.
        QCOMPARE(first->remarkController(), second->remarkController());
        first->remarkController()->selectedStatus.set(u"Interested"_qs);
        QCOMPARE(first->currentStatus(), u"Interested"_qs);
        QCOMPARE(first->statusButton()->text(), u"Interested"_qs);
        QCOMPARE(second->currentStatus(), u"Interested"_qs);
        QCOMPARE(told, QStringList{u"Interested"_qs});
        QCOMPARE(toldSecond, QStringList{u"Interested"_qs});
    }

    void idChangeDropsTheOldAnswer() {
        // Holds back the answer for customer 1 while later requests are answered at once. That
        // fixes the order: request 1 goes out, the card moves to customer 2, the answer for 2
        // arrives, then the one for 1.
        env->server.setAnswer(u"/api/"_qs + kRemarkList,
                              testsupport::FakeAnswer::json(kNewThenInterested).heldBack());
        Config c = config(makePerson(u"1"_qs, u"A"_qs, u""_qs));
        c.showRemark = true;
        CustomerCard* card = corvane::makeCustomerCard(c, window.get());
        QVERIFY(env->server.waitForHeld(1));
        env->answer(kRemarkList, kNoRemarks);
        Config next = config(makePerson(u"2"_qs, u"B"_qs, u""_qs));
        next.showRemark = true;
        card->setInputs(corvane::bindCustomerCard(next));
        QVERIFY(env->server.waitForRequestsTo(u"/api/"_qs + kRemarkList, 2));
        QTRY_COMPARE(card->statusLoadsDone(), 1);
        QVERIFY(env->server.releaseHeld());
        // The late answer still counts as a finished load, which gives the test something to wait
        // for, but its Interested must not appear on a card that now shows customer 2.
        QTRY_COMPARE(card->statusLoadsDone(), 2);
        QCOMPARE(card->currentStatus(), QString());
    }

    void onePanelOpen() {
        env->answer(kRemarkList, kNoRemarks);
        CustomerCard* a = showCard(u"A1"_qs);
        CustomerCard* b = showCard(u"B2"_qs);
        QTest::mouseClick(a->statusButton(), Qt::LeftButton);
        QVERIFY(a->isPanelOpen());
        QCOMPARE(customerGroup().openId(), std::optional<QString>(u"A1"_qs));
        QCOMPARE(panelRequests.size(), 1);
        QCOMPARE(panelRequests.constFirst().ownerId, u"A1"_qs);
        QCOMPARE(panelRequests.constFirst().ownerKind, corvane::RemarkOwnerKind::Lead);
        QCOMPARE(panelRequests.constFirst().controllerTag, u"lead_A1"_qs);
        // The card's empty status is handed on as no status at all, not as an empty text.
        QVERIFY(!panelRequests.constFirst().currentStatus);
        QVERIFY(!panelRequests.constFirst().statusList.isEmpty());
        QVERIFY(a->panelContent());

        QTest::mouseClick(b->statusButton(), Qt::LeftButton);
        QVERIFY(!a->isPanelOpen());
        QVERIFY(b->isPanelOpen());
        QCOMPARE(customerGroup().openId(), std::optional<QString>(u"B2"_qs));

        // A second click on the same button closes the panel. The id is cleared at once, whereas
        // the content goes later, so its absence is polled.
        QTest::mouseClick(b->statusButton(), Qt::LeftButton);
        QVERIFY(!b->isPanelOpen());
        QVERIFY(!customerGroup().openId());
        QTRY_VERIFY(!b->panelContent());
    }

    void destroyingTheOpenCardClearsTheOpenId() {
        env->answer(kRemarkList, kNoRemarks);
        CustomerCard* a = showCard(u"A1"_qs);
        QTest::mouseClick(a->statusButton(), Qt::LeftButton);
        QVERIFY(customerGroup().openId());
        // The card is deleted while its panel is open, with no closing click; an id left behind
        // would keep the group pointing at a card that is gone.
        delete a;
        QVERIFY(!customerGroup().openId());
    }

    void reopenedPanelFollowsTheNewController() {
        env->answer(kRemarkList, kNoRemarks);
        QStringList told;
        CustomerCard* card = showCard(u"9"_qs, [&told](const QString& s) { told.append(s); });
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        // The remark screen removes its controller when its panel closes.
        platform::state::Registry::instance().remove<corvane::GenericRemarkController>(
            u"lead_9"_qs);
        // Reopening has to register a fresh controller under the same tag and move the card over
        // to it. One entry in told shows that the card listens once, and two panel requests show
        // that only the openings built a panel.
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        const auto current =
            platform::state::Registry::instance().find<corvane::GenericRemarkController>(
                u"lead_9"_qs);
        QCOMPARE(card->remarkController(), current);
        current->selectedStatus.set(u"Visited"_qs);
        QCOMPARE(card->currentStatus(), u"Visited"_qs);
        QCOMPARE(told, QStringList{u"Visited"_qs});
        QCOMPARE(panelRequests.size(), 2);
    }
};

VELKORA_TEST(CustomerCardRulesTest)
VELKORA_TEST(CustomerCardRemarksTest)

#include "tst_customer_card.moc"
