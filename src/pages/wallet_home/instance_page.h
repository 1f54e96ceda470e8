#pragma once

#include <QString>

// The explorer page of a chain instance, opened in the in-app browser.
namespace InstancePage {

QString url(qint64 instanceId);
void open(qint64 instanceId);

}
