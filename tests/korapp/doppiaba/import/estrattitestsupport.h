#pragma once

#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"

#include <QDir>
#include <QString>
#include <QStringList>

namespace estrattitest {

// The statement files written for these tests.
inline QString Dati(const QString &nome)
{
    return QDir(QStringLiteral(KORVEL_IMPORT_DATA_DIR)).filePath(nome);
}

// Prepared rows read without a target: "date|description|income|expenses|
// value date|reference|detail" from the statement columns 1-4 and 6-8.
inline QStringList Righe(const RigaList &righe)
{
    QStringList testi;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        QStringList campi;
        for (int ncd : {1, 2, 3, 4, 6, 7, 8})
            campi.append(r.CampoDatiGetString(ncd));
        testi.append(campi.join(QLatin1Char('|')));
    }
    return testi;
}

} // namespace estrattitest
