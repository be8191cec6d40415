#pragma once

#include <QObject>

// Self-test of texts made of parts (account ids with segments): remarks,
// ids, counts, reads, writes and deletions on small literal texts.
class TestTipoConPartiInfo : public QObject
{
    Q_OBJECT

private slots:
    void testGetRemark();
    void testSetRemark();
    void testRemoveRemark();
    void testConstructId();
    void testConstructIdNotAssigned();
    void testGetSegmentNotAssigned();
    void testGetPartCount();
    void testGetPartAtPos();
    void testGetPartId();
    void testGetPartById();
    void testSetPartAtPos();
    void testSetPartById();
    void testDeletePartAtPos();
    void testDeletePartById();
};
