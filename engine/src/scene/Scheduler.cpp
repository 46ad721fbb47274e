/*
 * Runs callbacks on behalf of targets: each update() first calls the per-frame updates by
 * priority, then the timers, target by target. A Record gathers the paused state, the timers and
 * the update entry of one target, whose pointer serves only as a key. Callbacks may schedule and
 * remove entries while the lists are being walked, so new updates wait in a side list, new timers
 * carry the number of the pass, and removal only sets flags. sweep() afterwards merges what is new
 * and frees what is dead.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Assert.h"

namespace engine {

// Entries are never destroyed during a pass: removal marks them dead and the sweep after the pass frees
// them, so a callback may unschedule anything (itself included) while its own function object is running.
struct Scheduler::Impl {
    struct Record;

    struct Timer {
        std::string key;
        SchedulerCallback callback;
        float interval = 0.0f;
        // Counts the calls after the first: 0 gives one call, 2 gives three.
        unsigned int repeat = 0;
        float delay = 0.0f;
        float elapsed = 0.0f;
        unsigned int executed = 0;
        bool useDelay = false;
        bool dead = false;
        uint64_t bornInPass = 0;  // entries made during a pass wait for the next one
    };

    struct UpdateEntry {
        Record* record = nullptr;
        int priority = 0;
        SchedulerCallback callback;
        bool dead = false;
    };

    struct Record {
        const void* target = nullptr;
        bool paused = false;
        bool dead = false;  // unscheduled as a whole; no longer reachable by target
        std::vector<std::unique_ptr<Timer>> timers;
        // The entry is owned by updates or pendingUpdates; null means the target has no live
        // update.
        UpdateEntry* update = nullptr;
    };

    std::vector<std::unique_ptr<Record>> records;  // in order of creation: the order timers run in
    std::unordered_map<const void*, Record*> byTarget;
    std::vector<std::unique_ptr<UpdateEntry>> updates;  // sorted by priority, then scheduling order
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates;  // scheduled during a pass
    uint64_t pass = 0;
    bool inUpdate = false;
    bool dirty = false;

    Record* find(const void* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }

    Record* findOrCreate(const void* target, bool paused) {
        // A known target keeps its current paused state; the argument counts only when a record is
        // created.
        if (Record* record = find(target)) return record;
        auto record = std::make_unique<Record>();
        record->target = target;
        record->paused = paused;
        Record* raw = record.get();
        records.push_back(std::move(record));
        byTarget.emplace(target, raw);
        return raw;
    }

    static Timer* liveTimer(const Record* record, const std::string& key) {
        for (const auto& timer : record->timers) {
            if (!timer->dead && timer->key == key) return timer.get();
        }
        return nullptr;
    }

    void kill(Timer* timer) {
        timer->dead = true;
        dirty = true;
    }

    void kill(UpdateEntry* entry) {
        entry->dead = true;
        // Detaches the entry from its record, so scheduleUpdate() can install a new one while the
        // dead one waits for the sweep.
        if (entry->record->update == entry) entry->record->update = nullptr;
        dirty = true;
    }

    void killRecord(Record* record) {
        for (auto& timer : record->timers) kill(timer.get());
        if (record->update) kill(record->update);
        record->dead = true;
        // Releasing the key at once lets a callback schedule the same target again within the
        // pass. It then gets a new record beside the dead one.
        byTarget.erase(record->target);
        dirty = true;
    }

    void insertSorted(std::unique_ptr<UpdateEntry> entry) {
        // Lower priorities run first, and upper_bound places an entry behind its equals: a new 0
        // among -1, 0, 0, 5 goes just before the 5.
        auto at = std::upper_bound(updates.begin(), updates.end(), entry->priority,
                                   [](int priority, const std::unique_ptr<UpdateEntry>& e) {
                                       return priority < e->priority;
                                   });
        updates.insert(at, std::move(entry));
    }

    void tick(Record* record, Timer* timer, float dt);
    void sweep();
};

void Scheduler::Impl::tick(Record* record, Timer* timer, float dt) {
    const bool forever = timer->repeat == kRepeatForever;
    // Counts one call and retires the entry before its last call, so that call may schedule the key anew.
    auto call = [&](float arg) {
        ++timer->executed;
        // With repeat 2 the count reaches 3 on the third call, and 3 > 2 makes that one the last.
        bool last = !forever && timer->executed > timer->repeat;
        if (last) kill(timer);
        timer->callback(arg);
        // The callback may have removed or paused its own target, in which case tick() must make
        // no further calls.
        return !(last || timer->dead || record->dead || record->paused);
    };

    timer->elapsed += dt;
    if (timer->useDelay) {
        if (timer->elapsed < timer->delay) return;
        // Time beyond the delay counts towards the interval. With delay 1, interval 0.5 and a
        // first step of 1.75, the callback gets 1, then 0.5, and 0.25 is carried over.
        timer->elapsed -= timer->delay;
        timer->useDelay = false;
        if (!call(timer->delay)) return;
        if (timer->interval <= 0.0f) {
            // An every-frame entry drops the surplus, so its next call reports only the time since
            // this one.
            timer->elapsed = 0.0f;
            return;
        }
    }
    if (timer->interval <= 0.0f) {
        // Every-frame entries run once per update with the time since their last call.
        float arg = timer->elapsed;
        timer->elapsed = 0.0f;
        call(arg);
        return;
    }
    // A long step is made up with one call per full interval: 1.25 elapsed at interval 0.5 gives
    // two calls and leaves 0.25.
    while (timer->elapsed >= timer->interval) {
        timer->elapsed -= timer->interval;
        if (!call(timer->interval)) return;
    }
}

void Scheduler::Impl::sweep() {
    updates.erase(std::remove_if(updates.begin(), updates.end(), [](const auto& e) { return e->dead; }),
                  updates.end());
    std::vector<std::unique_ptr<UpdateEntry>> pending;
    pending.swap(pendingUpdates);
    for (auto& entry : pending) {
        // An update that was scheduled and removed within the same pass is already dead here and
        // never joins the sorted list.
        if (!entry->dead) insertSorted(std::move(entry));
    }
    for (auto& record : records) {
        auto& timers = record->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->dead; }),
                     timers.end());
        // Records that are already dead are passed over, because their key may belong to a newer
        // record by now and erasing it would make that one unreachable.
        if (!record->dead && timers.empty() && !record->update) {
            byTarget.erase(record->target);
            record->dead = true;
        }
    }
    records.erase(std::remove_if(records.begin(), records.end(), [](const auto& r) { return r->dead; }),
                  records.end());
    dirty = false;
}

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::update(float dt) {
    Impl& s = *impl_;
    if (s.inUpdate) return;  // a callback stepping the scheduler again would run entries twice
    dt *= timeScale_;
    s.inUpdate = true;
    // The first pass has number 1, so timers made outside a pass, which carry 0, are not held
    // back.
    ++s.pass;

    // New updates wait in pendingUpdates, so this list keeps its size and order during the pass.
    for (std::size_t i = 0; i < s.updates.size(); ++i) {
        Impl::UpdateEntry* entry = s.updates[i].get();
        if (entry->dead || entry->record->paused) continue;
        entry->callback(dt);
    }

    // Callbacks may append records and timers during this loop. Indexing copes with a vector that
    // grows, and the raw pointers stay valid because the objects are held by unique_ptr.
    for (std::size_t i = 0; i < s.records.size(); ++i) {
        Impl::Record* record = s.records[i].get();
        if (record->dead || record->paused) continue;
        for (std::size_t j = 0; j < record->timers.size(); ++j) {
            Impl::Timer* timer = record->timers[j].get();
            if (timer->dead || timer->bornInPass == s.pass) continue;
            s.tick(record, timer, dt);
            // The callback may have removed or paused the whole target, so its remaining timers
            // are skipped too.
            if (record->dead || record->paused) break;
        }
    }

    s.inUpdate = false;
    if (s.dirty) s.sweep();
}

void Scheduler::schedule(const SchedulerCallback& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!target || !callback) {
        ENGINE_ASSERT(false, "Scheduler::schedule: target and callback are required");
        return;
    }
    Impl& s = *impl_;
    Impl::Record* record = s.findOrCreate(target, paused);
    Impl::Timer* timer = Impl::liveTimer(record, key);
    if (timer && s.inUpdate) {
        // The old entry may be the one running now; retire it and start a fresh one.
        s.kill(timer);
        timer = nullptr;
    }
    if (!timer) {
        record->timers.push_back(std::make_unique<Impl::Timer>());
        timer = record->timers.back().get();
        timer->key = key;
        timer->bornInPass = s.inUpdate ? s.pass : 0;
    }
    // Outside a pass, scheduling a live key again overwrites its entry in place and restarts its
    // time and call count.
    timer->callback = callback;
    // Negative values become 0, which means every frame for the interval and no wait for the
    // delay.
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->elapsed = 0.0f;
    timer->executed = 0;
    timer->useDelay = timer->delay > 0.0f;
}

void Scheduler::schedule(const SchedulerCallback& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(const SchedulerCallback& callback, void* target, float delay, const std::string& key) {
    schedule(callback, target, 0.0f, 0, delay, false, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    Impl& s = *impl_;
    Impl::Record* record = s.find(target);
    if (!record) return;
    if (Impl::Timer* timer = Impl::liveTimer(record, key)) s.kill(timer);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    const Impl::Record* record = impl_->find(target);
    return record && Impl::liveTimer(record, key) != nullptr;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, const SchedulerCallback& callback) {
    if (!target || !callback) {
        ENGINE_ASSERT(false, "Scheduler::scheduleUpdate: target and callback are required");
        return;
    }
    Impl& s = *impl_;
    Impl::Record* record = s.findOrCreate(target, paused);
    if (record->update) {
        // With the same priority only the callback is swapped, so the entry keeps its place among
        // equals. During a pass the old callback may be the one running, so the entry is retired
        // and replaced instead.
        if (record->update->priority == priority && !s.inUpdate) {
            record->update->callback = callback;
            return;
        }
        s.kill(record->update);
    }
    auto entry = std::make_unique<Impl::UpdateEntry>();
    entry->record = record;
    entry->priority = priority;
    entry->callback = callback;
    record->update = entry.get();
    if (s.inUpdate) {
        s.pendingUpdates.push_back(std::move(entry));
        // update() sweeps only when this is set; otherwise the waiting entry would not be merged
        // into updates.
        s.dirty = true;
    } else {
        s.insertSorted(std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    Impl& s = *impl_;
    Impl::Record* record = s.find(target);
    if (record && record->update) s.kill(record->update);
}

void Scheduler::unscheduleAllForTarget(void* target) {
    Impl& s = *impl_;
    if (Impl::Record* record = s.find(target)) s.killRecord(record);
}

void Scheduler::unscheduleAll() {
    Impl& s = *impl_;
    for (auto& record : s.records) {
        if (record->dead) continue;
        // A target whose update has the system priority keeps that update and its record, and
        // loses only its timers.
        if (record->update && record->update->priority == kPrioritySystem) {
            for (auto& timer : record->timers) s.kill(timer.get());
        } else {
            s.killRecord(record.get());
        }
    }
    // During a pass the lists are still being walked, so the sweep is left to the end of update().
    if (!s.inUpdate) s.sweep();
}

void Scheduler::pauseTarget(void* target) {
    // Stops the target's update and timers together; an unknown target is ignored. Paused timers
    // are not ticked, so the time spent paused does not count towards their interval or delay.
    if (Impl::Record* record = impl_->find(target)) record->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    if (Impl::Record* record = impl_->find(target)) record->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    const Impl::Record* record = impl_->find(target);
    return record && record->paused;
}

} // namespace engine
