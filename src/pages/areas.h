#pragma once

class RouteTable;

// Each screen area declares its routes and controllers in
// src/pages/<area>/routes.cpp.
namespace Areas {
void guide(RouteTable &table);
void walletCreate(RouteTable &table);
void walletImport(RouteTable &table);
void main(RouteTable &table);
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
