#include "platform/processsetup.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <utility>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// The first request to end; the fallback ends the process by it.
volatile std::sig_atomic_t g_firstRequest = 0;
// Time for the orderly end. A UI thread stuck for longer (fonts laid out at
// an absurd resolution, a blocking file) could never answer the request.
constexpr unsigned kSecondsToEnd = 5;

extern "C" void onEndSignal(int signal)
{
    const int saved = errno;
    if (g_firstRequest == 0) {
        g_firstRequest = signal;
        ::alarm(kSecondsToEnd);
    }
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

// The orderly end did not come in time: the process ends as the request
// itself would have ended it, leaving its lock for the next start to take over.
extern "C" void onEndOverdue(int)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    ::sigaction(g_firstRequest, &action, nullptr);
    ::raise(g_firstRequest);
}

} // namespace

EndSignals::EndSignals(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
        }
        Q_EMIT endRequested();
    });
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    action.sa_handler = onEndOverdue;
    ::sigaction(SIGALRM, &action, nullptr);
}

EndSignals::~EndSignals()
{
    // The program is ending by now: a further request to end is ignored,
    // rather than cutting short what is left of the ending. The fallback
    // armed by the first request stays, should the rest of the ending hang.
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    delete m_notifier;
    for (int& fd : g_pipe) {
        if (fd >= 0)
            ::close(std::exchange(fd, -1));
    }
}
