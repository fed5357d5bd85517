// Objects per second through three trivial stages, by in-flight limit.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "pipeline/pipeline.h"

namespace {

// Measures how fast objects pass through a three-stage pipeline under each in-flight limit. The
// source creates each object, registers it with the manager together with freeObject, and hands it
// on; each pass stage forwards whatever it pops. freeObject bumps a counter shared with the
// benchmark loop, which stops the clock once that counter reaches the total.
struct Object {
  std::atomic<long>* freed;
};

void freeObject(void* object) {
  Object* o = static_cast<Object*>(object);
  // The release store pairs with the acquire load in the benchmark's wait loop.
  o->freed->fetch_add(1, std::memory_order_release);
  delete o;
}

class Source : public PipelineWorker {
 public:
  Source(long total, std::atomic<long>* freed) : total_(total), freed_(freed) {}
  void run() override {
    for (long i = 0; i < total_ && !m_manager->isAbort(); ++i) {
      Object* o = new Object{freed_};
      // A refused request ends the source's loop early.
      if (!m_manager->requestNewObject(o, &freeObject)) break;
      handoverObject(o);
    }
  }

 private:
  long total_;
  std::atomic<long>* freed_;
};

class Pass : public PipelineWorker {
 public:
  void run() override {
    while (!m_manager->isAbort() && !noMoreIncomingObject()) {
      // A null pop is skipped, and the loop then rechecks abort and end of input.
      void* o = m_input_queue.pop(5);
      if (o != nullptr) handoverObject(o);
    }
  }
};

void BM_ThreeTrivialStages(benchmark::State& state) {
  const long total = 100000;
  for (auto _ : state) {
    std::atomic<long> freed{0};
    Source source(total, &freed);
    Pass middle;
    Pass last;
    PipelineManager manager;
    manager.pushWorker(&source);
    manager.pushWorker(&middle);
    manager.pushWorker(&last);
    manager.setProcessingObjectMax(static_cast<int>(state.range(0)));

    auto start = std::chrono::steady_clock::now();
    // The wait below, not this call's return, marks the run's end.
    manager.process();
    while (freed.load(std::memory_order_acquire) < total) std::this_thread::sleep_for(std::chrono::microseconds(200));
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());

    // Ending the run (up to a few supervision passes) is not part of the figure.
    manager.setAbort();
    while (!manager.isFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  state.SetItemsProcessed(state.iterations() * total);
}

BENCHMARK(BM_ThreeTrivialStages)->Arg(5)->Arg(64)->Arg(-1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
