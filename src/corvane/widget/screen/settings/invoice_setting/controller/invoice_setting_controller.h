// The business's invoice layout settings: which blocks the server prints on the business's
// invoices (header image, bank details, digital signature, logo, employee name), whether bills
// apply round-off and transportation charges, and which terms and footer brand logos are
// printed. The job sheet and the bill summary read the round-off and transportation switches
// from the registered instance; the "Invoice Setting" page loads and changes everything.
//
// Every change is saved as the whole state. Saves run one at a time: changes made while one is
// in flight are sent once more when it ends, with the latest state. A save counts only when the
// server accepts it; otherwise the switches and selections return to the last accepted state.
// Nothing is sent before a load of the stored setting succeeded, so a failed load never
// overwrites the server with the start values.
#pragma once

#include "corvane/models/entity/invoice_footer_logo_list_entity.h"
#include "corvane/models/entity/invoice_setting_data.h"
#include "corvane/models/entity/invoice_terms_and_condition_list_entity.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/coalescing_runner.h"
#include "platform/async/shared_operation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QMap>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace corvane {

class InvoiceSettingController final : public platform::state::Controller {
    Q_OBJECT

public:
    static constexpr QLatin1String kListEndpoint{"invoice_setting_list"};
    static constexpr QLatin1String kUpdateEndpoint{"invoice_setting_update"};
    static constexpr QLatin1String kTermsEndpoint{"invoice_terms_and_condition_list"};
    static constexpr QLatin1String kAddTermEndpoint{"invoice_terms_and_condition_add"};
    static constexpr QLatin1String kLogosEndpoint{"invoice_footer_logo_list"};
    static constexpr QLatin1String kHeaderImageKey{"invoice_header_image"};
    static constexpr QLatin1String kTermIdsKey{"invoice_term_id"};
    static constexpr QLatin1String kLogoIdsKey{"invoice_footer_logo_id"};
    // Waits for a business profile that is loading elsewhere: 50 looks, 200 ms apart.
    static constexpr int kProfileWaitMs = 200;
    static constexpr int kProfileWaits = 50;

    explicit InvoiceSettingController(QObject* parent = nullptr);
    ~InvoiceSettingController() override;

    // A full load runs; the page shows a spinner instead of its cards.
    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isAddingTerm{false};
    // True once a load of the stored setting answered HTTP 200 with status 1; until then every
    // change is refused and nothing is sent.
    platform::state::Rx<bool> isSettingLoaded{false};
    // A load of the stored setting ended without success and none succeeded before.
    platform::state::Rx<bool> settingLoadFailed{false};
    // The setting record of the last successful load.
    platform::state::Rx<std::optional<InvoiceSettingData>> invoiceSetting;
    platform::state::RxList<InvoiceFooterLogoData> footerLogos;
    platform::state::RxList<InvoiceTermsAndConditionData> termsList;
    // Ids of the printed terms and footer logos, in the order they were chosen.
    platform::state::RxList<qint64> selectedTermIds;
    platform::state::RxList<qint64> selectedLogoIds;
    platform::state::Rx<QString> headerImageUrl;
    // The header image picked and processed since the last load (a local path).
    platform::state::Rx<std::optional<QString>> pickedHeaderImage;

    // The seven switches as the server sends them: "1" on, anything else off.
    platform::state::Rx<QString> invoiceHeaderImageCheck{QStringLiteral("0")};
    platform::state::Rx<QString> bankDetailCheck{QStringLiteral("1")};
    platform::state::Rx<QString> digitalSignatureCheck{QStringLiteral("0")};
    platform::state::Rx<QString> logoCheck{QStringLiteral("0")};
    platform::state::Rx<QString> isEmployeeNameShow{QStringLiteral("0")};
    // The setting "is_check_round_off": "1" means on; "0" when the setting is absent.
    platform::state::Rx<QString> isCheckRoundOff{QStringLiteral("0")};
    // The setting "is_check_transportation": "1" shows the transportation row under a bill;
    // "0" when the setting is absent.
    platform::state::Rx<QString> isCheckTransportation{QStringLiteral("0")};

    // The business's logo and digital signature images, from the business profile.
    platform::state::Rx<QString> businessLogoUrl;
    platform::state::Rx<QString> digitalSignatureUrl;

    // The custom term being typed.
    TextEditingController termController;

    // The switch behind a field name ("logo_check", ...); null for another key.
    [[nodiscard]] platform::state::Rx<QString>* flagFor(const QString& key);
    // The nine fields of a save, in the order they are sent, from the current state.
    [[nodiscard]] QList<std::pair<QString, QString>> stateFields() const;

    // Loads the stored setting once for this instance; a load in flight is joined. True when
    // the stored setting is loaded.
    QCoro::Task<bool> ensureSettingLoaded();

    // Reloads everything; the page's refresh button and F5.
    QCoro::Task<> refresh();
    QCoro::Task<> _loadAll();
    QCoro::Task<bool> _fetchInvoiceSetting();
    QCoro::Task<> _fetchFooterLogos();
    QCoro::Task<> _fetchTermsAndConditions();
    QCoro::Task<> fetchBusinessImages();

    // Saves the whole state with one changed key: a switch's field name with "1"/"0", the term
    // or logo ids, or "invoice_header_image" with `file` (then a multipart upload). A
    // "_check" value is sent as its integer, 0 when it spells none. Completes when a save
    // carrying this change has ended. Nothing is sent before the setting is loaded.
    QCoro::Task<> updateSingleSetting(QString key, QString value,
                                      std::optional<QString> file = std::nullopt,
                                      QMap<QString, QString> extraFields = {});

    // Flip one id in its selection, then save on the next turn of the event loop.
    void toggleTerm(qint64 id);
    void toggleLogo(qint64 id);

    // Sends the typed term; toasts only while `context` is still there.
    QCoro::Task<> addTerm(QPointer<QWidget> context);

    // Picks a header image, crops it to the invoice header's shape, compresses and uploads it.
    QCoro::Task<> pickHeaderImage(QPointer<QWidget> context = nullptr);
    void clearPickedImage();

protected:
    void onInit() override;
    void onClose() override;

private:
    // The last state the server accepted (or loaded), what a refused save returns to.
    struct Accepted {
        QList<QString> flags;
        QList<qint64> termIds;
        QList<qint64> logoIds;
    };
    [[nodiscard]] QList<platform::state::Rx<QString>*> flags() const;
    [[nodiscard]] Accepted snapshot() const;
    void restore(const Accepted& state);
    void startSave(QString key);
    QCoro::Task<> sendSave();
    QCoro::Task<bool> fetchSettingOnce();

    platform::async::SharedOperation<bool> settingLoad_;
    platform::async::CoalescingRunner<> saves_;
    Accepted accepted_;
    // The key of the latest change, for the log line of a failed save.
    QString lastKey_;
    // Fields written over the state by the next save (an extra field's text form).
    QMap<QString, QString> overrides_;
    // A header image waiting for the next save.
    std::optional<QString> pendingUpload_;
    // A refused save drops the one queued behind it.
    bool dropQueued_ = false;
};

} // namespace corvane
