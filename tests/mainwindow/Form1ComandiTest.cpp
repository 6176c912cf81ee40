// The file commands of the toolbar with scripted dialogs: save question, title, flags, files.
#include "support/FifoSorvegliata.h"
#include "support/FinestraDiProva.h"
#include "support/FinestraPerBuild.h"

#include "platform/CasellaTesto.h"
#include "platform/ListaDiscesa.h"
#include "platform/MessageBox.h"
#include "platform/PulsanteOpzione.h"
#include "platform/PuntatoreMouse.h"
#include "record/FileProgrammazione.h"
#include <QTabWidget>
#include <QWindow>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Matched in full by domande(), so a change to the wording of the question would make the count
// drop to zero.
const QString domanda = QStringLiteral("Salvare le modifiche apportate ?");
const QString titoloNuovo = QStringLiteral("Programmazione Quorvane SMS -  [ Nuovo file ]");

// The named title ends with a blank after the bracket and titoloNuovo does not. The tests compare
// whole strings, so that blank matters.
QString titoloCon(const QString& nome) {
    return QStringLiteral("Programmazione Quorvane SMS -  [ ") + nome + QStringLiteral(" ] ");
}

// A file that cannot be opened gives an empty array, the same as an empty file. Callers therefore
// compare with a known content or size, so that a missing file fails the check.
QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE here leaves only this helper: the calling test goes on even if the file could not be
// created. The data reaches the disk when f is destroyed at the end of the function.
void scrivi(const QString& percorso, const QByteArray& contenuto) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}

// Googletest builds a new fixture, and so a new window, for each test. A test first fills the
// scripted answers (messaggi.risposte for message boxes, file.scelte for file dialogs), then calls
// Command1_Click with the button's index: 0 exit, 2 new, 3 open, 4 save, 5 save as. The lists
// called mostrati grow through the whole test, so expected sizes are running totals unless a test
// says otherwise.
class Form1Comandi : public ::testing::Test {
protected:
    void SetUp() override { f = &prova.avvia(); }

    // Counts the save question alone; exit questions and error messages in the same list are
    // passed over.
    int domande() const {
        int n = 0;
        for (const MessaggioMostrato& m : prova.messaggi.mostrati)
            if (m.testo == domanda) ++n;
        return n;
    }

    FinestraDiProva prova;
    // Points at the window that prova started, so it is not to be used after prova is gone.
    Form1* f = nullptr;
};

} // namespace

TEST_F(Form1Comandi, SaveRightAfterNewWritesNothing) {
    f->Command1_Click(4);
    EXPECT_TRUE(prova.file.mostrati.empty());
    EXPECT_EQ(f->windowTitle(), titoloNuovo);
    EXPECT_TRUE(QDir(prova.cartella()).entryList({QStringLiteral("*.prg")}).isEmpty());
}

TEST_F(Form1Comandi, SaveOfANewConfigurationAsksForANameThenSavesIntoIt) {
    const QString percorso = prova.percorso(QStringLiteral("impianto.prg"));
    f->Text5[0]->impostaTesto("Rossi Mario");
    f->Option2[3]->impostaValore(true);
    prova.file.scelte = {percorso};
    f->Command1_Click(4);

    ASSERT_EQ(prova.file.mostrati.size(), 1u);
    const FileScriptati::Mostrato& d = prova.file.mostrati[0];
    EXPECT_TRUE(d.salva);
    EXPECT_EQ(d.impostazioni.InitDir, prova.cartella());
    EXPECT_EQ(d.impostazioni.Filter, QStringLiteral("File di Programmazione (.prg)|*.prg"));
    EXPECT_EQ(d.impostazioni.FilterIndex, 1);
    // Only the bits of the mask are required; the comparison lets further flags be set as well.
    EXPECT_EQ(d.impostazioni.Flags & 0x1802, 0x1802);
    EXPECT_EQ(d.impostazioni.DefaultExt, QString()); // only the 640x480 build adds "prg"

    EXPECT_EQ(f->windowTitle(), titoloCon(QStringLiteral("impianto.prg")));
    EXPECT_EQ(f->nomeFile, percorso);
    EXPECT_FALSE(f->fileNuovo);
    EXPECT_EQ(f->datiModificati, 0);
    const QByteArray salvato = leggi(percorso);
    // This has to be an ASSERT: the next check builds a view of exactly 1276 bytes on the buffer,
    // and a shorter file would make it read past the end.
    ASSERT_EQ(salvato.size(), 1276);
    EXPECT_EQ(LeggiProgrammazione(std::string_view(salvato.constData(), 1276)),
              f->configurazione());

    // Nothing changed since: a second "Salva" writes nothing.
    QFile::remove(percorso);
    // The file was removed just before, so any write would show by creating it again.
    f->Command1_Click(4);
    EXPECT_FALSE(QFile::exists(percorso));
    // After a change it writes into the same file without a dialog.
    f->Text7->impostaTesto("X1");
    f->Command1_Click(4);
    EXPECT_EQ(prova.file.mostrati.size(), 1u);
    // Text7 is stored from byte 1170; two bytes are enough to see that the new text, not the old
    // one, was written.
    EXPECT_EQ(leggi(percorso).mid(1170, 2), QByteArray("X1"));
}

TEST_F(Form1Comandi, OpenReadsTheFileAndNamesIt) {
    DatiProgrammazione d;
    d.cognomeNome = "Bianchi";
    d.codicePeriferica = "12";
    // Taken from the list itself, so that the test holds whatever entries the list has. The last
    // entry is used because the first is the one a new configuration starts with.
    d.numeroCentroServizi = f->Combo1->itemText(f->Combo1->count() - 1).toStdString();
    d.numeri[22] = {"0212345", TipoNumero::OPT};
    d.note = "riga uno\r\nriga due";
    const QString percorso = prova.percorso(QStringLiteral("cliente.prg"));
    const std::string bytes = ScriviProgrammazione(d);
    // The 5000 extra bytes after the record must be ignored: the configuration read back still has
    // to equal d.
    scrivi(percorso, QByteArray(bytes.data(), qsizetype(bytes.size())) + QByteArray(5000, 'z'));

    prova.file.scelte = {percorso};
    f->Command1_Click(3);
    EXPECT_FALSE(prova.file.mostrati.at(0).salva);
    EXPECT_EQ(f->configurazione(), d);
    EXPECT_EQ(f->windowTitle(), titoloCon(QStringLiteral("cliente.prg")));
    EXPECT_EQ(f->datiModificati, 0);
    EXPECT_FALSE(f->fileNuovo);
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
}

TEST_F(Form1Comandi, FileBytesComeBackUnchanged) {
    // Starts from a full record of 0x80 bytes, so the places that no field below fills are
    // compared too when the file is saved again.
    std::string bytes(1276, '\x80');
    // Replaces as many bytes as the text has, so the record keeps its 1276 bytes and nothing after
    // the text moves.
    auto metti = [&](std::size_t posizione, const std::string& testo) {
        bytes.replace(posizione, testo.size(), testo);
    };
    metti(0, "\x81\x8d\xe8\xff\x92\xa0 ok\t");                   // Text5(0)
    metti(155, "uno\r\ndue\nTre\rquattro\xa0\x81\t\x01 fine\r"); // the notes
    // The literal is split because a hex escape takes every hex digit that follows: written
    // together, the "b" would become part of the escape.
    metti(1176, "a\xa0\xa0"
                "b\r\n\r\nc"); // Text6
    // Sets bytes 970 to 993 to the character '0', in place of the 0x80 filler.
    for (int k = 0; k < 24; ++k)
        bytes[std::size_t(970 + k)] = '0';
    metti(455, f->Combo1->itemText(0).toStdString());
    const QString percorso = prova.percorso(QStringLiteral("estero.prg"));
    scrivi(percorso, QByteArray(bytes.data(), 1276));

    // Two choices, since both commands show a dialog: the first answers the open, the second the
    // save under the same name.
    prova.file.scelte = {percorso, percorso};
    f->Command1_Click(3);
    EXPECT_EQ(f->Text5[0]->testo(), "\x81\x8d\xe8\xff\x92\xa0 ok\t");
    EXPECT_EQ(f->Text5[6]->testo(), "uno\r\ndue\nTre\rquattro\xa0\x81\t\x01 fine\r");
    f->Command1_Click(5);
    EXPECT_EQ(leggi(percorso), QByteArray(bytes.data(), 1276));
}

TEST_F(Form1Comandi, NewPutsBackEveryDefault) {
    for (CasellaTesto* c : f->Text1)
        c->impostaTesto("C");
    for (CasellaTesto* c : f->Text2)
        c->impostaTesto("m");
    // Even rows select Option4 and odd rows Option3, so the return to Option1 is tested from both
    // of the other choices. For example k = 0 sets Option4[0] and k = 1 sets Option3[1].
    for (std::size_t k = 0; k < f->Text3.size(); ++k) {
        f->Text3[k]->impostaTesto("1");
        (k % 2 ? f->Option3 : f->Option4)[k]->impostaValore(true);
    }
    for (CasellaTesto* c : f->Text4)
        c->impostaTesto("i");
    for (CasellaTesto* c : f->Text5)
        c->impostaTesto("u");
    for (CasellaTesto* c : {f->Text6, f->Text7, f->Text8})
        c->impostaTesto("1");
    // The list and the tab are moved away from their first entry; otherwise the checks for index 0
    // at the end would pass without "Nuovo" doing anything.
    f->Combo1->setCurrentIndex(f->Combo1->count() - 1);
    f->SSTab1->setCurrentIndex(2);

    // The edits above raise the save question; "No" lets the command go on and drop them.
    prova.messaggi.risposte = {Risposta::no};
    f->Command1_Click(2);
    DatiProgrammazione predefiniti;
    // A default DatiProgrammazione does not hold the list's first entry, which a new configuration
    // does have, so it is filled in before comparing.
    predefiniti.numeroCentroServizi = f->Combo1->itemText(0).toStdString();
    EXPECT_EQ(f->configurazione(), predefiniti);
    // Looks at the buttons themselves as well, so that a row with two of them selected would be
    // noticed.
    for (std::size_t k = 0; k < f->Text3.size(); ++k)
        EXPECT_TRUE(f->Option1[k]->isChecked() && !f->Option3[k]->isChecked() &&
                    !f->Option4[k]->isChecked());
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
    // The focus goes into the first field, whose tab comes to the front.
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->focusWidget(), f->Text5[0]->editore());
}

TEST_F(Form1Comandi, SaveQuestionAnswers) {
    // Cancel: nothing changes.
    f->Text4[2]->impostaTesto("allarme");
    prova.messaggi.risposte = {Risposta::annulla};
    f->Command1_Click(2);
    EXPECT_EQ(f->Text4[2]->testo(), "allarme");
    // The flag is -1 with unsaved changes and 0 without, so tests compare with -1 and not with 1
    // or true.
    EXPECT_EQ(f->datiModificati, -1);
    ASSERT_EQ(prova.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(prova.messaggi.mostrati[0].stile, 19);
    EXPECT_EQ(prova.messaggi.mostrati[0].titolo, QStringLiteral("Avviso"));

    // Yes and a good save: "Nuovo" goes on.
    const QString percorso = prova.percorso(QStringLiteral("salvato.prg"));
    prova.messaggi.risposte = {Risposta::si};
    prova.file.scelte = {percorso};
    f->Command1_Click(2);
    EXPECT_EQ(prova.file.mostrati.size(), 1u);
    // Text4 fields lie 16 bytes apart from byte 474, so Text4[2] starts at 474 + 32 = 506. The
    // file must hold the edit although the window has been emptied by then.
    EXPECT_EQ(leggi(percorso).mid(474 + 2 * 16, 7), QByteArray("allarme"));
    EXPECT_EQ(f->Text4[2]->testo(), "");
    EXPECT_EQ(f->windowTitle(), titoloNuovo);
    EXPECT_EQ(f->datiModificati, 0);

    // The same before "Apri...": the open dialog follows the save.
    f->Text4[2]->impostaTesto("sirena");
    prova.messaggi.risposte = {Risposta::si};
    // The choices are used in order: the path goes to the save dialog, and nullopt cancels the
    // open dialog that follows. With the one dialog shown earlier this makes three, at indexes 1
    // (save) and 2 (open) for this command.
    prova.file.scelte = {percorso, std::nullopt};
    f->Command1_Click(3);
    ASSERT_EQ(prova.file.mostrati.size(), 3u);
    EXPECT_TRUE(prova.file.mostrati[1].salva);
    EXPECT_FALSE(prova.file.mostrati[2].salva);
    EXPECT_EQ(leggi(percorso).mid(474 + 2 * 16, 6), QByteArray("sirena"));
    EXPECT_EQ(f->datiModificati, 0);

    // No: goes on without writing.
    f->Text4[2]->impostaTesto("allarme");
    prova.messaggi.risposte = {Risposta::no};
    f->Command1_Click(2);
    EXPECT_EQ(prova.file.mostrati.size(), 3u);
    EXPECT_EQ(f->Text4[2]->testo(), "");
    EXPECT_EQ(leggi(percorso).mid(474 + 2 * 16, 6), QByteArray("sirena"));
    // One question for each of the four commands: Cancel, Yes, Yes, No.
    EXPECT_EQ(domande(), 4);
}

TEST_F(Form1Comandi, OpenOfAnUnreadableFileKeepsTheFieldsAndNamesTheFile) {
    f->Text7->impostaTesto("ABC");
    // Clears the flag by hand so that no save question comes first, and the error is the only
    // message in the list.
    f->datiModificati = 0;
    const QString percorso = prova.percorso(QStringLiteral("manca.prg"));
    prova.file.scelte = {percorso};
    QString titoloDurante;
    // Runs while the message box is up, the only moment at which the order of title and read can
    // be seen from outside.
    prova.messaggi.durante = [&] { titoloDurante = f->windowTitle(); };
    f->Command1_Click(3);
    EXPECT_EQ(titoloDurante, titoloCon(QStringLiteral("manca.prg"))) << "title set before reading";
    ASSERT_EQ(prova.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(prova.messaggi.mostrati[0].testo,
              QStringLiteral("Impossibile aprire il file: ") + percorso);
    EXPECT_EQ(prova.messaggi.mostrati[0].stile, 0);
    EXPECT_EQ(prova.messaggi.mostrati[0].titolo, QStringLiteral("Quorvane"));
    EXPECT_EQ(f->Text7->testo(), "ABC");
    EXPECT_EQ(f->windowTitle(), titoloCon(QStringLiteral("manca.prg")));
    EXPECT_EQ(f->datiModificati, 0);
    EXPECT_FALSE(f->fileNuovo);
    // After a change, "Salva" writes that configuration into the named file.
    f->Text7->impostaTesto("ABD");
    // The failed open has already made the missing file the current one, so this save needs no
    // dialog and creates it at the full record size.
    f->Command1_Click(4);
    EXPECT_EQ(leggi(percorso).size(), 1276);
}

// "Apri..." of a special file gives the open message at once and keeps the fields.
TEST_F(Form1Comandi, OpenOfAPipeAFolderOrADeviceReturnsAtOnce) {
    const QString tubo = prova.percorso(QStringLiteral("tubo.prg"));
    // Opening a pipe for reading normally waits until a writer comes, and /dev/zero never reaches
    // an end. A plain open and read would hang the test on either of them.
    FifoSorvegliata fifo(QFile::encodeName(tubo).toStdString());
    ASSERT_TRUE(fifo.creata);
    const QString cartella = prova.percorso(QStringLiteral("cartella.prg"));
    ASSERT_TRUE(QDir().mkdir(cartella));
    f->Text5[3]->impostaTesto("Milano");
    const DatiProgrammazione prima = f->configurazione();
    prova.messaggi.risposte = {Risposta::no}; // to the save question, asked the first time
    for (const QString& nome : {tubo, cartella, QStringLiteral("/dev/zero")}) {
        prova.file.scelte = {nome};
        f->Command1_Click(3);
        // The last message is taken, not the first, because the first pass also has the save
        // question in the list.
        EXPECT_EQ(prova.messaggi.mostrati.back().testo,
                  QStringLiteral("Impossibile aprire il file: ") + nome);
        EXPECT_EQ(f->configurazione(), prima) << nome.toStdString();
        EXPECT_EQ(f->windowTitle(), titoloCon(QFileInfo(nome).fileName()));
    }
    // No reader may be left waiting on the pipe, for instance in a thread that outlives the
    // command.
    EXPECT_FALSE(fifo.lettoreInAttesa());
}

TEST_F(Form1Comandi, AFailedSaveKeepsTheFlagAndTheOldFile) {
    const QString percorso = prova.percorso(QStringLiteral("vecchio.prg"));
    scrivi(percorso, QByteArray("contenuto precedente"));
    f->Text5[1]->impostaTesto("nuovo");

    // A file size limit below 1276 bytes makes the write fail after a good open.
    rlimit vecchio{};
    getrlimit(RLIMIT_FSIZE, &vecchio);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write return an error, which is the case wanted here.
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = vecchio;
    // Only the soft limit is lowered; the hard one stays, so an ordinary user can raise it again
    // afterwards.
    limite.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &limite);
    prova.file.scelte = {percorso};
    f->Command1_Click(5);
    // Put back before any check, because the limit holds for the whole process and would also stop
    // other files from growing past 100 bytes.
    setrlimit(RLIMIT_FSIZE, &vecchio);
    std::signal(SIGXFSZ, segnale);

    EXPECT_EQ(leggi(percorso), QByteArray("contenuto precedente"));
    ASSERT_EQ(prova.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(prova.messaggi.mostrati[0].testo,
              QStringLiteral("Impossibile aprire il file: ") + percorso);
    EXPECT_EQ(f->datiModificati, -1);
    EXPECT_EQ(f->windowTitle(), titoloCon(QStringLiteral("vecchio.prg")));
    EXPECT_FALSE(f->fileNuovo);
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // raise the count.
    EXPECT_EQ(QDir(prova.cartella()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no temporary file left";

    // An open that fails at once: the folder in the name is a file.
    const QString impossibile = percorso + QStringLiteral("/dentro.prg");
    prova.file.scelte = {impossibile};
    f->Command1_Click(5);
    EXPECT_EQ(prova.messaggi.mostrati.back().testo,
              QStringLiteral("Impossibile aprire il file: ") + impossibile);
    EXPECT_EQ(f->datiModificati, -1);

    // A file that nobody may write, root included: the usual message alone, the file as it
    // was.
    QFile::setPermissions(percorso, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    prova.file.scelte = {percorso};
    f->Command1_Click(5);
    EXPECT_EQ(prova.messaggi.mostrati.back().testo,
              QStringLiteral("Impossibile aprire il file: ") + percorso);
    EXPECT_EQ(leggi(percorso), QByteArray("contenuto precedente"));
    EXPECT_EQ(f->datiModificati, -1);
}

TEST_F(Form1Comandi, SaveWritesIntoTheFileEveryLinkNames) {
    const QString percorso = prova.percorso(QStringLiteral("impianto.prg"));
    const QString altroNome = prova.percorso(QStringLiteral("copia.prg"));
    scrivi(percorso, QByteArray("contenuto precedente"));
    // A hard link gives one file two names. A save that wrote a new file and renamed it over
    // impianto.prg would leave copia.prg with the old bytes, so the two reads at the end would
    // differ.
    ASSERT_EQ(
        ::link(QFile::encodeName(percorso).constData(), QFile::encodeName(altroNome).constData()),
        0);
    f->Text5[1]->impostaTesto("nuovo");
    prova.file.scelte = {percorso};
    f->Command1_Click(5);
    f->Text5[0]->impostaTesto("Rossi");
    // The first save went through "Salva come..." and this one goes straight to the current file;
    // both have to keep the link.
    f->Command1_Click(4);
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    EXPECT_EQ(leggi(altroNome), leggi(percorso));
    EXPECT_EQ(leggi(altroNome).left(5), QByteArray("Rossi"));
}

TEST_F(Form1Comandi, TitleShowsAnyFileNameAsItIs) {
    // Qt treats "[*]" in a window title as the place of its modified mark and removes it from what
    // is shown. A file name may contain these characters, so they have to survive.
    const QString nome = QStringLiteral("prova [*] 1.prg");
    prova.file.scelte = {prova.percorso(nome)};
    f->Command1_Click(5);
    ASSERT_NE(f->windowHandle(), nullptr);
    // Asks the QWindow, since windowTitle() gives back the text as it was set, before Qt handles
    // the placeholder.
    EXPECT_EQ(f->windowHandle()->title(), titoloCon(nome)); // what the title bar shows
}

TEST(Form1ComandiQuorvane1, SaveDialogAddsTheDefaultExtension) {
    FinestraDiProva prova(Profilo::Quorvane1);
    Form1& f = prova.avvia();
    // Both dialogs are cancelled: only the settings they were opened with matter, first for "Salva
    // come...", then for "Apri...".
    prova.file.scelte = {std::nullopt, std::nullopt};
    f.Command1_Click(5);
    f.Command1_Click(3);
    ASSERT_EQ(prova.file.mostrati.size(), 2u);
    EXPECT_EQ(prova.file.mostrati[0].impostazioni.DefaultExt, QStringLiteral("prg"));
    EXPECT_EQ(prova.file.mostrati[1].impostazioni.DefaultExt, QString());
}

TEST_F(Form1Comandi, ADisabledMainWindowDoesNotClose) {
    // A secondary window holds it disabled (a print from the toolbar, a transfer, ...).
    f->Text6->impostaTesto("m");
    f->setEnabled(false);
    // close() returns false when the window refuses the event. The edit above would normally raise
    // the save question, so the empty message list shows that the refusal comes before it.
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    EXPECT_TRUE(f->isVisible());
    f->setEnabled(true);
}

TEST_F(Form1Comandi, ClosingAsksTheQuestionsOfItsState) {
    // Counts the unload signal over the whole test. The final value of 1 shows that the refused
    // attempts did not emit it.
    QSignalSpy fine(f, &Form1::Form_Unload);
    // Nothing changed: only the exit question; No keeps the program running.
    prova.messaggi.risposte = {Risposta::no};
    f->Command1_Click(0);
    ASSERT_EQ(prova.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(prova.messaggi.mostrati[0].testo,
              QStringLiteral("Si vuol terminare l'esecuzione del programma?"));
    EXPECT_EQ(prova.messaggi.mostrati[0].stile, 36);
    EXPECT_EQ(prova.messaggi.mostrati[0].titolo, QStringLiteral("Fine Programma"));
    EXPECT_TRUE(f->isVisible());

    // Changes and Cancel: open, nothing more asked. Escape in a box leads there too.
    f->Text6->impostaTesto("m");
    prova.messaggi.risposte = {Risposta::annulla};
    f->activateWindow();
    // Keyboard focus works only in an active window, and activation arrives later through the
    // event loop, so the test waits for it before sending the key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->Text5[2]->setFocus();
    QTest::keyClick(f->Text5[2]->editore(), Qt::Key_Escape);
    EXPECT_EQ(prova.messaggi.mostrati.size(), 2u);
    EXPECT_TRUE(f->isVisible());

    // Changes, Yes, the save dialog cancelled: the exit question still comes, Yes ends.
    prova.messaggi.risposte = {Risposta::si, Risposta::si};
    prova.file.scelte = {std::nullopt};
    f->close();
    EXPECT_EQ(prova.messaggi.mostrati.size(), 4u);
    EXPECT_EQ(prova.file.mostrati.size(), 1u);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(fine.count(), 1);
}

namespace {

// Adds nothing to its base, but gives these tests a suite name of their own, to which the two
// profiles are attached at the end.
class Form1SiSenzaSalvataggio : public FinestraPerBuild {};

// "Sì" to the save question, then no save: the command ends as "Annulla" would, so the edits
// that the user asked to keep are still there, and can still be saved.
TEST_P(Form1SiSenzaSalvataggio, NewAndOpenEndWithTheEditsKept) {
    const QString unFile = prova->percorso(QStringLiteral("file.prg"));
    scrivi(unFile, QByteArray("x"));
    const QString impossibile = unFile + QStringLiteral("/dentro.prg"); // its folder is a file
    const QString altro = prova->percorso(QStringLiteral("altro.prg"));
    DatiProgrammazione suDisco;
    suDisco.cognomeNome = "Altro";
    const std::string bytes = ScriviProgrammazione(suDisco);
    scrivi(altro, QByteArray(bytes.data(), qsizetype(bytes.size())));

    struct Caso {
        const char* come;
        int comando;
        // What the save dialog returns; none where "Salva" writes into the current file.
        std::optional<std::optional<QString>> sceltaSalva;
    };
    // In this order: the failed "Salva come..." leaves a current file whose save fails too.
    const Caso casi[] = {
        {"Nuovo, save dialog cancelled", 2, std::optional<QString>()},
        {"Apri..., save dialog cancelled", 3, std::optional<QString>()},
        {"Nuovo, the chosen file cannot be written", 2, impossibile},
        {"Apri..., the current file cannot be written", 3, std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        // The texts are entered again on each pass, so the flag is set whatever the pass before
        // left.
        f->Text5[0]->impostaTesto(c.come);
        f->Text4[6]->impostaTesto("batteria");
        const DatiProgrammazione prima = f->configurazione();
        const QString titolo = f->windowTitle();
        // The lists keep growing over the cases, so each pass compares with the sizes it started
        // from.
        const std::size_t dialoghi = prova->file.mostrati.size();
        const std::size_t messaggi = prova->messaggi.mostrati.size();
        prova->messaggi.risposte = {Risposta::si, Risposta::ok};
        prova->file.scelte.clear();
        if (c.sceltaSalva) prova->file.scelte.push_back(*c.sceltaSalva);
        // Should an open dialog come up wrongly, it would load this valid file, and the comparison
        // with prima would fail as well as the dialog count.
        prova->file.scelte.push_back(altro); // for an open dialog, if one came

        f->Command1_Click(c.comando);
        const std::size_t salvataggi = c.sceltaSalva ? 1 : 0;
        ASSERT_EQ(prova->file.mostrati.size(), dialoghi + salvataggi) << "no open dialog";
        if (c.sceltaSalva) {
            EXPECT_TRUE(prova->file.mostrati.back().salva);
        }
        EXPECT_EQ(f->configurazione(), prima);
        EXPECT_EQ(f->datiModificati, -1);
        // True when a save was tried and failed: the current file was used, or a path was chosen.
        // The first case gives one dialog and one message, the question; the last gives no dialog
        // and two messages, the question and the error.
        const bool fallito = !c.sceltaSalva || c.sceltaSalva->has_value();
        ASSERT_EQ(prova->messaggi.mostrati.size(), messaggi + (fallito ? 2 : 1));
        if (fallito) {
            EXPECT_EQ(prova->messaggi.mostrati.back().testo,
                      QStringLiteral("Impossibile aprire il file: ") + impossibile);
        } else {
            // Checked only after a cancelled dialog, because a failed "Salva come..." does put the
            // chosen name in the title.
            EXPECT_EQ(f->windowTitle(), titolo);
        }
    }

    // Closing: after the failed save the exit question still comes, and "No" keeps the
    // window and the edits.
    prova->messaggi.risposte = {Risposta::si, Risposta::ok, Risposta::no};
    const DatiProgrammazione prima = f->configurazione();
    EXPECT_FALSE(f->close());
    ASSERT_GE(prova->messaggi.mostrati.size(), 3u);
    EXPECT_EQ(prova->messaggi.mostrati.back().testo,
              QStringLiteral("Si vuol terminare l'esecuzione del programma?"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->configurazione(), prima);

    // A good save afterwards keeps them.
    const QString buono = prova->percorso(QStringLiteral("buono.prg"));
    prova->file.scelte = {buono};
    f->Command1_Click(5);
    EXPECT_EQ(LeggiProgrammazione(leggi(buono).toStdString()), prima);
}

// Runs the suite once for each of the two profiles, with nomeBuild supplying the names of the
// instances.
INSTANTIATE_TEST_SUITE_P(DueBuild, Form1SiSenzaSalvataggio,
                         ::testing::Values(Profilo::Quorvane2, Profilo::Quorvane1), nomeBuild);

} // namespace
