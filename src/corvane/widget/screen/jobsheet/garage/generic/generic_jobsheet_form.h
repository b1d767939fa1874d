// The body of every job card screen: the title bar with the core-business badge, one scrolling
// form whose sections follow a fixed order, the rework toggle that unlocks a delivered or closed
// job card, the submit bar, and the foot sections (next service reminder, remarks, photos). It
// keeps no job card data: every field reads and writes the job sheet controller, its list
// controller or its service selection. The money and condition sections are slots that their
// own widgets fill (`sectionSlot`).
//
//     GenericJobsheetFormOptions o;
//     o.title = QStringLiteral("Job Card");
//     o.controller = jobsheet;
//     o.onSubmit = [this]() -> QCoro::Task<> { co_await handleSubmit(); };
//     auto* form = new GenericJobsheetForm(std::move(o));
//     ...
//     const QStringList files = form->getImageFiles();
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace corvane {

class GenericBusinessImageSection;
class GenericJobsheetController;
class JobsheetSubmitBar;
class NormalButton;
class ShakeWidget;

struct GenericJobsheetFormOptions {
    // The host's handle of the photo section: it reads the picked photos through it.
    using ImageSectionKey = std::shared_ptr<QPointer<GenericBusinessImageSection>>;

    QString title{};
    // The host's check of the fields it wraps (shows their errors); none counts as valid.
    std::function<bool()> formKey{};
    std::shared_ptr<GenericJobsheetController> controller{};
    // Always show the vehicle block.
    bool showVehicleSection = false;
    // The host's id of the job sheet on screen (read by the bill and payment sections).
    platform::state::Rx<std::optional<QString>>* currentJobSheetId = nullptr;
    // Loaded when the form opens (and when the host passes a new id), through the loader.
    std::optional<QString> jobSheetId{};
    std::function<QCoro::Task<>(QString)> onFetchJobSheetDetail{};
    platform::state::RxList<EmployeeListData>* employeeList = nullptr;
    std::function<QCoro::Task<>()> onSubmit{};
    // Consulted first on every press; when it answers true only onSubmitBlocked runs.
    std::function<bool()> isSubmitBlocked{};
    std::function<void()> onSubmitBlocked{};
    // Ready-built views the form only places (it takes them over); each may be null.
    QWidget* vehicleSelectionView = nullptr;
    QWidget* vehicleListView = nullptr;
    QWidget* productAndServiceSelectionCard = nullptr;
    QWidget* vehicleBlockLeading = nullptr;
    QWidget* customerSelectionView = nullptr;
    QWidget* headerView = nullptr;
    // Customer-app mode: reminders always shown, no employee chip.
    bool isCustomerView = false;
    bool hidePaymentSection = false;
    bool complaintsOnly = false;
    // Shared with the host; a fresh one when none is given.
    ImageSectionKey imageSectionKey{};
    // Fixed label of the submit button.
    std::optional<QString> submitButtonText{};
    bool hideConditionSection = false;
    bool servicesViewOnly = false;
    bool hideImageSection = false;
    bool hideReminderSection = false;
    bool hideServicesAndBill = false;
    // A tab of a shell with a bottom bar: the submit bar is lifted clear of it.
    bool isNestedInTabBar = false;
    // The app bar's back arrow also outside edit mode: the form was pushed over another page.
    bool isPushedPage = false;
};

class GenericJobsheetForm final : public QWidget {
    Q_OBJECT

public:
    // The sections that their own widgets fill (the money and condition sections).
    enum class Slot {
        ActiveAmcSubscriptions,
        JobDetails,
        VehicleCondition,
        ServicesCard,
        BillCard,
        Payments,
    };

    // The stored photos are offered to a photo section that is not built yet this many times.
    static constexpr int kImageLoadAttempts = 6;

    // Shop logins offering vehicle services: they get the vehicle block and no customer block.
    [[nodiscard]] static bool isVehicleServiceShop(const QString& loginType,
                                                   const QString& coreBusiness);
    [[nodiscard]] static bool isShopLogin(const QString& loginType);
    [[nodiscard]] static bool isGarageLogin(const QString& loginType);

    explicit GenericJobsheetForm(GenericJobsheetFormOptions options, QWidget* parent = nullptr);
    ~GenericJobsheetForm() override;

    // --- The photos, for the host's save and reset -------------------------------------------
    // Picked files only: the fixed slots in order, then the other photos.
    [[nodiscard]] QStringList getImageFiles() const;
    // Always empty on the desktop: every upload goes through getImageFiles.
    [[nodiscard]] QList<ApiFilePart> getWebImageFiles() const;
    // The photos' status labels joined with ","; empty when the photo section is not built.
    [[nodiscard]] QString getImageStatuses() const;
    void clearImages();

    // The host passes another job sheet: nothing when it equals the last one, is empty, or
    // the host has no loader; else it is loaded, the draft baseline seeded and its photos fed.
    void setJobSheetId(std::optional<QString> jobSheetId);

    // --- State read by the host and the tests ------------------------------------------------
    [[nodiscard]] QString submitLabel() const;
    // The submit button takes no press (a delivered or closed job card without rework).
    [[nodiscard]] bool isSubmitLocked() const;
    [[nodiscard]] bool isReminderShown() const;
    // The reminder shows "After KM" beside "Due Days".
    [[nodiscard]] bool reminderHasKm() const;
    [[nodiscard]] bool isVehicleBlockShown() const;
    [[nodiscard]] bool isCustomerBlockShown() const;
    [[nodiscard]] int submitBarBottomPadding() const;
    [[nodiscard]] QWidget* sectionSlot(Slot slot) const;
    [[nodiscard]] ShakeWidget* submitShakeKey() const;
    [[nodiscard]] NormalButton* submitButton() const;
    [[nodiscard]] GenericBusinessImageSection* imageSection() const;
    [[nodiscard]] bool isSubmitting() const;

    platform::state::Rx<bool> reminderExpanded{false};
    platform::state::Rx<bool> remarksExpanded{false};
    platform::state::Rx<bool> imagesExpanded{false};

    // The press of the submit button.
    void submit();
    // Offers the controller's stored photos to the photo section, again later while it is
    // not built (attempt `retryCount` of kImageLoadAttempts).
    void loadImagesFromApiWithRetry(int retryCount = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A form shown again (the Job Card tab chosen again, a page above it closed) asks once more
    // for the cash and bank accounts when their first load failed.
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] bool isShopUser() const;
    [[nodiscard]] bool isGarageFlow() const;
    QWidget* buildAppBar();
    QWidget* buildCustomerBlock();
    QWidget* buildVehicleBlock();
    QWidget* buildSlot(Slot slot, const char* name, const QString& header);
    QWidget* buildReworkSection();
    QWidget* buildReminderSection();
    QWidget* buildReminderDueDays();
    QWidget* buildReminderKm();
    QWidget* buildNotesAndRemarksCard();
    QWidget* buildImageSection();
    QWidget* buildSubmitBar();
    void refreshBlocks();
    void registerWorkers();
    QCoro::Task<> runFirstFrameSetup();
    QCoro::Task<> runNewJobSheet(QString jobSheetId);
    QCoro::Task<> retryImageLoad(int retryCount);

    GenericJobsheetFormOptions options_;
    GenericJobsheetController* c_ = nullptr;
    GenericJobsheetFormOptions::ImageSectionKey jobsheetImageKey_;
    QPointer<JobsheetSubmitBar> submitBar_;
    QPointer<QWidget> customerBlock_;
    QPointer<QWidget> vehicleBlock_;
    QPointer<QWidget> leadingGap_;
    QPointer<QWidget> listGap_;
    QList<QPointer<QWidget>> slots_;
    std::vector<platform::state::Subscription> subscriptions_;
    // The first frame's setup has asked for the accounts: from then on a show asks again.
    bool accountsAsked_ = false;
    // The controller's workers registered after the first frame; ended with the form.
    std::vector<platform::state::Subscription> workers_;
};

} // namespace corvane
