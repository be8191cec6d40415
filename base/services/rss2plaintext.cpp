#include "base/services/rss2plaintext.h"

#include <QRegularExpression>

QString Rss2PlainText(const QString &testo, const QString &link)
{
    // The link matches literally: characters such as "(", "+" or "?" in an
    // address must neither break the pattern nor change what it matches.
    const QRegularExpression anchor(QStringLiteral("(<a href=\"") + QRegularExpression::escape(link)
                                        + QStringLiteral("\".*</a>)"),
                                    QRegularExpression::DotMatchesEverythingOption);
    QString html = testo;
    html.replace(anchor, QStringLiteral("..."));

    QString risultato;
    risultato.reserve(html.size());
    bool inTag = false;
    bool ultimoSpazio = false; // survives tags: "a <b> b" keeps one blank
    for (const QChar c : qAsConst(html)) {
        if (c == QLatin1Char('<')) {
            inTag = true;
            continue;
        }
        if (c == QLatin1Char('>')) {
            inTag = false;
            continue;
        }
        if (inTag)
            continue;
        if (c == QLatin1Char(' ')) {
            if (ultimoSpazio)
                continue;
            ultimoSpazio = true;
        } else {
            ultimoSpazio = false;
        }
        risultato.append(c);
    }
    return risultato;
}
