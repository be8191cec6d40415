// Data-conversion library of the apps.
