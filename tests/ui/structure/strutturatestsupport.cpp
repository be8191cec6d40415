/*
 * Builds the reopened document that the structure dialog tests start from, and gives them the
 * means to click a button, compare records and find a column's list row. A test calls
 * ConColonnaNote first and works on the document it returns.
 */
#include "tests/ui/structure/strutturatestsupport.h"

#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/estrairighe_parametri.h"
#include "base/table/kdtabdati.h"
#include "base/table/vista.h"
#include "system/apptext.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"

#include <QAbstractButton>
#include <QDomDocument>
#include <QTest>

#include <algorithm>
#include <memory>

namespace strutturatest {

KorCartella *ConColonnaNote(widgettest::DocumentoWidget &doc)
{
    if (!doc.IsValido())
        return nullptr;
    KDTabDati *movimenti = doc.movimenti;
    ListaViste viste = movimenti->GetListaViste();
    viste.InserisciCampo(
        TipoColonna(QStringLiteral("UserNotes"), kNcdNote, TipoDefCampo(TipoDefCampo::TESTO)), 1012);
    // The new field is set on the table before the loop writes into it.
    movimenti->SetListaViste(viste);
    for (int r = 0; r < movimenti->GetRighe().Count(); ++r)
        movimenti->CampoDatiSet(r, kNcdNote, QStringLiteral("Note %1").arg(r));
    if (!doc.amb.Salva(doc.cartella, QStringLiteral("notes.ac2")))
        return nullptr;
    return doc.amb.Apri(QStringLiteral("notes.ac2"));
}

int PosizioneElenco(const Vista &vista, int ncd)
{
    int n = 0;
    for (const TipoColonna &c : vista.GetColonne()) {
        // Tested before the deletion mark: with A, deleted B and C, A gives 0 while B and C both
        // give 1.
        if (c.GetNrCampoDati() == ncd)
            return n;
        if (!c.IsCancellata())
            ++n;
    }
    return -1;
}

QString TestoXml(const EstraiRighe_Parametri &parametri)
{
    QDomDocument documento;
    // The element belongs to another QDomDocument, so it is imported before it can be appended.
    documento.appendChild(documento.importNode(parametri.ScriviXml(), true));
    return documento.toString();
}

void Premi(QWidget *dialogo, const QString &testo)
{
    QAbstractButton *pulsante = korvel::PulsanteConTesto(dialogo, testo);
    // Without such a button nothing is clicked and the dialog stays open.
    if (pulsante)
        QTest::mouseClick(pulsante, Qt::LeftButton);
}

} // namespace strutturatest
