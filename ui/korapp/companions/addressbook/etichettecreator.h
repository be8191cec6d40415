#pragma once

#include "base/document/strustampaetichette.h"
#include "base/table/vista.h"
#include "ui/dialog/iparametrieditor.h"

#include <QList>
#include <QPointer>
#include <QWidget> // iparametrieditor.h needs the complete class

class IntervalloTabella;
class KDTabDati;
class KorAction;
class KorDataUnit;

// The report of the address labels ("RubricaStampaEtichette"): owns the
// label print settings, edits them in "Print labels" and lays the labels of
// the chosen table out through the label printer.
class EtichetteCreator : public IReportCreator
{
    Q_OBJECT

public:
    // The application and the table are not owned; the area is the table
    // view's selection: anything but the whole table selects its rows.
    EtichetteCreator(KorAction *applicazione, KorDataUnit *dataUnit, const IntervalloTabella &area);
    ~EtichetteCreator() override;

    bool ModificaParametri(QWidget *parent) override;
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override { return &m_parametri; }
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    QList<MsgItem> GetListaExtra() override { return m_etichette; }
    int GetTipoReport() override { return m_parametri.isLandscape ? 1 : 2; }
    QString GetNomeFile() override;

    StruStampaEtichette &Parametri() { return m_parametri; }

private:
    // The table the dialog shows, written into the copy; its fields in m_listaCampi.
    void ScegliTabella(StruStampaEtichette &copia);
    bool Dialogo(StruStampaEtichette &copia, IPreferiti *preferiti, QString &nome, QWidget *parent);

    KorAction *m_applicazione;
    QPointer<KDTabDati> m_tabella;
    StruStampaEtichette m_parametri;
    QList<MsgItem> m_etichette;
    Vista m_listaCampi;
    int m_tabCorrente = 0;
};
