/*
 * Writes a KorCartella document to a record file and reads it back as a tree of sections:
 * document, base data, row lists, tables, views, columns and field definitions. Scrivi and Leggi
 * go through the same tree with a method per section, so record types and column numbers must
 * agree on both sides. Writers put a start record and raise the file's depth; readers call
 * LeggiSezione with a handler that chooses by record type. Long row lists are decoded in batches
 * by threads and joined in file order. Tables enter the document one by one, and Leggi takes them
 * out again when the file is refused.
 */
#include "base/file/cartellaparsec.h"
#include "base/file/cartellaparsec_sezione.h"

#include "base/table/defstrutabstampa.h"
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/services/koraction.h"
#include "base/file/lettoreparsec.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/file/tipofileparsec.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "base/services/waittool.h"
#include "system/appmsg.h"
#include "system/cprogrversion.h"
#include "system/cstringnumero.h"
#include "system/lavoroparallelo.h"
#include "platform/memoriafinoauscita.h"
#include "platform/paginegrandi.h"

#include <QLocale>
#include <QScopeGuard>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A row's attributes and its data map, within the row.
constexpr int kRecordAttributiRiga = 1;
constexpr int kRecordDatiRiga = 2;
// Rows between two progress reports while reading.
constexpr int kRighePerProgresso = 15;
// A kept highest version that is a plain number from here on is an old build number.
constexpr int kVersioneNumericaVecchia = 4901;

void SetTesto(ContCampo &campi, int chiave, const QString &testo)
{
    campi.SetValore(chiave, testo);
}

// One level of the program's progress tool for the life of the object.
class LivelloProgresso
{
public:
    // A pair with the destructor: a writer that returns early on a failed record still closes its
    // level. The tool is looked up once; without one the object does nothing.
    LivelloProgresso(const QString &testo, qlonglong massimo)
        : m_wait(WaitTool::Instance())
    {
        if (m_wait)
            m_wait->Inizia(testo, massimo);
    }
    ~LivelloProgresso()
    {
        if (m_wait)
            m_wait->Fine();
    }
    LivelloProgresso(const LivelloProgresso &) = delete;
    LivelloProgresso &operator=(const LivelloProgresso &) = delete;

    void Step()
    {
        if (m_wait)
            m_wait->Step();
    }

private:
    WaitTool *m_wait;
};

void RiportaPosizione(const TipoFileParsec &file)
{
    if (WaitTool *wait = WaitTool::Instance())
        wait->SetActualCount(file.GetPosizione());
}

} // namespace

// The parameters are the caller's if given, else the document's, else this object's own, so
// m_parametri always points to something. CompletaDocumento later compares that pointer with the
// document's parameters to tell which case it was.
CartellaParsec::CartellaParsec(TipoFileParsec &file,
                               KorCartella *documento,
                               ParametriCartella *parametri)
    : m_file(file)
    , m_documento(documento)
    , m_parametri(parametri        ? parametri
                  : documento != nullptr ? &documento->GetParametri()
                                         : &m_parametriPropri)
{
    if (m_documento) {
        m_intestazione.tipoGruppo = m_parametri->tipoFileGruppo;
        m_intestazione.tipoNumero = m_parametri->tipoFileNumero;
        m_intestazione.tipoVersione = m_parametri->tipoFileVersione;
    }
}

QString CartellaParsec::VersioneCorrente()
{
    return CProgrVersion::GetProgramVersion();
}

// ---------------------------------------------------------------------------
// Writing

bool CartellaParsec::ScriviSezione(int tipo)
{
    // The start record stands at the level of the section around it; what follows goes one level
    // deeper. Each true answer needs one ChiudiSezione later, while a false one has left the depth
    // as it was.
    if (!m_file.ScriviInizioSezione(tipo))
        return false;
    m_file.AumentaProfondita();
    return true;
}

void CartellaParsec::ChiudiSezione()
{
    // No end record is written: a section ends where the next record stands at its start record's
    // level or higher up in the tree.
    m_file.DiminuisciProfondita();
}

bool CartellaParsec::Scrivi()
{
    // A failed write ends the whole job at once and leaves the records written so far in the file,
    // so false means the file is not a complete document.
    if (!m_documento)
        return false;
    // Taken again here, since the parameters may have changed after the constructor copied them.
    m_intestazione.tipoGruppo = m_parametri->tipoFileGruppo;
    m_intestazione.tipoNumero = m_parametri->tipoFileNumero;
    m_intestazione.tipoVersione = m_parametri->tipoFileVersione;
    if (!m_intestazione.Scrivi(m_file))
        return false;
    m_file.SetProfondita(0);
    if (!ScriviSezione(RecordCartella))
        return false;

    ContCampo campi;
    campi.SetInt(1, m_documento->GetIdTabellaIniziale());
    campi.SetInt(2, m_documento->GetSecondoIntero());
    if (!m_file.ScriviRecord(campi, 1))
        return false;

    const QString corrente = VersioneCorrente();
    QString massima = m_documento->GetVersioneMassimaSalvataggio();
    bool numerica = false;
    const int numero = massima.toInt(&numerica);
    // A kept 5012 is a plain number from 4901 on and gives way to the current version; 4900, or a
    // text such as 5.10 that toInt refuses, is compared with the current one.
    if (numerica && numero >= kVersioneNumericaVecchia)
        massima = corrente;
    else
        massima = CProgrVersion::GetVersioneMassima(massima, corrente);
    // The map is used again for each record: without emptying it, columns of the record before
    // would be written into this one.
    campi.Svuota();
    SetTesto(campi, 1, m_documento->GetVersioneCreazione());
    SetTesto(campi, 2, corrente);
    SetTesto(campi, 3, massima);
    SetTesto(campi, 4, m_documento->GetVersioneCompatibilita());
    if (!m_file.ScriviRecord(campi, 2))
        return false;

    // An empty text removes the property, so this mark does not reach the file. The document
    // itself loses it, even if a later record fails to be written.
    m_documento->SetProprieta(ProprietaNonSalvata, QString());
    if (!m_file.ScriviRecord(m_documento->GetListaProprieta(), 5))
        return false;

    if (!ScriviDatiBase())
        return false;

    // This section carries no data: an empty start record and one empty record below it.
    // LeggiDocumento has no case for it and answers Ignorato.
    if (!m_file.ScriviRecordVuoto(RecordApplicazione))
        return false;
    m_file.AumentaProfondita();
    if (!m_file.ScriviRecord(ContCampo(), 1))
        return false;
    m_file.DiminuisciProfondita();

    // List numbers start at 1 and go into the list's own record, where LeggiDocumento finds which
    // list of the document to fill.
    for (int id = 1; id <= KorCartella::NumeroListeCartella; ++id) {
        if (!ScriviRigaList(*m_documento->GetRigaListCartella(id), id))
            return false;
    }

    const QList<KDTabDati *> tabelle = m_documento->GetListaDataUnit(false, false);
    LivelloProgresso progresso(AppMsg(AppMsg::SALVAFILE).GetTextProgramma(),
                               m_documento->GetNumeroDataUnit());
    for (KDTabDati *tabella : tabelle) {
        // A table that keeps neither rows nor structure leaves no trace in the file, but still
        // counts as a step of progress.
        if ((tabella->IsSalvaDati() || tabella->IsSalvaStruttura()) && !ScriviTabella(*tabella))
            return false;
        progresso.Step();
    }

    // Must be the last record, still inside the document's section: LeggiDocumento takes its
    // absence for a cut file.
    if (!m_file.ScriviRecordVuoto(RecordFine))
        return false;
    ChiudiSezione();
    return true;
}

bool CartellaParsec::ScriviDatiBase()
{
    if (!ScriviSezione(RecordDatiBase))
        return false;
    const ParametriCartella &p = *m_parametri;
    ContCampo campi;
    SetTesto(campi, 10, p.Intestazione1);
    SetTesto(campi, 11, p.Intestazione2);
    campi.SetInt(20, p.arrotonda.GetDecimals());
    SetTesto(campi, 21, p.GetPasswordControllo());
    campi.SetInt(22, p.arrotonda.GetMode());
    // The language goes out twice, as numbers and as locale names. The reader takes the names when
    // column 33 has a value and falls back on the numbers otherwise.
    campi.SetInt(30, p.GetLangId());
    campi.SetInt(31, p.GetLangIdCreazione());
    campi.SetInt(32, p.GetLangIdCreazione());
    SetTesto(campi, 33, p.GetLocale().name());
    SetTesto(campi, 34, p.GetLocaleCreazione().name());
    SetTesto(campi, 35, p.GetLocaleCreazione().name());
    SetTesto(campi, 36, p.GetLocaleQuarto().name());
    if (!m_file.ScriviRecord(campi, 1))
        return false;
    ChiudiSezione();
    return true;
}

bool CartellaParsec::ScriviRigaList(const RigaList &lista, int idLista)
{
    // The same start type as the document itself; a list is told from it by standing deeper in the
    // tree. It serves the document's own lists and the tables' lists alike.
    if (!ScriviSezione(RecordCartella))
        return false;
    ContCampo campi;
    // The count lets the reader reserve room and decide whether the rows are worth decoding in
    // batches, before it meets the first row.
    campi.SetInt(1, lista.Count());
    campi.SetInt(2, lista.ultimoId);
    campi.SetInt(3, idLista);
    SetTesto(campi, 4, lista.testo3);
    SetTesto(campi, 5, lista.intestazione);
    SetTesto(campi, 6, lista.nomeXml);
    SetTesto(campi, 7, lista.testo4);
    campi.SetInt(8, lista.valore2);
    campi.SetInt(9, lista.valore1);
    if (!m_file.ScriviRecord(campi, 1))
        return false;
    LivelloProgresso progresso(QString(), lista.Count());
    for (const auto &riga : lista.righe) {
        if (!ScriviRiga(*riga))
            return false;
        progresso.Step();
    }
    ChiudiSezione();
    return true;
}

bool CartellaParsec::ScriviRiga(const TipoRiga &riga)
{
    if (!ScriviSezione(RecordDatiBase))
        return false;
    ContCampo campi;
    // Column numbers are the indexes ImpostaAttributi uses, so a change of one must be made in
    // both places.
    campi.SetBool(1, riga.aCapo);
    campi.SetInt(2, riga.attributo2);
    campi.SetInt(3, riga.protezione);
    campi.SetBool(4, riga.interruzionePagina);
    campi.SetInt(5, riga.stile);
    campi.SetInt(6, riga.id);
    campi.SetInt(7, riga.marcatore);
    campi.SetInt(8, riga.tipoRiga);
    if (!m_file.ScriviRecord(campi, 1) || !m_file.ScriviRecord(riga.campiDati, 2))
        return false;
    // Records 1 and 2 are written for each row, the other maps only when they hold something. A
    // row read without them keeps the maps it was made with.
    if (!riga.CampiSecondari().IsEmpty() && !m_file.ScriviRecord(riga.CampiSecondari(), 3))
        return false;
    if (!riga.CampiSistema().IsEmpty() && !m_file.ScriviRecord(riga.CampiSistema(), 4))
        return false;
    if (!riga.CampiExtra().IsEmpty() && !m_file.ScriviRecord(riga.CampiExtra(), 5))
        return false;
    ChiudiSezione();
    return true;
}

bool CartellaParsec::ScriviTabella(const KDTabDati &tabella)
{
    // Two sections open at once: the attributes stand in one of their own, so their record 1 is
    // not confused with the table's record 1 written further down.
    if (!ScriviSezione(RecordTabella) || !ScriviSezione(RecordAttributi))
        return false;
    ContCampo campi;
    campi.SetInt(1, tabella.GetId());
    SetTesto(campi, 2, tabella.GetNome());
    SetTesto(campi, 3, tabella.GetNomeXml());
    SetTesto(campi, 4, tabella.GetIntestazione());
    SetTesto(campi, 5, tabella.GetDescrizione());
    campi.SetBool(10, tabella.IsSalvaDati());
    campi.SetBool(11, tabella.IsSalvaStruttura());
    // Read back only with the rows flag, so written only with it: a reread
    // document then saves to the same bytes.
    campi.SetBool(12, tabella.IsSalvaDati() && tabella.IsVisibile());
    campi.SetInt(21, tabella.GetAttributo21());
    campi.SetInt(22, tabella.GetTabellaOrigine());
    campi.SetInt(23, tabella.GetAttributo23());
    campi.SetInt(24, tabella.GetOrdine());
    if (!m_file.ScriviRecord(campi, 1) || !m_file.ScriviRecord(tabella.GetListaProprieta(), 5))
        return false;
    ChiudiSezione();

    campi.Svuota();
    campi.SetInt(1, tabella.GetNcdChiave1());
    campi.SetBool(2, tabella.IsSolaLettura());
    if (!m_file.ScriviRecord(campi, 1))
        return false;

    LivelloProgresso progresso(QString(), 2);
    progresso.Step();
    // A table that saves only its structure goes out with attributes and views but no rows.
    if (tabella.IsSalvaDati()) {
        if (!ScriviRigaList(tabella.GetRighe(), RigaList::IdListaBase))
            return false;
        // GetRigaList(id) needs a table that is not const. Only ids the table itself names are
        // asked for, and ScriviRigaList takes the list as const.
        KDTabDati &modificabile = const_cast<KDTabDati &>(tabella);
        for (int id : tabella.GetListeIds()) {
            if (id == RigaList::IdListaBase)
                continue;
            if (!ScriviRigaList(modificabile.GetRigaList(id), id))
                return false;
        }
    }
    progresso.Step();
    if (!ScriviListaViste(tabella.GetListaViste()))
        return false;
    ChiudiSezione();
    return true;
}

bool CartellaParsec::ScriviListaViste(const ListaViste &viste)
{
    if (!ScriviSezione(RecordListaViste))
        return false;
    ContCampo campi;
    campi.SetInt(1, viste.GetNrVistaCorrente());
    campi.SetInt(2, 2);
    for (int i = 0; i < ListaViste::NumeroTestiExtra; ++i)
        SetTesto(campi, 10 + i, viste.GetTestoExtra(i));
    if (!m_file.ScriviRecord(campi, 1) || !m_file.ScriviRecord(viste.GetAttributi(), 2))
        return false;
    for (const Vista &vista : viste.GetViste()) {
        if (!ScriviVista(vista))
            return false;
    }
    ChiudiSezione();
    return true;
}

bool CartellaParsec::ScriviVista(const Vista &vista)
{
    if (!ScriviSezione(RecordVista))
        return false;
    ContCampo campi;
    SetTesto(campi, 1, vista.GetNomeVista());
    campi.SetInt(2, vista.GetNrVista());
    campi.SetBool(3, vista.IsVisible());
    SetTesto(campi, 4, vista.GetNomeVistaXML());
    campi.SetBool(5, vista.IsDiSistema());
    campi.SetInt(6, vista.GetSequenzaVisualizza());
    for (int i = 0; i < Vista::NumeroTestiExtra; ++i)
        SetTesto(campi, 10 + i, vista.GetTestoExtra(i));
    if (!m_file.ScriviRecord(campi, 1) || !ScriviStampa(vista.GetDefStampa()))
        return false;
    for (const TipoColonna &colonna : vista.GetColonne()) {
        if (!ScriviColonna(colonna))
            return false;
    }
    ChiudiSezione();
    return true;
}

bool CartellaParsec::ScriviStampa(const DefStruTabStampa &s)
{
    // Inside a view the table's start type stands for the print setup: what a type means depends
    // on the section around it.
    if (!ScriviSezione(RecordTabella))
        return false;
    ContCampo campi;
    campi.SetInt(1, s.pagLarg);
    campi.SetInt(2, s.pagAlt);
    campi.SetInt(3, s.pagIntero3);
    campi.SetBool(4, s.stOrizzontale);
    campi.SetInt(5, s.pagIntero6);
    campi.SetInt(6, s.percZoom);
    if (!m_file.ScriviRecord(campi, 1))
        return false;
    campi.Svuota();
    campi.SetInt(1, s.margineSin);
    campi.SetInt(2, s.margineDes);
    campi.SetInt(3, s.margineAlto);
    campi.SetInt(4, s.margineBasso);
    if (!m_file.ScriviRecord(campi, 2))
        return false;
    // The place in this array is the column in the file, less one: stIntApp goes to column 1, and
    // stAsScreen, at index 11, to column 12. LeggiStampa has the same order, so a flag moved or
    // put in between here alone would be read into another.
    const bool flags[] = {s.stIntApp,
                          s.stIntTab,
                          s.stIntTestoTab,
                          s.stIntCol,
                          s.stIntNumPagina,
                          s.stIntOra,
                          s.stIntData,
                          s.stNumRiga,
                          s.stGriglia,
                          s.largeFont,
                          s.pageBreak,
                          s.stAsScreen};
    campi.Svuota();
    for (int i = 0; i < int(sizeof flags / sizeof flags[0]); ++i)
        campi.SetBool(i + 1, flags[i]);
    if (!m_file.ScriviRecord(campi, 3))
        return false;
    const QString *testi[][2] = {{&s.csIntestTab1, &s.csIntestTab2},
                                 {&s.csIntestCartella1, &s.csIntestCartella2},
                                 {&s.csTestoProgr1, &s.csTestoProgr2}};
    // Each pair becomes a record of its own from 10 on: i = 1 writes csIntestCartella1 and
    // csIntestCartella2 as record 11.
    for (int i = 0; i < 3; ++i) {
        campi.Svuota();
        SetTesto(campi, 1, *testi[i][0]);
        SetTesto(campi, 2, *testi[i][1]);
        if (!m_file.ScriviRecord(campi, 10 + i))
            return false;
    }
    campi.Svuota();
    SetTesto(campi, 1, s.csTesto7);
    if (!m_file.ScriviRecord(campi, 13))
        return false;
    ChiudiSezione();
    return true;
}

bool CartellaParsec::ScriviColonna(const TipoColonna &c)
{
    if (!ScriviSezione(RecordColonna))
        return false;
    ContCampo campi;
    SetTesto(campi, 1, c.GetNomeCampo());
    SetTesto(campi, 2, c.GetIntestazione1());
    SetTesto(campi, 3, c.GetDescrizione());
    SetTesto(campi, 4, c.GetFormato());
    campi.SetInt(5, c.GetAllineamento());
    campi.SetBool(6, c.IsDiSistema());
    campi.SetBool(7, c.IsDiSistemaProtetto());
    campi.SetInt(9, c.GetLarghezza());
    campi.SetInt(10, c.GetNrCampoDati());
    campi.SetBool(11, c.IsUserProtetto());
    campi.SetBool(12, c.IsVisible());
    campi.SetBool(13, c.IsWordWrap());
    campi.SetInt(14, c.GetStileNr());
    SetTesto(campi, 15, c.GetIntestazione2());
    SetTesto(campi, 16, c.GetNomeCampoXML());
    campi.SetBool(17, c.IsExcludeFromPrint());
    for (int i = 0; i < TipoColonna::NumeroTestiExtra; ++i)
        SetTesto(campi, 30 + i, c.GetTestoExtra(i));
    if (!m_file.ScriviRecord(campi, 1) || !m_file.ScriviRecord(c.GetAttributi(), 2))
        return false;

    if (!ScriviSezione(RecordAttributi))
        return false;
    const TipoDefCampo &d = c.GetDefCampo();
    campi.Svuota();
    SetTesto(campi, 1, d.valoreMin);
    SetTesto(campi, 2, d.valoreMax);
    campi.SetInt(3, d.tipo);
    // Zero goes out as an empty text, which toUInt turns back into 0 on reading.
    SetTesto(campi, 4, d.opzioni ? QString::number(d.opzioni) : QString());
    campi.SetInt(5, d.lunghezzaMinima);
    // Only the decimals of the rounding are kept; on reading, the rest is what a TipoDefCampo
    // newly made for the type holds.
    campi.SetInt(6, d.arrotondamento.GetDecimals());
    campi.SetBool(7, d.maiuscolo);
    campi.SetInt(8, d.lunghezzaMax);
    SetTesto(campi, 10, d.testoExtra1);
    SetTesto(campi, 11, d.testoExtra2);
    if (!m_file.ScriviRecord(campi, 1))
        return false;
    ChiudiSezione();
    ChiudiSezione();
    return true;
}

// ---------------------------------------------------------------------------
// Reading

bool CartellaParsec::Fallisci(int idMessaggio)
{
    m_idMessaggio = idMessaggio;
    m_testoErrore = AppMsg(idMessaggio).GetTextProgramma();
    return false;
}

bool CartellaParsec::Avanza()
{
    return m_file.LeggiRecord();
}

bool CartellaParsec::Leggi()
{
    // The object may read more than once, so the message and row count of an earlier read go
    // first.
    m_idMessaggio = -1;
    m_testoErrore.clear();
    m_righeLette = 0;
    if (!m_documento)
        return Fallisci(AppMsg::ERR_FILENONVALIDO);

    IntestazioneParsec intestazione;
    if (!intestazione.Leggi(m_file))
        return Fallisci(AppMsg::ERR_FILENONVALIDO);
    m_intestazione = intestazione;
    if (LettoreParsec::ScegliAlbero(intestazione) != LettoreParsec::Albero::Versione500) {
        // Compared unsigned, so a negative number from a damaged header counts as newer than this
        // program: -1 becomes 4294967295 and gets the message on the version instead of going to
        // the old readers.
        if (quint32(intestazione.versioneFormato) > quint32(TipoFileParsec::kVersioneFormato)) {
            m_idMessaggio = AppMsg::VERSIONEPIURECENTENUM;
            m_testoErrore = AppMsg(m_idMessaggio)
                                .Arg(QStringLiteral("%1.%2")
                                         .arg(intestazione.versioneFormato)
                                         .arg(intestazione.sottoVersioneFormato))
                                .GetTextProgramma();
            return false;
        }
        // Formats 4.00 and 3.00 have readers of their own.
        return LeggiVersioneVecchia(intestazione);
    }
    // The file must know its format before the first record is read; LeggiRigaList also asks it
    // whether rows can be batched.
    m_file.SetVersioneFormato(intestazione.versioneFormato);
    m_parametri->tipoFileGruppo = intestazione.tipoGruppo;
    m_parametri->tipoFileNumero = intestazione.tipoNumero;
    m_parametri->tipoFileVersione = 100;

    // The level counts file positions, moved on by RiportaPosizione; a size of 0 is raised to 1 so
    // that the maximum is never 0.
    LivelloProgresso progresso(QString(), qMax<qint64>(m_file.GetDimensioneFile(), 1));
    m_tabelleLette.clear();
    // The order matters: Avanza makes the first record current, LeggiDocumento starts from the
    // current record, and CompletaDocumento needs the tables in place.
    if (!Avanza() || !LeggiDocumento() || !CompletaDocumento()) {
        // Nothing of a refused file stays in the document as if it had been read.
        for (KDTabDati *tabella : qAsConst(m_tabelleLette)) {
            // The settings pointer is cleared before its table is taken out, or the document would
            // go on pointing to a table it no longer has.
            if (m_documento->GetTabellaImpostazioni() == tabella)
                m_documento->SetTabellaImpostazioni(nullptr);
            m_documento->RimuoviDataUnit(tabella, false);
        }
        m_tabelleLette.clear();
        return Fallisci(AppMsg::ERR_FILENONVALIDO);
    }
    m_tabelleLette.clear();
    return true;
}

bool CartellaParsec::LeggiDocumento()
{
    if (m_file.GetTipoRecord() != RecordCartella)
        return true;
    bool fine = false;
    // The handler's answer says what became of the record: Usato when its fields were taken,
    // Ignorato when the type means nothing here, Errore to stop. Sezione means that a nested
    // reader went through the section and has already moved to the record after it.
    const bool ok = LeggiSezione(RecordCartella, [this, &fine](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        switch (tipo) {
        case 1:
            m_documento->SetIdTabellaIniziale(campi.GetInt(1));
            m_documento->SetSecondoIntero(campi.GetInt(2));
            return Esito::Usato;
        case 2:
            m_documento->SetVersioneCreazione(campi.GetValore(1));
            m_documento->SetVersioneUltimoSalvataggio(campi.GetValore(2));
            m_documento->SetVersioneMassimaSalvataggio(campi.GetValore(3));
            m_documento->SetVersioneMinima(campi.GetValore(4));
            return Esito::Usato;
        case 5: {
            ContCampo proprieta = campi;
            // Some files keep the last saving version as a property. It counts only when record 2
            // gave none, and either way it is removed below so that it does not stay as an
            // ordinary property.
            if (m_documento->GetVersioneUltimoSalvataggio().isEmpty()
                && proprieta.HasValore(ProprietaVersioneVecchia))
                m_documento->SetVersioneUltimoSalvataggio(
                    proprieta.GetValore(ProprietaVersioneVecchia));
            proprieta.Rimuovi(ProprietaVersioneVecchia);
            proprieta.Rimuovi(ProprietaVersioneVecchia2);
            m_documento->SetListaProprieta(proprieta);
            return Esito::Usato;
        }
        case RecordCartella: {
            // Read into a local list, as the list's id is only known once its record 1 is read. A
            // list whose id the document does not have is read through and dropped.
            RigaList lista;
            if (!LeggiRigaList(lista))
                return Esito::Errore;
            if (RigaList *destinazione = m_documento->GetRigaListCartella(lista.idLista))
                *destinazione = std::move(lista);
            return Esito::Sezione;
        }
        case RecordDatiBase:
            return LeggiDatiBase() ? Esito::Sezione : Esito::Errore;
        case RecordTabella:
            return LeggiTabella() ? Esito::Sezione : Esito::Errore;
        case RecordFine:
            fine = true;
            return Esito::Fine;
        default:
            return Esito::Ignorato;
        }
    });
    // A tree that stops before its end record is a damaged (cut) file.
    return ok && fine;
}

bool CartellaParsec::LeggiDatiBase()
{
    return LeggiSezione(RecordDatiBase, [this](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        ParametriCartella &p = *m_parametri;
        switch (tipo) {
        case 1: {
            p.Intestazione1 = campi.GetValore(10);
            p.Intestazione2 = campi.GetValore(11);
            p.arrotonda = CArrotonda(campi.GetInt(20), campi.GetInt(22));
            p.SetPasswordControllo(campi.GetValore(21));
            // Column 33 decides for all four locales: with it, the numbers in 30 to 32 are not
            // looked at.
            if (campi.HasValore(33)) {
                p.SetLocale(QLocale(campi.GetValore(33)));
                p.SetLocaleCreazione(QLocale(campi.GetValore(34)));
                p.SetLocaleTerzo(QLocale(campi.GetValore(35)));
                p.SetLocaleQuarto(QLocale(campi.GetValore(36)));
            } else {
                p.SetLangId(campi.GetInt(30));
                p.SetLangIdCreazione(campi.GetInt(31));
                // An absent column reads as 0, so the third language then repeats the creation
                // language: 31 holding 7 and no 32 give 7.
                p.SetLangIdTerzo(campi.GetInt(32) != 0 ? campi.GetInt(32) : campi.GetInt(31));
            }
            return Esito::Usato;
        }
        case 5:
            p.ccVarLibereChiave = campi;
            return Esito::Usato;
        case 6:
            p.ccVarLibereValore = campi;
            return Esito::Usato;
        default:
            return Esito::Ignorato;
        }
    });
}

namespace {

// A row's attributes by their column, 1 to 8.
void ImpostaAttributi(TipoRiga &riga, const int (&valori)[9])
{
    // Index 0 stays unused so that index and file column agree. A column the record did not hold
    // is still 0 here, which gives false or 0.
    riga.aCapo = valori[1] != 0;
    riga.attributo2 = valori[2];
    riga.protezione = valori[3];
    riga.interruzionePagina = valori[4] != 0;
    riga.stile = valori[5];
    riga.id = valori[6];
    riga.marcatore = valori[7];
    riga.tipoRiga = valori[8];
}

// An attribute's text as CStringNumero::ConvToi reads it; the usual
// unsigned number of at most nine digits without making a text.
int AttributoDa(const quint16 *unita, int quante)
{
    // Nine digits reach at most 999999999, which fits an int, so the loop cannot overflow; ten
    // could. For 42 the value goes 0, 4, 42. A text with a sign or a blank leaves the loop early,
    // an empty one never enters it, and both go to ConvToi.
    if (quante > 0 && quante <= 9) {
        int valore = 0;
        int i = 0;
        for (; i < quante && unita[i] >= '0' && unita[i] <= '9'; ++i)
            valore = valore * 10 + int(unita[i] - '0');
        if (i == quante)
            return valore;
    }
    // fromRawData copies nothing: the text points into the payload, which must stay put until
    // ConvToi returns.
    return CStringNumero::ConvToi(QString::fromRawData(reinterpret_cast<const QChar *>(unita), quante));
}

// A row's attributes from their record: zeros are not written, so the
// record mostly holds the id alone. Entries read in place, the last of a
// column standing; false when the entries run past the payload.
bool LeggiAttributiRiga(const quint16 *unita, int quante, TipoRiga &riga)
{
    int valori[9] = {};
    // LeggiIntestazioneVoce moves pos from an entry's start to its text; the loop then adds the
    // text's length to reach the next entry. With a text of 3 units starting at 2, the next entry
    // starts at 5.
    for (int pos = 0; pos < quante;) {
        int colonna = 0;
        quint32 lunghezza = 0;
        if (!ContCampo::LeggiIntestazioneVoce(unita, quante, pos, colonna, lunghezza))
            return false;
        // Keeps a column number from the file from reaching outside the array; such an entry is
        // stepped over, not refused.
        if (colonna >= 1 && colonna <= 8)
            valori[colonna] = AttributoDa(unita + pos, int(lunghezza));
        pos += int(lunghezza);
    }
    ImpostaAttributi(riga, valori);
    return true;
}

} // namespace

// The rows of a large list, made by the kept threads in batches of whole
// rows while the reading goes on: this thread only finds each row's records
// and keeps their payloads, unmasked as they are copied; a thread decodes
// them and makes the row. The rows join the list in their order as their batches end.
class CartellaParsec::DecodificaRighe
{
public:
    static constexpr int kRigheLotto = 4096;
    // Lists of fewer rows are read in line.
    static constexpr int kRigheMinime = 2 * kRigheLotto;
    // Finding a batch's rows here takes about a third of decoding them: more
    // threads than this would mostly wait for this one.
    static constexpr int kThreadLottiUtili = 4;

    // Whether a list announcing that many rows is worth it. With one
    // processor the batches are decoded by this thread as they fill: the
    // rows' section starts are then only checked and their attributes read
    // in place, as with threads, with no map made and dropped for either.
    static bool Conviene(int righe)
    {
        // The count comes from the file and only picks the way of reading: the list ends up with
        // the rows really found.
        return righe >= LavoroParallelo::Minimo(kRigheMinime);
    }

    // With ThreadMassimi() at 4, three threads decode and up to 8 batches are held; at 12, the
    // threads stop at 4 and the batches at 10. At 1 the clamp still gives 1, but m_inLinea is set
    // and no thread is started.
    explicit DecodificaRighe(RigaList &lista)
        : m_lista(lista)
        , m_righeLotto(LavoroParallelo::Minimo(kRigheLotto))
        // A batch takes longer to decode than to find: a thread beside this
        // one per processor, up to a few, decodes the batches, one after the
        // other, and while they fall behind this one decodes the next itself.
        // More threads would run more threads than processors.
        , m_threadLotti(std::clamp(LavoroParallelo::ThreadMassimi() - 1, 1, kThreadLottiUtili))
        // Batches held, decoded or not, two for each decoding thread and this
        // one: those decoded here wait for the threads' before them.
        , m_massimiInCorso(2 * (m_threadLotti + 1))
        , m_inLinea(LavoroParallelo::ThreadMassimi() <= 1)
    {}
    // Waits for the batches still being decoded; those no thread has taken
    // are left.
    ~DecodificaRighe() { Chiudi(); }

    void NuovaRiga()
    {
        if (!m_corrente) {
            if (m_liberi.empty()) {
                m_corrente = std::make_unique<Lotto>();
            } else {
                m_corrente = std::move(m_liberi.back());
                m_liberi.pop_back();
            }
        }
        // Noted before the row has records: a row that gets none shares its index with the next
        // row and comes out as an empty row.
        m_corrente->primaVoce.push_back(int(m_corrente->voci.size()));
    }
    // A record of the current row, its payload as stored (null for none);
    // a type of 0 is only checked, as a record read in line is.
    void Aggiungi(int tipo, const char *dati, int unita, quint16 maschera)
    {
        Lotto &lotto = *m_corrente;
        // A missing payload or a negative length becomes zero units, so nothing is read from a
        // null pointer and the buffer's count never goes back.
        unita = dati != nullptr ? std::max(0, unita) : 0;
        lotto.voci.push_back(Voce{lotto.unita.Aggiungi(dati, unita, maschera), unita, tipo});
    }

    // After each row: a full batch goes to a thread.
    void FineRiga()
    {
        // Tested only between rows, so a row's records never end up in two batches.
        if (int(m_corrente->primaVoce.size()) >= m_righeLotto)
            Invia();
    }

    // For a read that failed: nothing more joins the list. The batches sent
    // are waited for by the destructor.
    void Scarta()
    {
        // Drops the batch being filled; the flag keeps the rows of batches already sent out of the
        // list, should one still pass through Prendi.
        m_corrente.reset();
        m_scartata = true;
    }

    // Decodes what is left, waits for every batch and gives the list its
    // rows; false when a payload was damaged. An exception of a decode is
    // thrown again here.
    bool Fine()
    {
        if (m_corrente)
            Invia();
        while (!m_inCorso.empty())
            AttendiPrimo();
        Chiudi();
        return !m_fallito;
    }

    DecodificaRighe(const DecodificaRighe &) = delete;
    DecodificaRighe &operator=(const DecodificaRighe &) = delete;

private:
    struct Voce
    {
        // An offset and not a pointer: the buffer moves when it grows, and earlier entries must
        // still find their units.
        size_t inizio;
        int unita;
        int tipo;
    };
    // The payloads' units, unmasked as they are appended, without being
    // cleared first.
    class Unita
    {
    public:
        // Where the units start.
        size_t Aggiungi(const char *dati, int unita, quint16 maschera)
        {
            const size_t inizio = m_numero;
            if (m_numero + size_t(unita) > m_capacita) {
                // Growing at least doubles the buffer, so that many small payloads do not each
                // copy it: with 90 of 100 units in use, 20 more make it 200, not 110.
                const size_t capacita = std::max(m_numero + size_t(unita), 2 * m_capacita);
                std::unique_ptr<quint16[]> nuovi(new quint16[capacita]);
                // At the first growth there is no old buffer, and memcpy must not be given a null
                // pointer.
                if (m_numero > 0)
                    std::memcpy(nuovi.get(), m_dati.get(), m_numero * sizeof(quint16));
                m_dati = std::move(nuovi);
                m_capacita = capacita;
            }
            TipoFileParsec::Smaschera(dati, unita, maschera, m_dati.get() + m_numero);
            m_numero += size_t(unita);
            return inizio;
        }
        quint16 *Dati() { return m_dati.get(); }
        size_t Numero() const { return m_numero; }
        void Svuota() { m_numero = 0; }

    private:
        std::unique_ptr<quint16[]> m_dati;
        size_t m_numero = 0;
        size_t m_capacita = 0;
    };
    // Its unique_ptr stays with the reading thread; the queue holds bare pointers. Between being
    // taken for decoding and having pronto set, only the thread that decodes it touches the batch,
    // apart from the look at pronto, so the other fields need no lock.
    struct Lotto
    {
        Unita unita;
        std::vector<Voce> voci;
        // Per row, the index of its first record.
        std::vector<int> primaVoce;
        std::vector<std::unique_ptr<TipoRiga>> righe;
        bool fallito = false;
        // Decoded, under the queue's lock; what the decode threw.
        bool pronto = false;
        std::exception_ptr errore;

        void Decodifica()
        {
            righe.reserve(primaVoce.size());
            for (size_t r = 0; r < primaVoce.size(); ++r) {
                auto riga = std::make_unique<TipoRiga>();
                // A row's records end where the next row's start, the last row's at the end of
                // voci. With three records and primaVoce of 0, 2, 2, the first row has records 0
                // and 1, the second none, the third record 2.
                const size_t fine = r + 1 < primaVoce.size() ? size_t(primaVoce[r + 1]) : voci.size();
                for (size_t v = size_t(primaVoce[r]); v < fine; ++v) {
                    if (!DecodificaVoce(voci[v], *riga)) {
                        // One damaged payload spoils the batch: decoding stops and Prendi adds
                        // none of its rows.
                        fallito = true;
                        return;
                    }
                }
                righe.push_back(std::move(riga));
            }
        }
        bool DecodificaVoce(const Voce &voce, TipoRiga &riga)
        {
            const quint16 *u = unita.Dati() + voce.inizio;
            if (voce.tipo == kRecordAttributiRiga)
                return LeggiAttributiRiga(u, voce.unita, riga);
            // A row's data straight into its map, empty in a row just made.
            if (voce.tipo == kRecordDatiRiga)
                return TipoFileParsec::DecodificaCampi(u, voce.unita, riga.campiDati);
            // Types 3 to 5, and 0 as well: a record passed over is decoded only to find damage,
            // and its map is dropped in the default case.
            ContCampo campi;
            if (!TipoFileParsec::DecodificaCampi(u, voce.unita, campi))
                return false;
            switch (voce.tipo) {
            case 3:
                riga.CampiSecondari() = campi;
                break;
            case 4:
                riga.CampiSistema() = campi;
                break;
            case 5:
                riga.CampiExtra() = campi;
                break;
            default:
                break;
            }
            return true;
        }
    };
    // The batch's memory from the heap, about: its rows, their maps and
    // texts; only the list of its rows while the memory kept to the run's
    // end takes the rest.
    static size_t MemoriaLotto(const Lotto &lotto)
    {
        const size_t lista = lotto.primaVoce.size() * sizeof(std::unique_ptr<TipoRiga>);
        if (korvel::MemoriaFinoAUscita::InUso())
            return lista;
        return lotto.unita.Numero() * sizeof(quint16) * 2 + lotto.voci.size() * 64
               + lotto.primaVoce.size() * (sizeof(TipoRiga) + 32);
    }

    // The batches waiting for the threads, which take them in turn.
    struct Coda
    {
        // Guards attesa, chiusa and each batch's pronto. Setting pronto under it also hands over
        // the decoded rows: the reading thread, seeing true under the same lock, sees all that was
        // written before.
        std::mutex blocco;
        // A batch waits, or the reading has ended / a batch is decoded.
        std::condition_variable arrivato;
        std::condition_variable decodificato;
        std::deque<Lotto *> attesa;
        bool chiusa = false;
    };

    // With a thread or two beside this one, the decoding thread's heap is
    // given the batch's pages at once: filled a page at a time, each page
    // would cost a fault. With more, their calls for pages hold up each
    // other and the finding here more than the faults cost.
    void DecodificaQui(Lotto &lotto) const
    {
        if (m_threadLotti <= 2)
            korvel::PreparaHeapConPagine(MemoriaLotto(lotto));
        else
            korvel::PreparaHeapThread(MemoriaLotto(lotto));
        // An exception must not end a thread's loop. It is kept in the batch, which is still
        // marked ready, so the reading thread does not wait for ever and gets the exception in
        // AttendiPrimo.
        try {
            lotto.Decodifica();
        } catch (...) {
            lotto.errore = std::current_exception();
        }
    }

    // A thread's loop: the batches waiting, oldest first, until the reading ends.
    void Lavora()
    {
        for (;;) {
            Lotto *lotto = nullptr;
            {
                std::unique_lock<std::mutex> attesa(m_coda.blocco);
                m_coda.arrivato.wait(attesa,
                                     [this] { return m_coda.chiusa || !m_coda.attesa.empty(); });
                // Awake with nothing waiting can only mean that the queue is closed.
                if (m_coda.attesa.empty())
                    return;
                lotto = m_coda.attesa.front();
                m_coda.attesa.pop_front();
            }
            DecodificaQui(*lotto);
            {
                std::lock_guard<std::mutex> guardia(m_coda.blocco);
                lotto->pronto = true;
            }
            // One is enough: the reading thread is the only one that waits here.
            m_coda.decodificato.notify_one();
        }
    }

    // The threads end once they have decoded the batch they hold.
    void Chiudi()
    {
        {
            std::lock_guard<std::mutex> guardia(m_coda.blocco);
            // What no thread has taken is dropped here; after a complete read Fine has emptied the
            // queue already.
            m_coda.attesa.clear();
            m_coda.chiusa = true;
        }
        m_coda.arrivato.notify_all();
        // Fine and then the destructor both come here; the second time there is no thread left and
        // nothing happens.
        m_thread.reset();
    }

    bool PrimoPronto()
    {
        std::lock_guard<std::mutex> guardia(m_coda.blocco);
        return !m_inCorso.empty() && m_inCorso.front()->pronto;
    }

    void Invia()
    {
        // With no thread to hand over to, one batch is filled, decoded, emptied and filled again;
        // an exception goes straight to the caller.
        if (m_inLinea) {
            korvel::PreparaHeapConPagine(MemoriaLotto(*m_corrente));
            m_corrente->Decodifica();
            Prendi(*m_corrente);
            m_liberi.push_back(std::move(m_corrente));
            return;
        }
        // The batches decoded at the front join the list.
        while (PrimoPronto())
            AttendiPrimo();
        // Bounds the memory when the threads cannot keep up: with 8 allowed and 8 held, the oldest
        // leaves before the new one comes in.
        if (int(m_inCorso.size()) >= m_massimiInCorso)
            AttendiPrimo();
        // Taken before the move, which leaves m_corrente null for the next NuovaRiga.
        Lotto *lotto = m_corrente.get();
        // The place in this queue fixes the order of the rows in the list, whoever decodes the
        // batch and whenever it is ready.
        m_inCorso.push_back(std::move(m_corrente));
        bool qui = false;
        {
            std::lock_guard<std::mutex> guardia(m_coda.blocco);
            // As many batches waiting as threads: the threads fall behind,
            // and this one decodes the new one rather than queue it. Sooner
            // it would find the next batches later, while the threads wake.
            qui = int(m_coda.attesa.size()) >= m_threadLotti;
            if (!qui)
                m_coda.attesa.push_back(lotto);
        }
        if (qui) {
            // No notice is given afterwards, as the only thread that could wait for this batch is
            // the one decoding it.
            DecodificaQui(*lotto);
            std::lock_guard<std::mutex> guardia(m_coda.blocco);
            lotto->pronto = true;
            return;
        }
        // The first batch sent gets here: the queue is empty then and m_threadLotti is at least 1,
        // so qui is false.
        if (!m_thread)
            m_thread.emplace(LavoroParallelo::Avvia(m_threadLotti, [this](int) { Lavora(); }));
        // A thread still busy looks at the queue before it sleeps, so a notice that finds nobody
        // waiting is not lost.
        m_coda.arrivato.notify_one();
    }

    // The first batch's rows join the list once it is decoded; meanwhile
    // the batches no thread has taken are decoded here.
    void AttendiPrimo()
    {
        Lotto &primo = *m_inCorso.front();
        {
            std::unique_lock<std::mutex> attesa(m_coda.blocco);
            while (!primo.pronto) {
                // The batch taken may be the awaited one or a later one; either way the awaited
                // one is looked at again before the next is taken.
                if (!m_coda.attesa.empty()) {
                    Lotto *preso = m_coda.attesa.front();
                    m_coda.attesa.pop_front();
                    attesa.unlock();
                    DecodificaQui(*preso);
                    attesa.lock();
                    preso->pronto = true;
                    continue;
                }
                // With the queue empty, the first batch is in a thread's hands, so its end will
                // wake this one.
                m_coda.decodificato.wait(attesa);
            }
        }
        // Copied first, since Prendi clears the batch for its next use.
        const std::exception_ptr errore = primo.errore;
        Prendi(primo);
        m_liberi.push_back(std::move(m_inCorso.front()));
        m_inCorso.pop_front();
        // Thrown only after the batch has left m_inCorso, so the queue is in order while the
        // exception passes.
        if (errore)
            std::rethrow_exception(errore);
    }

    // A decoded batch's rows join the list; its memory serves a later batch.
    void Prendi(Lotto &lotto)
    {
        // Once set it stays: rows after a damaged batch would follow a gap, so no later batch
        // joins the list either.
        m_fallito = m_fallito || lotto.fallito;
        if (!m_fallito && !m_scartata) {
            for (std::unique_ptr<TipoRiga> &riga : lotto.righe)
                m_lista.righe.push_back(std::move(riga));
        }
        lotto.unita.Svuota();
        lotto.voci.clear();
        lotto.primaVoce.clear();
        lotto.righe.clear();
        lotto.fallito = false;
        lotto.pronto = false;
        lotto.errore = nullptr;
    }

    RigaList &m_lista;
    const int m_righeLotto;
    // Must stay ahead of m_massimiInCorso, which the constructor works out from it: members are
    // made in the order they are declared.
    const int m_threadLotti;
    const int m_massimiInCorso;
    const bool m_inLinea;
    std::unique_ptr<Lotto> m_corrente;
    // The batches sent, in their order.
    std::deque<std::unique_ptr<Lotto>> m_inCorso;
    std::vector<std::unique_ptr<Lotto>> m_liberi;
    Coda m_coda;
    // The threads' loops, started with the first batch sent; last, as they
    // use the rest.
    std::optional<LavoroParallelo::InCorso> m_thread;
    bool m_fallito = false;
    bool m_scartata = false;
};

bool CartellaParsec::LeggiRigaList(RigaList &lista)
{
    lista.Clear();
    RiportaPosizione(m_file);
    // Each row's section start stands one level below the list's start
    // record, the row's records below it.
    const int livelloRighe = m_file.GetLivello() + 1;
    std::unique_ptr<DecodificaRighe> decodifica;
    // On every way out, before the batches still under way are waited for.
    const auto ripristina = qScopeGuard([this, &decodifica] {
        // Only the list that switched the file over switches it back; one read in line leaves
        // these settings alone.
        if (decodifica) {
            m_decodifica = nullptr;
            m_file.SetGrezziSotto(-1);
            m_file.SetCampiSoloControllati(0, 0);
        }
    });
    const bool letta = LeggiSezione(RecordCartella, [&](int tipo) {
        if (tipo == 1) {
            const ContCampo &campi = m_file.GetCampi();
            lista.ultimoId = campi.GetInt(2);
            lista.idLista = campi.GetInt(3);
            lista.testo3 = campi.GetValore(4);
            lista.intestazione = campi.GetValore(5);
            lista.nomeXml = campi.GetValore(6);
            lista.testo4 = campi.GetValore(7);
            lista.valore2 = campi.GetInt(8);
            lista.valore1 = campi.GetInt(9);
            if (const int righe = campi.GetInt(1); righe > 0) {
                // The count is not to be relied on: a damaged one of two thousand million reserves
                // room for 1048576 rows at most, and a longer list still grows as its rows come.
                lista.righe.reserve(size_t(qMin(righe, 1 << 20)));
                // Not for a list met while another is being batched, as m_decodifica holds one;
                // not once rows were read in line, which would mix the two ways; and only from the
                // format version kVersioneRecordUnita on.
                if (!decodifica && !m_decodifica && lista.righe.empty()
                    && m_file.GetVersioneFormato() >= TipoFileParsec::kVersioneRecordUnita
                    && DecodificaRighe::Conviene(righe)) {
                    decodifica = std::make_unique<DecodificaRighe>(lista);
                    m_decodifica = decodifica.get();
                    m_file.SetGrezziSotto(livelloRighe);
                    // Each row's section start.
                    m_file.SetCampiSoloControllati(RecordDatiBase, livelloRighe);
                }
            }
            return Esito::Usato;
        }
        if (tipo == RecordDatiBase) {
            if (decodifica) {
                if (!LeggiRigaInLotto())
                    return Esito::Errore;
                decodifica->FineRiga();
            } else {
                auto riga = std::make_unique<TipoRiga>();
                if (!LeggiRiga(*riga))
                    return Esito::Errore;
                lista.righe.push_back(std::move(riga));
            }
            // Counts rows over the whole file, not per list, so many short lists also move the
            // progress on: reports come at rows 15, 30, 45.
            if (++m_righeLette % kRighePerProgresso == 0)
                RiportaPosizione(m_file);
            return Esito::Sezione;
        }
        return Esito::Ignorato;
    });
    if (!decodifica)
        return letta;
    if (!letta) {
        decodifica->Scarta();
        return false;
    }
    // Damage inside a row's payload shows only now, after the reading has gone past it, so it is
    // reported on the file here.
    if (!decodifica->Fine())
        return m_file.SegnalaFormatoNonValido();
    return true;
}

bool CartellaParsec::LeggiRigaInLotto()
{
    // As LeggiRiga reads a row: the records at the level of the first one
    // after the section start, up to one above that level.
    const int livelloRiga = m_file.GetLivello();
    m_decodifica->NuovaRiga();
    if (!Avanza())
        return false;
    // The first record sets the level that counts. In a row starting at level 3 with its first
    // record at 4, records at 4 of type 1 to 5 are used and one at 5 is only checked. A row
    // followed at once by the next has no content.
    const int livello = m_file.GetLivello();
    bool contenuto = livello > livelloRiga;
    // Ends with the record after the row already current, as LeggiRigaList expects of a section
    // gone through.
    while (m_file.GetLivello() > livelloRiga) {
        // Up to the next row, the records after one above the first are
        // passed over.
        if (m_file.GetLivello() < livello)
            contenuto = false;
        const int tipo = m_file.GetTipoRecord();
        const bool usato = contenuto && m_file.GetLivello() == livello
                           && tipo >= kRecordAttributiRiga && tipo <= 5;
        // Those passed over only have their payload checked.
        if (usato || m_file.GetDatiGrezzi() != nullptr)
            m_decodifica->Aggiungi(usato ? tipo : 0,
                                   m_file.GetDatiGrezzi(),
                                   m_file.GetLunghezza(),
                                   m_file.GetMascheraGrezzi());
        if (!Avanza())
            return false;
    }
    return true;
}

bool CartellaParsec::LeggiRiga(TipoRiga &riga)
{
    // The in-line twin of Lotto::DecodificaVoce: the record numbers and the maps they fill must
    // stay the same in both, or a row's content would depend on the length of its list.
    return LeggiSezione(RecordDatiBase, [this, &riga](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        switch (tipo) {
        case kRecordAttributiRiga: {
            // Zeros are not written: the record mostly holds the id alone.
            int valori[9] = {};
            for (const ContCampo::Voce &voce : campi.Voci()) {
                if (voce.colonna <= 8)
                    valori[voce.colonna] = CStringNumero::ConvToi(voce.testo);
            }
            ImpostaAttributi(riga, valori);
            return Esito::Usato;
        }
        case kRecordDatiRiga:
            riga.campiDati = campi;
            return Esito::Usato;
        case 3:
            riga.CampiSecondari() = campi;
            return Esito::Usato;
        case 4:
            riga.CampiSistema() = campi;
            return Esito::Usato;
        case 5:
            riga.CampiExtra() = campi;
            return Esito::Usato;
        default:
            return Esito::Ignorato;
        }
    });
}

bool CartellaParsec::LeggiTabella()
{
    // Held here until complete: a failure on the way frees the table, and the document has not
    // seen it.
    std::unique_ptr<KDTabDati> tabella;
    ContCampo attributi;
    ContCampo proprieta;
    const auto crea = [&]() {
        // Made at the first record that needs it, since its id comes from the attributes; later
        // calls change nothing.
        if (tabella)
            return;
        tabella = std::make_unique<KDTabDati>(m_documento, attributi.GetInt(1));
        tabella->SetNome(attributi.GetValore(2));
        tabella->SetNomeXml(attributi.GetValore(3));
        tabella->SetIntestazione(attributi.GetValore(4));
        tabella->SetDescrizione(attributi.GetValore(5));
        const bool righe = attributi.GetInt(10) != 0;
        tabella->SetSalvaDati(righe);
        tabella->SetSalvaStruttura(attributi.GetInt(11) != 0);
        // Visible only with the rows flag, the same rule ScriviTabella writes by.
        tabella->SetVisibile(righe && attributi.GetInt(12) != 0);
        tabella->SetAttributo21(attributi.GetInt(21));
        tabella->SetTabellaOrigine(attributi.GetInt(22));
        tabella->SetAttributo23(attributi.GetInt(23));
        tabella->SetOrdine(attributi.GetInt(24));
        tabella->SetListaProprieta(proprieta);
    };

    const bool ok = LeggiSezione(RecordTabella, [&](int tipo) {
        switch (tipo) {
        case RecordAttributi: {
            RiportaPosizione(m_file);
            const bool letti = LeggiSezione(RecordAttributi, [&](int sotto) {
                if (sotto == 1)
                    attributi = m_file.GetCampi();
                else if (sotto == 5)
                    proprieta = m_file.GetCampi();
                else
                    return Esito::Ignorato;
                return Esito::Usato;
            });
            if (!letti)
                return Esito::Errore;
            if (tabella) {
                // A second attribute section only renews the texts and properties.
                tabella->SetListaProprieta(proprieta);
                return Esito::Sezione;
            }
            crea();
            return Esito::Sezione;
        }
        case 1:
            crea();
            tabella->SetNcdChiave1(m_file.GetCampi().GetInt(1));
            tabella->SetSolaLettura(m_file.GetCampi().GetInt(2) != 0);
            return Esito::Usato;
        case RecordCartella: {
            crea();
            RigaList lista;
            if (!LeggiRigaList(lista))
                return Esito::Errore;
            // An empty list with an id below the base one gives the table nothing and is not added
            // to it.
            if (lista.idLista < RigaList::IdListaBase && lista.IsEmpty())
                return Esito::Sezione;
            const int id = lista.idLista;
            tabella->GetRigaList(id) = std::move(lista);
            return Esito::Sezione;
        }
        case RecordListaViste: {
            crea();
            ListaViste viste;
            if (!LeggiListaViste(viste))
                return Esito::Errore;
            tabella->SetListaViste(viste);
            return Esito::Sezione;
        }
        default:
            return Esito::Ignorato;
        }
    });
    if (!ok)
        return false;
    crea();
    tabella->AggiornaIndiciChiave(true);
    // From here the document has the table; m_tabelleLette lets Leggi take it out again should a
    // later part of the file fail.
    KDTabDati *letta = tabella.release();
    // The settings table is known by its id and linked apart, for CompletaDocumento to read.
    if (letta->GetId() == KorCartella::IdTabellaSyskey)
        m_documento->SetTabellaImpostazioni(letta);
    m_documento->AggiungiDataUnit(letta);
    m_tabelleLette.append(letta);
    return true;
}

bool CartellaParsec::LeggiListaViste(ListaViste &viste)
{
    viste.Svuota();
    // Kept until the end: the number is read before the views it refers to.
    int nrCorrente = 0;
    const bool ok = LeggiSezione(RecordListaViste, [&](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        switch (tipo) {
        case 1:
            nrCorrente = campi.GetInt(1);
            for (int i = 0; i < ListaViste::NumeroTestiExtra; ++i)
                viste.SetTestoExtra(i, campi.GetValore(10 + i));
            return Esito::Usato;
        case 2:
            viste.SetAttributi(campi);
            return Esito::Usato;
        case RecordVista: {
            Vista vista;
            if (!LeggiVista(vista))
                return Esito::Errore;
            viste.SetVista(vista);
            return Esito::Sezione;
        }
        default:
            return Esito::Ignorato;
        }
    });
    // A number that no view has is passed over and does not make the read fail.
    if (ok && viste.EsisteVista(nrCorrente)) {
        // The working copy is the current view, not the last one read.
        viste.SetVista(viste.GetVista(nrCorrente));
        viste.SetVistaCorrente(nrCorrente);
    }
    return ok;
}

bool CartellaParsec::LeggiVista(Vista &vista)
{
    return LeggiSezione(RecordVista, [&](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        switch (tipo) {
        case 1:
            vista.SetNomeVista(campi.GetValore(1), false);
            vista.SetNrVista(campi.GetInt(2));
            vista.SetVisible(campi.GetInt(3) != 0);
            vista.SetNomeVistaXML(campi.GetValore(4));
            vista.SetDiSistema(campi.GetInt(5) != 0);
            vista.SetSequenzaVisualizza(campi.GetInt(6));
            for (int i = 0; i < Vista::NumeroTestiExtra; ++i)
                vista.SetTestoExtra(i, campi.GetValore(10 + i));
            return Esito::Usato;
        case RecordTabella:
            return LeggiStampa(vista.DefStampa()) ? Esito::Sezione : Esito::Errore;
        case RecordColonna: {
            TipoColonna colonna;
            if (!LeggiColonna(colonna))
                return Esito::Errore;
            // A field number stands for one column in the view: a second column for field 12 is
            // set over the first instead of being added.
            if (vista.NcdExist(colonna.GetNrCampoDati()))
                vista.SetColonna(colonna, false);
            else
                vista.AggiungiColonna(colonna);
            return Esito::Sezione;
        }
        default:
            return Esito::Ignorato;
        }
    });
}

bool CartellaParsec::LeggiStampa(DefStruTabStampa &s)
{
    return LeggiSezione(RecordTabella, [&](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        switch (tipo) {
        case 1:
            s.pagLarg = campi.GetInt(1);
            s.pagAlt = campi.GetInt(2);
            s.pagIntero3 = campi.GetInt(3);
            s.stOrizzontale = campi.GetInt(4) != 0;
            s.pagIntero6 = campi.GetInt(5);
            s.percZoom = campi.GetInt(6);
            return Esito::Usato;
        case 2:
            s.margineSin = campi.GetInt(1);
            s.margineDes = campi.GetInt(2);
            s.margineAlto = campi.GetInt(3);
            s.margineBasso = campi.GetInt(4);
            return Esito::Usato;
        case 3: {
            // Pointers in the order of the array in ScriviStampa; index i reads column i + 1, and
            // a flag not in the record becomes false.
            bool *flags[] = {&s.stIntApp,
                             &s.stIntTab,
                             &s.stIntTestoTab,
                             &s.stIntCol,
                             &s.stIntNumPagina,
                             &s.stIntOra,
                             &s.stIntData,
                             &s.stNumRiga,
                             &s.stGriglia,
                             &s.largeFont,
                             &s.pageBreak,
                             &s.stAsScreen};
            for (int i = 0; i < int(sizeof flags / sizeof flags[0]); ++i)
                *flags[i] = campi.GetInt(i + 1) != 0;
            return Esito::Usato;
        }
        case 10:
            s.csIntestTab1 = campi.GetValore(1);
            s.csIntestTab2 = campi.GetValore(2);
            return Esito::Usato;
        case 11:
            s.csIntestCartella1 = campi.GetValore(1);
            s.csIntestCartella2 = campi.GetValore(2);
            return Esito::Usato;
        case 12:
            s.csTestoProgr1 = campi.GetValore(1);
            s.csTestoProgr2 = campi.GetValore(2);
            return Esito::Usato;
        case 13:
            s.csTesto7 = campi.GetValore(1);
            return Esito::Usato;
        default:
            return Esito::Ignorato;
        }
    });
}

bool CartellaParsec::LeggiColonna(TipoColonna &c)
{
    return LeggiSezione(RecordColonna, [&](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        switch (tipo) {
        case 1:
            c.SetNomeCampo(campi.GetValore(1));
            c.SetIntestazione1(campi.GetValore(2));
            c.SetDescrizione(campi.GetValore(3));
            c.SetFormato(campi.GetValore(4));
            c.SetAllineamento(campi.GetInt(5));
            c.SetDiSistema(campi.GetInt(6) != 0);
            c.SetDiSistemaProtetto(campi.GetInt(7) != 0);
            c.SetLarghezza(campi.GetInt(9));
            c.SetNrCampoDati(campi.GetInt(10));
            c.SetUserProtetto(campi.GetInt(11) != 0);
            c.SetVisible(campi.GetInt(12) != 0);
            c.SetWordWrap(campi.GetInt(13) != 0);
            c.SetStileNr(campi.GetInt(14));
            c.SetIntestazione2(campi.GetValore(15));
            c.SetNomeCampoXML(campi.GetValore(16));
            c.SetExcludeFromPrint(campi.GetInt(17) != 0);
            for (int i = 0; i < TipoColonna::NumeroTestiExtra; ++i)
                c.SetTestoExtra(i, campi.GetValore(30 + i));
            return Esito::Usato;
        case 2:
            c.SetAttributi(campi);
            return Esito::Usato;
        case RecordAttributi: {
            TipoDefCampo defCampo;
            if (!LeggiDefCampo(defCampo))
                return Esito::Errore;
            c.SetDefCampo(defCampo);
            return Esito::Sezione;
        }
        default:
            return Esito::Ignorato;
        }
    });
}

bool CartellaParsec::LeggiDefCampo(TipoDefCampo &d)
{
    return LeggiSezione(RecordAttributi, [&](int tipo) {
        if (tipo != 1)
            return Esito::Ignorato;
        const ContCampo &campi = m_file.GetCampi();
        // Comes first because it makes the whole definition anew for the field type in column 3;
        // values set before it would be lost.
        d = TipoDefCampo(campi.GetInt(3));
        d.valoreMin = campi.GetValore(1);
        d.valoreMax = campi.GetValore(2);
        d.opzioni = campi.GetValore(4).toUInt();
        d.lunghezzaMinima = campi.GetInt(5);
        d.arrotondamento.SetDecimals(campi.GetInt(6));
        d.maiuscolo = campi.GetInt(7) != 0;
        d.lunghezzaMax = campi.GetInt(8);
        d.testoExtra1 = campi.GetValore(10);
        d.testoExtra2 = campi.GetValore(11);
        return Esito::Usato;
    });
}

bool CartellaParsec::CompletaDocumento()
{
    // When the tables cannot be linked the file is refused, and Leggi removes the tables read.
    if (!m_documento || !m_documento->CollegaTabelle())
        return false;
    // Equal pointers mean that the constructor took the document's parameters. A caller's own
    // parameters take the other branch: they get the settings rows on top of the base data read
    // earlier.
    if (m_parametri == &m_documento->GetParametri()) {
        // The document's own road: base data, then the application's and the
        // units' settings, from the settings rows just read.
        m_documento->LeggiDatiBase();
        // Fields the document's features do not allow are emptied.
        if (KorAction *applicazione = m_documento->GetApplicazione())
            applicazione->CompletaStruttura(m_documento);
    } else if (KDTabDati *impostazioni = m_documento->GetTabellaImpostazioni()) {
        m_parametri->LeggiImpostazioni(impostazioni->GetRighe());
    }
    return true;
}
