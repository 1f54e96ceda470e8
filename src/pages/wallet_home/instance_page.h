#pragma once

#include <QString>

class Navigator;

// The explorer page of a chain instance, opened in the in-app browser.
namespace InstancePage {

QString url(qint64 instanceId);
void open(Navigator &navigator, qint64 instanceId);

}
