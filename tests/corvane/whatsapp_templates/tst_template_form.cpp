// The form half of the template controller: placeholders kept in step with the body, the
// dynamic-field mapping, the checks, the option lists, and the create and update requests with
// their outcomes.
#include "template_fixture.h"

#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::WhatsAppTemplateController;
using corvane::WhatsAppTemplateListItem;
using corvane::WpButtonType;
using corvane::WpMessageButton;
using templatetest::Fixture;

namespace {

// Texts come out in slot order, so index 0 is the sample for {{1}}. A comparison with this list
// therefore checks the number of fields as well as their contents.
QStringList samplesOf(const WhatsAppTemplateController& c) {
    QStringList out;
    for (const auto& field : c.bodySampleControllers.get())
        out.append(field->text());
    return out;
}

// The pairs keep their stored order, so comparing this text also pins the order of the options: hi
// then en_US gives "hi=Hindi,en_US=English US". An empty list gives an empty string.
QString keysOf(const corvane::TemplateOptions& options) {
    QStringList out;
    for (const auto& [key, label] : options)
        out.append(key + QLatin1Char('=') + label);
    return out.join(QLatin1Char(','));
}

// A form filled for a new template.
void fill(WhatsAppTemplateController& c) {
    // The outer spaces matter: createBody expects the name trimmed in the request, while
    // submitOutcome expects the field itself to keep them.
    c.nameController.setText(QStringLiteral(" bill_ready "));
    c.selectedCategory.set(QStringLiteral("UTILITY"));
    c.selectedLanguage.set(QStringLiteral("en"));
    // Setting the body creates the sample fields and parameter slots, two here, so it has to come
    // before the at(0) and setParameter calls below. The trailing space is there to be trimmed
    // from the request.
    c.bodyController.setText(QStringLiteral("Dear {{1}}, your bill {{2}} is ready. "));
    c.bodySampleControllers.at(0)->setText(QStringLiteral(" Ravi "));
    // Mapping slot 0 replaces the sample typed just above with the option's label, so the form
    // ends with "Customer Name" and an empty second sample. Slot 1 stays unmapped on purpose.
    c.setParameter(0, QStringLiteral("customer_name"));
}

} // namespace

// Qt Test runs a slot once for each row of the "_data" slot with the same name. The tests build
// their own Fixture, so a row starts with a new window, page and set of default answers, and
// changes to the answers are made after the controller has loaded its options.
class TemplateFormTest : public QObject {
    Q_OBJECT
private slots:
    void placeholders_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("two") << "Dear {{1}}, your bill {{2}} is ready." << 2;
        // The count is the highest number used, not the number of placeholders: {{3}} alone needs
        // three slots, because slot 2 holds its sample and slots 0 and 1 must exist before it.
        QTest::newRow("a gap counts") << "Use code {{3}} today." << 3;
        // Three placeholders but ten slots. The numbers are compared as numbers; compared as text,
        // "2" would beat "10".
        QTest::newRow("highest decides") << "{{2}} and {{10}} and {{1}}" << 10;
        QTest::newRow("none") << "Hello there" << 0;
        // A placeholder is two braces around digits with nothing else inside, so letters, single
        // braces and inner spaces are plain text.
        QTest::newRow("not a placeholder") << "{{a}} {1} {{ 2 }}" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void placeholders() {
        QFETCH(QString, body);
        QFETCH(int, count);
        Fixture f;
        auto c = f.controller();
        c->bodyController.setText(body);
        // The count, the sample fields and the parameter slots must agree, since the same index is
        // used for a placeholder's sample and for its mapped key.
        QCOMPARE(c->bodyPlaceholderCount(), count);
        QCOMPARE(c->bodySampleControllers.size(), count);
        QCOMPARE(c->bodyParameters.size(), count);
    }

    void samplesKeepTheirPlaces() {
        Fixture f;
        auto c = f.controller();
        c->bodyController.setText(QStringLiteral("Dear {{1}}, your bill {{2}} is ready."));
        c->bodySampleControllers.at(0)->setText(QStringLiteral("Ravi"));
        c->bodySampleControllers.at(1)->setText(QStringLiteral("JC-7"));
        // "bill_no" is not among the fixture's dynamic fields, so the key itself becomes the
        // sample and overwrites "JC-7". That is why the list below expects "bill_no" in second
        // place.
        c->setParameter(1, QStringLiteral("bill_no"));
        // A weak pointer watches the field without owning it; a shared one held here would keep
        // the field alive and the expiry check at the end could not succeed.
        const std::weak_ptr<corvane::ObservableText> second = c->bodySampleControllers.at(1);
        // Editing the text around the placeholders moves nothing.
        c->bodyController.setText(QStringLiteral("Hi {{1}}, bill {{2}} waits!"));
        QCOMPARE(samplesOf(*c), QStringList({"Ravi", "bill_no"}));
        QCOMPARE(c->bodyParameters.get(), QList<QString>({"", "bill_no"}));
        // Dropping {{2}} drops its field and slot; the field lives until the next frame.
        c->bodyController.setText(QStringLiteral("Hi {{1}}, all done."));
        QCOMPARE(samplesOf(*c), QStringList({"Ravi"}));
        QCOMPARE(c->bodyParameters.get(), QList<QString>({""}));
        // No events have been processed since the body changed, so the removed field must still
        // exist here. spinUntil then lets the event loop run, and the field is expected to go.
        QVERIFY(!second.expired());
        QVERIFY(hometest::spinUntil([&second] { return second.expired(); }));
    }

    void mapping_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("samples");
        QTest::addColumn<QList<QString>>("slotKeys");
        // The label comes from the fixture's wp_dynamic_parameter_list answer, which is why
        // controller() waits until those options are loaded. Slot 0 keeps its sample "a" and its
        // empty key.
        QTest::newRow("known key takes its label")
            << 1 << "customer_name" << QStringList({"a", "Customer Name"})
            << QList<QString>({"", "customer_name"});
        QTest::newRow("unknown key is its own sample")
            << 0 << "vehicle_no" << QStringList({"vehicle_no", "b"})
            << QList<QString>({"vehicle_no", ""});
        // An empty key means no mapping. It clears the sample too, so "a" is lost although the
        // slot had no key before.
        QTest::newRow("none empties the sample")
            << 0 << "" << QStringList({"", "b"}) << QList<QString>({"", ""});
        // With two slots the valid indexes are 0 and 1. An index outside them, here 5 and in the
        // next row -1, changes neither list and must not add a slot.
        QTest::newRow("beyond the slots")
            << 5 << "customer_name" << QStringList({"a", "b"}) << QList<QString>({"", ""});
        QTest::newRow("below the slots")
            << -1 << "customer_name" << QStringList({"a", "b"}) << QList<QString>({"", ""});
    }
    void mapping() {
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QStringList, samples);
        QFETCH(QList<QString>, slotKeys);
        Fixture f;
        auto c = f.controller();
        c->bodyController.setText(QStringLiteral("Hi {{1}} and {{2}} there"));
        // Both samples get a text first, so that a mapping that touched the wrong slot would show
        // up in the comparison.
        c->bodySampleControllers.at(0)->setText(QStringLiteral("a"));
        c->bodySampleControllers.at(1)->setText(QStringLiteral("b"));
        c->setParameter(index, key);
        QCOMPARE(samplesOf(*c), samples);
        QCOMPARE(c->bodyParameters.get(), slotKeys);
    }

    // The result column is the one message returned, while the three flags are set field by field
    // and can be true together.
    void validation_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("nameError");
        QTest::addColumn<bool>("categoryError");
        QTest::addColumn<bool>("bodyError");
        // The comma between the two variables is enough static text to separate them. The samples
        // are left empty, so this row also shows that validateAllFields does not require them.
        QTest::newRow("valid") << "n"
                               << "UTILITY"
                               << "Hi {{1}}, {{2}} there" << QString() << false << false << false;
        // Checking goes on after the first failure: the message names the template name, yet the
        // category is flagged as well. The name " " counts as missing because it is blank.
        QTest::newRow("name and category missing") << " "
                                                   << ""
                                                   << "Hi"
                                                   << "Template Name" << true << true << false;
        QTest::newRow("category missing") << "n"
                                          << ""
                                          << "Hi"
                                          << "Category" << false << true << false;
        QTest::newRow("body blank") << "n"
                                    << "UTILITY"
                                    << "  "
                                    << "Template Body" << false << false << true;
        // The leading space does not count as text before the variable; the position is judged on
        // the trimmed body. The next row does the same with a trailing space.
        QTest::newRow("variable at the start")
            << "n"
            << "UTILITY"
            << " {{1}} is here."
            << "Variables cannot be at the start of the template" << false << false << true;
        QTest::newRow("variable at the end")
            << "n"
            << "UTILITY"
            << "Thanks {{1}} "
            << "Variables cannot be at the end of the template" << false << false << true;
        // Whitespace alone does not separate variables, so "{{1}} {{2}}" gets the same message as
        // "{{1}}{{2}}" in the row below.
        QTest::newRow("variables in a row")
            << "n"
            << "UTILITY"
            << "Hi {{1}} {{2}} there"
            << "Consecutive variables without static text are not allowed" << false << false
            << true;
        QTest::newRow("variables side by side")
            << "n"
            << "UTILITY"
            << "Hi {{1}}{{2}} there"
            << "Consecutive variables without static text are not allowed" << false << false
            << true;
    }
    void validation() {
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(QString, body);
        QFETCH(QString, result);
        QFETCH(bool, nameError);
        QFETCH(bool, categoryError);
        QFETCH(bool, bodyError);
        Fixture f;
        auto c = f.controller();
        c->nameController.setText(name);
        c->selectedCategory.set(category);
        c->selectedLanguage.set(QStringLiteral("en"));
        c->bodyController.setText(body);
        // An absent result turns into an empty string here, which is what the valid row expects.
        QCOMPARE(c->validateAllFields().value_or(QString()), result);
        // The attempt is recorded whatever the outcome, so this must hold for the valid row too.
        QVERIFY(c->submitAttempted.get());
        QCOMPARE(c->nameError.get(), nameError);
        QCOMPARE(c->nameValid.get(), !nameError);
        QCOMPARE(c->categoryError.get(), categoryError);
        QCOMPARE(c->bodyError.get(), bodyError);
        QCOMPARE(c->bodyValid.get(), !bodyError);
        QVERIFY(c->languageValid.get());
        c->resetValidation();
        QVERIFY(!c->submitAttempted.get() && !c->nameError.get() && !c->bodyError.get());
    }

    void options_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("languages");
        QTest::addColumn<QString>("language");
        // "en" is no longer offered, so the selection moves to the first option in the order of
        // the answer. That is "hi", although "en_US" would come first alphabetically.
        QTest::newRow("data object, selection replaced")
            << QByteArray(R"({"status":1,"data":{"hi":"Hindi","en_US":"English US"}})") << 200
            << "en"
            << "hi=Hindi,en_US=English US"
            << "hi";
        // A selection that is still offered stays, even though it is not the first option.
        QTest::newRow("selection kept when offered")
            << QByteArray(R"({"data":{"hi":"Hindi","en":"English"}})") << 200 << "en"
            << "hi=Hindi,en=English"
            << "en";
        // The fallback to the first option applies to a selection that has vanished, not to one
        // that was never made: an empty choice stays empty.
        QTest::newRow("empty selection stays")
            << QByteArray(R"({"data":{"hi":"Hindi"}})") << 200 << ""
            << "hi=Hindi"
            << "";
        // Without a "data" key the whole object is read as the map, and the number 1 becomes the
        // label "1".
        QTest::newRow("flat map, values as text")
            << QByteArray(R"({"mr":"Marathi","n":1})") << 200 << ""
            << "mr=Marathi,n=1"
            << "";
        // A "data" value of the wrong type is not a reason to read the outer object as a flat map.
        // The list from the first load, "en=English", stays in place.
        QTest::newRow("data a list keeps the options")
            << QByteArray(R"({"data":["hi"]})") << 200 << "en"
            << "en=English"
            << "en";
        // The body would be usable, but the HTTP status decides first, so Hindi is not taken over.
        QTest::newRow("HTTP 500 keeps them")
            << QByteArray(R"({"data":{"hi":"Hindi"}})") << 500 << "en"
            << "en=English"
            << "en";
        // An empty map is treated like a failed load, so it cannot wipe options that are already
        // there or the selection that depends on them.
        QTest::newRow("empty map keeps them") << QByteArray(R"({"data":{}})") << 200 << "en"
                                              << "en=English"
                                              << "en";
        QTest::newRow("no object") << QByteArray("[]") << 200 << "en"
                                   << "en=English"
                                   << "en";
    }
    void options() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(QString, selected);
        QFETCH(QString, languages);
        QFETCH(QString, language);
        Fixture f;
        auto c = f.controller();
        c->selectedLanguage.set(selected);
        // These answers replace the fixture's after the controller has loaded once, so
        // "en=English" and "UTILITY=Utility" are already in place when the second fetch runs.
        f.env.answer(QStringLiteral("wp_language_list"), answer, http);
        f.env.answer(QStringLiteral("wp_category_list"), "{}", 500);
        testsupport::runTask(c->fetchFormOptions());
        QCOMPARE(keysOf(c->languages.get()), languages);
        QCOMPARE(c->selectedLanguage.get(), language);
        // Each list fails alone: the others were still asked for.
        QCOMPARE(keysOf(c->categories.get()), QStringLiteral("UTILITY=Utility"));
        // One request comes from the controller's first load and one from the fetch above, which
        // shows that the failing category list did not stop the rest.
        QCOMPARE(f.env.requestsTo(QStringLiteral("wp_dynamic_parameter_list")).size(), 2);
    }

    void createBody() {
        Fixture f;
        auto c = f.controller();
        fill(*c);
        testsupport::runTask(c->submitTemplate(f.page, [] {}));
        const auto request = f.env.requestsTo(QStringLiteral("whatsapp_template_create")).first();
        // Comparing the compact text pins key order and absent keys too: with no header, footer or
        // id set, those keys are left out. "body_samples" keeps an empty entry so that positions
        // still match the placeholders, while "parameters" drops the unmapped slot.
        QCOMPARE(platform::json::compactJson(request.json()),
                 QStringLiteral(
                     R"({"template_name":"bill_ready","category":"UTILITY","language_code":"en",)"
                     R"("template_body":"Dear {{1}}, your bill {{2}} is ready.",)"
                     R"("body_samples":["Customer Name",""],"parameters":["customer_name"],)"
                     R"("button_parameters":[],"message_buttons":[]})"));
    }

    void updateBody() {
        Fixture f;
        auto c = f.controller();
        WhatsAppTemplateListItem item;
        item.id = 12;
        item.templateName = QStringLiteral("order_ready");
        item.category = QStringLiteral("MARKETING");
        item.languageCode = QStringLiteral("en");
        // The trailing space is expected to be gone from "header_parameter" in the request.
        item.headerParameter = QStringLiteral("Order ");
        item.templateBody = QStringLiteral("Hi {{1}}, track {{2}} now.");
        item.templateFooter = QStringLiteral("Thanks");
        // Three samples for a body with two placeholders: the form takes as many as there are
        // slots, so "extra" is dropped.
        item.bodySamples = {QStringLiteral("Ravi"), QStringLiteral("OR-1"),
                            QStringLiteral("extra")};
        // One key for two placeholders: the second slot is filled with an empty key, and the
        // request leaves it out again.
        item.parameters = {QStringLiteral("customer_name")};
        // The two button types are written differently: the dynamic URL button adds
        // "dynamic_url_ending" to "button_parameters", while the copy-code button adds nothing
        // there and is sent without its empty text and url.
        item.messageButtons = QList<WpMessageButton>{
            {.type = WpButtonType::dynamicUrl,
             .text = QStringLiteral("Track"),
             .url = QStringLiteral("https://example.test/t/{{1}}"),
             .example = QStringLiteral("OR-1")},
            {.type = WpButtonType::copyCode, .example = QStringLiteral("SAVE10")}};
        c->initEditForm(item);
        QCOMPARE(samplesOf(*c), QStringList({"Ravi", "OR-1"}));
        QCOMPARE(c->bodyParameters.get(), QList<QString>({"customer_name", ""}));
        testsupport::runTask(c->submitTemplate(f.page, [] {}));
        // The id taken over by initEditForm sends the submit to the update endpoint. The body then
        // ends with that id and repeats the samples as "example_body_fields", two keys a create
        // request does not have.
        const auto request = f.env.requestsTo(QStringLiteral("whatsapp_template_update")).first();
        QCOMPARE(
            platform::json::compactJson(request.json()),
            QStringLiteral(
                R"({"template_name":"order_ready","category":"MARKETING","language_code":"en",)"
                R"("header_parameter":"Order","template_body":"Hi {{1}}, track {{2}} now.",)"
                R"("body_samples":["Ravi","OR-1"],"template_footer":"Thanks",)"
                R"("parameters":["customer_name"],"button_parameters":["dynamic_url_ending"],)"
                R"("message_buttons":[{"type":"DYNAMIC_URL_BUTTON","text":"Track",)"
                R"("url":"https:/)"
                R"(/example.test/t/{{1}}","example":"OR-1"},{"type":"COPY_CODE","example":"SAVE10"}],)"
                R"("id":12,"example_body_fields":["Ravi","OR-1"]})"));
        // A new form empties everything but the options.
        c->resetForm();
        // The id has to be cleared, because it is what makes a submit an update; left set, the
        // next new template would be sent as a change to number 12.
        QVERIFY(!c->editingTemplateId.get().has_value());
        QCOMPARE(c->bodySampleControllers.size(), 0);
        QCOMPARE(c->messageButtons.size(), 0);
        QCOMPARE(c->nameController.text(), QString());
        QVERIFY(!c->languages.get().isEmpty());
    }

    // A toast that ends in ": " is a prefix, used where the rest of the text is an error detail
    // the test does not fix. In the refused row the answer and HTTP columns have no effect.
    void submitOutcome_data() {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("saved");
        QTest::newRow("created") << false << QByteArray(R"({"status":1})") << 200 << false
                                 << "Template created successfully!" << true;
        QTest::newRow("updated") << true << QByteArray(R"({"status":1,"data":{"id":"3"}})") << 200
                                 << false << "Template updated successfully!" << true;
        // Without a "status" key, "success" decides. A message from the server takes the place of
        // the standard text.
        QTest::newRow("message first")
            << false << QByteArray(R"({"success":1,"message":"Sent for review"})") << 200 << false
            << "Sent for review" << true;
        // When both keys are present "status" wins, so 0 means failure despite "success":1. With
        // no message in the answer the standard failure text is shown.
        QTest::newRow("status read before success")
            << false << QByteArray(R"({"status":0,"success":1})") << 200 << false
            << "Failed to submit template." << false;
        QTest::newRow("refusal message")
            << false << QByteArray(R"({"status":0,"message":"Name taken"})") << 200 << false
            << "Name taken" << false;
        QTest::newRow("500") << false << QByteArray("{}") << 500 << false << "Server error: 500"
                             << false;
        // A success status is not enough: "data" as a list cannot be read as the saved template,
        // so the outcome is an error and the callback is not run.
        QTest::newRow("unreadable") << false << QByteArray(R"({"status":1,"data":[]})") << 200
                                    << false << "Error: " << false;
        QTest::newRow("refused") << false << QByteArray() << 200 << true
                                 << "Error: Exception: " << false;
    }
    void submitOutcome() {
        QFETCH(bool, editing);
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(bool, refused);
        QFETCH(QString, toast);
        QFETCH(bool, saved);
        Fixture f;
        auto c = f.controller();
        fill(*c);
        // Setting the id alone turns the filled form into an edit. Both endpoints get the same
        // answer below, so the toast wording shows which kind of submit took place.
        if (editing)
            c->editingTemplateId.set(3);
        f.env.answer(QStringLiteral("whatsapp_template_create"), answer, http);
        f.env.answer(QStringLiteral("whatsapp_template_update"), answer, http);
        // Declared before the override that uses its address, so it is destroyed after it. Both
        // last to the end of the test and so cover the whole submit.
        testsupport::RefusedPort port;
        // Optional, so that the base URL is replaced in the refused row alone. By then the
        // controller has already loaded its options from the API double.
        std::optional<platform::config::AppConfig::ScopedOverride> offline;
        if (refused)
            offline.emplace(port.baseUrl());
        int successes = 0;
        testsupport::runTask(c->submitTemplate(f.page, [&successes] { ++successes; }));
        QVERIFY2(f.window.toast().startsWith(toast), qPrintable(f.window.toast()));
        // Rows with a complete text are compared exactly as well; the prefix check above would
        // also accept extra words after it.
        if (!refused && !toast.endsWith(QLatin1String(": ")))
            QCOMPARE(f.window.toast(), toast);
        QCOMPARE(successes, saved ? 1 : 0);
        // The flag must drop after failures too, because a submit made while it is set sends
        // nothing and a retry would be blocked.
        QVERIFY(!c->isSubmitting.get());
        // The form is kept either way.
        QCOMPARE(c->nameController.text(), QStringLiteral(" bill_ready "));
    }

    // submitTemplate makes these checks itself and words them differently from validateAllFields,
    // which reports "Template Name" for the same blank name. Blank text counts as missing here as
    // well.
    void requiredBeforeSending_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("name") << "  "
                              << "Hi"
                              << "Template name is required.";
        QTest::newRow("body") << "n"
                              << " "
                              << "Template body is required.";
    }
    void requiredBeforeSending() {
        QFETCH(QString, name);
        QFETCH(QString, body);
        QFETCH(QString, toast);
        Fixture f;
        auto c = f.controller();
        c->nameController.setText(name);
        c->bodyController.setText(body);
        testsupport::runTask(c->submitTemplate(f.page, [] {}));
        QCOMPARE(f.window.toast(), toast);
        // A request sent by mistake could still be on its way when the toast appears. Waiting for
        // a round trip gives it time to arrive, so the empty list below means something.
        f.settle();
        QVERIFY(f.env.requestsTo(QStringLiteral("whatsapp_template_create")).isEmpty());
    }

    void secondPressSendsNothing() {
        Fixture f;
        auto c = f.controller();
        fill(*c);
        const QString path = QStringLiteral("/api/whatsapp_template_create");
        // Holding the answer keeps the first submit unfinished while the second is tried.
        f.env.server.setAnswer(path, testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        int successes = 0;
        auto first = c->submitTemplate(f.page, [&successes] { ++successes; });
        // The call itself already sets the flag, before any event is processed, so there is no gap
        // in which a quick second press could get through.
        QVERIFY(c->isSubmitting.get());
        // This call finishes while the first is still waiting, and does so without running its
        // callback. Both callbacks share one counter, so the final 1 belongs to the first submit.
        testsupport::runTask(c->submitTemplate(f.page, [&successes] { ++successes; }));
        // The request has to have reached the server before its answer can be released.
        QVERIFY(f.env.server.waitForHeld(path, 1));
        f.env.server.releaseHeld(path);
        testsupport::runTask(std::move(first));
        QCOMPARE(f.env.requestsTo(QStringLiteral("whatsapp_template_create")).size(), 1);
        QCOMPARE(successes, 1);
    }

    void closedFormShowsNothing() {
        Fixture f;
        auto c = f.controller();
        fill(*c);
        const QString path = QStringLiteral("/api/whatsapp_template_create");
        f.env.server.setAnswer(path, testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        int successes = 0;
        auto running = c->submitTemplate(f.page, [&successes] { ++successes; });
        // Waiting here makes sure that the page closes while the request is open, not before it
        // was sent.
        QVERIFY(f.env.server.waitForHeld(path, 1));
        // Deleting the page sets the fixture's QPointer to null and detaches the widget from its
        // window, so it is not deleted a second time with the window.
        delete f.page.data();
        f.env.server.releaseHeld(path);
        testsupport::runTask(std::move(running));
        // The server reports success, yet there must be no toast and no callback, as the screen
        // that asked is gone.
        QCOMPARE(f.window.toast(), QString());
        QCOMPARE(successes, 0);
        // The controller lives on after the page, so the flag still has to be cleared; otherwise
        // the next form to use it could not submit.
        QVERIFY(!c->isSubmitting.get());
    }
};

VELKORA_TEST(TemplateFormTest)
#include "tst_template_form.moc"
