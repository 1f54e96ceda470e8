#pragma once

// How a list that loads from a service stands: whether a load ever gave it
// rows (even none), whether one runs now and whether the last one failed.
// Its screen shows placeholder rows until the first load, the empty view
// after it, and a retry where a failed load left nothing to show.
struct ListLoad
{
    bool loaded = false;
    bool running = false;
    bool failed = false;

    // Whether the screen's view of it changed.
    bool start()
    {
        const bool changed = !running;
        running = true;
        return changed;
    }
    bool finish(bool ok)
    {
        const ListLoad before = *this;
        running = false;
        failed = !ok;
        loaded = loaded || ok;
        return before.running != running || before.failed != failed || before.loaded != loaded;
    }
};
