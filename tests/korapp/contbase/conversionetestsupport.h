#pragma once

#include "base/services/idialoghi.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/file/convertitorefilevecchi.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/doppiaba/convertitorecontabilita.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/filetestsupport.h"
#include "tests/support/strumentiprogramma.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <gtest/gtest.h>

namespace conversionetest {

// The program-wide tools for opening older files through the document
// manager, while it lives: a message list that does not beep, the dialogs, a
// document manager, the accounting applications and the accounting converter;
// the new-document dialog accepts. Closes the documents left open on the way out.
template<typename Dialoghi = DialoghiNulli>
class StrumentiConversione : public korvel::StrumentiProgramma<Dialoghi>
{
public:
    StrumentiConversione()
    {
        ConvertitoreContabilita::Registra();
        KorCartMgr::SetDialogoNuovaCartella([](ParametriNuovaCartella &) { return true; });
    }
    ~StrumentiConversione()
    {
        this->ChiudiCartelle();
        KorCartMgr::SetDialogoNuovaCartella(nullptr);
        ConvertitoreFileVecchi::Registra(nullptr);
    }
    StrumentiConversione(const StrumentiConversione &) = delete;
    StrumentiConversione &operator=(const StrumentiConversione &) = delete;

    contdoppiatest::ApplicazioniRegistrate applicazioni;
};

// Writes the bytes to a file of the folder; answers its path.
inline QString ScriviFile(const QString &cartella, const QString &nome, const QByteArray &dati)
{
    const QString percorso = QDir(cartella).filePath(nome);
    EXPECT_TRUE(korvel::ScriviFile(percorso, dati)) << percorso.toStdString();
    return percorso;
}

} // namespace conversionetest
