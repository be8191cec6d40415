#pragma once

#include <QObject>

// Self-test of CTime: the internal hhmmsszzz time text, its ISO forms and
// its whole seconds.
class TestCTime : public QObject
{
    Q_OBJECT

private slots:
    void IsIsoTime();
    void toIsoTime();
    void fromIsoTime();
    void toSeconds();
};

// Self-test of CTimeCounter: signed durations between seconds and the
// counter text h:mm[:ss].
class TestCTimeCounter : public QObject
{
    Q_OBJECT

private slots:
    void fromSeconds();
    void toSeconds();
};
