/*
 * Finds rows in the companion tables and copies them out without changing the tables. Flex picks
 * the main-list rows due for archiving, and FBiblio collects the loans still open; both read the
 * same due and return date columns, and an empty text in them means no date. FContacts fills in
 * the default address label. The remaining commands answer false and touch nothing.
 */
#include "korapp/rubrica/flex.h"

#include "base/document/korcartella.h"
#include "base/document/strustampaetichette.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "korapp/rubrica/flexcolumns.h"

Flex::Flex(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : KorAction(cartella, parametri)
{}

Flex::~Flex() = default;

// The indexes come out in ascending order and refer to the list as it is now, so a caller that
// removes rows by them has to work from the last one back. A null table gives an empty list.
QList<int> Flex::RigheDaArchiviare(const KDTabDati *tabella)
{
    QList<int> righe;
    if (!tabella)
        return righe;
    const RigaList &lista = tabella->GetRighe();
    for (int i = 0; i < lista.Count(); ++i) {
        const TipoRiga &riga = lista.At(i);
        const bool archiviata = !riga.CampoDatiGetRef(BaseColumns::CD_BASE_ARCHIVED_DATE).isEmpty();
        // A return date alone is not enough: without a due date the row does not count as a loan
        // given back.
        const bool restituita = !riga.CampoDatiGetRef(FlexColumns::CD_DATE_EXPIRATION).isEmpty()
                                && !riga.CampoDatiGetRef(FlexColumns::CD_DATE_RETURN).isEmpty();
        if (archiviata || restituita)
            righe << i;
    }
    return righe;
}

bool Flex::ArchiviaTabelle(const QList<KDTabDati *> &)
{
    return false;
}

bool Flex::OrdinaContatti(KDTabDati *)
{
    return false;
}

bool FTimesheet::CreaSerieTemporale()
{
    return false;
}

bool FBiblio::CreaTabellaNonRestituiti()
{
    return false;
}

// Walks the loans table once and drops a row at the first test it fails. Without a document or a
// loans table the result is empty, which looks the same as no open loans.
RigaList FBiblio::PrestitiAperti(const QString &idOggetto, const QString &idContatto)
{
    RigaList aperti;
    const KorCartella *cartella = GetCartella();
    const KDTabDati *prestiti = cartella ? cartella->GetDataUnit(ID_TAB_PRESTITI) : nullptr;
    if (!prestiti)
        return aperti;
    const RigaList &righe = prestiti->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetRef(FlexColumns::CD_DATE_EXPIRATION).isEmpty()
            || !riga.CampoDatiGetRef(FlexColumns::CD_DATE_RETURN).isEmpty())
            continue;
        if (!idOggetto.isEmpty()
            && riga.CampoDatiGetRef(FlexColumns::CD_JOIN_ITEM_ID)
                       .compare(idOggetto, Qt::CaseInsensitive)
                   != 0)
            continue;
        if (!idContatto.isEmpty()
            && riga.CampoDatiGetRef(FlexColumns::CD_JOIN_CONTACT_ID)
                       .compare(idContatto, Qt::CaseInsensitive)
                   != 0)
            continue;
        TipoRiga copia(riga);
        // The index is the row's place in the loans table, not in the result: if row 0 is returned
        // and rows 1 and 2 are open, the copies carry 1 and 2. A caller can thus get back to the
        // source row.
        copia.SetOrigine(PosizioneCella(
            ID_TAB_PRESTITI, RigaList::IdListaBase, i, PosizioneCella::CAMPO_RIGA, 0));
        aperti.AppendRiga(copia, false);
    }
    return aperti;
}

void FContacts::ImpostaEtichettaPredefinita(StruStampaEtichette &parametri) const
{
    parametri.testoLabel = QStringLiteral("<3100>\n<3101> <3103>\n<3155>\n<3243>\n<3242>\n"
                                          "<3241>\n<3246> <3244>\n<3247>");
    parametri.SvuotaCampiLabel();
    parametri.preservaLineFeeds = false;
}

bool FContacts::GoogleInvia(QWidget *)
{
    return false;
}

bool FContacts::GoogleScarica(QWidget *)
{
    return false;
}

bool FCsvEditor::Importa()
{
    return false;
}

bool FCsvEditor::Esporta()
{
    return false;
}

bool FInventory::Importa()
{
    return false;
}

bool FInventory::Esporta()
{
    return false;
}

bool FFileListing::CalcolaHash()
{
    return false;
}

bool FFileListing::LeggiCartella()
{
    return false;
}

bool FAssets::CreaGiornale()
{
    return false;
}

bool FAssets::CreaRigheAmmortamento(const QString &)
{
    return false;
}

bool FAssets::ReportBeni()
{
    return false;
}
