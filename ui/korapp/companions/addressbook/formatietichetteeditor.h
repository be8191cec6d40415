#pragma once

#include "base/document/formatoetichette.h"
#include "ui/dialog/iparametrieditor.h"

#include <QWidget> // iparametrieditor.h needs the complete class

class KorDataWindow;

// The editor of stored label formats: the dialog "Label Formats" on the
// named format of a store.
class FormatiEtichetteEditor : public IParametriEditor
{
    Q_OBJECT

public:
    FormatiEtichetteEditor();
    ~FormatiEtichetteEditor() override;

    bool ModificaParametri(QWidget *) override { return true; }
    // Loads the named format (defaults when the store has none of that name)
    // and edits it with the store's compositions; on OK, stores it in the
    // store's memory under the composition left chosen in the dialog, which
    // becomes nome; true when the user confirmed.
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override { return &m_formato; }

private:
    FormatoEtichette m_formato;
};

// The window's label editors, owned by the caller: for "RubricaStampaEtichette"
// a label creator on the current table page (null without one), for
// "RubricaFormatiEtichette" the formats editor; null for other ids or without
// an application.
IParametriEditor *NuovoEditorEtichette(KorDataWindow *finestra, const QString &id);
