// SPDX-License-Identifier: GPL-2.0-or-later
// Decoding the game's four pictures through JpegPicture against a plain libjpeg loop with the
// same settings on the same bytes; prints the ratio of the two after Google Benchmark's table.
#include "JpegPicture.h"
#include "PlainJpegDecoder.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const char *const Pictures[] = { "grandstand", "octopus", "snail", "jaguar" };

// The same files that are built into the game.
QByteArray readPicture(const std::string &name)
{
    QFile file(QString::fromStdString(FUTAM_PICTURES_DIR "/" + name + ".jpg"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The picture %s is missing", name.c_str());
    return file.readAll();
}

void decodeThroughJpegPicture(benchmark::State &state, const QByteArray &stream)
{
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): Google Benchmark's loop
        // As the game's picture boxes decode for a display of more than 256 colours.
        const JpegPicture picture(stream, JpegPicture::ColourOutput::TrueColour32);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}

void decodeWithPlainLibjpeg(benchmark::State &state, const QByteArray &stream)
{
    const auto *data = reinterpret_cast<const unsigned char *>(stream.constData());
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): Google Benchmark's loop
        const auto pixels = PlainJpegDecoder::decode(data, std::size_t(stream.size()));
        benchmark::DoNotOptimize(pixels.get());
    }
}

// Keeps the median CPU time of each benchmark, to set ours against the plain loop at the end.
class MedianCollector : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run &run : reports) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char *argv[])
{
    // Unless told otherwise: repeated, interleaved at random, and summarised by the median, so a
    // burst of load on the machine falls on both decoders alike.
    std::vector<char *> arguments(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=15";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    if (argc == 1)
        arguments.insert(arguments.end(), { repetitions, interleaving, aggregatesOnly });
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    std::vector<QByteArray> streams;
    for (const char *name : Pictures)
        streams.push_back(readPicture(name));
    for (std::size_t i = 0; i < streams.size(); ++i) {
        const std::string name = Pictures[i];
        benchmark::RegisterBenchmark(("JpegPicture/" + name).c_str(), decodeThroughJpegPicture,
                                     streams[i])
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("libjpeg/" + name).c_str(), decodeWithPlainLibjpeg,
                                     streams[i])
            ->Unit(benchmark::kMicrosecond);
    }

    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    double ours = 0;
    double plain = 0;
    std::printf("\nmedian CPU time, JpegPicture / plain libjpeg:\n");
    for (const char *name : Pictures) {
        const auto found = collector.medians.find("JpegPicture/" + std::string(name));
        const auto plainFound = collector.medians.find("libjpeg/" + std::string(name));
        if (found == collector.medians.end() || plainFound == collector.medians.end())
            continue;
        std::printf("  %-10s %8.1f us / %8.1f us = %.3f\n", name, found->second, plainFound->second,
                    found->second / plainFound->second);
        ours += found->second;
        plain += plainFound->second;
    }
    if (plain > 0)
        std::printf("  all four   %8.1f us / %8.1f us = %.3f (target <= 1.05) %s\n", ours, plain,
                    ours / plain, ours / plain <= 1.05 ? "met" : "MISSED");
    return 0;
}
