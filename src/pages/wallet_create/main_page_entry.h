#pragma once

struct PageServices;

// Where the creation and restore screens end.
namespace MainPageEntry {

// Replaces the stack by the main page, which opens the wallet switcher
// when more than one wallet is stored.
void open(const PageServices &services);

}
