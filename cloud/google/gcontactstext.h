#pragma once

#include "system/textdef.h"

// The names of the Google system groups, as the address book shows them.
// Context "GContactsText"; an id without a row gives an empty item.
class GContactsText : public TextDef
{
public:
    enum Id : int {
        GROUP_MYCONTACTS = 0,
        GROUP_FAMILY = 1,
        GROUP_FRIENDS = 2,
        GROUP_COWORKERS = 3,
    };

    explicit GContactsText(int id, int number = -1);
};

// The messages of the contacts synchronisation: context "GContactsMsg", no
// message yet (every id gives an empty item).
class GContactsMsg : public TextDef
{
public:
    explicit GContactsMsg(int id, int number = -1);
};
