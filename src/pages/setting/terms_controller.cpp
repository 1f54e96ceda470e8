/*
 * Reads the privacy policy from the Qt resources and puts the body style in front of its closing
 * head tag.
 */
#include "pages/setting/terms_controller.h"

#include <QFile>

using namespace Qt::StringLiterals;

TermsController::TermsController(QObject *parent)
    : PageController(parent)
{
}

QString TermsController::styledDocument(const QColor &color, qreal pixelSize)
{
    QFile file(u":/assets/docs/privacy_policy.html"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The size is rounded to whole pixels, so 13.5 gives 14px.
    const QString style = u"<style>body { color: %1; font-weight: 400; font-size: %2px; }</style>"_s
                                  .arg(color.name(), QString::number(qRound(pixelSize)));
    QString html = QString::fromUtf8(file.readAll());
    return html.replace(u"</head>"_s, style + u"</head>"_s);
}
