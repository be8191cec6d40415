#pragma once

#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "ui/dialog/dlgtabbase.h"

#include <QString>

#include <gtest/gtest.h>

class ContBase;
class QComboBox;
class QLineEdit;

namespace paginetest {

// A page dialog holding the pages a test adds.
class Ospite : public DlgTabBase
{
    Q_OBJECT

public:
    using DlgTabBase::DlgTabBase;
    QString TitoloDialog() override { return QStringLiteral("Host"); }
};

// Picks the row of the combo box as a user does: opens the list and clicks it.
void Scegli(QComboBox *combo, const QString &testo);
// Types the text into the field, then Return.
void Digita(QLineEdit *campo, const QString &testo);
// A date in the short local format, as the date fields show it.
QString Data(const char *data);

// A double-entry file saved with the file writer and read back: accounts
// with groups and classes, cost centres of two levels, two segment levels
// and a few 2024 transactions.
class DocumentoPagine : public ::testing::Test
{
protected:
    // The document read back from its file; null with a failure.
    ContBase *Apri(const QString &nome = QStringLiteral("pagine.ac2"), bool conSegmenti = true);

    journaltest::AmbienteFile amb;
    KorCartella *letto = nullptr;
};

} // namespace paginetest

class QAbstractItemView;

namespace paginetest {
// Clicks the row of the view, then Space: ticks or unticks it.
void Spunta(QAbstractItemView *vista, int riga);
// A double click on the row.
void DoppioClic(QAbstractItemView *vista, int riga);
// The check state of each row of the view, as the view shows it.
QList<int> Spunte(const QAbstractItemView *vista);
// The display texts of the view's rows.
QStringList Testi(const QAbstractItemView *vista);
} // namespace paginetest
