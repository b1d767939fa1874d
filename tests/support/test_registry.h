// Registry of Qt Test classes in one test program. Each class registers itself with
// VELKORA_TEST(ClassName) at file scope, at the start of a line; CTest runs each class as its
// own case by passing the class name as the first argument.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

struct TestEntry {
    const char* name;
    std::function<std::unique_ptr<QObject>()> make;
    // Run only when named on the command line (a class that a test runs as its child program),
    // never as one of all.
    bool onlyWhenNamed = false;
};

std::vector<TestEntry>& testEntries();

// Asked by the test main after each test class: what the scan of the app's log lines found
// while the class ran (each a line saying where and what), emptied by the asking. Set by the log
// scan that the app's test programs link (support/log_scan_hook.cpp); empty in the platform's.
std::function<QStringList()>& logFindings();

struct TestRegistrar {
    TestRegistrar(const char* name, std::function<std::unique_ptr<QObject>()> make,
                  bool onlyWhenNamed = false);
};

} // namespace testsupport

#define VELKORA_TEST(ClassName)                                                                    \
    static const ::testsupport::TestRegistrar velkoraTestRegistrar_##ClassName{                    \
        #ClassName, [] { return std::unique_ptr<QObject>(new ClassName); }};
