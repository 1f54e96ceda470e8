#pragma once

#include "store/entities/node_entity.h"

// Moving the wallet from one network to another. Every service base moves
// at once (reads still in flight for the old network are dropped when they
// answer), the choice is stored so the next start opens on it, and what
// belonged to the old network goes: the home's rows and the vote cache.
class NetworkSwitch
{
public:
    // Makes the row's network the active one, then reloads its data (the
    // instance list, then the selected wallet), not awaited.
    static void switchTo(const NodeEntity &row);

    // The active network's row was edited or deleted: its data is reloaded
    // by the stored name, and with clearCaches the old caches go as well.
    static void reloadActive(bool clearCaches);
};
