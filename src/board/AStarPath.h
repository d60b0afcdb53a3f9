#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// A path found by the path finder: every cell from the start to the target, both included.
class AStarPath {
public:
    // One cell of a path (x = column, y = row).
    struct Step {
        int x = 0;
        int y = 0;
        bool operator==(const Step&) const = default;
    };

    AStarPath() = default;
    explicit AStarPath(std::vector<Step> steps) : steps(std::move(steps)) {}

    int getLength() const { return static_cast<int>(steps.size()); }
    int getStepsCount() const { return getLength(); }
    const Step& getStep(int index) const { return steps.at(static_cast<std::size_t>(index)); }
    const std::vector<Step>& getSteps() const { return steps; }
    int getX(int index) const { return getStep(index).x; }
    int getY(int index) const { return getStep(index).y; }

    void appendStep(int x, int y) { steps.push_back({x, y}); }
    void prependStep(int x, int y) { steps.insert(steps.begin(), {x, y}); }
    bool contains(int x, int y) const;

private:
    std::vector<Step> steps;
};

template <>
struct std::hash<AStarPath::Step> {
    std::size_t operator()(const AStarPath::Step& step) const noexcept {
        return static_cast<std::size_t>(step.x * step.y);
    }
};
