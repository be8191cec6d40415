#pragma once

#include <QObject>

// Self-test that the PDF library accepts the program's logo as a PNG.
class TestLibHpdf : public QObject
{
    Q_OBJECT

private slots:
    void testPng();
};
