/*
 * Prepares the printing of address labels for one table. The constructor gathers the starting
 * settings, the two edit methods let the user change a copy of them, and CreaReport passes them to
 * StampaEtichette and keeps its messages for GetListaExtra. Both edit methods go through Dialogo,
 * which commits the copy to m_parametri on confirmation only. The table can vanish while this
 * object lives, so the public methods that need it test m_tabella first, and the private helpers
 * rely on that test.
 */
#include "ui/korapp/companions/addressbook/etichettecreator.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/table/intervallotabella.h"
#include "base/table/kdtabdati.h"
#include "korapp/companions/flex/flex.h"
#include "report/stampaetichette.h"
#include "ui/korapp/companions/idialoghiapplicazioni.h"

EtichetteCreator::EtichetteCreator(KorAction *applicazione,
                                   KorDataUnit *dataUnit,
                                   const IntervalloTabella &area)
    : m_applicazione(applicazione)
    , m_tabella(qobject_cast<KDTabDati *>(dataUnit))
{
    // Defaults come first, as they would wipe the row range set below. The contacts application is
    // asked last, so it receives settings that already carry the range.
    m_parametri.Inizializza();
    // A data unit that is null or of another type gives a null table; editing and printing then
    // return false.
    if (m_tabella)
        m_listaCampi = m_tabella->GetListaViste().GetVista();
    if (!area.intera) {
        m_parametri.daRiga = area.primaRiga;
        m_parametri.aRiga = area.ultimaRiga;
        m_parametri.usaIntervallo = true;
    }
    if (auto *rubrica = qobject_cast<FContacts *>(applicazione))
        rubrica->InitStampaEtichette(m_parametri);
}

EtichetteCreator::~EtichetteCreator() = default;

void EtichetteCreator::ScegliTabella(StruStampaEtichette &copia)
{
    // An id of 1 or more names a table of the document and is kept. With 0, the creator's own
    // table is used and its id is written into the copy.
    int id = copia.tabDatiIdEtichette;
    if (id >= 1) {
        KorCartella *cartella = m_tabella->GetDocumento();
        if (KDTabDati *tabella = cartella ? cartella->GetDataUnit(id) : nullptr)
            m_listaCampi = tabella->GetListaViste().GetVista();
    } else {
        id = m_tabella->GetId();
        m_listaCampi = m_tabella->GetListaViste().GetVista();
        copia.tabDatiIdEtichette = id;
    }
    // Rows must be extracted from the same table that supplies the labels, so both ids are kept
    // equal.
    copia.paramEstraiRighe.tabDatiId = id;
}

bool EtichetteCreator::Dialogo(StruStampaEtichette &copia,
                               IPreferiti *preferiti,
                               QString &nome,
                               QWidget *parent)
{
    ScegliTabella(copia);
    // The dialog gets a local page number, so a cancel leaves both the remembered page and
    // m_parametri as they were.
    int pagina = m_tabCorrente;
    if (!IDialoghiApplicazioni::Get()->StampaEtichette(m_applicazione,
                                                       copia,
                                                       m_listaCampi,
                                                       m_tabella->GetId(),
                                                       preferiti,
                                                       nome,
                                                       pagina,
                                                       this,
                                                       parent))
        return false;
    m_tabCorrente = pagina;
    m_parametri = copia;
    return true;
}

bool EtichetteCreator::ModificaParametri(QWidget *parent)
{
    if (!m_tabella)
        return false;
    StruStampaEtichette copia(m_parametri);
    QString nome;
    return Dialogo(copia, nullptr, nome, parent);
}

bool EtichetteCreator::ModificaParametriConNome(IPreferiti &preferiti,
                                                QString &nome,
                                                QWidget *parent)
{
    if (!m_tabella)
        return false;
    StruStampaEtichette copia(m_parametri);
    preferiti.LeggiPreferito(nome, copia);
    if (!Dialogo(copia, &preferiti, nome, parent))
        return false;
    // The name is remembered only after confirmation, as the dialog may have changed it.
    m_nome = nome;
    return true;
}

bool EtichetteCreator::CreaReport(Report::DocumentNode *documento,
                                  Report::CssStyleSheet *stili,
                                  const QSizeF &dimensione,
                                  const QMarginsF &margini)
{
    if (!m_tabella)
        return false;
    StampaEtichette stampa(m_applicazione, m_tabella);
    if (!stampa.PreparaEtichette(m_parametri))
        return false;
    // Reads the settings back after preparation, so that GetTipoReport answers with the
    // orientation in use.
    m_parametri = stampa.GetImpostazioni();
    // The outcome is held back until the messages are copied, so a failed layout still delivers
    // its explanations.
    const bool fatto = stampa.CreaReport(documento, stili, dimensione, margini);
    m_etichette.clear();
    for (const InfoMessaggio &info : stampa.GetListaInfo()) {
        MsgItem voce;
        voce.cartella = info.cartella;
        voce.dataUnit = info.tabella;
        voce.riga = info.riga;
        voce.colonna = info.colonna;
        voce.testo = info.messaggio;
        voce.testoExtra = info.testoExtra;
        voce.tipo = info.tipo;
        m_etichette.append(voce);
    }
    return fatto;
}

QString EtichetteCreator::GetNomeFile()
{
    KorCartella *cartella = m_applicazione ? m_applicazione->GetCartella() : nullptr;
    return cartella ? cartella->GetNomeFile() : QString();
}
