/*
 * Builds a token description and wraps it in the instance record that deploys it. forDeployment
 * fills the body, toHash derives its hash from the escaped JSON text, and deploymentContext stores
 * that hash before writing the body into the record.
 */
#include "net/models/token_deploy_entity.h"

#include "core/bytes_util.h"
#include "net/context_data.h"

TokenDeployEntity TokenDeployEntity::forDeployment(const QString &name, const QString &symbol, const QString &info,
                                                   qint64 amountUnits, const QString &ownerAddress)
{
    TokenDeployEntity token;
    token.id = 0;
    token.instanceId = 0;
    token.name = name.trimmed();
    token.version = QStringLiteral("1.0");
    token.author = QString();
    token.instanceType = QStringLiteral("Token");
    token.symbol = symbol.trimmed();
    token.info = info.trimmed();
    token.logoUrl = QString();
    token.logoBase64 = QString();
    token.amount = amountUnits;
    token.initialAmount = amountUnits;
    token.initialTestNetAmount = 0;
    token.initialAddress = ownerAddress.trimmed();
    token.decimals = 9;
    token.tokenType = QStringLiteral("FIXED");
    token.tokenProtocol = QStringLiteral("NORMAL");
    token.protocol = ProtocolEntity::normal();
    return token;
}

QString TokenDeployEntity::toRawJson() const
{
    return ContextData::text(toJson());
}

QString TokenDeployEntity::toHashString() const
{
    TokenDeployEntity unhashed = *this;
    // The hash cannot cover itself, so it is cleared on a copy; hashing an already hashed body
    // gives the same result.
    unhashed.hash.reset();
    QString quoted = unhashed.toRawJson();
    // Backslashes go first, or those added before quotes would be doubled: {"id":0} becomes
    // {\"id\":0}.
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return QStringLiteral("Token{body=\"") + quoted + QStringLiteral("\"}");
}

QString TokenDeployEntity::toHash() const
{
    return QStringLiteral("0x") + BytesUtil::convertDataToHexStr(BytesUtil::black2b256(toHashString().toUtf8()));
}

WalletCrossInstanceListEntity TokenDeployEntity::deploymentContext(TokenDeployEntity body)
{
    // Must come before the lines below, which dereference the hash and write it into data.
    body.hash = body.toHash();
    WalletCrossInstanceListEntity context;
    context.appName = body.name;
    context.appVersion = QStringLiteral("1.0");
    context.symbol = body.symbol;
    context.info = body.info;
    context.instanceType = QStringLiteral("Token");
    context.minedTokenHash = body.hash;
    context.relatedTokensHash = {*body.hash};
    context.data = body.toRawJson();
    return context;
}
