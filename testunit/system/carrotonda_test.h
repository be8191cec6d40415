#pragma once

#include <QObject>

// Self-test of the equality of rounding rules.
class TestCArrotonda : public QObject
{
    Q_OBJECT

private slots:
    void compare();
};
