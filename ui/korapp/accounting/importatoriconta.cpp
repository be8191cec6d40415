/*
 * Routes each import command to the importer class that does the work. The import methods build
 * their importer on the stack from the accounting, the file and the options, start it and pass
 * back its result, so no importer outlives its call. Callers reach them through Get(), which hands
 * out the object installed with Set() or else a built-in default.
 */
#include "ui/korapp/accounting/importatoriconta.h"

#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/import/cd_importamovimenti.h"
#include "korapp/doppiaba/import/cd_riprendicassa.h"
#include "korapp/doppiaba/import/contaimportatuttoconverti.h"
#include "korapp/doppiaba/import/importacambicodiva.h"
#include "korapp/doppiaba/import/importaconti.h"

#include <QByteArray>

namespace {

// Null when the accounting, its document or the table is missing, so a caller needs only one
// check.
KDTabDati *TabellaConta(const ContBase *conta, int id)
{
    return conta && conta->GetCartella() ? conta->GetCartella()->GetDataUnit(id) : nullptr;
}

IImportatoriConta *s_importatori = nullptr;
} // namespace

IImportatoriConta::~IImportatoriConta() = default;

IImportatoriConta *IImportatoriConta::Get()
{
    // Built on the first call and kept until the program ends; Set(nullptr) brings it back into
    // use.
    static IImportatoriConta propri;
    return s_importatori ? s_importatori : &propri;
}

void IImportatoriConta::Set(IImportatoriConta *importatori)
{
    // Only the pointer is kept: the object must live until another one, or null, is set.
    s_importatori = importatori;
}

// Inside this class the bare name means the method, so the importer class of the same name needs
// the leading "::".
bool IImportatoriConta::CD_RiprendiCassa(ContBase *conta, const QString &file)
{
    ::CD_RiprendiCassa importa(conta, file);
    return importa.Esegui();
}

bool IImportatoriConta::CD_ImportaMovimenti(
    ContBase *conta, int sorgente, const QString &file, bool utf8, bool appunti)
{
    ::CD_ImportaMovimenti importa(conta, file, appunti);
    // The encoding is held in two places, and both must be set before the switch below starts the
    // import.
    importa.parametri.fileUtf8 = utf8;
    importa.fileUtf8 = utf8;
    // A plain int arrives here: a value outside the enum, such as 0 or 8, imports nothing and
    // returns false.
    switch (sorgente) {
    case DaDoppia:
        return importa.ImportaDaDoppia(true);
    case DaEntrateUscite:
        return importa.ImportaDaEntrateUscite(true);
    case EntrateUsciteInDoppia:
        return importa.ImportaEntrateUsciteInDoppia(true);
    case TxtColHeader:
        return importa.ImportaTxtColHeader(true);
    case TxtEstratto:
        return importa.ImportaTxtEstratto();
    case MT940:
        return importa.ImportaMT940(true);
    case Camt:
        return importa.ImportaCamt(true);
    default:
        return false;
    }
}

bool IImportatoriConta::ImportaInTabella(
    ContBase *conta, int tabella, const QString &file, bool testo, bool utf8, bool appunti)
{
    // Any value other than Categorie, not just Conti, selects the accounts table.
    KDTabDati *destinazione = tabella == Categorie ? TabellaConta(conta, ContBase::ID_TAB_CATEGORIE)
                                                   : TabellaConta(conta, ContBase::ID_TAB_CONTI);
    if (!destinazione)
        return false;
    ImportaConti importa(conta, file, appunti);
    importa.fileUtf8 = utf8;
    // Same test as for the table above: flag and destination must agree.
    importa.destinazioneCategorie = tabella == Categorie;
    return testo ? importa.ImportaTxtColHeader(destinazione) : importa.ImportaAc2(destinazione);
}

bool IImportatoriConta::ImportaCodIva(
    ContBase *conta, const QString &file, bool testo, bool utf8, bool appunti)
{
    ::ImportaCodIva importa(conta, file, appunti);
    importa.fileUtf8 = utf8;
    return testo ? importa.ImportaTxtColHeader() : importa.ImportaAc2();
}

bool IImportatoriConta::ImportaCambi(
    ContBase *conta, const QString &file, bool testo, bool utf8, bool appunti)
{
    ::ImportaCambi importa(conta, file, appunti);
    importa.fileUtf8 = utf8;
    return testo ? importa.ImportaTxtColHeader() : importa.ImportaAc2();
}

bool IImportatoriConta::ContaImportaTuttoConverti(ContBase *conta, const QString &file)
{
    ::ContaImportaTuttoConverti importa(conta, file);
    return importa.Esegui(true);
}

IFiltroImporta::~IFiltroImporta() = default;

QString IFiltroImporta::Decodifica(const QByteArray &dati) const
{
    return QString::fromUtf8(dati);
}
