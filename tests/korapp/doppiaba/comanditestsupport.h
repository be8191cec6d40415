#pragma once

#include "base/services/idialoghi.h"

#include <QByteArray>
#include <QMessageBox>
#include <QString>

#include <functional>

class KorCartella;

// Helpers of the tests of the document commands: a question answerer and
// the undo check on the saved bytes.
namespace comanditest {

// Answers every Yes/No/Cancel question with risposta and counts them; it is
// the program's answerer while it lives.
class DialoghiRisposta : public DialoghiNulli
{
public:
    explicit DialoghiRisposta(QMessageBox::StandardButton risposta);
    ~DialoghiRisposta() override;
    DialoghiRisposta(const DialoghiRisposta &) = delete;
    DialoghiRisposta &operator=(const DialoghiRisposta &) = delete;

    QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &) override;

    QMessageBox::StandardButton risposta;
    int domande = 0;
};

// The document as a save writes it, in memory.
QByteArray SalvaInBytes(KorCartella *cartella);

// Runs the command and checks its undo: one step described as descrizione,
// whose undo gives the document back so that it saves byte-identical, and
// whose redo gives the command's result back. The document's pending
// recalculation runs after the command and after undo and redo, as the
// program does.
void VerificaUndo(KorCartella *cartella,
                  const std::function<void()> &comando,
                  const QString &descrizione);

} // namespace comanditest
