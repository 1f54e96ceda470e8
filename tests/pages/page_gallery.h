#pragma once

// What the page galleries share: a table whose rows carry the theme and
// the language each shot is taken in, and the shot taken in them.
//   void pages_data() { PageGallery::addColumns(); ... QTest::newRow(...) << shot << dark << language; }
//   void pages() { PageGallery::shoot(m_gallery, m_app.navigator()); }

#include "app/translator.h"
#include "support/gallery.h"
#include "ui/themes.h"

namespace PageGallery {

inline void addColumns()
{
    QTest::addColumn<GalleryShot>("shot");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("language");
}

// The current row's shot, in its theme and language.
inline void shoot(Gallery &gallery, Navigator &navigator)
{
    QFETCH(GalleryShot, shot);
    QFETCH(bool, dark);
    QFETCH(int, language);
    Themes::instance()->install(dark ? Themes::dark() : Themes::light());
    Translator::instance().applyLanguage(language);
    gallery.shoot(navigator, shot);
}

}
