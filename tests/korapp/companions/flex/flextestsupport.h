/*
 * Gives tests a document with any Flex-based application without registering each one. Ambiente
 * registers a single test file type whose factory function forwards to CreatoreCorrente; Nuovo
 * stores the wanted creator there and then asks the document manager for a document. Reopening a
 * saved file goes through the same type, so it builds the application of the latest Nuovo. The
 * free functions below add tables and rows to such documents.
 */
#pragma once

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "tests/support/strumentiprogramma.h"

#include <QDir>
#include <QPair>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Documents of the companion applications made as the program makes them:
// through the application factory and the document manager, saved with the
// document writer and read back when asked.
namespace flextest {

// The one file type under which the test documents are created, saved and recognised again when
// read.
inline const TipoFileApp kTipoProva(400, 191, TipoFileApp::VERSIONE_CORRENTE);

using Creatore = std::function<KorAction *(KorCartella *, const ParametriNuovaCartella &)>;

// One slot shared by the whole test program. It is empty until the first Nuovo, and calling an
// empty std::function throws.
inline Creatore &CreatoreCorrente()
{
    static Creatore crea;
    return crea;
}

// A plain Flex whose tables the test makes.
class FlexProva : public Flex
{
public:
    // Flex is built before m_tabelle is set, so the callback can serve only once the object is
    // complete.
    FlexProva(KorCartella *cartella,
              const ParametriNuovaCartella &parametri,
              std::function<void(KorCartella &)> tabelle)
        : Flex(cartella, &parametri)
        , m_tabelle(std::move(tabelle))
    {}
    bool CreaTabelle(const ParametriNuovaCartella &) override
    {
        // An empty callback is allowed and gives a document without tables of the test's own.
        if (m_tabelle)
            m_tabelle(*GetCartella());
        // After the callback, so that the rules take in the tables it has just added.
        AggiornaRegole();
        return true;
    }
    // Counts each call, so a test can tell whether an update took place; the rules are rebuilt
    // only when the structure has changed.
    void AggiornaApplicazione(bool struttura) override
    {
        ++aggiornamenti;
        if (struttura)
            AggiornaRegole();
    }
    int aggiornamenti = 0;

private:
    std::function<void(KorCartella &)> m_tabelle;
};

// Makes a creator for an application that is built from the document and the parameters alone.
// FlexProva needs a third argument and has CreaFlex instead.
template<class App>
Creatore Crea()
{
    return [](KorCartella *c, const ParametriNuovaCartella &p) -> KorAction * {
        // Some applications take the parameters by reference, others by pointer. The choice is
        // made at compile time, and the branch not taken is never instantiated, so one template
        // serves both.
        if constexpr (std::is_constructible_v<App, KorCartella *, const ParametriNuovaCartella &>)
            return new App(c, p);
        else
            return new App(c, &p);
    };
}

// The callback is kept by value and copied into each application made, so it runs again for every
// document; whatever it captures by reference must outlive them.
inline Creatore CreaFlex(std::function<void(KorCartella &)> tabelle)
{
    return [tabelle](KorCartella *c, const ParametriNuovaCartella &p) -> KorAction * {
        return new FlexProva(c, p, tabelle);
    };
}

// A table of plain base columns and catalogue columns, added to the document.
inline KDTabDati *AggiungiTabella(KorCartella &cartella,
                                  int id,
                                  const QString &nomeXml,
                                  const QVector<int> &colonne,
                                  bool chiaveRowId = true)
{
    const ParametriColonne parametri(cartella.GetParametri().arrotonda, cartella.GetLangModule());
    auto tabella = std::make_unique<KDTabDati>(&cartella, id);
    tabella->SetNome(nomeXml);
    tabella->SetNomeXml(nomeXml);
    Vista vista(ColumnTexts(nomeXml, nomeXml, nomeXml, QString()));
    vista.SetNrVista(1);
    for (int ncd : colonne) {
        // Base columns are tried first. A column number of 0 or less in the answer means ncd is
        // not a base column, and the catalogue is asked instead.
        const TipoColonna base = BaseColumns::createBaseColumn(ncd, parametri, 0, 0);
        vista.AggiungiColonna(
            base.GetNrCampoDati() > 0 ? base : FlexColumns::createFlexColumn(ncd, parametri));
    }
    ListaViste viste;
    viste.SetVista(vista);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    // Pass chiaveRowId false for a table without a row id column; nothing here checks that colonne
    // contains it.
    if (chiaveRowId)
        tabella->SetNcdChiave1(BaseColumns::CD_BASE_ROW_ID);
    tabella->SetSalvaDati(true);
    tabella->SetVisibile(true);
    tabella->SetOrdine(id);
    // The plain pointer is taken before release empties the unique_ptr. From then on the document
    // owns the table and the caller only borrows it.
    KDTabDati *fatta = tabella.get();
    cartella.AggiungiDataUnit(tabella.release());
    return fatta;
}

using Campi = QList<QPair<int, QString>>;

inline TipoRiga Riga(const Campi &campi)
{
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.CampoDatiSetString(campo.first, campo.second);
    return riga;
}

// Appends at the end of the list; lista names another row list of the table when the base one is
// not meant.
inline void AggiungiRiga(KDTabDati *tabella, const Campi &campi, int lista = RigaList::IdListaBase)
{
    tabella->GetRigaList(lista).AppendRiga(Riga(campi), true);
}

class Ambiente
{
public:
    // Removes the type before registering it, so a registration still in place cannot interfere.
    // The registered function looks up the creator when called, which lets Nuovo change it at any
    // time.
    Ambiente()
    {
        FabbricaApplicazioni::Rimuovi(kTipoProva);
        FabbricaApplicazioni::Registra({kTipoProva},
                                       [](KorCartella *c, const ParametriNuovaCartella &p) {
                                           return CreatoreCorrente()(c, p);
                                       });
    }
    // Documents are closed while their type is still registered and the manager still alive; the
    // members go only after this body.
    ~Ambiente()
    {
        strumenti.ChiudiCartelle();
        FabbricaApplicazioni::Rimuovi(kTipoProva);
    }
    // The registration belongs to the whole program, so a copy would remove it twice.
    Ambiente(const Ambiente &) = delete;
    Ambiente &operator=(const Ambiente &) = delete;

    KorCartella *Nuovo(const Creatore &crea)
    {
        // Stored first, because the manager calls the factory while it creates the document.
        CreatoreCorrente() = crea;
        return strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoProva), false);
    }
    QString Percorso(const QString &nome) const { return QDir(cartella.path()).filePath(nome); }
    // Saved with the document writer, closed and read back.
    KorCartella *SalvaERiapri(KorCartella *documento, const QString &nome)
    {
        const QString percorso = Percorso(nome);
        // When saving fails the answer is null and the document stays open. After a success the
        // old pointer is no longer valid, and only the returned one may be used.
        if (!documento->SalvaFile(percorso, false, false))
            return nullptr;
        strumenti.mgr.ChiudiCartella(documento, false);
        return strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    }
    QStringList Messaggi() const
    {
        QStringList testi;
        for (const qulonglong id : strumenti.msgMgr.GetListaMessaggi())
            testi << strumenti.msgMgr.GetMessaggio(id).testo;
        return testi;
    }

    korvel::StrumentiProgramma<> strumenti;
    QTemporaryDir cartella;
};

} // namespace flextest
