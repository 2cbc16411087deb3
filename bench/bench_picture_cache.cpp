// The desktop backend's shared picture cache under pictures that are large in bytes or in
// pixels: 60 distinct 20 MB pictures of one pixel, then 20 distinct 2,000 x 2,000 pictures,
// each shown through a PictureData as a picture box shows it. Reports the growth of the
// process's resident memory ("rss_growth_mb") against the cache's budget ("budget_mb"):
// it stays within the budget + 64 MB, since the cache keeps no picture's bytes and counts
// every byte it keeps. Runs offscreen; its own main makes the Qt application.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/qt/qt_widgets.h"

namespace {

using namespace vornel;

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

Bytes Png(int width, int height, int shade) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(shade, 0, 0));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(out.constData(), static_cast<std::size_t>(out.size()));
}

void BM_PictureCacheUnderLargePictures(benchmark::State& state) {
    QWidget owner;
    const Bytes pixel = Png(1, 1, 255);
    for (auto _ : state) {
        const double before = ResidentMb();
        double peak = before;
        qt::PictureData picture(&owner);
        for (int k = 0; k < 60; ++k) {
            Bytes big = pixel;
            big.append(20 * 1024 * 1024, static_cast<char>(k));
            picture.Set(big);
            benchmark::DoNotOptimize(picture.current());
            peak = std::max(peak, ResidentMb());
        }
        for (int k = 0; k < 20; ++k) {
            picture.Set(Png(2000, 2000, k * 10));
            benchmark::DoNotOptimize(picture.current());
            peak = std::max(peak, ResidentMb());
        }
        picture.Clear();
        state.counters["rss_growth_mb"] = peak - before;
        state.counters["budget_mb"] = static_cast<double>(qt::PictureCacheNow().budget) / (1024.0 * 1024.0);
        state.counters["cached_mb"] = static_cast<double>(qt::PictureCacheNow().bytes) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_PictureCacheUnderLargePictures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
