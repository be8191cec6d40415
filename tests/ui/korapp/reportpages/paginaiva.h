#pragma once

#include "tests/ui/korapp/reportpages/paginereport.h"

class ContBase;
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

} // namespace paginetest
