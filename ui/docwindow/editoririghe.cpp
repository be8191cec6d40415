/*
 * Edits the settings of a row extraction or a row sort in a shared dialog and keeps the last
 * accepted record. ModificaParametri works directly on the editor's own record, while
 * ModificaPreferito fills a fresh one from the favourites, completes its table from the command id
 * and copies it over after the user accepts. The two derived classes just set m_ordina, which
 * picks both the id prefix and the dialog.
 */
#include "ui/docwindow/editoririghe.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/kordataunit.h"

#include <QWidget>

EditorRigheBase::EditorRigheBase(KorCartella *cartella, bool selezione, bool ordina)
    : m_cartella(cartella)
    , m_selezione(selezione)
    , m_ordina(ordina)
{
    m_parametri.copiaSelezione = selezione;
}

EditorRigheBase::~EditorRigheBase() = default;

bool EditorRigheBase::ModificaParametri(QWidget *parent)
{
    if (!m_cartella)
        return false;
    QString nome;
    return Dialogo(m_parametri, nullptr, nome, parent);
}

bool EditorRigheBase::ModificaParametriConNome(IPreferiti &preferiti,
                                               QString &nome,
                                               QWidget *parent)
{
    // The id is nome itself, and the name accepted in the dialog ends in this local string, so the
    // caller's nome stays unchanged.
    QString vuoto;
    return ModificaPreferito(&preferiti, nome, vuoto, parent);
}

EstraiRighe_Parametri *EditorRigheBase::GetParametri()
{
    return &m_parametri;
}

bool EditorRigheBase::ModificaPreferito(IPreferiti *preferiti,
                                        const QString &id,
                                        QString &nome,
                                        QWidget *finestra)
{
    if (!m_cartella)
        return false;
    EstraiRighe_Parametri parametri;
    if (preferiti)
        preferiti->LeggiPreferito(nome, parametri);
    // A table stored in the composition wins; the command id is consulted just when the record has
    // none, ids starting at 1.
    if (parametri.tabDatiId < 1)
        parametri.tabDatiId = TabellaDaId(id);
    if (parametri.tabDatiId < 1)
        return false;
    // Record and name are edited as copies, so a cancelled dialog leaves m_parametri and nome as
    // they were.
    QString nomeDialogo = nome;
    if (!Dialogo(parametri, preferiti, nomeDialogo, finestra))
        return false;
    m_parametri = parametri;
    nome = nomeDialogo;
    return true;
}

int EditorRigheBase::TabellaDaId(const QString &id) const
{
    const QString prefisso =
        m_ordina ? QStringLiteral("OrdinaRighe") : QStringLiteral("EstraiRighe");
    // For the sort, "OrdinaRighe" has 11 characters, so an id of that word, one separator and 12
    // yields "12" from position 12. The separator itself is not compared. An id that is the bare
    // prefix gives an empty suffix and ends in -1.
    if (!id.startsWith(prefisso))
        return -1;
    // The prefix and one separator.
    const QString suffisso = id.mid(prefisso.size() + 1);
    if (m_ordina) {
        bool numero = false;
        const int tabella = suffisso.toInt(&numero, 10);
        // The number must also belong to a table of this document, otherwise a stale id would open
        // the dialog on nothing.
        return numero && tabella >= 1 && m_cartella->GetDataUnit(tabella) ? tabella : -1;
    }
    const KorDataUnit *unit =
        suffisso.isEmpty() ? nullptr : m_cartella->TrovaDataUnit(suffisso, false);
    return unit ? unit->GetId() : -1;
}

bool EditorRigheBase::Dialogo(EstraiRighe_Parametri &parametri,
                              IPreferiti *preferiti,
                              QString &nome,
                              QWidget *finestra)
{
    IDialoghiTabelle *dialoghi = IDialoghiTabelle::Get();
    if (m_ordina)
        return dialoghi->OrdinaRighe(m_cartella, parametri, m_selezione, preferiti, nome, finestra);
    return dialoghi->EstraiRighe(m_cartella, parametri, m_selezione, preferiti, nome, finestra);
}

EditorEstraiRighe::EditorEstraiRighe(KorCartella *cartella, bool selezioneMultipla)
    : EditorRigheBase(cartella, selezioneMultipla, false)
{}

EditorOrdinaRighe::EditorOrdinaRighe(KorCartella *cartella, bool parziale)
    : EditorRigheBase(cartella, parziale, true)
{}
