#pragma once

#include "screens/route_table.h"

#include <QList>

// The named routes of the application, gathered from its areas.
class RoutePages
{
public:
    static RouteTable table();
    static const QList<RouteEntry> &routes();
};
