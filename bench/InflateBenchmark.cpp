// Our inflater against zlib's on the same streams, in the same run: text-like, binary and
// bitmap-like data of 10 MB each, compressed once by zlib at its default level. The table at the
// end gives both throughputs (of inflated bytes) and our share of zlib's.
#include "skin/Inflater.h"
#include "tests/skin/SampleData.h"
#include "tests/skin/Zlib.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <zlib.h>

namespace {

using namespace fundara::skin;

struct Corpus {
    std::vector<uint8_t> data;
    std::vector<uint8_t> stream;
};

const Corpus& Get(const std::string& name) {
    static const std::map<std::string, Corpus> corpora = [] {
        constexpr std::size_t size = 10u << 20;
        std::map<std::string, Corpus> all;
        for (auto& [kind, data] :
             {std::pair{"text", test::TextLike(size)}, std::pair{"binary", test::BinaryLike(size)},
              std::pair{"bitmap", test::BitmapLike(size)}})
            all[kind] = {data, test::ZlibDeflate(data, Z_DEFAULT_COMPRESSION, Z_DEFAULT_STRATEGY)};
        return all;
    }();
    return corpora.at(name);
}

// Counts the bytes and keeps the last piece, as a consumer that looks at what it gets.
class CountingSink : public InflateSink {
public:
    void Write(const uint8_t* bytes, std::size_t count) override {
        total += count;
        last = count ? bytes[count - 1] : last;
    }
    std::size_t total = 0;
    uint8_t last = 0;
};

void Ours(benchmark::State& state, const std::string& name) {
    const Corpus& corpus = Get(name);
    for (auto _ : state) {
        MemorySource source(corpus.stream);
        CountingSink sink;
        if (!Inflate(source, sink) || sink.total != corpus.data.size())
            throw std::runtime_error("our inflater failed on " + name);
        benchmark::DoNotOptimize(sink.last);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(corpus.data.size()));
}

void Zlib(benchmark::State& state, const std::string& name) {
    const Corpus& corpus = Get(name);
    std::vector<uint8_t> out(corpus.data.size());
    for (auto _ : state) {
        z_stream stream{};
        inflateInit2(&stream, -15);
        stream.next_in = const_cast<Bytef*>(corpus.stream.data());
        stream.avail_in = uInt(corpus.stream.size());
        stream.next_out = out.data();
        stream.avail_out = uInt(out.size());
        if (inflate(&stream, Z_FINISH) != Z_STREAM_END)
            throw std::runtime_error("zlib failed on " + name);
        inflateEnd(&stream);
        benchmark::DoNotOptimize(out.back());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(corpus.data.size()));
}

// The console report, and then one line per corpus with both throughputs and their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the median stands for the corpus; other aggregates are no throughput.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const std::string name = run.run_name.function_name;
            const auto slash = name.find('/');
            throughput_[name.substr(slash + 1)][name.substr(0, slash)] = run.counters.at("bytes_per_second");
        }
    }
    void Finalize() override {
        std::printf("\n%-8s %12s %12s %8s\n", "corpus", "ours MB/s", "zlib MB/s", "ratio");
        for (auto& [corpus, byKind] : throughput_)
            std::printf("%-8s %12.0f %12.0f %8.2f\n", corpus.c_str(), byKind["ours"] / 1e6,
                        byKind["zlib"] / 1e6, byKind["ours"] / byKind["zlib"]);
        ConsoleReporter::Finalize();
    }

private:
    std::map<std::string, std::map<std::string, double>> throughput_;
};

} // namespace

int main(int argc, char** argv) {
    for (const char* corpus : {"text", "binary", "bitmap"}) {
        benchmark::RegisterBenchmark((std::string("ours/") + corpus).c_str(), Ours, std::string(corpus))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("zlib/") + corpus).c_str(), Zlib, std::string(corpus))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
