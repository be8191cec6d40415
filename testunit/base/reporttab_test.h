#pragma once

#include <QObject>

// Self-test of the cell-text formats of table reports: clip lengths, ellipsis,
// link symbol and file names.
class TestTextFormat : public QObject
{
    Q_OBJECT

private slots:
    void testConstructor();
    void testConstructorQString();
    void testFormatClip();
    void testFormatEllipsis();
    void testFormatLink();
    void testFormatFile();
    void testParseFormat();
};
