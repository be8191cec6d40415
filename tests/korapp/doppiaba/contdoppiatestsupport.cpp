/*
 * Gives the accounting tests a document with its tables, a message list and progress tool of their
 * own, and the factory entries for the accounting types. DocumentoDoppia creates the folder first,
 * then the application on it, then the tables, and its other methods reach those tables by id.
 * StrumentiProva and ApplicazioniRegistrate change program-wide state when constructed and undo it
 * when destroyed, so they must outlive the work that relies on them.
 */
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contcassa.h"
#include "system/carrotonda.h"

#include <QLocale>

namespace contdoppiatest {

DocumentoDoppia::DocumentoDoppia(const TipoFileApp &tipo, bool budget, bool items)
    : DocumentoDoppia(tipo, budget, items, CreaApp())
{}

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
    // An empty crea, which the shorter constructor passes, tests false and gives a plain
    // ContDoppia. Nothing here deletes app.
    app = crea ? crea(cartella.get(), parametri) : new ContDoppia(cartella.get(), parametri);
    cartella->SetApplicazione(app);
    app->CreaTabelle(parametri);
}

KDTabDati *DocumentoDoppia::Tabella(int id) const
{
    // Aggiungi, Campo and RigaDi use the result unchecked, so the id must belong to an existing
    // table.
    return cartella->GetDataUnit(id);
}

int DocumentoDoppia::Aggiungi(int idTabella, const TipoRiga &riga)
{
    KDTabDati *tabella = Tabella(idTabella);
    tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    // The row went to the end, so its index is the new count less one: the third row answers 2.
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
    // The rounding is kept in two places, the folder's parameters and the application's basic
    // data; both are set alike so they cannot disagree.
    cartella->GetParametri().arrotonda = CArrotonda(decimali, CArrotonda::ARROT_HALF_UP);
    app->datiBaseConta.divisaBase = divisa;
    app->datiBaseConta.arrotondaDivisaBase = CArrotonda(decimali, CArrotonda::ARROT_HALF_UP);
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
    // This body runs before messaggi and attesa are destroyed, so the program is not left with
    // pointers to them.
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

ApplicazioniRegistrate::ApplicazioniRegistrate()
    : doppia(ContDoppia::Registra())
    , cassa(ContCassa::Registra())
    , storico(StoricoCambi::Registra())
{}

ApplicazioniRegistrate::~ApplicazioniRegistrate()
{
    const QList<int> numeri = {100, 110, 120, 130, 140, 150};
    if (doppia) {
        for (int numero : numeri)
            FabbricaApplicazioni::Rimuovi(TipoFileApp(100, numero, TipoFileApp::VERSIONE_CORRENTE));
    }
    if (cassa) {
        // Two groups by six numbers, twelve types in all.
        for (int gruppo : {110, 130})
            for (int numero : numeri)
                FabbricaApplicazioni::Rimuovi(
                    TipoFileApp(gruppo, numero, TipoFileApp::VERSIONE_CORRENTE));
    }
    if (storico)
        FabbricaApplicazioni::Rimuovi(TIPOFILE_STORICOCAMBI);
}

} // namespace contdoppiatest
