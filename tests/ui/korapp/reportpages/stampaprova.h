#pragma once

#include "base/document/ipreferiti.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/parametridlgxml.h"
#include "korapp/contbase/contbase.h"
#include "tests/support/xmltestsupport.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/bilanciogruppiprova.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/korapp/accounting/idialoghiconta.h"

#include <QComboBox>
#include <QRadioButton>
#include <QString>
#include <QWidget>

namespace gruppitest {

// The files of DocumentiBilancio with the real accounting answerer and base
// settings in place: the print dialogs reached through their creators.
class DialoghiStampa : public DocumentiBilancio
{
protected:
    void SetUp() override
    {
        ToolMgr::SetImpostazioniBase(&impostazioni);
        IDialoghiConta::Set(&reali);
    }
    void TearDown() override
    {
        IDialoghiConta::Set(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
    }
    // The file's compositions of that report.
    static IPreferiti Composizioni(ContBase *conta, const QString &id)
    {
        IPreferiti preferiti;
        conta->CreaPreferiti(preferiti, id);
        return preferiti;
    }
    // "Period selected" and the first quarter on the period page in front.
    static void PrimoTrimestre(QWidget *d)
    {
        dlgtest::Spunta(d->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton")));
        paginetest::Scegli(d->findChild<QComboBox *>(QStringLiteral("monthComboBox")),
                           QStringLiteral("1. Quarter"));
    }
    static QString Xml(const ParametriDlgXML &parametri)
    {
        return xmltest::Testo(parametri.ScriviXml());
    }

    ImpostazioniBase impostazioni;
    DialoghiContaFinestra reali;
};

} // namespace gruppitest
