#pragma once

#include "base/table/infomessaggio.h"

#include <QString>
#include <QXmlStreamReader>

namespace XbrlXml {

// The next token of a taxonomy document. A document type declaration ends the
// reading with an error, so that no DTD and no entity is ever expanded.
inline QXmlStreamReader::TokenType Avanza(QXmlStreamReader &reader)
{
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::DTD) {
        reader.raiseError(QStringLiteral("Document type declarations are not accepted"));
        return QXmlStreamReader::Invalid;
    }
    return token;
}

// The value of the first attribute with that local name, empty when none.
inline QString PrimoAttributo(const QXmlStreamReader &reader, const QString &nome)
{
    const QXmlStreamAttributes attributi = reader.attributes();
    for (const QXmlStreamAttribute &a : attributi) {
        if (a.name() == nome)
            return a.value().toString();
    }
    return QString();
}

// A reading problem of the taxonomy readers.
inline InfoMessaggio Messaggio(const QString &testo)
{
    return InfoMessaggio(testo, QString(), nullptr, nullptr, -1, 0);
}

} // namespace XbrlXml
