#include "tests/korapp/doppiaba/contdoppiatestsupport.h"

#include "base/document/parametrinuovacartella.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"

#include <QLocale>

namespace contdoppiatest {

DocumentoDoppia::DocumentoDoppia(const TipoFileApp &tipo,
                                 bool budget,
                                 bool items,
                                 const CreaApp &crea)
{
    ParametriNuovaCartella parametri(tipo);
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    parametri.tabBudget = budget;
    parametri.tabItems = items;
    cartella = std::make_unique<KorCartella>(parametri);
    app = crea ? crea(cartella.get(), parametri) : new ContDoppia(cartella.get(), parametri);
    cartella->SetApplicazione(app);
    app->CreaTabelle(parametri);
}

std::set<int> DocumentoDoppia::Tabelle() const
{
    std::set<int> ids;
    for (const KDTabDati *t : cartella->GetListaDataUnit(false, true))
        ids.insert(t->GetId());
    return ids;
}

KDTabDati *DocumentoDoppia::Tabella(int id) const
{
    return cartella->GetDataUnit(id);
}

int DocumentoDoppia::Aggiungi(int id, const TipoRiga &riga)
{
    RigaList &righe = Tabella(id)->GetRigaList(RigaList::IdListaBase);
    righe.AppendRiga(riga, true);
    return righe.Count() - 1;
}

QString DocumentoDoppia::Campo(int id, int riga, int ncd) const
{
    QString testo;
    Tabella(id)->CampoDatiGet(riga, ncd, testo);
    return testo;
}

StrumentiProva::StrumentiProva()
{
    messaggi.SetFunzioneBeep([] {});
    attesa.SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(&messaggi);
    WaitTool::SetInstance(&attesa);
}

StrumentiProva::~StrumentiProva()
{
    WaitTool::SetInstance(nullptr);
    ToolMgr::SetMsgMgr(nullptr);
}

QStringList StrumentiProva::Messaggi() const
{
    QStringList testi;
    for (const qulonglong id : messaggi.GetListaMessaggi()) {
        const MsgItem msg = messaggi.GetMessaggio(id);
        testi.append(msg.testoExtra.isEmpty() ? msg.testo
                                              : msg.testo + QLatin1Char('|') + msg.testoExtra);
    }
    return testi;
}

} // namespace contdoppiatest
