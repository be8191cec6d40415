#pragma once

#include <QMessageBox>
#include <QString>

// A message box that names a help topic and can copy its id to the clipboard.
class HelpMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit HelpMessageBox(const QString &helpId, QWidget *parent = nullptr);

    QString GetHelpId() const { return m_helpId; }

protected slots:
    void cmCopyHelpId();

private:
    QString m_helpId;
};

// Runs a help message box modally and deletes it.
void MostraHelpMessageBox(const QString &helpId, QWidget *parent);
