// Every QML module the wallet can load at run time is installed: the
// modules its own QML files import, and, through the files and qmldir of
// each such module, the modules those load in turn. Qt loads some of them
// only when a control is first used (the file dialog's own implementation
// imports Qt.labs.folderlistmodel when it opens, and the wallet crashed
// there on a machine without it), so a start of the wallet proves nothing.
// A missing module fails here with the file that needs it; its Debian
// package belongs in scripts/setup-deps.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The module URIs one QML file imports (not the quoted folder imports, nor
// the examples in its comments).
QStringList importsOfQml(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression comments(uR"(/\*.*?\*/|//[^\n]*)"_s,
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(uR"(^\s*import\s+([A-Za-z_][\w.]*))"_s, QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(file.readAll()).remove(comments);
    QStringList uris;
    for (auto it = line.globalMatch(text); it.hasNext();)
        uris << it.next().captured(1);
    return uris;
}

// The modules a qmldir makes its importers load ("optional" ones may be
// missing by design: the styles of other platforms).
QStringList importsOfQmldir(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression line(uR"(^\s*(import|depends)\s+([A-Za-z_][\w.]*))"_s,
                                         QRegularExpression::MultilineOption);
    QStringList uris;
    for (auto it = line.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
        uris << it.next().captured(2);
    return uris;
}

struct Need
{
    QString uri;
    QString neededBy;   // the file that imports it
};

}

class tst_QmlModules : public QObject
{
    Q_OBJECT

    QStringList m_importPaths;

    // The folder of an installed module, empty when none holds it.
    QString moduleFolder(const QString &uri) const
    {
        const QString relative = QString(uri).replace(u'.', u'/');
        for (const QString &root : m_importPaths) {
            const QString folder = root + u'/' + relative;
            if (QFile::exists(folder + u"/qmldir"_s))
                return folder;
        }
        return {};
    }

    // What one installed module loads: its qmldir and every QML file below
    // its folder (implementations it loads on demand included), but for the
    // files only a form designer reads.
    QList<Need> needsOfModule(const QString &folder) const
    {
        QList<Need> needs;
        for (const QString &uri : importsOfQmldir(folder + u"/qmldir"_s))
            needs << Need{uri, folder + u"/qmldir"_s};
        QDirIterator files(folder, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (file.contains(u"/designer/"_s))
                continue;
            for (const QString &uri : importsOfQml(file))
                needs << Need{uri, file};
        }
        return needs;
    }

private slots:
    void initTestCase()
    {
        QQmlEngine engine;
        for (const QString &path : engine.importPathList()) {
            if (!path.startsWith(u"qrc:"_s) && !path.startsWith(u':'))
                m_importPaths << path;
        }
        QVERIFY(!m_importPaths.isEmpty());
    }

    void installed_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("neededBy");

        // The wallet's own QML (the pages, the kit, the shell) and its QML
        // tests; its own modules (Corvid.*) are built in.
        QList<Need> pending;
        for (const char *tree : {"qml", "tests"}) {
            QDirIterator files(QStringLiteral(CORVID_SOURCE_DIR "/") + QLatin1String(tree), {u"*.qml"_s}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString file = files.next();
                for (const QString &uri : importsOfQml(file)) {
                    if (!uri.startsWith(u"Corvid."_s))
                        pending << Need{uri, file};
                }
            }
        }

        QHash<QString, QString> seen;   // uri -> the first file that needs it
        while (!pending.isEmpty()) {
            const Need need = pending.takeFirst();
            if (seen.contains(need.uri))
                continue;
            seen.insert(need.uri, need.neededBy);
            if (const QString folder = moduleFolder(need.uri); !folder.isEmpty())
                pending += needsOfModule(folder);
        }
        QStringList uris = seen.keys();
        uris.sort();
        for (const QString &uri : std::as_const(uris))
            QTest::newRow(qPrintable(uri)) << uri << seen.value(uri);
    }

    void installed()
    {
        QFETCH(QString, uri);
        QFETCH(QString, neededBy);
        QVERIFY2(!moduleFolder(uri).isEmpty(),
                 qPrintable(u"module %1 is not installed (needed by %2); install its package in scripts/setup-deps"_s
                                .arg(uri, neededBy)));
    }
};

QTEST_GUILESS_MAIN(tst_QmlModules)
#include "tst_qml_modules.moc"
