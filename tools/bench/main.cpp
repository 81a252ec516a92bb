// pump-bench: measures the simulator's speed and prints one table.
//   press        core time of one soft-key press over a long walk through the screens
//   press+paint  the same press plus a full repaint of the frame, offscreen raster
//   start-up     event loop start to the first painted frame, beside a bare Qt window
//   memory       resident memory with every screen created and painted, beside the bare window
//                and, for reference, beside a bare window with a Latin label only
//   timers       lateness of RunClockTimer and BlinkTimer ticks in the real window over 20 s,
//                and the CPU time used meanwhile, with the run screen blinking
// The bare window shows one line of the boot screen's Chinese text in the labels' own
// font, so that its figures include opening the CJK font as the simulator's do.
// Run it on a desktop or under Xvfb: `xvfb-run -a build/pump-bench`.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/System.h"
#include "window/MainWindow.h"
#include "window/view/ScreenPainter.h"

namespace {

using Clock = std::chrono::steady_clock;

// A walk through every screen; the loop part repeats, from the run screen back to it
// (the parameter pages through the default password).
const char* kWalkStart = R"(
wait 2000
6 6 6 6 6 6 6 6 6 6 5 5 5 4 4 6 6 6 6 6 6 4 5 2
6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 4 5 6 6 6 6 6 6 6 4 4 5 2 2
1 5 1 wait 1000
)";
const char* kWalkLoop = R"(
6 6 4 4 4 4 3 3 3 3 2 5 5 6 3 3 2 5 5 5 6 5 4 1 6 4 6 5 6 1 1
5 6 5 1 wait 500 6 1 5 1 wait 250 6 6 1 6 5 5 6 3 6 1 3 2 1 6 5 5 6 1
6 5 6 6 4 4 3 4 4 4 4 4 4 3 3 4 4 4 4 4 3 4 4 4 3 4 3 5 5 5 3 4 4 4 4 6
6 6 4 5 6 4 2
5 6 6 6 4 5 4 5 3 4 5 6 2
5 6 4 5 6 6 6 4 2
5 6 4 5 6 3 4 5 6 2
5 6 4 5 3 4 5 2
5 6 4 5 6 3 4 5 2
5 1
)";

struct Step {
    int key = 0;  // 0: a wait
    long ms = 0;
};

std::vector<Step> parseWalk(const std::string& text) {
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string w;
    while (in >> w) {
        if (w == "wait") {
            long ms;
            in >> ms;
            steps.push_back({0, ms});
        } else {
            steps.push_back({std::stoi(w), 0});
        }
    }
    return steps;
}

std::shared_ptr<pump::SystemClock> fixedClock() {
    return std::make_shared<pump::FollowingClock>(pump::LocalDateTime{}, [] { return 0; });
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

long rssKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Press timings over the walk; with `paint`, each press is followed by a full repaint.
std::vector<double> timePresses(bool paint, int loops, int* screensSeen) {
    pump::System sys(fixedClock());
    sys.start();
    QImage frame(pump::view::kWidth, pump::view::kHeight, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> us;
    std::vector<bool> seen(pump::kScreenCount + 1);
    auto run = [&](const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (!s.key) {
                sys.advanceBy(s.ms);
                continue;
            }
            auto t0 = Clock::now();
            sys.press(s.key);
            if (paint) {
                QPainter p(&frame);
                pump::view::paintScreen(p, *sys.visibleScreen(), true);
            }
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            if (paint && us.back() > 3000 && std::getenv("PUMP_BENCH_SLOW"))
                std::fprintf(stderr, "slow: F%d -> Form%d %.2f ms\n", s.key, sys.visibleNumber(), us.back() / 1000);
            seen[std::size_t(sys.visibleNumber())] = true;
            sys.advanceBy(7);
        }
    };
    run(parseWalk(kWalkStart));
    auto loop = parseWalk(kWalkLoop);
    for (int i = 0; i < loops; ++i) run(loop);
    if (screensSeen) *screensSeen = int(std::count(seen.begin(), seen.end(), true));
    return us;
}

enum class Startup { Bare, BareLatin, Display };

// Child modes: one measurement in a fresh process, printed as key=value.
int childStartup(Startup what, int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    QElapsedTimer sinceLoop;
    qint64 mainMs = 0, loopMs = 0;
    bool done = false;
    auto firstFrame = [&](auto&& more) {
        if (done) return;
        done = true;
        mainMs = sinceMain.nsecsElapsed() / 1000;
        loopMs = sinceLoop.nsecsElapsed() / 1000;
        QTimer::singleShot(0, [&, more] {
            more();
            std::printf("main_us=%lld loop_us=%lld rss_kb=%ld\n", (long long)mainMs, (long long)loopMs, rssKb());
            app.quit();
        });
    };
    std::unique_ptr<QWidget> bareWindow;
    std::unique_ptr<pump::MainWindow> window;
    struct PaintWatch : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) QTimer::singleShot(0, [this] { onPaint(); });
            return false;
        }
    } watch;
    if (what != Startup::Display) {
        bareWindow = std::make_unique<QWidget>();
        bareWindow->setFixedSize(pump::view::kWidth, pump::view::kHeight);
        if (what == Startup::BareLatin) {
            auto* label = new QLabel(QStringLiteral("Form1"), bareWindow.get());
            label->move(20, 20);
        } else {
            // The boot screen's message, where and in the font the screen draws it; the text is
            // written out rather than taken from the core so the floor holds no screens.
            auto* label = new QLabel(QStringLiteral("正在与QARN检验本地参数设置..."), bareWindow.get());
            label->setFont(pump::view::qtFont(pump::fonts::song14));
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setGeometry(pump::view::toPixels({3000, 7560, 5775, 375}).toRect());
        }
        watch.onPaint = [&] { firstFrame([] {}); };
        bareWindow->installEventFilter(&watch);
        bareWindow->show();
    } else {
        window = std::make_unique<pump::MainWindow>(fixedClock());
        window->setPaintObserver([&] {
            firstFrame([&] {
                // Every screen created and painted once.
                for (int n = 1; n <= pump::kScreenCount; ++n) {
                    window->system().goTo(n);
                    window->catchUp();
                    window->repaint();
                }
            });
        });
        window->start();
    }
    sinceLoop.start();
    return app.exec();
}

int childTimers(int argc, char** argv) {
    QApplication app(argc, argv);
    pump::MainWindow window;
    struct Tick {
        double lateMs;
        bool clock;
        double at;
    };
    std::vector<Tick> ticks;
    bool recording = false;
    window.system().setTickObserver([&](const pump::Control& t, std::int64_t due) {
        if (!recording || !t.owner() || t.owner()->number() != 3) return;
        double now = double(window.monotonic().nsecsElapsed()) / 1e6;
        ticks.push_back({now - double(due), t.id() == "Timer1", now});
    });
    window.start();
    double cpu0 = 0, wall0 = 0;
    // Through the setup pages to the run screen, then forced pumping on.
    QTimer::singleShot(2300, [&] {
        for (int k : {2, 1, 5, 1}) window.press(k);
        recording = true;
        cpu0 = cpuSeconds();
        wall0 = double(window.monotonic().nsecsElapsed()) / 1e9;
    });
    QTimer::singleShot(2300 + 20000, [&] {
        double cpu = cpuSeconds() - cpu0;
        double wall = double(window.monotonic().nsecsElapsed()) / 1e9 - wall0;
        std::vector<double> clockLate, blinkLate, firstHalf, secondHalf;
        double mid = wall0 * 1000 + wall * 500;
        for (const Tick& t : ticks) {
            (t.clock ? clockLate : blinkLate).push_back(t.lateMs);
            (t.at < mid ? firstHalf : secondHalf).push_back(t.lateMs);
        }
        std::printf("clock_ticks=%zu clock_median=%.3f clock_max=%.3f blink_ticks=%zu blink_median=%.3f "
                    "blink_max=%.3f first_half=%.3f second_half=%.3f cpu_share=%.4f\n",
                    clockLate.size(), percentile(clockLate, 0.5), percentile(clockLate, 1.0), blinkLate.size(),
                    percentile(blinkLate, 0.5), percentile(blinkLate, 1.0), percentile(firstHalf, 0.5),
                    percentile(secondHalf, 0.5), cpu / wall);
        app.quit();
    });
    return app.exec();
}

std::map<std::string, double> runChild(const QString& mode) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {mode});
    p.waitForFinished(120000);
    std::map<std::string, double> out;
    std::istringstream in(p.readAllStandardOutput().toStdString());
    std::string kv;
    while (in >> kv) {
        auto eq = kv.find('=');
        if (eq != std::string::npos) out[kv.substr(0, eq)] = std::stod(kv.substr(eq + 1));
    }
    return out;
}

void row(const char* figure, const std::string& value, const std::string& spread, const char* aim, bool ok) {
    std::printf("| %-34s | %-18s | %-22s | %-18s | %-4s |\n", figure, value.c_str(), spread.c_str(), aim,
                ok ? "ok" : "MISS");
}

std::string fmt(const char* f, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--startup-bare") return childStartup(Startup::Bare, argc, argv);
    if (mode == "--startup-bare-latin") return childStartup(Startup::BareLatin, argc, argv);
    if (mode == "--startup-display") return childStartup(Startup::Display, argc, argv);
    if (mode == "--timers") return childTimers(argc, argv);

    QApplication app(argc, argv);
    int screens = 0;
    timePresses(false, 20, nullptr);  // warm up
    auto press = timePresses(false, 400, &screens);
    timePresses(true, 5, nullptr);  // warm up the picture cache
    auto paint = timePresses(true, 100, nullptr);

    std::vector<double> bareMain, bareLoop, bareRss, latinRss, dispMain, dispLoop, dispRss;
    for (int i = 0; i < 5; ++i) {
        auto b = runChild("--startup-bare");
        auto l = runChild("--startup-bare-latin");
        auto d = runChild("--startup-display");
        bareMain.push_back(b["main_us"] / 1000);
        bareLoop.push_back(b["loop_us"] / 1000);
        bareRss.push_back(b["rss_kb"] / 1024);
        latinRss.push_back(l["rss_kb"] / 1024);
        dispMain.push_back(d["main_us"] / 1000);
        dispLoop.push_back(d["loop_us"] / 1000);
        dispRss.push_back(d["rss_kb"] / 1024);
    }
    auto timers = runChild("--timers");

    std::printf("pump-bench: %zu presses over %d screens; platform %s\n\n", press.size(), screens,
                qPrintable(QGuiApplication::platformName()));
    std::printf("| %-34s | %-18s | %-22s | %-18s | %-4s |\n", "figure", "median", "p99 / max / ratio", "aim", "");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(20, '-').c_str(),
                std::string(24, '-').c_str(), std::string(20, '-').c_str(), std::string(6, '-').c_str());
    row("press, core only", fmt("%.1f us", percentile(press, 0.5)), "p99 " + fmt("%.1f us", percentile(press, 0.99)),
        "-", true);
    row("press + full repaint (raster)", fmt("%.2f ms", percentile(paint, 0.5) / 1000),
        "p99 " + fmt("%.2f ms", percentile(paint, 0.99) / 1000), "p99 < 4 ms", percentile(paint, 0.99) < 4000);
    double sm = percentile(dispLoop, 0.5), bm = percentile(bareLoop, 0.5);
    row("event loop -> first frame, window", fmt("%.1f ms", sm), "bare " + fmt("%.1f ms", bm) + ", x" + fmt("%.2f", sm / bm),
        "<= 1.5 x bare", sm <= 1.5 * bm);
    double smm = percentile(dispMain, 0.5), bmm = percentile(bareMain, 0.5);
    row("main() -> first frame, window", fmt("%.1f ms", smm), "bare " + fmt("%.1f ms", bmm) + ", x" + fmt("%.2f", smm / bmm),
        "<= 1.5 x bare", smm <= 1.5 * bmm);
    double sr = percentile(dispRss, 0.5), br = percentile(bareRss, 0.5);
    row("resident memory, all screens", fmt("%.1f MiB", sr), "bare " + fmt("%.1f MiB", br) + ", x" + fmt("%.2f", sr / br),
        "<= 1.5 x bare", sr <= 1.5 * br);
    double lr = percentile(latinRss, 0.5);
    row("resident memory, vs Latin bare", fmt("%.1f MiB", sr),
        "bare " + fmt("%.1f MiB", lr) + ", x" + fmt("%.2f", sr / lr), "-", true);
    row("RunClockTimer lateness", fmt("%.2f ms", timers["clock_median"]), "max " + fmt("%.2f ms", timers["clock_max"]) +
        " (" + fmt("%.0f", timers["clock_ticks"]) + " ticks)", "median < 5 ms", timers["clock_median"] < 5);
    row("BlinkTimer lateness", fmt("%.2f ms", timers["blink_median"]), "max " + fmt("%.2f ms", timers["blink_max"]) +
        " (" + fmt("%.0f", timers["blink_ticks"]) + " ticks)", "median < 5 ms", timers["blink_median"] < 5);
    row("lateness, 1st vs 2nd 10 s", fmt("%.2f ms", timers["first_half"]), "then " + fmt("%.2f ms", timers["second_half"]),
        "no growth", timers["second_half"] <= timers["first_half"] + 1.0);
    row("CPU share, run screen blinking", fmt("%.2f %%", timers["cpu_share"] * 100), "over 20 s", "< 1 %",
        timers["cpu_share"] < 0.01);
    return 0;
}
