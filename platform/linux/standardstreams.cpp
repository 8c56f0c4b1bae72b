/*
 * Linux's side of process setup: closed standard descriptors are filled with /dev/null, the
 * standard streams always count as reachable, and text is written in the locale's encoding.
 */
#include "platform/processsetup.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int openNullOnClosedStandardStreams()
{
    int closed = 0;
    for (int fd = 0; fd <= 2; ++fd) {
        // Only a descriptor that fcntl reports as not open (EBADF) counts as closed; any other
        // failure leaves it alone.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        closed |= 1 << fd;
        // The lowest free descriptor is this one: 0, 1 and 2 are filled in order.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd)
            ::close(opened);
    }
    return closed;
}

bool reachStandardStreams(const QString&, const QString&, bool) { return true; }

bool writeStandardStream(std::FILE* stream, const QString& text)
{
    return std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
}
