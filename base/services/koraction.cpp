#include "base/services/koraction.h"

#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "system/apptext.h"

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

KorAction::~KorAction() = default;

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
    return RicalcolaRiga(posizione);
}

bool KorAction::ControllaModificaRigaTabella(int idTabella, int riga, int operazione)
{
    const PosizioneCella posizione(
        idTabella, PosizioneCella::LISTA_PRINCIPALE, riga, PosizioneCella::CAMPO_RIGA, operazione);
    return ControllaModificaRiga(posizione);
}

void KorAction::CampoModificato(const PosizioneCella &, QString &) {}

bool KorAction::ConsentiRinominaCampo(const PosizioneCella &, const QString &)
{
    return true;
}

bool KorAction::IsCellaProtetta(const PosizioneCella &, TextDef &)
{
    return false;
}

bool KorAction::AzzeraDatiCalcolati(bool, bool, bool)
{
    return true;
}

void KorAction::AggiungiInfoFile(ListaInfo &) {}

void KorAction::GetCaratteristiche(ParametriNuovaCartella &) {}

void KorAction::AggiornaStato(CalcolatoreHash &) {}

bool KorAction::GestisciTabellaSistema(KDTabDati *tabella,
                                       const TipoRiga &riga,
                                       const QString &prefisso,
                                       QString &identificativo)
{
    // Information rows are named by section and row id, not by a key column.
    if (!tabella || tabella->GetId() != ID_TABELLA_INFO
        || tabella->GetNomeXml()
               != ColumnTexts(AppText(AppText::STATISTICA_NOMETAB), nullptr).nomeXML)
        return false;
    ComponiIdentificativoInfo(prefisso,
                              riga.CampoDatiGetString(CAMPO_INFO_PRIMO),
                              riga.CampoDatiGetString(CAMPO_INFO_SECONDO),
                              identificativo);
    return true;
}

void KorAction::ComponiIdentificativoInfo(const QString &prefisso,
                                          const QString &campo1002,
                                          const QString &campo1003,
                                          QString &identificativo)
{
    if (campo1002.isEmpty() && campo1003.isEmpty())
        return;
    QString risultato = prefisso;
    for (const QString *campo : {&campo1002, &campo1003}) {
        if (!campo->isEmpty()) {
            risultato += kSeparatoreIdentificativo;
            risultato += *campo;
        }
    }
    identificativo = risultato;
}

bool KorAction::ConsentiCancella(KDTabDati *, TipoRiga &)
{
    return true;
}

bool KorAction::CompletaStruttura(KorCartella *)
{
    return true;
}

void KorAction::Ricalcola() {}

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
    return false;
}

bool KorAction::AggiornaDopoLettura()
{
    return true;
}

void KorAction::CreaColonne() {}
