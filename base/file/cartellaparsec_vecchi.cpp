// Reading the older document formats 4.00 and 3.00: the record trees, and the
// renumbering and text copy the conversions share.

#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/file/cartellaparsec.h"
#include "base/file/cartellaparsec_sezione.h"
#include "base/file/convertitorefilevecchi.h"
#include "base/file/tipofileparsec.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/defstrutabstampa.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/appmsg.h"

#include <memory>

namespace {

// The older readers report the file position every this many rows.
constexpr int kRighePerProgressoVecchio = 10;
// Records of type 10 to 19 in the base data section fill these slots, the type less 10 giving the
// index: type 13 goes to slot 3.
constexpr int kNumeroMappeVecchie = 10;
// 3.00 column numbers from here on moved up by 384.
constexpr int kCampoSpostato300 = 128;
// Lifts the moved 3.00 numbers to where the range 512 to 1023 of NumeroNuovo starts: 128 + 384 =
// 512, which that map then turns into 4096.
constexpr int kSpostamento300 = 384;
constexpr int kIdTabellaImpostazioni = 50;
constexpr int kIdTabellaConti = 100;

void RiportaPosizioneVecchia(const TipoFileParsec &file)
{
    // Without a wait tool there is nobody to report to, and the read goes on silently.
    if (WaitTool *wait = WaitTool::Instance())
        wait->SetActualCount(file.GetPosizione());
}

// A 3.00 style number as a style code: 1, 4, 7, 10 bold; 2, 5, 8, 11 italic;
// 3 to 5 size 120, 6 to 8 size 140, 9 to 11 size 80.
int StileDaNumero300(int numero)
{
    // The numbers run in steps of three: 4 is size 120 bold, 5 size 120 italic, 3 size 120 plain.
    // Numbers 1 and 2 keep size 0, and 0 or anything above 11 gives size 0 with neither bold nor
    // italic.
    const bool grassetto = numero == 1 || numero == 4 || numero == 7 || numero == 10;
    const bool corsivo = numero == 2 || numero == 5 || numero == 8 || numero == 11;
    int dimensione = 0;
    if (numero >= 3 && numero <= 5)
        dimensione = 120;
    else if (numero >= 6 && numero <= 8)
        dimensione = 140;
    else if (numero >= 9 && numero <= 11)
        dimensione = 80;
    return StileRiga::Componi(dimensione, grassetto, corsivo);
}

// The renumbering of the older data-field numbers; 0 keeps the number.
int NumeroNuovo(int ncd)
{
    // Examples: 10 becomes 1010, 50 becomes 1350, 512 becomes 4096. The map must run just once
    // over the same data: its own result 1010 lies in the range 512 to 1023, so a second run would
    // move it on to 4594.
    if (ncd >= 10 && ncd <= 49)
        return ncd + 1000;
    if (ncd >= 50 && ncd <= 99)
        return ncd + 1300;
    if (ncd >= 512 && ncd <= 1023)
        return ncd + 3584;
    return 0;
}

// One pending column move, from number da to number a.
struct Rinumero
{
    int da;
    int a;
};

// The renumbering of the accounting tables 103, 120 and 111.
int NumeroContabile(int ncd)
{
    // Expects numbers that NumeroNuovo has already moved: an old 13 arrives here as 1013 and
    // leaves as 1050. The two ranges below map 1026 to 1111 and 1035 to 1120, then 1036 to 1130
    // and 1046 to 1140. Numbers not covered, such as 1047, give 0 and stay.
    switch (ncd) {
    case 1013:
        return 1050;
    case 1014:
        return 1051;
    case 1048:
        return 1052;
    case 1049:
        return 1053;
    case 1025:
        return 1100;
    default:
        break;
    }
    if (ncd >= 1026 && ncd <= 1035)
        return ncd - 1026 + 1111;
    if (ncd >= 1036 && ncd <= 1046)
        return ncd - 1036 + 1130;
    return 0;
}

// Second step for the settings table, also run on the results of NumeroNuovo: an old 10 becomes
// 1010 there and 32010 here. Just the five listed numbers move; the others give 0 and are kept.
int NumeroImpostazioni(int ncd)
{
    switch (ncd) {
    case 1010:
    case 1011:
    case 1012:
    case 1013:
    case 1020:
        return ncd + 31000;
    default:
        return 0;
    }
}

// Every number the map gives a new one for is moved, in one pass over a copy
// (so a chain such as 1013 -> 1050 never meets a number moved just before).
template<class Mappa>
ContCampo RinumeraCampi(const ContCampo &campi, Mappa mappa)
{
    ContCampo nuovi;
    nuovi.Riserva(campi.Count());
    for (const ContCampo::Voce &voce : campi.Voci()) {
        const int nuovo = mappa(voce.colonna);
        // A result of 0 from the map means "no new number", so the value is stored again under its
        // old one; dropping that test would pile the unmapped values up on column 0.
        nuovi.SetValore(nuovo > 0 ? nuovo : voce.colonna, voce.testo);
    }
    return nuovi;
}

// Moves the numbers of one table in both places that hold them, the row values and the columns of
// its views. The two must change together, since a column finds its value in a row by this number.
template<class Mappa>
void RinumeraTabella(KDTabDati &tabella, Mappa mappa)
{
    for (const int idLista : tabella.GetListeIds()) {
        RigaList &righe = tabella.GetRigaList(idLista);
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga &riga = righe.At(i);
            riga.campiDati = RinumeraCampi(riga.campiDati, mappa);
            if (!riga.CampiSecondari().IsEmpty())
                riga.CampiSecondari() = RinumeraCampi(riga.CampiSecondari(), mappa);
        }
    }
    // This is a working copy of the views; nothing below reaches the table until SetListaViste
    // puts it back.
    ListaViste viste = tabella.GetListaViste();
    // Moves are done from the highest number down or up so that no column meets
    // its successor: collect first, then apply through a free range.
    QVector<Rinumero> cambi;
    for (const TipoColonna &colonna : viste.GetCampi().GetColonne()) {
        const int nuovo = mappa(colonna.GetNrCampoDati());
        if (nuovo > 0 && nuovo != colonna.GetNrCampoDati())
            cambi.append({colonna.GetNrCampoDati(), nuovo});
    }
    // Two passes are needed because a new number can equal one still waiting to move. With columns
    // 10 and 1010 under NumeroNuovo, moving 10 straight to 1010 would merge it with the column
    // that has yet to go to 4594. Going through 20000 and 20001 keeps them apart, provided no
    // column of the table already uses numbers from 20000 up.
    constexpr int kTemporaneo = 20000;
    for (int i = 0; i < cambi.size(); ++i)
        viste.CambiaNcd(cambi[i].da, kTemporaneo + i);
    for (int i = 0; i < cambi.size(); ++i)
        viste.CambiaNcd(kTemporaneo + i, cambi[i].a);
    tabella.SetListaViste(viste);
    tabella.SetModificato(true);
}

// Double entry keeps its table 100 with the amounts columns: those of the
// older numbering (1350 to 1359, 1370 to 1372) move down by 300.
int NumeroConti(int ncd)
{
    // Works on the output of NumeroNuovo: an old 50 is first moved to 1350 and then here to 1050.
    // The gap from 1360 to 1369 is left alone.
    if ((ncd >= 1350 && ncd <= 1359) || (ncd >= 1370 && ncd <= 1372))
        return ncd - 300;
    return 0;
}

bool IsTabellaContabile(int id)
{
    return id == 103 || id == 120 || id == 111;
}

} // namespace

// The reader owns the converted document until PrendiDocumentoNuovo hands it over, so one that
// nobody took is deleted here.
CartellaParsec::~CartellaParsec()
{
    delete m_documentoNuovo;
}

// Ownership passes to the caller, who must delete the document. The member is cleared so that the
// destructor does not delete it too; a second call returns null.
KorCartella *CartellaParsec::PrendiDocumentoNuovo()
{
    KorCartella *nuovo = m_documentoNuovo;
    m_documentoNuovo = nullptr;
    return nuovo;
}

// View 2 becomes 12 and 29 becomes 39; 1 and numbers from 30 up stay. Both the views and the
// stored number of the current view must pass through here, each exactly once, since 12 would
// itself become 22.
int CartellaParsec::NumeroVistaVecchio(int numero) const
{
    return numero >= 2 && numero <= 29 ? numero + 10 : numero;
}

void CartellaParsec::ScartaTabelleLette()
{
    // The conversions replace tables, so every table the document did not
    // have before the read goes.
    for (KDTabDati *tabella : m_documento->GetListaDataUnit(false, false)) {
        // Tables are compared by pointer with the list taken in LeggiVersioneVecchia before the
        // read, so a table that was there earlier stays even if a new one has the same id.
        if (m_tabellePrima.contains(tabella))
            continue;
        // The document refers to its settings table separately, so that reference is cleared
        // before the table is removed.
        if (m_documento->GetTabellaImpostazioni() == tabella)
            m_documento->SetTabellaImpostazioni(nullptr);
        m_documento->RimuoviDataUnit(tabella, false);
    }
    m_tabelleLette.clear();
}

bool CartellaParsec::LeggiVersioneVecchia(const IntestazioneParsec &intestazione)
{
    // Every format other than 400 is read by the 3.00 rules, while m_file is given the number
    // exactly as the header has it.
    m_versioneVecchia = intestazione.versioneFormato == 400 ? 400 : 300;
    m_file.SetVersioneFormato(intestazione.versioneFormato);
    m_parametri->tipoFileGruppo = intestazione.tipoGruppo;
    m_parametri->tipoFileNumero = intestazione.tipoNumero;
    m_parametri->tipoFileVersione = 100;
    m_mappeVecchie = QVector<ContCampo>(kNumeroMappeVecchie);
    m_finestra.Svuota();
    m_annullato = false;
    m_passwordVerificata = false;
    // The flags and leftovers of an earlier read are cleared first, so that a cancelled read, a
    // bad column number or an untaken document cannot be taken for a result of this one.
    m_campoNonValido = false;
    delete m_documentoNuovo;
    m_documentoNuovo = nullptr;
    // Must be taken before the first table is read: ScartaTabelleLette treats whatever is not in
    // this list as new.
    m_tabellePrima = m_documento->GetListaDataUnit(false, false);
    return m_versioneVecchia == 400 ? LeggiVersione400() : LeggiVersione300();
}

bool CartellaParsec::LeggiAlberoVecchio()
{
    // Progress by file position, closed again however the read ends.
    WaitToolGuard progresso(QString(), qMax<qint64>(m_file.GetDimensioneFile(), 1));
    // Avanza loads the first record, because the section readers look at the current record and do
    // not fetch it themselves. The size given to the guard is at least 1, so the progress total is
    // never zero.
    return Avanza() && LeggiDocumentoVecchio();
}

bool CartellaParsec::LeggiDocumentoVecchio()
{
    // LeggiSezione takes a different record type for an absent section and reports success, so a
    // wrong root has to be refused here.
    if (m_file.GetTipoRecord() != RecordCartella)
        return false;
    bool fine = false;
    const bool ok = LeggiSezione(RecordCartella, [this, &fine](int tipo) {
        switch (tipo) {
        case 1:
            m_documento->SetIdTabellaIniziale(m_file.GetCampi().GetInt(1));
            return Esito::Usato;
        case RecordDatiBase:
            // The nested reader stops on the first record after its section, so the answer is
            // Sezione, which looks at that record without advancing. Answering Usato would skip
            // it, and with it the start of the next table.
            return LeggiDatiBaseVecchi() ? Esito::Sezione : Esito::Errore;
        case RecordTabella:
            return LeggiTabellaVecchia() ? Esito::Sezione : Esito::Errore;
        case RecordFine:
            fine = true;
            return Esito::Fine;
        default:
            return Esito::Ignorato;
        }
    });
    // Success also needs the closing record: a tree that ends its section without RecordFine is
    // refused even if all its records were read well.
    return ok && fine;
}

bool CartellaParsec::LeggiDatiBaseVecchi()
{
    return LeggiSezione(RecordDatiBase, [this](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        ParametriCartella &p = *m_parametri;
        // The maps are copied because the fields of the current record are replaced as the reader
        // moves on.
        if (tipo >= 10 && tipo < 10 + kNumeroMappeVecchie) {
            m_mappeVecchie[tipo - 10] = campi;
            return Esito::Usato;
        }
        if (tipo != 1)
            return Esito::Ignorato;
        p.Intestazione1 = campi.GetValore(10);
        p.Intestazione2 = campi.GetValore(11);
        p.arrotonda.SetDecimals(campi.GetInt(20));
        p.SetPasswordControllo(campi.GetValore(21));
        // Format 4.00 ends here; the window values and the password question below belong to 3.00
        // alone.
        if (m_versioneVecchia == 400) {
            p.StileDefault = campi.GetInt(25);
            return Esito::Usato;
        }
        p.StileDefault = campi.GetInt(21);
        for (int chiave = 40; chiave <= 44; ++chiave) {
            if (campi.HasValore(chiave))
                m_finestra.SetValore(chiave, campi.GetValore(chiave));
        }
        // The password is asked for here, before any table is read.
        bool accettata = false;
        {
            // The progress is paused just while the question is open; the inner block ends the
            // pause before the answer is dealt with.
            WaitToolPausa domanda;
            accettata = m_documento->VerificaPassword(m_password);
        }
        if (!accettata) {
            // Without anyone to ask, the file is refused for its password;
            // otherwise the user gave up.
            if (ToolMgr::GetDialoghi() == IDialoghi::Nullo())
                Fallisci(AppMsg::ERR_PASSWORDERRATA);
            else
                m_annullato = true;
            return Esito::Errore;
        }
        m_passwordVerificata = true;
        return Esito::Usato;
    });
}

bool CartellaParsec::LeggiTabellaVecchia()
{
    // The table stays with this pointer while it is being read, so each early return on a failure
    // also deletes it.
    std::unique_ptr<KDTabDati> tabella;
    ContCampo attributi;
    int righeLette300 = 0;
    // Builds the table at the first call and does nothing afterwards. Each branch that needs the
    // table calls it, so a section without attributes still gets one; attributes take effect only
    // if they are read before the first of the other branches.
    const auto crea = [&]() {
        if (tabella)
            return;
        tabella = std::make_unique<KDTabDati>(m_documento, attributi.GetInt(1));
        tabella->SetNome(attributi.GetValore(2));
        if (m_versioneVecchia == 400)
            tabella->SetNomeXml(attributi.GetValore(3));
        // Key 10 decides two things at once: a table whose rows are not saved is also hidden.
        const bool righe = attributi.GetInt(10) != 0;
        tabella->SetSalvaDati(righe);
        tabella->SetSalvaStruttura(attributi.GetInt(11) != 0);
        tabella->SetVisibile(righe);
        tabella->SetAttributo21(attributi.GetInt(21));
        tabella->SetTabellaOrigine(attributi.GetInt(22));
        tabella->SetAttributo23(attributi.GetInt(23));
        tabella->SetOrdine(attributi.GetInt(24));
    };

    const bool ok = LeggiSezione(RecordTabella, [&](int tipo) {
        switch (tipo) {
        case RecordAttributi: {
            RiportaPosizioneVecchia(m_file);
            const bool letti = LeggiSezione(RecordAttributi, [&](int sotto) {
                if (sotto != 1)
                    return Esito::Ignorato;
                attributi = m_file.GetCampi();
                return Esito::Usato;
            });
            if (!letti)
                return Esito::Errore;
            crea();
            return Esito::Sezione;
        }
        case 1:
            crea();
            tabella->SetNcdChiave1(m_file.GetCampi().GetInt(1));
            tabella->SetSolaLettura(m_file.GetCampi().GetInt(2) != 0);
            return Esito::Usato;
        // The same record constants mean different things at different depths: inside a table
        // RecordCartella opens a list of rows, and inside that list RecordDatiBase opens a single
        // row.
        case RecordCartella: {
            crea();
            RigaList lista;
            if (!LeggiRigaListVecchia(lista))
                return Esito::Errore;
            int id = lista.idLista;
            // The 3.00 lists are told apart by position, because LeggiRigaListVecchia takes an id
            // from the file for 4.00 alone. From the third list on the id is 0.
            if (m_versioneVecchia == 300) {
                // The first list is the templates list, the second the rows.
                ++righeLette300;
                id = righeLette300 == 1   ? RigaList::IdListaTemplates
                     : righeLette300 == 2 ? RigaList::IdListaBase
                                          : 0;
            }
            // A list of another kind has already been read to its end, which is what brings the
            // reader to the next record; its rows are simply dropped.
            if (id != RigaList::IdListaBase && id != RigaList::IdListaTemplates)
                return Esito::Sezione;
            lista.idLista = id;
            tabella->GetRigaList(id) = std::move(lista);
            return Esito::Sezione;
        }
        case RecordListaViste: {
            crea();
            ListaViste viste;
            if (!LeggiListaVisteVecchia(viste))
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
    // Done after the walk, when both the key column and the rows are in place, whatever order
    // their records came in.
    tabella->AggiornaIndiciChiave(true);
    // From here the table no longer belongs to this function; it goes to the document, and
    // m_tabelleLette just notes the pointer.
    KDTabDati *letta = tabella.release();
    if (letta->GetId() == kIdTabellaImpostazioni)
        m_documento->SetTabellaImpostazioni(letta);
    m_documento->AggiungiDataUnit(letta);
    m_tabelleLette.append(letta);
    return true;
}

bool CartellaParsec::LeggiRigaListVecchia(RigaList &lista)
{
    lista.Clear();
    RiportaPosizioneVecchia(m_file);
    return LeggiSezione(RecordCartella, [this, &lista](int tipo) {
        if (tipo == 1 && m_versioneVecchia == 400) {
            const ContCampo &campi = m_file.GetCampi();
            lista.ultimoId = campi.GetInt(2);
            lista.idLista = campi.GetInt(3);
            return Esito::Usato;
        }
        if (tipo == RecordDatiBase) {
            auto riga = std::make_unique<TipoRiga>();
            if (!LeggiRigaVecchia(*riga))
                return Esito::Errore;
            lista.righe.push_back(std::move(riga));
            // The counter is a member and runs on across lists and tables, so small tables also
            // add up to a progress report.
            if (++m_righeLette % kRighePerProgressoVecchio == 0)
                RiportaPosizioneVecchia(m_file);
            return Esito::Sezione;
        }
        return Esito::Ignorato;
    });
}

bool CartellaParsec::LeggiRigaVecchia(TipoRiga &riga)
{
    return LeggiSezione(RecordDatiBase, [this, &riga](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        switch (tipo) {
        case 1: {
            riga.aCapo = campi.GetInt(1) != 0;
            riga.attributo2 = campi.GetInt(2);
            const int protezione = campi.GetInt(3);
            // A stored protection of 2 becomes 0; other values are kept as they are.
            riga.protezione = protezione == 2 ? 0 : protezione;
            riga.interruzionePagina = campi.GetInt(4) != 0;
            // In 3.00 key 5 is a style number, so 5 turns into size 120 italic; in 4.00 it already
            // is the style code.
            riga.stile =
                m_versioneVecchia == 300 ? StileDaNumero300(campi.GetInt(5)) : campi.GetInt(5);
            riga.id = campi.GetInt(6);
            riga.marcatore = campi.GetInt(7);
            riga.tipoRiga = m_versioneVecchia == 400 ? campi.GetInt(8) : 0;
            return Esito::Usato;
        }
        case 2:
            riga.campiDati = campi;
            return Esito::Usato;
        case 3:
            riga.CampiSecondari() = campi;
            return Esito::Usato;
        default:
            return Esito::Ignorato;
        }
    });
}

bool CartellaParsec::LeggiListaVisteVecchia(ListaViste &viste)
{
    viste.Svuota();
    // The number is only remembered during the walk, since the views it may refer to can follow
    // later in the section.
    int nrCorrente = 0;
    const bool ok = LeggiSezione(RecordListaViste, [&](int tipo) {
        switch (tipo) {
        case 1:
            nrCorrente = NumeroVistaVecchio(m_file.GetCampi().GetInt(1));
            return Esito::Usato;
        case RecordVista: {
            Vista vista;
            if (!LeggiVistaVecchia(vista))
                return Esito::Errore;
            viste.SetVista(vista);
            return Esito::Sezione;
        }
        default:
            return Esito::Ignorato;
        }
    });
    // A current view that was not among those read is ignored, and the list keeps the current view
    // it has.
    if (ok && viste.EsisteVista(nrCorrente)) {
        viste.SetVista(viste.GetVista(nrCorrente));
        viste.SetVistaCorrente(nrCorrente);
    }
    return ok;
}

bool CartellaParsec::LeggiVistaVecchia(Vista &vista)
{
    return LeggiSezione(RecordVista, [&](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        switch (tipo) {
        case 1:
            vista.SetNomeVista(campi.GetValore(1), false);
            vista.SetNrVista(NumeroVistaVecchio(campi.GetInt(2)));
            // Key 3 is a "hidden" flag in 4.00, so 0 means visible; 3.00 views are all visible.
            vista.SetVisible(m_versioneVecchia == 300 || campi.GetInt(3) == 0);
            return Esito::Usato;
        case RecordTabella: {
            if (!LeggiStampa(vista.DefStampa()))
                return Esito::Errore;
            // The older print settings have only the first nine flags.
            const DefStruTabStampa predefinita;
            DefStruTabStampa &s = vista.DefStampa();
            s.largeFont = predefinita.largeFont;
            s.pageBreak = predefinita.pageBreak;
            s.stAsScreen = predefinita.stAsScreen;
            return Esito::Sezione;
        }
        case RecordColonna: {
            TipoColonna colonna;
            if (!LeggiColonnaVecchia(colonna))
                return Esito::Errore;
            // A column number that appears twice in a view replaces the earlier column instead of
            // adding a second one with the same number.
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

bool CartellaParsec::LeggiColonnaVecchia(TipoColonna &c)
{
    return LeggiSezione(RecordColonna, [&](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        switch (tipo) {
        case 1: {
            c.SetNomeCampo(campi.GetValore(1));
            c.SetIntestazione1(campi.GetValore(2));
            c.SetDescrizione(campi.GetValore(3));
            c.SetFormato(campi.GetValore(4));
            c.SetAllineamento(campi.GetInt(5));
            c.SetDiSistema(campi.GetInt(6) != 0);
            c.SetDiSistemaProtetto(campi.GetInt(7) != 0);
            c.SetLarghezza(campi.GetInt(9));
            // Held in 64 bits so that adding 384 to a very large number from the file cannot
            // overflow; the value is clamped to the int range before each check.
            qint64 ncd = campi.GetInt(10);
            if (m_versioneVecchia == 300 && ncd >= kCampoSpostato300)
                ncd += kSpostamento300;
            const int rinumerato = NumeroNuovo(int(qBound<qint64>(0, ncd, INT_MAX)));
            const qint64 finale = rinumerato > 0 ? rinumerato : ncd;
            // The number tested is the one the column will have after the renumbering: a 3.00
            // column 128 becomes 512 and is checked as 4096. The flag records that the read failed
            // for this reason.
            if (!ContCampo::IsColonnaValida(int(qBound<qint64>(0, finale, INT_MAX)))) {
                m_campoNonValido = true;
                return Esito::Errore;
            }
            // Stores the number before NumeroNuovo, here 512 and not 4096, because RinumeraColonne
            // applies that map later to the rows and columns together. Storing the final number
            // would let it be mapped twice.
            c.SetNrCampoDati(int(ncd));
            c.SetUserProtetto(campi.GetInt(11) != 0);
            c.SetVisible(campi.GetInt(12) != 0);
            c.SetWordWrap(campi.GetInt(13) != 0);
            c.SetStileNr(campi.GetInt(14));
            c.SetIntestazione2(campi.GetValore(15));
            if (m_versioneVecchia == 400)
                c.SetNomeCampoXML(campi.GetValore(16));
            return Esito::Usato;
        }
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

// ---------------------------------------------------------------------------
// Shared steps

void CartellaParsec::RinumeraColonne(KorCartella &documento)
{
    // Table 103 marks the document as an accounting one; without it tables 120, 111 and 100 get no
    // second map.
    const bool contabile = documento.GetDataUnit(103) != nullptr;
    ConvertitoreFileVecchi *convertitore = ConvertitoreFileVecchi::Get();
    const bool contiConImporti =
        contabile && convertitore
        && convertitore->GetTipo(documento) == ConvertitoreFileVecchi::Tipo::ContDoppia;
    for (KDTabDati *tabella : documento.GetListaDataUnit(false, false)) {
        // This general step comes first, as the special maps below expect its results. Each table
        // then gets at most one of them.
        RinumeraTabella(*tabella, NumeroNuovo);
        if (tabella->GetId() == kIdTabellaImpostazioni) {
            RinumeraTabella(*tabella, NumeroImpostazioni);
            ListaViste viste = tabella->GetListaViste();
            // The settings table is given a view 1 that is also the current one, whichever view
            // was current in the file.
            Vista vista = viste.GetVista(1);
            vista.SetNrVista(1);
            viste.SetVista(vista);
            viste.SetVistaCorrente(1);
            tabella->SetListaViste(viste);
            tabella->SetSalvaDati(true);
            tabella->SetOrdine(900);
        } else if (contabile && IsTabellaContabile(tabella->GetId())) {
            RinumeraTabella(*tabella, NumeroContabile);
        } else if (contiConImporti && tabella->GetId() == kIdTabellaConti) {
            RinumeraTabella(*tabella, NumeroConti);
        }
    }
}

// Carries the user's texts from the old document into the converted one. Tables are paired by id
// and columns by number, so both documents must already use the same numbering; tables and columns
// found in just one of them are left alone.
void CartellaParsec::CopiaTestiColonne(KorCartella &vecchio, KorCartella &nuovo)
{
    for (KDTabDati *destinazione : nuovo.GetListaDataUnit(false, false)) {
        const KDTabDati *origine = vecchio.GetDataUnit(destinazione->GetId());
        if (!origine)
            continue;
        const ListaViste &visteVecchie = origine->GetListaViste();
        ListaViste viste = destinazione->GetListaViste();
        // The texts come from the current view of the old table alone. The two current views are
        // held as copies, so the loop can go on over corrente while copia changes the views inside
        // viste.
        const Vista vecchiaCorrente = visteVecchie.GetVista();
        const Vista corrente = viste.GetVista();
        for (const TipoColonna &colonna : corrente.GetColonne()) {
            const int ncd = colonna.GetNrCampoDati();
            if (!vecchiaCorrente.NcdExist(ncd))
                continue;
            const TipoColonna vecchia = vecchiaCorrente.GetColonnaByNcd(ncd);
            const auto copia = [&](Vista &vista) {
                if (!vista.NcdExist(ncd))
                    return;
                TipoColonna aggiornata = vista.GetColonnaByNcd(ncd);
                // The heading is carried over just for columns from PrimoCampoUtente up; below
                // that the new document keeps its own. The description is copied for both.
                if (ncd >= TipoRiga::PrimoCampoUtente)
                    aggiornata.SetIntestazione1(vecchia.GetIntestazione1());
                aggiornata.SetDescrizione(vecchia.GetDescrizione());
                vista.SetColonna(aggiornata, true);
            };
            // The field list and every view hold their own copy of a column, so each one has to be
            // updated.
            copia(viste.CampiModificabili());
            for (int i = 0; i < viste.Count(); ++i)
                copia(viste.VistaAt(i));
        }
        for (int i = 0; i < viste.Count(); ++i) {
            const int nr = viste.GetNrVistaAt(i);
            if (!visteVecchie.EsisteVista(nr))
                continue;
            const Vista vecchia = visteVecchie.GetVista(nr);
            viste.VistaAt(i).SetNomeVista(vecchia.GetNomeVista(), false);
            viste.VistaAt(i).SetStileNrMaxSize(vecchia.GetStileNrMaxSize());
        }
        // The edits were made on a copy of the views and would be lost without this.
        destinazione->SetListaViste(viste);
    }
}
