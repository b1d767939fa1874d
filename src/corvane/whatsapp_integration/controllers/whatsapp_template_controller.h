// Everything the template screens read and change: the business's message templates paged and
// searched with their delivery summary, deleting one, synchronising with the messaging
// service's review and sending an approved template to chosen customers; and the form of a new
// or edited template (option lists, fields, one sample and one dynamic-field key per body
// placeholder kept in step with the body, the buttons, the checks and the save).
//
// One instance serves the list and the form screen: each finds the registered one or registers
// it (findOrPut). Outcomes are shown as toasts on the page that asked, and only while that page
// is still open; a page closed meanwhile sees no toast and starts no reload.
#pragma once

#include "corvane/whatsapp_integration/models/observable_text.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_report_entity.h"
#include "platform/async/request_generation.h"
#include "platform/async/timer.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

// Option key and label pairs in the order the server answered them.
using TemplateOptions = QList<QPair<QString, QString>>;

class WhatsAppTemplateController final : public platform::state::Controller {
    Q_OBJECT

public:
    static constexpr qint64 kSearchDelayMs = 500;

    explicit WhatsAppTemplateController(QObject* parent = nullptr);
    ~WhatsAppTemplateController() override;

    // The registered controller, registered (not permanently) when there is none.
    [[nodiscard]] static std::shared_ptr<WhatsAppTemplateController> findOrPut();

    // --- the list -------------------------------------------------------------------------
    platform::state::RxList<WhatsAppTemplateListItem> templates;
    platform::state::Rx<QString> searchQuery;
    // The summary of the last accepted list answer; none until one came (or when it had none).
    platform::state::Rx<std::optional<WhatsAppTemplateReportSummary>> summary;
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<int> totalPages{1};
    platform::state::Rx<bool> hasMore{false};
    // A load that is not silent runs (outside a next page).
    platform::state::Rx<bool> isLoading{false};
    // Raised by the list screen for a next page; lowered by every load.
    platform::state::Rx<bool> isLoadingMore{false};
    platform::state::Rx<bool> isSyncing{false};

    // One page of "whatsapp_template_list". A reset asks for page 1 and replaces the list; an
    // older load's answer is then dropped. A failed page changes neither the list nor the
    // paging. Never throws.
    QCoro::Task<> fetchTemplates(int page = 1, bool reset = false, bool silent = false);
    // Takes the text at once; the list reloads (page 1, silently) 500 ms after the last call.
    void updateSearch(const QString& query);
    // Deletes a template; a second call for an id still being deleted does nothing.
    QCoro::Task<> deleteTemplate(qint64 id, QPointer<QWidget> context);
    // Asks the service to synchronise the templates; true when it reported success.
    QCoro::Task<bool> syncTemplates(QPointer<QWidget> context);
    // Sends the template to the customers (their ids joined by ","); true on success.
    QCoro::Task<bool> sendTemplateMessage(QPointer<QWidget> context, QString customerIds,
                                          QString templateId);

    // --- the form -------------------------------------------------------------------------
    platform::state::Rx<bool> isSubmitting{false};
    platform::state::Rx<std::optional<qint64>> editingTemplateId;
    ObservableText nameController;
    ObservableText headerController;
    ObservableText bodyController;
    ObservableText footerController;
    platform::state::Rx<QString> selectedCategory;
    platform::state::Rx<QString> selectedLanguage;
    platform::state::Rx<TemplateOptions> categories;
    platform::state::Rx<TemplateOptions> languages;
    platform::state::Rx<TemplateOptions> dynamicParameters;
    // The sample of placeholder 1, 2, ... at position 0, 1, ...
    platform::state::RxList<std::shared_ptr<ObservableText>> bodySampleControllers;
    // The dynamic-field key of each placeholder; "" when none is chosen.
    platform::state::RxList<QString> bodyParameters;
    platform::state::RxList<WpMessageButton> messageButtons;
    platform::state::Rx<bool> submitAttempted{false};
    platform::state::Rx<bool> nameTouched{false}, nameError{false}, nameValid{false};
    platform::state::Rx<bool> bodyTouched{false}, bodyError{false}, bodyValid{false};
    platform::state::Rx<bool> categoryTouched{false}, categoryError{false}, categoryValid{false};
    platform::state::Rx<bool> languageTouched{false}, languageError{false}, languageValid{false};

    // Loads the languages, categories and dynamic fields one after another; each fails alone
    // and keeps what it had.
    QCoro::Task<> fetchFormOptions();
    // The highest placeholder number in the body ({{3}} alone gives 3); 0 without any.
    [[nodiscard]] int bodyPlaceholderCount() const;
    // Keeps one sample field and one key per placeholder; existing ones keep their positions,
    // a removed sample field is released after the next frame.
    void _syncBodySamples();
    // Maps placeholder `index` to a dynamic field; its sample takes the field's label (the key
    // itself when unknown). An index beyond the slots does nothing.
    void setParameter(int index, const QString& key);
    void addButton(WpMessageButton button);
    void removeButton(int index);
    // None when the form may be sent; else the first failing input or body rule.
    std::optional<QString> validateAllFields();
    void resetForm();
    void resetValidation();
    void initEditForm(const WhatsAppTemplateListItem& item);
    // Creates or updates the template. Without `onSuccess` a saved template closes the page
    // with true; with it the callback runs and the page stays. A call while one is being sent
    // does nothing.
    QCoro::Task<> submitTemplate(QPointer<QWidget> context, std::function<void()> onSuccess = {});

    // The label of `key` among `options`; none when the key is not there.
    [[nodiscard]] static std::optional<QString> labelOf(const TemplateOptions& options,
                                                        const QString& key);

protected:
    void onInit() override;
    void onClose() override;

private:
    QCoro::Task<> loadOptions(QString endpoint, QString name,
                              platform::state::Rx<TemplateOptions>* target,
                              platform::state::Rx<QString>* selection);
    // Lets go of a sample field once the next frame has been drawn.
    static void releaseLater(std::shared_ptr<ObservableText> field);

    platform::async::Timer searchTimer_;
    platform::async::RequestGeneration listGeneration_;
    // Visible loads still running: isLoading stays up until the last one ends.
    int visibleLoads_ = 0;
    QSet<qint64> deleting_;
    platform::state::Subscription bodyWatch_;
};

} // namespace corvane
