#pragma once

#include <QList>
#include <functional>

class ControllerRegistry;
class QObject;
class RouteTable;

// Each screen area declares its routes and controllers in
// src/pages/<area>/routes.cpp.
namespace Areas {
void guide(RouteTable &table);
void walletCreate(RouteTable &table);
void walletImport(RouteTable &table);
// The main page's tabs are other areas' screens: the shell makes their
// controllers, in tab order.
using TabControllers = std::function<QList<QObject *>(ControllerRegistry &registry)>;
void main(RouteTable &table, TabControllers tabControllers);
void walletHome(RouteTable &table);
void walletManagement(RouteTable &table);
void walletTransaction(RouteTable &table);
void discover(RouteTable &table);
void ecology(RouteTable &table);
void lockPosition(RouteTable &table);
void token(RouteTable &table);
void scanner(RouteTable &table);
void node(RouteTable &table);
void setting(RouteTable &table);
void message(RouteTable &table);
void chainHomology(RouteTable &table);
void market(RouteTable &table);
}
