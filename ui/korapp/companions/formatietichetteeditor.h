#pragma once

#include "base/document/formatoetichette.h"
#include "ui/dialog/iparametrieditor.h"

#include <QWidget> // iparametrieditor.h needs the complete class

// The editor of stored label formats: the dialog "Label Formats" on the
// named format of a store.
class FormatiEtichetteEditor : public IParametriEditor
{
    Q_OBJECT

public:
    FormatiEtichetteEditor();
    ~FormatiEtichetteEditor() override;

    bool ModificaParametri(QWidget *) override { return true; }
    // Loads the named format (defaults when the store has none of that name),
    // edits it and, on OK, stores it under the name in the store's memory;
    // true when the user confirmed.
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override { return &m_formato; }

private:
    FormatoEtichette m_formato;
};
