// Where a test program finds the files beside its sources.
//
// The checkout's absolute location is compiled into one file of the support library only;
// every test file sees its folder relative to the checkout (VELKORA_TEST_DATA_DIR), so the
// compile cache serves the same objects to every clone of the repository.
#pragma once

#include <QString>

namespace testsupport {

// The checkout's root folder, without a trailing slash.
QString sourceRoot();

}  // namespace testsupport

#ifdef VELKORA_TEST_DATA_DIR
namespace testsupport {

// The folder of the running test program's sources.
inline QString testDataDir() {
    return sourceRoot() + QStringLiteral("/" VELKORA_TEST_DATA_DIR);
}

}  // namespace testsupport
#endif
