#include "net/models/token_deploy_entity.h"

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
