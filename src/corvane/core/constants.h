// What the app remembers between runs: the preference keys, the session's removal sets, and
// typed reads and writes of a few keys with in-memory copies of their values.
//
// The access token is the session's credential and lives only in the platform's secure
// credential store, under the key name "access_token"; every read, write and removal of it
// goes through the token operations here. A token left in the plain preferences store by an
// earlier installation is moved over before the first read.
#pragma once

#include <QLatin1String>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace platform::services {
class Preferences;
class SecureStore;
} // namespace platform::services

namespace corvane {

class Constants final {
public:
    Constants() = delete;

    // Keys of the preferences store (and the secure store's name for the token).
    static constexpr QLatin1String kAccessToken{"access_token"};
    static constexpr QLatin1String kIsLoggedIn{"is_logged_in"};
    static constexpr QLatin1String kUserId{"user_id"};
    static constexpr QLatin1String kSelectedLoginType{"selectedLoginType"};
    static constexpr QLatin1String kSelectedCategoryId{"selectedCategoryId"};
    static constexpr QLatin1String kSelectedSubCategoryId{"selectedSubCategoryId"};
    static constexpr QLatin1String kVerifySms{"verify_sms"};
    static constexpr QLatin1String kVerifyEmail{"verify_email"};
    static constexpr QLatin1String kUsername{"username"};
    static constexpr QLatin1String kEmail{"email"};
    static constexpr QLatin1String kPhoneNumber{"phone_number"};
    static constexpr QLatin1String kCountryCode{"country_code"};
    static constexpr QLatin1String kRegistrationStep{"registrationStep"};
    static constexpr QLatin1String kReferralCode{"referral_code"};
    static constexpr QLatin1String kReferrerCode{"referrer_code"};
    static constexpr QLatin1String kSavedReferralCode{"saved_referral_code"};
    static constexpr QLatin1String kReferralLink{"referral_link"};
    static constexpr QLatin1String kFcmToken{"fcm_token"};
    static constexpr QLatin1String kDeviceId{"device_id"};
    static constexpr QLatin1String kIsSwitchCustomer{"is_switch_customer"};
    static constexpr QLatin1String kSelectedBusinessMode{"selected_business_mode"};
    static constexpr QLatin1String kMaxEmployeeJobSheetCreate{"max_employee_job_sheet_create"};
    static constexpr QLatin1String kBussinessProfileId{"bussiness_profile_id"};
    static constexpr QLatin1String kSelectedBranchId{"selected_branch_id"};
    static constexpr QLatin1String kLocationDisclosureAccepted{"location_disclosure_accepted"};
    static constexpr QLatin1String kUserLocation{"user_location"};
    // The city of a location the user picked ("" for the device's own position).
    static constexpr QLatin1String kUserLocationCity{"user_location_city"};
    static constexpr QLatin1String kUserLatitude{"user_latitude"};
    static constexpr QLatin1String kUserLongitude{"user_longitude"};
    // Followed by a job sheet id.
    static constexpr QLatin1String kDeliveredEditedPrefix{"delivered_edited_"};

    // The opened preferences store of the run. Reads with the wrong kind throw
    // platform::services::PreferenceKindError; failed writes throw PreferencesWriteError.
    [[nodiscard]] static platform::services::Preferences& prefs();

    // In-memory copies; they change only through the operations below.
    // The push-messaging device token; empty until loaded or saved.
    static QString fcmToken;
    // True while a business, employee or salesman user uses the customer experience.
    static bool isSwitchCustomer;
    // The site setting read by the salesman's lead forms; 0 until loaded or saved.
    static qint64 maxEmployeeJobSheetCreate;

    // Each save sets the copy first and then stores it (a failed write leaves the copy set);
    // each load reads the stored value or the default. Failures are not caught.
    static void saveFcmToken(const QString& token);
    static void loadFcmToken();
    static void saveSwitchCustomer(bool value);
    static void loadSwitchCustomer();
    static void saveMaxEmployeeJobSheetCreate(qint64 value);
    static void loadMaxEmployeeJobSheetCreate();
    static void loadAllSiteSettings();
    // A non-empty mode is stored in lower case; an empty one removes the key.
    static void saveSelectedBusinessMode(const QString& mode);
    [[nodiscard]] static std::optional<QString> getSelectedBusinessMode();

    // The access token in the secure store; the empty text when there is none. Throws
    // platform::services::SecureStoreError when the store cannot be reached. Each call reads
    // the store: requests use Session::accessToken(), which keeps the token in memory (the
    // write and the removal here drop that copy).
    static QCoro::Task<QString> readAccessToken();
    static QCoro::Task<> writeAccessToken(QString token);
    static QCoro::Task<> removeAccessToken();
    // Moves a token found in the plain preferences store into the secure store and removes
    // it from the plain one. Start-up runs it; every token operation above runs it first, so
    // no read misses a token left behind. Never throws: when the secure store cannot take the
    // token, it stays where it is and the move is tried again at the next token operation.
    static QCoro::Task<> migrateAccessToken();

    // Removal sets, each step waiting for the one before; a failure stops the set and is
    // thrown. Session expiry: the token, is_logged_in = false, the login type and category.
    static QCoro::Task<> clearSessionExpiryKeys();
    // Logout and account deletion: the expiry set plus the user, sub-category, verification
    // flags and the user's contact details. Every other key stays for the next user.
    static QCoro::Task<> clearLogoutKeys();
};

// The same store as Constants::prefs(), for code that reads it beside the class.
[[nodiscard]] platform::services::Preferences& prefs();

} // namespace corvane
