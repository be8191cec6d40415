#pragma once

#include <QObject>

// Self-test of the static text utilities CStringTesto and CStringNumero:
// comparison and search of texts, number, date and time texts, amount
// texts. The slots run in the order they are declared.
class TestCStringNumero : public QObject
{
    Q_OBJECT

private slots:
    void camelCase();
    void chineseNumberToOccidental();
    void compareString();
    void compareStringAlphaNumeric();
    void compareStringInizioUguale();
    void convFromli();
    void convToFromNum();
    void ConvIntDateToSNum();
    void convToFromDate();
    void convToFromQDate();
    void ConvSNumToQTime();
    void convToFromTime();
    void convToFromTimeXml();
    void convToSNum();
    void ImportoAddiziona();
    void ImportoSetNumber();
    void ImportoSottrae();
    void ImportoInvertiSegno();
    void ImportoGetSign();
    void ImportoSetSegnoNegativo();
    void ImportoSetSegnoPositivo();
    void importoTogliDecimaliZero();
    void CStringTestoGetToken();
    void international();
    void convToFromUTF8();
    void findChar();
    void findTesto();
    void len();
    void replace();
    void insert();
};
