/*
 * Registers the main page with its own factory, since the controller must have the maker of its
 * tabs' controllers before onInit runs.
 */
#include "pages/areas.h"

#include "pages/main/main_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::main(RouteTable &table, TabControllers tabControllers)
{
    table.add<MainController>({.name = u"/mainHome"_s, .page = u"Main/MainPage"_s},
                              [tabControllers](ControllerRegistry &registry) {
                                  auto *main = new MainController;
                                  // The registry is held by reference and must still exist when
                                  // onInit calls the maker.
                                  if (tabControllers)
                                      main->setTabControllersMaker([&registry, tabControllers] { return tabControllers(registry); });
                                  return main;
                              });
}
