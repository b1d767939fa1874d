#include "corvane/whatsapp_integration/controllers/whatsapp_template_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_entity.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <exception>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;

const QString kLog = QStringLiteral("[TemplateController] ");
const QString kFormLog = QStringLiteral("[WhatsAppTemplateController] ");

Json jsonText(const QString& text) {
    return Json(boost::json::string(text.toStdString()));
}

// The envelope's success: the value of `first`, or of `second` when `first` is absent or null,
// is the number 1 or the boolean true.
bool envelopeSucceeded(const JsonObject& answer, std::string_view first, std::string_view second) {
    const Json* value = platform::json::find(answer, first);
    std::string_view key = first;
    if (value == nullptr || value->is_null())
        key = second;
    return isNumber(answer, key, 1) || isTrue(answer, key);
}

const QRegularExpression& placeholderPattern() {
    static const QRegularExpression pattern(QStringLiteral("\\{\\{([0-9]+)\\}\\}"));
    return pattern;
}

struct BodyRule {
    QRegularExpression pattern;
    QString message;
};

const QList<BodyRule>& bodyRules() {
    static const QList<BodyRule> rules{
        {QRegularExpression(QStringLiteral("^\\{\\{[0-9]+\\}\\}")),
         QStringLiteral("Variables cannot be at the start of the template")},
        {QRegularExpression(QStringLiteral("\\{\\{[0-9]+\\}\\}\\z")),
         QStringLiteral("Variables cannot be at the end of the template")},
        {QRegularExpression(QStringLiteral("\\{\\{[0-9]+\\}\\}\\s*\\{\\{[0-9]+\\}\\}")),
         QStringLiteral("Consecutive variables without static text are not allowed")},
    };
    return rules;
}

} // namespace

WhatsAppTemplateController::WhatsAppTemplateController(QObject* parent)
    : Controller(parent) {}

WhatsAppTemplateController::~WhatsAppTemplateController() {
    searchTimer_.cancel();
}

std::shared_ptr<WhatsAppTemplateController> WhatsAppTemplateController::findOrPut() {
    return platform::state::Registry::instance().put<WhatsAppTemplateController>(
        [] { return std::make_shared<WhatsAppTemplateController>(); });
}

void WhatsAppTemplateController::onInit() {
    bodyWatch_ = bodyController.listen([this](const QString&) { _syncBodySamples(); });
    platform::async::fireAndForget(fetchFormOptions(), this);
}

void WhatsAppTemplateController::onClose() {
    searchTimer_.cancel();
    listGeneration_.invalidate();
    bodyWatch_ = {};
    // The form's own fields go with the controller; a sample field may still be on screen in
    // the frame being drawn, so it is let go after it.
    QList<std::shared_ptr<ObservableText>> samples = bodySampleControllers.get();
    bodySampleControllers.clear();
    for (auto& field : samples)
        releaseLater(std::move(field));
}

void WhatsAppTemplateController::releaseLater(std::shared_ptr<ObservableText> field) {
    platform::async::afterNextFrame(QCoreApplication::instance(),
                                    [kept = std::move(field)]() mutable { kept.reset(); });
}

// --- the list ------------------------------------------------------------------------------

QCoro::Task<> WhatsAppTemplateController::fetchTemplates(int page, bool reset, bool silent) {
    const int target = reset ? 1 : page;
    const bool visible = !silent && !isLoadingMore.get();
    if (visible) {
        ++visibleLoads_;
        isLoading.set(true);
    }
    boost::json::object body;
    body["search"] = jsonText(searchQuery.get());
    body["page"] = target;
    // A reset starts a new generation, so every older answer is dropped; a next page belongs
    // to the generation it started in.
    auto sending = ControllerRequest::post({this, listGeneration_, reset},
                                           QStringLiteral("whatsapp_template_list"), body);
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    const auto finish = [this, visible] {
        if (visible && --visibleLoads_ == 0)
            isLoading.set(false);
        isLoadingMore.set(false);
    };
    if (result.overtaken()) {
        if (visible && --visibleLoads_ == 0)
            isLoading.set(false);
        if (!reset)
            isLoadingMore.set(false);
        co_return;
    }
    if (result.failed()) {
        ControllerRequest::logFailure(result, kLog + QStringLiteral("Error fetching templates: "));
        finish();
        co_return;
    }
    if (!result.isHttpOk()) {
        AppLogger::w(kLog + QStringLiteral("Failed to load templates. Status: ") +
                     QString::number(result.httpStatus()));
        finish();
        co_return;
    }
    const std::optional<WhatsAppTemplateListResponse> answer =
        ControllerRequest::read(result, kLog + QStringLiteral("Error fetching templates: "),
                                &WhatsAppTemplateListResponse::fromJson);
    if (!answer) {
        finish();
        co_return;
    }
    if (answer->status != 1) {
        AppLogger::w(kLog + QStringLiteral("Failed to load templates: ") +
                     answer->message.value_or(QStringLiteral("null")));
        finish();
        co_return;
    }
    const QList<WhatsAppTemplateListItem> rows =
        answer->data.value_or(QList<WhatsAppTemplateListItem>());
    if (reset)
        templates.assignAll(rows);
    else
        templates.addAll(rows);
    summary.set(answer->summary);
    totalPages.set(int(answer->totalPage.value_or(1)));
    currentPage.set(target);
    hasMore.set(target < totalPages.get());
    AppLogger::i(kLog + QStringLiteral("Templates list loaded: ") + QString::number(rows.size()) +
                 QStringLiteral(" entries"));
    finish();
}

void WhatsAppTemplateController::updateSearch(const QString& query) {
    searchQuery.set(query);
    searchTimer_.cancel();
    searchTimer_ = platform::async::Clock::instance().callAfter(kSearchDelayMs, this, [this] {
        platform::async::fireAndForget(fetchTemplates(1, true, true), this);
    });
}

QCoro::Task<> WhatsAppTemplateController::deleteTemplate(qint64 id, QPointer<QWidget> context) {
    if (deleting_.contains(id))
        co_return;
    deleting_.insert(id);
    boost::json::object body;
    body["id"] = id;
    auto sending =
        ControllerRequest::post(this, QStringLiteral("whatsapp_template_delete"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    deleting_.remove(id);
    if (result.failed()) {
        AppLogger::e(kLog + QStringLiteral("Error deleting template: ") + result.failureLog());
        if (context)
            ModernToast::showError(
                QStringLiteral("Error deleting template: ") + result.failureLog(), context);
        co_return;
    }
    if (!context)
        co_return; // the list screen was closed meanwhile
    if (!result.isHttpOk()) {
        ModernToast::showError(
            QStringLiteral("Server error: ") + QString::number(result.httpStatus()), context);
        co_return;
    }
    if (!envelopeSucceeded(result.object(), "success", "status")) {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to delete template.")),
                               context);
        co_return;
    }
    ModernToast::showSuccess(result.plainMessageOr(QStringLiteral("Template deleted successfully")),
                             context);
    platform::async::fireAndForget(fetchTemplates(1, true, true), this);
}

QCoro::Task<bool> WhatsAppTemplateController::syncTemplates(QPointer<QWidget> context) {
    isSyncing.set(true);
    auto sending = ControllerRequest::post(this, QStringLiteral("whatsapp_template_sync"),
                                           boost::json::object());
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    bool succeeded = false;
    if (result.failed()) {
        AppLogger::e(kFormLog + QStringLiteral("Error syncing templates: ") + result.failureLog());
        if (context)
            ModernToast::showError(QStringLiteral("Error: ") + result.failureLog(), context);
    } else if (!result.isHttpOk()) {
        if (context)
            ModernToast::showError(
                QStringLiteral("Server error: ") + QString::number(result.httpStatus()), context);
    } else {
        succeeded = envelopeSucceeded(result.object(), "status", "success");
        if (context) {
            if (succeeded) {
                ModernToast::showSuccess(
                    result.plainMessageOr(QStringLiteral("Templates synced successfully.")),
                    context);
                platform::async::fireAndForget(fetchTemplates(1, true, true), this);
            } else {
                ModernToast::showError(
                    result.plainMessageOr(QStringLiteral("Failed to sync templates.")), context);
            }
        }
    }
    isSyncing.set(false);
    co_return succeeded;
}

QCoro::Task<bool> WhatsAppTemplateController::sendTemplateMessage(QPointer<QWidget> context,
                                                                  QString customerIds,
                                                                  QString templateId) {
    boost::json::object body;
    body["customer_id"] = jsonText(customerIds);
    body["template_id"] = jsonText(templateId);
    auto sending = ControllerRequest::post(this, QStringLiteral("user_whatsapp_template_send_msg"),
                                           std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        AppLogger::e(kFormLog + QStringLiteral("Error sending template: ") + result.failureLog());
        if (context)
            ModernToast::showError(QStringLiteral("Error: ") + result.failureLog(), context);
        co_return false;
    }
    if (!result.isHttpOk()) {
        if (context)
            ModernToast::showError(
                QStringLiteral("Server error: ") + QString::number(result.httpStatus()), context);
        co_return false;
    }
    const bool succeeded = envelopeSucceeded(result.object(), "status", "success");
    if (context) {
        if (succeeded)
            ModernToast::showSuccess(
                result.plainMessageOr(QStringLiteral("Template message sent successfully!")),
                context);
        else
            ModernToast::showError(
                result.plainMessageOr(QStringLiteral("Failed to send template.")), context);
    }
    co_return succeeded;
}

// --- the form ------------------------------------------------------------------------------

std::optional<QString> WhatsAppTemplateController::labelOf(const TemplateOptions& options,
                                                           const QString& key) {
    for (const auto& [optionKey, label] : options)
        if (optionKey == key)
            return label;
    return std::nullopt;
}

QCoro::Task<> WhatsAppTemplateController::fetchFormOptions() {
    // The controller may be closed, or gone, while a list loads: nothing of it is touched then.
    const platform::async::Guard alive(this);
    auto languagesLoading = loadOptions(QStringLiteral("wp_language_list"),
                                        QStringLiteral("Language"), &languages, &selectedLanguage);
    co_await std::move(languagesLoading);
    if (!alive)
        co_return;
    auto categoriesLoading =
        loadOptions(QStringLiteral("wp_category_list"), QStringLiteral("Category"), &categories,
                    &selectedCategory);
    co_await std::move(categoriesLoading);
    if (!alive)
        co_return;
    auto parametersLoading =
        loadOptions(QStringLiteral("wp_dynamic_parameter_list"),
                    QStringLiteral("Dynamic parameter"), &dynamicParameters, nullptr);
    co_await std::move(parametersLoading);
}

QCoro::Task<> WhatsAppTemplateController::loadOptions(QString endpoint, QString name,
                                                      platform::state::Rx<TemplateOptions>* target,
                                                      platform::state::Rx<QString>* selection) {
    auto sending = ControllerRequest::post(this, endpoint, boost::json::object());
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    const QString failedLog = kLog + name + QStringLiteral(" list API failed, using defaults: ");
    if (result.failed()) {
        AppLogger::w(failedLog + result.failureLog());
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    const JsonObject& answer = result.object();
    const Json* data = platform::json::find(answer, "data");
    const JsonObject* map = &answer;
    if (data != nullptr && !data->is_null()) {
        if (!data->is_object()) {
            AppLogger::w(failedLog + QStringLiteral("data is not an object"));
            co_return;
        }
        map = &data->get_object();
    }
    if (map->empty())
        co_return;
    TemplateOptions options;
    for (const auto& entry : *map)
        options.append({QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())),
                        platform::json::anyAsText(entry.value())});
    target->set(options);
    if (selection != nullptr && !selection->get().isEmpty() &&
        !labelOf(options, selection->get()).has_value())
        selection->set(options.first().first);
    AppLogger::i(kLog + name + QStringLiteral(" list loaded: ") + QString::number(options.size()) +
                 QStringLiteral(" entries"));
}

int WhatsAppTemplateController::bodyPlaceholderCount() const {
    int highest = 0;
    auto matches = placeholderPattern().globalMatch(bodyController.text());
    while (matches.hasNext()) {
        bool ok = false;
        const int number = matches.next().captured(1).toInt(&ok);
        if (ok && number > highest)
            highest = number;
    }
    return highest;
}

void WhatsAppTemplateController::_syncBodySamples() {
    const int count = bodyPlaceholderCount();
    while (bodySampleControllers.size() < count)
        bodySampleControllers.add(std::make_shared<ObservableText>());
    while (bodySampleControllers.size() > count) {
        std::shared_ptr<ObservableText> removed =
            bodySampleControllers.at(bodySampleControllers.size() - 1);
        bodySampleControllers.removeAt(bodySampleControllers.size() - 1);
        releaseLater(std::move(removed));
    }
    if (bodyParameters.size() != count) {
        QList<QString> keys = bodyParameters.get();
        while (keys.size() < count)
            keys.append(QString());
        keys.resize(count);
        bodyParameters.assignAll(keys);
    }
    bodySampleControllers.refresh();
    bodyParameters.refresh();
}

void WhatsAppTemplateController::setParameter(int index, const QString& key) {
    if (index < 0 || index >= bodyParameters.size())
        return;
    bodyParameters.setAt(index, key);
    if (index < bodySampleControllers.size()) {
        bodySampleControllers.at(index)->setText(
            labelOf(dynamicParameters.get(), key).value_or(key));
        bodySampleControllers.refresh();
    }
}

void WhatsAppTemplateController::addButton(WpMessageButton button) {
    messageButtons.add(std::move(button));
}

void WhatsAppTemplateController::removeButton(int index) {
    if (index >= 0 && index < messageButtons.size())
        messageButtons.removeAt(index);
}

std::optional<QString> WhatsAppTemplateController::validateAllFields() {
    submitAttempted.set(true);
    const QString body = bodyController.text().trimmed();
    const bool nameOk = !nameController.text().trimmed().isEmpty();
    const bool categoryOk = !selectedCategory.get().isEmpty();
    const bool languageOk = !selectedLanguage.get().isEmpty();
    const bool bodyOk = !body.isEmpty();
    nameError.set(!nameOk);
    nameValid.set(nameOk);
    categoryError.set(!categoryOk);
    categoryValid.set(categoryOk);
    languageError.set(!languageOk);
    languageValid.set(languageOk);
    bodyError.set(!bodyOk);
    bodyValid.set(bodyOk);
    if (!nameOk)
        return QStringLiteral("Template Name");
    if (!categoryOk)
        return QStringLiteral("Category");
    if (!languageOk)
        return QStringLiteral("Language");
    if (!bodyOk)
        return QStringLiteral("Template Body");
    for (const BodyRule& rule : bodyRules()) {
        if (rule.pattern.match(body).hasMatch()) {
            bodyError.set(true);
            bodyValid.set(false);
            return rule.message;
        }
    }
    return std::nullopt;
}

void WhatsAppTemplateController::resetValidation() {
    for (platform::state::Rx<bool>* flag :
         {&submitAttempted, &nameTouched, &nameError, &nameValid, &bodyTouched, &bodyError,
          &bodyValid, &categoryTouched, &categoryError, &categoryValid, &languageTouched,
          &languageError, &languageValid})
        flag->set(false);
}

void WhatsAppTemplateController::resetForm() {
    editingTemplateId.set(std::nullopt);
    nameController.clear();
    headerController.clear();
    bodyController.clear();
    footerController.clear();
    selectedCategory.set(QString());
    selectedLanguage.set(QString());
    messageButtons.clear();
    QList<std::shared_ptr<ObservableText>> samples = bodySampleControllers.get();
    bodySampleControllers.clear();
    for (auto& field : samples)
        releaseLater(std::move(field));
    bodyParameters.clear();
    resetValidation();
}

void WhatsAppTemplateController::initEditForm(const WhatsAppTemplateListItem& item) {
    resetForm();
    editingTemplateId.set(item.id);
    nameController.setText(item.templateName.value_or(QString()));
    selectedCategory.set(item.category.value_or(QString()));
    selectedLanguage.set(item.languageCode.value_or(QString()));
    headerController.setText(item.headerParameter.value_or(QString()));
    bodyController.setText(item.templateBody.value_or(QString()));
    footerController.setText(item.templateFooter.value_or(QString()));
    messageButtons.assignAll(item.messageButtons.value_or(QList<WpMessageButton>()));
    _syncBodySamples();
    for (qsizetype i = 0; i < bodySampleControllers.size() && i < item.bodySamples.size(); ++i)
        bodySampleControllers.at(i)->setText(item.bodySamples.at(i));
    for (qsizetype i = 0; i < bodyParameters.size() && i < item.parameters.size(); ++i)
        bodyParameters.setAt(i, item.parameters.at(i));
}

QCoro::Task<> WhatsAppTemplateController::submitTemplate(QPointer<QWidget> context,
                                                         std::function<void()> onSuccess) {
    // A second press (a click or Enter) while one is being sent would save twice.
    if (isSubmitting.get())
        co_return;
    const QString name = nameController.text().trimmed();
    const QString body = bodyController.text().trimmed();
    if (name.isEmpty()) {
        ModernToast::showError(QStringLiteral("Template name is required."), context);
        co_return;
    }
    if (body.isEmpty()) {
        ModernToast::showError(QStringLiteral("Template body is required."), context);
        co_return;
    }
    isSubmitting.set(true);
    const std::optional<qint64> editingId = editingTemplateId.get();

    boost::json::array samples;
    for (const auto& field : bodySampleControllers.get())
        samples.push_back(jsonText(field->text().trimmed()));
    boost::json::array parameters;
    for (const QString& key : bodyParameters.get())
        if (!key.trimmed().isEmpty())
            parameters.push_back(jsonText(key.trimmed()));
    boost::json::array buttonParameters;
    boost::json::array buttons;
    bool dynamicUrl = false;
    for (const WpMessageButton& button : messageButtons.get()) {
        dynamicUrl = dynamicUrl || button.type == WpButtonType::dynamicUrl;
        buttons.push_back(button.toJson());
    }
    if (dynamicUrl)
        buttonParameters.push_back(Json("dynamic_url_ending"));

    boost::json::object request;
    request["template_name"] = jsonText(name);
    request["category"] = jsonText(selectedCategory.get());
    request["language_code"] = jsonText(selectedLanguage.get());
    request["header_parameter"] = jsonText(headerController.text().trimmed());
    request["template_body"] = jsonText(body);
    request["body_samples"] = samples;
    request["template_footer"] = jsonText(footerController.text().trimmed());
    request["parameters"] = parameters;
    request["button_parameters"] = buttonParameters;
    request["message_buttons"] = buttons;
    if (editingId) {
        request["id"] = *editingId;
        request["example_body_fields"] = samples;
    }
    const QString endpoint = editingId ? QStringLiteral("whatsapp_template_update")
                                       : QStringLiteral("whatsapp_template_create");
    auto sending = ControllerRequest::post(this, endpoint, std::move(request));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        AppLogger::e(kFormLog + QStringLiteral("Error: ") + result.failureLog());
        if (context)
            ModernToast::showError(
                SaveGuard::failureText(result, QStringLiteral("Error: ") + result.failureLog()),
                context);
        isSubmitting.set(false);
        co_return;
    }
    if (!context) {
        isSubmitting.set(false);
        co_return; // the form screen was closed meanwhile
    }
    if (!result.isHttpOk()) {
        ModernToast::showError(
            QStringLiteral("Server error: ") + QString::number(result.httpStatus()), context);
        isSubmitting.set(false);
        co_return;
    }
    std::optional<WhatsAppTemplateEntity> answer;
    try {
        answer = WhatsAppTemplateEntity::fromJson(result.object());
    } catch (...) {
        const QString error = ControllerRequest::errorText(std::current_exception());
        AppLogger::e(kFormLog + QStringLiteral("Error: ") + error);
        ModernToast::showError(QStringLiteral("Error: ") + error, context);
        isSubmitting.set(false);
        co_return;
    }
    isSubmitting.set(false);
    if (answer->status != 1) {
        ModernToast::showError(
            answer->message.value_or(QStringLiteral("Failed to submit template.")), context);
        co_return;
    }
    ModernToast::showSuccess(
        answer->message.value_or(editingId ? QStringLiteral("Template updated successfully!")
                                           : QStringLiteral("Template created successfully!")),
        context);
    if (onSuccess)
        onSuccess();
    else
        AppNavigation::close(context, true);
}

} // namespace corvane
