// One runtime frame over 2,000 objects with one active component each; the goal is at most 0.2 ms per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"

namespace {

class Spinner : public eng::Component {
protected:
    void Update() override { Owner()->localRotation *= glm::angleAxis(eng::Time::DeltaTime(), glm::vec3(0, 1, 0)); }
};

void EngineStep(benchmark::State& state) {
    eng::Runtime runtime;
    const int objects = static_cast<int>(state.range(0));
    auto* board = eng::GameObject::Create("Board");
    for (int i = 0; i < objects; ++i) eng::GameObject::Create("Piece", board)->AddComponent<Spinner>();
    runtime.Step(1.0f / 60.0f);  // every Start runs on the first frame
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    state.counters["objects"] = objects;
}

} // namespace

// The Time column is the figure: milliseconds per frame.
BENCHMARK(EngineStep)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
