#pragma once

// The page fixture with the real route table on a navigator whose pages are
// plain objects: controllers open, close and hand results back as in the
// application, with the fixture's services (settle() waits until closed
// routes' results have arrived).
//
//   RoutedFixture f;                      // f.start(&error, false)
//   f.openForResult(u"/addressBook"_s);   // the opener's result lands in f.result
//   auto *book = f.top<AddressBookController>();

#include "pages/page_fixture.h"

#include <QTest>

class RoutedFixture : public PageFixture
{
public:
    RoutedFixture()
    {
        // Any page under the routes opened here, so they can close.
        navigator().pushPage(new QObject);
    }

    // Opens the route over the base page and records what it closes with.
    bool openForResult(const QString &route, const QVariantMap &arguments = {})
    {
        results.clear();
        return navigator().open(route, arguments, &opener, [this](const QVariant &value) { results << value; });
    }

    // The controller of the page on top.
    template<typename T>
    T *top()
    {
        return qobject_cast<T *>(navigator().topPage()->property("controller").value<QObject *>());
    }

    QObject opener;
    QVariantList results;
};
