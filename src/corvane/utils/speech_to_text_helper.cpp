/*
 * Drives the shared speech service and converts what it hears into service names. startListening()
 * runs initialize() first if that has not yet succeeded, then registers a listener that maps each
 * result and hands it to the partial or the final callback. The helper can be destroyed while a
 * coroutine is suspended or a listener is registered, so both hold a QPointer and test it before
 * going on. The mapping functions are static and use no helper state.
 */
#include "corvane/utils/speech_to_text_helper.h"

#include "corvane/core/app_logger.h"
#include "platform/services/services.h"
#include "platform/services/speech_to_text.h"

#include <QPointer>
#include <QStringList>

#include <exception>

#include <array>
#include <utility>

namespace corvane {
namespace {

using Mapping = std::pair<const char*, const char*>;

// Spoken phrase to service name. Order matters: the first phrase contained in a sentence
// wins, so specific phrases stand before general ones ("brake repair" before "repair").
constexpr std::array<Mapping, 63> kServiceWordMappings{{
    {"tyrechange", "Tyre Change"},
    {"tyre change", "Tyre Change"},
    {"tire change", "Tyre Change"},
    {"tirechange", "Tyre Change"},
    {"wheel change", "Tyre Change"},
    {"wheelchange", "Tyre Change"},
    {"oilservice", "Oil Service"},
    {"oil service", "Oil Service"},
    {"oil change", "Oil Service"},
    {"oilchange", "Oil Service"},
    {"engine oil", "Oil Service"},
    {"engineoil", "Oil Service"},
    {"carwash", "Car Wash"},
    {"car wash", "Car Wash"},
    {"vehicle wash", "Car Wash"},
    {"vehiclewash", "Car Wash"},
    {"cleaning", "Car Wash"},
    {"wash", "Car Wash"},
    {"batteryreplace", "Battery Replace"},
    {"battery replace", "Battery Replace"},
    {"battery replacement", "Battery Replace"},
    {"batterychange", "Battery Replace"},
    {"battery change", "Battery Replace"},
    {"enginecheck", "Engine Check"},
    {"engine check", "Engine Check"},
    {"engine inspection", "Engine Check"},
    {"engineinspection", "Engine Check"},
    {"engine service", "Engine Service"},
    {"engineservice", "Engine Service"},
    {"brakeservice", "Brake Service"},
    {"brake service", "Brake Service"},
    {"brake check", "Brake Check"},
    {"brakecheck", "Brake Check"},
    {"brake repair", "Brake Repair"},
    {"brakerepair", "Brake Repair"},
    {"acservice", "AC Service"},
    {"ac service", "AC Service"},
    {"air conditioning", "AC Service"},
    {"airconditioning", "AC Service"},
    {"ac repair", "AC Repair"},
    {"acrepair", "AC Repair"},
    {"wheelalignment", "Wheel Alignment"},
    {"wheel alignment", "Wheel Alignment"},
    {"alignment", "Wheel Alignment"},
    {"balancing", "Wheel Balancing"},
    {"wheelbalancing", "Wheel Balancing"},
    {"wheel balancing", "Wheel Balancing"},
    {"maintenance", "General Maintenance"},
    {"servicing", "General Servicing"},
    {"inspection", "Vehicle Inspection"},
    {"checkup", "Vehicle Checkup"},
    {"repair", "General Repair"},
    {"transmission", "Transmission Service"},
    {"gearbox", "Gearbox Service"},
    {"clutch", "Clutch Service"},
    {"suspension", "Suspension Service"},
    {"shock absorber", "Shock Absorber Service"},
    {"shockabsorber", "Shock Absorber Service"},
    {"electrical", "Electrical Service"},
    {"wiring", "Wiring Service"},
    {"lights", "Light Service"},
    {"headlight", "Headlight Service"},
    {"taillight", "Taillight Service"},
}};

platform::services::SpeechToText& speechService() {
    return platform::services::Services::instance().speechToText();
}

} // namespace

SpeechToTextHelper::SpeechToTextHelper(QObject* parent)
    : QObject(parent) {}

SpeechToTextHelper::~SpeechToTextHelper() = default;

QCoro::Task<bool> SpeechToTextHelper::initialize() {
    // The object may be deleted during either co_await below; after each one, self must be tested
    // before a member is touched.
    const QPointer<SpeechToTextHelper> self(this);
    try {
        platform::services::SpeechToText& speech = speechService();
        const bool granted = co_await speech.requestPermission();
        // A refused permission ends here, so the service is not initialised without it.
        if (!granted || !self) {
            co_return false;
        }
        // Both handlers capture nothing, so the service may call them even after this helper is
        // gone.
        const auto onError = [](const QString& error) {
            AppLogger::e(QStringLiteral("Speech to text error: ") + error);
        };
        const auto onStatus = [](const QString& status) {
            AppLogger::d(QStringLiteral("Speech to text status: ") + status);
        };
        const bool available = co_await speech.initialize(onError, onStatus);
        if (!self) {
            co_return false;
        }
        // The only place the flag is written: an earlier return or a throw leaves its previous
        // value.
        initialized_ = available;
        co_return available;
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error initializing speech to text: ") +
                     QString::fromUtf8(error.what()));
    }
    co_return false;
}

// The callbacks are taken by value so that they live in the coroutine frame across the wait for
// initialize().
QCoro::Task<bool> SpeechToTextHelper::startListening(ResultCallback onPartial,
                                                     ResultCallback onFinal) {
    const QPointer<SpeechToTextHelper> self(this);
    if (!initialized_) {
        const bool ready = co_await initialize();
        if (!ready || !self) {
            co_return false;
        }
    }
    platform::services::SpeechToText& speech = speechService();
    // Asked afresh on each start, because initialized_ only records an earlier success and says
    // nothing about the service being busy now.
    if (!speech.isAvailable() || speech.isListening()) {
        co_return false;
    }
    // The listener is called after this coroutine has finished, so it owns the moved callbacks and
    // a copy of self, not a raw this.
    speech.listen([self, onPartial = std::move(onPartial),
                   onFinal = std::move(onFinal)](const platform::services::SpeechResult& result) {
        if (!self) {
            return;
        }
        const QString text = applyCustomMappings(result.words.toLower().trimmed());
        const ResultCallback& deliver = result.isFinal ? onFinal : onPartial;
        // Either callback may be left empty; calling an empty std::function would throw.
        if (deliver) {
            deliver(text);
        }
    });
    co_return true;
}

QCoro::Task<> SpeechToTextHelper::stopListening() {
    platform::services::SpeechToText& speech = speechService();
    if (speech.isListening()) {
        speech.stop();
    }
    co_return;
}

// Leaves initialized_ as it is, so a later startListening() does not ask for the permission again.
void SpeechToTextHelper::dispose() {
    speechService().cancel();
}

QString SpeechToTextHelper::applyCustomMappings(const QString& text) {
    // Normalised here as well, since callers may pass raw text; the table's phrases are lower case
    // and the comparisons are case-sensitive.
    const QString heard = text.toLower().trimmed();
    // The whole-text pass runs first so that a phrase heard alone keeps its own name, even if a
    // shorter phrase inside it stood earlier in the table.
    for (const auto& [phrase, name] : kServiceWordMappings) {
        if (heard == QLatin1String(phrase))
            return QString::fromLatin1(name);
    }
    // Position in the table decides, not position in the sentence: "full engine service and wash"
    // gives "Car Wash", because "wash" stands before "engine service".
    for (const auto& [phrase, name] : kServiceWordMappings) {
        if (heard.contains(QLatin1String(phrase)))
            return QString::fromLatin1(name);
    }
    // With no phrase found, "window tinting" becomes "Window Tinting"; empty text stays empty.
    return capitalizeWords(heard);
}

QString SpeechToTextHelper::capitalizeWords(const QString& text) {
    if (text.isEmpty())
        return text;
    // Empty pieces are kept, so joining restores the same number of blanks.
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(QLatin1Char(' '));
}

} // namespace corvane
