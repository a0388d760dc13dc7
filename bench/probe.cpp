// Linked only into the benchmark's start-up probes: when the first window has been painted, the
// process writes "painted <peak resident KiB>" on standard output and ends at once.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "harness/paintwatch.h"
#include "peakmemory.h"

namespace {

void installProbe() {
    auto* watch = new harness::PaintWatch(QCoreApplication::instance());
    watch->whenPainted([] {
        std::printf("painted %ld\n", peakResidentKiB());
        std::fflush(stdout);
        std::_Exit(0);
    });
}

}  // namespace

// Runs inside the QApplication constructor, before main shows anything.
Q_COREAPP_STARTUP_FUNCTION(installProbe)
