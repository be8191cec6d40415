#pragma once

#include "base/file/parametrifilecsv.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class CArrotonda;
class ListaContCampo;
class RigaList;
class Vista;

// Reads a delimited text file into split rows, then types the columns of a
// view over rows built from them and converts the values into the stored
// forms (dates yyyymmdd, numbers with "." and no grouping, times hhmmsszzz).
// Detection fills the parameters it finds unset; it never fails, a step
// that cannot decide leaves its field unset.
class ImportaFileCSV
{
    Q_DECLARE_TR_FUNCTIONS(ImportaFileCSV)

public:
    // Field type of a column whose type is not decided yet.
    static constexpr int TIPO_INDETERMINATO = 100;
    // Rows looked at by the column typing.
    static constexpr int RigheCampione = 500;

    // False for an empty name, or a missing file (message "File not found").
    bool LeggiTesto(const QString &nomeFile, QString &testo);
    void DividiRighe(const QString &testo, ListaContCampo &righe);
    void RilevaIntestazione(const ListaContCampo &righe);
    void RilevaTipiColonne(const RigaList &righe, Vista &vista) const;
    void RilevaFormatoData(const RigaList &righe, const Vista &vista);
    void RilevaSeparatoriNumero(const RigaList &righe, const Vista &vista);
    // The cells in their stored form; a date that is none (2024-02-30) is
    // listed in nonValide as "row/column: value" (row and column from 1). A
    // number column whose values do not all fit the decimal type with its
    // decimals becomes text with the values as written, its header listed
    // in numeriInTesto.
    void ConvertiValori(RigaList &righe,
                        Vista &vista,
                        QStringList *nonValide = nullptr,
                        QStringList *numeriInTesto = nullptr) const;
    // Digits of a coefficient the decimal type holds.
    static constexpr int kCifreDecimali = 34;
    // True when the number (internal form) rounded by the rule is held by the
    // decimal type, or is empty.
    static bool NumeroContenuto(const QString &numero, const CArrotonda &regola);

    ParametriFileCSV parametri;
};
