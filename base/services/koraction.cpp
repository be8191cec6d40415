// The hook table of the applications: the defaults that do nothing or answer "allowed".
#include "base/services/koraction.h"

#include "base/services/posizionecella.h"

namespace {
// Separator of the parts of an export identifier.
const QChar kSeparatoreIdentificativo = QLatin1Char('_');
} // namespace

KorAction::KorAction(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : QObject(nullptr)
    , m_cartella(cartella)
{
    Q_UNUSED(parametri);
}

// The document is left alone: m_cartella only points back to the owner of this object.
KorAction::~KorAction() = default;

void KorAction::GetListaAvvisi(ListaContCampo &) {}

bool KorAction::EseguiModificaStruttura(const QString &)
{
    return false;
}

void KorAction::NotificaModificaLista(int idTabella, const QList<int> &righe)
{
    // A copy of its own: the calls may change the caller's list.
    const QList<int> copia = righe;
    // Each row goes through the virtual single-row hook, so a subclass that overrides only that
    // one receives list changes too. Rows follow the list order, and a repeated row is notified
    // again.
    for (const int riga : copia)
        NotificaModifica(idTabella, riga);
}

void KorAction::NotificaModifica(int, int) {}

// NotificaModificaLista does not reach this overload. A subclass that declares only one of the two
// overloads hides the other for calls made through its own type.
void KorAction::NotificaModifica(int, TipoRiga &) {}

void KorAction::CopiaImpostazioniDa(KorCartella *, int) {}

bool KorAction::CreaTabelle(const ParametriNuovaCartella &)
{
    return true;
}

void KorAction::AggiornaApplicazione(bool) {}

bool KorAction::RicalcolaRiga(const PosizioneCella &)
{
    return true;
}

bool KorAction::ControllaModificaRiga(const PosizioneCella &)
{
    return true;
}

bool KorAction::RicalcolaRigaTabella(int idTabella, int riga, int operazione)
{
    const PosizioneCella posizione(
        idTabella, PosizioneCella::LISTA_PRINCIPALE, riga, PosizioneCella::CAMPO_RIGA, operazione);
    // The call is virtual, so a subclass that overrides only RicalcolaRiga also handles the
    // requests given by table and row.
    return RicalcolaRiga(posizione);
}

bool KorAction::ControllaModificaRigaTabella(int idTabella, int riga, int operazione)
{
    const PosizioneCella posizione(
        idTabella, PosizioneCella::LISTA_PRINCIPALE, riga, PosizioneCella::CAMPO_RIGA, operazione);
    // As above, the subclass's ControllaModificaRiga decides, and its refusal is passed on
    // unchanged.
    return ControllaModificaRiga(posizione);
}

void KorAction::CampoModificato(const PosizioneCella &, QString &) {}

bool KorAction::ConsentiRinominaCampo(const PosizioneCella &, const QString &)
{
    return true;
}

void KorAction::EseguiComandoNumero(int) {}

bool KorAction::IsCellaProtetta(const PosizioneCella &, TextDef &)
{
    // The reason is left as the caller passed it, so it has a meaning only with a true result.
    return false;
}

bool KorAction::AzzeraDatiCalcolati(bool, bool, bool)
{
    return true;
}

void KorAction::AggiungiInfoFile(ListaInfo &) {}

void KorAction::RecuperaInfo(InfoMessages &, const PosizioneCella &) {}

bool KorAction::EseguiMacro(StruEseguiMacro &)
{
    return false;
}

bool KorAction::EseguiMacroEnabled(StruEseguiMacro &)
{
    return false;
}

void KorAction::GetCaratteristiche(ParametriNuovaCartella &) {}

int KorAction::GetTipoTabella(int, int)
{
    return 0;
}

void KorAction::AggiornaRigaModificata(
    const FormatoTesto &, const QString &, int, int, SmartListModel *)
{}

void KorAction::AggiornaStato(CalcolatoreHash &) {}

void KorAction::ComponiIdentificativoInfo(const QString &prefisso,
                                          const QString &campo1002,
                                          const QString &campo1003,
                                          QString &identificativo)
{
    // A prefix alone never becomes an identifier.
    if (campo1002.isEmpty() && campo1003.isEmpty())
        return;
    // The text is built apart and assigned at the end, so the inputs stay readable even if
    // identificativo is the same string as one of them. Prefix "P" with "A" and "B" gives "P_A_B";
    // with the first field empty it gives "P_B", the same as for a lone first field "B".
    QString risultato = prefisso;
    for (const QString *campo : {&campo1002, &campo1003}) {
        if (!campo->isEmpty()) {
            risultato += kSeparatoreIdentificativo;
            risultato += *campo;
        }
    }
    identificativo = risultato;
}

bool KorAction::ConsentiAggiungi(KDTabDati *, TipoRiga &)
{
    return true;
}

bool KorAction::ConsentiOperazione(int, int, int)
{
    return true;
}

bool KorAction::ConsentiCancella(KDTabDati *, TipoRiga &)
{
    return true;
}

bool KorAction::CompletaStruttura(KorCartella *)
{
    return true;
}

KDTabDati *KorAction::CreaDataUnitSpeciale(ParametriDlgCC *)
{
    return nullptr;
}

bool KorAction::IsSpeciale()
{
    return false;
}

void KorAction::AggiornaDopoComando() {}

void KorAction::Ricalcola() {}

bool KorAction::VerificaCampo(KDTabDati *, int, int, const QString &)
{
    return false;
}

bool KorAction::ConsentiRinominaValore(const PosizioneCella &)
{
    // Renaming throughout the document is off by default, unlike the other permission hooks here,
    // which answer true. An application that offers it overrides this method and RinominaValore
    // together.
    return false;
}

bool KorAction::RinominaValore(const PosizioneCella &, const QString &)
{
    return false;
}

void KorAction::Chiudi() {}

void KorAction::SetVersioneDati(int)
{
    // The data version belongs to the document, which stores it itself once
    // the document class provides the field.
}

void KorAction::LeggiImpostazioni() {}

void KorAction::ScriviImpostazioni() {}

QString KorAction::GetTestoApplicazione()
{
    return QString();
}

bool KorAction::ConsentiLettura(bool)
{
    return true;
}

bool KorAction::CollegaTabelle()
{
    // The base looks for no tables and answers false, while ConsentiLettura and
    // AggiornaDopoLettura answer true. A subclass has to override this one to report success.
    return false;
}

bool KorAction::AggiornaDopoLettura()
{
    return true;
}

void KorAction::CreaColonne() {}
