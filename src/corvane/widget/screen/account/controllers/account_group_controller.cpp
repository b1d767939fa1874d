/*
 * Runs the account group form and its requests: loading the parent choices, filling and checking
 * the fields, then saving, deleting or exporting. Form state lives in observable members, and
 * filteredUnderGroups is a view recomputed from underGroups, which a successful load replaces.
 * Saves and deletes share writing_, which is raised before the request and lowered once the answer
 * is in. After each awaited request that works on members, the owner is checked first, because the
 * controller may have been destroyed meanwhile.
 */
#include "corvane/widget/screen/account/controllers/account_group_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_log_text.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/account_master_entity.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"

#include <QPointer>
#include <QRegularExpression>

namespace corvane {

namespace {

const QString kTryAgain = QStringLiteral("An error occurred. Please try again.");
const QString kNameMissing = QStringLiteral("Please enter Group Name");
const QString kBadSequence = QStringLiteral("Please enter a valid number for Sequence");

// Qt text is converted to UTF-8, the encoding Boost.JSON strings hold.
boost::json::string jsonText(const QString& text) {
    return boost::json::string(text.toStdString());
}

} // namespace

// An already registered list controller is reused, so a reload started here updates the list its
// other holders see. One is registered only when there is none yet.
AccountGroupController::AccountGroupController(QObject* parent)
    : Controller(parent)
    , customListController(
          platform::state::Registry::instance().isRegistered<CustomListController>()
              ? platform::state::Registry::instance().find<CustomListController>()
              : platform::state::Registry::instance().put<CustomListController>(
                    [] { return std::make_shared<CustomListController>(); })) {}

AccountGroupController::~AccountGroupController() = default;

// This link keeps underGroupSearch in step with the field, also when the form methods below set
// the field's text from code.
void AccountGroupController::onInit() {
    connect(&underGroupController, &TextEditingController::textChanged, this,
            [this](const QString& text) { underGroupSearch.set(text); });
}

// Accepts "12", " 12 " and "-3"; refuses "", "+" and "1.5". The number of digits is not limited,
// so a match does not mean that the value fits an integer type.
bool AccountGroupController::isWholeNumber(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d+$"));
    return whole.match(text.trimmed()).hasMatch();
}

QCoro::Task<> AccountGroupController::fetchGroups() {
    auto fetching = customListController->fetchGroupNameList(QString(), false);
    co_await std::move(fetching);
}

// A failed request, an HTTP error or a status other than 1 leaves the earlier choices in place.
QCoro::Task<> AccountGroupController::fetchUnderGroups() {
    isLoading.set(true);
    auto sending = ControllerRequest::post(this, QStringLiteral("under_group_name_list"), {});
    const ApiResult result = co_await std::move(sending);
    // Members must not be touched past this point when the controller is gone, not even to lower
    // isLoading.
    if (result.ownerGone())
        co_return;
    const QString prefix = QStringLiteral("Error fetching under groups: ");
    if (result.failed()) {
        ControllerRequest::logFailure(result, prefix);
    } else if (result.isHttpOk()) {
        const auto entity = ControllerRequest::read(result, prefix, &AccountMasterEntity::fromJson);
        if (entity && entity->status == 1) {
            underGroups.assignAll(entity->data.value_or(QList<AccountMasterData>{}));
            filteredUnderGroups.assignAll(underGroups.get());
            // The form may have been filled before the choices arrived, with a parent id but no
            // name to show. The name is supplied now, and only into an empty field, so text
            // already typed is kept. An id not among the choices leaves the field blank.
            if (selectedUnderGroupId.get() && underGroupController.text().isEmpty()) {
                for (const AccountMasterData& group : underGroups.get()) {
                    if (group.id == selectedUnderGroupId.get()) {
                        const QString name = group.name.value_or(QString());
                        underGroupSearch.set(name);
                        underGroupController.setText(name);
                        break;
                    }
                }
            }
        }
    }
    // A save or delete may still be running when this load ends; taking the value of writing_
    // keeps the loading state up for it.
    isLoading.set(writing_);
}

void AccountGroupController::clearMarks() {
    for (auto* mark : {&nameError, &nameValid, &displayNameError, &displayNameValid,
                       &underGroupError, &underGroupValid})
        mark->set(false);
}

// Clears the inputs but keeps the loaded parent choices, showing them unfiltered again.
void AccountGroupController::resetForm() {
    nameController.clear();
    displayNameController.clear();
    sequenceController.clear();
    selectedUnderGroupId.set(std::nullopt);
    underGroupSearch.set(QString());
    underGroupController.clear();
    filteredUnderGroups.assignAll(underGroups.get());
    clearMarks();
    // This has to follow clearMarks(), which would otherwise wipe the mark: an emptied form starts
    // with its name marked as missing.
    if (nameController.text().isEmpty())
        nameError.set(true);
}

void AccountGroupController::populateForm(const AccountMasterData& group) {
    nameController.setText(group.name.value_or(QString()));
    displayNameController.setText(group.groupDisplayName.value_or(QString()));
    // A missing sequence gives a blank field, while a sequence of 0 shows as "0".
    sequenceController.setText(group.sequence ? QString::number(*group.sequence) : QString());
    selectedUnderGroupId.set(group.underGroupId);
    underGroupSearch.set(group.underGroupName.value_or(QString()));
    underGroupController.setText(group.underGroupName.value_or(QString()));
    // With a parent id but no parent name, the name is looked up among the choices loaded so far.
    // If they are not loaded yet the field stays blank, and fetchUnderGroups() fills it when they
    // arrive.
    if (group.underGroupId && underGroupController.text().isEmpty()) {
        for (const AccountMasterData& parent : underGroups.get()) {
            if (parent.id == group.underGroupId) {
                underGroupSearch.set(parent.name.value_or(QString()));
                underGroupController.setText(parent.displayNameWithFullHierarchy());
                break;
            }
        }
    }
    filteredUnderGroups.assignAll(underGroups.get());
    clearMarks();
}

// Works on the loaded choices without a request, starting from the full list each time, so
// shortening the text brings entries back. "CASH" matches "Cash in Hand", since both sides are
// lowercased.
void AccountGroupController::filterUnderGroups(const QString& text) {
    if (text.isEmpty()) {
        filteredUnderGroups.assignAll(underGroups.get());
        return;
    }
    const QString lower = text.toLower();
    QList<AccountMasterData> kept;
    for (const AccountMasterData& group : underGroups.get()) {
        if (group.name.value_or(QString()).toLower().contains(lower) ||
            group.displayNameWithFullHierarchy().toLower().contains(lower))
            kept.append(group);
    }
    filteredUnderGroups.assignAll(kept);
}

// The name marks are updated even when the sequence is what fails.
bool AccountGroupController::validateGroupForm() {
    const bool named = !nameController.text().trimmed().isEmpty();
    nameError.set(!named);
    nameValid.set(named);
    const QString sequence = sequenceController.text().trimmed();
    const bool sequenceOk = sequence.isEmpty() || isWholeNumber(sequence);
    if (named && sequenceOk)
        return true;
    // At least one check has failed here. The name comes first: with both wrong, only the name
    // message is shown.
    ModernToast::showError(named ? kBadSequence : kNameMissing);
    return false;
}

// Stops at the first problem. Unlike validateGroupForm(), it leaves nameValid alone and raises
// nameError only when asked to.
bool AccountGroupController::checkLocally(QWidget* context, bool markName) {
    if (nameController.text().trimmed().isEmpty()) {
        if (markName)
            nameError.set(true);
        ModernToast::showError(kNameMissing, context);
        return false;
    }
    const QString sequence = sequenceController.text().trimmed();
    if (!sequence.isEmpty() && !isWholeNumber(sequence)) {
        ModernToast::showError(kBadSequence, context);
        return false;
    }
    return true;
}

QCoro::Task<> AccountGroupController::saveGroup(QWidget* context, std::optional<qint64> groupId,
                                                std::function<void()> onSaved) {
    // One group write at a time: a second press while one runs sends nothing.
    if (writing_)
        co_return;
    if (!checkLocally(context, true))
        co_return;
    // Raised after the local checks, so a refused form does not block later writes, and before the
    // request is awaited, so a second call made meanwhile sees it.
    writing_ = true;
    isLoading.set(true);
    // The widget may be destroyed while the request runs; the QPointer then turns null instead of
    // dangling.
    const QPointer<QWidget> where(context);
    // The group form, closed by identity once saved.
    const QPointer<QWidget> screen = context ? where : AppNavigation::currentScreen();
    // Values are sent as text, numbers included: parent id 7 goes out as "7", no parent as an
    // empty string. The group_id key is present only when an existing group is changed.
    boost::json::object body;
    body["name"] = jsonText(nameController.text().trimmed());
    body["group_display_name"] = jsonText(displayNameController.text().trimmed());
    body["under_group_id"] = jsonText(
        selectedUnderGroupId.get() ? QString::number(*selectedUnderGroupId.get()) : QString());
    body["sequence"] = jsonText(sequenceController.text().trimmed());
    if (groupId)
        body["group_id"] = jsonText(QString::number(*groupId));
    auto sending = ControllerRequest::post(this, QStringLiteral("group_name_add_update"), body);
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    // Lowered before onSaved runs, so a write started from that callback is not turned away.
    writing_ = false;
    // The body is read whatever the HTTP status; one that is no JSON object is a failure.
    if (result.failed() || !result.hasObject()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error saving account group: "));
        ModernToast::showError(SaveGuard::failureText(result, kTryAgain), where.data());
    } else if (isStatusOne(result)) {
        if (onSaved)
            onSaved();
        else
            AppNavigation::close(screen, true);
        // The toast is not tied to a widget, because the form may just have been closed.
        ModernToast::showSuccess(result.plainMessageOr(QStringLiteral("Group saved successfully")));
    } else {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to save group")),
                               where.data());
    }
    isLoading.set(false);
}

// Shares writing_ with saveGroup(), so a delete is refused during a save and the other way round.
// Every early exit returns false.
QCoro::Task<bool> AccountGroupController::deleteGroup(qint64 groupId, QWidget* context) {
    if (writing_)
        co_return false;
    writing_ = true;
    isLoading.set(true);
    const QPointer<QWidget> where(context);
    boost::json::object body;
    body["group_id"] = jsonText(QString::number(groupId));
    auto sending = ControllerRequest::post(this, QStringLiteral("group_name_delete"), body);
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    writing_ = false;
    bool deleted = false;
    if (result.failed() || !result.hasObject()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error deleting account group: "));
        ModernToast::showError(kTryAgain, where.data());
    } else if (isStatusOne(result)) {
        deleted = true;
        ModernToast::showSuccess(
            result.plainMessageOr(QStringLiteral("Group deleted successfully")), where.data());
        // The reload is started but not awaited, so the caller gets its answer without waiting for
        // the new list.
        ControllerRequest::startLogged(fetchGroups(), QStringLiteral("Error fetching group list: "),
                                       this);
    } else {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to delete group")),
                               where.data());
    }
    isLoading.set(false);
    co_return deleted;
}

// Format and mode are taken by value, so they live in the coroutine across the wait. The export
// touches neither isLoading nor writing_ and can run beside a save or delete.
QCoro::Task<> AccountGroupController::exportTo(QString format, QString mode) {
    const platform::async::Guard alive(this);
    try {
        auto exporting = CardActionHelper::exportAs(QStringLiteral("group_name_list_export"),
                                                    {{QStringLiteral("format"), format}}, format,
                                                    mode, QStringLiteral("Account Group Report"));
        co_await std::move(exporting);
    } catch (...) {
        // Every address in the text is masked: an export link carries the session's token.
        const QString error =
            ApiLogText::urlText(ControllerRequest::errorText(std::current_exception()));
        AppLogger::e(QStringLiteral("Error exporting group: ") + error);
        // The log entry above needs no member and is written in any case; the toast is skipped
        // once the controller is gone.
        if (alive)
            ModernToast::showError(QStringLiteral("Could not export group: ") + error);
    }
}

} // namespace corvane
