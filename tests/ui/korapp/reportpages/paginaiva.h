#pragma once

#include "tests/ui/korapp/reportpages/paginereport.h"

#include <QWidget>

class ContBase;
class QDialog;
class QListView;

namespace paginetest {

// A double-entry file with VAT saved with the file writer and read back: the
// 2017 VAT fixture (codes V80 and M80 without description) with a group row
// "G1 Group one" and a code "V25 Reduced".
class DocumentoIva : public DocumentoPagine
{
protected:
    ContBase *ApriIva(const QString &nome = QStringLiteral("iva.ac2"));
};

// The texts of the list's rows in the column it shows.
QStringList TestiMostrati(const QListView *vista);
// A click, then a double click on the row, in the column the list shows.
void DoppioClicMostrato(QListView *vista, int riga);

// The child of w of that object name; a failure when there is none.
template<typename T>
T *Figlio(QWidget *w, const char *nome)
{
    T *figlio = w->findChild<T *>(QLatin1String(nome));
    EXPECT_NE(figlio, nullptr) << nome;
    return figlio;
}
// A click on the OK button of the dialog's button box.
void PremiOk(QDialog &d);

} // namespace paginetest
