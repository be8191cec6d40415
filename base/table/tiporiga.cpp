/*
 * Holds one table row as a main map of cell values, three optional maps and plain attributes, and
 * provides its copying, exchange, allocation and hashing. Cell access mostly goes straight to
 * campiDati; setting a decimal or removing a field also drops the field's secondary value, which
 * the other setters leave alone. The mark id lives in the system map, not in a member, so it goes
 * with the maps when they are emptied or exchanged. A new member must be entered both in the copy
 * constructor and in CopiaAttributi, which operator= and PrendiScambiando share.
 */
#include "base/table/tiporiga.h"

#include "platform/memoriafinoauscita.h"
#include "system/calcolatorehash.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"

#include <utility>

// Checked only where pointers take 8 bytes; there, a member that makes the row grow stops the
// build.
static_assert(sizeof(void *) != 8 || sizeof(TipoRiga) == 72, "a row takes 72 bytes");

// Keeps the undo index, unlike an assignment. Declaring the copy operations leaves the class
// without implicit moves, so std::move on a row still copies; PrendiScambiando is the way to hand
// over the maps.
TipoRiga::TipoRiga(const TipoRiga &altra)
    : campiDati(altra.campiDati)
    , m_facoltativi(altra.m_facoltativi)
    , id(altra.id)
    , stile(altra.stile)
    , attributo2(altra.attributo2)
    , tipoRiga(altra.tipoRiga)
    , indiceUndo(altra.indiceUndo)
    , protezione(altra.protezione)
    , marcatore(altra.marcatore)
    , aCapo(altra.aCapo)
    , interruzionePagina(altra.interruzionePagina)
    , m_origineRiga(altra.m_origineRiga)
    , m_origineTabella(altra.m_origineTabella)
    , m_origineCampo(altra.m_origineCampo)
    , m_origineLista(altra.m_origineLista)
    , m_origineOperazione(altra.m_origineOperazione)
{}

namespace {

// What an assignment copies besides the field maps; the undo index becomes 0.
void CopiaAttributi(TipoRiga &riga, const TipoRiga &altra)
{
    riga.id = altra.id;
    riga.protezione = altra.protezione;
    riga.marcatore = altra.marcatore;
    riga.aCapo = altra.aCapo;
    riga.interruzionePagina = altra.interruzionePagina;
    riga.stile = altra.stile;
    riga.attributo2 = altra.attributo2;
    riga.tipoRiga = altra.tipoRiga;
    riga.indiceUndo = 0;
    // The origin's members are private and this is a free function, hence the way through the
    // accessors.
    riga.SetOrigine(altra.GetOrigine());
}

} // namespace

TipoRiga &TipoRiga::operator=(const TipoRiga &altra)
{
    if (this == &altra)
        return *this;
    campiDati = altra.campiDati;
    m_facoltativi = altra.m_facoltativi;
    CopiaAttributi(*this, altra);
    return *this;
}

TipoRiga::~TipoRiga() = default;

// Serves single objects made with new; arrays and rows held by value elsewhere do not come through
// here. A null from Prendi means the heap has to provide the memory.
void *TipoRiga::operator new(size_t byte)
{
    if (void *memoria = korvel::MemoriaFinoAUscita::Prendi(byte))
        return memoria;
    return ::operator new(byte);
}

void TipoRiga::operator delete(void *riga)
{
    // The destructor has already run, so the row's maps are released in either case; only the
    // row's own bytes stay when they belong to the kept memory.
    if (!korvel::MemoriaFinoAUscita::Contiene(riga))
        ::operator delete(riga);
}

void TipoRiga::PrendiScambiando(TipoRiga &altra)
{
    // Without this return a row given to itself would lose its undo index in CopiaAttributi.
    if (this == &altra)
        return;
    std::swap(campiDati, altra.campiDati);
    m_facoltativi.swap(altra.m_facoltativi);
    // The attributes are copied, not exchanged: altra keeps its own id and style beside maps that
    // belonged to this row, so it should no longer be used as the same row.
    CopiaAttributi(*this, altra);
}

bool TipoRiga::CampoDatiGet(int ncd, QString &testo) const
{
    // The result is true for a field without a value as well; look at testo to tell.
    testo = campiDati.GetValore(ncd);
    return true;
}

CDecimal TipoRiga::CampoDatiGetDecimal(int ncd) const
{
    return campiDati.GetDecimal(ncd);
}

int TipoRiga::CampoDatiSetString(int ncd, const QString &testo)
{
    campiDati.SetValore(ncd, testo);
    return 0;
}

void TipoRiga::CampoDatiSetInt(int ncd, int valore)
{
    campiDati.SetInt(ncd, valore);
}

void TipoRiga::CampoDatiSetDecimal(
    int ncd, const CDecimal &valore, const CArrotonda &arrotonda, int operazione, bool flag)
{
    Q_UNUSED(flag)
    CampiSecondari().Rimuovi(ncd);
    campiDati.SetDecimal(ncd, valore.GetAsQString(true), arrotonda, operazione);
}

bool TipoRiga::CampoDatiCopia(int ncd, const TipoRiga &altra)
{
    return campiDati.CopiaValore(ncd, altra.campiDati);
}

bool TipoRiga::CampoDatiEqual(int ncd, const QString &testo) const
{
    return campiDati.GetValoreRef(ncd) == testo;
}

void TipoRiga::CampoDatiRemove(int ncd)
{
    CampiSecondari().Rimuovi(ncd);
    campiDati.Rimuovi(ncd);
}

QList<int> TipoRiga::GetCampiUtente() const
{
    QList<int> campi;
    for (const ContCampo::Voce &voce : campiDati.Voci()) {
        // Both ends belong to the range: 4096 and 8192 are reported, 8193 is not.
        if (voce.colonna >= PrimoCampoUtente && voce.colonna <= UltimoCampoUtente)
            campi.append(voce.colonna);
    }
    return campi;
}

void TipoRiga::CampoSistemaSet(int ncd, const QString &testo)
{
    CampiSistema().SetValore(ncd, testo);
}

int TipoRiga::GetMarkId() const
{
    return CampiSistema().GetInt(CampoSistemaMarkId);
}

void TipoRiga::SetMarkId(int markId)
{
    CampiSistema().SetValore(CampoSistemaMarkId, QString::number(markId));
}

int TipoRiga::GetChiaveStile() const
{
    // Style 5 with mark 2 gives 5 + 131072 = 131077. The style has to stay within 0 to 65535, or
    // it runs into the mark's bits and two different pairs may share a key.
    return stile + (GetMarkId() << 16);
}

bool TipoRiga::SetMarcatore(int valore)
{
    // The result tells whether anything changed, so a caller can skip work for an equal value.
    if (marcatore == valore)
        return false;
    marcatore = valore;
    return true;
}

bool TipoRiga::CampiNonVuoti(int ncd1, int ncd2, int ncd3) const
{
    return campiDati.HasAnyValore(ncd1, ncd2, ncd3)
           || CampiSecondari().HasAnyValore(ncd1, ncd2, ncd3);
}

void TipoRiga::Azzera()
{
    campiDati.Svuota();
    m_facoltativi.Svuota();
    indiceUndo = 0;
    SetOrigine(PosizioneCella());
}

void TipoRiga::SetOrigine(const PosizioneCella &posizione)
{
    // Each value must survive its narrowing: a field of 40000 would come back from qint16 as
    // -25536. Q_ASSERT acts in debug builds only.
    Q_ASSERT(posizione.campo == qint16(posizione.campo)
             && posizione.idLista == qint8(posizione.idLista)
             && posizione.operazione == qint8(posizione.operazione));
    m_origineRiga = posizione.riga;
    m_origineTabella = posizione.idTabella;
    m_origineCampo = qint16(posizione.campo);
    m_origineLista = qint8(posizione.idLista);
    m_origineOperazione = qint8(posizione.operazione);
}

namespace {
void AggiungiValori(CalcolatoreHash &calcolatore, const ContCampo &campi)
{
    for (const ContCampo::Voce &voce : campi.Voci())
        calcolatore.AggiungiTesto(voce.testo);
}
} // namespace

void TipoRiga::CalcolaHash(CalcolatoreHash &calcolatore) const
{
    // Only cell texts are added, so rows differing just in id, style or other attributes give the
    // same input. The complete form extends the short one, the cell values still coming first.
    AggiungiValori(calcolatore, campiDati);
    if (!calcolatore.IsCompleto())
        return;
    AggiungiValori(calcolatore, CampiExtra());
    AggiungiValori(calcolatore, CampiSecondari());
    AggiungiValori(calcolatore, CampiSistema());
}
