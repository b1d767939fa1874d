/*
 * Builds the template form once, in the constructor, and from then on redraws parts of it as the
 * controller changes. An edit goes from a field into the controller's observable text or value,
 * and the listeners kept in watches_ carry it on to the field states, the counter, the placeholder
 * blocks, the button rows and the preview. Code that changes the controller takes the same path
 * back into the fields. The variable parts are emptied and built anew from the controller, so no
 * state of their own has to be merged. The add dialog and the submit run as coroutines started
 * from clicks, each holding a guard on the screen.
 */
#include "corvane/screens/whatsapp/templates/whatsapp_template_create_screen.h"

#include "corvane/screens/whatsapp/templates/template_body_filter.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/normal_text_button.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The order here is the order of the chips. A kind is offered only when it is listed, and it also
// needs a case in chipLabel, kindLabel, kindIcon and kindColour, which otherwise give an empty
// text or an invalid colour.
const QList<WpButtonType> kKinds{WpButtonType::quickReply, WpButtonType::urlButton,
                                 WpButtonType::phoneNumber, WpButtonType::dynamicUrl,
                                 WpButtonType::copyCode};

TextInputFormatterList templateText() {
    return {std::make_shared<TemplateTextFilter>()};
}

// The field comes back without a parent, so the caller has to put it into a layout or a card. The
// label doubles as the accessible name.
BorderTextField* textField(const QString& label, const QString& hint) {
    auto* field = new BorderTextField();
    field->setLabel(label);
    field->setHint(hint);
    field->setAccessibleName(label);
    return field;
}

// Works on its own copy, so the caller's colour stays opaque for icons and text while the tint
// serves as the background behind them.
QColor lightTint(QColor colour) {
    colour.setAlphaF(0.12f);
    return colour;
}

// PlainText is set because some of these labels show what the user typed: QLabel's automatic
// format could take a button text such as "<b>Yes</b>" for markup and render it instead of showing
// it.
QLabel* plain(const QString& text, const QString& sheet) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(themed(sheet));
    return label;
}

// Empties a column before it is filled again. Only widgets placed directly in the column are
// removed: those inside a nested layout would stay behind, so the content of these columns is
// always wrapped in a widget.
void clearLayout(QVBoxLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // deleteLater leaves the widget alive until the event loop runs, which is needed when
            // the rebuild was started by a click inside that very widget. Hiding it first keeps
            // the old content from showing beside the new one meanwhile.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt hands the item over to the caller, and deleting the item does not delete its
        // widget, hence the separate step above.
        delete item;
    }
}

// The key becomes the value the drop-down reports and the label is what it shows; the order of the
// options is kept.
QList<DropdownItem> itemsOf(const TemplateOptions& options) {
    QList<DropdownItem> items;
    for (const auto& [key, label] : options)
        items.append(DropdownItem{QVariant(key), label, {}});
    return items;
}

} // namespace

// The short wording for the chips, where kindLabel has the longer one: "Phone" here is "Phone
// Number" there. The switch has no default, so a compiler that warns about unhandled enumerators
// can point at a newly added kind.
QString WhatsAppTemplateCreateScreen::chipLabel(WpButtonType type) {
    switch (type) {
    case WpButtonType::quickReply:
        return QStringLiteral("Quick Reply");
    case WpButtonType::urlButton:
        return QStringLiteral("URL");
    case WpButtonType::phoneNumber:
        return QStringLiteral("Phone");
    case WpButtonType::dynamicUrl:
        return QStringLiteral("Dynamic URL");
    case WpButtonType::copyCode:
        return QStringLiteral("Copy Code");
    }
    // Reached only by a value outside the cases above.
    return {};
}

// Used for the heading of a button row, the accessible name of its delete button and the title of
// the add dialog, as in "Add Phone Number".
QString WhatsAppTemplateCreateScreen::kindLabel(WpButtonType type) {
    switch (type) {
    case WpButtonType::quickReply:
        return QStringLiteral("Quick Reply");
    case WpButtonType::urlButton:
        return QStringLiteral("URL Button");
    case WpButtonType::phoneNumber:
        return QStringLiteral("Phone Number");
    case WpButtonType::dynamicUrl:
        return QStringLiteral("Dynamic URL Button");
    case WpButtonType::copyCode:
        return QStringLiteral("Copy Code");
    }
    return {};
}

// The names are looked up as Material icons by both makeMaterialIcon and materialIconPixmap, so
// they must be spelled as the icon set spells them.
QString WhatsAppTemplateCreateScreen::kindIcon(WpButtonType type) {
    switch (type) {
    case WpButtonType::quickReply:
        return QStringLiteral("reply");
    case WpButtonType::urlButton:
        return QStringLiteral("link");
    case WpButtonType::phoneNumber:
        return QStringLiteral("call");
    case WpButtonType::dynamicUrl:
        return QStringLiteral("open_in_new");
    case WpButtonType::copyCode:
        return QStringLiteral("content_copy");
    }
    return {};
}

// One colour per kind, used at full strength for icon and text and through lightTint for the
// background, so a row, its chip and its dialog match.
QColor WhatsAppTemplateCreateScreen::kindColour(WpButtonType type) {
    switch (type) {
    case WpButtonType::quickReply:
        return detail::argb(Shades::emerald500);
    case WpButtonType::urlButton:
        return detail::argb(Shades::blue500);
    case WpButtonType::phoneNumber:
        return detail::argb(Shades::amber500);
    case WpButtonType::dynamicUrl:
        return detail::argb(Shades::violet500);
    case WpButtonType::copyCode:
        return detail::argb(Shades::slate900);
    }
    return {};
}

// The order matters: all widgets are built first, then the listeners are registered, and last each
// part is filled once by hand, since the listeners are there for later changes.
WhatsAppTemplateCreateScreen::WhatsAppTemplateCreateScreen(QWidget* parent)
    : QWidget(parent)
    , controller_(WhatsAppTemplateController::findOrPut()) {
    WhatsAppTemplateController* c = controller_.get();
    // Runs before any flag is listened to or drawn, so the updateStates call at the end shows the
    // flags as this call leaves them.
    c->resetValidation();
    // Read once: the title and the text of the submit button stay as they are if the edited
    // template changes while the screen is open.
    const bool editing = c->editingTemplateId.get().has_value();
    const QString title = editing ? QStringLiteral("Edit WhatsApp Template")
                                  : QStringLiteral("Create WhatsApp Template");
    setObjectName(QStringLiteral("whatsAppTemplateCreateScreen"));
    setAccessibleName(title);
    // A QWidget subclass paints a style sheet background only with this attribute. The sheet
    // selects by object name, so the background does not spread to the child widgets.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#whatsAppTemplateCreateScreen { background: @panel; }")));

    auto* form = new QWidget();
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto section = [column](const QString& heading, QWidget* content) {
        column->addWidget(FormUIHelper::buildRedesignSectionHeader(heading));
        column->addWidget(content);
    };

    // Basic information.
    name_ =
        textField(QStringLiteral("Template Name"), QStringLiteral("e.g. order_confirmation_01"));
    name_->setObjectName(QStringLiteral("templateNameField"));
    name_->setInputFormatters({std::make_shared<TemplateNameFilter>()});
    // bindText stores the new text before it calls this, so the controller already holds what was
    // typed. Each flag that is set reaches updateStates through the listeners registered further
    // down.
    bindText(name_, c->nameController, [c] {
        const QString text = c->nameController.text();
        c->nameTouched.set(true);
        c->nameError.set(text.trimmed().isEmpty());
        c->nameValid.set(!text.isEmpty());
    });
    category_ = textField(QStringLiteral("Category"), QStringLiteral("Select Category"));
    category_->setObjectName(QStringLiteral("templateCategoryField"));
    // A choice settles the field at once: it counts as touched, the error goes and the valid state
    // is set, without waiting for a submit.
    category_->setOnDropdownChanged([c](const QVariant& value) {
        c->selectedCategory.set(value.toString());
        c->categoryTouched.set(true);
        c->categoryError.set(false);
        c->categoryValid.set(true);
    });
    language_ = textField(QStringLiteral("Language"), QStringLiteral("Select Language"));
    language_->setObjectName(QStringLiteral("templateLanguageField"));
    language_->setOnDropdownChanged([c](const QVariant& value) {
        c->selectedLanguage.set(value.toString());
        c->languageTouched.set(true);
        c->languageError.set(false);
        c->languageValid.set(true);
    });
    section(QStringLiteral("BASIC INFORMATION"),
            FormUIHelper::buildRedesignCard(
                {name_, FormUIHelper::buildRedesignRow({category_, language_})}));

    // Header.
    header_ = textField(QStringLiteral("Header Text"), QStringLiteral("e.g. Exciting News!"));
    header_->setObjectName(QStringLiteral("templateHeaderField"));
    header_->setInputFormatters(templateText());
    // The header and the footer redraw the preview from their edit callback; the body does it
    // through a listener on its text instead, together with the counter.
    bindText(header_, c->headerController, [this] { rebuildPreview(); });
    section(QStringLiteral("HEADER (OPTIONAL)"), FormUIHelper::buildRedesignCard({header_}));

    // Body.
    body_ = textField(QStringLiteral("Body Text"),
                      QStringLiteral("Hello {{1}}, your code is {{2}} and your link is ready."));
    body_->setObjectName(QStringLiteral("templateBodyField"));
    body_->setMaxLines(5);
    body_->setMultiline(true);
    body_->setInputFormatters({std::make_shared<TemplateBodyFilter>()});
    // The error looks at the trimmed text and the valid flag at the untrimmed one. Three blanks
    // therefore set both, and updateStates then shows the error only, because an error outranks
    // the valid state.
    bindText(body_, c->bodyController, [c] {
        const QString text = c->bodyController.text();
        c->bodyTouched.set(true);
        c->bodyError.set(text.trimmed().isEmpty());
        c->bodyValid.set(!text.isEmpty());
    });
    auto* hintRow = new QWidget();
    auto* hintLine = new QHBoxLayout(hintRow);
    hintLine->setContentsMargins(12, 4, 12, 8);
    hintLine->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("info_outline"), 14,
                                                       ThemeColors::secondaryText()));
    hintLine->addWidget(plain(QStringLiteral("Use {{1}}, {{2}}, … for dynamic placeholders"),
                              QStringLiteral("color: @secondaryText; font-size: 12px;")),
                        1);
    counter_ = new QLabel();
    counter_->setObjectName(QStringLiteral("templateBodyCounter"));
    hintLine->addWidget(counter_);
    auto* bodyBox = new QWidget();
    auto* bodyColumn = new QVBoxLayout(bodyBox);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    bodyColumn->addWidget(body_);
    bodyColumn->addWidget(hintRow);
    section(QStringLiteral("TEMPLATE BODY"), FormUIHelper::buildRedesignCard({bodyBox}));

    // Placeholders.
    placeholderSection_ = new QWidget();
    placeholderSection_->setObjectName(QStringLiteral("templatePlaceholderSection"));
    auto* placeholderOuter = new QVBoxLayout(placeholderSection_);
    placeholderOuter->setContentsMargins(0, 0, 0, 0);
    placeholderOuter->addWidget(FormUIHelper::buildRedesignSectionHeader(
        QStringLiteral("BODY VARIABLE SAMPLES & MAPPING")));
    auto* placeholderBox = new QWidget();
    placeholderColumn_ = new QVBoxLayout(placeholderBox);
    placeholderColumn_->setContentsMargins(0, 0, 0, 0);
    placeholderOuter->addWidget(placeholderBox);
    // Added straight to the column and not through section, because its header has to vanish
    // together with its content when the body has no placeholders.
    column->addWidget(placeholderSection_);

    // Footer.
    footer_ = textField(QStringLiteral("Footer Text"),
                        QStringLiteral("e.g. Please reach out if you have questions."));
    footer_->setObjectName(QStringLiteral("templateFooterField"));
    footer_->setInputFormatters(templateText());
    bindText(footer_, c->footerController, [this] { rebuildPreview(); });
    section(QStringLiteral("FOOTER (OPTIONAL)"), FormUIHelper::buildRedesignCard({footer_}));

    // Buttons.
    auto* buttonsBox = new QWidget();
    // The rows and the chips have a column each, and rebuildButtons empties and refills both; the
    // two boxes around them stay for the life of the screen.
    buttonsColumn_ = new QVBoxLayout(buttonsBox);
    buttonsColumn_->setContentsMargins(0, 0, 0, 0);
    auto* chipsBox = new QWidget();
    chipsBox->setObjectName(QStringLiteral("templateAddButtonBox"));
    chipsColumn_ = new QVBoxLayout(chipsBox);
    chipsColumn_->setContentsMargins(12, 8, 12, 0);
    auto* both = new QWidget();
    auto* bothColumn = new QVBoxLayout(both);
    bothColumn->setContentsMargins(0, 0, 0, 0);
    bothColumn->addWidget(buttonsBox);
    bothColumn->addWidget(chipsBox);
    section(QStringLiteral("CALL-TO-ACTION BUTTONS"), both);

    // Preview.
    previewHost_ = new QWidget();
    previewHost_->setObjectName(QStringLiteral("templateLivePreview"));
    previewColumn_ = new QVBoxLayout(previewHost_);
    previewColumn_->setContentsMargins(12, 0, 12, 0);
    section(QStringLiteral("LIVE PREVIEW"), previewHost_);
    column->addSpacing(24);

    // The submit button, pinned below the form.
    submit_ = new NormalButton(editing ? QStringLiteral("Update Template")
                                       : QStringLiteral("Submit Template"),
                               [this] { platform::async::fireAndForget(runSubmit(), this); });
    submit_->setObjectName(QStringLiteral("templateSubmit"));
    submit_->setAccessibleName(submit_->text());
    // The button is given the address of the controller's flag, not its value, so the destructor
    // has to take it back.
    submit_->setIsLoading(&c->isSubmitting);
    // The wrapper is kept because runSubmit hands it to the validation.
    shake_ = new ShakeWidget(submit_);
    auto* bottom = new QWidget();
    auto* bottomLine = new QVBoxLayout(bottom);
    bottomLine->setContentsMargins(16, 8, 16, 12);
    bottomLine->addWidget(shake_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(customAppBar(title));
    page->addWidget(FormUIHelper::buildRedesignFormWrapper(form), 1);
    page->addWidget(bottom);

    // One callback serves all the flags: updateStates recomputes the four checked fields together,
    // so it need not know which flag changed.
    const auto states = [this](const auto&) { updateStates(); };
    for (platform::state::Rx<bool>* flag :
         {&c->submitAttempted, &c->nameTouched, &c->nameError, &c->nameValid, &c->bodyTouched,
          &c->bodyError, &c->bodyValid, &c->categoryTouched, &c->categoryError, &c->categoryValid,
          &c->languageTouched, &c->languageError, &c->languageValid})
        watches_.push_back(flag->listen(states));
    watches_.push_back(c->categories.listen([this](const auto&) { refreshOptions(); }));
    watches_.push_back(c->languages.listen([this](const auto&) { refreshOptions(); }));
    watches_.push_back(c->selectedCategory.listen([this](const auto&) { refreshOptions(); }));
    watches_.push_back(c->selectedLanguage.listen([this](const auto&) { refreshOptions(); }));
    // New mapping choices leave the number of placeholders as it was, and rebuildPlaceholders
    // would then keep the old drop-downs. No count equals -1, so setting it first forces the
    // blocks to be built again; their values are read back from the controller.
    watches_.push_back(c->dynamicParameters.listen(
        [this](const auto&) { builtPlaceholders_ = -1, rebuildPlaceholders(); }));
    watches_.push_back(
        c->bodySampleControllers.listen([this](const auto&) { rebuildPlaceholders(); }));
    watches_.push_back(c->bodyParameters.listen([this](const auto&) { rebuildPreview(); }));
    // The rows show the buttons and so does the preview, hence both are redrawn.
    watches_.push_back(c->messageButtons.listen([this](const auto&) {
        rebuildButtons();
        rebuildPreview();
    }));
    // Listens to the text itself, so a body set by code updates the counter and the preview just
    // as typing does.
    watches_.push_back(c->bodyController.listen([this](const QString&) {
        updateCounter();
        rebuildPreview();
    }));
    refreshOptions();
    rebuildPlaceholders();
    rebuildButtons();
    updateCounter();
    updateStates();
    rebuildPreview();
}

// Members are destroyed before QWidget deletes its children, so the submit button outlives
// controller_ and must let go of the flag here. Dropping the listeners now keeps a later change in
// the controller from calling into a screen that is half gone.
WhatsAppTemplateCreateScreen::~WhatsAppTemplateCreateScreen() {
    submit_->setIsLoading(nullptr);
    placeholderWatches_.clear();
    watches_.clear();
}

// Ties a field and an observable text together in both directions. The text is captured by
// reference, so it has to outlive the field; the ones passed here belong to the controller, which
// the screen holds through controller_.
void WhatsAppTemplateCreateScreen::bindText(BorderTextField* field, ObservableText& text,
                                            std::function<void()> onEdit) {
    // Filled before the edit callback is installed, so opening the form with existing values does
    // not mark a field as touched.
    field->controller()->setText(text.text());
    field->setOnChanged([&text, onEdit](const QString& value) {
        // Stored before onEdit runs, because the callbacks read the text from the controller and
        // not from the field.
        text.setText(value);
        if (onEdit)
            onEdit();
    });
    // The listener stays in watches_ until the screen goes, so it checks that the field still
    // exists. Comparing the texts ends the circle: after typing "ab" the listener finds "ab" in
    // the field and leaves it alone, while a text set by code differs and is copied in.
    QPointer<BorderTextField> guard(field);
    watches_.push_back(text.listen([guard](const QString& value) {
        if (guard && guard->text() != value)
            guard->controller()->setText(value);
    }));
}

// A state shows only once the field was touched or a submit was attempted. An untouched empty name
// thus looks neutral at first and turns to the error state after the first attempt, given that its
// error flag is set.
void WhatsAppTemplateCreateScreen::updateStates() {
    const WhatsAppTemplateController* c = controller_.get();
    const bool attempted = c->submitAttempted.get();
    const auto apply = [attempted](BorderTextField* field, bool touched, bool error, bool valid) {
        const bool show = touched || attempted;
        field->setHasError(show && error);
        field->setShowValidState(show && valid && !error);
    };
    apply(name_, c->nameTouched.get(), c->nameError.get(), c->nameValid.get());
    apply(category_, c->categoryTouched.get(), c->categoryError.get(), c->categoryValid.get());
    apply(language_, c->languageTouched.get(), c->languageError.get(), c->languageValid.get());
    apply(body_, c->bodyTouched.get(), c->bodyError.get(), c->bodyValid.get());
}

void WhatsAppTemplateCreateScreen::updateCounter() {
    // QString counts UTF-16 units, so an emoji outside the basic plane counts as two.
    const int length = int(controller_->bodyController.text().size());
    counter_->setText(QString::number(length) + QStringLiteral(" chars"));
    // A length equal to kBodyLimit is still within the limit. The colour below follows from the
    // same comparison and not from a style selector on this property.
    counter_->setProperty("overLimit", length > kBodyLimit);
    counter_->setStyleSheet(
        themed(length > kBodyLimit ? QStringLiteral("color: @danger; font-size: 12px;")
                                   : QStringLiteral("color: @secondaryText; font-size: 12px;")));
}

void WhatsAppTemplateCreateScreen::refreshOptions() {
    const WhatsAppTemplateController* c = controller_.get();
    category_->setDropdownItems(itemsOf(c->categories.get()));
    // An empty key becomes an invalid QVariant, which stands for no choice. The mapping drop-downs
    // differ: there the empty string is the value of a real entry, "— None —".
    category_->setSelectedValue(
        c->selectedCategory.get().isEmpty() ? QVariant() : QVariant(c->selectedCategory.get()));
    language_->setDropdownItems(itemsOf(c->languages.get()));
    language_->setSelectedValue(
        c->selectedLanguage.get().isEmpty() ? QVariant() : QVariant(c->selectedLanguage.get()));
}

// Reads the labels on the screen; the list holds only those of the current build, since
// rebuildPlaceholders empties it before their widgets are removed.
QStringList WhatsAppTemplateCreateScreen::placeholderTitles() const {
    QStringList titles;
    for (const QLabel* label : placeholderTitles_)
        titles << label->text();
    return titles;
}

// Makes one block per sample text: a mapping and a sample value for each placeholder of the body.
// Every way out redraws the preview, because the samples appear in it.
void WhatsAppTemplateCreateScreen::rebuildPlaceholders() {
    WhatsAppTemplateController* c = controller_.get();
    const int count = int(c->bodySampleControllers.size());
    placeholderSection_->setVisible(count > 0);
    // With an unchanged count the blocks are kept, so that a notification does not tear down the
    // field the user is typing in. Going from two placeholders to three rebuilds all of them.
    if (count == builtPlaceholders_) {
        rebuildPreview();
        return;
    }
    builtPlaceholders_ = count;
    // The old listeners and the pointers to the old fields have to go before the widgets do, or a
    // change in a sample would still run callbacks of blocks that were replaced.
    placeholderWatches_.clear();
    placeholderTitles_.clear();
    sampleFields_.clear();
    mappingFields_.clear();
    clearLayout(placeholderColumn_);
    if (count == 0) {
        rebuildPreview();
        return;
    }
    QList<QWidget*> children{
        plain(QStringLiteral("Provide example values and map each placeholder to a dynamic field."),
              QStringLiteral("color: @secondaryText; font-size: 12px; padding: 8px 12px;"))};
    // The empty string is the key of a placeholder without a mapping, so "— None —" is a choice
    // like the others and can be selected again to undo one.
    QList<DropdownItem> mapping{DropdownItem{QVariant(QString()), QStringLiteral("— None —"), {}}};
    mapping.append(itemsOf(c->dynamicParameters.get()));
    for (int i = 0; i < count; ++i) {
        auto* block = new QWidget();
        auto* blockColumn = new QVBoxLayout(block);
        blockColumn->setContentsMargins(12, 8, 12, 8);
        auto* heading = new QHBoxLayout();
        // Placeholders are numbered from 1 and the controller's lists from 0: for i = 0 the tag
        // reads "{{1}}", and its key and sample are at index 0.
        auto* tag = plain(QStringLiteral("{{%1}}").arg(i + 1),
                          QStringLiteral("background: @rowHighlight; color: @accent; "
                                         "font-size: 12px; font-weight: 700; border-radius: 6px; "
                                         "padding: 2px 8px;"));
        tag->setWordWrap(false);
        auto* name = plain(QStringLiteral("Placeholder %1").arg(i + 1),
                           QStringLiteral("color: @headingText; font-size: 13px; "
                                          "font-weight: 600;"));
        placeholderTitles_.append(name);
        heading->addWidget(tag);
        heading->addWidget(name, 1);
        blockColumn->addLayout(heading);
        auto* map = textField(QStringLiteral("Map to dynamic field"), QStringLiteral("— None —"));
        map->setObjectName(QStringLiteral("templateMapping%1").arg(i + 1));
        map->setDropdownItems(mapping);
        // The list of keys may be shorter than the list of samples; a placeholder without a key
        // gets the empty string and so starts on "— None —".
        const QString key = i < c->bodyParameters.size() ? c->bodyParameters.at(i) : QString();
        map->setSelectedValue(QVariant(key));
        // Holds the index by value, which fits as long as the count does, and a new count rebuilds
        // the blocks. An invalid value is stored as the empty key.
        map->setOnDropdownChanged([c, i](const QVariant& value) {
            c->setParameter(i, value.isValid() ? value.toString() : QString());
        });
        auto* sample = textField(QStringLiteral("Sample Value"),
                                 QStringLiteral("Example value for placeholder"));
        sample->setObjectName(QStringLiteral("templateSample%1").arg(i + 1));
        sample->setInputFormatters(templateText());
        // Both callbacks below hold a share of the text, so it stays alive for them even if the
        // controller drops it from its list before the old field is gone.
        std::shared_ptr<ObservableText> text = c->bodySampleControllers.at(i);
        sample->controller()->setText(text->text());
        sample->setOnChanged([text, this](const QString& value) {
            text->setText(value);
            rebuildPreview();
        });
        QPointer<BorderTextField> guard(sample);
        // Kept apart from watches_, since these listeners last only until the next rebuild and the
        // others as long as the screen.
        placeholderWatches_.push_back(text->listen([guard, this](const QString& value) {
            if (guard && guard->text() != value)
                guard->controller()->setText(value);
            rebuildPreview();
        }));
        sampleFields_.append(sample);
        mappingFields_.append(map);
        blockColumn->addWidget(FormUIHelper::buildRedesignRow({map, sample}));
        children.append(block);
    }
    placeholderColumn_->addWidget(FormUIHelper::buildRedesignCard(children));
    rebuildPreview();
}

// Builds the rows and the chips from nothing each time. The delete buttons carry the index of
// their row, so every change of the list must lead here: after the first of three buttons is
// removed, the former second one has to carry 0.
void WhatsAppTemplateCreateScreen::rebuildButtons() {
    WhatsAppTemplateController* c = controller_.get();
    clearLayout(buttonsColumn_);
    clearLayout(chipsColumn_);
    // clearLayout has just scheduled these widgets for deletion, so the pointers to them must not
    // remain.
    chips_.clear();
    limit_ = nullptr;
    // A copy of the list, so the references taken in the loop do not depend on the controller's
    // own.
    const QList<WpMessageButton> buttons = c->messageButtons.get();
    QList<QWidget*> rows;
    if (buttons.isEmpty()) {
        auto* none =
            plain(QStringLiteral("No buttons added yet. Select a button type below to add."),
                  QStringLiteral("color: @secondaryText; font-size: 13px; padding: 16px;"));
        none->setAlignment(Qt::AlignCenter);
        rows.append(none);
    }
    for (int i = 0; i < buttons.size(); ++i) {
        const WpMessageButton& button = buttons.at(i);
        const QColor colour = kindColour(button.type);
        auto* row = new QWidget();
        row->setObjectName(QStringLiteral("templateButtonRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 8, 12, 8);
        auto* icon = platform::ui::makeMaterialIcon(kindIcon(button.type), 18, colour);
        icon->setFixedSize(36, 36);
        icon->setAlignment(Qt::AlignCenter);
        // The tint lives in the alpha channel, which name() leaves out by default; HexArgb keeps
        // it. The text colour below is opaque and uses the short form.
        icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                                .arg(lightTint(colour).name(QColor::HexArgb)));
        line->addWidget(icon, 0, Qt::AlignTop);
        auto* words = new QVBoxLayout();
        words->setSpacing(2);
        auto* kind = new QLabel(kindLabel(button.type));
        kind->setStyleSheet(
            QStringLiteral("color: %1; font-size: 12px; font-weight: 700;").arg(colour.name()));
        words->addWidget(kind);
        // Returns the label because the URL line still has to be changed after it was added.
        const auto detailLine = [words](const QString& text) {
            auto* label = plain(text, QStringLiteral("color: @headingText; font-size: 13px;"));
            label->setObjectName(QStringLiteral("templateButtonDetail"));
            words->addWidget(label);
            return label;
        };
        if (!button.text.isEmpty())
            detailLine(button.text);
        // An optional value counts as missing both when it is unset and when it is empty, so no
        // blank line appears in the row.
        if (button.url && !button.url->isEmpty()) {
            QLabel* url = detailLine(*button.url);
            // A URL has few places to wrap, so it stays on one line and is cut at 260 pixels with
            // an ellipsis. Only the label is shortened; the button keeps the whole address.
            url->setWordWrap(false);
            url->setText(url->fontMetrics().elidedText(*button.url, Qt::ElideRight, 260));
        }
        if (button.phoneNumber && !button.phoneNumber->isEmpty())
            detailLine(*button.phoneNumber);
        if (button.example && !button.example->isEmpty())
            detailLine(QStringLiteral("Example: ") + *button.example);
        line->addLayout(words, 1);
        ActionIconButton::Params remove;
        remove.icon = QStringLiteral("delete");
        remove.color = ThemeColors::danger();
        remove.tooltip = QStringLiteral("Delete");
        // If the list changes during this call, the listener replaces the row while its own button
        // is still handling the tap; the delayed deletion in clearLayout is what allows that.
        remove.onTap = [c, i] { c->removeButton(i); };
        auto* removeButton = new ActionIconButton(remove);
        removeButton->setAccessibleName(QStringLiteral("Delete ") + kindLabel(button.type));
        line->addWidget(removeButton, 0, Qt::AlignTop);
        rows.append(row);
    }
    buttonsCard_ = FormUIHelper::buildRedesignCard(rows);
    buttonsCard_->setObjectName(QStringLiteral("templateButtonsCard"));
    buttonsColumn_->addWidget(buttonsCard_);

    chipsColumn_->addWidget(plain(QStringLiteral("ADD BUTTON TRIGGER"),
                                  QStringLiteral("color: @secondaryText; font-size: 11px; "
                                                 "font-weight: 700;")));
    // At the limit the note takes the place of the chips, and chips_ stays empty. The number in
    // the text is written out, so it has to be changed along with kMaxButtons.
    if (buttons.size() >= kMaxButtons) {
        limit_ = plain(QStringLiteral("Maximum 5 buttons allowed."),
                       QStringLiteral("color: @secondaryText; font-size: 13px;"));
        chipsColumn_->addWidget(limit_);
        return;
    }
    auto* chipRow = new QWidget();
    auto* chipLine = new QHBoxLayout(chipRow);
    chipLine->setContentsMargins(0, 0, 0, 0);
    chipLine->setSpacing(6);
    for (WpButtonType type : kKinds) {
        const QColor colour = kindColour(type);
        auto* chip = new QToolButton();
        chip->setObjectName(QStringLiteral("templateChip"));
        chip->setText(chipLabel(type));
        chip->setAccessibleName(chipLabel(type));
        chip->setIcon(QIcon(platform::ui::materialIconPixmap(kindIcon(type), 16, colour)));
        chip->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; "
                                           "border-radius: 14px; padding: 4px 10px; "
                                           "font-size: 12px; font-weight: 600; border: none; }")
                                .arg(lightTint(colour).name(QColor::HexArgb), colour.name()));
        // The kind is captured by value, as the loop variable ends with each turn. Naming the
        // screen as context ends the connection with it.
        connect(chip, &QToolButton::clicked, this, [this, type] { openAddDialog(type); });
        chipLine->addWidget(chip);
        chips_.append(chip);
    }
    chipLine->addStretch(1);
    chipsColumn_->addWidget(chipRow);
}

// Replaces the preview widget as a whole, so each call must pass all the inputs again. The check
// at the start lets it be called before the preview section is built.
void WhatsAppTemplateCreateScreen::rebuildPreview() {
    if (previewColumn_ == nullptr)
        return;
    const WhatsAppTemplateController* c = controller_.get();
    clearLayout(previewColumn_);
    QStringList samples;
    // The position decides which placeholder a sample belongs to: the first fills {{1}}. A null
    // entry is passed as an empty text, so the ones after it do not move up.
    for (const auto& field : c->bodySampleControllers.get())
        samples << (field ? field->text() : QString());
    preview_ =
        new WhatsAppTemplatePreview(c->headerController.text(), c->bodyController.text(),
                                    c->footerController.text(), c->messageButtons.get(), samples);
    previewColumn_->addWidget(preview_);
}

// Lets a plain click handler start the coroutine without waiting for it.
void WhatsAppTemplateCreateScreen::openAddDialog(WpButtonType type) {
    platform::async::fireAndForget(runAddDialog(type), this);
}

// Puts together the fields the kind needs: a quick reply has only a text, a copy code only an
// example, a dynamic URL a text, a URL and an example. The pointers of the others stay null, and
// that is how the Add handler knows what to read.
QCoro::Task<> WhatsAppTemplateCreateScreen::runAddDialog(WpButtonType type) {
    const platform::async::Guard alive(this);
    const QColor colour = kindColour(type);
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("templateAddButtonDialog"));
    content->setAccessibleName(QStringLiteral("Add ") + kindLabel(type));
    content->setAttribute(Qt::WA_StyledBackground, true);
    content->setStyleSheet(themed(
        QStringLiteral("#templateAddButtonDialog { background: @surface; border-radius: 12px; }")));
    content->setMinimumWidth(380);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 18, 20, 14);
    column->setSpacing(12);
    auto* heading = new QHBoxLayout();
    auto* icon = platform::ui::makeMaterialIcon(kindIcon(type), 18, colour);
    icon->setFixedSize(32, 32);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 16px;")
                            .arg(lightTint(colour).name(QColor::HexArgb)));
    heading->addWidget(icon);
    heading->addWidget(plain(QStringLiteral("Add ") + kindLabel(type),
                             QStringLiteral("color: @headingText; font-size: 17px; "
                                            "font-weight: 700;")),
                       1);
    column->addLayout(heading);
    BorderTextField* text = nullptr;
    BorderTextField* url = nullptr;
    BorderTextField* phone = nullptr;
    BorderTextField* example = nullptr;
    if (type != WpButtonType::copyCode) {
        text = textField(QStringLiteral("Button Text"), QStringLiteral("e.g. Yes, I'm interested"));
        text->setObjectName(QStringLiteral("buttonTextField"));
        text->setInputFormatters(templateText());
        column->addWidget(text);
    }
    if (type == WpButtonType::urlButton) {
        url = textField(QStringLiteral("URL"), QStringLiteral("https://www.example.com"));
        url->setObjectName(QStringLiteral("buttonUrlField"));
        column->addWidget(url);
    }
    if (type == WpButtonType::phoneNumber) {
        phone = textField(QStringLiteral("Phone Number"), QStringLiteral("+919876543210"));
        phone->setObjectName(QStringLiteral("buttonPhoneField"));
        phone->setInputFormatters({std::make_shared<ButtonPhoneFilter>()});
        column->addWidget(phone);
    }
    if (type == WpButtonType::dynamicUrl) {
        url = textField(QStringLiteral("URL with {{1}} placeholder"),
                        QStringLiteral("https://www.example.com/track/{{1}}"));
        url->setObjectName(QStringLiteral("buttonUrlField"));
        column->addWidget(url);
        example =
            textField(QStringLiteral("Example value for {{1}}"), QStringLiteral("track_abc123"));
        example->setObjectName(QStringLiteral("buttonExampleField"));
        column->addWidget(example);
    }
    if (type == WpButtonType::copyCode) {
        example = textField(QStringLiteral("Coupon Code"), QStringLiteral("SUMMER20"));
        example->setObjectName(QStringLiteral("buttonExampleField"));
        example->setInputFormatters({std::make_shared<AllCapsNoSpaceInputFormatter>()});
        column->addWidget(example);
    }
    auto* actions = new QHBoxLayout();
    actions->addStretch(1);
    // Closes without a value and leaves the controller untouched.
    auto* cancel = new NormalTextButton(QStringLiteral("Cancel"), [content] {
        platform::ui::OverlayHost::closeEnclosing(content);
    });
    cancel->setObjectName(QStringLiteral("buttonDialogCancel"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    QPointer<WhatsAppTemplateCreateScreen> self(this);
    // Captures copies of the pointers and the kind. The fields live inside content, so they exist
    // while its button can be clicked; the screen may not, which is why it is reached through the
    // QPointer.
    auto* add = new NormalButton(QStringLiteral("Add"), [=] {
        WpMessageButton button;
        button.type = type;
        // A field that was not built leaves its part unset. A quick reply typed as "Yes " yields
        // the text "Yes" with no URL, phone number or example, and its row then shows just that
        // text.
        button.text = text ? text->text().trimmed() : QString();
        if (url)
            button.url = url->text().trimmed();
        if (phone)
            button.phoneNumber = phone->text().trimmed();
        if (example)
            button.example = example->text().trimmed();
        if (self)
            self->controller_->addButton(button);
        // Comes last, after all fields were read, because closing may take content and the fields
        // with it.
        platform::ui::OverlayHost::closeEnclosing(content, true);
    });
    add->setObjectName(QStringLiteral("buttonDialogAdd"));
    add->setAccessibleName(QStringLiteral("Add"));
    add->setBackgroundColor(detail::argb(Shades::green600));
    actions->addWidget(cancel);
    actions->addWidget(add);
    column->addLayout(actions);
    auto showing = AppDialogHelper::getDialog(content, true, this);
    co_await std::move(showing);
    // The button was already added by the click handler, so nothing is left to do once the dialog
    // closes and the guard needs no check. Any use of the screen added after the wait has to test
    // alive first.
    Q_UNUSED(alive);
}

QCoro::Task<> WhatsAppTemplateCreateScreen::runSubmit() {
    const platform::async::Guard alive(this);
    WhatsAppTemplateController* c = controller_.get();
    // A click during a running submit ends here, before validation starts a second time.
    if (c->isSubmitting.get())
        co_return;
    // validateAllFields returns a value when something is wrong and none when all is well, so the
    // check turns it round: no value means true.
    std::function<bool()> check = [c] { return !c->validateAllFields().has_value(); };
    auto validating = FormValidationUX::runValidation(this, shake_, check);
    const bool valid = co_await std::move(validating);
    // The screen may be destroyed while the validation is awaited. alive is tested before anything
    // else because neither c nor controller_ may be used after that.
    if (!alive || !valid)
        co_return;
    auto submitting = controller_->submitTemplate(this);
    co_await std::move(submitting);
}

} // namespace corvane
