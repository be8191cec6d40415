#include "ui/editoririghe.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/kordataunit.h"

#include <QWidget>

EditorRigheBase::EditorRigheBase(KorCartella *cartella, bool selezione)
    : m_cartella(cartella)
    , m_selezione(selezione)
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
    if (parametri.tabDatiId < 1)
        parametri.tabDatiId = TabellaDaId(id);
    if (parametri.tabDatiId < 1)
        return false;
    QString nomeDialogo = nome;
    if (!Dialogo(parametri, preferiti, nomeDialogo, finestra))
        return false;
    m_parametri = parametri;
    nome = nomeDialogo;
    return true;
}

QString EditorRigheBase::SuffissoId(const QString &id, const QString &prefisso)
{
    if (!id.startsWith(prefisso))
        return QString();
    return id.mid(prefisso.size() + 1);
}

EditorEstraiRighe::EditorEstraiRighe(KorCartella *cartella, bool selezioneMultipla)
    : EditorRigheBase(cartella, selezioneMultipla)
{}

int EditorEstraiRighe::TabellaDaId(const QString &id) const
{
    const QString nomeXml = SuffissoId(id, QStringLiteral("EstraiRighe"));
    if (nomeXml.isEmpty())
        return -1;
    const KorDataUnit *unit = m_cartella->TrovaDataUnit(nomeXml, false);
    return unit ? unit->GetId() : -1;
}

bool EditorEstraiRighe::Dialogo(EstraiRighe_Parametri &parametri,
                                IPreferiti *preferiti,
                                QString &nome,
                                QWidget *finestra)
{
    return IDialoghiTabelle::Get()->EstraiRighe(
        m_cartella, parametri, m_selezione, preferiti, nome, finestra);
}

EditorOrdinaRighe::EditorOrdinaRighe(KorCartella *cartella, bool parziale)
    : EditorRigheBase(cartella, parziale)
{}

int EditorOrdinaRighe::TabellaDaId(const QString &id) const
{
    bool numero = false;
    const int tabella = SuffissoId(id, QStringLiteral("OrdinaRighe")).toInt(&numero, 10);
    if (!numero || tabella < 1 || !m_cartella->GetDataUnit(tabella))
        return -1;
    return tabella;
}

bool EditorOrdinaRighe::Dialogo(EstraiRighe_Parametri &parametri,
                                IPreferiti *preferiti,
                                QString &nome,
                                QWidget *finestra)
{
    return IDialoghiTabelle::Get()->OrdinaRighe(
        m_cartella, parametri, m_selezione, preferiti, nome, finestra);
}
