/*
 * Rebuilds a version 2 document from a flat stream of records, each with a nesting level and a
 * type. Every Leggi method for a nested part runs LeggiSezione, which feeds it the records one
 * level below the opening one, so the call stack mirrors the tree in the file. All of them share
 * the single read position of m_file: a method starts with its opening record current and, on
 * success, leaves the first record past its section current. A failure at any depth travels up as
 * Passo::Errore to Leggi, which takes the tables already added back out of the document. Older
 * style, view and column numbers are converted on the way in.
 */
#include "base/file/lettorealberover2.h"

#include "base/document/korcartella.h"
#include "base/file/tipofileparsecver2.h"
#include "base/services/waittool.h"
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

#include <QScopeGuard>

#include <memory>

namespace {

// Rows between two progress reports; the count runs on across lists and tables.
constexpr int kRighePerProgresso = 10;

} // namespace

LettoreAlberoVer2::LettoreAlberoVer2(TipoFileParsecVer2 &file, KorCartella &documento)
    : m_file(file)
    , m_documento(documento)
{}

// Old styles run from 1 to 11, and anything else becomes 0. The remainder by 3 gives the weight (1
// bold, 2 italic, 0 plain) and the range gives the size. Style 7, for instance, leaves remainder 1
// and lies in 6 to 8, so it becomes bold with size 140; style 9 becomes plain with size 80.
int LettoreAlberoVer2::ConvertiStile(int vecchio)
{
    if (vecchio < 1 || vecchio > 11)
        return 0;
    const bool grassetto = vecchio % 3 == 1;
    const bool corsivo = vecchio % 3 == 2;
    // Stays 0 for styles 1 and 2, which set bold or italic but no size.
    int dimensione = 0;
    if (vecchio >= 3 && vecchio <= 5)
        dimensione = 120;
    else if (vecchio >= 6 && vecchio <= 8)
        dimensione = 140;
    else if (vecchio >= 9)
        dimensione = 80;
    return StileRiga::Componi(dimensione, grassetto, corsivo);
}

// Numbers 2 to 29 move up by ten, so 2 becomes 12 and 29 becomes 39; 1 and everything outside that
// range stay as they are.
int LettoreAlberoVer2::ConvertiNrVista(int vecchio)
{
    return vecchio >= 2 && vecchio <= 29 ? vecchio + 10 : vecchio;
}

// Returns -1 for a number that is no valid column. Numbers from 128 up shift by 384, so 127 stays
// 127 while 128 becomes 512.
int LettoreAlberoVer2::ConvertiNcdColonna(int vecchio)
{
    // Summed in 64 bits, because a damaged file may hold a number near the top of int, where
    // adding 384 would overflow.
    const qint64 ncd = vecchio >= 128 ? qint64(vecchio) + 384 : vecchio;
    // The clamp brings the value into int range before the cast: a huge number reaches the check
    // as ColonnaMax + 1 instead of wrapping round to one that might pass.
    return ContCampo::IsColonnaValida(int(qBound<qint64>(-1, ncd, ContCampo::ColonnaMax + 1)))
               ? int(ncd)
               : -1;
}

bool LettoreAlberoVer2::Avanza()
{
    return m_file.LeggiRecord();
}

void LettoreAlberoVer2::RiportaPosizione()
{
    if (WaitTool *wait = WaitTool::Instance())
        wait->SetActualCount(m_file.GetPosizione());
}

// The current record opens the section; gestisci(type) handles each record
// one level deeper and returns Sezione when it has read on by itself.
template<class Gestore>
bool LettoreAlberoVer2::LeggiSezione(Gestore gestisci)
{
    // Kept before reading on, since the level of the file changes with each record.
    const int livello = m_file.GetLivello();
    if (!Avanza())
        return false;
    // The section ends at the first record whose level is not deeper than the opening one. That
    // record stays current for the caller. Running out of records inside the section counts as
    // failure.
    while (m_file.GetLivello() > livello) {
        // Deeper records get here when the handler did not read the section they belong to; they
        // are passed over, which is how unknown sections are skipped.
        if (m_file.GetLivello() == livello + 1) {
            switch (gestisci(m_file.GetTipoRecord())) {
            case Passo::Errore:
                return false;
            case Passo::Sezione:
                // A nested LeggiSezione already stands on the record after its section; advancing
                // here would lose that record, such as the next row of a list.
                continue;
            case Passo::Usato:
                break;
            }
        }
        if (!Avanza())
            return false;
    }
    return true;
}

LettoreAlberoVer2::Esito LettoreAlberoVer2::Leggi()
{
    m_righeLette = 0;
    m_tabelleLette.clear();
    // At least 1, so that the progress range is never empty.
    const qint64 dimensione = qMax<qint64>(m_file.GetDimensione(), 1);
    if (WaitTool *wait = WaitTool::Instance())
        wait->Inizia(AppMsg(AppMsg::CONVERSIONEDATI).GetTextProgramma(), dimensione);
    const auto fine = qScopeGuard([] {
        if (WaitTool *wait = WaitTool::Instance())
            wait->Fine();
    });

    bool letto = false;
    bool ok = Avanza();
    while (ok) {
        // A negative level marks the end of the records and counts as a complete read.
        if (m_file.GetLivello() < 0) {
            letto = true;
            break;
        }
        // The explicit end record must also repeat its own type in field 1; otherwise it is passed
        // over like an unknown one.
        if (m_file.GetLivello() == 0 && m_file.GetTipoRecord() == TipoFileParsecVer2::kRecordFine
            && m_file.GetCampi().GetInt(1) == TipoFileParsecVer2::kRecordFine) {
            letto = true;
            break;
        }
        if (m_file.GetLivello() == 0
            && m_file.GetTipoRecord() == TipoFileParsecVer2::kRecordCartella) {
            ok = LeggiCartella();
            // No Avanza here: LeggiCartella has left the next record current, or has failed and
            // ends the loop through ok.
            continue;
        }
        ok = Avanza();
    }
    // Only the two end conditions set letto, so a file that breaks off early is refused even if
    // whole tables were read.
    if (letto)
        return Esito::Letto;
    // Nothing of a refused file stays in the document.
    for (KDTabDati *tabella : qAsConst(m_tabelleLette))
        m_documento.RimuoviDataUnit(tabella, false);
    m_tabelleLette.clear();
    return m_passwordRifiutata ? Esito::PasswordRifiutata : Esito::NonValido;
}

bool LettoreAlberoVer2::LeggiCartella()
{
    return LeggiSezione([this](int tipo) {
        if (tipo == 1) {
            m_proprieta = m_file.GetCampi();
            return Passo::Usato;
        }
        if (tipo == TipoFileParsecVer2::kRecordContenuto)
            return LeggiContenuto() ? Passo::Sezione : Passo::Errore;
        return Passo::Usato;
    });
}

bool LettoreAlberoVer2::LeggiContenuto()
{
    return LeggiSezione([this](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        ParametriCartella &p = m_documento.GetParametri();
        switch (tipo) {
        case 4: {
            // Set before the question, because the check below compares the user's text with it.
            p.SetPasswordControllo(campi.GetValore(1));
            // Asked at once; the text the user gave protects the new document too.
            const bool accettata =
                m_documento.VerificaPassword(QString(), [this, &p](const QString &testo) {
                    // With no password in the file, only an empty text matches.
                    const bool uguale =
                        p.HasPassword() ? p.VerificaPassword(testo) : testo.isEmpty();
                    if (uguale)
                        m_passwordAccettata = testo;
                    return uguale;
                });
            if (!accettata) {
                m_passwordRifiutata = true;
                return Passo::Errore;
            }
            return Passo::Usato;
        }
        case 5: {
            const int decimali = campi.GetInt(1);
            // Outside 0 to 9 the document keeps the decimals it had.
            if (decimali >= 0 && decimali <= 9)
                p.arrotonda.SetDecimals(decimali);
            return Passo::Usato;
        }
        case TipoFileParsecVer2::kRecordStampa:
            return LeggiStampa() ? Passo::Sezione : Passo::Errore;
        case TipoFileParsecVer2::kRecordTabella:
            return LeggiTabella() ? Passo::Sezione : Passo::Errore;
        default:
            return Passo::Usato;
        }
    });
}

bool LettoreAlberoVer2::LeggiStampa()
{
    DefStruTabStampa s;
    const bool ok = LeggiSezione([this, &s](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        switch (tipo) {
        case 1:
            s.pagLarg = campi.GetInt(1);
            s.pagAlt = campi.GetInt(2);
            s.pagIntero3 = campi.GetInt(3);
            s.pagIntero6 = campi.GetInt(5);
            break;
        case 2:
            s.margineSin = campi.GetInt(1);
            s.margineDes = campi.GetInt(2);
            s.margineAlto = campi.GetInt(3);
            s.margineBasso = campi.GetInt(4);
            break;
        case 3: {
            // The order matters: entry i takes field i + 1, so the first flag reads field 1 and
            // the last reads field 9.
            bool *flags[] = {&s.stIntApp,
                             &s.stIntTab,
                             &s.stIntTestoTab,
                             &s.stIntCol,
                             &s.stIntNumPagina,
                             &s.stIntOra,
                             &s.stIntData,
                             &s.stNumRiga,
                             &s.stGriglia};
            for (int i = 0; i < int(sizeof flags / sizeof flags[0]); ++i)
                *flags[i] = campi.GetInt(i + 1) != 0;
            break;
        }
        case 10:
            s.csIntestTab1 = campi.GetValore(1);
            s.csIntestTab2 = campi.GetValore(2);
            break;
        case 11:
            s.csIntestCartella1 = campi.GetValore(1);
            s.csIntestCartella2 = campi.GetValore(2);
            break;
        case 12:
            s.csTestoProgr1 = campi.GetValore(1);
            s.csTestoProgr2 = campi.GetValore(2);
            break;
        default:
            break;
        }
        return Passo::Usato;
    });
    // Copied only once the whole section has been read, so a failed one leaves the headings of the
    // document alone.
    if (ok) {
        ParametriCartella &p = m_documento.GetParametri();
        p.Intestazione1 = s.csIntestCartella1;
        p.Intestazione2 = s.csIntestCartella2;
    }
    return ok;
}

// The table is created at its first data record, with the id from the type 1 record before it, and
// joins the document only after its section has ended. Until then the unique_ptr frees it on any
// failure.
bool LettoreAlberoVer2::LeggiTabella()
{
    std::unique_ptr<KDTabDati> tabella;
    int id = 0;
    const bool ok = LeggiSezione([&](int tipo) {
        // Once the table exists its id is fixed, and a later type 1 record is ignored.
        if (tipo == 1 && !tabella) {
            id = m_file.GetCampi().GetInt(1);
            return Passo::Usato;
        }
        if (tipo == TipoFileParsecVer2::kRecordDati) {
            if (!tabella) {
                tabella = std::make_unique<KDTabDati>(&m_documento, id);
                tabella->SetSalvaDati(true);
                tabella->SetSalvaStruttura(true);
            }
            if (!LeggiDati(*tabella))
                return Passo::Errore;
            tabella->SetVisibile(true);
            return Passo::Sezione;
        }
        return Passo::Usato;
    });
    if (!ok)
        return false;
    if (!tabella)
        return true;
    // One table per id: a second one of the same id is a damaged file.
    if (m_documento.GetDataUnit(tabella->GetId()) != nullptr)
        return false;
    // From here the pointer is plain: a refused table must be deleted by hand, an accepted one is
    // left to the document.
    KDTabDati *letta = tabella.release();
    if (!m_documento.AggiungiDataUnit(letta)) {
        delete letta;
        return false;
    }
    // Remembered so that Leggi can remove it if a later part of the file fails.
    m_tabelleLette.append(letta);
    // The first table read becomes the initial one, unless the document already has one.
    if (m_documento.GetIdTabellaIniziale() == 0)
        m_documento.SetIdTabellaIniziale(letta->GetId());
    return true;
}

// Row lists are told apart by position alone: the first holds the templates, the second the rows
// proper.
bool LettoreAlberoVer2::LeggiDati(KDTabDati &tabella)
{
    int liste = 0;
    const bool ok = LeggiSezione([&](int tipo) {
        RiportaPosizione();
        if (tipo == TipoFileParsecVer2::kRecordRigaList) {
            ++liste;
            // Further lists are still read, into a throwaway, so that the position moves past them
            // and damage in them is noticed.
            if (liste > 2) {
                RigaList scartata;
                return LeggiRigaList(scartata) ? Passo::Sezione : Passo::Errore;
            }
            RigaList &lista = tabella.GetRigaList(liste == 1 ? RigaList::IdListaTemplates
                                                             : RigaList::IdListaBase);
            lista.ClearRighe();
            return LeggiRigaList(lista) ? Passo::Sezione : Passo::Errore;
        }
        if (tipo == TipoFileParsecVer2::kRecordListaViste) {
            ListaViste viste;
            if (!LeggiListaViste(viste))
                return Passo::Errore;
            tabella.SetListaViste(viste);
            return Passo::Sezione;
        }
        return Passo::Usato;
    });
    // A table with only one row list cannot tell its main list.
    return ok && liste != 1;
}

bool LettoreAlberoVer2::LeggiRigaList(RigaList &lista)
{
    return LeggiSezione([&](int tipo) {
        if (tipo != TipoFileParsecVer2::kRecordRiga)
            return Passo::Usato;
        TipoRiga riga;
        if (!LeggiRiga(riga))
            return Passo::Errore;
        // The id comes from the list, not from the file.
        riga.id = lista.NuovoId();
        lista.AppendRiga(riga, false);
        if (++m_righeLette % kRighePerProgresso == 0)
            RiportaPosizione();
        return Passo::Sezione;
    });
}

bool LettoreAlberoVer2::LeggiRiga(TipoRiga &riga)
{
    return LeggiSezione([&](int tipo) {
        const ContCampo &campi = m_file.GetCampi();
        if (tipo == 1) {
            riga.aCapo = campi.GetInt(1) != 0;
            riga.attributo2 = campi.GetInt(2);
            const int protezione = campi.GetInt(3);
            // Protection 2 becomes 0; other values pass unchanged.
            riga.protezione = protezione == 2 ? 0 : protezione;
            riga.interruzionePagina = campi.GetInt(4) != 0;
            riga.stile = ConvertiStile(campi.GetInt(5));
        } else if (tipo == 2) {
            // The whole record becomes the data of the row, field numbers included.
            riga.campiDati = campi;
        }
        return Passo::Usato;
    });
}

bool LettoreAlberoVer2::LeggiListaViste(ListaViste &viste)
{
    viste.Svuota();
    int primaVista = 0;
    const bool ok = LeggiSezione([&](int tipo) {
        if (tipo != TipoFileParsecVer2::kRecordVista)
            return Passo::Usato;
        Vista vista;
        if (!LeggiVista(vista))
            return Passo::Errore;
        // Holds the converted number: if the first view is 2 in the file, view 12 becomes current.
        if (primaVista == 0)
            primaVista = vista.GetNrVista();
        viste.SetVista(vista);
        return Passo::Sezione;
    });
    if (ok && viste.EsisteVista(primaVista)) {
        viste.SetVista(viste.GetVista(primaVista));
        viste.SetVistaCorrente(primaVista);
    }
    return ok;
}

bool LettoreAlberoVer2::LeggiVista(Vista &vista)
{
    bool valida = true;
    const bool ok = LeggiSezione([&](int tipo) {
        if (tipo == 1) {
            const ContCampo &campi = m_file.GetCampi();
            vista.SetNomeVista(campi.GetValore(1), false);
            vista.SetNrVista(ConvertiNrVista(campi.GetInt(2)));
            return Passo::Usato;
        }
        if (tipo == TipoFileParsecVer2::kRecordColonna) {
            TipoColonna colonna;
            if (!LeggiColonna(colonna)) {
                valida = false;
                return Passo::Errore;
            }
            // A repeated field number replaces the earlier column instead of adding a second one.
            if (vista.NcdExist(colonna.GetNrCampoDati()))
                vista.SetColonna(colonna, false);
            else
                vista.AggiungiColonna(colonna);
            return Passo::Sezione;
        }
        return Passo::Usato;
    });
    return ok && valida;
}

bool LettoreAlberoVer2::LeggiColonna(TipoColonna &c)
{
    bool numeroValido = true;
    const bool ok = LeggiSezione([&](int tipo) {
        if (tipo == 1) {
            const ContCampo &campi = m_file.GetCampi();
            const int ncd = ConvertiNcdColonna(campi.GetInt(10));
            if (ncd < 0) {
                // A field number outside the field range refuses the file.
                numeroValido = false;
                // The refusal climbs through view, table and document up to Leggi, so one bad
                // column number rejects the whole file.
                return Passo::Errore;
            }
            c.SetNomeCampo(campi.GetValore(1));
            c.SetIntestazione1(campi.GetValore(2));
            c.SetDescrizione(campi.GetValore(3));
            c.SetFormato(campi.GetValore(4));
            c.SetAllineamento(campi.GetInt(5));
            c.SetDiSistema(campi.GetInt(6) != 0);
            c.SetDiSistemaProtetto(campi.GetInt(7) != 0);
            c.SetLarghezza(campi.GetInt(9));
            c.SetNrCampoDati(ncd);
            c.SetUserProtetto(campi.GetInt(11) != 0);
            c.SetVisible(campi.GetInt(12) != 0);
            c.SetWordWrap(campi.GetInt(13) != 0);
            return Passo::Usato;
        }
        if (tipo == TipoFileParsecVer2::kRecordDefCampo) {
            TipoDefCampo defCampo;
            if (!LeggiDefCampo(defCampo))
                return Passo::Errore;
            c.SetDefCampo(defCampo);
            return Passo::Sezione;
        }
        return Passo::Usato;
    });
    // A column without its number record has none: refused as well.
    return ok && numeroValido && c.GetNrCampoDati() > 0;
}

bool LettoreAlberoVer2::LeggiDefCampo(TipoDefCampo &d)
{
    return LeggiSezione([&](int tipo) {
        if (tipo != 1)
            return Passo::Usato;
        const ContCampo &campi = m_file.GetCampi();
        // Replaces the whole definition, so it has to come before the other fields are set.
        d = TipoDefCampo(campi.GetInt(3));
        d.valoreMin = campi.GetValore(1);
        d.valoreMax = campi.GetValore(2);
        // Text that is not a number gives 0.
        d.opzioni = campi.GetValore(4).toUInt();
        d.lunghezzaMinima = campi.GetInt(5);
        d.arrotondamento.SetDecimals(campi.GetInt(6));
        d.maiuscolo = campi.GetInt(7) != 0;
        return Passo::Usato;
    });
}
