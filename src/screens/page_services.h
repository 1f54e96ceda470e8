#pragma once

class BusyState;
class Clock;
class DBUtil;
class Navigator;
class Notifier;
class PasswordGate;
class Session;
class Translator;
class WalletSwitcher;

// Everything a screen controller works with besides the service calls
// (Apis, pointed at the active network's bases): one object handed to every
// controller the registry makes. Production wires the real services;
// tests hand real ones on temporary folders or fakes (tests/pages).
struct PageServices
{
    DBUtil *store = nullptr;         // the local database
    Session *session = nullptr;      // current wallet, instance and network
    Notifier *notifier = nullptr;    // toasts
    PasswordGate *passwords = nullptr; // asks for a wallet's password
    Clock *clock = nullptr;
    BusyState *busy = nullptr;       // drives the loading overlay
    BusyState *loadingView = nullptr; // drives the loading view (work a page starts as it opens)
    Navigator *navigator = nullptr;  // opens and closes screens by route
    Translator *translator = nullptr; // the language in effect and its texts
    WalletSwitcher *walletSwitcher = nullptr; // the wallet area's switcher, for every area (src/flows)
};
