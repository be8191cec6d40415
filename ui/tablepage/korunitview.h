#pragma once

#include "base/table/intervallotabella.h"

#include <QFrame>
#include <QList>
#include <QString>

class InfoMessages;
class KorDataUnit;
class QMenu;

// The page base of a document window: one data unit shown in one tab. The
// window reaches its current page's commands through these operations.
class KorUnitView : public QFrame
{
    Q_OBJECT

public:
    explicit KorUnitView(KorDataUnit *dataUnit, QWidget *parent = nullptr);
    ~KorUnitView() override;

    KorDataUnit *GetDataUnit() const { return m_dataUnit; }

    virtual void RilasciaDataUnit();
    // Style code of the current cell.
    virtual int GetStileCorrente() { return 0; }
    virtual void RifareVisualizzazione() {}
    virtual void RifareZoom() {}
    virtual bool OpenHelp() { return false; }
    // (Re)sets the texts of menus and actions; again after a language change.
    virtual void CreaMenu() {}
    virtual IntervalloTabella GetAreaStampa() = 0;
    virtual void SalvaPosizione() {}
    virtual void RipristinaPosizione() {}
    // The menus for the main menu bar.
    virtual QList<QMenu *> ListaMenu() = 0;

public slots:
    virtual void Anteprima() = 0;
    virtual void CloseAndCommitEditor() = 0;
    virtual void EditCopy() = 0;
    virtual void EditCut() = 0;
    virtual void EditInsert() = 0;
    virtual void EditPaste() = 0;
    virtual void SelectAll() = 0;
    virtual bool FormatoPaginaModifica() = 0;
    virtual void RecuperaInfo(InfoMessages *info) = 0;
    virtual void Redo() = 0;
    // Fills the description of the step to redo.
    virtual bool RedoEnabled(QString &testo) = 0;
    virtual void Undo() = 0;
    // Fills the description of the step to undo.
    virtual bool UndoEnabled(QString &testo) = 0;
    virtual void Stampa() = 0;

protected:
    KorDataUnit *m_dataUnit = nullptr;
};
