#pragma once

#include "report/sectionnode.h"

// A section that counts its own destruction, to check who destroys what.
class TrackedNode : public Report::SectionNode
{
public:
    explicit TrackedNode(int *destroyed)
        : m_destroyed(destroyed)
    {}
    ~TrackedNode() override { ++*m_destroyed; }

private:
    int *m_destroyed;
};
