#pragma once

// Console lines as a page writes them (the request object encoded twice)
// and the replies a page function receives, for the bridge's tests.

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QString>
#include <QVariantMap>

namespace BridgeLine {

// JSON text as a JSON string: a console line of the text written as is
// (integers beyond a double's, say).
inline QString ofText(const QString &objectText)
{
    const QJsonArray wrapped{objectText};
    const QByteArray outer = QJsonDocument(wrapped).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(outer.mid(1, outer.size() - 2));   // the string out of its array
}

// The request object as JSON text, then that text as a JSON string.
inline QString of(const QVariantMap &request)
{
    return ofText(QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(request)).toJson(QJsonDocument::Compact)));
}

// What a reply script hands its page function: the function's name and its
// one argument, run in a script engine as the page would.
struct Delivered
{
    QString function;
    QString argument;

    QJsonObject object() const { return QJsonDocument::fromJson(argument.toUtf8()).object(); }
};

inline Delivered run(const QString &script)
{
    static const QRegularExpression call(QStringLiteral(R"(^window\.(_[A-Za-z0-9]+)\(')"));
    const auto match = call.match(script);
    if (!match.hasMatch())
        return {};
    QJSEngine engine;
    engine.evaluate(QStringLiteral("var window = {}; var got = null; window.%1 = function (t) { got = t; };")
                        .arg(match.captured(1)));
    const QJSValue result = engine.evaluate(script + QStringLiteral("; got"));
    if (result.isError() || !result.isString())
        return {match.captured(1), QString()};
    return {match.captured(1), result.toString()};
}

}
