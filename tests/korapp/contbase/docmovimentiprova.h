#pragma once

#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/contbase/contbasetestsupport.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

// A document of the given kind with accounts, VAT codes, items and
// transactions tables linked, amounts with 2 decimals, and a message list of
// its own; the tables are keyed by their id column as in a real document.
namespace movprova {

using Campi = std::initializer_list<std::pair<int, const char *>>;

class DocMovimenti
{
public:
    explicit DocMovimenti(const TipoFileApp &tipo = contbasetest::T(100, 110))
        : doc(tipo, {})
    {
        msgMgr.SetFunzioneBeep([] {});
        ToolMgr::SetMsgMgr(&msgMgr);
        KorCartella *c = doc.cartella.get();
        c->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        for (const int id : {ContBase::ID_TAB_CONTI,
                             ContBase::ID_TAB_MOVIMENTI,
                             ContBase::ID_TAB_CODICIIVA,
                             ContBase::ID_TAB_ITEMS})
            contbasetest::AggiungiTabella(c, id);
        if (doc.app->IsContCassa())
            contbasetest::AggiungiTabella(c, ContBase::ID_TAB_CATEGORIE);
        for (const int id : {ContBase::ID_TAB_CONTI,
                             ContBase::ID_TAB_CATEGORIE,
                             ContBase::ID_TAB_CODICIIVA,
                             ContBase::ID_TAB_ITEMS})
            if (KDTabDati *t = c->GetDataUnit(id))
                t->SetNcdChiave1(1011);
        doc.app->CollegaTabelle();
    }
    ~DocMovimenti() { ToolMgr::SetMsgMgr(nullptr); }
    DocMovimenti(const DocMovimenti &) = delete;
    DocMovimenti &operator=(const DocMovimenti &) = delete;

    ContBase *App() const { return doc.app; }
    DatiBaseConta &Dati() const { return doc.app->datiBaseConta; }
    KDTabDati *Tabella(int id) const { return doc.cartella->GetDataUnit(id); }
    // Appends a row and answers its index.
    int Aggiungi(int id, Campi campi)
    {
        contbasetest::Aggiungi(doc.cartella.get(), id, contbasetest::Riga(campi));
        Tabella(id)->SetModificato(true);
        return Tabella(id)->GetNumeroRighe() - 1;
    }
    // Changes a stored value directly, as a loaded file would hold it.
    void Imposta(int id, int riga, int ncd, const char *testo)
    {
        Tabella(id)
            ->GetRigaList(RigaList::IdListaBase)
            .At(riga)
            .CampoDatiSetString(ncd, QString::fromUtf8(testo));
        Tabella(id)->SetModificato(true);
    }
    QString Campo(int id, int riga, int ncd) const
    {
        QString testo;
        Tabella(id)->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    // The messages of the list, each as "column:text:value".
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : msgMgr.GetListaMessaggi()) {
            const MsgItem m = msgMgr.GetMessaggio(id);
            testi.append(QStringLiteral("%1:%2:%3").arg(m.colonna).arg(m.testo, m.testoExtra));
        }
        return testi;
    }

    MsgMgr msgMgr;
    contbasetest::DocumentoProva doc;
};

} // namespace movprova
