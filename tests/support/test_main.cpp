// Shared main of the test programs: runs the one test class named by the first argument, or
// every registered class when none is named.
#include "platform/config/app_config.h"
#include "support/log_rules.h"
#include "support/refused_port.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace testsupport {

std::vector<TestEntry>& testEntries() {
    static std::vector<TestEntry> entries;
    return entries;
}

std::function<QStringList()>& logFindings() {
    static std::function<QStringList()> take;
    return take;
}

TestRegistrar::TestRegistrar(const char* name, std::function<std::unique_ptr<QObject>()> make,
                             bool onlyWhenNamed) {
    testEntries().push_back({name, std::move(make), onlyWhenNamed});
}

} // namespace testsupport

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelkoraTests"));
    // Keep preferences, caches and documents of tests apart from a real user's.
    QStandardPaths::setTestModeEnabled(true);
    testsupport::setLogRules();
    // A request that no test aimed at a server of its own is refused: the build's service
    // address is where a developer's stand-in may be running.
    const testsupport::RefusedPort refused;
    platform::config::AppConfig::replaceBuiltApiBaseUrl(refused.baseUrl());

    const char* only = nullptr;
    std::vector<char*> args{argv[0]};
    int first = 1;
    if (argc > 1 && argv[1][0] != '-') {
        only = argv[1];
        first = 2;
    }
    for (int i = first; i < argc; ++i)
        args.push_back(argv[i]);

    int failures = 0;
    bool ran = false;
    for (const auto& entry : testsupport::testEntries()) {
        if (only ? std::strcmp(only, entry.name) != 0 : entry.onlyWhenNamed)
            continue;
        ran = true;
        auto test = entry.make();
        failures += QTest::qExec(test.get(), static_cast<int>(args.size()), args.data());
        // A secret in a line the class let through to the log fails the class, whatever its
        // checks said.
        if (const auto& take = testsupport::logFindings()) {
            const QStringList found = take();
            for (const QString& finding : found)
                std::fprintf(stderr, "FAIL!  : %s: a secret in the log: %s\n", entry.name,
                             qPrintable(finding));
            if (!found.isEmpty())
                ++failures;
        }
    }
    if (only && !ran) {
        qCritical("No test class named %s", only);
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
