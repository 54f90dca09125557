#pragma once
/// The loading screen's view of the track-piece pools: the `CreatePoolTerrains` component on
/// `Modules::poolTerrains`, which the track fills in here at start-up. While the hooks are empty there are no pools
/// to build, and the loading screen finishes at once.
#include <functional>

namespace engine {
class Node;
}

namespace quorvane {

struct PoolLoadingHooks {
    std::function<void(engine::Node& pools)> startLoading;  ///< `StartLoading`: the download phase begins.
    std::function<float(engine::Node& pools)> getPercent;   ///< `GetPercent`: the current phase's progress, 0..1.
    std::function<int(engine::Node& pools)> indexLoad;      ///< `indexLoad`: 0 while downloading, 1 once building.
    std::function<void(engine::Node& pools)> callStart;     ///< `CallStart`: building the pools begins.

    bool Empty() const { return !startLoading || !getPercent || !indexLoad || !callStart; }
};

/// Filled by the track at start-up.
inline PoolLoadingHooks poolLoadingHooks;

}  // namespace quorvane
