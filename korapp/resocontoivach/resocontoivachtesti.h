#pragma once

#include <QMap>
#include <QString>

// One key of a Swiss VAT form text table with its German, French and Italian text.
struct TestoIvaCh
{
    const char16_t *chiave;
    const char16_t *de;
    const char16_t *fr;
    const char16_t *it;
};

// The fixed text tables of the Swiss VAT return forms (68 keys for the
// effective method, 70 for the flat-rate method); not translated.
class ResocontoIvaChTesti
{
public:
    enum Lingua { Tedesco, Francese, Italiano };
    static QMap<QString, QString> Carica(bool aSaldo, Lingua lingua);
};
