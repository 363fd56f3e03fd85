#include "platform/console.h"

#include <cstdio>

namespace platform {

void print_line(const QString& line)
{
    // One write, so that the lines of two threads never mix.
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

} // namespace platform
