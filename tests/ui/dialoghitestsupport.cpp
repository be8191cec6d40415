/*
 * Plays the user's part in dialog tests: file choosers are answered from preset fields, and
 * helpers type, click and read boxes. Risponditori puts its answerers into two program-wide slots
 * and restores the earlier ones at its end, so it must live as long as any dialog that asks them.
 * The sample dialogs give each page a pointer to one of their own strings; a page copies between
 * that string and its line edit and counts the fills and reads.
 */
#include "tests/ui/dialoghitestsupport.h"

#include "base/services/toolmgr.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

namespace dlgtest {

QString DialoghiProva::getSaveFileName(const QString &titolo,
                                       const QString &percorso,
                                       const QString &filtro)
{
    ++domandeFile;
    titoloSalva = titolo;
    propostoSalva = percorso;
    filtroSalva = filtro;
    return rispostaSalva;
}

QString DialoghiProva::getOpenFileName(const QString &, const QString &, const QString &)
{
    ++domandeFile;
    return rispostaApri;
}

Risponditori::Risponditori()
    : m_prima(ToolMgr::GetDialoghi())
    , m_primaTabelle(IDialoghiTabelle::Get())
{
    ToolMgr::SetDialoghi(&dialoghi);
    IDialoghiTabelle::Set(&tabelle);
}

Risponditori::~Risponditori()
{
    // This body runs before the members are destroyed, so the slots do not keep pointing at dead
    // answerers. Nested instances must end in reverse order.
    ToolMgr::SetDialoghi(m_prima);
    IDialoghiTabelle::Set(m_primaTabelle);
}

void Spunta(QWidget *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

QString DigitaEEsci(QLineEdit *campo, const QString &testo)
{
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, testo);
    QTest::keyClick(campo, Qt::Key_Tab);
    return campo->text();
}

korvel::GuidaModale::Passo LeggiEPremi(QString *testo, const QString &pulsante)
{
    return [testo, pulsante](QWidget *modale) {
        // Another kind of box leaves testo as it was, and a missing button means no press, so the
        // box stays open.
        if (auto *box = qobject_cast<QMessageBox *>(modale))
            *testo = box->text();
        if (QAbstractButton *b = korvel::PulsanteConTesto(modale, pulsante))
            b->click();
    };
}

PaginaProva::PaginaProva(const QString &titolo, QString *valore, QWidget *parent)
    : TabWidgetBase(parent)
    , edit(new QLineEdit(this))
    , m_valore(valore)
{
    setWindowTitle(titolo);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setGeometry(10, 10, 200, 24);
    // This first fill already counts: riempimenti is 1 once the page is built.
    AggiornaDatiDialog();
}

bool PaginaProva::ValuesValid()
{
    return edit->text() != QLatin1String("bad");
}

ListaErroriTab PaginaProva::ValuesErrors()
{
    return ValuesValid() ? ListaErroriTab() : errori;
}

void PaginaProva::AggiornaDatiDialog()
{
    ++riempimenti;
    edit->setText(*m_valore);
}

bool PaginaProva::LeggiDatiDialog()
{
    ++letture;
    *m_valore = edit->text();
    return true;
}

DlgProva::DlgProva(QWidget *parent)
    : DlgTabBase(parent)
{
    for (int i = 0; i < 3; ++i) {
        pagine[i] = new PaginaProva(QStringLiteral("Page %1").arg(i), &valori[i]);
        pagine[i]->setObjectName(QStringLiteral("page%1").arg(i));
        // Replaces the shared name "edit", so that a search by name finds one page's field.
        pagine[i]->edit->setObjectName(QStringLiteral("edit%1").arg(i));
        AggiungiTab(pagine[i]);
    }
}

DlgAlberoProva::DlgAlberoProva(QWidget *parent)
    : DlgTreeTabBase(parent)
{
    for (int i = 0; i < 3; ++i) {
        pagine[i] = new PaginaProva(QStringLiteral("Page %1").arg(i), &valori[i]);
        pagine[i]->setObjectName(QStringLiteral("page%1").arg(i));
    }
    AggiungiTab(pagine[0]);
    IniziaGruppo(QStringLiteral("Group"));
    AggiungiTab(pagine[1]);
    AggiungiTab(pagine[2]);
    TerminaGruppo();
}

} // namespace dlgtest
