#pragma once

class ControllerRegistry;

// Registers every screen controller lazily (none is made here). Runs once at
// start and again whenever a table route opens, which brings back the types
// whose routes have gone.
class AllControllerBinding
{
public:
    static void dependencies(ControllerRegistry &registry);
};
