/*
 * Turns the VELKORA_SOURCE_ROOT macro, a string literal, into a QString.
 */
#include "support/test_paths.h"

namespace testsupport {

QString sourceRoot() {
    return QStringLiteral(VELKORA_SOURCE_ROOT);
}

}  // namespace testsupport
