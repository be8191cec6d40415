#pragma once

#include <QObject>

// Self-test of the mime field value, a table view's column list, the view
// list and the Amount type's typed-text conversion.
class TestColonne : public QObject
{
    Q_OBJECT

private slots:
    void testContCampoMimeType();
    void testColonnaList();
    void testViste();
    void testTipoDefCampo();
};
