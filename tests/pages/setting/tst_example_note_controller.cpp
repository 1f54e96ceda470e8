/*
 * Opens the "/exampleNote" page through the shared page fixture, started without a chain, and
 * checks that its controller gives the note's English text.
 */
#include "pages/page_fixture.h"
#include "pages/setting/example_note_controller.h"

class tst_ExampleNoteController : public QObject
{
    Q_OBJECT

    PageFixture f;

private slots:
    void initTestCase() { QVERIFY(f.startWithoutChain()); }

    void noteIsTranslated()
    {
        auto *note = f.openRoute<ExampleNoteController>(QStringLiteral("/exampleNote"));
        QVERIFY(note);
        QCOMPARE(note->note(), QStringLiteral("A short note."));
    }
};

QTEST_MAIN(tst_ExampleNoteController)
#include "tst_example_note_controller.moc"
