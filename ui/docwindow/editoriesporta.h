#pragma once

#include "base/convert/convertto_parametri.h"
#include "ui/dialog/iparametrieditor.h"

class KorCartella;

// The editors of the whole-document exports: each owns an export record of
// its format and edits a composition of it in the format's options dialog,
// include page and composition page added.
class CovertToEditorBase : public IParametriEditor
{
    Q_OBJECT

public:
    ~CovertToEditorBase() override;

    // The composition nome loaded into a fresh record and shown in the
    // dialog; when accepted the record becomes the editor's and nome the name
    // left in the composition page. Cancelled: both unchanged.
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    ConvertTo_Parametri *GetParametri() override;

protected:
    // conGenitore: the dialog opens over the given parent, else as a top-level window.
    CovertToEditorBase(KorCartella *cartella, int formato, bool conGenitore);

private:
    KorCartella *m_cartella = nullptr;
    int m_formato = 0;
    ConvertTo_Parametri m_parametri;
    bool m_conGenitore = false;
};

class CovertToExcelEditor : public CovertToEditorBase
{
    Q_OBJECT

public:
    explicit CovertToExcelEditor(KorCartella *cartella);
};

class CovertToHtmlEditor : public CovertToEditorBase
{
    Q_OBJECT

public:
    explicit CovertToHtmlEditor(KorCartella *cartella);
};

class CovertToJCsvEditor : public CovertToEditorBase
{
    Q_OBJECT

public:
    explicit CovertToJCsvEditor(KorCartella *cartella);
};

class CovertToPdfEditor : public CovertToEditorBase
{
    Q_OBJECT

public:
    explicit CovertToPdfEditor(KorCartella *cartella);
};

class CovertToXmlEditor : public CovertToEditorBase
{
    Q_OBJECT

public:
    explicit CovertToXmlEditor(KorCartella *cartella);
};
