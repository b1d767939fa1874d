// Renders the generic record card and the record card list to gallery/record_card_*.png beside
// this test program, for people to check the looks: a plain card with every footer button, a
// draft card, a card with upcoming expiries, and a page of the list.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace {

// Builds record cards from small samples and pictures them, first one by one and then as rows of a
// paged list. sampleConfig() turns a sample into a card configuration: the id, number, status,
// amount and draft tag come from the sample, while the other values are the same on every card.
// saveCard() puts a single card on a grey page and saves it, and listPage() gives the list a
// builder that makes a card for the index it is asked for.
struct RecordSample {
    QString id;
    QString number;
    QString status;
    QString amount;
    std::optional<QString> draft;
};

using Config = corvane::AllCustomCardConfig<RecordSample>;

QString recordCardPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("record_card_") + name);
}

// A coroutine that ends without doing anything. It stands in for each action, so the card has its
// buttons and a press has no effect.
QCoro::Task<> noRecordAction(std::shared_ptr<const RecordSample>) {
    co_return;
}

// Takes the sample by value and moves it into a shared constant object. The getters capture
// nothing and read the record passed to them, so the configuration can be copied and outlive this
// call.
Config sampleConfig(RecordSample sample) {
    Config config;
    config.item = std::make_shared<const RecordSample>(std::move(sample));
    config.getId = [](const RecordSample& s) { return s.id; };
    config.getStatus = [](const RecordSample& s) { return s.status; };
    config.getVehicleNumber = [](const RecordSample& s) {
        return std::optional<QString>(s.number);
    };
    // The getters from here on that ignore their argument give each card the same details, so the
    // pictures differ only in what a test sets.
    config.getVehicleName = [](const RecordSample&) {
        return std::optional<QString>("Splendor Plus");
    };
    config.getVehicleModel = [](const RecordSample&) {
        return std::optional<QString>("Self Start");
    };
    config.getCompanyBrand = [](const RecordSample&) { return std::optional<QString>("Hero"); };
    config.getOwnerName = [](const RecordSample&) { return std::optional<QString>("Ravi Kumar"); };
    config.getOwnerMobileNumber = [](const RecordSample&) {
        return std::optional<QString>("9876512345");
    };
    config.getBillAmount = [](const RecordSample& s) { return std::optional<QString>(s.amount); };
    config.getBillingDate = [](const RecordSample&) {
        return std::optional<QString>("10-06-2024");
    };
    config.getAssignedEmployeeName = [](const RecordSample&) {
        return std::optional<QString>("Vikram");
    };
    config.getMeterReading = [](const RecordSample&) { return std::optional<QString>("12850"); };
    config.getDaysUntilReminder = [](const RecordSample&) { return std::optional<QString>("12"); };
    config.getNextReminderKm = [](const RecordSample&) { return std::optional<qint64>(1500); };
    // Passes the optional on as it is: a sample with std::nullopt has no draft tag.
    config.getDraftTag = [](const RecordSample& s) { return s.draft; };
    config.onCall = noRecordAction;
    config.onWhatsApp = noRecordAction;
    config.onPdfView = noRecordAction;
    config.onJobsheetPrint = noRecordAction;
    config.onPdfShare = noRecordAction;
    config.onHistory = noRecordAction;
    config.onActivity = noRecordAction;
    config.onEmail = noRecordAction;
    config.onDelete = noRecordAction;
    config.onTap = noRecordAction;
    return config;
}

// The card on the list's grey page, 420 wide.
bool saveCard(QWidget* card, const QString& name) {
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, QColor(0xF3, 0xF4, 0xF6));
    page.setPalette(palette);
    // The page becomes the card's parent and deletes it when this function returns, so callers
    // pass a new card and must not use or delete it afterwards. Since this happens before
    // page.show(), the card is shown together with the page.
    card->setParent(&page);
    // 396 is the page width of 420 less a margin of 12 on each side. The height is asked for at
    // that width because wrapped text makes it depend on the width; a card 200 high gives a page
    // of 224.
    const int height = card->heightForWidth(396);
    page.resize(420, height + 24);
    card->setGeometry(12, 12, 396, height);
    page.show();
    // Lets pending layout and paint events run before the page is grabbed.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return page.grab().save(recordCardPath(name));
}

} // namespace

class RecordCardGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void plainCardWithEveryButton() {
        QVERIFY(saveCard(corvane::makeAllCustomCard(sampleConfig(
                             {"1", "MH12AB1000", "IN PROGRESS", "4600.0", std::nullopt})),
                         QStringLiteral("plain")));
    }

    void draftCard() {
        QVERIFY(saveCard(corvane::makeAllCustomCard(sampleConfig(
                             {"2", "KA01MX2231", "Created", "1250.50", QStringLiteral("draft")})),
                         QStringLiteral("draft")));
    }

    void cardWithExpiries() {
        auto config = sampleConfig({"3", "DL8CAF5030", "Pending", "0.0", std::nullopt});
        // Set together with the expiry getter below, so that the header has expiries to prefer.
        config.preferExpiryInHeader = true;
        config.getUpcomingExpiryStatus = [](const RecordSample&) {
            return std::optional<QList<corvane::CardExpiryEntry>>(QList<corvane::CardExpiryEntry>{
                {"Insurance", "15-08-2025", "30 days"}, {"PUC", "01-08-2025", "15 days"}});
        };
        QVERIFY(saveCard(corvane::makeAllCustomCard(config), QStringLiteral("expiries")));
    }

    void listPage() {
        const QStringList statuses{"Delivered", "In Process", "Payment Pending", "Ready",
                                   "Created"};
        corvane::PagedListView list;
        list.setAutoFillBackground(true);
        QPalette palette = list.palette();
        palette.setColor(QPalette::Window, QColor(0xF3, 0xF4, 0xF6));
        list.setPalette(palette);
        // The list is given a count, a key for each index and a builder. The key is the index as
        // text, the same value the builder uses as the sample's id.
        list.setRecords([] { return 200; }, [](int index) { return QString::number(index); },
                        [statuses](QWidget* parent, int index,
                                   std::shared_ptr<corvane::RecordCardState> state) -> QWidget* {
                            // For index 7 this gives number MH12AB1007, status 7 % 5 = 2, "Payment
                            // Pending", and amount 1200 + 7 * 35 = 1445, written "1445.0". Only
                            // index 1 is a draft.
                            auto config = sampleConfig(
                                {QString::number(index),
                                 QStringLiteral("MH12AB%1").arg(1000 + index),
                                 statuses[index % statuses.size()],
                                 QString::number(1200 + index * 35) + QStringLiteral(".0"),
                                 index == 1 ? std::optional<QString>("draft") : std::nullopt});
                            // The state comes from the list and is handed to the card, which is
                            // how the busy mark set below reaches the row.
                            return corvane::makeAllCustomCard(config, parent, std::move(state));
                        });
        list.resize(420, 800);
        list.show();
        list.layoutNow();
        // "0" is the key of the first row, so the picture has one card with its WhatsApp action
        // under way.
        list.stateFor(QStringLiteral("0"))->setBusy(QStringLiteral("whatsApp"), true);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // Lays the list out again after the events have run, so the picture includes changes they
        // brought.
        list.layoutNow();
        QVERIFY(list.grab().save(recordCardPath(QStringLiteral("list"))));
    }
};

VELKORA_TEST(RecordCardGalleryTest)
#include "tst_record_card_gallery.moc"
