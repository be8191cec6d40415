#pragma once

#include "ui/dialog/dlgtabbase.h"

class KorCartella;
class XbrlDocumentParam;

// Period and subdivision of an XBRL document's parameters.
class DlgXbrlProsp : public DlgTabBase
{
    Q_OBJECT

public:
    // The record belongs to the caller and outlives the dialog.
    DlgXbrlProsp(KorCartella *cartella, XbrlDocumentParam *parametri, QWidget *parent = nullptr);
    ~DlgXbrlProsp() override;

    QString TitoloDialog() override;

private:
    XbrlDocumentParam *m_parametri = nullptr;
};
