/*
 * Puts a square icon button on the purchase list and runs the PDF import when it is clicked. The
 * import controller's parsing flag drives its look: the constructor subscribes to the flag, and
 * refresh swaps the icon for a spinner while it is set. The click handler reads the same flag, so
 * no second import starts during a parse.
 */
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_import_button.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_import_controller.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/state/subscription.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QPointer>

#include <utility>

namespace corvane {

PurchasePdfImportButton::PurchasePdfImportButton(std::shared_ptr<PurchaseEntryController> purchase,
                                                 QWidget* parent)
    : QToolButton(parent)
    , purchase_(std::move(purchase)) {
    setObjectName(QStringLiteral("purchasePdfImportButton"));
    import_ = platform::state::Registry::instance().put<PurchasePdfImportController>(
        [] { return std::make_shared<PurchasePdfImportController>(); });
    setToolTip(QStringLiteral("Upload PDF Bill"));
    setAccessibleName(QStringLiteral("Upload PDF Bill"));
    setFixedSize(kHeight, kHeight);
    setCursor(Qt::PointingHandCursor);
    setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("picture_as_pdf"), 20,
                                                   QColor::fromRgba(Shades::materialRed))));
    setIconSize(QSize(20, 20));
    setStyleSheet(themed(QStringLiteral(
        "#purchasePdfImportButton { border: 1px solid @line; border-radius: 8px;"
        " background: @surface; } #purchasePdfImportButton:hover { background: @iconHover; }")));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The spinner is a child of the button, which deletes it; spinner_ only points to it.
    spinner_ = new ScrollToLoadSpinner(false, 0, 18);
    spinner_->setParent(this);
    layout->addWidget(spinner_, 0, Qt::AlignCenter);
    connect(this, &QToolButton::clicked, this, [this] {
        if (import_->parsing.get())
            return;
        // The import can outlast the button, so it gets a guarded pointer for its messages and its
        // own share of the purchase controller.
        platform::async::fireAndForget(import_->pickAndParsePdf(QPointer<QWidget>(this), purchase_),
                                       this);
    });
    // The callback uses this, so the subscription must end with the button. It is the last member
    // declared and is therefore destroyed first, while import_ still holds the controller.
    subscription_ = std::make_unique<platform::state::Subscription>(
        import_->parsing.listen([this](bool) { refresh(); }));
    // Sets the starting look, so a button built during a running parse shows the spinner at once.
    refresh();
}

// Defined here because the header only forward-declares Subscription, and unique_ptr needs the
// full type to delete it.
PurchasePdfImportButton::~PurchasePdfImportButton() = default;

bool PurchasePdfImportButton::showsSpinner() const {
    // Asks for the spinner's own hidden state, so the answer is right even while the button's
    // window is not shown.
    return !spinner_->isHidden();
}

void PurchasePdfImportButton::refresh() {
    const bool busy = import_->parsing.get();
    spinner_->setVisible(busy);
    setIcon(busy ? QIcon()
                 : QIcon(platform::ui::materialIconPixmap(QStringLiteral("picture_as_pdf"), 20,
                                                          QColor::fromRgba(Shades::materialRed))));
}

} // namespace corvane
