#pragma once

#include <QObject>

// Self-test of the two script filters, the QtScript one and the JavaScript
// engine's: the attribute header, the API version, the encodings, runs with
// their errors and includes, scripts inside resource packages and the time
// limit. Almost every case runs on both filters, which must agree.
class TestScriptFilter : public QObject
{
    Q_OBJECT

private slots:
    void testApiVersion();
    void testCodificaOutput();
    void testCodificaScript();
    void testDecodificaInput();
    void testEsegui();
    void testEseguiErrori();
    void testEseguiRcc();
    void testIncludiJs();
    void testMetodoIncludiJs();
    void testMetodoIncludiJs2();
    void testParametriDefault();
    void testParametriDefiniti();
    void testParametriLocale();
    void testResourceRccFiles();
    void testResourceXkpaFiles();
    void testTimeout();
    void cleanup();
};
