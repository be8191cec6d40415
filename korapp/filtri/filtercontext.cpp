/*
 * Fills the run's data, beginning with a selection that covers just the current row;
 * inputDocument, the loggers and outData stay empty.
 */
#include "korapp/filtri/filtercontext.h"

FilterContext::FilterContext(KorCartella *document_,
                             const QString &tableName_,
                             int rowNr_,
                             const QString &columnName_)
    : document(document_)
    , tableName(tableName_)
    , rowNr(rowNr_)
    , columnName(columnName_)
    , selectionTop(rowNr_)
    , selectionBottom(rowNr_)
{}

FilterContext::FilterContext(const QString &inData_,
                             KorCartella *document_,
                             const QString &tableName_,
                             int rowNr_,
                             const QString &columnName_)
    : FilterContext(document_, tableName_, rowNr_, columnName_)
{
    // Set in the body, since a constructor that delegates can't also initialize members in its
    // list.
    inData = inData_;
}

FilterContext::~FilterContext() = default;
