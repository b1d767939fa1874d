#include "corvane/widget/screen/remark/remark_screen_panel.h"

#include "corvane/widget/screen/remark/generic_remark_screen.h"

namespace corvane {

namespace {

// The card's update is awaited; the screen takes the status unless it fails.
QCoro::Task<bool> runCardUpdate(std::function<QCoro::Task<>(QString, QString)> update,
                                QString ownerId, QString status) {
    QCoro::Task<> updating = update(std::move(ownerId), std::move(status));
    co_await std::move(updating);
    co_return true;
}

} // namespace

QWidget* buildRemarkScreenPanel(const RemarkPanelRequest& request, QWidget* parent) {
    std::optional<QString> jobsheetId;
    std::optional<QString> leadId;
    std::optional<QString> profileId;
    switch (request.ownerKind) {
    case RemarkOwnerKind::JobSheet:
        jobsheetId = request.ownerId;
        break;
    case RemarkOwnerKind::Lead:
        leadId = request.ownerId;
        break;
    case RemarkOwnerKind::Profile:
        profileId = request.ownerId;
        break;
    }
    GenericRemarkScreen::StatusUpdate onStatusUpdate;
    if (request.onStatusUpdate) {
        onStatusUpdate = [update = request.onStatusUpdate](QString ownerId, QString status) {
            return runCardUpdate(update, std::move(ownerId), std::move(status));
        };
    }
    GenericRemarkScreen::StatusList statuses;
    if (request.getStatusList)
        statuses = request.getStatusList;
    else
        statuses = [list = request.statusList] { return list; };
    return new GenericRemarkScreen(jobsheetId, leadId, profileId, request.currentStatus,
                                   std::move(onStatusUpdate), std::move(statuses),
                                   request.controllerTag, true, parent);
}

} // namespace corvane
