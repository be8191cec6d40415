/*
 * Checks, converts and previews example documents, one file or a whole folder at a time. The
 * methods that take a path open each document through the document manager, wrap it in a temporary
 * Examples that does the work, and release it again. Findings go to the message manager, tied to
 * the document or to a file path, while progress and cancelling go through the wait tool.
 * Conversion copies the opened document into a new one, changes the copy and saves it over the old
 * path. Documents whose application is not a ContBase pass through without checks, changes or
 * preview.
 */
#include "devtools/examples.h"

#include "base/convert/testlogcomparer.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/idialoghi.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/datibaseconta.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/filtri/scripttabellacore.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "system/carrotonda.h"
#include "system/langmodule.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>
#include <QTextStream>

namespace {

const char kPaese[] = "COUNTRY";

// For findings that have no open document to be tied to; the id is a path or a short label.
// Without a message manager the text is dropped.
void MessaggioId(const QString &testo, const QString &id)
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->AggiungiMsgHelpId(id, testo, QString());
}

// Null without a document manager, so callers have one test for that and for a file that did not
// open. Each document obtained here is to be given back with Rilascia, except those
// ControllaEsempi leaves open on purpose.
KorCartella *Apri(const QString &percorso)
{
    KorCartMgr *documenti = ToolMgr::GetCartMgr();
    return documenti ? documenti->LeggiDaFile(percorso, QString(), false, false, false, false, true)
                     : nullptr;
}

void Rilascia(KorCartella *cartella)
{
    if (KorCartMgr *documenti = ToolMgr::GetCartMgr())
        documenti->RilasciaCartella(cartella, false);
}

// An example that does not open is a finding, not a success.
void NonApribile(const QString &percorso)
{
    MessaggioId(QStringLiteral("File cannot be opened"), percorso);
}

// Counts one step and tells whether to go on; false makes the calling loop stop. Without a wait
// tool nothing can be cancelled, so the answer is true.
bool Passo()
{
    WaitTool *attesa = WaitTool::Instance();
    return !attesa || attesa->Step();
}

// The opposite sense of Passo: true means stop. Without a wait tool it is false.
bool Annullato()
{
    WaitTool *attesa = WaitTool::Instance();
    return attesa && attesa->IsCanceled();
}

// Compares the language part only: a "de_CH" locale fits the code "DE" as well as "DE_AT", because
// just the first two letters of the code count.
bool StessaLingua(const QLocale &lingua, const QString &codice)
{
    return lingua.name().startsWith(codice.left(2), Qt::CaseInsensitive);
}

// Finds the years 2000 to 2029 anywhere in a text, unlike the anchored pattern in DataA2017.
// Replacing with it turns "Accounts 2015/2016" into "Accounts 2017/2017".
const QRegularExpression &AnnoRe()
{
    static const QRegularExpression re(QStringLiteral("20[0-2]{1}[0-9]{1}"));
    return re;
}

// A yyyymmdd date of 2000-2029 moved to 2017.
bool DataA2017(QString &data)
{
    static const QRegularExpression re(QStringLiteral("^20[0-2]{1}[0-9]{1}"));
    if (!re.match(data).hasMatch())
        return false;
    // Month and day are kept: "20150331" becomes "2017" + "0331".
    const QString nuova = QStringLiteral("2017") + data.mid(4);
    qDebug() << "Examples conversione data" << data << nuova;
    // A date already in 2017 comes out equal and gives false, which spares the caller a write to
    // the row.
    const bool cambiata = nuova != data;
    data = nuova;
    return cambiata;
}

} // namespace

// m_doppia and m_cassa are derived from m_conta, so m_conta must be declared before them in the
// class: members are initialised in declaration order. A null document leaves all three null, and
// Controlla and Converti then return at once.
Examples::Examples(KorCartella *cartella, bool ridotto)
    : m_cartella(cartella)
    , m_conta(cartella ? dynamic_cast<ContBase *>(cartella->GetApplicazione()) : nullptr)
    , m_doppia(dynamic_cast<ContDoppia *>(m_conta))
    , m_cassa(dynamic_cast<ContCassa *>(m_conta))
    , m_ridotto(ridotto)
{}

// The message is tied to the document, and ControllaEsempi later asks for the document's messages
// to decide whether it stays open.
void Examples::Messaggio(const QString &testo) const
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->AggiungiMsgTesto(testo, m_cartella);
}

// The copy being converted is a new document, so the message names the source path that
// ConvertiFile put in m_percorso.
void Examples::MessaggioConversione(const QString &testo) const
{
    MessaggioId(testo, m_percorso);
}

// Takes a list such as "DE;FR" and is satisfied by the first part that is valid, so one good part
// is enough. An empty text gives one empty part, which passes no test, and so false.
bool Examples::IsCodicePaeseValido(const QString &codice)
{
    for (const QString &parte : codice.split(QLatin1Char(';'))) {
        // GEN has three characters and could not pass the length tests below; both codes here are
        // accepted without asking QLocale.
        if (parte.compare(QLatin1String("GEN"), Qt::CaseInsensitive) == 0
            || parte.compare(QLatin1String("EN_CH"), Qt::CaseInsensitive) == 0)
            return true;
        // QLocale falls back to another locale for a text it does not know, so a code counts only
        // if it comes back in the name: "de" is found at the start of "de_DE", whereas an unknown
        // pair of letters yields "C" and fails.
        const QString nome = QLocale(parte).name();
        if (parte.size() == 2 && parte.compare(nome.left(2), Qt::CaseInsensitive) == 0)
            return true;
        // With a country part the whole name must return unchanged apart from case; a country
        // replaced by the language's default one therefore fails.
        if (parte.size() == 5 && parte.compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList Examples::FileEsempi(const QString &cartella)
{
    QStringList file;
    QDirIterator it(cartella,
                    {QStringLiteral("*.ac2"), QStringLiteral("*.xkp")},
                    QDir::Files,
                    QDirIterator::Subdirectories);
    // Absolute paths, because ControllaCfg looks them up among the catalogue paths, which
    // LeggiCatalogo builds from an absolute folder.
    while (it.hasNext())
        file << QFileInfo(it.next()).absoluteFilePath();
    // The directory iterator promises no order; sorting makes messages and progress come in the
    // same order at every run.
    file.sort();
    return file;
}

// Collects the rows of all catalogues below the folder as trimmed fields. Lines are cut at every
// comma, without quoting, and rows may have any length, so readers use value(), which gives an
// empty text for a field that is not there. ControllaCfg reads the row kind from field 0, the file
// from field 4 and the country code from field 5.
QList<QStringList> Examples::LeggiCatalogo(const QString &cartella)
{
    QList<QStringList> righe;
    QDirIterator it(cartella, {QStringLiteral("*.cfg")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList cataloghi;
    while (it.hasNext())
        cataloghi << it.next();
    cataloghi.sort();
    for (const QString &catalogo : qAsConst(cataloghi)) {
        QFile file(catalogo);
        // A catalogue that cannot be opened is passed over without a message; its files then turn
        // up as not listed.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString base = QFileInfo(catalogo).absolutePath() + QLatin1Char('/');
        QTextStream testo(&file);
        // Must be set before the first line is read, otherwise the text is decoded with the codec
        // of the system.
        testo.setCodec("UTF-8");
        while (!testo.atEnd()) {
            QStringList campi = testo.readLine().split(QLatin1Char(','));
            for (QString &campo : campi)
                campo = campo.trimmed();
            // Blank lines, rows with an empty first field and comments starting with a semicolon
            // are left out.
            if (campi.value(0).isEmpty() || campi.value(0).startsWith(QLatin1Char(';')))
                continue;
            // File names are relative to their own catalogue: "../de/a.ac2" in a catalogue of
            // /ex/it becomes "/ex/de/a.ac2". Without cleanPath the ".." would stay in and the text
            // would not equal the path from FileEsempi.
            if (campi.size() >= 5 && !campi.at(4).isEmpty())
                campi[4] = QDir::cleanPath(base + campi.at(4));
            righe << campi;
        }
    }
    return righe;
}

// Compares the catalogues with the files on disk in three passes: listed files, files found,
// country rows. A finding lets the pass go on and makes the result false; cancelling also gives
// false, but at once and with the rest unchecked.
bool Examples::ControllaCfg(const QString &cartella)
{
    const QList<QStringList> righe = LeggiCatalogo(cartella);
    const QStringList esempi = FileEsempi(cartella);
    QList<QStringList> paesi;
    QSet<QString> elencati;
    for (const QStringList &riga : righe) {
        // Country rows are set aside with their code in capitals for the last pass; the file paths
        // of the other rows go into a set for the lookup of the second pass.
        if (riga.value(0).toUpper() == QLatin1String(kPaese))
            paesi << QStringList{riga.value(1).toUpper().trimmed(), riga.value(2)};
        else if (!riga.value(4).isEmpty())
            elencati.insert(riga.value(4));
    }
    WaitToolGuard attesa(QStringLiteral("Controllo cfg"),
                         righe.size() + esempi.size() + paesi.size());
    bool ok = true;
    // Reporting and failing are tied together here, so a check made through this lambda cannot
    // report a finding and still return true.
    const auto problema = [&ok](const QString &testo, const QString &id) {
        MessaggioId(testo, QStringLiteral("CFG ") + id);
        ok = false;
    };

    for (const QStringList &riga : righe) {
        const QString file = riga.value(4);
        if (file.isEmpty() || riga.value(0).toLower() == QLatin1String("country"))
            continue;
        // Nothing more can be said about a file that is not there, so the extension, code and
        // language checks are skipped for it.
        if (!QFileInfo::exists(file)) {
            problema(QStringLiteral("File not found"), file);
            continue;
        }
        const QString codice = riga.value(5);
        // The complete suffix starts at the first dot: "conti.2015.ac2" has "2015.ac2", which is
        // reported as not valid.
        const QString suffisso = QFileInfo(file).completeSuffix();
        if (suffisso != QLatin1String("ac2") && suffisso != QLatin1String("xkp"))
            problema(QStringLiteral("File extention not valid"), file);
        else if (!IsCodicePaeseValido(codice))
            problema(QStringLiteral("Country code not valid"), file);
        // GEN names no language, so there is nothing to compare and the document is not even
        // opened. For other codes both the creation language and the current one are compared, and
        // each can give its own message.
        if (codice != QLatin1String("GEN")) {
            if (KorCartella *documento = Apri(file)) {
                const ParametriCartella &parametri = documento->GetParametri();
                if (!StessaLingua(parametri.GetLocaleCreazione(), codice))
                    problema(
                        QStringLiteral("Creation language '%1' differ from language '%2' in cfg")
                            .arg(parametri.GetLocaleCreazione().name(), codice),
                        file);
                if (!StessaLingua(parametri.GetLocale(), codice))
                    problema(
                        QStringLiteral("Current language '%1' differ from language '%2' in cfg")
                            .arg(parametri.GetLocale().name(), codice),
                        file);
                Rilascia(documento);
            } else {
                // NonApribile only reports, without going through problema, so the result is set
                // by hand.
                NonApribile(file);
                ok = false;
            }
        }
        if (!Passo())
            return false;
    }

    static const QRegularExpression nomeValido(QStringLiteral("^[a-zA-Z0-9_.\\-]*$"));
    for (const QString &file : esempi) {
        // The complete base name reaches up to the last dot, so "conti.2015.ac2" is tested as
        // "conti.2015"; the dot is among the valid characters.
        const QString base = QFileInfo(file).completeBaseName();
        if (!nomeValido.match(base).hasMatch())
            problema(QStringLiteral("Name of file with one or more invalid characters. Valid "
                                    "characters are [a-zA-Z0-9_-.]"),
                     file);
        // Documents with the base name "exchange" may be missing from the catalogues.
        if (!elencati.contains(file) && base != QLatin1String("exchange"))
            problema(QStringLiteral("File not in cfg"), file);
        if (!Passo())
            return false;
    }

    for (const QStringList &paese : qAsConst(paesi)) {
        if (!IsCodicePaeseValido(paese.value(0)))
            problema(QStringLiteral("Country code not valid"), paese.value(0));
        if (!Passo())
            return false;
    }
    return ok;
}

bool Examples::ControllaFileEstranei(const QString &cartella)
{
    WaitToolGuard attesa(QStringLiteral("Controllo file estranei"), 0);
    bool ok = true;
    // Hidden and system files have to be asked for explicitly; the iterator would leave them out
    // with QDir::Files alone.
    QDirIterator it(
        cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.endsWith(QLatin1String(".cfg")) || file.endsWith(QLatin1String(".ac2")))
            continue;
        MessaggioId(file, QStringLiteral("File estraneo trovato"));
        ok = false;
    }
    return ok;
}

// The result tells whether the files could be opened and the run was not cancelled. What Controlla
// finds in a document appears as messages and does not turn it to false.
bool Examples::ControllaEsempi(const QString &cartella, bool ridotto)
{
    const QStringList esempi = FileEsempi(cartella);
    WaitToolGuard attesa(QStringLiteral("Controllo esempi"), esempi.size() + 1);
    bool ok = true;
    for (const QString &file : esempi) {
        // The list was made beforehand and the run can be long; a file that has gone meanwhile is
        // skipped without a finding.
        if (QFileInfo::exists(file)) {
            // Shows the file name while the document is worked on; it ends with this block, before
            // Passo is called for the file.
            WaitToolGuard livello(file, 0);
            KorCartella *documento = Apri(file);
            if (!documento) {
                NonApribile(file);
                ok = false;
            } else {
                Examples(documento, ridotto).Controlla();
                // Documents with findings stay open for inspection.
                const MsgMgr *messaggi = ToolMgr::GetMsgMgr();
                // Without a message manager no findings can be looked up, so the document is
                // released.
                if (!messaggi || messaggi->GetListaMessaggi(documento).isEmpty())
                    Rilascia(documento);
            }
        }
        if (!Passo() || Annullato())
            return false;
    }
    return ok;
}

// For a document that the caller has already opened: it is not released here, and the result is
// true whatever Controlla reports.
bool Examples::ControllaCartella(KorCartella *cartella, bool ridotto)
{
    Examples(cartella, ridotto).Controlla();
    return true;
}

// Reports settings and contents that an example should not have, many of which Converti puts
// right. It is not purely a check: the fields 900 to 906 are also taken out of the rows of the
// tables it goes through.
void Examples::Controlla()
{
    if (!m_conta)
        return;
    static const int tabelle[] = {ContBase::ID_TAB_CONTI,
                                  ContBase::ID_TAB_CATEGORIE,
                                  ContBase::ID_TAB_MOVIMENTI,
                                  ContBase::ID_TAB_BUDGET,
                                  ContBase::ID_TAB_CAMBI,
                                  ContBase::ID_TAB_CODICIIVA,
                                  ContBase::ID_TAB_RIASSUNTOIVA,
                                  ContBase::ID_TAB_SCHEDACONTO,
                                  ContBase::ID_TAB_TOTALI};
    for (int id : tabelle) {
        KDTabDati *tabella = m_cartella->GetDataUnit(id);
        // Not every document has all of these tables.
        if (!tabella)
            continue;
        for (int ncd = 900; ncd <= 906; ++ncd)
            if (tabella->NcdExist(ncd))
                Messaggio(QStringLiteral("ncd temp field found '%1'").arg(ncd));
        for (int ncd = 24000; ncd <= 31000; ++ncd)
            if (tabella->NcdExist(ncd))
                Messaggio(QStringLiteral("ncd temp field found '%1'").arg(ncd));
        // Only the fields 900 to 906 are removed from the rows; ids from 24000 to 31000 are
        // reported and left in place.
        RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
        for (int i = 0; i < righe.Count(); ++i)
            for (int ncd = 900; ncd <= 906; ++ncd)
                righe.At(i).CampoDatiRemove(ncd);
    }

    const DatiBaseConta &dati = m_conta->GetDatiBaseConta();
    // Compares the first four characters, the year: 20160701 to 20170630 counts as more than one
    // year though it lasts twelve months. The reduced check accepts such a period.
    if (!m_ridotto && dati.dataInizio.left(4) != dati.dataFine.left(4))
        Messaggio(QStringLiteral("La contabilità è su più anni (%1-%2)")
                      .arg(dati.dataInizio.left(4), dati.dataFine.left(4)));
    // The two compatibility modes reported here are the ones Converti replaces with their current
    // counterparts.
    const int arrotondamento = m_cartella->GetParametri().arrotonda.GetMode();
    if (arrotondamento == CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4
        || arrotondamento == CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)
        Messaggio(QStringLiteral("La contabilità utilizza un arrotondamento deprecato"));
    if (!dati.dataRegistrazioneObbligatoria)
        Messaggio(QStringLiteral("Impostazioni base: Opzione data obbligatoria non attivata"));
    if (dati.aggiornamentoSospeso)
        Messaggio(QStringLiteral("Impostazioni base: Opzione ricalcolo manuale attivata"));
    // Expected only for a ContCassa with income and expenses; Converti sets the option by the same
    // condition.
    if (m_cassa && m_conta->IsEntrateUscite() && !dati.segnoCCisSegnoImporto)
        Messaggio(QStringLiteral("Impostazioni base: Opzione segno centri di costo segue "
                                 "categoria non attivata per contabilità entrate / uscite"));
    if (dati.usaSegnoMenoComeSeparatoreSegmenti)
        Messaggio(QStringLiteral("Impostazioni base: Opzione utilizza segno meno (-) come "
                                 "separatore dei segmenti attivata"));
    if (!dati.nomeFileAnnoPrecedente.isEmpty())
        Messaggio(QStringLiteral("Impostazioni base: File anno precedente definito"));
    if (dati.riprendiDesMovAnnoPrec)
        Messaggio(QStringLiteral("Impostazioni base: Opzione Smart fill con registrazioni "
                                 "dell'anno precedente attivata"));

    // Handed to TrovaConto, of which only the yes or no is used here.
    int tabella = 0;
    int riga = 0;
    if (m_doppia && dati.conMultiDivisa) {
        // An account left empty and an account that is entered but not found are different
        // findings with their own texts. The texts hold accented letters in places, so they are
        // read as UTF-8.
        const auto conto = [&](const QString &id, const char *manca, const char *nonTrovato) {
            if (id.isEmpty())
                Messaggio(QString::fromUtf8(manca));
            else if (!m_conta->TrovaConto(id, tabella, riga))
                Messaggio(QString::fromUtf8(nonTrovato).arg(id));
        };
        conto(dati.contoPerditeDiCambio,
              "Impostazioni base: Conto perdite di cambio non definito",
              "Impostazioni base: Conto perdite di cambio %1 non trovato.");
        conto(dati.contoUtiliDiCambio,
              "Impostazioni base: Conto utili di cambio non definito",
              "Impostazioni base: Conto utili di cambio %1 non trovato.");
        if (KDTabDati *conti = m_cartella->GetDataUnit(ContBase::ID_TAB_CONTI)) {
            const RigaList &righe = conti->GetRighe();
            // A row counts when 1011 is filled and 1050 is empty; rows without 1011 need no
            // currency. The message carries row and column, so that it points to the cell.
            for (int i = 0; i < righe.Count(); ++i)
                if (!righe.At(i).CampoDatiGetString(1011).isEmpty()
                    && righe.At(i).CampoDatiGetString(1050).isEmpty())
                    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
                        messaggi->AggiungiMsgTestoCartella(
                            QStringLiteral("Tabella conti: manca la divisa"), conti, i, 1050);
        }
    }

    if (dati.conIva) {
        const KDTabDati *iva = m_cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA);
        // Without the table the pointer is null and the loop below does not run, which leaves all
        // the flags false.
        const RigaList *righe = iva ? &iva->GetRighe() : nullptr;
        if (!dati.contoIva.isEmpty() && !m_conta->TrovaConto(dati.contoIva, tabella, riga))
            Messaggio(
                QStringLiteral("Impostazioni base: Conto IVA %1 non trovato.").arg(dati.contoIva));
        // The flags are collected over the whole table, so each of the messages below comes at
        // most once and not for every row.
        bool codici = false;
        bool percentuali = false;
        bool gruppi = false;
        bool gr = false;
        bool senzaConto = false;
        for (int i = 0; righe && i < righe->Count(); ++i) {
            const TipoRiga &r = righe->At(i);
            codici = codici || !r.CampoDatiGetString(1011).isEmpty();
            percentuali = percentuali || !r.CampoDatiGetString(1016).isEmpty();
            gruppi = gruppi || !r.CampoDatiGetString(1010).isEmpty();
            gr = gr || !r.CampoDatiGetString(1013).isEmpty();
            // Unlike the other flags this one needs all three conditions in the same row: code and
            // percentage filled, 1017 empty. Such a row has no account of its own and depends on
            // the general one.
            senzaConto =
                senzaConto
                || (!r.CampoDatiGetString(1011).isEmpty() && !r.CampoDatiGetString(1016).isEmpty()
                    && r.CampoDatiGetString(1017).isEmpty());
        }
        // An empty general account is fine as long as no row depends on it.
        if (dati.contoIva.isEmpty() && senzaConto)
            Messaggio(QStringLiteral("Impostazioni base: Conto IVA non definito"));
        // One row with a percentage is enough to keep this quiet; it speaks up when codes exist
        // and 1016 is empty in every row.
        if (codici && !percentuali)
            Messaggio(QStringLiteral(
                "Tabella iva: Codici iva presenti ma nessuna percentuale definita."));
        if (gruppi && !gr)
            Messaggio(QStringLiteral("Tabella iva: Gruppi presenti ma nessun GR definito."));
        ControllaTabellaIva();
    }
}

// Compares the document's VAT table with the reference table of its country, both rendered to
// LaTeX. Where no reference exists for the country, there is no message.
void Examples::ControllaTabellaIva()
{
    static const QRegularExpression esempio(QStringLiteral("(.+)/Examples/([^/]+)/.+"));
    // "/data/Examples/Italy/base/a.ac2" gives "/data" and "Italy", hence the reference
    // "/data/ExamplesReferences/italy.vattable.ac2". A path of another shape matches nothing, and
    // the references are then sought below the current directory.
    const QRegularExpressionMatch trovato = esempio.match(m_cartella->GetNomeFile());
    const QString radice = trovato.hasMatch() ? trovato.captured(1) : QString();
    const QDir riferimenti(QDir(radice.isEmpty() ? QDir::currentPath() : radice)
                               .filePath(QStringLiteral("ExamplesReferences")));
    const QString percorso =
        riferimenti.filePath(trovato.captured(2).toLower() + QStringLiteral(".vattable.ac2"));
    KorCartMgr *documenti = ToolMgr::GetCartMgr();
    if (!riferimenti.exists() || !QFileInfo::exists(percorso) || !documenti)
        return;
    KorCartella *riferimento =
        documenti->LeggiDaFile(percorso, QString(), false, false, false, false, false);
    if (!riferimento)
        return;
    // Set only after the null test, it covers every return from here on. The reference has to stay
    // open until the comparison is done, since its table is rendered below.
    const auto rilascia = qScopeGuard([&] { documenti->RilasciaCartella(riferimento, false); });
    if (!dynamic_cast<ContBase *>(riferimento->GetApplicazione()))
        return;
    // The same rendering serves both documents, with no extra arguments, so a difference in the
    // text comes from the tables themselves.
    const auto latex = [](KorCartella *documento) {
        return ScriptTabellaCore(documento->GetDataUnit(ContBase::ID_TAB_CODICIIVA),
                                 RigaList::IdListaBase)
            .ToLatex(QStringList());
    };
    TestLogComparer confronto(TestLogComparer::Forma::Estesa);
    // The reference is the first argument, the document under test the second; exchanging them
    // would turn the differences round.
    confronto.Compare(latex(riferimento), latex(m_cartella));
    if (!confronto.HasDifferences())
        return;
    QString differenze;
    QTextStream flusso(&differenze);
    // Without the LaTeX row end.
    confronto.WriteDifferences(&flusso, [](const QString &riga) {
        QString testo = riga;
        // The literal is a space and two backslashes, which makes the three characters that are
        // cut off.
        if (testo.endsWith(QLatin1String(" \\\\")))
            testo.chop(3);
        return testo;
    });
    flusso.flush();
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->AggiungiMsgTestoCartella(
            QStringLiteral("tabella iva non corrisponde alla tabella di riferimento:\n%1")
                .arg(differenze),
            m_cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA));
}

// Takes a folder or a single file. A path that is not a folder goes straight to ConvertiFile,
// which treats a missing file as nothing to do.
bool Examples::ConvertiEsempi(const QString &percorso, bool ridotto)
{
    if (!QFileInfo(percorso).isDir())
        return ConvertiFile(percorso, ridotto);
    const QStringList esempi = FileEsempi(percorso);
    WaitToolGuard attesa(QStringLiteral("Conversione esempi"), esempi.size());
    bool ok = true;
    for (const QString &file : esempi) {
        // The call stands left of the &&, so the remaining files are still converted after one has
        // failed.
        ok = ConvertiFile(file, ridotto) && ok;
        // Files are saved one by one, so cancelling leaves those already converted as they are.
        if (!Passo() || Annullato())
            return false;
    }
    return ok;
}

// Rebuilds one document: open the old one, create a new one from its parameters, copy tables, data
// and settings, convert the copy, recalculate and save over the same path. Each exit after the
// opening releases what is open at that point, and until SalvaFile the file on disk has not been
// written here.
bool Examples::ConvertiFile(const QString &percorso, bool ridotto)
{
    if (percorso.isEmpty() || !QFileInfo::exists(percorso))
        return true;
    WaitToolGuard attesa(percorso, 0);
    KorCartella *vecchio = Apri(percorso);
    if (!vecchio) {
        NonApribile(percorso);
        return false;
    }
    // The creation language, not the current one, decides; it is set over whatever DaCartella took
    // from the old document.
    const QLocale lingua = vecchio->GetParametri().GetLocaleCreazione();
    ParametriNuovaCartella parametri = ParametriNuovaCartella::DaCartella(vecchio, true);
    parametri.lingua = lingua;
    // Tested before anything is created, so a file whose language has no module stays untouched.
    if (!LanguageDll::Instance()->TrovaLangModule(lingua)) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgTesto(
                QStringLiteral(
                    "Lingua di creazione non trovata: '%1', impossibile convertire il file.")
                    .arg(lingua.name()));
        Rilascia(vecchio);
        return false;
    }
    // Not tested for null: Apri gave a document, which it does only when the manager exists.
    KorCartMgr *documenti = ToolMgr::GetCartMgr();
    KorCartella *nuovo = documenti->CreaNuovaCartellaDialogo(parametri, false);
    if (!nuovo) {
        Rilascia(vecchio);
        return false;
    }
    nuovo->CopiaTabelleDa(vecchio);
    nuovo->CopiaDatiDa(vecchio);
    nuovo->CopiaImpostazioniDa(vecchio, 0);
    // The application came with the new document, before the settings were copied into it, so it
    // has to read them again.
    if (KorAction *applicazione = nuovo->GetApplicazione())
        applicazione->LeggiImpostazioni();
    // Everything needed has been copied, and the old document is closed before its path is written
    // below.
    Rilascia(vecchio);

    Examples conversione(nuovo, ridotto);
    // Set before Converti, which uses the path in its message and to recognise files of Italy; the
    // new document has not been saved under that path yet.
    conversione.m_percorso = percorso;
    conversione.Converti();
    conversione.AggiungiPreferiti(false);
    // After the last change and before saving, so that what is stored matches the converted rows
    // and dates.
    if (KorAction *applicazione = nuovo->GetApplicazione())
        applicazione->Ricalcola();
    bool ok = true;
    if (!nuovo->SalvaFile(percorso, false, false)) {
        ToolMgr::GetDialoghi()->critical(QStringLiteral("Unable to save file '%1'").arg(percorso));
        ok = false;
    }
    Rilascia(nuovo);
    return ok;
}

// Works on copies of the document parameters and of the accounting base data; they take effect
// together at ModificaDatiBase, so every change to them must come before that call. Rows are
// changed directly in their tables. The reduced mode leaves the years, the link to the previous
// year's file and the marks as they are.
void Examples::Converti()
{
    if (!m_conta)
        return;
    ParametriCartella parametri = m_cartella->GetParametri();
    DatiBaseConta dati = m_conta->GetDatiBaseConta();
    if (!m_ridotto)
        parametri.marksDefinition.clear();
    // Each compatibility mode becomes the current mode of the same kind, half even or half up;
    // other modes stay.
    if (parametri.arrotonda.GetMode() == CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4)
        parametri.arrotonda.SetMode(CArrotonda::ARROT_HALF_EVEN);
    else if (parametri.arrotonda.GetMode() == CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)
        parametri.arrotonda.SetMode(CArrotonda::ARROT_HALF_UP);
    dati.dataRegistrazioneObbligatoria = true;
    dati.aggiornamentoSospeso = false;
    // Also switches the option off for documents that do not meet the condition.
    dati.segnoCCisSegnoImporto = m_cassa != nullptr && m_conta->IsEntrateUscite();
    if (!m_ridotto) {
        dati.riprendiDesMovAnnoPrec = false;
        // Name and hash belong together and are cleared here in the base data and further down in
        // the settings rows as well.
        dati.nomeFileAnnoPrecedente.clear();
        dati.hashFileAnnoPrecedente.clear();
        dati.usaSegnoMenoComeSeparatoreSegmenti = false;
    }

    if (KDTabDati *impostazioni = m_cartella->TabellaImpostazioni()) {
        RigaList &righe = impostazioni->GetRigaList(RigaList::IdListaBase);
        if (!m_ridotto) {
            righe.RimuoviChiavi(QStringLiteral("CONTADATIBASE"),
                                QStringLiteral("VARIA"),
                                QStringLiteral("NomeFileAnnoPrecedente"));
            righe.RimuoviChiavi(QStringLiteral("CONTADATIBASE"),
                                QStringLiteral("VARIA"),
                                QStringLiteral("HashFileAnnoPrecedente"));
        }
        // Each entry holds the three key parts for one RimuoviChiavi call; another setting to be
        // dropped needs just one more entry.
        const char *const chiavi[][3] = {{"CONTROLLACONTA", "", ""},
                                         {"DLG_IMPORTACONTA", "", ""},
                                         {"IMPORTACONTA_CONTI", "", ""},
                                         {"IMPORTACONTA_MOV", "", ""},
                                         {"IMPORTACONTA_CODIVA", "", ""},
                                         {"IMPORTACONTA_CAMBI", "", ""},
                                         {"CARTELLA", "DATIBASECARTELLA", "lastPage"},
                                         {"CONTA", "RIPORTASALDI", ""},
                                         {"CONTBASE", "REPORT1", ""},
                                         {"CONTADATIBASE", "SCHEDACONTOTUTTE", ""},
                                         {"CONTADATIBASE", "GIORNALE", ""},
                                         {"MAINWINDOW", "", ""},
                                         {"PREFERITI", "RubricaFormatiEtichette", ""},
                                         {"PREFERITI", "ReportEnhancedGruppi", ""}};
        for (const auto &c : chiavi)
            righe.RimuoviChiavi(QLatin1String(c[0]), QLatin1String(c[1]), QLatin1String(c[2]));
        // Backwards, because RemoveAt moves the following rows up: after removing row 4 the former
        // row 5 is the new row 4, and it has already been looked at.
        for (int i = righe.Count() - 1; i >= 0; --i)
            if (righe.At(i).CampoDatiGetString(32011) == QLatin1String("PARAMSHOWDATAUNIT"))
                righe.RemoveAt(i);
    }

    PulisciPreferiti();

    KDTabDati *movimenti = m_cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    if (movimenti) {
        RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
        for (int i = 0; i < righe.Count(); ++i) {
            // Taken out of every transaction row, in the reduced mode too.
            righe.At(i).CampoDatiRemove(1142);
            righe.At(i).CampoDatiRemove(1113);
        }
    }

    if (!m_ridotto) {
        parametri.Intestazione1.replace(AnnoRe(), QStringLiteral("2017"));
        parametri.Intestazione2.replace(AnnoRe(), QStringLiteral("2017"));
        // Dates move only if the period lies in one year. With 20160701 to 20170630 the start
        // would become 20170701, after the end. The headings above are changed in either case.
        if (dati.dataInizio.left(4) == dati.dataFine.left(4)) {
            if (movimenti) {
                RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
                for (int i = 0; i < righe.Count(); ++i) {
                    QString data = righe.At(i).CampoDatiGetString(1010);
                    // Rows with an empty date, a year outside 2000 to 2029 or a date already in
                    // 2017 are not written.
                    if (DataA2017(data))
                        righe.At(i).CampoDatiSetString(1010, data);
                }
            }
            // The results are not needed, since the base data are written back as a whole anyway.
            DataA2017(dati.dataInizio);
            DataA2017(dati.dataFine);
        } else {
            MessaggioConversione(
                QStringLiteral(
                    "La contabilità è su più anni (%1-%2), le date non saranno convertite")
                    .arg(dati.dataInizio.left(4), dati.dataFine.left(4)));
        }
    }
    // Customers and suppliers back to a new record, keeping how they are set up.
    const auto azzera = [this](ClientiFornitori_Parametri &lato, const auto &nuovo) {
        // The second parameter is generic because customers and suppliers start from different
        // types, each with its own defaults. What is not copied over here is lost, so a field that
        // must survive the conversion has to be added to these lines.
        auto vuoto = nuovo;
        vuoto.csGruppo = lato.csGruppo;
        vuoto.csTestoRegistrazioniPagamento = lato.csTestoRegistrazioniPagamento;
        if (m_ridotto)
            vuoto.csCommandLineOpenDocInvoice = lato.csCommandLineOpenDocInvoice;
        lato = vuoto;
    };
    azzera(dati.parametriClienti, Clienti_Parametri());
    azzera(dati.parametriFornitori, Fornitori_Parametri());
    // The group survives the reset above, so it still tells whether customers or suppliers are in
    // use.
    const bool conClientiFornitori =
        !dati.parametriClienti.csGruppo.isEmpty() || !dati.parametriFornitori.csGruppo.isEmpty();
    // From here on the document has the new parameters and base data; the column changes below
    // work on its tables.
    m_conta->ModificaDatiBase(parametri, dati, nullptr);

    // Columns shown in view 1.
    const auto mostra = [](KDTabDati *tabella, const QList<int> &colonne) {
        if (!tabella)
            return;
        // A changed copy of the views has to be handed back with SetListaViste, which is done only
        // if some column really changed.
        ListaViste viste = tabella->GetListaViste();
        bool cambiato = false;
        for (int ncd : colonne)
            cambiato = viste.SetColonnaVisibileVista(1, ncd, true) || cambiato;
        if (cambiato)
            tabella->SetListaViste(viste);
    };
    KDTabDati *riassuntoIva = m_cartella->GetDataUnit(ContBase::ID_TAB_RIASSUNTOIVA);
    // Upper case is compared with the whole path, so a folder "Italy" counts as well as a file
    // name.
    const QString nomeFile = m_percorso.isEmpty() ? m_cartella->GetNomeFile() : m_percorso;
    if (riassuntoIva && nomeFile.toUpper().contains(QLatin1String("ITALY"))) {
        mostra(m_cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI), {1019, 1116});
        mostra(riassuntoIva, {1019, 1118});
    }
    // The column is shown only where a customer or supplier group is set.
    if (conClientiFornitori)
        mostra(m_cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI), {1031});
}

// Goes through the favourites of each command, drops the entries with a default or migration name,
// and saves the rest. A command left with none loses its settings rows altogether instead of being
// saved empty.
void Examples::PulisciPreferiti()
{
    KDTabDati *impostazioni = m_cartella->TabellaImpostazioni();
    if (!impostazioni)
        return;
    const QStringList idComandi = ListaPreferiti::GetIdPreferiti(m_cartella);
    static const char *const vecchie[] = {
        "__default__", "From Korvel 6", "Aus Korvel 6", "Depuis Korvel 6", "Da Korvel 6"};
    for (const QString &id : idComandi) {
        bool vuoto = false;
        {
            // The inner block ends the life of this object before the settings rows of the same
            // command are removed below.
            IPreferiti preferiti(m_cartella, id, QString());
            // The selected entry may be among those removed, so the selection goes to the first
            // one.
            preferiti.SetIndiceSelezionato(0);
            for (const char *nome : vecchie)
                if (preferiti.EsistePreferito(QLatin1String(nome)))
                    preferiti.EliminaPreferito(QLatin1String(nome));
            vuoto = preferiti.NumeroDiPreferiti() == 0;
            if (!vuoto)
                preferiti.Salva(false);
        }
        if (vuoto)
            impostazioni->GetRigaList(RigaList::IdListaBase)
                .RimuoviChiavi(QStringLiteral("PREFERITI"), id, QString());
    }
}

// Gives the report a monthly and a quarterly favourite, named in the creation language of the
// document. With rimuoviVecchi all the others go first; ConvertiFile passes false and keeps them.
void Examples::AggiungiPreferiti(bool rimuoviVecchi)
{
    if (!m_conta)
        return;
    IPreferiti preferiti;
    m_conta->GetPreferitoReport(preferiti);
    if (rimuoviVecchi)
        for (const QString &nome : preferiti.GetListaNomi())
            preferiti.EliminaPreferito(nome);

    const QLocale lingua = m_cartella->GetParametri().GetLocaleCreazione();
    const LangModule *modulo = LanguageDll::Instance()->TrovaLangModule(lingua);
    if (!modulo) {
        // Without the module there is no name to give the favourites, so the method ends before
        // Salva is called.
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgTesto(
                QStringLiteral(
                    "Lingua di creazione non trovata: '%1', impossibile aggiungere preferiti.")
                    .arg(lingua.name()));
        return;
    }
    if (!m_doppia && !m_cassa)
        return;

    static const char *const contesto = "Examples";
    // Runs parallel to mesi below: entry 0 is monthly with 1 month, entry 1 quarterly with 3. The
    // macro only marks the texts for translation; Translate looks them up later with the same
    // context, so the two must agree.
    static const char *const testi[] = {QT_TRANSLATE_NOOP("Examples", "Monthly subdivision"),
                                        QT_TRANSLATE_NOOP("Examples", "Quarterly subdivision")};
    static const int mesi[] = {1, 3};
    // Every spelling of the two names, English and each language module's.
    QSet<QString> nomi;
    for (const char *testo : testi) {
        nomi.insert(QLatin1String(testo));
        for (const LangModule *altro : LanguageDll::Instance()->GetListaLangModule())
            if (altro)
                nomi.insert(altro->Translate(contesto, testo));
    }
    // A document may hold these favourites in another language from an earlier run; removing all
    // spellings keeps the same report from being listed twice under two names.
    for (const QString &nome : preferiti.GetListaNomi())
        if (nomi.contains(nome))
            preferiti.EliminaPreferito(nome);
    for (int i = 0; i < 2; ++i) {
        const QString nome = modulo->Translate(contesto, testi[i]);
        if (preferiti.EsistePreferito(nome))
            continue;
        ProspettoParam parametri;
        parametri.paramContiPeriodo.tipoSuddivisione =
            CreaListaSerie_Parametri::SuddivisionePeriodi;
        // The length of one period in months, so a full year is split into 12 or 4 parts.
        parametri.paramContiPeriodo.contiPeriodiNrMesi = mesi[i];
        preferiti.SalvaPreferito(nome, parametri);
    }
    preferiti.SetIndiceSelezionato(0);
    preferiti.Salva(false);
}

// Takes a folder or a single file, without asking for a target name. As in the conversion, a
// failed file does not stop the others, and cancelling gives false while the previews already
// written remain.
bool Examples::CreaAnteprimeHtml(const QString &percorso)
{
    if (!QFileInfo(percorso).isDir())
        return CreaAnteprimaHtml(percorso, false);
    const QStringList esempi = FileEsempi(percorso);
    WaitToolGuard attesa(QStringLiteral("Crea anteprima html file esempi"), esempi.size());
    bool ok = true;
    for (const QString &file : esempi) {
        ok = CreaAnteprimaHtml(file, false) && ok;
        if (!Passo() || Annullato())
            return false;
    }
    return ok;
}

// Writes an HTML page with the headings and selected columns of the main tables. An empty or
// missing path and a document without accounting count as success with nothing written; false
// means that the file did not open, saving failed or the user cancelled the dialog.
bool Examples::CreaAnteprimaHtml(const QString &percorso, bool chiedi)
{
    if (percorso.isEmpty() || !QFileInfo::exists(percorso))
        return true;
    WaitToolGuard attesa(percorso, 0);
    KorCartella *documento = Apri(percorso);
    if (!documento) {
        NonApribile(percorso);
        return false;
    }
    // Declared before the Examples object and the references below, so the document is released
    // only after all of them have gone out of scope.
    const auto rilascia = qScopeGuard([documento] { Rilascia(documento); });
    Examples esempio(documento);
    if (!esempio.m_conta)
        return true;

    QString html;
    // Room for large tables in advance, since the text grows by many small pieces.
    html.reserve(1000000);
    const ParametriCartella &parametri = documento->GetParametri();
    const DatiBaseConta &dati = esempio.m_conta->GetDatiBaseConta();
    html += QStringLiteral("<div class='ac2preview accountingproperties'>");
    html += QStringLiteral("<p>") + parametri.Intestazione1 + QStringLiteral("</p>\n");
    if (!parametri.Intestazione2.isEmpty())
        html += QStringLiteral("<p>") + parametri.Intestazione2 + QStringLiteral("</p>\n");
    // Without a base currency the line with the application name is left out as well.
    if (!dati.divisaBase.isEmpty()) {
        html += QStringLiteral("<p>Basic Currency: ") + dati.divisaBase + QStringLiteral("</p>\n");
        html +=
            QStringLiteral("<p>")
            + TipoFileApp::GetNomeApplicazione(parametri.GetTipoFile(), parametri.GetLangModule())
            + QStringLiteral("</p>\n");
    }
    html += QStringLiteral("</div>");
    // The order of the list is the order of the columns: with several currencies 1050 comes
    // between 1012 and 1014. Accounts and categories share it.
    QList<int> conti{1010, 1011, 1012};
    if (dati.conMultiDivisa)
        conti << 1050;
    conti << 1014;
    html += esempio.TabellaHtml(documento->GetDataUnit(ContBase::ID_TAB_CONTI), conti);
    html += esempio.TabellaHtml(documento->GetDataUnit(ContBase::ID_TAB_CATEGORIE), conti);
    html +=
        esempio.TabellaHtml(documento->GetDataUnit(ContBase::ID_TAB_CODICIIVA), {1011, 1012, 1016});
    html += esempio.TabellaHtml(documento->GetDataUnit(ContBase::ID_TAB_CAMBI), {1018, 1010, 1011});
    html += esempio.TabellaHtml(documento->GetDataUnit(ContBase::ID_TAB_ITEMS),
                                {1010, 1011, 1012, 1013});

    // The suffix is added, not exchanged: "a.ac2" gives "a.ac2.html", so "a.ac2" and "a.xkp" in
    // one folder do not overwrite each other's preview.
    QString destinazione = percorso + QStringLiteral(".html");
    if (chiedi) {
        destinazione = ToolMgr::GetDialoghi()->getSaveFileName(
            QStringLiteral("Save file"), destinazione, QStringLiteral("HTML (*.html *.htm)"));
        if (destinazione.isEmpty())
            return false;
    }
    // QSaveFile writes beside the target and replaces it at commit, so a failure leaves an earlier
    // preview as it was.
    QSaveFile file(destinazione);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(html.toUtf8()) < 0
        || !file.commit()) {
        MessaggioId(QStringLiteral("Error: saving to disk not possible"), percorso);
        return false;
    }
    return true;
}

// A table the document does not have gives an empty text, so the caller can append the result for
// optional tables without a test.
QString Examples::TabellaHtml(const KDTabDati *tabella, const QList<int> &colonne) const
{
    if (!tabella)
        return QString();
    QString html = QStringLiteral("<table class='ac2preview'><caption>")
                   + tabella->GetIntestazioneONome() + QStringLiteral("</caption><tr>\n");
    // Headings and cells run through the same column list, which keeps them aligned.
    for (int ncd : colonne)
        html += QStringLiteral("<th>") + tabella->GetColonnaByNcd(ncd).GetIntestazione1()
                + QStringLiteral("</th>\n");
    html += QStringLiteral("</tr>\n");
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        html += QStringLiteral("<tr>");
        for (int ncd : colonne) {
            const QString valore = righe.At(i).CampoDatiGetString(ncd);
            // An empty value becomes a non-breaking space, so that the cell still has content to
            // show.
            html += QStringLiteral("<td>") + (valore.isEmpty() ? QStringLiteral("&nbsp;") : valore)
                    + QStringLiteral("</td>\n");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    return html;
}
