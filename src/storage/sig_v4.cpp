/*
 * Builds an AWS Signature Version 4 Authorization value through a chain of text and hash steps.
 * The request is flattened into a canonical text, whose SHA-256 joins the time and scope in the
 * string to sign; a key derived from the secret, day, region and service then signs that string.
 * Nothing is kept between calls, so every step must be given the same time and scope. The header
 * lines and the list of signed names come from one sorting helper, which keeps them in step.
 */
#include "storage/sig_v4.h"

#include <QCryptographicHash>
#include <algorithm>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace SigV4 {

namespace {

// The day is taken in UTC: 01:00 at UTC+2 still belongs to the day before.
QByteArray dateStamp(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

QByteArray credentialScope(const QDateTime &time, const Scope &scope)
{
    return dateStamp(time) + '/' + scope.region + '/' + scope.service + "/aws4_request";
}

// Header values signed as sent, with runs of blanks inside folded to one.
QByteArray canonicalValue(const QByteArray &value)
{
    return value.simplified();
}

QList<QPair<QByteArray, QByteArray>> sortedHeaders(const Request &request)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    for (const auto &[name, value] : request.headers)
        headers.append({name.toLower().trimmed(), canonicalValue(value)});
    // Stable, so headers with equal lower-case names stay in the order the request gave them.
    std::stable_sort(headers.begin(), headers.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return headers;
}

}

QByteArray sha256Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray hmacSha256(const QByteArray &key, const QByteArray &data)
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char *>(data.constData()),
         std::size_t(data.size()), mac, &length);
    // Raw bytes, 32 for SHA-256, not hex: signingKey feeds each result back in as the next key.
    const QByteArray result(reinterpret_cast<const char *>(mac), int(length));
    OPENSSL_cleanse(mac, sizeof mac);
    return result;
}

QByteArray amzDate(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

QByteArray uriEncode(const QByteArray &text, bool keepSlash)
{
    return text.toPercentEncoding(keepSlash ? QByteArray("/~") : QByteArray("~"));
}

QByteArray signedHeaders(const Request &request)
{
    QList<QByteArray> names;
    for (const auto &header : sortedHeaders(request))
        names << header.first;
    return names.join(';');
}

QByteArray canonicalRequest(const Request &request)
{
    QList<QPair<QByteArray, QByteArray>> query;
    for (const auto &[name, value] : request.query)
        query.append({uriEncode(name, false), uriEncode(value, false)});
    // Sorted after encoding, by name and then by value, because the signed order is that of the
    // encoded bytes.
    std::sort(query.begin(), query.end());
    QList<QByteArray> queryParts;
    for (const auto &[name, value] : query)
        queryParts << name + '=' + value;

    QByteArray headers;
    for (const auto &[name, value] : sortedHeaders(request))
        headers += name + ':' + value + '\n';

    const QByteArray path = request.path.isEmpty() ? QByteArray("/") : uriEncode(request.path, true);
    // Each header line already ends in a newline, so the extra one makes the blank line required
    // before the signed names.
    return request.method + '\n' + path + '\n' + queryParts.join('&') + '\n' + headers + '\n'
           + signedHeaders(request) + '\n' + request.payloadHash;
}

QByteArray stringToSign(const QByteArray &canonical, const QDateTime &time, const Scope &scope)
{
    return "AWS4-HMAC-SHA256\n" + amzDate(time) + '\n' + credentialScope(time, scope) + '\n' + sha256Hex(canonical);
}

QByteArray signingKey(const QByteArray &secretKey, const QDateTime &time, const Scope &scope)
{
    // Each result keys the next step, so the order date, region, service, terminator is fixed and
    // must match credentialScope.
    QByteArray key = hmacSha256("AWS4" + secretKey, dateStamp(time));
    key = hmacSha256(key, scope.region);
    key = hmacSha256(key, scope.service);
    return hmacSha256(key, "aws4_request");
}

QByteArray authorization(const Request &request, const QByteArray &accessKey, const QByteArray &secretKey,
                         const QDateTime &time, const Scope &scope)
{
    QByteArray key = signingKey(secretKey, time, scope);
    const QByteArray signature =
        hmacSha256(key, stringToSign(canonicalRequest(request), time, scope)).toHex();
    key.fill('\0');
    return "AWS4-HMAC-SHA256 Credential=" + accessKey + '/' + credentialScope(time, scope)
           + ", SignedHeaders=" + signedHeaders(request) + ", Signature=" + signature;
}

}
