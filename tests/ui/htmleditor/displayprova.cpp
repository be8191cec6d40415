// A display of its own for the web-engine tests: an Xvfb started by the test
// process, on a display number Xvfb picks itself (-displayfd), so parallel
// runs never race for one, and killed with the process. The engine runs with
// software rendering and without its sandbox (CI runs as root).
#include <QCoreApplication>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

pid_t g_xvfb = 0;

void FermaXvfb()
{
    if (g_xvfb > 0) {
        ::kill(g_xvfb, SIGTERM);
        ::waitpid(g_xvfb, nullptr, 0);
        g_xvfb = 0;
    }
}

// The display number Xvfb writes once it accepts clients; empty on failure.
std::string AvviaXvfb()
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return std::string();
    const pid_t figlio = ::fork();
    if (figlio < 0)
        return std::string();
    if (figlio == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(tubo[0]);
        if (tubo[1] != 3) {
            ::dup2(tubo[1], 3);
            ::close(tubo[1]);
        }
        const int nulla = ::open("/dev/null", O_RDWR);
        if (nulla >= 0) {
            ::dup2(nulla, 0);
            ::dup2(nulla, 1);
            ::dup2(nulla, 2);
        }
        ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten",
                 "tcp", "-noreset", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    g_xvfb = figlio;
    ::close(tubo[1]);
    std::string numero;
    // Bounded: a loaded machine starts Xvfb in a few seconds.
    for (int attese = 0; attese < 60; ++attese) {
        pollfd p{tubo[0], POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0)
            continue;
        char c = 0;
        const ssize_t letti = ::read(tubo[0], &c, 1);
        if (letti <= 0 || c == '\n')
            break;
        numero += c;
    }
    ::close(tubo[0]);
    return numero;
}

} // namespace

void PreparaDisplayProva(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            return;
    }
    const std::string numero = AvviaXvfb();
    if (numero.empty()) {
        std::fputs("htmleditor_tests: Xvfb did not start (tools/install-deps.sh installs xvfb)\n",
                   stderr);
        FermaXvfb();
        std::exit(1);
    }
    std::atexit(FermaXvfb);
    ::setenv("DISPLAY", (":" + numero).c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu --disable-dev-shm-usage", 1);
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
}
