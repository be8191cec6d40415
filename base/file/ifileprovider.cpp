/*
 * Gives the abstract provider its QObject parent and a defaulted destructor.
 */
#include "base/file/ifileprovider.h"

IFileProvider::IFileProvider(QObject *parent)
    : QObject(parent)
{}

IFileProvider::~IFileProvider() = default;
