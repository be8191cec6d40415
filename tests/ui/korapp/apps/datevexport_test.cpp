// The built-in DATEV exports as a user runs them: from the Datev apps of a
// double-entry window, the form filled with keys and clicks, the save box
// answered, the file read by iconv and Python's csv.
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/services/idialoghiscript.h"
#include "base/services/msgmgr.h"
#include "base/services/posizionecella.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/datev/datevapps.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/datev/datevtestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/apps/appstestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/apps/menuaddons.h"
#include "ui/korapp/reportdialogs/dialoghiscript.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using journaltest::AmbienteFile;

// The save box: the given file, not shown; counts its openings.
class Salvataggio : public DialoghiTabelleNulli
{
public:
    // nomeFile is both input and output: the suggested name is kept before the test's own path
    // replaces it. Returning true stands for a confirmed box.
    bool DlgSaveAndDisplay(
        QString &nomeFile, bool &visualizza, const QString &, const QString &, QWidget *) override
    {
        ++aperture;
        proposto = nomeFile;
        nomeFile = destinazione;
        visualizza = false;
        return true;
    }
    QString destinazione;
    QString proposto;
    // Never reset within a test, so a later check can show that a cancelled form did not get as
    // far as the save box.
    int aperture = 0;
};

// The real script dialogs; the help asked for is recorded.
class DialoghiScriptAiuto : public DialoghiScript
{
public:
    void ShowHelp(const QString &nome) override { aiuti << nome; }
    QStringList aiuti;
};

// Plain ASCII, so bytes and characters agree when it is cut. Its first 60 characters end in
// "Zeichen h".
constexpr char kLunga[] = "Eine sehr lange Beschreibung, die mehr als sechzig Zeichen hat";

// Writes one field of an account row, counted from zero. The column is looked up by its XML name,
// so it must already exist in the table. The change is made on a local row and reaches the table
// through SetRiga.
void Imposta(KorCartella *c, int riga, const char *nomeXml, const char *valore)
{
    KDTabDati *conti = c->GetDataUnit(ContBase::ID_TAB_CONTI);
    TipoRiga r = conti->GetRigaList(RigaList::IdListaBase).At(riga);
    r.CampoDatiSetString(conti->TrovaNcdDaNomeXml(QLatin1String(nomeXml)),
                         QString::fromUtf8(valore));
    conti->GetRigaList(RigaList::IdListaBase).SetRiga(riga, r);
}

// Multi-currency with VAT, basic currency EUR, 2020, with the DATEV columns:
// a EUR transaction with ";" and an arrow (not in Windows-1252) in its text,
// one in USD at 1.2345678 and one with a 61-character text.
void Prepara(KorCartella *c)
{
    ContDoppia *app = AmbienteFile::App(c);
    app->datiBaseConta.dataInizio = QStringLiteral("20200101");
    app->datiBaseConta.dataFine = QStringLiteral("20201231");
    app->datiBaseConta.divisaBase = QStringLiteral("EUR");
    // Emptied first, so that row numbers are known: 1200 is row 0, 1210 row 1 and 4400 row 2.
    c->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    AmbienteFile::Aggiungi(
        c, ContBase::ID_TAB_CONTI, {{1011, "1200"}, {1012, "Bank"}, {1013, "1"}, {1050, "EUR"}});
    AmbienteFile::Aggiungi(c,
                           ContBase::ID_TAB_CONTI,
                           {{1011, "1210"}, {1012, "Bank USD"}, {1013, "1"}, {1050, "USD"}});
    AmbienteFile::Aggiungi(
        c, ContBase::ID_TAB_CONTI, {{1011, "4400"}, {1012, "Revenue"}, {1013, "4"}, {1050, "EUR"}});
    // The numbers are chosen for the range 20000 to 30000 in the master data test: 10001 lies
    // below it and 25000 inside. 70001 belongs to the other group.
    const char *clienti[][3] = {
        {"10001", "Kunde A", "DEB"}, {"25000", "Kunde B", "DEB"}, {"70001", "Lieferant", "KRED"}};
    for (const auto &cliente : clienti)
        AmbienteFile::Aggiungi(c,
                               ContBase::ID_TAB_CONTI,
                               {{1011, cliente[0]},
                                {1012, cliente[1]},
                                {1013, "1"},
                                {1014, cliente[2]},
                                {1050, "EUR"}});
    // The group rows carry the codes that the customers and the supplier name in field 1014.
    AmbienteFile::Aggiungi(c, ContBase::ID_TAB_CONTI, {{1010, "DEB"}, {1012, "Debitoren"}});
    AmbienteFile::Aggiungi(c, ContBase::ID_TAB_CONTI, {{1010, "KRED"}, {1012, "Kreditoren"}});
    // Has to come before Imposta, which finds DatevAccount by name among the columns.
    app->CreaColonneDatev();
    // Row 2 is account 4400. The export is expected to write 8400 in its place, while 1200 and
    // 1210, which get no such value, appear under their own numbers.
    Imposta(c, 2, "DatevAccount", "8400");
    c->GetDataUnit(ContBase::ID_TAB_CAMBI)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    AmbienteFile::Aggiungi(
        c,
        ContBase::ID_TAB_CAMBI,
        {{1010, "USD"}, {1018, "EUR"}, {1013, "-1"}, {1014, "1.2345678"}, {1015, "1.2345678"}});
    const int movimenti = ContBase::ID_TAB_MOVIMENTI;
    c->GetDataUnit(movimenti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    // The arrow is given as its three UTF-8 bytes. The space after \x92 also ends the escape,
    // which would otherwise take in following hexadecimal digits.
    AmbienteFile::Aggiungi(c,
                           movimenti,
                           {{1010, "20200110"},
                            {1012, "Miete; Januar \xe2\x86\x92 Februar"},
                            {1350, "1200"},
                            {1351, "4400"},
                            {1370, "EUR"},
                            {1371, "100"},
                            {1372, "1"},
                            {1352, "100"}});
    // The amount in EUR follows from the rate: 200.00 x 1.2345678 = 246.91356, rounded to 246.91.
    AmbienteFile::Aggiungi(c,
                           movimenti,
                           {{1010, "20200215"},
                            {1012, "Dollar"},
                            {1350, "1210"},
                            {1351, "4400"},
                            {1370, "USD"},
                            {1371, "200.00"},
                            {1372, "1.2345678"},
                            {1352, "246.91"}});
    // Dated in May, so an export of the first quarter omits it and one of the whole year has it as
    // the third posting.
    AmbienteFile::Aggiungi(c,
                           movimenti,
                           {{1010, "20200505"},
                            {1012, kLunga},
                            {1350, "1200"},
                            {1351, "4400"},
                            {1370, "EUR"},
                            {1371, "10.00"},
                            {1372, "1"},
                            {1352, "10.00"}});
    // The bound is the number of transactions added above and has to grow with them.
    for (int riga = 0; riga < 3; ++riga)
        app->RicalcolaMovimento(true,
                                PosizioneCella(movimenti, RigaList::IdListaBase, riga, -1, 0));
}

class DatevExport : public appstest::FinestraApps
{
protected:
    void SetUp() override
    {
        appstest::FinestraApps::SetUp();
        IDialoghiScript::Set(&dialoghiScript);
        // Installed from the callback, after the window is made and before its menus are built, so
        // that the recording save box is the one in force.
        Avvia(&risposte, [this] { IDialoghiTabelle::Set(&salvataggio); });
        // The base SetUp has switched the display off already; repeating it here keeps it off
        // whatever the making of the window did.
        amb.msgMgr.SetMsgDisplay(false);
        salvataggio.destinazione = documenti.filePath(QStringLiteral("EXTF.csv"));
    }
    void TearDown() override
    {
        // The base closes the window while the dialogs it may use are still installed. Leaving
        // this to the destructors would be too late: the members of this class are destroyed
        // before the base's finestra.
        appstest::FinestraApps::TearDown();
        IDialoghiTabelle::Set(nullptr);
        IDialoghiScript::Set(nullptr);
    }

    // The Datev apps of the window, listed from the resource folder as the
    // Datev menu lists them; triggers the one with the text.
    void EseguiDatev(KorDataWindow *kdw, const QString &voce)
    {
        // The menu and its actions live until this method returns, which is why the events are
        // processed here. AlModulo has to be called beforehand, since the form opens and is worked
        // while this method is still running.
        MenuAddonsResource menu(QStringLiteral("Datev"), DatevApps::Cartella(), kdw);
        emit menu.aboutToShow();
        QStringList voci;
        for (QAction *a : menu.actions())
            voci << a->text();
        // Compares the whole list, so an app added to the folder or a changed order stops here
        // before anything is triggered.
        ASSERT_EQ(voci,
                  (QStringList{"DATEV Export / Buchungsdaten",
                               "DATEV Export / Kontendaten von Kunden und Lieferanten"}));
        // The message boxes of the pane are recorded, not shown.
        ToolMgr::GetMsgMgr()->SetFunzioneDialogo([this](const MsgItem &m) {
            // This list holds what would have been shown in a box. Messaggi reads the message
            // manager's own list instead.
            avvisiMostrati << m.testo;
            return false;
        });
        for (QAction *a : menu.actions())
            if (a->text() == voce)
                a->trigger();
        QCoreApplication::processEvents();
    }

    // Runs the action on the form once it shows.
    static void AlModulo(std::function<void(QDialog *)> azione)
    {
        // On the heap and without a parent, because AlModulo returns before the form exists. The
        // timer deletes itself once the form has been found.
        auto *timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, azione] {
            auto *modulo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // Any other modal window is passed over and the next tick looks again. Both forms
            // answer to this object name.
            if (modulo && modulo->objectName() == QLatin1String("DatevExportDialog")) {
                // Stopped before the action runs: clicks and keys can process events, and another
                // tick would start the action a second time on the same form.
                timer->stop();
                timer->deleteLater();
                azione(modulo);
            }
        });
        timer->start();
    }

    // Hides the inherited Scrivi that writes files; inside this class that one needs its qualified
    // name. The text is typed rather than set, so the field's validator and signals take part as
    // they do for a user.
    static void Scrivi(QDialog *modulo, const char *nome, const QString &testo)
    {
        auto *campo = modulo->findChild<QLineEdit *>(QLatin1String(nome));
        ASSERT_NE(campo, nullptr) << nome;
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(campo, Qt::Key_Delete);
        // Matters for a field with an input mask, where typing starts at the cursor even when the
        // field is blank.
        campo->setCursorPosition(0);
        QTest::keyClicks(campo, testo);
    }

    static void Premi(QDialog *modulo, QDialogButtonBox::StandardButton pulsante)
    {
        auto *scatola = modulo->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        ASSERT_NE(scatola, nullptr);
        // The button is found by its role, so the test does not depend on the language of its
        // caption.
        QTest::mouseClick(scatola->button(pulsante), Qt::LeftButton);
    }

    static QString Etichetta(QDialog *modulo, const char *nome)
    {
        auto *e = modulo->findChild<QLabel *>(QLatin1String(nome));
        // A missing label gives a text of its own, since an empty string is what the tests expect
        // from a field without an error.
        return e ? e->text() : QStringLiteral("no label");
    }

    QStringList Messaggi() const
    {
        QStringList testi;
        // Holds every message the manager has collected, so the tests filter by a part of the text
        // before counting.
        for (qulonglong id : amb.msgMgr.GetListaMessaggi())
            testi << amb.msgMgr.GetMessaggio(id).testo;
        return testi;
    }

    // Made under the current folder with the X's replaced by a unique ending, and removed together
    // with the fixture.
    QTemporaryDir documenti{QDir::currentPath() + QStringLiteral("/datev-XXXXXX")};
    QStringList avvisiMostrati;
    appstest::RisposteSi risposte;
    Salvataggio salvataggio;
    DialoghiScriptAiuto dialoghiScript;
};

// Goes through the form twice: first refused and then accepted, with the file checked field by
// field; then again in a new window, to show that the choices travelled with the document.
TEST_F(DatevExport, posting_batch_from_the_form_with_its_settings_kept_in_the_document)
{
    const QString percorso = documenti.filePath(QStringLiteral("Datev.ac2"));
    KorDataWindow *kdw = ApriNuovo(contbasetest::T(100, 130), percorso, Prepara);
    ASSERT_NE(kdw, nullptr);

    QStringList errori;
    // Starts with the failing value, so the test cannot pass if the action on the form never runs.
    bool apertoDopoErrore = false;
    // The locals are captured by reference, which works because the action runs within EseguiDatev
    // below, before this test goes on.
    AlModulo([&](QDialog *modulo) {
        EXPECT_EQ(modulo->windowTitle(), QStringLiteral("DATEV Export"));
        EXPECT_EQ(Etichetta(modulo, "wirtschaftsjahrLabel"), QStringLiteral("2020"));
        auto *quartale = modulo->findChild<QComboBox *>(QStringLiteral("quartalComboBox"));
        EXPECT_FALSE(quartale->isEnabled());
        // Empty fields, then a three-digit consultant number: the form stays.
        Premi(modulo, QDialogButtonBox::Ok);
        errori << Etichetta(modulo, "mandantenLabelError")
               << Etichetta(modulo, "beraterLabelError");
        Scrivi(modulo, "mandantenLineEdit", QStringLiteral("12345"));
        Scrivi(modulo, "beraterLineEdit", QStringLiteral("123"));
        Premi(modulo, QDialogButtonBox::Ok);
        // Read while the form still exists. 123 is below the lowest consultant number, 1001, so Ok
        // must not close it.
        apertoDopoErrore = modulo->isVisible();
        // The second pair shows that an error goes away once its field is right: 12345 is accepted
        // and its label is empty again, while the other label changes from the empty field to the
        // range.
        errori << Etichetta(modulo, "mandantenLabelError")
               << Etichetta(modulo, "beraterLabelError");
        Scrivi(modulo, "beraterLineEdit", QStringLiteral("1234567"));
        QTest::mouseClick(modulo->findChild<QRadioButton *>(QStringLiteral("quartalRadioButton")),
                          Qt::LeftButton);
        EXPECT_TRUE(quartale->isEnabled());
        // 1234567 lies within 1001 to 9999999, so this Ok is accepted. The quarter itself is left
        // as the form offers it, which the period in the file shows to be the first.
        Premi(modulo, QDialogButtonBox::Ok);
    });
    EseguiDatev(kdw, QStringLiteral("DATEV Export / Buchungsdaten"));

    EXPECT_EQ(errori,
              (QStringList{"Das Feld Mandantennummer hat keinen Inhalt",
                           "Das Feld Beraternummer hat keinen Inhalt",
                           "",
                           "Der Inhalt im Feld Beraternummer ist unzulässig. Gültige Werte sind "
                           "1001-9999999"}));
    EXPECT_TRUE(apertoDopoErrore);
    EXPECT_EQ(risposte.critiche, QStringList());
    // Ok was pressed three times but the box opened once: the two refusals stopped before it.
    ASSERT_EQ(salvataggio.aperture, 1);
    EXPECT_TRUE(salvataggio.proposto.startsWith(QStringLiteral("EXTF_Buchungstapel_")))
        << qPrintable(salvataggio.proposto);
    EXPECT_TRUE(salvataggio.proposto.endsWith(QStringLiteral(".csv")));

    // The first quarter: the May transaction is left out.
    const datevtest::FileCsv csv = datevtest::LeggiCsv(salvataggio.destinazione);
    ASSERT_TRUE(csv.errore.isEmpty()) << qPrintable(csv.errore);
    // Two heading records and two postings, in January and February.
    ASSERT_EQ(csv.righe.size(), 4);
    EXPECT_EQ(csv.righe.at(0).size(), 26);
    EXPECT_EQ(csv.righe.at(0).mid(0, 3), (QStringList{"EXTF", "300", "21"}));
    // The numbers typed in the form come first, then the start of the year; the last two values
    // are the limits of the quarter.
    EXPECT_EQ(csv.righe.at(0).mid(10, 6),
              (QStringList{"1234567", "12345", "20200101", "4", "20200101", "20200331"}));
    EXPECT_EQ(csv.righe.at(1).size(), 93);
    EXPECT_EQ(csv.righe.at(2).size(), 93);
    // The amount entered as 100 gains two decimals and a comma. The three blanks belong to rate,
    // basic amount and basic currency, which are filled for a foreign currency, as in the next
    // posting.
    EXPECT_EQ(csv.righe.at(2).mid(0, 8),
              (QStringList{"100,00", "S", "EUR", "", "", "", "1200", "8400"}));
    EXPECT_EQ(csv.righe.at(2).at(13), QStringLiteral("Miete; Januar ? Februar"));
    // The rate 1.2345678 is cut after four decimals, not rounded: rounding would give 1,2346.
    EXPECT_EQ(csv.righe.at(3).mid(0, 8),
              (QStringList{"200,00", "S", "USD", "1,2345", "246,91", "EUR", "1210", "8400"}));
    // Checked on the raw bytes, because the CSV reader removes the quotes. Without them the ";" in
    // the text would split the field.
    EXPECT_TRUE(
        datevtest::Byte(salvataggio.destinazione).contains(";\"Miete; Januar ? Februar\";"));

    // The arrow was replaced: the message names it and its row.
    const QStringList avvisi = Messaggi().filter(QStringLiteral("cannot be written"));
    ASSERT_EQ(avvisi.size(), 1) << qPrintable(Messaggi().join('\n'));
    // Row 3 is the record's place in the file, after the two headings; in the document the
    // transaction is the first row.
    EXPECT_EQ(avvisi.at(0),
              QStringLiteral("The character '\u2192' (U+2192) in row 3 cannot be written in the "
                             "encoding Windows-1252 and was replaced"));

    // Saved and opened again: the form shows the choices; Cancel saves nothing.
    ASSERT_TRUE(kdw->GetCartella()->SalvaFile(percorso, false, false));
    // Destroys the first window and with it the document behind kdw, so kdw must be fetched again
    // before use. What the new form shows can then come from the saved file.
    Avvia(&risposte, [this] { IDialoghiTabelle::Set(&salvataggio); });
    amb.msgMgr.SetMsgDisplay(false);
    ASSERT_TRUE(finestra->open(percorso));
    kdw = finestra->GetWindowManager()->korWindowList().value(0);
    ASSERT_NE(kdw, nullptr);
    QStringList mostrati;
    AlModulo([&](QDialog *modulo) {
        mostrati
            << modulo->findChild<QLineEdit *>(QStringLiteral("mandantenLineEdit"))->text()
            << modulo->findChild<QLineEdit *>(QStringLiteral("beraterLineEdit"))->text()
            << (modulo->findChild<QRadioButton *>(QStringLiteral("quartalRadioButton"))->isChecked()
                    ? "quarter"
                    : "not quarter");
        Premi(modulo, QDialogButtonBox::Cancel);
    });
    EseguiDatev(kdw, QStringLiteral("DATEV Export / Buchungsdaten"));
    EXPECT_EQ(mostrati, (QStringList{"12345", "1234567", "quarter"}));
    // Still the one opening from the first export, so Cancel added none.
    EXPECT_EQ(salvataggio.aperture, 1);
}

// A 61-character text: cut, with the message on its row.
TEST_F(DatevExport, a_long_text_is_cut_with_a_message)
{
    // The period is not touched here, and the expected five records show that the form then covers
    // the whole year: two headings and three postings, the May one last.
    KorDataWindow *kdw = ApriNuovo(
        contbasetest::T(100, 130), documenti.filePath(QStringLiteral("Lang.ac2")), Prepara);
    ASSERT_NE(kdw, nullptr);
    AlModulo([&](QDialog *modulo) {
        Scrivi(modulo, "mandantenLineEdit", QStringLiteral("1"));
        // The lowest consultant number the form accepts.
        Scrivi(modulo, "beraterLineEdit", QStringLiteral("1001"));
        Premi(modulo, QDialogButtonBox::Ok);
    });
    EseguiDatev(kdw, QStringLiteral("DATEV Export / Buchungsdaten"));
    const datevtest::FileCsv csv = datevtest::LeggiCsv(salvataggio.destinazione);
    // Asserted, because at(4) below needs five records.
    ASSERT_EQ(csv.righe.size(), 5) << qPrintable(csv.errore);
    EXPECT_EQ(csv.righe.at(4).at(13), QString::fromLatin1(kLunga).left(60));
    EXPECT_EQ(Messaggi().filter(QStringLiteral("Maximale Länge 60 Zeichen")).size(), 1)
        << qPrintable(Messaggi().join('\n'));
}

// The master data form: its own checks, the range box, the groups typed in
// lower case, the help of the form.
TEST_F(DatevExport, master_data_from_the_form)
{
    KorDataWindow *kdw = ApriNuovo(
        contbasetest::T(100, 130), documenti.filePath(QStringLiteral("Konten.ac2")), Prepara);
    ASSERT_NE(kdw, nullptr);
    QStringList errori;
    // Both flags start with the value that fails, so a form that never opened cannot pass for a
    // correct one.
    bool abilitatiPrima = true;
    bool abilitatiDopo = false;
    AlModulo([&](QDialog *modulo) {
        // One Ok on the untouched form must report the four empty fields together, not just the
        // first.
        Premi(modulo, QDialogButtonBox::Ok);
        for (const char *nome : {"mandantenLabelError",
                                 "beraterLabelError",
                                 "debitorengruppeLabelError",
                                 "kreditorengruppeLabelError"})
            errori << Etichetta(modulo, nome);
        // Help leaves the form open, as the typing that follows requires. The request arrives in
        // DialoghiScriptAiuto, which notes the name it was asked for.
        Premi(modulo, QDialogButtonBox::Help);
        Scrivi(modulo, "mandantenLineEdit", QStringLiteral("1"));
        Scrivi(modulo, "beraterLineEdit", QStringLiteral("1001"));
        // The document has the groups as DEB and KRED, so finding their accounts depends on a
        // comparison that ignores case.
        Scrivi(modulo, "debitorengruppeLineEdit", QStringLiteral("deb"));
        Scrivi(modulo, "kreditorengruppeLineEdit", QStringLiteral("kred"));
        auto *da = modulo->findChild<QSpinBox *>(QStringLiteral("debitorenkontoVonSpinBox"));
        auto *a = modulo->findChild<QSpinBox *>(QStringLiteral("debitorenkontoBisSpinBox"));
        // Joined with "or", so the check for false needs both boxes disabled; the later "and"
        // needs both enabled.
        abilitatiPrima = da->isEnabled() || a->isEnabled();
        // Clicked near the corner, where the box itself is. The default is the centre of the
        // widget, which may lie beyond the box and its text when the widget is stretched.
        QTest::mouseClick(modulo->findChild<QCheckBox *>(QStringLiteral("debitorenkontoCheckBox")),
                          Qt::LeftButton,
                          Qt::NoModifier,
                          QPoint(5, 5));
        abilitatiDopo = da->isEnabled() && a->isEnabled();
        // The selected number is replaced by the first digit typed, so no Delete is needed as in
        // Scrivi.
        for (const auto &valore : {std::make_pair(da, "20000"), std::make_pair(a, "30000")}) {
            valore.first->setFocus();
            QTest::keyClick(valore.first, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(valore.first, QString::fromLatin1(valore.second));
        }
        Premi(modulo, QDialogButtonBox::Ok);
    });
    EseguiDatev(kdw, QStringLiteral("DATEV Export / Kontendaten von Kunden und Lieferanten"));

    EXPECT_EQ(errori,
              (QStringList{"Das Feld Mandantennummer hat keinen Inhalt",
                           "Das Feld Beraternummer hat keinen Inhalt",
                           "Das Feld Debitorengruppe hat keinen Inhalt",
                           "Das Feld Kreditorengruppe hat keinen Inhalt"}));
    EXPECT_EQ(
        dialoghiScript.aiuti,
        QStringList{QStringLiteral("ch.korvel.filter.export.datev.debitorenkreditoren.dialog.ui")});
    EXPECT_FALSE(abilitatiPrima);
    EXPECT_TRUE(abilitatiDopo);
    EXPECT_TRUE(salvataggio.proposto.startsWith(QStringLiteral("EXTF_GP_Stamm_")))
        << qPrintable(salvataggio.proposto);
    const datevtest::FileCsv csv = datevtest::LeggiCsv(salvataggio.destinazione);
    ASSERT_TRUE(csv.errore.isEmpty()) << qPrintable(csv.errore);
    QStringList conti;
    // Skips the two heading records; on a shorter list mid gives an empty one and the comparison
    // below fails in an orderly way.
    for (const QStringList &record : csv.righe.mid(2)) {
        EXPECT_EQ(record.size(), 220);
        conti << record.value(0);
    }
    // 10001 falls outside 20000 to 30000 and 25000 inside. 70001 stays although it is above 30000,
    // because the range applies to the customers and this is a supplier.
    EXPECT_EQ(conti, (QStringList{"25000", "70001"}));
    // Guards the at(0) below, which must not be called on an empty list.
    ASSERT_FALSE(csv.righe.isEmpty());
    EXPECT_EQ(csv.righe.at(0).mid(0, 4),
              (QStringList{"EXTF", "300", "16", "Debitoren/Kreditoren"}));
    EXPECT_EQ(avvisiMostrati, QStringList());
}

} // namespace
