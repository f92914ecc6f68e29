// Running a block of a test as an ordinary user, so that file permissions bind even when tests run as root.
#pragma once

#include <QtGlobal>
#include <unistd.h>

namespace TestSupport {

// Code run with the permissions of an ordinary user. Root may write into any folder, so a read-only
// folder binds only once the effective user is someone else.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
        : mWasRoot(::geteuid() == 0)
    {
        if (mWasRoot && ::seteuid(65534) != 0)
            qFatal("cannot become an ordinary user");
    }
    ~AsOrdinaryUser()
    {
        if (mWasRoot && ::seteuid(0) != 0)
            qFatal("cannot become root again");
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool mWasRoot;
};

}
