/*
 * Keeps a one-pixel-per-module image that is encoded only when the text changes, so a repaint just
 * scales and centres it.
 */
#include "kit/qr_code_item.h"

#include "kit/qr_code.h"

#include <QPainter>
#include <cmath>

QrCodeItem::QrCodeItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setFillColor(Qt::white);
}

void QrCodeItem::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    m_code = QrCode::encode(text);
    emit textChanged();
    update();
}

void QrCodeItem::paint(QPainter *painter)
{
    if (m_code.isNull())
        return;
    const qreal side = std::min(width(), height());
    // Whole pixels per module where there is room, so no module is blurred.
    const qreal module = side >= m_code.width() ? std::floor(side / m_code.width()) : side / m_code.width();
    // A 33-module code in a 200 by 200 item gets floor(200 / 33) = 6 per module, so it is drawn
    // 198 wide with a margin of 1 on each side.
    const qreal drawn = module * m_code.width();
    const QRectF target((width() - drawn) / 2, (height() - drawn) / 2, drawn, drawn);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(target, m_code);
}
