#pragma once

#include <QString>
#include <optional>

// What the start-up notice dialog shows: a warning titled "reminder_title"
// with the server's text, a close button and, when the notice names an
// address, an action button that opens it in the external browser and
// leaves the dialog open.
struct ServerNotice
{
    QString title;
    QString message;
    QString buttonText;
    QString url;

    bool hasAction() const { return !url.isEmpty(); }

    // The notice in the server's text, or nothing when the text is no JSON
    // object of the notice's members or the notice is not enabled.
    static std::optional<ServerNotice> fromText(const QString &text);
};
