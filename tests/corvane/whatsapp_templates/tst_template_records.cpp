// The template records as the server sends them: the list answer's status, paging, summary and
// rows; one template's strict and tolerant fields and its buttons; the create or update answer;
// the delivery summary; and the buttons as the form sends them back.
#include "corvane/whatsapp_integration/models/whatsapp_template_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_report_entity.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::WhatsAppTemplateEntity;
using corvane::WhatsAppTemplateListItem;
using corvane::WhatsAppTemplateListResponse;
using corvane::WhatsAppTemplateReportSummary;
using corvane::WpButtonType;
using corvane::WpMessageButton;
using platform::json::parseJsonObject;

namespace {

// Both the expected value of the refusing rows and what readOrRefused returns. The describing
// functions put more than one word in their result, so the two cannot be confused.
const QString kRefused = QStringLiteral("refused");

// "none" keeps a missing value apart from an empty one: a button with only an example reads
// "copyCode::none:none:SAVE", where the text is empty and the url missing.
QString opt(const std::optional<qint64>& value) {
    return value ? QString::number(*value) : QStringLiteral("none");
}
QString opt(const std::optional<QString>& value) {
    return value ? *value : QStringLiteral("none");
}

// Reads `json` with `read` and describes the result, or "refused" when the reader threw.
template <typename Read, typename Describe>
QString readOrRefused(const QByteArray& json, Read read, Describe describe) {
    // Parsing and reading both happen inside the try, but only a ModelTypeError becomes "refused".
    // Another kind of exception leaves the function and fails the test instead of passing for a
    // refusal.
    try {
        return describe(read(parseJsonObject(json)));
    } catch (const platform::json::ModelTypeError&) {
        return kRefused;
    }
}

QString describeButton(const WpMessageButton& b) {
    // mid(13) cuts "WpButtonType.", which is 13 characters, so "WpButtonType.dynamicUrl" gives
    // "dynamicUrl". A longer or shorter prefix would shift the button texts expected below. Text,
    // url, phone number and example follow, split by colons.
    return corvane::wpButtonTypeText(b.type).mid(13) + QLatin1Char(':') + b.text +
           QLatin1Char(':') + opt(b.url) + QLatin1Char(':') + opt(b.phoneNumber) +
           QLatin1Char(':') + opt(b.example);
}

// Twelve fields in a fixed order, joined by bars. Samples and parameters are plain lists and read
// "[]" when missing; the buttons are optional and read "none", which differs from an empty list.
QString describeItem(const WhatsAppTemplateListItem& item) {
    QStringList buttons;
    if (item.messageButtons)
        for (const WpMessageButton& b : *item.messageButtons)
            buttons.append(describeButton(b));
    return QStringList{
        opt(item.id),
        opt(item.templateName),
        opt(item.category),
        opt(item.languageCode),
        opt(item.templateBody),
        QLatin1Char('[') + item.bodySamples.join(QLatin1Char(',')) + QLatin1Char(']'),
        opt(item.templateFooter),
        opt(item.headerParameter),
        QLatin1Char('[') + item.parameters.join(QLatin1Char(',')) + QLatin1Char(']'),
        item.messageButtons ? QLatin1Char('[') + buttons.join(QLatin1Char(',')) + QLatin1Char(']')
                            : QStringLiteral("none"),
        opt(item.templateStatus),
        item.isDelete ? QStringLiteral("deletable") : QStringLiteral("kept")}
        .join(QLatin1Char('|'));
}

// Only the number of rows is written, so rows=none is a missing list and rows=0 an empty one. What
// the rows hold is left to oneTemplate and pageRowsReadAsAlone.
QString describeList(const WhatsAppTemplateListResponse& r) {
    return QStringLiteral("status=%1 message=%2 summary=%3 rows=%4 pages=%5")
        .arg(opt(r.status), opt(r.message),
             r.summary ? QStringLiteral("yes") : QStringLiteral("no"),
             r.data ? QString::number(r.data->size()) : QStringLiteral("none"), opt(r.totalPage));
}

QString describeSummary(const WhatsAppTemplateReportSummary& s) {
    // arg() fills the lowest-numbered markers still left: the nine values of the first call take
    // %1 to %9, the three of the second %10 to %12. A value moved or dropped shifts those after
    // it. Counts can be "none", while a missing charge prints as 0.00.
    return QStringLiteral("sent=%1/%2 delivered=%3/%4 read=%5/%6 failed=%7/%8 pending=%9/%10 "
                          "total=%11/%12")
        .arg(opt(s.sent), s.sentCharge.toFixed2(), opt(s.delivered), s.deliveredCharge.toFixed2(),
             opt(s.read), s.readCharge.toFixed2(), opt(s.failed), s.failedCharge.toFixed2(),
             opt(s.pending))
        .arg(s.pendingCharge.toFixed2(), opt(s.total), s.totalCharge.toFixed2());
}

// One template with `extra` members added after the id.
QByteArray item(const char* extra) {
    // `extra` must hold at least one member: "category":2 gives {"id":7,"category":2}, while an
    // empty text would leave a comma before the closing brace, which is not JSON.
    return QByteArray(R"({"id":7,)") + extra + "}";
}

} // namespace

// Qt Test pairs a slot with the _data slot of the same name and runs it once for each row. The
// reading tests turn a record into one line of text, so a mismatch shows the whole record rather
// than a single field.
class TemplateRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // The rows fix these rules: a success that is not null decides before status; status takes
    // true, a whole number or its text, and becomes none instead of refusing when it cannot be
    // read; the page total is 1 when missing or null.
    void listAnswer_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("read");
        QTest::newRow("success wins over status")
            << QByteArray(R"({"success":false,"status":1})")
            << "status=0 message=none summary=no rows=none pages=1";
        QTest::newRow("null success falls to status")
            << QByteArray(R"({"success":null,"status":1,"data":[]})")
            << "status=1 message=none summary=no rows=0 pages=1";
        QTest::newRow("status true") << QByteArray(R"({"status":true})")
                                     << "status=1 message=none summary=no rows=none pages=1";
        QTest::newRow("status as text") << QByteArray(R"({"status":"1"})")
                                        << "status=1 message=none summary=no rows=none pages=1";
        QTest::newRow("status text no number")
            << QByteArray(R"({"status":"ok"})")
            << "status=none message=none summary=no rows=none pages=1";
        QTest::newRow("status decimal is no whole number")
            << QByteArray(R"({"status":1.0})")
            << "status=none message=none summary=no rows=none pages=1";
        QTest::newRow("total page as text")
            << QByteArray(R"({"status":1,"total_page":"3","message":"ok"})")
            << "status=1 message=ok summary=no rows=none pages=3";
        QTest::newRow("total page null") << QByteArray(R"({"status":1,"total_page":null})")
                                         << "status=1 message=none summary=no rows=none pages=1";
        // A total that is present but unreadable gives none, while a missing or null one gives 1.
        // The controller's own "total 2.0" row shows that it then goes on with 1 page.
        QTest::newRow("total page 2.0") << QByteArray(R"({"status":1,"total_page":2.0})")
                                        << "status=1 message=none summary=no rows=none pages=none";
        QTest::newRow("total page text 2.0")
            << QByteArray(R"({"status":1,"total_page":"2.0"})")
            << "status=1 message=none summary=no rows=none pages=none";
        QTest::newRow("summary read")
            << QByteArray(R"({"status":1,"summary":{"sent":2},"data":[{"id":1},{"id":2}]})")
            << "status=1 message=none summary=yes rows=2 pages=1";
        // From here on the fields are strict: one value of the wrong kind, even deep inside a row
        // or the summary, refuses the whole answer instead of being skipped.
        QTest::newRow("message a number") << QByteArray(R"({"status":1,"message":5})") << kRefused;
        QTest::newRow("summary a list") << QByteArray(R"({"status":1,"summary":[]})") << kRefused;
        QTest::newRow("data an object") << QByteArray(R"({"status":1,"data":{}})") << kRefused;
        QTest::newRow("data element a text")
            << QByteArray(R"({"status":1,"data":["x"]})") << kRefused;
        QTest::newRow("id as text")
            << QByteArray(R"({"status":1,"data":[{"id":"5"}]})") << kRefused;
        QTest::newRow("template name a number")
            << QByteArray(R"({"status":1,"data":[{"template_name":5}]})") << kRefused;
        QTest::newRow("summary count refused")
            << QByteArray(R"({"status":1,"summary":{"sent":"2"}})") << kRefused;
    }
    void listAnswer() {
        QFETCH(QByteArray, json);
        QFETCH(QString, read);
        QCOMPARE(readOrRefused(json, &WhatsAppTemplateListResponse::fromJson, describeList), read);
    }

    // A refusal inside a page names the row and the key, and of two bad values in a template
    // the one read first refuses: the id, the texts in their order, then the unkept keys.
    void pageRefusals_data() {
        // The second column is the error text in full, with the path to the value. Rows count from
        // zero, so the second row is data[1].
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::newRow("second row's name a number")
            << QByteArray(R"({"status":1,"data":[{"id":1},{"id":2,"template_name":5}]})")
            << "ModelTypeError at data[1].template_name: expected a text, got an integer";
        // The name stands first in the JSON and is wrong too, yet the id is reported: the reader's
        // order decides, not the order of the members.
        QTest::newRow("id before name")
            << QByteArray(R"({"status":1,"data":[{"template_name":5,"id":"x"}]})")
            << "ModelTypeError at data[0].id: expected an integer, got a text";
        QTest::newRow("footer before header")
            << QByteArray(R"({"data":[{"header_parameter":1,"template_footer":[]}]})")
            << "ModelTypeError at data[0].template_footer: expected a text, got a list";
        QTest::newRow("status before the unkept keys")
            << QByteArray(R"({"data":[{"profile_id":"4","template_status":false}]})")
            << "ModelTypeError at data[0].template_status: expected a text, got a boolean";
        QTest::newRow("unkept keys in their order")
            << QByteArray(R"({"data":[{"id":1},{"updated_at":2,"template_uid":3}]})")
            << "ModelTypeError at data[1].template_uid: expected a text, got an integer";
        // The second category repeats the first, and the path must still count on to data[2]:
        // reusing what was read for a repeated template may not disturb the position.
        QTest::newRow("a repeated name, then a bad one")
            << QByteArray(R"({"data":[{"category":"UTILITY"},{"category":"UTILITY"},)"
                          R"({"category":{}}]})")
            << "ModelTypeError at data[2].category: expected a text, got an object";
        QTest::newRow("data a text") << QByteArray(R"({"status":1,"data":"x"})")
                                     << "ModelTypeError at data: expected a list, got a text";
        QTest::newRow("an element a number")
            << QByteArray(R"({"status":1,"data":[{"id":1},3]})")
            << "ModelTypeError at data[1]: expected an object, got an integer";
        // Not a refusal: null counts as a missing list, so the expected text is describeList's
        // line rather than an error.
        QTest::newRow("data null is no list")
            << QByteArray(R"({"status":1,"data":null})")
            << "status=1 message=none summary=no rows=none pages=1";
    }
    void pageRefusals() {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        // One variable takes either outcome, the description or the error, so an answer that was
        // read but should have been refused shows its content in the failure.
        QString read;
        try {
            read = describeList(WhatsAppTemplateListResponse::fromJson(parseJsonObject(json)));
        } catch (const platform::json::ModelTypeError& error) {
            read = error.message();
        }
        QCOMPARE(read, message);
    }

    // Templates of a page that repeat what the template before them holds share what was read
    // there, and read exactly as each would alone, also where two values differ only in kind,
    // the sign of a zero, one letter or the order of a button's keys.
    void pageRowsReadAsAlone_data() {
        // Each row needs at least two templates, since the test compares the last with the one
        // before it. A wrong match would hand on the earlier template's values, so many rows are
        // near misses that must not match.
        QTest::addColumn<QByteArray>("rows");
        // Whether the last template's buttons (else its samples) are the list read for the one
        // before it.
        QTest::addColumn<bool>("listShared");
        QTest::newRow("the same template twice")
            << QByteArray(R"([{"id":1,"template_name":"a","category":"UTILITY","body_samples":)"
                          R"(["Ravi","A1"],"parameters":["n"],"message_buttons":[{"type":)"
                          R"("QUICK_REPLY","text":"Yes"}],"template_status":"APPROVED"},)"
                          R"({"id":2,"template_name":"a","category":"UTILITY","body_samples":)"
                          R"(["Ravi","A1"],"parameters":["n"],"message_buttons":[{"type":)"
                          R"("QUICK_REPLY","text":"Yes"}],"template_status":"APPROVED"}])")
            << true;
        // As floating-point numbers 0.0 and -0.0 compare equal, so a comparison by value would
        // take the second list for the first. The sign has to count.
        QTest::newRow("a zero and a negative zero")
            << QByteArray(R"([{"body_samples":[0.0]},{"body_samples":[-0.0]}])") << false;
        QTest::newRow("an integer and a decimal")
            << QByteArray(R"([{"body_samples":[1]},{"body_samples":[1.0]}])") << false;
        // Both samples read as the text 5, yet the JSON differs in kind, so the second list is
        // read anew and not shared.
        QTest::newRow("a number and its text")
            << QByteArray(R"([{"body_samples":[5]},{"body_samples":["5"]}])") << false;
        QTest::newRow("one letter")
            << QByteArray(R"([{"body_samples":["Ravi"],"template_body":"Hi {{1}}"},)"
                          R"({"body_samples":["Ravl"],"template_body":"Hi {{2}}"}])")
            << false;
        QTest::newRow("a longer list")
            << QByteArray(R"([{"body_samples":["a"]},{"body_samples":["a","b"]}])") << false;
        // The buttons read the same, but their keys stand in another order, and that is enough for
        // the list to be read again.
        QTest::newRow("buttons with their keys in another order")
            << QByteArray(R"([{"message_buttons":[{"type":"URL_BUTTON","url":"u","text":"Go"}]},)"
                          R"({"message_buttons":[{"text":"Go","type":"URL_BUTTON","url":"u"}]}])")
            << false;
        QTest::newRow("a button kind in another case")
            << QByteArray(R"([{"message_buttons":[{"type":"url_button","url":"u"}]},)"
                          R"({"message_buttons":[{"type":"URL_BUTTON","url":"u"}]}])")
            << false;
        // The first element matches the template before, so comparing only as far as that shorter
        // list goes would hand its buttons on. The "x" must instead drop the whole list.
        QTest::newRow("buttons, then a list with a text")
            << QByteArray(R"([{"message_buttons":[{"type":"COPY_CODE","example":"C"}]},)"
                          R"({"message_buttons":[{"type":"COPY_CODE","example":"C"},"x"]}])")
            << false;
        // Only the template directly before counts: the third finds no samples there, so it reads
        // its own again although the first had the same.
        QTest::newRow("samples, then none, then the same samples")
            << QByteArray(R"([{"body_samples":["x"]},{},{"body_samples":["x"]}])") << false;
        QTest::newRow("non-ASCII texts repeated")
            << QByteArray(R"([{"template_name":"नमस्ते","body_samples":["Çağrı"]},)"
                          R"({"template_name":"नमस्ते","body_samples":["Çağrı"]}])")
            << true;
    }
    void pageRowsReadAsAlone() {
        QFETCH(QByteArray, rows);
        QFETCH(bool, listShared);
        const auto page = WhatsAppTemplateListResponse::fromJson(
            parseJsonObject(QByteArray(R"({"status":1,"data":)") + rows + "}"));
        QVERIFY(page.data);
        // The same rows parsed on their own, so that each template can also be read with none
        // before it. That reading is the measure for the one from the page.
        const platform::json::Json elements = platform::json::parseJson(rows);
        QCOMPARE(page.data->size(), qsizetype(elements.get_array().size()));
        for (qsizetype i = 0; i < page.data->size(); ++i) {
            const WhatsAppTemplateListItem alone = WhatsAppTemplateListItem::fromJson(
                elements.get_array()[std::size_t(i)].get_object());
            QCOMPARE(describeItem(page.data->at(i)), describeItem(alone));
            QVERIFY(page.data->at(i) == alone);
        }
        const auto& last = page.data->last();
        const auto& before = page.data->at(page.data->size() - 2);
        // isSharedWith asks whether two Qt containers use the same storage, not whether their
        // contents match. Where one of the two templates has no buttons the samples are compared,
        // and the empty check keeps two empty lists from counting as shared.
        const bool shared =
            last.messageButtons && before.messageButtons
                ? last.messageButtons->isSharedWith(*before.messageButtons)
                : !last.bodySamples.isEmpty() && last.bodySamples.isSharedWith(before.bodySamples);
        QCOMPARE(shared, listShared);
    }

    void oneTemplate_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("read");
        QTest::newRow("every field")
            << QByteArray(
                   R"({"id":3,"template_name":"bill_ready","category":"UTILITY",)"
                   R"("language_code":"en","template_body":"Hi {{1}}","body_samples":["Ravi"],)"
                   R"("template_footer":"Thanks","header_parameter":"Bill","parameters":["name"],)"
                   R"("message_buttons":[{"type":"QUICK_REPLY","text":"Yes"}],)"
                   R"("template_status":"APPROVED","is_delete":true})")
            << "3|bill_ready|UTILITY|en|Hi {{1}}|[Ravi]|Thanks|Bill|[name]|[quickReply:Yes:none:"
               "none:none]|APPROVED|deletable";
        QTest::newRow("nothing") << QByteArray("{}")
                                 << "none|none|none|none|none|[]|none|none|[]|none|none|kept";
        // Sample elements turn into texts: 1, "a" and null give 1, a and null. Parameters given as
        // a text are no list and read as an empty one, without a refusal.
        QTest::newRow("samples as text forms")
            << item(R"("body_samples":[1,"a",null],"parameters":"name")")
            << "7|none|none|none|none|[1,a,null]|none|none|[]|none|none|kept";
        QTest::newRow("samples null") << item(R"("body_samples":null,"parameters":[true])")
                                      << "7|none|none|none|none|[]|none|none|[true]|none|none|kept";
        // A JSON true makes a template deletable; 1 and the text "true" leave it kept, without a
        // refusal.
        QTest::newRow("is_delete 1 is not true")
            << item(R"("is_delete":1)") << "7|none|none|none|none|[]|none|none|[]|none|none|kept";
        QTest::newRow("is_delete text is not true")
            << item(R"("is_delete":"true")")
            << "7|none|none|none|none|[]|none|none|[]|none|none|kept";
        QTest::newRow("buttons a text") << item(R"("message_buttons":"[]")")
                                        << "7|none|none|none|none|[]|none|none|[]|none|none|kept";
        // The first button alone would be readable. One element that is no object turns the whole
        // list into none, not into a shorter list.
        QTest::newRow("one button a text drops them all")
            << item(R"("message_buttons":[{"type":"URL_BUTTON"},"x"])")
            << "7|none|none|none|none|[]|none|none|[]|none|none|kept";
        // An unknown type and a missing one both become a quick reply, a null text becomes an
        // empty one, and the phone number 919 turns into a text.
        QTest::newRow("button kinds")
            << item(R"("message_buttons":[{"type":"url_button","text":"Open","url":"u"},)"
                    R"({"type":"PHONE_NUMBER","text":"Call","phone_number":919},)"
                    R"({"type":"DYNAMIC_URL_BUTTON","text":"Track","url":"t/{{1}}","example":"x"},)"
                    R"({"type":"COPY_CODE","example":"SAVE"},{"type":"OTHER"},{"text":null}])")
            << "7|none|none|none|none|[]|none|none|[]|[urlButton:Open:u:none:none,phoneNumber:"
               "Call:none:919:none,dynamicUrl:Track:t/{{1}}:none:x,copyCode::none:none:SAVE,"
               "quickReply::none:none:none,quickReply::none:none:none]|none|kept";
        // Kinds match whatever the case of their ASCII letters. Ö does not stand for O, so
        // "URL_BUTTÖN" is an unknown kind and falls to quick reply, as does the number 7.
        QTest::newRow("button kinds in any case, a number, a letter beyond ASCII")
            << item(R"("message_buttons":[{"type":"Copy_Code","example":"C1"},)"
                    R"({"type":7,"text":"Seven"},{"type":"phone_numbeR","phone_number":"1"},)"
                    R"({"type":"URL_BUTTÖN","text":"Ö"}])")
            << "7|none|none|none|none|[]|none|none|[]|[copyCode::none:none:C1,quickReply:Seven:"
               "none:none:none,phoneNumber::none:1:none,quickReply:Ö:none:none:none]|none|kept";
        QTest::newRow("members in another order")
            << QByteArray(R"({"is_delete":true,"message_buttons":[{"url":"u","text":"Go",)"
                          R"("type":"URL_BUTTON"}],"template_status":"PENDING","id":2,)"
                          R"("body_samples":["b"],"parameters":["p"]})")
            << "2|none|none|none|none|[b]|none|none|[p]|[urlButton:Go:u:none:none]|PENDING|"
               "deletable";
        QTest::newRow("unkept keys of their kinds")
            << item(
                   R"("profile_id":4,"template_uid":"u1","updated_at":null,"button_parameters":[1])")
            << "7|none|none|none|none|[]|none|none|[]|none|none|kept";
        // The keys that are not kept are still checked: a wrong kind here refuses the template,
        // and inside a page the whole answer with it.
        QTest::newRow("profile_id as text") << item(R"("profile_id":"4")") << kRefused;
        QTest::newRow("template_uid a number") << item(R"("template_uid":9)") << kRefused;
        QTest::newRow("updated_at a flag") << item(R"("updated_at":false)") << kRefused;
        QTest::newRow("status a number") << item(R"("template_status":1)") << kRefused;
        QTest::newRow("footer a list") << item(R"("template_footer":[])") << kRefused;
        QTest::newRow("header a number") << item(R"("header_parameter":1)") << kRefused;
        QTest::newRow("body an object") << item(R"("template_body":{})") << kRefused;
        QTest::newRow("category a number") << item(R"("category":2)") << kRefused;
        QTest::newRow("language a flag") << item(R"("language_code":true)") << kRefused;
        // Written without item(), which already puts an id in. To the reader 7.0 is a decimal, so
        // it is refused although its value is whole.
        QTest::newRow("id a decimal") << QByteArray(R"({"id":7.0})") << kRefused;
    }
    void oneTemplate() {
        QFETCH(QByteArray, json);
        QFETCH(QString, read);
        QCOMPARE(readOrRefused(json, &WhatsAppTemplateListItem::fromJson, describeItem), read);
    }

    void saveAnswer_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("read");
        // Status decides before success here, the reverse of the list answer, so the same JSON
        // gives 1 in this row and 0 in listAnswer_data.
        QTest::newRow("status wins over success")
            << QByteArray(R"({"success":false,"status":1})") << "1 none";
        QTest::newRow("success when status null")
            << QByteArray(R"({"status":null,"success":true,"message":"Saved"})") << "1 Saved";
        // Nothing of the data object reaches the described result, but its kinds are checked: a
        // list, or a name that is a number, refuses the answer, while null is let through.
        QTest::newRow("data object read and dropped")
            << QByteArray(R"({"status":1,"data":{"id":12,"name":"n","status":"PENDING"}})")
            << "1 none";
        QTest::newRow("data null") << QByteArray(R"({"status":0,"data":null})") << "0 none";
        QTest::newRow("data a list") << QByteArray(R"({"status":1,"data":[]})") << kRefused;
        QTest::newRow("data name a number")
            << QByteArray(R"({"status":1,"data":{"name":3}})") << kRefused;
        QTest::newRow("message a number") << QByteArray(R"({"status":1,"message":1})") << kRefused;
    }
    void saveAnswer() {
        QFETCH(QByteArray, json);
        QFETCH(QString, read);
        QCOMPARE(readOrRefused(json, &WhatsAppTemplateEntity::fromJson,
                               [](const WhatsAppTemplateEntity& e) {
                                   return opt(e.status) + QLatin1Char(' ') + opt(e.message);
                               }),
                 read);
    }

    void summary_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("read");
        // "Total" is read first, and "total" stands in when it is null: 40 wins over 50 here, and
        // the next row gives 50.
        QTest::newRow("Total before total")
            << QByteArray(R"({"Total":40,"total":50})")
            << "sent=none/0.00 delivered=none/0.00 read=none/0.00 failed=none/0.00 "
               "pending=none/0.00 total=40/0.00";
        QTest::newRow("only total") << QByteArray(R"({"total":50,"Total":null})")
                                    << "sent=none/0.00 delivered=none/0.00 read=none/0.00 "
                                       "failed=none/0.00 pending=none/0.00 total=50/0.00";
        // A charge may be a text or a number, and a null one counts as zero: "3.5" prints 3.50, 1
        // prints 1.00 and null prints 0.00.
        QTest::newRow("charges as text and numbers")
            << QByteArray(R"({"sent":4,"sent_charge":"3.5","delivered":3,"delivered_charge":2.25,)"
                          R"("read":2,"read_charge":1,"failed":1,"failed_charge":null,)"
                          R"("pending":0,"pending_charge":"0.10","Total":4,"total_charge":"7.85"})")
            << "sent=4/3.50 delivered=3/2.25 read=2/1.00 failed=1/0.00 pending=0/0.10 "
               "total=4/7.85";
        // A charge text that is no number refuses the summary, unlike the list's status, where
        // "ok" reads as none.
        QTest::newRow("charge no number") << QByteArray(R"({"sent_charge":"abc"})") << kRefused;
        QTest::newRow("charge a flag") << QByteArray(R"({"total_charge":true})") << kRefused;
        // Counts are stricter than charges: "3.5" is accepted as a charge above, while "2" is
        // refused as a count.
        QTest::newRow("count as text") << QByteArray(R"({"read":"2"})") << kRefused;
        QTest::newRow("count a decimal") << QByteArray(R"({"failed":1.5})") << kRefused;
    }
    void summary() {
        QFETCH(QByteArray, json);
        QFETCH(QString, read);
        QCOMPARE(readOrRefused(json, &WhatsAppTemplateReportSummary::fromJson, describeSummary),
                 read);
    }

    void buttonAsSent_data() {
        // The kind travels as an int, so WpButtonType needs no metatype declaration; buttonAsSent
        // casts it back.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("sent");
        const auto kind = [](WpButtonType t) { return int(t); };
        QTest::newRow("quick reply")
            << kind(WpButtonType::quickReply) << R"({"type":"QUICK_REPLY","text":"Yes"})";
        QTest::newRow("url without url")
            << kind(WpButtonType::urlButton) << R"({"type":"URL_BUTTON","text":"Yes","url":""})";
        QTest::newRow("phone")
            << kind(WpButtonType::phoneNumber)
            << R"({"type":"PHONE_NUMBER","text":"Yes","phone_number":"+919876543210"})";
        QTest::newRow("dynamic url")
            << kind(WpButtonType::dynamicUrl)
            << R"({"type":"DYNAMIC_URL_BUTTON","text":"Yes","url":"","example":"abc"})";
        QTest::newRow("copy code writes no text")
            << kind(WpButtonType::copyCode) << R"({"type":"COPY_CODE","example":"abc"})";
    }
    void buttonAsSent() {
        QFETCH(int, type);
        QFETCH(QString, sent);
        const auto kind = WpButtonType(type);
        // The same text "Yes" goes in for each kind, and no url is set. The expected JSON
        // therefore shows which fields a kind writes: copy code drops the text, and both url kinds
        // write the key with an empty value.
        WpMessageButton button{.type = kind, .text = QStringLiteral("Yes")};
        if (kind == WpButtonType::phoneNumber)
            button.phoneNumber = QStringLiteral("+919876543210");
        if (kind == WpButtonType::dynamicUrl || kind == WpButtonType::copyCode)
            button.example = QStringLiteral("abc");
        // Compared as compact text, so the order of the keys is fixed too, not only their values.
        QCOMPARE(platform::json::compactJson(button.toJson()), sent);
    }

    void buttonKindText() {
        // describeButton cuts this prefix by its length, so a change to it shows here directly and
        // not only as shifted descriptions.
        QCOMPARE(corvane::wpButtonTypeText(WpButtonType::dynamicUrl),
                 QStringLiteral("WpButtonType.dynamicUrl"));
    }
};

VELKORA_TEST(TemplateRecordsTest)
#include "tst_template_records.moc"
