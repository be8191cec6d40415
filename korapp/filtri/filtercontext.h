#pragma once

#include <QString>

class KorCartella;
class QObject;

// Where an app runs and what it gets: the document, the current table, cell
// and selection, the input, and the result text of the run. It owns none of
// the objects it points to.
class FilterContext
{
public:
    FilterContext(KorCartella *document = nullptr,
                  const QString &tableName = QString(),
                  int rowNr = -1,
                  const QString &columnName = QString());
    FilterContext(const QString &inData,
                  KorCartella *document,
                  const QString &tableName,
                  int rowNr,
                  const QString &columnName);
    FilterContext(const FilterContext &) = default;
    FilterContext &operator=(const FilterContext &) = default;
    virtual ~FilterContext();

    void SetInData(const QString &text) { inData = text; }
    void SetInputDocument(KorCartella *document) { inputDocument = document; }

    QString inData;
    KorCartella *inputDocument = nullptr;
    QString outData;
    QObject *testLogger = nullptr;
    QObject *jsTestLogger = nullptr;
    KorCartella *document = nullptr;
    QString tableName;
    int rowNr = -1;
    QString columnName;
    int selectionTop = -1;
    int selectionBottom = -1;
};
