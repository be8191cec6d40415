/*
 * Turns a document's file type into the application that handles it, through a table of creator
 * functions shared by the whole program. Registration fills the table, and Crea looks the type up,
 * first replacing a code that opens as another one. A type therefore has to be registered before a
 * document of that type is created.
 */
#include "base/document/fabbricaapplicazioni.h"

#include "base/document/appsystem.h"
#include "base/services/koraction.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofilecartella.h"

#include <QHash>

#include <utility>

namespace {

using Chiave = QPair<int, int>;

// The third number of the code is left out of the key, so codes that differ only there share one
// creator, and registering the second in a later call fails.
Chiave ChiaveDi(const TipoFileApp &tipo)
{
    return Chiave(tipo.gruppo, tipo.numero);
}

struct Alias
{
    TipoFileApp da;
    TipoFileApp a;
    bool parametriConTipoEffettivo; // The application sees the target code, not the original.
    bool dichiarazioneIva;          // The document gets the VAT-report mark.
};

const Alias kAlias[] = {
    {TipoFileApp(135, 100, 0), TipoFileApp(130, 110, 100), true, true},
    {TipoFileApp(400, 110, 0), TipoFileApp(400, 100, 100), false, false},
    {TipoFileApp(400, 130, 0), TipoFileApp(400, 100, 100), false, false},
};

// The search makes a single step and does not look up the target again, so a target in kAlias must
// not itself be listed as a source.
const Alias *TrovaAlias(const TipoFileApp &tipo)
{
    for (const Alias &alias : kAlias) {
        if (alias.da == tipo)
            return &alias;
    }
    return nullptr;
}

// The table is a local static, so it is ready at its first use even when that comes from a static
// initializer in another source file.
QHash<Chiave, FabbricaApplicazioni::Creatore> &Tabella()
{
    static QHash<Chiave, FabbricaApplicazioni::Creatore> tabella = [] {
        QHash<Chiave, FabbricaApplicazioni::Creatore> iniziale;
        iniziale.insert(ChiaveDi(TIPOFILE_APPSYSTEM),
                        [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
                            return new AppSystem(cartella, &parametri);
                        });
        return iniziale;
    }();
    return tabella;
}

} // namespace

const char *const FabbricaApplicazioni::TESTO_DICHIVA = "DICHIVA";

bool FabbricaApplicazioni::Registra(std::initializer_list<TipoFileApp> tipi,
                                    const Creatore &creatore)
{
    return Registra(QVector<TipoFileApp>(tipi), creatore);
}

bool FabbricaApplicazioni::Registra(const QVector<TipoFileApp> &tipi, const Creatore &creatore)
{
    if (!creatore || tipi.isEmpty())
        return false;
    auto &tabella = Tabella();
    // All codes are checked before the first one is inserted, so one refused code leaves the table
    // as it was.
    for (const TipoFileApp &tipo : tipi) {
        if (IsAlias(tipo) || tabella.contains(ChiaveDi(tipo)))
            return false;
    }
    for (const TipoFileApp &tipo : tipi)
        tabella.insert(ChiaveDi(tipo), creatore);
    return true;
}

// Takes the code as given, while IsRegistrato first follows it to its target.
bool FabbricaApplicazioni::Rimuovi(const TipoFileApp &tipo)
{
    return Tabella().remove(ChiaveDi(tipo)) > 0;
}

bool FabbricaApplicazioni::IsRegistrato(const TipoFileApp &tipo)
{
    return Tabella().contains(ChiaveDi(TipoEffettivo(tipo)));
}

TipoFileApp FabbricaApplicazioni::TipoEffettivo(const TipoFileApp &tipo)
{
    const Alias *alias = TrovaAlias(tipo);
    return alias != nullptr ? alias->a : tipo;
}

bool FabbricaApplicazioni::IsAlias(const TipoFileApp &tipo)
{
    return TrovaAlias(tipo) != nullptr;
}

KorAction *FabbricaApplicazioni::Crea(KorCartella *cartella,
                                      const ParametriNuovaCartella &parametri,
                                      bool consentiSistema)
{
    const TipoFileApp &tipo = parametri.tipoFile;
    // The refusal comes before the document is touched. After this point the document keeps the
    // requested type even when no creator is found and the result is null.
    if (tipo == TIPOFILE_APPSYSTEM && !consentiSistema)
        return nullptr;
    SetTipoFileCartella(cartella, tipo);

    const Alias *alias = TrovaAlias(tipo);
    const TipoFileApp effettivo = alias != nullptr ? alias->a : tipo;
    // A copy: a creator may change the table while it runs.
    const Creatore creatore = Tabella().value(ChiaveDi(effettivo));
    if (!creatore)
        return nullptr;
    if (alias == nullptr)
        return creatore(cartella, parametri);

    // The document gets the target code in either case, but the creator may still see the
    // original. For 400.110 the document says 400.100.100 while the parameters say 400.110; for
    // 135.100 both say 130.110.100.
    SetTipoFileCartella(cartella, alias->a);
    KorAction *applicazione = nullptr;
    if (alias->parametriConTipoEffettivo) {
        ParametriNuovaCartella copia(parametri);
        copia.tipoFile = alias->a;
        applicazione = creatore(cartella, copia);
    } else {
        applicazione = creatore(cartella, parametri);
    }
    // The mark is set only once the application exists, so a creator that returns null leaves the
    // document without it.
    if (applicazione != nullptr && alias->dichiarazioneIva)
        SetProprietaCartella(cartella, PROPRIETA_DICHIVA, QString::fromLatin1(TESTO_DICHIVA));
    return applicazione;
}

KorAction *KorAction::CreaApplicazione(KorCartella *cartella,
                                       const ParametriNuovaCartella &parametri,
                                       bool consentiSistema)
{
    return FabbricaApplicazioni::Crea(cartella, parametri, consentiSistema);
}
