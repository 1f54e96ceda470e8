#pragma once

#include <QString>

// The bases of the services the client talks to: the active network's node
// API, block explorer, price service and web site, and the fixed DApp
// directory and device statistics. The start-up data task and the network
// settings set them; every Urls getter reads them at each call.
struct ServiceBases
{
    QString node;
    QString scan;
    QString service;
    QString webSite;
    QString dapp;
    QString deviceStats;

    // From the deployment configuration, for a network by name. An empty
    // price base falls back to the main network's; the web site follows
    // the name ("Mainnet" its own, any other the second network's).
    static ServiceBases fromConfig(const QString &networkName);

    // The bases in force; the main network's until set() is called.
    static ServiceBases current();
    static void set(const ServiceBases &bases);
};
