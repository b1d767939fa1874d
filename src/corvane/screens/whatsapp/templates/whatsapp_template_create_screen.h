// The form of a new or edited message template: name, category and language, an optional
// header, the body with numbered placeholders (a sample value and a field mapping for each),
// an optional footer and up to five buttons, with a live preview of the message under it. The
// submit button stays below the scrolling form.
//
// The screen owns no form data: every value, option list, check and the save live in the
// shared template controller, which the opener reset or filled before pushing the page; the
// page closes with true after a saved template. A required field shows red or green only once
// it was touched or a submit was attempted; an invalid form shakes the button and focuses the
// first red field, and nothing is sent.
#pragma once

#include "corvane/whatsapp_integration/controllers/whatsapp_template_controller.h"
#include "platform/state/subscription.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace corvane {

class BorderTextField;
class NormalButton;
class ShakeWidget;
class WhatsAppTemplatePreview;

class WhatsAppTemplateCreateScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxButtons = 5;
    static constexpr int kBodyLimit = 1024;

    explicit WhatsAppTemplateCreateScreen(QWidget* parent = nullptr);
    ~WhatsAppTemplateCreateScreen() override;

    // The labels of a button kind: its chip, and its rows' and dialog's label.
    [[nodiscard]] static QString chipLabel(WpButtonType type);
    [[nodiscard]] static QString kindLabel(WpButtonType type);
    [[nodiscard]] static QString kindIcon(WpButtonType type);
    [[nodiscard]] static QColor kindColour(WpButtonType type);

    // Opens the add dialog of a kind (nothing while another dialog is open).
    void openAddDialog(WpButtonType type);

    [[nodiscard]] WhatsAppTemplateController* controller() const { return controller_.get(); }
    [[nodiscard]] BorderTextField* nameField() const { return name_; }
    [[nodiscard]] BorderTextField* categoryField() const { return category_; }
    [[nodiscard]] BorderTextField* languageField() const { return language_; }
    [[nodiscard]] BorderTextField* headerField() const { return header_; }
    [[nodiscard]] BorderTextField* bodyField() const { return body_; }
    [[nodiscard]] BorderTextField* footerField() const { return footer_; }
    [[nodiscard]] QLabel* counter() const { return counter_; }
    // The placeholder section (hidden without placeholders) and its blocks' titles.
    [[nodiscard]] QWidget* placeholderSection() const { return placeholderSection_; }
    [[nodiscard]] QStringList placeholderTitles() const;
    [[nodiscard]] QList<BorderTextField*> sampleFields() const { return sampleFields_; }
    [[nodiscard]] QList<BorderTextField*> mappingFields() const { return mappingFields_; }
    // The add chips shown now (none at five buttons) and the limit text.
    [[nodiscard]] QList<QWidget*> chips() const { return chips_; }
    [[nodiscard]] QLabel* limitLabel() const { return limit_; }
    [[nodiscard]] QWidget* buttonsCard() const { return buttonsCard_; }
    [[nodiscard]] NormalButton* submitButton() const { return submit_; }
    [[nodiscard]] ShakeWidget* shake() const { return shake_; }
    [[nodiscard]] QWidget* previewHost() const { return previewHost_; }
    // The live preview shown now.
    [[nodiscard]] WhatsAppTemplatePreview* preview() const { return preview_; }

private:
    QCoro::Task<> runSubmit();
    QCoro::Task<> runAddDialog(WpButtonType type);
    void bindText(BorderTextField* field, ObservableText& text, std::function<void()> onEdit);
    void updateStates();
    void updateCounter();
    void rebuildPlaceholders();
    void rebuildButtons();
    void rebuildPreview();
    void refreshOptions();

    std::shared_ptr<WhatsAppTemplateController> controller_;
    BorderTextField* name_ = nullptr;
    BorderTextField* category_ = nullptr;
    BorderTextField* language_ = nullptr;
    BorderTextField* header_ = nullptr;
    BorderTextField* body_ = nullptr;
    BorderTextField* footer_ = nullptr;
    QLabel* counter_ = nullptr;
    QWidget* placeholderSection_ = nullptr;
    QVBoxLayout* placeholderColumn_ = nullptr;
    QList<QLabel*> placeholderTitles_;
    QList<BorderTextField*> sampleFields_;
    QList<BorderTextField*> mappingFields_;
    int builtPlaceholders_ = -1;
    QVBoxLayout* buttonsColumn_ = nullptr;
    QWidget* buttonsCard_ = nullptr;
    QVBoxLayout* chipsColumn_ = nullptr;
    QList<QWidget*> chips_;
    QLabel* limit_ = nullptr;
    QWidget* previewHost_ = nullptr;
    QVBoxLayout* previewColumn_ = nullptr;
    WhatsAppTemplatePreview* preview_ = nullptr;
    NormalButton* submit_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
    std::vector<platform::state::Subscription> placeholderWatches_;
};

} // namespace corvane
