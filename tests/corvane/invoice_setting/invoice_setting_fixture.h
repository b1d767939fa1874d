// The invoice layout tests' fixture: the API double answering the four loads, a window whose
// toasts can be read, the registered controller, and readers of the form and multipart saves.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_controller.h"
#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_mobile_helper.h"
#include "platform/state/registry.h"
#include "support/fake_answer.h"
#include "support/run_task.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace invoicetest {

// Holds ready-made server answers, builds a controller over them and decodes the saves it sends.
// Fixture's constructor sets a default answer for each load and for the save, and a test replaces
// one before it calls loaded(). After a change, settle() lets the deferred save go out, and
// saves() with formFields() or formValue() shows what was sent.
inline const QByteArray kSetting =
    R"({"status":1,"invoice_setting":{"id":1,"invoice_term_id":"1","invoice_footer_logo_id":"",)"
    R"("bank_detail_check":"1","logo_check":"0","is_check_round_off":"0",)"
    R"("is_check_transportation":"0","invoice_header_image_check":"0",)"
    R"("digital_signature_check":"0","is_employee_name_show":"0",)"
    R"("header_image_url":""}})";

// The stored setting ticks term 1 of these three, so ticking term 2 makes the selection "1,2".
inline const QByteArray kTerms =
    R"({"status":1,"terms_and_conditions":[{"id":1,"terms_and_conditions":"Goods once sold"},)"
    R"({"id":2,"terms_and_conditions":"Warranty by maker"},{"id":3,"terms_and_conditions":"Cash only"}]})";

// Neither logo is ticked in the stored setting, whose logo list is empty.
inline const QByteArray kLogos =
    R"({"status":1,"invoice_footer_logos":[{"id":7,"brand_name":"Bosch","image_url":""},)"
    R"({"id":8,"brand_name":"MRF","image_url":""}]})";

inline const QByteArray kProfileNoImages = R"({"status":1,"profile":{"id":7,)"
                                           R"("bussiness_profile_data":{"business_name":"Ravi"}}})";

// The images must be JSON array text, as they are inserted unquoted. The three closing braces end
// the business data, the profile and the whole answer.
inline QByteArray profileWithImages(const QByteArray& images) {
    return QByteArray(R"({"status":1,"profile":{"id":7,"bussiness_profile_data":{)"
                      R"("business_name":"Ravi","business_images":)") +
           images + "}}}";
}

// Form fields of a request, in the order sent.
inline QList<std::pair<QString, QString>> formFields(const testsupport::RecordedRequest& request) {
    QList<std::pair<QString, QString>> out;
    QString body = QString::fromUtf8(request.body);
    // QUrlQuery does not read "+" as a blank, so it is replaced first. A typed plus arrives as
    // %2B, which is decoded only afterwards and so survives.
    body.replace(QLatin1Char('+'), QLatin1Char(' '));
    for (const auto& [key, value] : QUrlQuery(body).queryItems(QUrl::FullyDecoded))
        out.append({key, value});
    return out;
}

inline QString formValue(const testsupport::RecordedRequest& request, const QString& key) {
    for (const auto& [name, value] : formFields(request))
        if (name == key)
            return value;
    // Tells a missing field from one sent empty, a difference that matters for cleared selections.
    return QStringLiteral("<absent>");
}

struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;
    // Declared last and so released first, while the window and the environment still exist.
    std::shared_ptr<corvane::InvoiceSettingController> c;

    Fixture() {
        env.answer(QStringLiteral("invoice_setting_list"), kSetting);
        env.answer(QStringLiteral("invoice_terms_and_condition_list"), kTerms);
        env.answer(QStringLiteral("invoice_footer_logo_list"), kLogos);
        env.answer(QStringLiteral("getprofile"), kProfileNoImages);
        env.answer(QStringLiteral("invoice_setting_update"), R"({"status":1,"message":"Saved"})");
    }

    // Registers the controller (which loads the stored setting) and runs a full load (its
    // refresh).
    corvane::InvoiceSettingController* loaded() {
        c = register_();
        testsupport::runTask(c->refresh());
        // The raw pointer is good for as long as the fixture lives, since c keeps the shared one.
        return c.get();
    }
    // Returns the controller without storing it in c; the caller keeps it. The underscore is there
    // because register is a reserved word.
    std::shared_ptr<corvane::InvoiceSettingController> register_() {
        return platform::state::Registry::instance().put<corvane::InvoiceSettingController>(
            [] { return std::make_shared<corvane::InvoiceSettingController>(); });
    }
    [[nodiscard]] QList<testsupport::RecordedRequest> saves() const {
        return env.requestsTo(QStringLiteral("invoice_setting_update"));
    }
    // Lets posted work (the next-turn saves) run and the answers arrive.
    void settle() {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        // Comes after event turns that send the requests and before those that handle the replies;
        // with one half missing, a save could still be under way at the check.
        env.server.roundTrip();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
};

// A file of exactly `bytes` bytes in `dir`.
inline QString fileOfSize(const QTemporaryDir& dir, const QString& name, qint64 bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The file closes on return, so its size on disk is exact when the path is used.
    file.write(QByteArray(bytes, 'x'));
    return path;
}

} // namespace invoicetest
