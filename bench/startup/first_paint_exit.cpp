#include "first_paint_exit.h"

#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "first_frame_report.h"

namespace {

// The runner names a pipe and the moment it started the program (CLOCK_MONOTONIC) in the
// environment; started by hand, the program reports nothing.
void reportFirstFrame() {
    CALLGRIND_DUMP_STATS_AT("first frame");
    const char* fd = std::getenv(FirstFrameReportFd);
    const char* started = std::getenv(FirstFrameStartedNs);
    if (fd == nullptr || started == nullptr) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const FirstFrameFigures figures{
        .wallNs =
            static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec - std::atoll(started),
        .cpuNs = cpuNs(usage),
        .peakKiB = usage.ru_maxrss,
    };
    if (FILE* report = fdopen(std::atoi(fd), "w")) {
        writeFigures(report, figures);
        std::fclose(report);
    }
}

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Queued, so the paint and the flush of the frame to the screen finish first.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    reportFirstFrame();
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

void QuitAfterFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaintWatcher(&window));
}
