#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

namespace support {

/// While it lives, no file of this process can grow beyond `bytes`: writing fails as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit before_{};
};

} // namespace support
