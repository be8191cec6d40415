// Precompiled Qt headers used across the code base.
#pragma once

#ifdef __cplusplus
#include <QByteArray>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#endif
