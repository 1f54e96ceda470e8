#pragma once

#include <QString>
#include <QtGlobal>

// Which network a request was asked for on. The count grows whenever one of
// the active network's bases (GlobalDefine) changes, so an answer asked for
// under an older count belongs to a network no longer active.
namespace NetworkGeneration {

quint64 current();
// Whether the address lies on one of the active network's four bases.
bool isNetworkAddress(const QString &url);
// The failure text of an answer dropped for that reason.
QString droppedMessage();

}
