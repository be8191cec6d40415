#pragma once

#include <QObject>

// Self-test of the address labels made from an address book's rows: lines
// trimmed or kept, placeholders copied once, unknown placeholders reported.
class TestStruStampaEtichette : public QObject
{
    Q_OBJECT

private slots:
    void testTrasformaRigaInCCTestoEtichetta();
};
