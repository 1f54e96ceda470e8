// Every picture or animation a page, a kit component or a controller names
// by a fixed path is compiled into the resources: a wrong name only shows
// as a blank space and a log line, never as a failure, so it is caught here.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Mention
{
    QString file;
    int line = 0;
    QString path;   // below qrc:/assets/
};

// "images/x.png", "assets/images/x.png" and "qrc:/assets/images/x.png" in
// the files of one folder.
QList<Mention> mentionsIn(const QString &folder, const QStringList &patterns)
{
    static const QRegularExpression quoted(
            uR"re("(?:qrc:/assets/|assets/)?((?:images|anim)/[A-Za-z0-9_./-]+\.(?:png|svg|jpg|jpeg|gif|json|webp))")re"_s);
    QList<Mention> found;
    QDirIterator files(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const QString text = QString::fromUtf8(file.readLine());
            // Comments show made-up names by way of example.
            if (text.trimmed().startsWith(u"//"_s))
                continue;
            for (const QRegularExpressionMatch &match : quoted.globalMatch(text))
                found.append({path, line, match.captured(1)});
        }
    }
    return found;
}

}

class tst_AssetPaths : public QObject
{
    Q_OBJECT

private slots:
    void namedAssetsExist_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("patterns");
        QTest::newRow("pages and kit") << u"qml"_s << QStringList{u"*.qml"_s};
        QTest::newRow("controllers and services") << u"src"_s << QStringList{u"*.cpp"_s, u"*.h"_s};
    }

    void namedAssetsExist()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, patterns);
        const QList<Mention> mentions = mentionsIn(QStringLiteral(CORVID_SOURCE_DIR "/") + folder, patterns);
        QVERIFY2(mentions.size() > 10, "the scan found hardly any pictures: is the pattern still right?");
        QStringList missing;
        for (const Mention &mention : mentions)
            if (!QFile::exists(u":/assets/"_s + mention.path))
                missing << u"%1:%2: %3"_s.arg(mention.file.section(u'/', -3), QString::number(mention.line),
                                              mention.path);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(tst_AssetPaths)
#include "tst_asset_paths.moc"
