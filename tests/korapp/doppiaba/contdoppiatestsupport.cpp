#include "tests/korapp/doppiaba/contdoppiatestsupport.h"

#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "system/carrotonda.h"

#include <QLocale>

namespace contdoppiatest {

DocumentoDoppia::DocumentoDoppia(const TipoFileApp &tipo, bool budget, bool items)
{
    ParametriNuovaCartella parametri(tipo);
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    parametri.tabBudget = budget;
    parametri.tabItems = items;
    cartella = std::make_unique<KorCartella>(parametri);
    app = new ContDoppia(cartella.get(), parametri);
    cartella->SetApplicazione(app);
    app->CreaTabelle(parametri);
}

KDTabDati *DocumentoDoppia::Tabella(int id) const
{
    return cartella->GetDataUnit(id);
}

int DocumentoDoppia::Aggiungi(int idTabella, const TipoRiga &riga)
{
    KDTabDati *tabella = Tabella(idTabella);
    tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    return tabella->GetNumeroRighe() - 1;
}

QString DocumentoDoppia::Campo(int idTabella, int riga, int ncd) const
{
    QString testo;
    Tabella(idTabella)->CampoDatiGet(riga, ncd, testo);
    return testo;
}

TipoRiga DocumentoDoppia::RigaDi(int idTabella, int riga) const
{
    TipoRiga record;
    Tabella(idTabella)->GetRiga(riga, record);
    return record;
}

void DocumentoDoppia::ImpostaDivisaBase(const QString &divisa, int decimali)
{
    cartella->GetParametri().arrotonda = CArrotonda(decimali, CArrotonda::ARROT_HALF_UP);
    app->datiBaseConta.divisaBase = divisa;
    app->datiBaseConta.arrotondaDivisaBase = CArrotonda(decimali, CArrotonda::ARROT_HALF_UP);
}

} // namespace contdoppiatest
