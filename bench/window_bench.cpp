// SPDX-License-Identifier: MIT
// The main window on the offscreen platform:
// - building MainWindow and painting it once into a picture (grab);
// - recolouring one thread and repainting what changed, and how much of the
//   window that repaints.
#include "fakeplatform.h"
#include "mainwindow.h"
#include "report.h"
#include "shapewidget.h"
#include "targetreporter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPixmap>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr TColor Green = 0x00FF00;
constexpr TColor Red = 0x0000FF;

void BuildAndPaint(benchmark::State& state)
{
    FakePlatform platform;
    for (auto _ : state) {
        MainWindow form(platform);
        const QPixmap picture = form.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}

// A shown window whose first paint is done.
struct ShownForm {
    FakePlatform platform;
    MainWindow form{platform};

    ShownForm()
    {
        form.show();
        for (int i = 0; i < 20 && !form.windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
    }

    // Thread 1, 2, ... 16, 1, ... each time in the other colour than before.
    void RecolourNext(int& turn)
    {
        const int thread = turn % ThreadCount + 1;
        form.State().RecolorThread(thread, (turn / ThreadCount) % 2 ? Red : Green);
        ++turn;
        // The repaint that the change asked for: Qt posts it as an update request.
        QCoreApplication::sendPostedEvents();
    }
};

void RecolourAndRepaint(benchmark::State& state)
{
    ShownForm shown;
    int turn = 0;
    for (auto _ : state)
        shown.RecolourNext(turn);
}

// Adds up where the window and each of its widgets were painted, in window coordinates.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(MainWindow& form) : form_(form)
    {
        for (QWidget* widget : form.findChildren<QWidget*>())
            widget->installEventFilter(this);
        form.installEventFilter(this);
    }
    QRegion painted;        // everything painted, once
    long long layered = 0;  // pixels painted, counted once per widget that painted them

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            painted += region.translated(widget == &form_ ? QPoint(0, 0)
                                                          : widget->mapTo(&form_, QPoint(0, 0)));
            layered += Area(region);
        }
        return false;
    }

public:
    static long long Area(const QRegion& region)
    {
        long long area = 0;
        for (const QRect& rect : region)
            area += static_cast<long long>(rect.width()) * rect.height();
        return area;
    }

private:
    MainWindow& form_;
};

// Recolours each thread once, as the benchmark does, and measures what was repainted.
void ReportRepaintedArea()
{
    ShownForm shown;
    int turn = 0;
    long long painted = 0;
    long long layered = 0;
    long long boxes = 0;
    long long outside = 0;
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        PaintRecorder recorder(shown.form);
        shown.RecolourNext(turn);
        QRegion changed;
        auto add = [&](ShapeWidget* shape) {
            changed += QRect(shape->mapTo(&shown.form, QPoint(0, 0)), shape->size());
        };
        add(shown.form.findChild<ShapeWidget*>(QString("thread%1").arg(thread)));
        for (int cell = 1; cell <= CellCount; ++cell)
            if (ThreadMap[cell] == thread)
                add(shown.form.findChild<ShapeWidget*>(QString("Shape%1").arg(cell)));
        painted += PaintRecorder::Area(recorder.painted);
        layered += recorder.layered;
        boxes += PaintRecorder::Area(changed);
        outside += PaintRecorder::Area(recorder.painted - changed);
    }
    const int client = shown.form.centralWidget()->width() * shown.form.centralWidget()->height();
    ReportInfo("repainted per recolour (area, mean of the 16 threads)",
               double(painted) / ThreadCount, "px");
    ReportInfo("  counted once per widget that painted it", double(layered) / ThreadCount, "px");
    ReportInfo("  boxes of the changed shapes", double(boxes) / ThreadCount, "px");
    ReportInfo("  whole client area, for comparison", client, "px");
    ReportFigure("repainted outside the changed shapes' boxes", double(outside), "px", Goal::AtMost,
                 0);
    if (painted == 0)
        std::printf("NOTE: nothing was repainted; the measurement is broken\n");
}

// The offscreen platform says for every window that it cannot pass on size
// hints; that says nothing here.
QtMessageHandler standardHandler = nullptr;

void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains("does not support propagateSizeHints"))
        standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[])
{
    standardHandler = qInstallMessageHandler(QuietOffscreenNotes);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    // The very first window of a process also loads fonts, images and styles.
    QElapsedTimer first;
    first.start();
    {
        FakePlatform platform;
        MainWindow form(platform);
        benchmark::DoNotOptimize(form.grab().cacheKey());
    }
    const double firstMilliseconds = first.nsecsElapsed() / 1e6;

    benchmark::RegisterBenchmark("BuildAndPaint", BuildAndPaint)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true)
        ->MinTime(0.2);
    benchmark::RegisterBenchmark("RecolourAndRepaint", RecolourAndRepaint)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true)
        ->MinTime(0.2);
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::printf("\n");
    ReportInfo("first build and grab of MainWindow in the process", firstMilliseconds, "ms");
    ReportFigure("build MainWindow and grab it (median)",
                 collector.medians["BuildAndPaint"].microseconds / 1000, "ms", Goal::Below, 20);
    ReportFigure("recolour one thread and repaint (median)",
                 collector.medians["RecolourAndRepaint"].microseconds / 1000, "ms", Goal::Below,
                 0.5);
    ReportRepaintedArea();
    return 0;
}
