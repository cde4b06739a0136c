// A full run save writes hundreds of keys in one batch: it must stay one file write.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/storage/save_store.h"

namespace {

void BM_SaveBatch(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "grubbles_bench_store";
  eng::SaveStore store(dir, "SaveData.es3");
  const int keys = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto batch = store.batch();
    for (int i = 0; i < keys; ++i) store.put("key" + std::to_string(i), static_cast<float>(i));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveBatch)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
