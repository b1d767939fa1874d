/*
 * Lays out the customer, package, amount and payment sections over two shared controllers and runs
 * the sale when the button is pressed. A choice on the page is written into a controller, and
 * listeners on the controllers' values then redraw the fields, tiles and QR code, so the widgets
 * keep little state of their own. A press goes through pressSubmit, which marks the page busy, and
 * then submit, which validates, records the sale and closes the page. The package fetch and the
 * sale are coroutines that can outlive the page, so both hold a QPointer and test it before
 * touching the page after a wait.
 */
#include "corvane/widget/screen/amc/ui/purchase_amc_form.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/cards/customer/customer_selection_card.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"
#include "corvane/widget/screen/amc/controllers/amc_revenue_report_controller.h"
#include "corvane/widget/screen/amc/controllers/purchase_amc_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Role names such as "@mutedText" mean nothing to Qt, so the sheet passes through themed() first.
// Plain text keeps a value with angle brackets as written instead of reading it as rich text. An
// empty name leaves the label without an object name.
QLabel* text(const QString& value, const QString& sheet, const QString& name = {}) {
    auto* label = new QLabel(value);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(sheet));
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// The QR code of `url` drawn 140 x 140 on white.
QLabel* qrCode(const QString& url) {
    // Stays 0 unless qrModules fills it in; then nothing is drawn and the label shows the bare
    // background.
    int width = 0;
    const QList<bool> modules = CardActionHelper::qrModules(url, &width);
    constexpr int kSide = 140;
    QPixmap picture(kSide, kSide);
    picture.fill(ThemeColors::surface());
    if (width > 0) {
        QPainter painter(&picture);
        // Keeps a 4 px margin on each side. For a code 33 modules wide a cell is 132 / 33 = 4 px,
        // and the last one runs from 132 to 136. Other widths give fractional cells, hence the
        // floating-point rectangles.
        const qreal cell = qreal(kSide - 8) / width;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeColors::text());
        // The modules lie row by row in one list, so the cell at (x, y) is entry y * width + x.
        // value() answers false past the end, which leaves such a cell light instead of reading
        // out of range.
        for (int y = 0; y < width; ++y)
            for (int x = 0; x < width; ++x)
                if (modules.value(y * width + x))
                    painter.drawRect(QRectF(4 + x * cell, 4 + y * cell, cell, cell));
    }
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("purchaseQrCode"));
    label->setPixmap(picture);
    label->setFixedSize(kSide, kSide);
    return label;
}

// Shared by the tiles and the panel below them, so both show the same icon. Whatever is neither
// cash nor bank gets the QR scanner icon.
QString methodIcon(const QString& method) {
    if (method == PurchaseAmcController::kCash)
        return QStringLiteral("payments");
    if (method == PurchaseAmcController::kBank)
        return QStringLiteral("account_balance");
    return QStringLiteral("qr_code_scanner");
}

} // namespace

PurchaseAmcForm::PurchaseAmcForm(QWidget* parent)
    : QWidget(parent)
    , controller_(platform::state::Registry::instance().put<PurchaseAmcController>(
          [] { return std::make_shared<PurchaseAmcController>(); }))
    , packages_(platform::state::Registry::instance().put<AmcController>(
          [] { return std::make_shared<AmcController>(); })) {
    setObjectName(QStringLiteral("purchaseAmcForm"));
    PurchaseAmcController* c = controller_.get();
    // Must come before the sections are built: they read the controller's values as they are
    // created, so they start from the cleared form.
    c->clearForm();

    auto* content = new QWidget();
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    CustomerSelectionCardOptions customer;
    customer.showIdentitySection = false;
    customer.isContactSectionFixed = true;
    // The card works on the sale controller's own selection controller, so the customer picked
    // here is held where the sale can reach it.
    auto* customerCard = new CustomerSelectionCard(*c->customerSelectionController, customer);
    customerCard->setObjectName(QStringLiteral("purchaseCustomerCard"));
    body->addWidget(customerCard);
    body->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("SELECT PACKAGE")));
    body->addWidget(buildPackage());
    body->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("PAYMENT AMOUNT")));
    body->addWidget(buildAmount());
    body->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("PAYMENT METHOD")));
    body->addWidget(buildMethods());
    body->addStretch(1);

    submitButton_ = new NormalButton(QStringLiteral("Purchase Package"), [this] { pressSubmit(); });
    submitButton_->setObjectName(QStringLiteral("purchaseSubmitButton"));
    submitButton_->setAccessibleName(QStringLiteral("Purchase Package"));
    // The button follows busy_ rather than the controller's isSubmitting, because busy_ also
    // covers the validation that runs before the sale. It is handed the address, so busy_ has to
    // stay a member and not become a local.
    submitButton_->setIsLoading(&busy_);
    // The wrapper, not the button, goes into the bottom bar; submit hands it to the validation
    // run.
    shake_ = new ShakeWidget(submitButton_);
    auto* bottom = new QWidget();
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(16, 8, 16, 16);
    bottomLayout->addWidget(shake_);
    watches_.push_back(c->isSubmitting.listen([this](bool) { updateBusy(); }));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* layout = new WebFormLayout(FormUIHelper::buildRedesignFormWrapper(content), this);
    layout->setAppBar(customAppBar(QStringLiteral("Purchase Package")));
    layout->setTitle(QStringLiteral("Purchase Package"));
    layout->setBottomBar(bottom);
    column->addWidget(layout);

    // The page is passed as a parameter and not captured: a coroutine copies its parameters into
    // its own frame, while captures live in the lambda object, which may be gone once the
    // coroutine resumes.
    platform::async::fireAndForget(
        [](QPointer<PurchaseAmcForm> form) -> QCoro::Task<> {
            // Lets the page appear before the package fetch starts. The page may be closed during
            // this wait, so it is tested next.
            co_await platform::async::afterNextFrame();
            if (!form)
                co_return;
            // A reference of its own keeps the package controller alive until the fetch ends, even
            // if the page closes meanwhile. The result is not used here; the packageList listener
            // refills the drop-down.
            const std::shared_ptr<AmcController> packages = form->packages_;
            auto loading = packages->fetchPackageList();
            co_await std::move(loading);
        }(QPointer<PurchaseAmcForm>(this)),
        this);
}

PurchaseAmcForm::~PurchaseAmcForm() = default;

// Reached by presses that no child has taken, such as one on the empty background.
void PurchaseAmcForm::mousePressEvent(QMouseEvent* event) {
    KeyboardDismissHelper::dismiss(this);
    QWidget::mousePressEvent(event);
}

QWidget* PurchaseAmcForm::buildPackage() {
    PurchaseAmcController* c = controller_.get();
    packageField_ = new BorderTextField();
    packageField_->setObjectName(QStringLiteral("purchasePackageField"));
    packageField_->setAccessibleName(QStringLiteral("Select Package"));
    packageField_->setLabel(QStringLiteral("Select Package"));
    packageField_->setHint(QStringLiteral("Select AMC Plan"));
    // The field reports only the item's value, so the plan is looked up again by id. With no match
    // the optional stays empty and choosePlan receives no plan; if two plans share an id, the
    // later one is taken.
    packageField_->setOnDropdownChanged([this](const QVariant& value) {
        std::optional<AmcListPlans> chosen;
        for (const AmcListPlans& plan : packages_->packageList.get())
            if (plan.id && QVariant(*plan.id) == value)
                chosen = plan;
        controller_->choosePlan(chosen);
    });
    // Called once directly for a list that is already loaded; the listener below covers one that
    // arrives later.
    refreshPackages();
    watches_.push_back(packages_->packageList.listen([this](const auto&) { refreshPackages(); }));
    // The field shows the plan chosen (by its list or otherwise) in place of its hint.
    watches_.push_back(c->selectedPlan.listen([this](const auto&) { refreshPackages(); }));
    const QPointer<BorderTextField> field(packageField_);
    // Ignores its argument and reads both flags afresh, so one function can serve both listeners
    // and the first call below.
    const auto mark = [field, c](bool) {
        if (!field)
            return;
        field->setHasError(c->packageHasError.get());
        // The error wins: if both flags are set, the field shows the error and not the valid mark.
        field->setShowValidState(c->packageIsValid.get() && !c->packageHasError.get());
    };
    watches_.push_back(c->packageHasError.listen(mark));
    watches_.push_back(c->packageIsValid.listen(mark));
    mark(false);
    return FormUIHelper::buildRedesignCard({packageField_});
}

// Replaces the whole item list and then applies the selection, in that order, so the chosen value
// is set against the new items. It runs both when the list changes and when the chosen plan does.
void PurchaseAmcForm::refreshPackages() {
    QList<DropdownItem> items;
    for (const AmcListPlans& plan : packages_->packageList.get())
        items.append({.value = QVariant(plan.id.value_or(0)),
                      .name = plan.name.value_or(QStringLiteral("N/A")),
                      .leading = {}});
    packageField_->setDropdownItems(items);
    const auto& chosen = controller_->selectedPlan.get();
    // No plan, or a plan without an id, gives an invalid QVariant, which stands for no selection.
    packageField_->setSelectedValue(chosen && chosen->id ? QVariant(*chosen->id) : QVariant());
}

QWidget* PurchaseAmcForm::buildAmount() {
    PurchaseAmcController* c = controller_.get();
    // The builder reads the controller afresh and returns a new widget each time it runs, so
    // nothing inside the box needs updating in place.
    auto* amount = new platform::ui::RxRebuilder([this]() -> QWidget* {
        PurchaseAmcController* p = controller_.get();
        auto* box = new QWidget();
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(12, 12, 12, 12);
        if (!p->selectedPlan.get()) {
            column->addWidget(text(QStringLiteral("Please select package first"),
                                   QStringLiteral("font-size: 13px; color: @mutedText;"),
                                   QStringLiteral("purchaseNoPackage")));
            return box;
        }
        column->addWidget(text(QStringLiteral("Final Amount to Pay"),
                               QStringLiteral("font-size: 13px; color: @mutedText;")));
        // The controller's text is shown as it stands behind the rupee sign: "1500" appears as
        // "₹1500", with no digit grouping added.
        column->addWidget(text(QStringLiteral("₹") + p->amountController.text(),
                               QStringLiteral("font-size: 26px; font-weight: 800; color: @text;"),
                               QStringLiteral("purchaseAmount")));
        return box;
    });
    // The plan decides between the prompt and the amount. The text needs a trigger of its own,
    // since it can change after the plan has already caused a rebuild.
    amount->watch(c->selectedPlan);
    // The amount is rewritten after the plan (the drop-down's whole-rupee text).
    connect(&c->amountController, &TextEditingController::textChanged, amount,
            [amount](const QString&) { amount->rebuild(); });
    return FormUIHelper::buildRedesignCard({amount});
}

QWidget* PurchaseAmcForm::buildMethods() {
    PurchaseAmcController* c = controller_.get();
    auto* tiles = new QWidget();
    auto* row = new QHBoxLayout(tiles);
    row->setContentsMargins(12, 12, 12, 4);
    row->setSpacing(8);
    for (const QString& method : {PurchaseAmcController::kUpi, PurchaseAmcController::kCash,
                                  PurchaseAmcController::kBank}) {
        // The method string doubles as the tile's caption and its key: highlight and methodTile
        // compare against text(), so a changed or translated caption would break both.
        auto* tile = new QPushButton(method);
        tile->setObjectName(QStringLiteral("purchaseMethodTile"));
        tile->setAccessibleName(QStringLiteral("Payment method ") + method);
        tile->setCheckable(true);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setIcon(
            QIcon(platform::ui::materialIconPixmap(methodIcon(method), 22, ThemeColors::accent())));
        tile->setMinimumHeight(56);
        connect(tile, &QPushButton::clicked, this,
                [this, method] { controller_->paymentMethod.set(method); });
        tiles_.append(tile);
        row->addWidget(tile, 1);
    }
    // Sets the checked state and the style sheet together on each tile, so the tile whose caption
    // equals the chosen method stands out and the others are reset.
    const auto highlight = [this](const QString& chosen) {
        for (QPushButton* tile : tiles_) {
            tile->setChecked(tile->text() == chosen);
            tile->setStyleSheet(AppTheme::choiceChipSheet(tile->text() == chosen));
        }
    };
    watches_.push_back(c->paymentMethod.listen(highlight));
    // The listener reports changes, so the starting method is marked by hand.
    highlight(c->paymentMethod.get());
    auto* display = new platform::ui::RxRebuilder([this] { return buildMethodDisplay(); });
    display->watch(c->paymentMethod);
    // The QR address may be set after the page is built; watching it swaps the "not configured"
    // note for the code.
    display->watch(c->qrUrl);
    return FormUIHelper::buildRedesignCard({tiles, display});
}

// Runs again on each rebuild and reads the method and QR address at that moment. UPI shows the
// code or a note and returns early; the other methods share the manual confirmation below.
QWidget* PurchaseAmcForm::buildMethodDisplay() {
    PurchaseAmcController* c = controller_.get();
    auto* box = new QWidget();
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 8, 12, 12);
    column->setAlignment(Qt::AlignHCenter);
    const QString method = c->paymentMethod.get();
    if (method == PurchaseAmcController::kUpi) {
        if (!c->qrUrl.get().isEmpty()) {
            column->addWidget(qrCode(c->qrUrl.get()), 0, Qt::AlignHCenter);
            column->addWidget(
                text(QStringLiteral("Scan QR to Pay"),
                     QStringLiteral("font-size: 13px; font-weight: 600; color: @text;"),
                     QStringLiteral("purchaseQrText")),
                0, Qt::AlignHCenter);
        } else {
            QLabel* none = text(QStringLiteral("UPI QR Not Configured\nPlease use Cash or Bank"),
                                QStringLiteral("font-size: 13px; color: @mutedText;"),
                                QStringLiteral("purchaseNoQr"));
            none->setAlignment(Qt::AlignCenter);
            column->addWidget(none, 0, Qt::AlignHCenter);
        }
        return box;
    }
    // For cash the panel reads "Confirm Cash Payment": the method's own string is placed in the
    // sentence.
    column->addWidget(platform::ui::makeMaterialIcon(methodIcon(method), 32, ThemeColors::accent()),
                      0, Qt::AlignHCenter);
    column->addWidget(text(QStringLiteral("Confirm ") + method + QStringLiteral(" Payment"),
                           QStringLiteral("font-size: 14px; font-weight: 600; color: @text;"),
                           QStringLiteral("purchaseConfirmText")),
                      0, Qt::AlignHCenter);
    column->addWidget(text(QStringLiteral("Please collect the payment manually"),
                           QStringLiteral("font-size: 12px; color: @mutedText;")),
                      0, Qt::AlignHCenter);
    return box;
}

// Matches on the caption, which is the method string itself; an unknown method gives null, so
// callers have to test the result.
QPushButton* PurchaseAmcForm::methodTile(const QString& method) const {
    for (QPushButton* tile : tiles_)
        if (tile->text() == method)
            return tile;
    return nullptr;
}

// Call this after each change of pressed_, which is a plain bool and notifies nobody. isSubmitting
// has a listener that does so.
void PurchaseAmcForm::updateBusy() {
    busy_.set(pressed_ || controller_->isSubmitting.get());
}

void PurchaseAmcForm::pressSubmit() {
    // One sale per press: busy from the click, before the checks run.
    if (pressed_ || controller_->isSubmitting.get())
        return;
    // Set before submit starts, because isSubmitting may still be false while the checks run and a
    // second press would otherwise get through.
    pressed_ = true;
    updateBusy();
    platform::async::fireAndForget(submit(), this);
}

QCoro::Task<> PurchaseAmcForm::submit() {
    const QPointer<PurchaseAmcForm> self(this);
    // Keeps the controller alive across the waits below, even if the page and its own reference
    // are gone.
    const std::shared_ptr<PurchaseAmcController> c = controller_;
    // validateAllFields returns a value when something is wrong, so an empty result means the form
    // may be sold.
    std::function<bool()> check = [c] { return !c->validateAllFields().has_value(); };
    auto checking = FormValidationUX::runValidation(this, shake_, std::move(check));
    const bool valid = co_await std::move(checking);
    // Stays false when the checks fail, so the page remains open. The toast below belongs to a
    // sale that was tried and refused, not to a failed check.
    bool sold = false;
    // The page may have been closed during the validation; in that case no sale is started.
    if (valid && self) {
        auto selling = c->submitPurchase();
        sold = co_await std::move(selling);
        // Once started, the sale is awaited to its end even if the page closes, but the toast
        // needs the page. The reason is read from the shared report controller, with a general
        // text if it left none.
        if (self && !sold) {
            // A refused sale says why; the form keeps its values.
            const QString reason = AmcRevenueReportController::findOrPut()->lastError.get();
            ModernToast::showError(reason.isEmpty() ? QStringLiteral("Invalid form data") : reason);
        }
    }
    // Everything below touches members, so a page destroyed during a wait must stop here.
    if (!self)
        co_return;
    // Released on success and failure alike, so a refused form can be submitted again, and done
    // before close so that no member is used after it.
    pressed_ = false;
    updateBusy();
    if (sold)
        AppNavigation::close(this, QVariant(true));
}

} // namespace corvane
