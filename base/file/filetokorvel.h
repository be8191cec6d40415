#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class KorCartella;

// Turns a file that is not a document of the program into a new, registered
// document. No foreign format is converted yet: every file is refused.
class FileToKorvel : public QObject
{
    Q_OBJECT

public:
    explicit FileToKorvel(QObject *parent = nullptr);
    ~FileToKorvel() override;

    // The new document, or null when the file is not one that is converted.
    KorCartella *Converti(const QString &nomeFile);

private:
    QVector<int> m_colonne; // column map of the conversion under way
};
