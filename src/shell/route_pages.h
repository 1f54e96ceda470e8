#pragma once

#include "app/navigation/route_entry.h"

#include <QList>

// The 84 named routes of the application, in table order.
class RoutePages
{
public:
    static const QList<RouteEntry> &routes();
};
