#pragma once

#include <QObject>

// Self-test of the document manager over a missing file and invalid document
// files (empty, wrong header, cut short, a format version still to come).
class TestCartMgr : public QObject
{
    Q_OBJECT

private slots:
    void testInvalidFiles();
};
