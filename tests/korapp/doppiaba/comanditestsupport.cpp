/*
 * Answers the program's questions without a user and proves that a command can be undone by
 * comparing saved bytes. VerificaUndo takes a snapshot with SalvaInBytes before and after the
 * command, then expects the undo to give the first and the redo the second. Each snapshot follows
 * a recalculation.
 */
#include "tests/korapp/doppiaba/comanditestsupport.h"

#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/file/cartellaparsec.h"
#include "base/file/tipofileparsec.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "tests/support/qstringprinter.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace comanditest {

DialoghiRisposta::DialoghiRisposta(QMessageBox::StandardButton risposta_)
    : risposta(risposta_)
{
    ToolMgr::SetDialoghi(this);
}

DialoghiRisposta::~DialoghiRisposta()
{
    // Leaves no answerer at all, not the previous one, so the lives of two of these objects must
    // not overlap.
    ToolMgr::SetDialoghi(nullptr);
}

QMessageBox::StandardButton DialoghiRisposta::questionYesNoCancelMsg(const TextMsgBase &)
{
    ++domande;
    return risposta;
}

QByteArray SalvaInBytes(KorCartella *cartella)
{
    cartella->PreparaSalvataggio();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TipoFileParsec file(&buffer);
    CartellaParsec scrittore(file, cartella);
    EXPECT_TRUE(scrittore.Scrivi());
    return buffer.data();
}

void VerificaUndo(KorCartella *cartella,
                  const std::function<void()> &comando,
                  const QString &descrizione)
{
    StoriaUndo *storia = cartella->GetStoriaUndo();
    ASSERT_TRUE(storia->IsAbilitato());
    // Work already pending is finished first; otherwise the first snapshot would miss it and the
    // undo would seem to differ.
    cartella->AggiornaApplicazione();
    const QByteArray prima = SalvaInBytes(cartella);
    const int passi = storia->GetNumeroUndo();
    comando();
    cartella->AggiornaApplicazione();
    const QByteArray dopo = SalvaInBytes(cartella);
    ASSERT_EQ(storia->GetNumeroUndo(), passi + 1);
    EXPECT_EQ(storia->GetTestoUndo(), descrizione);
    EXPECT_NE(dopo, prima) << "the command changed nothing";

    ASSERT_TRUE(storia->Annulla());
    cartella->AggiornaApplicazione();
    // Comparing inside EXPECT_TRUE keeps a failure from printing both whole files.
    EXPECT_TRUE(SalvaInBytes(cartella) == prima) << "undo does not give the document back";
    ASSERT_TRUE(storia->Ripeti());
    cartella->AggiornaApplicazione();
    EXPECT_TRUE(SalvaInBytes(cartella) == dopo) << "redo does not give the result back";
}

} // namespace comanditest
