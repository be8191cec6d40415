#pragma once

#include "base/table/estrairighe_parametri.h"
#include "ui/dialog/iparametrieditor.h"

class KorCartella;

// The editors of the row extraction and the row sort: each owns a record
// and edits it, or a composition of it, in its settings dialog. A composition
// without a source table takes the table from the command id.
class EditorRigheBase : public IParametriEditor
{
    Q_OBJECT

public:
    ~EditorRigheBase() override;

    // The dialog on the editor's own record; false without a document.
    bool ModificaParametri(QWidget *parent) override;
    // ModificaPreferito with nome as the command id and an empty name.
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    EstraiRighe_Parametri *GetParametri() override;

    // The composition nome of the command id in the dialog with the
    // composition page; when accepted the record becomes the editor's and
    // nome the name left in the composition page. False without a dialog
    // when neither the composition nor the id names a table of the document.
    virtual bool
    ModificaPreferito(IPreferiti *preferiti, const QString &id, QString &nome, QWidget *finestra);

protected:
    // selezione: the current page allows the selection-only choice; ordina:
    // the sort, else the extraction.
    EditorRigheBase(KorCartella *cartella, bool selezione, bool ordina);

private:
    // The id of the table the command id names, or -1.
    int TabellaDaId(const QString &id) const;
    bool Dialogo(EstraiRighe_Parametri &parametri,
                 IPreferiti *preferiti,
                 QString &nome,
                 QWidget *finestra);

    KorCartella *m_cartella = nullptr;
    bool m_selezione = false;
    bool m_ordina = false;
    EstraiRighe_Parametri m_parametri;
};

// Ids "EstraiRighe" + separator + the table's XML name, compared with case.
class EditorEstraiRighe : public EditorRigheBase
{
    Q_OBJECT

public:
    EditorEstraiRighe(KorCartella *cartella, bool selezioneMultipla);
};

// Ids "OrdinaRighe" + separator + the table's number.
class EditorOrdinaRighe : public EditorRigheBase
{
    Q_OBJECT

public:
    EditorOrdinaRighe(KorCartella *cartella, bool parziale);
};
