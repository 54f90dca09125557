/*
 * Carries nodes and components through their life: creation, activation, start, per-frame calls,
 * timers, coroutines and removal. Activation puts a component into a frame list and, until it has
 * started, into the start queue; RunStarts calls OnStart, and the physics, frame and frame-end
 * passes then reach started components. Destroy and component removal only queue work, so pointers
 * stay usable during a frame; FinishFrame does the deletion, tightens the frame lists and then
 * switches scene. BeginFrame has to come first in a frame, because it advances the clocks that
 * timers, routine waits and the physics step count depend on.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

namespace engine {

namespace {
// The world whose clocks the two detail functions below report. BeginFrame, AddRoutine and
// RunTimersAndRoutines each set it, so with several worlds the last one to do so counts; before
// that both times read 0.
World* routineWorld = nullptr;
}  // namespace

namespace detail {
double RoutineGameTime() { return routineWorld ? routineWorld->GetTime().gameTime : 0; }
double RoutineRealTime() { return routineWorld ? routineWorld->GetTime().realTime : 0; }
}  // namespace detail

// Index 0 has to exist from the start, since LayerIndex falls back on it.
World::World() { layers.push_back("Default"); }

World::~World() { DestroyAll(); }

// --- nodes -------------------------------------------------------------------------------------------------------

Node* World::CreateNode(std::string name, Node* parent) {
    auto node = std::unique_ptr<Node>(new Node(*this, std::move(name)));
    Node* raw = node.get();
    // The node is put into its owner's list before RefreshActive, so it is already in its place in
    // the tree when its active state is worked out. A root has no parent to inherit from and
    // counts as active.
    if (parent) {
        raw->parent = parent;
        parent->children.push_back(std::move(node));
        raw->RefreshActive(parent->activeInTree);
    } else {
        roots.push_back(std::move(node));
        raw->RefreshActive(true);
    }
    return raw;
}

void World::Destroy(Node* node) {
    // The flags make a second call for the same node harmless. The node itself lives on until
    // FinishFrame.
    if (!node || node->destroying || node->destroyQueued) return;
    node->destroyQueued = true;
    destroyQueue.push_back(node);
}

Node* World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Root names may repeat, so a root that lacks the rest of the path doesn't end the search. For
    // "Train/Body", each root named "Train" is asked for "Body" until one has it.
    for (auto& r : roots) {
        if (r->name != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (Node* n = r->Find(path.substr(slash + 1))) return n;
    }
    return nullptr;
}

void World::KeepAcrossLoads(Node* root) {
    // Nodes with a parent are ignored: a scene change picks what to keep among the roots only.
    if (root && !root->parent) kept.push_back(root);
}

void World::DiscardEmpty(Node* node) {
    // Bypasses the destroy queue, which is possible because a node without components has no
    // OnDestroy to deliver. The node is freed on return, so the caller's pointer is dead
    // afterwards.
    if (!node || !node->children.empty() || !node->components.empty()) return;
    std::unique_ptr<Node> owned;
    node->Detach(node->parent ? node->parent->children : roots, owned);
}

void World::QueueComponentRemoval(Component& c) { removeQueue.push_back(&c); }

void World::DeliverDestroy(Node& node) {
    for (auto& c : node.components)
        if (c->created) {
            // Cleared before the call, so OnDestroy reaches a component once even if removal and
            // destruction both come to it. Parents hear of it before their children.
            c->created = false;
            c->OnDestroy();
        }
    for (size_t i = 0; i < node.children.size(); ++i) DeliverDestroy(*node.children[i]);
}

void World::DestroyNow(Node& node) {
    // Set first, so a Destroy call for this node from one of the hooks below is ignored.
    // Deactivation precedes OnDestroy, and the memory goes last, when the whole subtree has been
    // told.
    node.destroying = true;
    node.RefreshActive(false);
    DeliverDestroy(node);
    std::unique_ptr<Node> owned;
    node.Detach(node.parent ? node.parent->children : roots, owned);
    owned.reset();
}

void World::DestroyAll() {
    // Kept roots must go too, and a pending scene would otherwise be loaded by the FinishFrame
    // call below.
    kept.clear();
    pendingScene.clear();
    for (auto& r : roots) Destroy(r.get());
    int guard = 0;
    // OnDestroy hooks may create nodes or queue more work, so the roots are queued again after
    // each round; the guard ends a chain that never settles.
    while ((!destroyQueue.empty() || !removeQueue.empty()) && guard++ < 100) {
        FinishFrame();
        for (auto& r : roots) Destroy(r.get());
    }
    routines.clear();
    timers.clear();
}

// Works in two passes. The first builds the nodes and components and records source-to-copy pairs
// in the map; the second copies the fields, when links to any copied node or component in the tree
// can already be looked up.
Node* World::Clone(const Node& source, Node* parent) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    struct Copier {
        World& world;
        CloneMap& map;
        std::vector<std::pair<const Component*, Component*>>& pairs;
        Node* Copy(const Node& src, Node* dstParent, bool isRoot) {
            Node* n = world.CreateNode(src.name, dstParent);
            // Switched off while it has no components yet, so nothing in the copy activates with
            // unfilled fields. The source's own state is restored at the very end.
            if (isRoot) n->SetActive(false);
            n->tag = src.tag;
            n->layer = src.layer;
            n->localPosition = src.localPosition;
            n->localRotation = src.localRotation;
            n->localScale = src.localScale;
            n->MarkTransformDirty();
            if (!isRoot) n->SetActive(src.activeSelf);
            map[&src] = n;
            for (auto& c : src.components) {
                if (!c->typeInfo) {
                    Log("clone: {} has a component of an unregistered type; it is not copied", src.Path());
                    continue;
                }
                auto copy = Registry::Instance().Create(*c->typeInfo);
                copy->enabled = c->enabled;
                Component* dst = n->AddComponent(std::move(copy));
                map[c.get()] = dst;
                pairs.emplace_back(c.get(), dst);
            }
            for (auto& child : src.children) Copy(*child, n, false);
            return n;
        }
    };
    Copier copier{*this, map, pairs};
    Node* root = copier.Copy(source, parent, true);
    for (auto& [src, dst] : pairs) {
        CopyDescribed(dst, src, *src->typeInfo->description, map);
        dst->OnCopied(*src, map);
    }
    root->SetActive(source.activeSelf);
    return root;
}

// --- scenes ------------------------------------------------------------------------------------------------------

void World::LoadScene(std::string name) { pendingScene = std::move(name); }

void World::LoadSceneNow(const std::string& name) {
    // Fetched before the name changes, so a LoadError here leaves sceneName as it was.
    auto t = Template::Get("scenes/" + name);
    sceneName = name;
    Instantiate(*this, *t, nullptr);
}

// --- layers ------------------------------------------------------------------------------------------------------

int World::LayerIndex(std::string_view name) {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    // With "Default" and 31 other names the table is full; a 33rd name gets index 0.
    if (layers.size() >= 32) {
        Log("too many layers; '{}' shares the default layer", name);
        return 0;
    }
    layers.emplace_back(name);
    return static_cast<int>(layers.size() - 1);
}

const std::string& World::LayerName(int index) const {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(layers.size()) ? layers[index] : none;
}

// --- activation bookkeeping --------------------------------------------------------------------------------------

void World::OnComponentActive(Component& c, bool active) {
    // Repeated calls with the same state must stop here, or a component would take a second slot
    // in the frame lists.
    if (c.activeNow == active) return;
    c.activeNow = active;
    if (active) {
        // Remembered because removal must look in the bucket that was used here, even if
        // FrameOrder gives another value by then.
        c.orderBucket = c.FrameOrder();
        auto& list = frameLists[c.orderBucket];
        c.frameSlot = list.size();
        list.push_back(&c);
        // A component that has started once is not queued again when it is reactivated.
        if (!c.started) ScheduleStart(c);
        c.OnActivate();
    } else {
        if (c.frameSlot != SIZE_MAX) {
            // The slot is blanked, not erased, so a ForEachActive pass under way keeps its
            // positions. CompactFrameLists closes the gap later.
            frameLists[c.orderBucket][c.frameSlot] = nullptr;
            c.frameSlot = SIZE_MAX;
            frameListsDirty = true;
        }
        // Deactivation ends routines but leaves timers alone: they go on firing while the owner is
        // inactive.
        StopRoutines(c);
        c.OnDeactivate();
    }
}

void World::ScheduleStart(Component& c) { startQueue.push_back(&c); }

void World::CompactFrameLists() {
    if (!frameListsDirty) return;
    // Moves the survivors forward and updates their slots: [A, null, B] becomes [A, B], and B's
    // frameSlot goes from 2 to 1. Must not run during a ForEachActive pass, which walks by index.
    for (auto& [order, list] : frameLists) {
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            list[i]->frameSlot = out;
            list[out++] = list[i];
        }
        list.resize(out);
    }
    frameListsDirty = false;
}

template <class F>
void World::ForEachActive(F&& f) {
    for (auto& [order, list] : frameLists) {
        // Taken before the walk, so components that join this bucket during it wait for the next
        // pass. Indexing afresh each time keeps the walk valid when the list grows.
        const size_t count = list.size();
        for (size_t i = 0; i < count && i < list.size(); ++i)
            if (Component* c = list[i]) f(*c);
    }
}

// --- frame stages --------------------------------------------------------------------------------------------

int World::BeginFrame() {
    routineWorld = this;
    ++time.frame;
    // Game time and the physics backlog follow timeScale, while realTime advances by the full
    // frame regardless.
    time.deltaTime = static_cast<float>(Time::kFrame * time.timeScale);
    time.gameTime += Time::kFrame * time.timeScale;
    time.realTime += Time::kFrame;
    time.physicsBacklog += Time::kFrame * time.timeScale;
    // Counts the whole physics steps in the backlog, at most 4. A backlog of 2.5 steps gives 2;
    // one of 6 gives 4, and what EndPhysicsStep doesn't take off carries over. The small tolerance
    // absorbs rounding.
    int due = 0;
    while (time.physicsBacklog + 1e-9 >= Time::kPhysicsStep * (due + 1) && due < 4) ++due;
    return due;
}

void World::BeginPhysicsStep() { time.inPhysicsStep = true; }

void World::RunPhysicsStep() {
    ForEachActive([](Component& c) {
        if (c.started && c.activeNow) c.OnPhysicsStep();
    });
}

void World::EndPhysicsStep() {
    time.inPhysicsStep = false;
    // The tolerance in BeginFrame can grant a step slightly early, which would leave the backlog
    // just below zero.
    time.physicsBacklog = std::max(0.0, time.physicsBacklog - Time::kPhysicsStep);
    ++time.physicsSteps;
}

void World::RunStarts() {
    int guard = 0;
    // OnStart may activate further components, which land in the emptied queue and start in the
    // next round, up to 64 rounds per call.
    while (!startQueue.empty() && guard++ < 64) {
        auto queue = std::move(startQueue);
        startQueue.clear();
        for (auto& ref : queue) {
            Component* c = ref.Get();
            // One that is inactive by now is dropped without loss, since its next activation
            // queues it again. The started test also covers a component queued twice.
            if (!c || !c->activeNow || c->started) continue;
            c->started = true;
            c->OnStart();
        }
    }
}

void World::RunFrame() {
    ForEachActive([](Component& c) {
        if (c.started && c.activeNow) c.OnFrame();
    });
}

void World::RunFrameEnd() {
    ForEachActive([](Component& c) {
        if (c.started && c.activeNow) c.OnFrameEnd();
    });
}

// --- timers ------------------------------------------------------------------------------------------------------

void World::AddTimer(Component& owner, std::string name, double first, double period, std::function<void()> fn) {
    // A negative delay counts as zero, and a negative period marks a timer that fires once. Due
    // times are in game time, so they stand still while timeScale is 0.
    timers.push_back(Timer{&owner, owner.Life(), std::move(name), time.gameTime + std::max(0.0, first), period,
                           timerOrder++, std::move(fn)});
}

void World::CancelTimers(const Component& owner, std::string_view name, bool all) {
    // Only marks the entries, because RunTimersAndRoutines may be holding indexes into the list;
    // it erases them after its loop.
    for (auto& t : timers)
        if (t.owner == &owner && (all || t.name == name)) t.cancelled = true;
}

bool World::HasTimer(const Component& owner, std::string_view name) const {
    for (auto& t : timers)
        if (t.owner == &owner && !t.cancelled && t.name == name && t.ownerLife->target) return true;
    return false;
}

// --- routines ----------------------------------------------------------------------------------------------------

void World::AddRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return;
    if (!owner.activeNow) return;  // an inactive component runs no routine; the frame is freed with `routine`
    routineWorld = this;
    // The entry takes over the coroutine frame. The first stretch runs inside this call, and
    // recording the current frame keeps RunTimersAndRoutines from resuming it again in the same
    // frame.
    routines.push_back(RoutineEntry{&owner, owner.Life(), routine.Release(), time.frame});
    auto& entry = routines.back();
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    if (entry.cancelled || entry.handle.done()) {
        entry.handle.destroy();
        routines.pop_back();
    }
}

void World::StopRoutines(const Component& owner) {
    for (auto it = routines.begin(); it != routines.end();) {
        if (it->owner != &owner) {
            ++it;
            continue;
        }
        // A routine can stop its own owner. Its frame can't be destroyed while it executes, so it
        // is only marked, and the code that resumed it destroys it once control returns.
        if (it->running) {
            it->cancelled = true;
            ++it;
        } else {
            it->handle.destroy();
            it = routines.erase(it);
        }
    }
}

void World::ResumeRoutine(RoutineEntry& entry) {
    // When routines wait on one another, the innermost decides: if A waits on B and B on C, C's
    // wait is tested and C is resumed. The entry keeps the outermost handle, which done and
    // destroy apply to.
    auto h = entry.handle;
    while (h.promise().child) h = h.promise().child;
    const RoutineWait& wait = h.promise().wait;
    bool ready = false;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            ready = true;
            break;
        case RoutineWait::Kind::GameSeconds:
            ready = time.gameTime + 1e-9 >= wait.until;
            break;
        case RoutineWait::Kind::RealSeconds:
            ready = time.realTime + 1e-9 >= wait.until;
            break;
        case RoutineWait::Kind::Condition:
            // An empty condition counts as fulfilled.
            ready = !wait.condition || wait.condition();
            break;
        case RoutineWait::Kind::Child:
            ready = false;
            break;
    }
    if (!ready) return;
    entry.running = true;
    entry.lastFrame = time.frame;
    h.resume();
    entry.running = false;
}

void World::RunTimersAndRoutines() {
    routineWorld = this;
    // Timers due by now, in the order they fall due (ties: the order they were set).
    const size_t count = timers.size();
    std::vector<size_t> due;
    for (size_t i = 0; i < count; ++i)
        if (!timers[i].cancelled && timers[i].due <= time.gameTime + 1e-9) due.push_back(i);
    std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        return timers[a].due != timers[b].due ? timers[a].due < timers[b].due : timers[a].order < timers[b].order;
    });
    for (size_t i : due) {
        // Lets a late repeating timer catch up, at most 8 calls at a time. Due at 1.0 with period
        // 0.1 and game time 1.25, it fires for 1.0, 1.1 and 1.2 and is then due at 1.3. It does so
        // before the next timer gets its turn.
        for (int repeat = 0; repeat < 8; ++repeat) {
            Timer& t = timers[i];
            if (t.cancelled || !t.ownerLife->target || t.due > time.gameTime + 1e-9) break;
            // Settled before the callback runs, so HasTimer no longer reports a one-shot timer
            // from inside its own callback. The minimum advance keeps a zero period moving.
            if (t.period < 0)
                t.cancelled = true;
            else
                t.due += std::max(t.period, 1e-4);
            auto fn = t.fn;  // the list may grow while it runs
            fn();
            // Looked up anew, since the callback may have grown the list and left t dangling.
            if (timers[i].period < 0) break;
        }
    }
    std::erase_if(timers, [](const Timer& t) { return t.cancelled || !t.ownerLife->target; });

    for (auto it = routines.begin(); it != routines.end();) {
        RoutineEntry& entry = *it;
        // The owner is gone, so its routine is dropped without being resumed.
        if (!entry.ownerLife->target) {
            entry.handle.destroy();
            it = routines.erase(it);
            continue;
        }
        if (entry.lastFrame != time.frame && !entry.cancelled) ResumeRoutine(entry);
        if (entry.cancelled || entry.handle.done()) {
            entry.handle.destroy();
            it = routines.erase(it);
        } else {
            ++it;
        }
    }
}

// --- end of frame --------------------------------------------------------------------------------------------

void World::FinishFrame() {
    int guard = 0;
    // OnDestroy may queue more removals or destructions, hence the rounds.
    while ((!removeQueue.empty() || !destroyQueue.empty()) && guard++ < 64) {
        auto removals = std::move(removeQueue);
        removeQueue.clear();
        for (auto& ref : removals) {
            Component* c = ref.Get();
            if (!c) continue;
            StopRoutines(*c);
            if (c->created) {
                c->created = false;
                c->OnDestroy();
            }
            auto& list = c->node->components;
            std::erase_if(list, [c](const auto& p) { return p.get() == c; });
        }
        auto destroys = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& ref : destroys) {
            Node* n = ref.Get();
            // The ref is empty if the node was already freed along with a queued ancestor.
            if (!n || n->destroying) continue;
            DestroyNow(*n);
        }
    }
    CompactFrameLists();

    if (!pendingScene.empty()) {
        const std::string next = std::move(pendingScene);
        // Must be empty before the nested FinishFrame below, which would otherwise find the same
        // request again.
        pendingScene.clear();
        std::erase_if(kept, [](const Ref<Node>& r) { return !r; });
        for (auto& r : roots) {
            const bool keep = std::any_of(kept.begin(), kept.end(), [&](const Ref<Node>& k) { return k == r.get(); });
            if (!keep) Destroy(r.get());
        }
        // Carries out the destructions just queued, so the old roots are gone before the new scene
        // is built.
        FinishFrame();
        LoadSceneNow(next);
    }
}

int World::InvokeHandler(Node& node, std::string_view handler, const HandlerArg& arg) {
    int answered = 0;
    // Copy: a handler may add components to the node.
    std::vector<Component*> list;
    for (auto& c : node.components) list.push_back(c.get());
    for (Component* c : list) {
        // Components being removed get no more calls. Returns how many components had the handler,
        // 0 if none did.
        if (c->removing || !c->typeInfo) continue;
        if (const HandlerInfo* h = c->typeInfo->description->FindHandler(handler)) {
            h->call(c, arg);
            ++answered;
        }
    }
    return answered;
}

}  // namespace engine
