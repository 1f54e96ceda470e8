/*
 * Gives the note page its text by translating one fixed key.
 */
#include "pages/setting/example_note_controller.h"

#include "app/translator.h"

QString ExampleNoteController::note() const
{
    return services().translator->translate(QStringLiteral("example_note_text"));
}
