#pragma once

#include <QObject>

// Self-test of the workplace reference of the program settings: the short
// text that names the user's installation.
class TestAppTool : public QObject
{
    Q_OBJECT

private slots:
    void testWorkplaceRef();
};
