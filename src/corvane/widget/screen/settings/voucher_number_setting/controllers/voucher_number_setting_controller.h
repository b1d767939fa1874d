// The numbering records of the business's voucher types ("voucher_number_setting_list") and
// the save of one record ("voucher_number_setting_update"). Fetches run one at a time, and one
// asked for meanwhile runs once after it, so the list ends on the server's last state. Saves of
// one record run one at a time too: a later change of that record is sent after the running
// save, with its latest values.
#pragma once

#include "corvane/models/entity/voucher_number_setting_data.h"
#include "platform/async/coalescing_runner.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class QWidget;

namespace corvane {

// The values of one record's save.
struct VoucherSettingUpdate {
    qint64 id = 0;
    QString prefix;
    qint64 startNumber = 1;
    QString showPrefix;
    QString showYear;
    QString showVoucherNumber;
    QString showDocumentNumberDate;
    QString chequeNumber;
    QString chequeDate;
};

class VoucherNumberSettingController final : public platform::state::Controller {
    Q_OBJECT

public:
    static constexpr QLatin1String kListEndpoint{"voucher_number_setting_list"};
    static constexpr QLatin1String kUpdateEndpoint{"voucher_number_setting_update"};

    explicit VoucherNumberSettingController(QObject* parent = nullptr);
    ~VoucherNumberSettingController() override;

    platform::state::Rx<bool> isLoading{false};
    platform::state::RxList<VoucherNumberSettingData> voucherSettings;

    // Fetches the records again; completes when a fetch that started after this call ended.
    QCoro::Task<> refreshData();
    QCoro::Task<> _fetchVoucherNumberSettings();

    // Saves one record; toasts only while `context` is there. True when the server accepted
    // it (then the voucher screens' cached records are emptied and the list fetched again).
    QCoro::Task<bool> updateVoucherSetting(VoucherSettingUpdate update,
                                           QPointer<QWidget> context = nullptr);

protected:
    void onInit() override;

private:
    struct Pending {
        VoucherSettingUpdate update;
        QPointer<QWidget> context;
    };
    QCoro::Task<> fetchOnce();
    QCoro::Task<> sendUpdate(Pending pending);

    platform::async::CoalescingRunner<> fetches_;
    // One runner per record id, and whether its last save was accepted.
    QHash<qint64, std::shared_ptr<platform::async::CoalescingRunner<Pending>>> saves_;
    QHash<qint64, bool> accepted_;
};

} // namespace corvane
