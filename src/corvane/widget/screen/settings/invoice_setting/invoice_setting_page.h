// "Invoice Setting" ("/invoiceSetting"): card by card, what the server prints on the business's
// invoices. Every change is saved at once through InvoiceSettingController; there is no save
// button. The refresh button and F5 reload everything.
#pragma once

#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <vector>

class QStackedWidget;
class QVBoxLayout;

namespace corvane {

class KeyboardFocusHelper;

class InvoiceSettingPage final : public platform::ui::ControllerPage<InvoiceSettingController> {
    Q_OBJECT

public:
    explicit InvoiceSettingPage(QWidget* parent = nullptr);
    ~InvoiceSettingPage() override;

    // The spinner fills the body while a full load runs.
    [[nodiscard]] bool showsSpinner() const;

    // A switch row: flip the flag, save the whole state; the link cards also reload the
    // business images when turned on.
    void handleToggleTap(platform::state::Rx<QString>& flag, const QString& key);
    void handleRedirectToggleTap(platform::state::Rx<QString>& flag, const QString& key);
    // "Manage ...": opens `route`, waits for it to close, then reloads the business images.
    QCoro::Task<> handleManageTap(QString route);
    void handleAddTap();

private:
    QWidget* buildContent();
    QWidget* buildLoadFailedLine();
    QWidget* _buildHeaderImageCard();
    QWidget* buildHeaderImageArea();
    QWidget* _buildLogoCard();
    QWidget* _buildTermsCard();
    QWidget* buildTermRows();
    QWidget* _buildFooterLogosCard();
    QWidget* buildLogoTiles();
    QWidget* _buildEmployeeNameCard();
    QWidget* _buildRoundOffCard();
    QWidget* _buildTransportationCard();
    QWidget* _buildBankDetailsCard();
    QWidget* _buildDigitalSignatureCard();
    QWidget* _buildRedirectCard(const QString& title, const QString& description,
                                const QString& icon, platform::state::Rx<QString>& flag,
                                const QString& key, const QString& buttonLabel,
                                const QString& route, platform::state::Rx<QString>* imageUrl,
                                int previewHeight, const QString& name);
    KeyboardFocusHelper* buildSwitchRow(const QString& title, const QString& description,
                                        const QString& icon, platform::state::Rx<QString>& flag,
                                        const QString& key, bool redirect, const QString& name);
    QWidget* switchCard(const QString& title, const QString& description, const QString& icon,
                        platform::state::Rx<QString>& flag, const QString& key,
                        const QString& name);
    // Enables a target only once the stored setting is loaded.
    void gate(KeyboardFocusHelper* target);

    QPointer<QStackedWidget> body_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
