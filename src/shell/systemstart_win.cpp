#include "shell/systemstart.h"

#include <QByteArray>
#include <QtGlobal>

void PrepareForSystem() {
    // The delivery thread lists folders (QDir's name filters are regular
    // expressions) while the screens' thread does too. With two threads at
    // work the Windows build's Qt crashed now and then inside its
    // regular-expression JIT compiler (PCRE2's; seen under wine); the
    // patterns are few and short, and the interpreter serves them as well.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
}
