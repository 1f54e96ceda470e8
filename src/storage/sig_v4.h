#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>

// AWS Signature Version 4 for one request whose payload hash is known
// (the whole body is hashed, nothing is streamed unsigned).
//
//   SigV4::Request request{.method = "PUT", .path = "/bucket/name.png", ...};
//   request.headers << qMakePair("host", "store.example:9000") << ...;
//   const QByteArray authorization = SigV4::authorization(request, keys, time);
//
// Header names are compared and signed in lower case; the caller sends the
// same headers (the Authorization header aside) with the same values.
namespace SigV4 {

struct Request
{
    QByteArray method;
    QByteArray path;                               // as sent, not yet percent-encoded
    QList<QPair<QByteArray, QByteArray>> query;    // decoded names and values
    QList<QPair<QByteArray, QByteArray>> headers;  // must hold host and x-amz-date
    QByteArray payloadHash;                        // lower-case hex SHA-256 of the body
};

struct Scope
{
    QByteArray region;
    QByteArray service;
};

QByteArray sha256Hex(const QByteArray &data);
QByteArray hmacSha256(const QByteArray &key, const QByteArray &data);
// The x-amz-date text of a moment (UTC, "yyyyMMddTHHmmssZ").
QByteArray amzDate(const QDateTime &time);
// Percent-encodes all but the unreserved characters; "/" stays when asked.
QByteArray uriEncode(const QByteArray &text, bool keepSlash);

QByteArray canonicalRequest(const Request &request);
QByteArray signedHeaders(const Request &request);
QByteArray stringToSign(const QByteArray &canonical, const QDateTime &time, const Scope &scope);
QByteArray signingKey(const QByteArray &secretKey, const QDateTime &time, const Scope &scope);
// The Authorization header's value.
QByteArray authorization(const Request &request, const QByteArray &accessKey, const QByteArray &secretKey,
                         const QDateTime &time, const Scope &scope);

}
