/*
 * Only hands the parent to QObject; derived classes do the reading.
 */
#include "base/file/iprotocolprovider.h"

IProtocolProvider::IProtocolProvider(QObject *parent)
    : QObject(parent)
{}

IProtocolProvider::~IProtocolProvider() = default;
