#pragma once

// The program-wide store of rows copied from a table, pasted into any other
// table by column name. It holds nothing yet.
class RigheCopiate
{
public:
    RigheCopiate() = default;
};
