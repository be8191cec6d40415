#pragma once

#include "base/table/estrairighe_parametri.h"
#include "ui/iparametrieditor.h"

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
    // selezione: the current page allows the selection-only choice.
    EditorRigheBase(KorCartella *cartella, bool selezione);

    // The id of the table a command id names, or -1.
    virtual int TabellaDaId(const QString &id) const = 0;
    virtual bool Dialogo(EstraiRighe_Parametri &parametri,
                         IPreferiti *preferiti,
                         QString &nome,
                         QWidget *finestra) = 0;

    // The text after the prefix and one separator; null when id does not
    // start with the prefix.
    static QString SuffissoId(const QString &id, const QString &prefisso);

    KorCartella *m_cartella = nullptr;
    bool m_selezione = false;

private:
    EstraiRighe_Parametri m_parametri;
};

// Ids "EstraiRighe" + separator + the table's XML name, compared with case.
class EditorEstraiRighe : public EditorRigheBase
{
    Q_OBJECT

public:
    EditorEstraiRighe(KorCartella *cartella, bool selezioneMultipla);

protected:
    int TabellaDaId(const QString &id) const override;
    bool Dialogo(EstraiRighe_Parametri &parametri,
                 IPreferiti *preferiti,
                 QString &nome,
                 QWidget *finestra) override;
};

// Ids "OrdinaRighe" + separator + the table's number.
class EditorOrdinaRighe : public EditorRigheBase
{
    Q_OBJECT

public:
    EditorOrdinaRighe(KorCartella *cartella, bool parziale);

protected:
    int TabellaDaId(const QString &id) const override;
    bool Dialogo(EstraiRighe_Parametri &parametri,
                 IPreferiti *preferiti,
                 QString &nome,
                 QWidget *finestra) override;
};
