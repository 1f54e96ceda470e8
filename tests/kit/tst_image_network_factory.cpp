#include "kit/image_network_factory.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QTemporaryDir>
#include <QTest>

// Network images are cached on disk, in the given folder or the user's cache.
class TstImageNetworkFactory : public QObject
{
    Q_OBJECT

private slots:
    void managersShareTheDiskCache()
    {
        QTemporaryDir dir;
        ImageNetworkFactory factory(dir.path());
        QObject owner;
        QNetworkAccessManager *first = factory.create(&owner);
        QNetworkAccessManager *second = factory.create(&owner);
        QVERIFY(first != second);
        for (QNetworkAccessManager *manager : {first, second}) {
            auto *cache = qobject_cast<QNetworkDiskCache *>(manager->cache());
            QVERIFY(cache);
            QCOMPARE(cache->cacheDirectory(), dir.path() + QLatin1Char('/'));
            QCOMPARE(cache->maximumCacheSize(), ImageNetworkFactory::MaxCacheBytes);
            QCOMPARE(manager->parent(), &owner);
        }
    }

    void defaultFolderIsUnderTheUsersCache()
    {
        ImageNetworkFactory factory;
        QVERIFY(factory.cacheDir().endsWith(QLatin1String("/images")));
    }
};

QTEST_MAIN(TstImageNetworkFactory)
#include "tst_image_network_factory.moc"
