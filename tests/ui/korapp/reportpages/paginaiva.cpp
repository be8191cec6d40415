/*
 * Builds the VAT document in memory, saves it and returns the accounting object of the copy read
 * back, so tests work on data that has passed through the file format. The other helpers read list
 * rows through the model and send real mouse events to views and dialogs.
 */
#include "tests/ui/korapp/reportpages/paginaiva.h"

#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/doppiaba/dociva.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace paginetest {

ContBase *DocumentoIva::ApriIva(const QString &nome)
{
    KorCartella *doc = amb.Nuovo(TipoFileApp(100, 110, 100));
    EXPECT_NE(doc, nullptr);
    // The function returns a value, so ASSERT cannot be used; it records the failure and returns
    // null, which callers must check.
    if (!doc)
        return nullptr;
    // Runs before the extra rows are added, so that V80 and M80 come first in the table.
    contdoppiatest::FixtureIva(doc);
    journaltest::AmbienteFile::Aggiungi(
        doc, ContBase::ID_TAB_CODICIIVA, {{1010, "G1"}, {1012, "Group one"}});
    journaltest::AmbienteFile::Aggiungi(
        doc,
        ContBase::ID_TAB_CODICIIVA,
        {{1011, "V25"}, {1012, "Reduced"}, {1016, "2.5"}, {1017, "2200"}});
    EXPECT_TRUE(amb.Salva(doc, nome));
    letto = amb.Apri(nome);
    EXPECT_NE(letto, nullptr);
    auto *conta = letto ? qobject_cast<ContBase *>(letto->GetApplicazione()) : nullptr;
    if (conta)
        conta->Ricalcola();
    return conta;
}

QStringList TestiMostrati(const QListView *vista)
{
    QStringList testi;
    for (int i = 0; i < vista->model()->rowCount(); ++i)
        testi << vista->model()->index(i, vista->modelColumn()).data().toString();
    return testi;
}

void DoppioClicMostrato(QListView *vista, int riga)
{
    const QModelIndex indice = vista->model()->index(riga, vista->modelColumn());
    ASSERT_TRUE(indice.isValid());
    // A row outside the visible area would give a point where the click misses it.
    vista->scrollTo(indice);
    const QPoint punto = vista->visualRect(indice).center();
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, punto);
}

void PremiOk(QDialog &d)
{
    auto *box = d.findChild<QDialogButtonBox *>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace paginetest
