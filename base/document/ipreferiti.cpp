/*
 * Gives dialogs and menus an editable set of named compositions for one command id, held in memory
 * in m_lista. The constructor reads the set from the document, the editing methods change only
 * that copy, and Salva writes it back and has the document emit PreferitiChanged. An object with a
 * document holds one use of it, taken on construction and given back in the destructor.
 * AggiornaMenu turns the set into menu entries, and RiempiModello reuses it for a model through a
 * small adapter.
 */
#include "base/document/ipreferiti.h"

#include "base/document/imenupreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/parametridlgxml.h"
#include "base/document/rilasciousocartella.h"
#include "base/table/korpairmodel.h"
#include "base/services/toolmgr.h"
#include "system/apptext.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

QString EtichettaDefault(const QString &etichetta)
{
    return etichetta + QStringLiteral(" (%1)").arg(AppText(AppText::PREFERITI_DEFAULT).GetText());
}

const QString kPuntini = QStringLiteral("...");

// Lets AggiornaMenu fill a KorPairModel as if it were a menu. It keeps only a reference, so the
// model must outlive it.
class MenuSuModello : public IMenuPreferiti
{
public:
    explicit MenuSuModello(KorPairModel &modello)
        : m_modello(modello)
    {}
    void Svuota() override { m_modello.korClear(); }
    void AggiungiVoce(const QString &dati, const QString &etichetta) override
    {
        m_modello.korAddPair(dati, etichetta);
    }
    // Both arguments are ignored; sorting by column 1, the label of each pair, sets the final
    // order.
    void Aggiorna(int, int) override { m_modello.sort(1); }

private:
    KorPairModel &m_modello;
};

} // namespace

IPreferiti::IPreferiti() = default;

IPreferiti::IPreferiti(KorCartella *documento, const QString &id, const QString &descrizione)
    : m_documento(documento)
    , m_id(id)
    , m_descrizione(descrizione)
    , m_lista(documento, id)
{
    PrendiCartella();
}

// Copies the list as it stands, unsaved changes included, and does not read the document again.
IPreferiti::IPreferiti(const IPreferiti &altro)
    : m_documento(altro.m_documento)
    , m_id(altro.m_id)
    , m_descrizione(altro.m_descrizione)
    , m_nomePredefinito(altro.m_nomePredefinito)
    , m_lista(altro.m_lista)
{
    PrendiCartella();
}

IPreferiti &IPreferiti::operator=(const IPreferiti &altro)
{
    if (this == &altro)
        return *this;
    // The copy takes the new use; its destructor gives back the old one.
    IPreferiti copia(altro);
    std::swap(m_documento, copia.m_documento);
    m_id.swap(copia.m_id);
    m_descrizione.swap(copia.m_descrizione);
    m_nomePredefinito.swap(copia.m_nomePredefinito);
    std::swap(m_lista, copia.m_lista);
    return *this;
}

IPreferiti::~IPreferiti()
{
    RilasciaCartella();
}

void IPreferiti::PrendiCartella()
{
    if (!m_documento)
        return;
    // The use count is raised under the manager's mutex while there is a manager; without one
    // there is no lock to take.
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr()) {
        QMutexLocker lock(&mgr->GetMutex());
        m_documento->AddRef();
    } else {
        m_documento->AddRef();
    }
}

// Leaves m_documento set, so a second call would give back a use that is not held; the destructor
// is the only caller.
void IPreferiti::RilasciaCartella()
{
    if (!m_documento)
        return;
    RilasciaUsoCartella(m_documento, true);
}

QString IPreferiti::GetDescrizione() const
{
    return m_descrizione;
}

bool IPreferiti::EliminaPreferito(const QString &nome)
{
    return m_lista.EliminaPreferito(nome);
}

bool IPreferiti::EsistePreferito(const QString &nome) const
{
    return m_lista.EsistePreferito(nome);
}

QString IPreferiti::GetNomePredefinito() const
{
    if (m_nomePredefinito.isEmpty())
        return AppText(AppText::PREFERITI_COMPOSIZIONE).GetText();
    return m_nomePredefinito;
}

int IPreferiti::GetIndiceSelezionato() const
{
    return m_lista.lastPageIndex;
}

void IPreferiti::GetNomeNuovo(QString &nuovo, const QString &nome) const
{
    // The reserved name is no base for a name the user sees, so the description takes its place.
    const bool daDescrizione = nome.isEmpty() || nome == ListaPreferiti::NomeRiservato();
    nuovo = m_lista.GetNomeNuovoPreferito(daDescrizione ? m_descrizione : nome);
}

QStringList IPreferiti::GetListaNomi() const
{
    QStringList nomi = m_lista.GetNomiPreferiti();
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

bool IPreferiti::LeggiPreferito(const QString &nome, ParametriDlgXML &record) const
{
    return m_lista.ApplicaParametri(nome, record);
}

bool IPreferiti::LeggiUltimoSelezionato(ParametriDlgXML &record) const
{
    return m_lista.ApplicaParametri(m_lista.ultimoSelezionato, record);
}

void IPreferiti::AggiornaMenu(IMenuPreferiti &menu, bool mostraTutti, bool conPuntini) const
{
    menu.Svuota();
    const QString nomeInUso = GetNomeInUso();
    bool inUsoElencato = false;
    for (const QString &nome : GetListaNomi()) {
        // A fresh record each round keeps the flags of one composition from carrying over to the
        // next if a read fails.
        ParametriDlgXML parametri;
        LeggiPreferito(nome, parametri);
        if (!mostraTutti && !parametri.visualizzaNelMenu)
            continue;
        QString etichetta = nome == ListaPreferiti::NomeRiservato() ? GetNomePredefinito() : nome;
        // Compares the stored name, not the label, because the label of the reserved name has
        // already been replaced. A composition "Base" that is in use and opens its dialog ends up
        // as "Base (Default)..." with conPuntini.
        if (nome == nomeInUso) {
            etichetta = EtichettaDefault(etichetta);
            inUsoElencato = true;
        }
        if (conPuntini && parametri.apriDialogoImpostazioni)
            etichetta += kPuntini;
        menu.AggiungiVoce(nome, etichetta);
    }
    // With an empty list GetNomeInUso gives the reserved name and the loop adds nothing, so this
    // entry keeps the menu from being empty. No record is at hand to ask about a dialog, so
    // conPuntini alone decides on the dots.
    if (!inUsoElencato) {
        QString etichetta = EtichettaDefault(GetNomePredefinito());
        if (conPuntini)
            etichetta += kPuntini;
        menu.AggiungiVoce(ListaPreferiti::NomeRiservato(), etichetta);
    }
    menu.Aggiorna(1, 0);
}

void IPreferiti::RiempiModello(KorPairModel &modello, bool mostraTutti, bool conPuntini) const
{
    MenuSuModello menu(modello);
    AggiornaMenu(menu, mostraTutti, conPuntini);
}

int IPreferiti::NumeroDiPreferiti() const
{
    return m_lista.NumeroPreferiti();
}

QString IPreferiti::GetUltimoSelezionato() const
{
    return m_lista.ultimoSelezionato;
}

QString IPreferiti::GetNomeInUso() const
{
    // nomeDiSistema may name a composition that does not exist; the reserved name then takes its
    // place in the result, and nomeDiSistema itself is not changed.
    if (!m_lista.TrovaPreferito(m_lista.nomeDiSistema).isNull())
        return m_lista.nomeDiSistema;
    return ListaPreferiti::NomeRiservato();
}

bool IPreferiti::SostituisciPreferito(const IPreferiti &altro,
                                      const QString &nome,
                                      const QString &nuovoNome)
{
    return altro.m_id == m_id && m_lista.ImportaPreferito(altro.m_lista, nome, nuovoNome);
}

bool IPreferiti::IsModificato()
{
    return m_lista.IsModificato(m_documento, m_id);
}

bool IPreferiti::Salva(bool conUndo)
{
    // A closed document takes no more changes.
    if (!m_documento || m_documento->IsChiusa())
        return false;
    const bool scritto =
        conUndo ? m_lista.ScriviInCartellaConUndo(
            m_documento, m_id, AppText(AppText::UNDO_MODIFICA_PARAM).Arg(m_descrizione))
                : m_lista.ScriviInCartella(m_documento, m_id);
    if (!scritto)
        return false;
    // Emitted only after a successful write, so receivers that read the document find the new
    // content.
    emit m_documento->PreferitiChanged(m_id);
    return true;
}

void IPreferiti::SetNomePredefinito(const QString &nome)
{
    m_nomePredefinito = nome;
}

bool IPreferiti::SetNomeInUso(const QString &nome)
{
    if (m_lista.TrovaPreferito(nome).isNull())
        return false;
    m_lista.nomeDiSistema = nome;
    return true;
}

bool IPreferiti::EsistePreferitoNome(const QString &nome)
{
    // SelezionaSeEsiste also moves the last selection, so this test has a side effect, and so has
    // IsUltimoUsato, which calls it.
    return nome == m_lista.SelezionaSeEsiste(nome);
}

bool IPreferiti::IsUltimoUsato(const QString &nome)
{
    return EsistePreferitoNome(nome);
}

void IPreferiti::SetIndiceSelezionato(int indice)
{
    m_lista.lastPageIndex = indice;
}

bool IPreferiti::SalvaPreferito(const QString &nome, const ParametriDlgXML &record)
{
    // An empty name stores nothing and comes back empty: no success.
    const QString salvato = m_lista.SalvaPreferito(nome, record);
    return !salvato.isEmpty() && salvato == nome;
}

bool IPreferiti::SalvaUltimoSelezionato(const ParametriDlgXML &record)
{
    return SalvaPreferito(m_lista.ultimoSelezionato, record);
}

bool IPreferiti::RinominaPreferito(const QString &vecchio, const QString &nuovo)
{
    // The list returns the name the composition ends up with; getting vecchio back means that
    // nothing was renamed.
    return m_lista.RinominaPreferito(vecchio, nuovo) != vecchio;
}
