#include "base/file/filetokorvel.h"

FileToKorvel::FileToKorvel(QObject *parent)
    : QObject(parent)
{}

FileToKorvel::~FileToKorvel() = default;

KorCartella *FileToKorvel::Converti(const QString &nomeFile)
{
    Q_UNUSED(nomeFile)
    m_colonne.clear();
    return nullptr;
}
