// "Voucher Number Setting" ("/voucherNumberSetting"): one card per voucher type the server
// numbers, with its prefix, start number, the switches of the parts shown and a preview of the
// next number. Every change is saved when a field loses focus or a switch moves. Opened for one
// voucher type (the "voucher_type" and "title" route arguments), only the matching cards show.
#pragma once

#include "corvane/widget/screen/settings/voucher_number_setting/controllers/voucher_number_setting_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QDate>
#include <QPointer>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QStackedWidget;
class QVBoxLayout;

namespace corvane {

class TextEditingController;

class VoucherNumberSettingPage final
    : public platform::ui::ControllerPage<VoucherNumberSettingController> {
    Q_OBJECT

public:
    // The six switches of a record, in the order of the flags sent.
    enum Flag {
        ShowPrefix,
        ShowYear,
        ShowVoucherNumber,
        ShowDocumentNumberDate,
        ChequeNumber,
        ChequeDate,
        FlagCount
    };

    // `routeArguments` are the arguments the page was pushed with (a map, or nothing).
    explicit VoucherNumberSettingPage(QString voucherType = {}, QString title = {},
                                      QVariant routeArguments = {}, QWidget* parent = nullptr);
    ~VoucherNumberSettingPage() override;

    [[nodiscard]] QString _resolvedTitle() const;
    [[nodiscard]] std::optional<QString> _resolvedTargetVoucherType() const;
    [[nodiscard]] QList<VoucherNumberSettingData> _getFilteredSettings() const;
    [[nodiscard]] QString _buildPreview(qint64 id) const;
    void _initControllers();
    void _autoSave(qint64 id);

    [[nodiscard]] static QString _formatVoucherType(const QString& voucherType);
    // The shown cards of `settings` for `target` (see _getFilteredSettings).
    [[nodiscard]] static QList<VoucherNumberSettingData>
    filterSettings(const QList<VoucherNumberSettingData>& settings,
                   const std::optional<QString>& target);
    // "Preview: " and the number built from the texts and flags on `today`.
    [[nodiscard]] static QString previewText(const QString& prefix, const QString& start,
                                             bool showPrefix, bool showYear, QDate today);

    // State of one card, for tests: the text holders and flags (null when the id is unknown).
    [[nodiscard]] TextEditingController* prefixController(qint64 id) const;
    [[nodiscard]] TextEditingController* startController(qint64 id) const;
    [[nodiscard]] std::optional<bool> flag(qint64 id, Flag which) const;
    [[nodiscard]] std::optional<bool> locked(qint64 id, Flag which) const;
    // Sets a switch as a user would (a locked one does not move).
    void toggle(qint64 id, Flag which, bool value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct CardState;
    void showSettings();
    QWidget* _buildSettingRowItem(const VoucherNumberSettingData& setting);
    [[nodiscard]] QString shapeOf(const QList<VoucherNumberSettingData>& shown) const;
    [[nodiscard]] const VoucherNumberSettingData* recordOf(qint64 id) const;

    QString voucherType_;
    QString title_;
    QVariant routeArguments_;
    std::map<qint64, std::unique_ptr<CardState>> cards_;
    QPointer<QStackedWidget> body_;
    QPointer<QVBoxLayout> cardColumn_;
    QString shownShape_;
    std::vector<platform::state::Subscription> watches_;
    std::vector<platform::state::Subscription> cardWatches_;
};

} // namespace corvane
