// The screen of "/generalCommissionList": the one commission table that holds for every
// employee of the business. Each visit starts from an empty selection and rebuilds the form
// from the server's table (the catalogue first, when it is not loaded): "Update Commission"
// when a table is saved, else "Add Commission". The picked services are listed with their
// commissions; spare parts picked in the sheet are saved but not listed.
//
// While the table loads only the spinner shows and the button does nothing (a save then would
// replace the stored table with an empty one); a failed load shows "Could not load the general
// commission." with "Retry", and the button stays disabled until a load succeeds.
#pragma once

#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class GeneralManageCommissionController;
class NormalButton;
class ServicesPartsCard;

class GeneralManageCommissionForm final : public QWidget {
    Q_OBJECT
public:
    static constexpr QLatin1String kRoute{"/generalCommissionList"};
    static constexpr QLatin1String kLoadError{"Could not load the general commission."};

    explicit GeneralManageCommissionForm(QWidget* parent = nullptr);
    ~GeneralManageCommissionForm() override;

    // The card's amounts: 150 "150", 150.5 "150.50", 0 "0".
    [[nodiscard]] static QString _formatCurrency(double amount);

    // Loads the catalogue and the saved table into an empty form (after the first frame; the
    // error state's "Retry").
    void load();

    [[nodiscard]] GeneralManageCommissionController* controller() const {
        return controller_.get();
    }
    [[nodiscard]] QString title() const;
    [[nodiscard]] NormalButton* submitButton() const { return submit_; }
    [[nodiscard]] ServicesPartsCard* servicesCard() const;
    // The load started after the first frame has ended.
    [[nodiscard]] bool loaded() const { return loads_ > 0 && !loading_; }

private:
    [[nodiscard]] QWidget* buildBody();
    void _buildSubmitButton();
    void updateButton();
    void submit();
    static QCoro::Task<> runLoad(QPointer<GeneralManageCommissionForm> self,
                                 std::shared_ptr<GeneralManageCommissionController> controller);

    std::shared_ptr<GeneralManageCommissionController> controller_;
    platform::ui::RxRebuilder* appBar_ = nullptr;
    platform::ui::RxRebuilder* body_ = nullptr;
    NormalButton* submit_ = nullptr;
    int loads_ = 0;
    bool loading_ = false;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
