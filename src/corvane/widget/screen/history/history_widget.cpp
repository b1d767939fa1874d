/*
 * Fills a paged sheet with one card per repair of a vehicle and sends a click on a card to the PDF
 * viewer. The public constructor obtains the controller from the registry and hands it to the
 * private one, which builds the base sheet over it and then starts the fetch. Rows pass from the
 * JSON answer through the controller to buildCard, which copies what the later click needs.
 */
#include "corvane/widget/screen/history/history_widget.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/screen/history/generic_history_card.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

namespace corvane {

namespace {

std::optional<QString> textOf(const std::optional<platform::json::Json>& value) {
    // An absent value and a JSON null both come out as no text, so the caller has one empty case
    // instead of two.
    if (!value || value->is_null())
        return std::nullopt;
    return platform::json::anyAsText(*value);
}

} // namespace

std::shared_ptr<RepairHistoryController> HistoryWidget::makeController(QLatin1String key) {
    // The last lambda captures `key` as a QLatin1String, which doesn't own its characters, and the
    // controller keeps that lambda. Pass a string literal such as "vehicle_id", not a view of a
    // temporary buffer. An answer without a repair list counts as an empty list.
    return std::make_shared<RepairHistoryController>(
        [] { return QString(kEndpoint); },
        [](const platform::json::JsonObject& json) {
            return JobCardHistoryListEntity::fromJson(json);
        },
        [](const JobCardHistoryListEntity& answer) {
            return answer.repairHistory.value_or(QList<JobCardHistoryListRepairHistory>{});
        },
        [key](const QString& id, int page) { return body(key, id, page); });
}

boost::json::object HistoryWidget::body(QLatin1String key, const QString& id, int page) {
    boost::json::object json;
    // The size is passed along because a QLatin1String need not end in a zero byte. The id becomes
    // a JSON string and the page a number: "vehicle_id", "42" and 1 give {"vehicle_id": "42",
    // "page": 1}.
    json[std::string_view(key.data(), static_cast<std::size_t>(key.size()))] = id.toStdString();
    json["page"] = page;
    return json;
}

PagedSheet::Texts HistoryWidget::texts(const QString& label) {
    return Texts{.icon = QStringLiteral("history"),
                 .title = QStringLiteral("Repair History"),
                 .subtitle = label,
                 .emptyTitle = QStringLiteral("No Repair History"),
                 .emptyText = QStringLiteral("No repair history found")};
}

PagedSheet::Rows HistoryWidget::rows(std::shared_ptr<RepairHistoryController> controller,
                                     QString label) {
    return rowsOf<RepairHistoryController, JobCardHistoryListRepairHistory>(
        std::move(controller), [label](const JobCardHistoryListRepairHistory& row, int,
                                       QWidget* parent) { return buildCard(row, label, parent); });
}

std::optional<QString> HistoryWidget::profileUserName() {
    auto& registry = platform::state::Registry::instance();
    if (!registry.isRegistered<ProfileDetailController>())
        return std::nullopt;
    const auto profile = registry.find<ProfileDetailController>();
    const auto& user = profile->userProfile.get();
    // A missing user, a missing name and an empty name all end as no name.
    if (user && user->username && !user->username->isEmpty())
        return user->username;
    return std::nullopt;
}

QWidget* HistoryWidget::buildCard(const JobCardHistoryListRepairHistory& row, const QString& label,
                                  QWidget* parent) {
    GenericHistoryCard::Data data{.date = row.date,
                                  .reading = row.meterReading,
                                  .amount = row.totalAmount,
                                  .dueDays = row.daysUntilReminder,
                                  .nextReminderKm = row.nextReminderKm,
                                  .invoiceUrl = row.invoiceUrl};
    // Holds copies of the row and the label, since the controller's rows can change while the card
    // lives. The user name is looked up at the click, so a profile that arrives after the card was
    // built still counts.
    auto open = [row, label] {
        const std::optional<QString> userName = profileUserName();
        const std::optional<QString> country =
            row.shopcustomer ? row.shopcustomer->countryCode : std::nullopt;
        const std::optional<QString> phone =
            row.shopcustomer ? row.shopcustomer->phoneno : std::nullopt;
        const std::optional<QString> qr = textOf(row.qrUrl);
        CardRecord record;
        // Each getter owns a copy of what it returns, so the record stays usable after this lambda
        // ends. Viewing and downloading use the same URL.
        record.getInvoiceUrl = [row] { return row.invoiceUrl; };
        record.getInvoiceDownloadUrl = [row] { return row.invoiceUrl; };
        record.getUsername = [userName] { return userName; };
        record.getStatus = [row] { return row.status; };
        record.getVehicleNumber = [label] { return std::optional<QString>(label); };
        record.getInvoiceNumber = [row] { return row.invoiceNumber; };
        record.getCountryCode = [country] { return country; };
        record.getPhoneNumber = [phone] { return phone; };
        record.getQrUrl = [qr] { return qr; };
        CardActionHelper::handlePdfView(std::move(record));
    };
    return new GenericHistoryCard(std::move(data), std::move(open), parent);
}

void HistoryWidget::closeTop() {
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->back();
}

void HistoryWidget::open(QWidget* context, QString vehicleId, QString vehicleLabel) {
    auto opening = AppDialogHelper::showModalBottomSheet(
        context,
        [vehicleId, vehicleLabel] { return new HistoryWidget(vehicleId, vehicleLabel, closeTop); },
        SheetStyle{.backgroundColor = QColor(Qt::transparent),
                   .topCornerRadius = 24,
                   .isScrollControlled = true});
    platform::async::fireAndForget(std::move(opening));
}

HistoryWidget::HistoryWidget(QString vehicleId, QString vehicleLabel, std::function<void()> onClose,
                             QWidget* parent)
    : HistoryWidget(platform::state::Registry::instance().put<RepairHistoryController>(
                        [] { return makeController(QLatin1String("vehicle_id")); }),
                    std::move(vehicleId), std::move(vehicleLabel), std::move(onClose), parent) {}

// `rows` gets a copy of the shared pointer because the base is initialised before controller_,
// which then takes the same parameter. Moving it into `rows` would leave controller_ null for the
// fetch below.
HistoryWidget::HistoryWidget(std::shared_ptr<RepairHistoryController> controller, QString vehicleId,
                             QString vehicleLabel, std::function<void()> onClose, QWidget* parent)
    : PagedSheet(texts(vehicleLabel), rows(controller, vehicleLabel), std::move(onClose), parent)
    , controller_(std::move(controller)) {
    // Comes last, when the base constructor has already subscribed to the rows and flags, so the
    // changes made by this load reach the panel.
    platform::async::fireAndForget(controller_->setHistoryIdAndFetch(std::move(vehicleId)), this);
}

} // namespace corvane
