// Every endpoint the stand-in answers, read by the app's own reader for it: the model class a
// screen reads the answer with (or the request path's envelope, or the controller's own reading
// of the answer's keys; an endpoint nothing in the app calls yet is listed as such). The test
// fails when an endpoint is answered but not listed, when a row a screen needs is missing, when
// a needed field is missing or of a kind the reader drops (it then reads as none), when what
// the reader kept differs from what was sent (money to the paisa), when a status is outside the
// role's list, a date or age is not in the app's form, or the list's paging key is missing.
#include "support/test_registry.h"

#include "endpoint_contracts.h"
#include "job_card_contract.h"

#include "standin/paise.h"

#include "platform/json/text_forms.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using platform::json::Json;
using platform::json::JsonObject;
using standintest::EndpointContract;
using standintest::Form;

namespace {

// The value at `path` ("a.b") of `object`; nothing when a step is missing.
const Json* at(const JsonObject& object, const QString& path) {
    const JsonObject* current = &object;
    const Json* value = nullptr;
    for (const QString& step : path.split(QLatin1Char('.'))) {
        if (current == nullptr)
            return nullptr;
        value = platform::json::find(*current, step.toStdString().c_str());
        if (value == nullptr)
            return nullptr;
        current = value->is_object() ? &value->get_object() : nullptr;
    }
    return value;
}

// The first row at `path`: the object itself, or a list's first element.
const JsonObject* firstRow(const JsonObject& object, const QString& path) {
    if (path.isEmpty())
        return &object;
    const Json* value = at(object, path);
    if (value == nullptr)
        return nullptr;
    if (value->is_object())
        return &value->get_object();
    if (value->is_array() && !value->get_array().empty() && value->get_array().front().is_object())
        return &value->get_array().front().get_object();
    return nullptr;
}

// Whether the value the reader kept stands for what was sent: amounts to the paisa, every
// other value by its text.
bool sameValue(const Json& sent, const Json& kept) {
    const bool sentNumber = sent.is_number();
    const bool keptNumber = kept.is_number();
    if (sentNumber || keptNumber) {
        const auto a = standin::Paise::fromJson(sent);
        const auto b = standin::Paise::fromJson(kept);
        if (a && b)
            return *a == *b;
    }
    if (sent.is_structured() || kept.is_structured())
        return sent.kind() == kept.kind();
    return platform::json::anyAsText(sent) == platform::json::anyAsText(kept);
}

bool keepsForm(const QString& text, Form form) {
    static const QRegularExpression day(
        QStringLiteral("^(0[1-9]|[12]\\d|3[01])-(0[1-9]|1[0-2])-\\d{4}$"));
    switch (form) {
    case Form::Day:
        return day.match(text).hasMatch();
    case Form::PaymentDate:
        return standintest::isPaymentDate(text);
    case Form::WordedAge:
        return standintest::isWordedAge(text);
    }
    return false;
}

QString readerName(standintest::Reader reader) {
    switch (reader) {
    case standintest::Reader::Model:
        return QStringLiteral("model");
    case standintest::Reader::Envelope:
        return QStringLiteral("envelope");
    case standintest::Reader::Raw:
        return QStringLiteral("controller");
    case standintest::Reader::None:
        return QStringLiteral("no app reader yet");
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(EndpointContract)

class StandinEveryEndpointTest : public QObject {
    Q_OBJECT
private slots:
    // The table lists every endpoint the stand-in answers, and nothing it does not.
    void everyAnsweredEndpointIsListed() {
        standintest::EveryEndpointGarage g;
        QSet<QString> listed;
        for (const EndpointContract& contract : standintest::endpointContracts())
            listed.insert(contract.endpoint);
        QStringList unlisted;
        const QStringList answered = g.server.endpoints();
        for (const QString& endpoint : answered) {
            if (!listed.contains(endpoint))
                unlisted.append(endpoint);
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("answered, not listed: ") +
                                                unlisted.join(QStringLiteral(", "))));
        QStringList unknown;
        for (const QString& endpoint : listed) {
            if (!answered.contains(endpoint))
                unknown.append(endpoint);
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("listed, not answered: ") +
                                               unknown.join(QStringLiteral(", "))));
    }

    void readByTheApp_data() {
        QTest::addColumn<EndpointContract>("contract");
        for (const EndpointContract& contract : standintest::endpointContracts())
            QTest::newRow(qPrintable(contract.endpoint + QStringLiteral(" (") +
                                     readerName(contract.reader) + QLatin1Char(')')))
                << contract;
    }
    void readByTheApp() {
        QFETCH(EndpointContract, contract);
        standintest::EveryEndpointGarage g;
        const JsonObject answer = contract.call(g);
        // A refusal answers "status" 0; some readers keep no "status" at all.
        QVERIFY2(!answer.empty() &&
                     (!answer.contains("status") || standintest::intAt(answer, "status") == 1),
                 qPrintable(platform::json::compactJson(answer).left(600)));
        if (contract.reader == standintest::Reader::None)
            return;

        JsonObject kept;
        try {
            kept = contract.readBack(answer);
        } catch (const std::exception& error) {
            QFAIL(qPrintable(QStringLiteral("the app's reader refused the answer: ") +
                             QString::fromUtf8(error.what())));
        }
        if (!contract.paging.isEmpty()) {
            const Json* pages = at(contract.pagingOutsideTheModel ? answer : kept, contract.paging);
            QVERIFY2(pages != nullptr && pages->is_int64() && pages->get_int64() >= 1,
                     qPrintable(contract.paging + QStringLiteral(" missing")));
        }
        const JsonObject* row = firstRow(kept, contract.rows);
        QVERIFY2(row != nullptr,
                 qPrintable(QStringLiteral("no row at \"%1\": %2")
                                .arg(contract.rows, platform::json::compactJson(kept).left(600))));
        const JsonObject* sentRow = firstRow(answer, contract.rows);
        for (const QString& key : contract.needed) {
            const Json* value = platform::json::find(*row, key.toStdString().c_str());
            QVERIFY2(value != nullptr && !value->is_null(),
                     qPrintable(key + QStringLiteral(" missing or of a kind the reader drops: ") +
                                platform::json::compactJson(*row).left(600)));
            const Json* sent =
                sentRow ? platform::json::find(*sentRow, key.toStdString().c_str()) : nullptr;
            if (sent != nullptr)
                QVERIFY2(sameValue(*sent, *value),
                         qPrintable(key + QStringLiteral(": sent ") +
                                    platform::json::compactJson(*sent) + QStringLiteral(", read ") +
                                    platform::json::compactJson(*value)));
        }
        if (!contract.words.isEmpty()) {
            const QString word = standintest::textAt(*row, contract.wordKey.toStdString().c_str());
            QVERIFY2(contract.words.contains(word),
                     qPrintable(contract.wordKey + QStringLiteral(" \"") + word +
                                QStringLiteral("\" is not in the role's list")));
        }
        // A form is checked where there is a value; `needed` says where one must be.
        for (const auto& [key, form] : contract.forms) {
            const QString text = standintest::textAt(*row, key.toStdString().c_str());
            QVERIFY2(text.isEmpty() || keepsForm(text, form),
                     qPrintable(key + QStringLiteral(" \"") + text + QStringLiteral("\"")));
        }
    }
};

VELKORA_TEST(StandinEveryEndpointTest)
#include "tst_standin_every_endpoint.moc"
